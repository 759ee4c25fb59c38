#include "pages/machine/machine_binding_tables.h"

#include "pages/machine/admin_number_tables.h"
#include "pages/machine/radio_pair_tables.h"

std::vector<qnk::PageTables> MachineBindingTables()
{
    // One row per table, in page order.
    return {
        {"CAddminMode", AdminNumberBindings, g_AdminNumberText},
        {"CRemoteMonitorDlg", RemoteMonitorBindings, g_RemoteMonitorText},
        {"CMemoryDirectDlg", MemoryDirectBindings, g_MemoryDirectText},
        {"CCameraDirectDlg", CameraDirectBindings, g_CameraDirectText},
        {"CUSBSetDlg", USBSetBindings, g_USBSetText},
    };
}
