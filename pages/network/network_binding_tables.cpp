#include "pages/network/network_binding_tables.h"

std::vector<qnk::PageTables> NetworkBindingTables()
{
    // One row per table, in page order.
    return {
    };
}
