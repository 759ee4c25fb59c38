/*
 * Holds the machine settings page's tables and builds them. The text rows carry a variant mask and
 * set the on-screen row order, which CMachineSetDlg::CollapseRows walks. The choice lists feed the
 * combos. MachineSetBindings and MachineSetControlRules each build their table once, into a
 * function-local static, and return that same object on every later call.
 */
#include "pages/machine/machine_set_tables.h"

#include "app/input_check.h"
#include "core/app.h"
#include "pages/binding/page_controls.h"
#include "pages/machine/lcd_contrast_tables.h"

using namespace qnk;

namespace {

constexpr std::uint32_t kAll = 0xffff;
// The text rows and the lampVariants condition in MachineSetBindings both use this mask, so a lamp
// row that is shown also has its binding active.
constexpr std::uint32_t kLamp = kMachineLampVariants;
// This mask also covers the scan initial-mode radio (1590), so that radio appears with the warning
// rows.
constexpr std::uint32_t kWarnings = 0x400;
constexpr InputType kAdminNameInputType = INPUT_TYPE_ADMIN_NAME;
// The device name and the device place share this input type and the same check.
constexpr InputType kDeviceNameInputType = INPUT_TYPE_MAIL_TEXT;

// Ignores both the row and the context, so a list with a zero mask still offers each of its rows.
bool EveryRow(const ComboValueItem&, const BindContext&)
{
    return true;
}

// A combo of one of the page's fixed lists (no masks: every row is offered).
Binding FixedCombo(const char* item, int ctrlId, const ComboValueItem* rows)
{
    return Combo(item, ctrlId, {.rows = rows, .rowFilter = EveryRow});
}

// A name made of spaces only would reach the device as an empty-looking name; an empty one is fine.
BindCheck NotOnlySpaces(QnkResult code)
{
    // The name is rejected only when it is not empty and removing its spaces leaves nothing.
    // Example: "   " fails, "" passes, " a " passes.
    return {[code](const PageControls& controls, int ctrlId) -> QnkResult {
                const QString text = controls.Text(ctrlId);
                return !text.isEmpty() && QString(text).remove(QLatin1Char(' ')).isEmpty() ? code : QNK_OK;
            },
            0};
}

// Both energy-save control rules call this. CMachineSetDlg::AfterStore tests the same flag
// directly.
bool EnergySaveSwitchless()
{
    return theApp.m_nEnergySaveFlag == 1;
}

}  // namespace

