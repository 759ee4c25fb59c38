/*
 * Registers one factory for each machine page type and then one page link function. Each factory
 * is a captureless lambda that builds a new page object and returns it as a std::unique_ptr, so
 * this function creates no page itself. A page object exists only once the registry calls the
 * factory for that page type.
 */
#include "pages/machine/machine_pages_registration.h"

#include <memory>

#include "mainwnd/tree_page_registry.h"
#include "model/page_types.h"
#include "pages/machine/admin_number_dlg.h"
#include "pages/machine/auto_redial_dlg.h"
#include "pages/machine/camera_direct_pri_set_dlg.h"
#include "pages/machine/communicate_set_dlg.h"
#include "pages/machine/copy_set_dlg.h"
#include "pages/machine/fax_rx_set_dlg.h"
#include "pages/machine/fax_tx_set_dlg.h"
#include "pages/machine/key_speed_dlg.h"
#include "pages/machine/lcd_contrast_dlg.h"
#include "pages/machine/machine_conf_dlg.h"
#include "pages/machine/machine_set_dlg.h"
#include "pages/machine/paper_set_dlg.h"
#include "pages/machine/preset_zoom_link.h"
#include "pages/machine/radio_pair_pages.h"
#include "pages/machine/report_set_dlg.h"
#include "pages/machine/scan_set_dlg.h"
#include "pages/machine/sound_set.h"
#include "pages/machine/total_count_dlg.h"
#include "pages/machine/user_set_dlg.h"

void RegisterMachinePages()
{
    // The lambdas capture nothing and hold no state. Each call therefore yields a separate page
    // object, and the caller that receives it owns it.
    RegisterTreePageFactory(PAGE_TYPE_COUNTER, [] { return std::make_unique<CTotalCountDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_MACHINE_CONFIG, [] { return std::make_unique<CMachineConfDlg>(); });
    // The class is used under the name it is declared with in admin_number_dlg.h.
    RegisterTreePageFactory(PAGE_TYPE_ADMIN_NUMBER, [] { return std::make_unique<CAddminMode>(); });
    RegisterTreePageFactory(PAGE_TYPE_REMOTE_MONITOR, [] { return std::make_unique<CRemoteMonitorDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_MEMORY_DIRECT, [] { return std::make_unique<CMemoryDirectDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_CAMERA_DIRECT, [] { return std::make_unique<CCameraDirectDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_USB, [] { return std::make_unique<CUSBSetDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_PAPER, [] { return std::make_unique<CPaperSetDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_USER, [] { return std::make_unique<CUserSetDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_COPY, [] { return std::make_unique<CCopySetDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_REPORT, [] { return std::make_unique<CReportSetDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_SCAN, [] { return std::make_unique<CScanSetDlg>(); });
    // This is a page type of its own, apart from PAGE_TYPE_CAMERA_DIRECT above, and it gets its
    // own class.
    RegisterTreePageFactory(PAGE_TYPE_CAMERA_DIRECT_PRINT, [] { return std::make_unique<CCameraDirectPriSetDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_COMMUNICATION, [] { return std::make_unique<CCommunicateSetDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_AUTO_REDIAL, [] { return std::make_unique<CAutoRedialDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_FAX_TX, [] { return std::make_unique<CFaxTxSetDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_FAX_RX, [] { return std::make_unique<CFaxRxSetDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_SOUND, [] { return std::make_unique<CSoundSet>(); });
    RegisterTreePageFactory(PAGE_TYPE_LCD_CONTRAST, [] { return std::make_unique<CLCDCostractDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_KEY_SPEED, [] { return std::make_unique<CKeySpeedDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_MACHINE, [] { return std::make_unique<CMachineSetDlg>(); });
    // The link goes in by function pointer rather than as a factory. It builds no page and only
    // ties together pages the factories above create.
    RegisterTreePageLink(&LinkPresetZoom);
}
