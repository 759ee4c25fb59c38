#pragma once
// The scan settings page's items ("SCAN_SET_DLG") and the rule between its controls.
#include <vector>

#include "pages/binding/page_binding.h"

inline constexpr int IDC_SS_RESOLUTION_600 = 1722;
inline constexpr int IDC_SS_SHARPNESS_MIN = 1732;
inline constexpr int IDC_SS_SHARPNESS_LEVEL = 1733;
// The label at the sharpness slider's far end, which shows its position.
inline constexpr int IDC_SS_SHARPNESS_VALUE = 1734;
inline constexpr int IDC_SS_FILE_NO_SPLIT = 1738;
inline constexpr int IDC_SS_FILE_SPLIT = 1739;
inline constexpr int IDC_SS_FILE_SIZE = 1740;

// Every item, in the order they are stored. A stored 600 DPI loads as such only in the variants
// that show the 600 DPI radio; elsewhere it reads as 150 DPI.
const qnk::BindingTable& ScanSetBindings();
// The file-size list works while Split is checked.
const std::vector<qnk::ControlRule>& ScanSetControlRules();
