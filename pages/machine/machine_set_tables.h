#pragma once
// The machine settings page's tables: its texts (also its row order on screen and its Tab order),
// its choice lists, its binding rows in the order it stores them and its enable rules.
#include <vector>

#include "model/dialog_rows.h"
#include "pages/binding/page_binding.h"

inline constexpr int IDC_MS_ADMIN_NAME = 1561;
inline constexpr int IDC_MS_DEVICE_NAME = 1563;
inline constexpr int IDC_MS_DEVICE_PLACE = 1565;
inline constexpr int IDC_MS_PANEL_RESET = 1567;
inline constexpr int IDC_MS_PANEL_RESET_TIME = 1568;
inline constexpr int IDC_MS_PRE_HEAT = 1570;
inline constexpr int IDC_MS_PRE_HEAT_VALUE = 1571;
inline constexpr int IDC_MS_ENERGY_SAVE = 1573;
inline constexpr int IDC_MS_ENERGY_SAVE_TIME = 1574;
inline constexpr int IDC_MS_ENERGY_SAVE_VALUE = 1575;
inline constexpr int IDC_MS_LCD_CONTRAST = 1578;
inline constexpr int IDC_MS_LANGUAGE = 1586;
inline constexpr int IDC_MS_TONER_NEAR_EMPTY_FRAME = 1617;
inline constexpr int IDC_MS_TONER_NEAR_EMPTY_COMBO = 1618;

// The variants that have the pre-heat, LCD, key speed, lamp and buzzer rows.
inline constexpr std::uint32_t kMachineLampVariants = 0x300;

extern const DlgTextItem g_MachineSetText[];
extern const ComboValueItem g_MachineLanguageTable[];
extern const ComboValueItem g_MachinePanelResetChoices[];
extern const ComboValueItem g_MachineAutoContinueChoices[];
extern const ComboValueItem g_MachineTonerNearEmptyChoices[];
extern const ComboValueItem g_MachineTonerEmptyStopChoices[];
extern const ComboValueItem g_MachineCalibrationChoices[];
extern const ComboValueItem g_MachineKeySpeedChoices[];

inline constexpr const char* kMachineSection = "MACHINE_SET_DLG";
inline constexpr const char* kMachineLanguageItem = "Machine_Language";
inline constexpr const char* kEnergySaveTimeItem = "Machine_Energy_save_mode_time";

const qnk::BindingTable& MachineSetBindings();
// The panel-reset time follows its check box; the energy-save time follows its check box unless
// the device has no energy-save switch (m_nEnergySaveFlag 1), when the box is hidden and the time
// always applies.
const std::vector<qnk::ControlRule>& MachineSetControlRules();
