#include "pages/machine/machine_binding_tables.h"

std::vector<qnk::PageTables> MachineBindingTables()
{
    // One row per table, in page order.
    return {
    };
}
