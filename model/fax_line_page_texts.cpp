/*
 * Text tables for the communication settings, auto redial and fax transmission pages, and the
 * choice lists of two of their combo boxes. Text rows with a null key list input controls, so they
 * keep their place in the table's order without a text of their own. The auto redial table mixes
 * kServiceMan rows with 0xFFFF rows; every other text row here takes kEveryVariant. Choice rows
 * carry 0 in extra and end with a kComboTableEnd row.
 */
#include "model/fax_line_page_texts.h"

namespace {

// Rows with this mask apply only when the build's variant mask has bit 0x400 set. With a build
// mask of 0x400, every auto redial row applies. With 0x100, only the 0xFFFF rows for redial times
// and interval apply. Under the rule declared for g_AutoRedialTextItems, the auto-redial frame,
// the fax-number confirmation radios and the dial-tone detection radios are then hidden and
// disabled.
constexpr std::uint32_t kServiceMan = 0x400;

}  // namespace

// clang-format off
const DlgTextItem g_CommunicateSetTextItems[] = {
    {kEveryVariant, IDC_CS_TONE_PULSE_FRAME, "STR_CS_TXT_TONE_PULSE_FRAM"},
    {kEveryVariant, IDC_CS_TONE, "STR_CS_RAD_TONE_PULSE_TONE"},
    {kEveryVariant, IDC_CS_PULSE, "STR_CS_RAD_TONE_PULSE_PULSE"},
    {kEveryVariant, IDC_CS_PULSE_10PPS, "STR_CS_RAD_TONE_PULSE_PULSE_10PPS"},
    {kEveryVariant, IDC_CS_PULSE_20PPS, "STR_CS_RAD_TONE_PUKSE_PULSE_20PPS"},
    {kEveryVariant, IDC_CS_LINE_MONITOR_FRAME, "STR_CS_TXT_LINE_MONITOR_VOLUME_FRAM"},
    {kEveryVariant, IDC_CS_LINE_MONITOR_HIGH, "STR_CS_RAD_LINE_MONITOR_VOLUME_HIGH"},
    {kEveryVariant, IDC_CS_LINE_MONITOR_LOW, "STR_CS_RAD_LINE_MONITOR_VOLUME_LOW"},
    {kEveryVariant, IDC_CS_LINE_MONITOR_OFF, "STR_CS_RAD_LINE_MONITOR_VOLUME_OFF"},
    {kEveryVariant, IDC_CS_PSTN_PBX_FRAME, "STR_CS_TXT_PSTN_PBX_FRAM"},
    {kEveryVariant, IDC_CS_PSTN, "STR_CS_RAD_PSTN_PBX_PSTN"},
    {kEveryVariant, IDC_CS_PBX, "STR_CS_RAD_PSTN_PBX_PBX"},
    {kEveryVariant, IDC_CS_PBX_PREFIX_LABEL, "STR_CS_PP_PBX_PREFIX_TXT"},
    {kEveryVariant, IDC_CS_PBX_PREFIX, nullptr},
    {kEveryVariant, IDC_CS_TEL_FAX_MODE, "STR_CS_CHK_TEL_FAX_MODE"},
    {kEveryVariant, IDC_CS_RBT_SIGNAL_TIME_LABEL, "STR_CS_TXT_RBT_SIGNAL_TIME"},
    {kEveryVariant, IDC_CS_RBT_SIGNAL_TIME, nullptr},
    {kEveryVariant, IDC_CS_ANSWER_MACHINE, "STR_CS_CHK_ANSWER_MACHINE"},
    {0, kDlgTextEnd, nullptr},
};

// Twelve choices whose value equals their position, 0 to 11, so the item data and the list index
// agree. Their 0xFFFF mask applies to any build mask with a bit in its low 16 bits.
const ComboValueItem g_CommRbtSignalTimeChoices[] = {
    {0xFFFF, "STR_CS_CMB_RBT_SIGNAL_TIME_5SEC", 0, 0},
    {0xFFFF, "STR_CS_CMB_RBT_SIGNAL_TIME_10SEC", 1, 0},
    {0xFFFF, "STR_CS_CMB_RBT_SIGNAL_TIME_15SEC", 2, 0},
    {0xFFFF, "STR_CS_CMB_RBT_SIGNAL_TIME_20SEC", 3, 0},
    {0xFFFF, "STR_CS_CMB_RBT_SIGNAL_TIME_25SEC", 4, 0},
    {0xFFFF, "STR_CS_CMB_RBT_SIGNAL_TIME_30SEC", 5, 0},
    {0xFFFF, "STR_CS_CMB_RBT_SIGNAL_TIME_60SEC", 6, 0},
    {0xFFFF, "STR_CS_CMB_RBT_SIGNAL_TIME_90SEC", 7, 0},
    {0xFFFF, "STR_CS_CMB_RBT_SIGNAL_TIME_120SEC", 8, 0},
    {0xFFFF, "STR_CS_CMB_RBT_SIGNAL_TIME_150SEC", 9, 0},
    {0xFFFF, "STR_CS_CMB_RBT_SIGNAL_TIME_180SEC", 10, 0},
    {0xFFFF, "STR_CS_CMB_RBT_SIGNAL_TIME_240SEC", 11, 0},
    {kComboTableEnd, nullptr, 0, 0},
};
// clang-format on

