/*
 * Holds the report and scan settings pages' text rows and choice tables as constant arrays. Each
 * is closed by a sentinel row: a text table ends at the row whose control is kDlgTextEnd, and a
 * choice table at the row whose mask is kComboTableEnd. Every row's mask is matched against the
 * build's variant mask, and here only the 600 DPI radio carries a narrower mask than the rest.
 */
#include "model/report_scan_texts.h"

namespace {
// Applies a row to any variant mask with a bit set in the low sixteen bits.
constexpr std::uint32_t kAll = 0xFFFF;
// The bits 0x100, 0x200 and 0x400. A variant mask of 0x800 shares none of them, since 0x800 &
// 0x700 is 0, so for that variant the 600 DPI radio is hidden and disabled.
constexpr std::uint32_t kHighResolution = 0x700;
}  // namespace

// The rows with a null key list controls 1812, 1814 and 1816 without giving them a text key.
const DlgTextItem g_ReportSetTextItems[] = {
    {kEveryVariant, 1810, "STR_REPORT_TXT_REPORT_SETTING_FRAM"},
    {kEveryVariant, 1811, "STR_REPORT_TXT_ACTIVITY_REPORT"},
    {kEveryVariant, 1812, nullptr},
    {kEveryVariant, 1813, "STR_REPORT_TXT_TX_RESULT_REPORT"},
    {kEveryVariant, 1814, nullptr},
    {kEveryVariant, 1815, "STR_REPORT_TXT_RX_RESULT_REPORT"},
    {kEveryVariant, 1816, nullptr},
    {0, kDlgTextEnd, nullptr},
};

const ComboValueItem g_ReportActivityChoices[] = {
    {kAll, "STR_REPORT_CMB_ACTIVITY_REPORT_ON", 1, 0},
    {kAll, "STR_REPORT_CMB_ACTIVITY_REPORT_OFF", 0, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

// The two result reports share the stored values 0, 1 and 2. The section defaults store 1 for
// both, which is the On Error row, while the activity report's default of 1 means On.
const ComboValueItem g_ReportTxResultChoices[] = {
    {kAll, "STR_REPORT_CMB_TX_RESULT_REPORT_ON", 0, 0},
    {kAll, "STR_REPORT_CMB_TX_RESULT_REPORT_ON_ERROR", 1, 0},
    {kAll, "STR_REPORT_CMB_TX_RESULT_REPORT_OFF", 2, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

const ComboValueItem g_ReportRxResultChoices[] = {
    {kAll, "STR_REPORT_CMB_RX_RESULT_REPORT_ON", 0, 0},
    {kAll, "STR_REPORT_CMB_RX_RESULT_REPORT_ON_ERROR", 1, 0},
    {kAll, "STR_REPORT_CMB_RX_RESULT_REPORT_OFF", 2, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

const DlgTextItem g_ScanSetTextItems[] = {
    {kAll, 1710, "STR_SS_TXT_IMAGE_FORMAT_FRAM"},
    {kAll, 1711, "STR_SS_RAD_IMAGE_FORMAT_TIFF"},
    {kAll, 1712, "STR_SS_RAD_IMAGE_FORMAT_PDF"},
    {kAll, 1713, "STR_SS_RAD_IMAGE_FORMAT_JPEG"},
    {kAll, 1714, "STR_SS_TXT_CODING_METHOD_FRAM"},
    {kAll, 1715, "STR_SS_RAD_CODING_METHOD_MH"},
    {kAll, 1716, "STR_SS_RAD_CODING_METHOD_MR"},
    {kAll, 1717, "STR_SS_RAD_CODING_METHOD_MMR"},
    {kAll, 1719, "STR_SS_TXT_RESOLUTION_FRAM"},
    {kAll, 1720, "STR_SS_RAD_RESOLUTION_150"},
    {kAll, 1721, "STR_SS_RAD_RESOLUTION_300"},
    {kHighResolution, 1722, "STR_SS_RAD_RESOLUTION_600"},
    {kAll, 1723, "STR_SS_TXT_QUALITY_PRIORITY_FRAM"},
    {kAll, 1724, "STR_SS_RAD_QUALITY_PRIORITY_TEXT"},
    {kAll, 1725, "STR_SS_RAD_QUALITY_PRIORITY_PHOTO"},
    {kAll, 1726, "STR_SS_RAD_QUALITY_PRIORITY_MIX"},
    {kAll, 1727, "STR_SS_TXT_DENSITY_LEVEL"},
    {kAll, 1728, "STR_SS_TXT_DENSITY_LEVEL_LIGHTER"},
    {kAll, 1729, nullptr},
    {kAll, 1730, "STR_SS_TXT_DENSITY_LEVEL_DARKER"},
    {kAll, 1731, "STR_SS_TXT_SHARPNESS"},
    {kAll, 1732, "STR_SS_TXT_SHARPNESS_MIN"},
    {kAll, 1733, nullptr},
    {kAll, 1734, "STR_SS_TXT_SHARPNESS_MAX"},
    {kAll, 1735, "STR_SS_TXT_SCAN_SIZE"},
    {kAll, 1736, nullptr},
    {kAll, 1737, "STR_SS_FRM_FILE_SIZE"},
    {kAll, 1738, "STR_SS_RAD_FILE_NO_SPLIT"},
    {kAll, 1739, "STR_SS_RAD_FILE_SPLIT"},
    {kAll, 1740, nullptr},
    {kAll, 1741, "STR_SS_FRM_START_KEY"},
    {kAll, 1742, "STR_SS_RAD_START_KEY_BW_ONRY"},
    {kAll, 1743, "STR_SS_RAD_START_KEY_COLOR_GRAY"},
    {0, kDlgTextEnd, nullptr},
};

const ComboValueItem g_ScanFileSizeChoices[] = {
    {kAll, "STR_SS_CMB_FILE_SIZE_1MB", 1, 0},
    {kAll, "STR_SS_CMB_FILE_SIZE_2MB", 2, 0},
    {kAll, "STR_SS_CMB_FILE_SIZE_3MB", 3, 0},
    {kAll, "STR_SS_CMB_FILE_SIZE_4MB", 4, 0},
    {kAll, "STR_SS_CMB_FILE_SIZE_5MB", 5, 0},
    {kAll, "STR_SS_CMB_FILE_SIZE_6MB", 6, 0},
    {kAll, "STR_SS_CMB_FILE_SIZE_7MB", 7, 0},
    {kAll, "STR_SS_CMB_FILE_SIZE_8MB", 8, 0},
    {kAll, "STR_SS_CMB_FILE_SIZE_9MB", 9, 0},
    {kAll, "STR_SS_CMB_FILE_SIZE_10MB", 10, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

// The value column is the device's paper-size code, not the row index. Letter is the fifth row but
// stores 12, the same code the scan section's default SCANNER_SCAN_SIZE holds, so a stored value
// has to be matched by value.
const ComboValueItem g_ScanSizeChoices[] = {
    {kAll, "STR_SS_CMB_SCAN_SIZE_A4", 2, 0},
    {kAll, "STR_SS_CMB_SCAN_SIZE_B5", 3, 0},
    {kAll, "STR_SS_CMB_SCAN_SIZE_A5", 4, 0},
    {kAll, "STR_SS_CMB_SCAN_SIZE_STATEMENT", 24, 0},
    {kAll, "STR_SS_CMB_SCAN_SIZE_LETTER", 12, 0},
    {kAll, "STR_SS_CMB_SCAN_SIZE_LEGAL", 11, 0},
    {kComboTableEnd, nullptr, 0, 0},
};
