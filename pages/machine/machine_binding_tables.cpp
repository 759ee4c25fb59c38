#include "pages/machine/machine_binding_tables.h"

#include "model/camera_print_texts.h"
#include "model/copy_set_texts.h"
#include "model/report_scan_texts.h"
#include "pages/machine/camera_print_bindings.h"
#include "pages/machine/copy_set_bindings.h"
#include "pages/machine/report_set_bindings.h"
#include "pages/machine/scan_set_bindings.h"

std::vector<qnk::PageTables> MachineBindingTables()
{
    // One row per table, in page order.
    return {
        {"CCopySetDlg", CopySetBindings, g_CopySetTextItems, {}},
        {"CReportSetDlg", ReportSetBindings, g_ReportSetTextItems, {}},
        {"CScanSetDlg", ScanSetBindings, g_ScanSetTextItems, {}},
        {"CCameraDirectPriSetDlg", CameraPrintBindings, g_CameraPrintTextItems,
         {g_CameraTray3PaperSizeChoices}},
    };
}
