#pragma once
// The copy settings page's items ("COPY_SET_DLG") and the rules between its controls.
#include <vector>

#include "pages/binding/page_binding.h"

// The paper-priority radio of tray 3, which only a device with tray 3 shows.
inline constexpr int IDC_CS_PAPER_PRIORITY_TRAY3 = 1153;
// The density mode radios, the two density sliders with their value labels, and sharpness.
inline constexpr int IDC_CS_DENSITY_AUTO = 1160;
inline constexpr int IDC_CS_DENSITY_MANUAL = 1161;
inline constexpr int IDC_CS_DENSITY_AUTO_LEVEL = 1162;
inline constexpr int IDC_CS_DENSITY_MANUAL_LEVEL = 1163;
inline constexpr int IDC_CS_DENSITY_AUTO_VALUE = 1164;
inline constexpr int IDC_CS_DENSITY_MANUAL_VALUE = 1165;
inline constexpr int IDC_CS_SHARPNESS_LEVEL = 1167;
inline constexpr int IDC_CS_SHARPNESS_VALUE = 1168;

// Every item, in the order they are stored. On a device without tray 3 (as the program knows
// the device when the page loads) a stored paper priority other than tray 2 reads as tray 1.
const qnk::BindingTable& CopySetBindings();
// The automatic density slider and its label work while Auto is checked, the manual ones while
// it is not.
const std::vector<qnk::ControlRule>& CopySetControlRules();