// The rows run top to bottom, and the page's row collapse depends on that order. The last two rows
// stand beside others (StandsBesideOthers), so hiding them frees no height. When they are shown,
// they move up by the shift like any other row. The kDlgTextEnd row ends every walk over this
// table.
const DlgTextItem g_MachineSetText[] = {
    {kAll, 1560, "STR_MS_TXT_ADMINISTRATOR_NAME"},
    {kAll, IDC_MS_ADMIN_NAME, ""},
    {kAll, 1562, "STR_MS_TXT_DEVICE_NAME"},
    {kAll, IDC_MS_DEVICE_NAME, ""},
    {kAll, 1564, "STR_MS_TXT_DEVICE_PLACE"},
    {kAll, IDC_MS_DEVICE_PLACE, ""},
    {kAll, 1566, "STR_MS_TXT_AUTO_PANEL_RESET_FRAM"},
    {kAll, IDC_MS_PANEL_RESET, "STR_MS_CHK_AUTO_PANEL_RESET"},
    {kAll, IDC_MS_PANEL_RESET_TIME, ""},
    {kLamp, 1569, "STR_MS_TXT_PRE_HEAT_MODE"},
    {kLamp, IDC_MS_PRE_HEAT, ""},
    {kLamp, IDC_MS_PRE_HEAT_VALUE, "STR_MS_TXT_PRE_HEAT_MODE_MIN"},
    {kAll, 1572, "STR_MS_FRM_ENERGY_SAVE_MODE"},
    {kAll, IDC_MS_ENERGY_SAVE, "STR_MS_CHK_ENERGY_SAVE_MODE"},
    {kAll, IDC_MS_ENERGY_SAVE_TIME, ""},
    {kAll, IDC_MS_ENERGY_SAVE_VALUE, "STR_MS_TXT_ENERGY_SAVE_MODE_MIN"},
    {kLamp, 1576, "STR_MS_TXT_LCD_CONTRAST"},
    {kLamp, 1577, "STR_MS_TXT_LCD_CONTRAST_LIGHTER"},
    {kLamp, IDC_MS_LCD_CONTRAST, ""},
    {kLamp, 1579, "STR_MS_TXT_LCD_CONTRAST_DARKER"},
    {kLamp, 1580, "STR_MS_TXT_KEY_SPEED_FRAM"},
    {kLamp, 1581, "STR_MS_TXT_TIME_TO_START"},
    {kLamp, 1582, ""},
    {kLamp, 1583, "STR_MS_TXT_INTERVAL"},
    {kLamp, 1584, ""},
    {kAll, 1585, "STR_MS_TXT_LANGUAGE"},
    {kAll, IDC_MS_LANGUAGE, ""},
    {kAll, 1587, "STR_MS_TXT_INITIAL_MODE_FRAM"},
    {kAll, 1588, "STR_MS_RAD_INITIAL_MODE_COPY"},
    {kAll, 1589, "STR_MS_RAD_INITIAL_MODE_FAX"},
    {kWarnings, 1590, "STR_MS_RAD_INITIAL_MODE_SCAN"},
    {kLamp, 1591, "STR_MS_TXT_LAMP_OFF_TIME_FRAM"},
    {kLamp, 1592, "STR_MS_RAD_LAMP_OFF_TIME_MODE1"},
    {kLamp, 1593, "STR_MS_RAD_LAMP_OFF_TIME_MODE2"},
    {kLamp, 1594, "STR_MS_TXT_LAMP_WARMUP_TIME_FRAM"},
    {kLamp, 1595, "STR_MS_RAD_LAMP_WARMUP_TIME_AUTO"},
    {kLamp, 1596, "STR_MS_RAD_LAMP_WARMUP_TIME_FIX"},
    {kLamp, 1597, "STR_MS_TXT_BUZZER_VOLUME_FRAM"},
    {kLamp, 1598, "STR_MS_RAD_BUZZER_VOLUME_HIGH"},
    {kLamp, 1599, "STR_MS_RAD_BUZZER_VOLUME_LOW"},
    {kLamp, 1600, "STR_MS_RAD_BUZZER_VOLUME_OFF"},
    {kAll, 1601, "STR_MS_TXT_TONER_EMPTY_STOP"},
    {kAll, 1602, ""},
    {kWarnings, 1603, "STR_MS_TXT_ENABLE_WARNING_FRM"},
    {kWarnings, 1604, "STR_MS_TXT_TONER_NEAR_EMPTY"},
    {kWarnings, 1605, "STR_MS_RAD_TONER_NEAR_EMPTY_ON"},
    {kWarnings, 1606, "STR_MS_RAD_TONER_NEAR_EMPTY_OFF"},
    {kWarnings, 1607, "STR_MS_TXT_I_UNIT_NEAR_EMPTY"},
    {kWarnings, 1608, "STR_MS_RAD_I_UNIT_NEAR_EMPTY_ON"},
    {kWarnings, 1609, "STR_MS_RAD_I_UNIT_NEAR_EMPTY_OFF"},
    {kWarnings, 1610, "STR_MS_TXT_WASTE_NEAR_EMPTY"},
    {kWarnings, 1611, "STR_MS_RAD_WASTE_NEAR_EMPTY_ON"},
    {kWarnings, 1612, "STR_MS_RAD_WASTE_NEAR_EMPTY_OFF"},
    {kAll, 1613, "STR_MS_TXT_AUTO_CONTINUE_FRAM"},
    {kAll, 1614, ""},
    {kAll, 1615, "STR_MS_TXT_CALIBRATION_FRAM"},
    {kAll, 1616, ""},
    {kLamp, IDC_MS_TONER_NEAR_EMPTY_FRAME, "STR_MS_TXT_TONER_NEAR_EMPTY_FRAM"},
    {kLamp, IDC_MS_TONER_NEAR_EMPTY_COMBO, ""},
    {0, kDlgTextEnd, nullptr},
};

