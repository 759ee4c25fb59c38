#include "pages/machine/machine_pages_registration.h"

#include <memory>

#include "mainwnd/tree_page_registry.h"
#include "model/page_types.h"
#include "pages/machine/fax_rx_set_dlg.h"
#include "pages/machine/machine_conf_dlg.h"
#include "pages/machine/total_count_dlg.h"

void RegisterMachinePages()
{
    RegisterTreePageFactory(PAGE_TYPE_COUNTER, [] { return std::make_unique<CTotalCountDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_MACHINE_CONFIG, [] { return std::make_unique<CMachineConfDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_FAX_RX, [] { return std::make_unique<CFaxRxSetDlg>(); });
}
