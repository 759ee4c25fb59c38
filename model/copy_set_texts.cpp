/*
 * Holds the copy settings page's text rows and its quality choice list, both filtered by variant
 * mask. A text row ties a control to a string key; a choice row gives an entry's key and its
 * stored value.
 */
#include "model/copy_set_texts.h"

namespace {
constexpr std::uint32_t kAll = 0xFFFF;
constexpr std::uint32_t kServiceOnly = 0x400;  // tray chaining, sharpness and N-up
// Only variants with bit 8 or 9 get the two auto quality entries.
constexpr std::uint32_t kAutoQuality = 0x300;
}  // namespace

// Null-key rows, such as 1158 and 1162 to 1165, get no text but are still shown or hidden by their
// mask. All kServiceOnly rows drop out together for a variant without bit 10.
const DlgTextItem g_CopySetTextItems[] = {
    {kAll, 1150, "STR_CS_TXT_PAPER_PRIORITY_FRAM"},
    {kAll, 1151, "STR_CS_RAD_PAPER_PRIORITY_TRAY1"},
    {kAll, 1152, "STR_CS_RAD_PAPER_PRIORITY_TRAY2"},
    {kAll, 1153, "STR_CS_RAD_PAPER_PRIORITY_TRAY3"},
    {kServiceOnly, 1154, "STR_CS_FRM_TRAY_CHAINING"},
    {kServiceOnly, 1155, "STR_CS_RAD_TRAY_CHAINING_DISABLE"},
    {kServiceOnly, 1156, "STR_CS_RAD_TRAY_CHAINING_ENABLE"},
    {kAll, 1157, "STR_CS_TXT_QUALITY_PRIORITY"},
    {kAll, 1158, nullptr},
    {kAll, 1159, "STR_CS_TXT_DENSITY_PRIORITY_FRAM"},
    {kAll, 1160, "STR_CS_RAD_DENSITY_PRIORITY_AUTO"},
    {kAll, 1161, "STR_CS_RAD_DENSITY_PRIORITY_MANUAL"},
    {kAll, 1162, nullptr},
    {kAll, 1163, nullptr},
    {kAll, 1164, nullptr},
    {kAll, 1165, nullptr},
    {kServiceOnly, 1166, "STR_CS_TXT_SHARPNESS"},
    {kServiceOnly, 1167, nullptr},
    {kServiceOnly, 1168, nullptr},
    {kAll, 1169, "STR_CS_TXT_OUTPUT_PRIORITY_FRAM"},
    {kAll, 1170, "STR_CS_RAD_OUTPUT_PRIORITY_NON_SORT"},
    {kAll, 1171, "STR_CS_RAD_OUTPUT_PRIORITY_SORT"},
    {kServiceOnly, 1172, "STR_CS_FRM_N_UP_PRIORITY_FRM"},
    {kServiceOnly, 1173, "STR_CS_RAD_NUP_1_IN_1"},
    {kServiceOnly, 1174, "STR_CS_RAD_NUP_2_IN_1"},
    {kServiceOnly, 1175, "STR_CS_RAD_NUP_4_IN_1"},
    {kAll, 1176, "STR_CS_TXT_4IN1_COPY_ORDER_FRAM"},
    {kAll, 1177, "STR_CS_RAD_4IN1_COPY_ORDER_SIDEWIZE"},
    {kAll, 1178, "STR_CS_RAD_4IN1_COPY_ORDER_DOWNWARD"},
    {kAll, 1179, "STR_CS_TXT_DUPLEX_COPY_FRAM"},
    {kAll, 1180, "STR_CS_RAD_DUPLEX_COPY_LONG_EDGE"},
    {kAll, 1181, "STR_CS_RAD_DUPLEX_COPY_SHORT_EDGE"},
    {kAll, 1182, "STR_CS_RAD_DUPLEX_COPY_OFF"},
    {0, kDlgTextEnd, nullptr},
};

// The list depends on the variant. Without a 0x300 bit, six entries remain and FINE_MIX (stored 6)
// is at position 3. With such a bit, FINE_MIX is at position 4, after AUTO (stored 3). So a
// position maps to a stored value only through the filtered table.
const ComboValueItem g_CopyQualityChoices[] = {
    {kAll, "STR_CS_CMB_QUALITY_PRIORITY_MIX", 2, 0},
    {kAll, "STR_CS_CMB_QUALITY_PRIORITY_TXT", 0, 0},
    {kAll, "STR_CS_CMB_QUALITY_PRIORITY_PHOTO", 1, 0},
    {kAutoQuality, "STR_CS_CMB_QUALITY_PRIORITY_AUTO", 3, 0},
    {kAll, "STR_CS_CMB_QUALITY_PRIORITY_FINE_MIX", 6, 0},
    {kAll, "STR_CS_CMB_QUALITY_PRIORITY_FINE_TXT", 4, 0},
    {kAll, "STR_CS_CMB_QUALITY_PRIORITY_FINE_PHOTO", 5, 0},
    {kAutoQuality, "STR_CS_CMB_QUALITY_PRIORITY_FINE_AUTO", 7, 0},
    {kComboTableEnd, nullptr, 0, 0},
};
