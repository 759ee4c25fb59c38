#include "pages/machine/machine_pages_registration.h"

#include <memory>

#include "mainwnd/tree_page_registry.h"
#include "model/page_types.h"
#include "pages/machine/camera_direct_pri_set_dlg.h"
#include "pages/machine/copy_set_dlg.h"
#include "pages/machine/machine_conf_dlg.h"
#include "pages/machine/report_set_dlg.h"
#include "pages/machine/scan_set_dlg.h"
#include "pages/machine/total_count_dlg.h"

void RegisterMachinePages()
{
    RegisterTreePageFactory(PAGE_TYPE_COUNTER, [] { return std::make_unique<CTotalCountDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_MACHINE_CONFIG, [] { return std::make_unique<CMachineConfDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_COPY, [] { return std::make_unique<CCopySetDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_REPORT, [] { return std::make_unique<CReportSetDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_SCAN, [] { return std::make_unique<CScanSetDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_CAMERA_DIRECT_PRINT, [] { return std::make_unique<CCameraDirectPriSetDlg>(); });
}