// The third column is the number stored for each language. Unlike the fixed lists, this list's
// binding keeps the default row filter, so the first column decides which variants offer each
// language.
const ComboValueItem g_MachineLanguageTable[] = {
    {0xffff, "STR_MS_CMB_LANGUAGE_ENGLISH", 0, 0},
    {0xffff, "STR_MS_CMB_LANGUAGE_FRENCH", 1, 0},
    {0xffff, "STR_MS_CMB_LANGUAGE_GERMAN", 2, 0},
    {0xffff, "STR_MS_CMB_LANGUAGE_ITALIAN", 3, 0},
    {0xffff, "STR_MS_CMB_LANGUAGE_SPANISH", 4, 0},
    {0xffff, "STR_MS_CMB_LANGUAGE_PORTUGUESE", 5, 0},
    {0xffff, "STR_MS_CMB_LANGUAGE_RUSSIAN", 6, 0},
    {0xffff, "STR_MS_CMB_LANGUAGE_CZECH", 7, 0},
    {0xffff, "STR_MS_CMB_LANGUAGE_SLOVAK", 8, 0},
    {0xffff, "STR_MS_CMB_LANGUAGE_HUNGARIAN", 9, 0},
    {0xffff, "STR_MS_CMB_LANGUAGE_POLISH", 10, 0},
    {0x1, "STR_MS_CMB_LANGUAGE_JAPANESE", 11, 0},
    {0x400, "STR_MS_CMB_LANGUAGE_DUTCH", 12, 0},
    {0x400, "STR_MS_CMB_LANGUAGE_DANISH", 13, 0},
    {0x400, "STR_MS_CMB_LANGUAGE_SWEDISH", 14, 0},
    {0x400, "STR_MS_CMB_LANGUAGE_NORWEGIAN", 15, 0},
    {0x400, "STR_MS_CMB_LANGUAGE_FINNISH", 16, 0},
    {0x400, "STR_MS_CMB_LANGUAGE_TURKISH", 17, 0},
    {0x400, "STR_MS_CMB_LANGUAGE_CATALAN", 18, 0},
    {kComboTableEnd, "", 0, 0},
};