// clang-format off
const DlgTextItem g_AutoRedialTextItems[] = {
    {kServiceMan, IDC_ARS_AUTO_REDIAL_FRAME, "STR_ARS_FRM_AUTO_REDIAL"},
    {0xFFFF, IDC_ARS_REDIAL_TIMES_LABEL, "STR_ARS_TXT_REDIAL_TIMES"},
    {0xFFFF, IDC_ARS_REDIAL_TIMES, nullptr},
    {0xFFFF, IDC_ARS_REDIAL_TIMES_RANGE, "STR_ARS_TXT_REDIAL_TIMES_TIME_1_10"},
    {0xFFFF, IDC_ARS_INTERVAL_LABEL, "STR_ARS_TXT_INTERVAL"},
    {0xFFFF, IDC_ARS_INTERVAL, nullptr},
    {0xFFFF, IDC_ARS_INTERVAL_RANGE, "STR_ARS_TXT_INTERVAL_MINUTES_1_99"},
    {kServiceMan, IDC_ARS_CONF_FAX_NUM_FRAME, "STR_ARS_FRM_CONF_FAX_NUM"},
    {kServiceMan, IDC_ARS_CONF_FAX_NUM_ON, "STR_ARS_RAD_CONF_FAX_NUM_ON"},
    {kServiceMan, IDC_ARS_CONF_FAX_NUM_OFF, "STR_ARS_RAD_CONF_FAX_NUM_OFF"},
    {kServiceMan, IDC_ARS_DETECT_DIAL_TONE_FRAME, "STR_ARS_FRM_DETECT_DIAL_TONE"},
    {kServiceMan, IDC_ARS_DETECT_DIAL_TONE_ON, "STR_ARS_RAD_DETECT_DIAL_TONE_ON"},
    {kServiceMan, IDC_ARS_DETECT_DIAL_TONE_OFF, "STR_ARS_RAD_DETECT_DIAL_TONE_OFF"},
    {0, kDlgTextEnd, nullptr},
};
// clang-format on

// clang-format off
const DlgTextItem g_FaxTxSetTextItems[] = {
    {kEveryVariant, IDC_FTO_DENSITY_LABEL, "STR_FTO_TXT_DENSITY_LEVEL"},
    {kEveryVariant, IDC_FTO_DENSITY_LIGHTER, "STR_FTO_TXT_DENSITY_LEVEL_LIGHTER"},
    {kEveryVariant, IDC_FTO_DENSITY, nullptr},
    {kEveryVariant, IDC_FTO_DENSITY_DARKER, "STR_FTO_TXT_DENSITY_LEVEL_DARKER"},
    {kEveryVariant, IDC_FTO_QUALITY_FRAME, "STR_FTO_TXT_QUALITY_PRIORITY_FRAM"},
    {kEveryVariant, IDC_FTO_QUALITY, nullptr},
    {kEveryVariant, IDC_FTO_DEFAULT_TX_FRAME, "STR_FTO_TXT_DEFAULT_TX_FRAM"},
    {kEveryVariant, IDC_FTO_MEMORY_TX, "STR_FTO_RAD_DEFAULT_TX_MEMORY_TX"},
    {kEveryVariant, IDC_FTO_ADF_TX, "STR_FTO_RAD_DEFAULT_TX_ADF_TX"},
    {kEveryVariant, IDC_FTO_HEADER, "STR_FTO_CHK_HEADER"},
    {0, kDlgTextEnd, nullptr},
};

// Values run 0, 1, 2, then 4, 5, 6, so position and value part after the third row: the fourth
// choice sits at index 3 but stores 4. A stored value of 4 is therefore found by searching the
// value column, not by using it as an index.
const ComboValueItem g_FaxTxQualityChoices[] = {
    {0xFFFF, "STR_FTO_CMB_QUALITY_PRIORITY_STD_TEXT", 0, 0},
    {0xFFFF, "STR_FTO_CMB_QUALITY_PRIORITY_FINE_TEXT", 1, 0},
    {0xFFFF, "STR_FTO_CMB_QUALITY_PRIORITY_S_FINE_TEXT", 2, 0},
    {0xFFFF, "STR_FTO_CMB_QUALITY_PRIORITY_STD_PHOTO", 4, 0},
    {0xFFFF, "STR_FTO_CMB_QUALITY_PRIORITY_FINE_PHOTO", 5, 0},
    {0xFFFF, "STR_FTO_CMB_QUALITY_PRIORITY_S_FINE_PHOTO", 6, 0},
    {kComboTableEnd, nullptr, 0, 0},
};
// clang-format on
