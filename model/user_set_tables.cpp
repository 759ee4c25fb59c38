/*
 * Constant tables behind the user settings page. g_UserSetTextItems ties each control to the text
 * key it is given, and five combo tables list the choices with the value each choice stores. Combo
 * tables end with a kComboTableEnd row and the text list with a kDlgTextEnd row, so code that
 * walks them stops on those markers rather than on a count. The time-zone hour and minute choices
 * meet in g_TimeZoneCodeTable: each of its rows pairs a device time-zone code with an hour row and
 * a half-hour flag, so a code and a combo selection convert either way by searching it.
 */
#include "model/user_set_tables.h"

// All 30 control ids from IDC_US_FAX_PTT_LABEL to IDC_US_USER_NAME appear once, in id order. A
// nullptr text key marks a control whose text this table does not set: the combos, the edit fields
// and the colon and slash separators. The five daylight-saving rows carry 0x400 in the first
// field, where every other row carries 0xffff.
const DlgTextItem g_UserSetTextItems[] = {
    {0xffff, IDC_US_FAX_PTT_LABEL, "STR_US_TXT_FAX_PTT_SETTING"},
    {0xffff, IDC_US_FAX_PTT, nullptr},
    {0xffff, IDC_US_DATE_TIME_FRAME, "STR_US_TXT_DATE_AND_TIME_FRAM"},
    {0xffff, IDC_US_HOUR_MINUTES_LABEL, "STR_US_TXT_HOUR_MINUTES"},
    {0xffff, IDC_US_HOUR, nullptr},
    {0xffff, IDC_US_HOUR_COLON, nullptr},
    {0xffff, IDC_US_MINUTES, nullptr},
    {0xffff, IDC_US_YEAR_MONTH_DAY_LABEL, "STR_US_TXT_YEAR_MONTH_DAY"},
    {0xffff, IDC_US_YEAR, nullptr},
    {0xffff, IDC_US_YEAR_SLASH, nullptr},
    {0xffff, IDC_US_MONTH, nullptr},
    {0xffff, IDC_US_MONTH_SLASH, nullptr},
    {0xffff, IDC_US_DAY, nullptr},
    {0xffff, IDC_US_TIME_ZONE_LABEL, "STR_US_TXT_TIME_ZONE"},
    {0xffff, IDC_US_TIME_ZONE_HOUR, nullptr},
    {0xffff, IDC_US_TIME_ZONE_COLON, nullptr},
    {0xffff, IDC_US_TIME_ZONE_MINUTES, nullptr},
    {0x400, IDC_US_DAYLIGHT_FRAME, "STR_US_TXT_DAYLIGHT_SAVING_FRM"},
    {0x400, IDC_US_DAYLIGHT_OFF, "STR_US_RAD_DAYLIGHT_SAVING_OFF"},
    {0x400, IDC_US_DAYLIGHT_ON, "STR_US_RAD_DAYLIGHT_SAVING_ON"},
    {0x400, IDC_US_DAYLIGHT_TIME, nullptr},
    {0x400, IDC_US_DAYLIGHT_TIME_LABEL, "STR_US_TXT_DAYLIGHT_SAVING_MIN"},
    {0xffff, IDC_US_DATE_FORMAT_LABEL, "STR_US_TXT_DATA_FORMAT_SETUP"},
    {0xffff, IDC_US_DATE_FORMAT, nullptr},
    {0xffff, IDC_US_PRESET_ZOOM_LABEL, "STR_US_TXT_PRESET_ZOOM_CANGE"},
    {0xffff, IDC_US_PRESET_ZOOM, nullptr},
    {0xffff, IDC_US_FAX_NUMBER_LABEL, "STR_US_TXT_USER_FAX_NUMBER"},
    {0xffff, IDC_US_FAX_NUMBER, nullptr},
    {0xffff, IDC_US_USER_NAME_LABEL, "STR_US_TXT_USER_NAME"},
    {0xffff, IDC_US_USER_NAME, nullptr},
    {0, kDlgTextEnd, nullptr},
};