// The fixed lists: no masks, every row is offered.
const ComboValueItem g_MachinePanelResetChoices[] = {
    {0, "STR_MS_CMB_AUTO_PANEL_RESET_30SEC", 0, 0},
    {0, "STR_MS_CMB_AUTO_PANEL_RESET_1MIN", 1, 0},
    {0, "STR_MS_CMB_AUTO_PANEL_RESET_2MIN", 2, 0},
    {0, "STR_MS_CMB_AUTO_PANEL_RESET_3MIN", 3, 0},
    {0, "STR_MS_CMB_AUTO_PANEL_RESET_4MIN", 4, 0},
    {0, "STR_MS_CMB_AUTO_PANEL_RESET_5MIN", 5, 0},
    {kComboTableEnd, "", 0, 0},
};
// On comes first, so it heads the list. The value column, not the row's position, is what gets
// stored.
const ComboValueItem g_MachineAutoContinueChoices[] = {
    {0, "STR_MS_CMB_AUTO_CONTINUE_ON", 1, 0},
    {0, "STR_MS_CMB_AUT_CONTINUE_OFF", 0, 0},
    {kComboTableEnd, "", 0, 0},
};
const ComboValueItem g_MachineTonerNearEmptyChoices[] = {
    {0, "STR_MS_CMB_TONER_NEAR_EMPTY_ON", 1, 0},
    {0, "STR_MS_CMB_TONER_NEAR_EMPTY_OFF", 0, 0},
    {kComboTableEnd, "", 0, 0},
};
// Here On stores 0 and Off stores 2, unlike the 1 and 0 of the other on/off lists. The binding
// stores whatever the value column holds.
const ComboValueItem g_MachineTonerEmptyStopChoices[] = {
    {0, "STR_MS_CMB_TONER_EMPTY_STOP_ON", 0, 0},
    {0, "STR_MS_CMB_TONER_EMPTY_STOP_OFF", 2, 0},
    {kComboTableEnd, "", 0, 0},
};
// Like auto continue: On stores 1 and Off stores 0.
const ComboValueItem g_MachineCalibrationChoices[] = {
    {0, "STR_MS_CMB_CALIBRATION_ON", 1, 0},
    {0, "STR_MS_CMB_CALIBRATION_OFF", 0, 0},
    {kComboTableEnd, "", 0, 0},
};
// Time to start and interval share it.
const ComboValueItem g_MachineKeySpeedChoices[] = {
    {0, "STR_MS_CMB_KEY_SPEED_01S", 0, 0},
    {0, "STR_MS_CMB_KEY_SPEED_03S", 1, 0},
    {0, "STR_MS_CMB_KEY_SPEED_05S", 2, 0},
    {0, "STR_MS_CMB_KEY_SPEED_10S", 3, 0},
    {0, "STR_MS_CMB_KEY_SPEED_15S", 4, 0},
    {0, "STR_MS_CMB_KEY_SPEED_20S", 5, 0},
    {0, "STR_MS_CMB_KEY_SPEED_25S", 6, 0},
    {0, "STR_MS_CMB_KEY_SPEED_30S", 7, 0},
    {kComboTableEnd, "", 0, 0},
};

