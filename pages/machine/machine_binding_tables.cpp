#include "pages/machine/machine_binding_tables.h"

#include "pages/machine/key_speed_tables.h"
#include "pages/machine/lcd_contrast_tables.h"
#include "pages/machine/machine_set_tables.h"
#include "pages/machine/sound_set_tables.h"

std::vector<qnk::PageTables> MachineBindingTables()
{
    // One row per table, in page order.
    return {
        {"CSoundSet", &SoundSetBindings, g_SoundSetText, {}},
        {"CLCDCostractDlg", &LcdContrastBindings, g_LcdContrastText, {}},
        {"CKeySpeedDlg", &KeySpeedBindings, g_KeySpeedText, {}},
        {"CMachineSetDlg", &MachineSetBindings, g_MachineSetText, {}},
    };
}