// 42 rows, matching kFaxPttRowCount. The value equals the row index (0 to 41), so here a combo
// selection and the stored country number are the same number; this does not hold for
// g_DateFormatTable.
const ComboValueItem g_FaxPttTable[] = {
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_ARGENTINA", 0, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_AUSTRALIA", 1, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_AUSTRIA", 2, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_BELGIUM", 3, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_BRAZIL", 4, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_CANADA", 5, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_CHINA", 6, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_CZECH", 7, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_DENMARK", 8, 0},
    {0xffff, "STR_US_CMB_FAX_PTTSETTING_EUROPE", 9, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_FINLAND", 10, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_FRANCE", 11, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_GERMANY", 12, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_GREECE", 13, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_HONG_KONG", 14, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_HUNGARY", 15, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_IRELAND", 16, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_ISRAEL", 17, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_ITALY", 18, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_JAPAN", 19, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_KOREA", 20, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_MALAYSIA", 21, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_MEXICO", 22, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_NETHERLANDS", 23, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_NEW_ZEALAND", 24, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_NORWAY", 25, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_PHILIPPINES", 26, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_POLAND", 27, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_PORTUGAL", 28, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_RUSSIA", 29, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_SAUDI_ARABIA", 30, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_SINGAPORE", 31, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_SLOVAKIA", 32, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_SOUTH_AFRICA", 33, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_SPAIN", 34, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_SWEDEN", 35, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_SWITZERLAND", 36, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_TAIWAN", 37, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_TURKEY", 38, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_USA", 39, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_UK", 40, 0},
    {0xffff, "STR_US_CMB_FAX_PTT_SETTING_VIETNAM", 41, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

// 26 rows whose value equals the row index; rows 12 and 13 both mean a zero offset, one on the
// minus side and one on the plus side. Through g_TimeZoneCodeTable, hour row 18 (GMT+05) with half
// hour 1 is code 2*5+1 = 11, and hour row 9 (GMT-03) with half hour 1 is code 32+6+1 = 39. Row 12
// with half hour 0 and row 25 with half hour 1 have no code row, so a search for them finds
// nothing.
const ComboValueItem g_TimeZoneHourTable[] = {
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_MINUS_12", 0, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_MINUS_11", 1, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_MINUS_10", 2, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_MINUS_09", 3, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_MINUS_08", 4, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_MINUS_07", 5, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_MINUS_06", 6, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_MINUS_05", 7, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_MINUS_04", 8, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_MINUS_03", 9, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_MINUS_02", 10, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_MINUS_01", 11, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_MINUS_00", 12, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_PLUS_00", 13, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_PLUS_01", 14, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_PLUS_02", 15, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_PLUS_03", 16, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_PLUS_04", 17, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_PLUS_05", 18, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_PLUS_06", 19, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_PLUS_07", 20, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_PLUS_08", 21, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_PLUS_09", 22, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_PLUS_10", 23, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_PLUS_11", 24, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_GMT_PLUS_12", 25, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

// Code, hour choice, half hour.
const TimeZoneCode g_TimeZoneCodeTable[kTimeZoneCodeCount] = {
    {0, 13, 0},  // GMT+00:00
    {1, 13, 1},  // GMT+00:30
    {2, 14, 0},  // GMT+01:00
    {3, 14, 1},  // GMT+01:30
    {4, 15, 0},  // GMT+02:00
    {5, 15, 1},  // GMT+02:30
    {6, 16, 0},  // GMT+03:00
    {7, 16, 1},  // GMT+03:30
    {8, 17, 0},  // GMT+04:00
    {9, 17, 1},  // GMT+04:30
    {10, 18, 0},  // GMT+05:00
    {11, 18, 1},  // GMT+05:30
    {12, 19, 0},  // GMT+06:00
    {13, 19, 1},  // GMT+06:30
    {14, 20, 0},  // GMT+07:00
    {15, 20, 1},  // GMT+07:30
    {16, 21, 0},  // GMT+08:00
    {17, 21, 1},  // GMT+08:30
    {18, 22, 0},  // GMT+09:00
    {19, 22, 1},  // GMT+09:30
    {20, 23, 0},  // GMT+10:00
    {21, 23, 1},  // GMT+10:30
    {22, 24, 0},  // GMT+11:00
    {23, 24, 1},  // GMT+11:30
    {24, 25, 0},  // GMT+12:00
    {33, 12, 1},  // GMT-00:30
    {34, 11, 0},  // GMT-01:00
    {35, 11, 1},  // GMT-01:30
    {36, 10, 0},  // GMT-02:00
    {37, 10, 1},  // GMT-02:30
    {38, 9, 0},  // GMT-03:00
    {39, 9, 1},  // GMT-03:30
    {40, 8, 0},  // GMT-04:00
    {41, 8, 1},  // GMT-04:30
    {42, 7, 0},  // GMT-05:00
    {43, 7, 1},  // GMT-05:30
    {44, 6, 0},  // GMT-06:00
    {45, 6, 1},  // GMT-06:30
    {46, 5, 0},  // GMT-07:00
    {47, 5, 1},  // GMT-07:30
    {48, 4, 0},  // GMT-08:00
    {49, 4, 1},  // GMT-08:30
    {50, 3, 0},  // GMT-09:00
    {51, 3, 1},  // GMT-09:30
    {52, 2, 0},  // GMT-10:00
    {53, 2, 1},  // GMT-10:30
    {54, 1, 0},  // GMT-11:00
    {55, 1, 1},  // GMT-11:30
    {56, 0, 0},  // GMT-12:00
};

// The value is the halfHour of g_TimeZoneCodeTable: 0 for :00, 1 for :30.
const ComboValueItem g_TimeZoneMinuteTable[] = {
    {0xffff, "STR_US_CMB_TIME_ZONE_00", 0, 0},
    {0xffff, "STR_US_CMB_TIME_ZONE_30", 1, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

// The value is not the row index: the first row (MM/DD/YY) stores 1, the second stores 2 and the
// third (YY/MM/DD) stores 0. Converting between a selection and a stored value must go through the
// value field, so a stored 0 selects the third row, not the first.
const ComboValueItem g_DateFormatTable[] = {
    {0xffff, "STR_US_CMB_DATA_FORMAT_SETUP_MM_DD_YY", 1, 0},
    {0xffff, "STR_US_CMB_DATA_FORMAT_SETUP_DD_MM_YY", 2, 0},
    {0xffff, "STR_US_CMB_DATA_FORMAT_SETUP_YY_MM_DD", 0, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

// Two rows whose value equals the row index: inch 0, metric 1.
const ComboValueItem g_PresetZoomTable[] = {
    {0xffff, "STR_US_CMB_PRESET_ZOOM_CHANGE_INCH", 0, 0},
    {0xffff, "STR_US_CMB_PRESET_ZOOM_CHANGE_METRIC", 1, 0},
    {kComboTableEnd, nullptr, 0, 0},
};
