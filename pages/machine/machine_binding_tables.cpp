#include "pages/machine/machine_binding_tables.h"

#include "pages/machine/auto_redial_tables.h"
#include "pages/machine/communicate_set_tables.h"
#include "pages/machine/fax_tx_set_tables.h"

std::vector<qnk::PageTables> MachineBindingTables()
{
    // One row per table, in page order.
    return {
        {"CCommunicateSetDlg", &CommunicateSetBindings, g_CommunicateSetTextItems, {}},
        {"CAutoRedialDlg", &AutoRedialBindings, g_AutoRedialTextItems, {}},
        {"CFaxTxSetDlg", &FaxTxSetBindings, g_FaxTxSetTextItems, {}},
    };
}
