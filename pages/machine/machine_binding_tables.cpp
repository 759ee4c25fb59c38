#include "pages/machine/machine_binding_tables.h"

#include "pages/machine/fax_rx_set_tables.h"

std::vector<qnk::PageTables> MachineBindingTables()
{
    // One row per table, in page order.
    return {
        {"CFaxRxSetDlg", &FaxRxSetBindings, g_FaxRxSetText, {}},
        {"CForwardLocationDlg", &ForwardLocationBindings, g_ForwardLocationText, {}},
    };
}
