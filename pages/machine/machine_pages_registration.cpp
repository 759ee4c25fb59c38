#include "pages/machine/machine_pages_registration.h"

#include <memory>

#include "mainwnd/tree_page_registry.h"
#include "model/page_types.h"
#include "pages/machine/key_speed_dlg.h"
#include "pages/machine/lcd_contrast_dlg.h"
#include "pages/machine/machine_conf_dlg.h"
#include "pages/machine/machine_set_dlg.h"
#include "pages/machine/sound_set.h"
#include "pages/machine/total_count_dlg.h"

void RegisterMachinePages()
{
    RegisterTreePageFactory(PAGE_TYPE_COUNTER, [] { return std::make_unique<CTotalCountDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_MACHINE_CONFIG, [] { return std::make_unique<CMachineConfDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_SOUND, [] { return std::make_unique<CSoundSet>(); });
    RegisterTreePageFactory(PAGE_TYPE_LCD_CONTRAST, [] { return std::make_unique<CLCDCostractDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_KEY_SPEED, [] { return std::make_unique<CKeySpeedDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_MACHINE, [] { return std::make_unique<CMachineSetDlg>(); });
}
