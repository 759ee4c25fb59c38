#include "pages/machine/machine_pages_registration.h"

#include <memory>

#include "mainwnd/tree_page_registry.h"
#include "model/page_types.h"
#include "pages/machine/auto_redial_dlg.h"
#include "pages/machine/communicate_set_dlg.h"
#include "pages/machine/fax_tx_set_dlg.h"
#include "pages/machine/machine_conf_dlg.h"
#include "pages/machine/total_count_dlg.h"

void RegisterMachinePages()
{
    RegisterTreePageFactory(PAGE_TYPE_COUNTER, [] { return std::make_unique<CTotalCountDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_MACHINE_CONFIG, [] { return std::make_unique<CMachineConfDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_COMMUNICATION, [] { return std::make_unique<CCommunicateSetDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_AUTO_REDIAL, [] { return std::make_unique<CAutoRedialDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_FAX_TX, [] { return std::make_unique<CFaxTxSetDlg>(); });
}