// The rows are stored in the order they are listed. Machine_Toner_near_empty appears twice, as
// radios and as a combo that only the lamp variants store. The admin name passes through two
// checks in turn, the input-type check and then NotOnlySpaces, and both fail with
// E_INVALID_RANGE_VALUE. The sliders allow 3 to 120 for energy save and 1 to 120 for pre-heat.
const BindingTable& MachineSetBindings()
{
    // These locals are read only while the static table is first built. Later calls skip that
    // construction.
    const QnkResult invalid = E_INVALID_RANGE_VALUE;
    const BindPredicate lampVariants = WhenMask(kLamp);
    // Built on the first call only, and any later call reuses it.
    static const BindingTable table{kMachineSection, {
        TextEdit("MACHINE_ADMIN_NAME_EDT", IDC_MS_ADMIN_NAME)
            .Checked(InputTextCheck(kAdminNameInputType, 0, invalid)).Checked(NotOnlySpaces(invalid)),
        TextEdit("MACHINE_DEVICE_NAME_EDT", IDC_MS_DEVICE_NAME).Checked(InputTextCheck(kDeviceNameInputType, 0, invalid)),
        TextEdit("MACHINE_DEVICE_PLACE_EDT", IDC_MS_DEVICE_PLACE).Checked(InputTextCheck(kDeviceNameInputType, 0, invalid)),
        CheckBox("Machine_Auto_panel_reset_OnOff", IDC_MS_PANEL_RESET, {.load = CheckLoad::ExactlyOn}),
        // Stored from the box's loaded state also while the box is hidden.
        CheckBox("Machine_Energy_save_mode_OnOff", IDC_MS_ENERGY_SAVE, {.load = CheckLoad::ExactlyOn}),
        Radios("MACHINE_LAMP_ONOFF", {{1592, 0}, {1593, 1}}, {.loadFallback = 1592, .noneChecked = 1}).When(lampVariants),
        Radios("Machine_Buzzer_Volume", {{1598, 0}, {1599, 1}, {1600, 2}}, {.loadFallback = 1600}).When(lampVariants),
        Radios("Machine_Initial_mode", {{1588, 0}, {1589, 1}, {1590, 2}}, {.loadFallback = 1589}),
        Radios("MACHINE_LAMP_WARMUP", {{1595, 1}, {1596, 0}}, {.loadFallback = 1595}).When(lampVariants),
        Radios("Machine_Toner_near_empty", {{1605, 1}, {1606, 0}}, {.loadFallback = 1605, .noneChecked = 1}),
        Radios("MACHINE_I_UNIT_NEAR_EMPTY", {{1608, 1}, {1609, 0}}, {.loadFallback = 1609}),
        Radios("MACHINE_WASTE_NEAR_EMPTY", {{1611, 1}, {1612, 0}}, {.loadFallback = 1612}),
        // With the check box off the page stores the time it loaded (CMachineSetDlg::AfterStore).
        Slider(kEnergySaveTimeItem, IDC_MS_ENERGY_SAVE_TIME,
               {.minimum = 3, .maximum = 120, .labelCtrl = IDC_MS_ENERGY_SAVE_VALUE,
                .suffixKey = "STR_MS_TXT_ENERGY_SAVE_MODE_MIN"}),
        ContrastSlider("Machine_LCD_contrast", IDC_MS_LCD_CONTRAST),
        Slider("MACHINE_PRE_HEAT_MODE", IDC_MS_PRE_HEAT,
               {.minimum = 1, .maximum = 120, .labelCtrl = IDC_MS_PRE_HEAT_VALUE, .suffixKey = "STR_MS_TXT_PRE_HEAT_MODE_MIN"}),
        FixedCombo("Machine_Auto_panel_reset_Time", IDC_MS_PANEL_RESET_TIME, g_MachinePanelResetChoices),
        FixedCombo("Machine_Auto_continue", 1614, g_MachineAutoContinueChoices),
        // The variants with the combo store its choice over the radios' value.
        FixedCombo("Machine_Toner_near_empty", IDC_MS_TONER_NEAR_EMPTY_COMBO, g_MachineTonerNearEmptyChoices).When(lampVariants),
        Combo(kMachineLanguageItem, IDC_MS_LANGUAGE,
              {.rows = g_MachineLanguageTable, .fallback = ComboFallback::Value, .fallbackValue = 0}),
        FixedCombo("Machine_Toner_empty_stop", 1602, g_MachineTonerEmptyStopChoices),
        FixedCombo("Machine_Calibration", 1616, g_MachineCalibrationChoices),
        FixedCombo("MACHINE_TIME_TO_START", 1582, g_MachineKeySpeedChoices),
        FixedCombo("MACHINE_INTERVAL", 1584, g_MachineKeySpeedChoices),
    }};
    return table;
}

const std::vector<ControlRule>& MachineSetControlRules()
{
    // The first two rules enable a time control from its check box. The last two read no control,
    // only the energy-save flag, so their result depends only on that flag.
    static const std::vector<ControlRule> rules{
        {{IDC_MS_PANEL_RESET}, {IDC_MS_PANEL_RESET_TIME},
         [](const PageControls& controls) { return controls.IsChecked(IDC_MS_PANEL_RESET); }},
        {{IDC_MS_ENERGY_SAVE}, {IDC_MS_ENERGY_SAVE_TIME, IDC_MS_ENERGY_SAVE_VALUE},
         [](const PageControls& controls) { return EnergySaveSwitchless() || controls.IsChecked(IDC_MS_ENERGY_SAVE); }},
        // The box itself: shown and enabled unless the device has no switch.
        {{}, {IDC_MS_ENERGY_SAVE}, [](const PageControls&) { return !EnergySaveSwitchless(); }, true},
        {{}, {IDC_MS_ENERGY_SAVE}, [](const PageControls&) { return !EnergySaveSwitchless(); }},
    };
    // The same static vector is returned on every call.
    return rules;
}
