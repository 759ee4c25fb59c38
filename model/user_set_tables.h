#pragma once
// The user settings page: its control ids, text table and choices (fax countries, time-zone hours
// and minutes, date formats, preset zoom), and the time-zone codes the device stores.
#include <cstddef>

#include "model/dialog_rows.h"

inline constexpr int IDC_US_FAX_PTT_LABEL = 1120;
inline constexpr int IDC_US_FAX_PTT = 1121;
inline constexpr int IDC_US_DATE_TIME_FRAME = 1122;
inline constexpr int IDC_US_HOUR_MINUTES_LABEL = 1123;
inline constexpr int IDC_US_HOUR = 1124;
inline constexpr int IDC_US_HOUR_COLON = 1125;
inline constexpr int IDC_US_MINUTES = 1126;
inline constexpr int IDC_US_YEAR_MONTH_DAY_LABEL = 1127;
inline constexpr int IDC_US_YEAR = 1128;
inline constexpr int IDC_US_YEAR_SLASH = 1129;
inline constexpr int IDC_US_MONTH = 1130;
inline constexpr int IDC_US_MONTH_SLASH = 1131;
inline constexpr int IDC_US_DAY = 1132;
inline constexpr int IDC_US_TIME_ZONE_LABEL = 1133;
inline constexpr int IDC_US_TIME_ZONE_HOUR = 1134;
inline constexpr int IDC_US_TIME_ZONE_COLON = 1135;
inline constexpr int IDC_US_TIME_ZONE_MINUTES = 1136;
inline constexpr int IDC_US_DAYLIGHT_FRAME = 1137;
inline constexpr int IDC_US_DAYLIGHT_OFF = 1138;
inline constexpr int IDC_US_DAYLIGHT_ON = 1139;
inline constexpr int IDC_US_DAYLIGHT_TIME = 1140;
inline constexpr int IDC_US_DAYLIGHT_TIME_LABEL = 1141;
inline constexpr int IDC_US_DATE_FORMAT_LABEL = 1142;
inline constexpr int IDC_US_DATE_FORMAT = 1143;
inline constexpr int IDC_US_PRESET_ZOOM_LABEL = 1144;
inline constexpr int IDC_US_PRESET_ZOOM = 1145;
inline constexpr int IDC_US_FAX_NUMBER_LABEL = 1146;
inline constexpr int IDC_US_FAX_NUMBER = 1147;
inline constexpr int IDC_US_USER_NAME_LABEL = 1148;
inline constexpr int IDC_US_USER_NAME = 1149;

extern const DlgTextItem g_UserSetTextItems[];

// Fax countries: the value is the country number the device uses (42 rows).
inline constexpr std::size_t kFaxPttRowCount = 42;
extern const ComboValueItem g_FaxPttTable[];
// Time-zone hours: GMT-12 (0) up to GMT-00 (12), then GMT+00 (13) up to GMT+12 (25).
inline constexpr int kTimeZoneHourMinus12 = 0;
inline constexpr int kTimeZoneHourMinus00 = 12;
inline constexpr int kTimeZoneHourPlus12 = 25;
extern const ComboValueItem g_TimeZoneHourTable[];
// Time-zone minutes: :00 (0) and :30 (1).
extern const ComboValueItem g_TimeZoneMinuteTable[];
extern const ComboValueItem g_DateFormatTable[];
extern const ComboValueItem g_PresetZoomTable[];

// The device's time-zone codes: GMT+h:mm is 2h + half, GMT-h:mm is 32 + 2h + half (half 1 for
// :30). There is no GMT-00:00 code and none past 12:00 either way.
struct TimeZoneCode {
    int code;
    int hourChoice;  // the row of g_TimeZoneHourTable
    int halfHour;    // 0 :00, 1 :30
};
inline constexpr std::size_t kTimeZoneCodeCount = 49;
extern const TimeZoneCode g_TimeZoneCodeTable[kTimeZoneCodeCount];
