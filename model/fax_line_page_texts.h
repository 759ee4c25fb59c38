#pragma once
// The control ids, text tables and choice tables of the fax line pages: communication settings,
// auto redial and fax transmission.
#include "model/dialog_rows.h"

// The communication settings page.
inline constexpr int IDC_CS_TONE_PULSE_FRAME = 1190;
inline constexpr int IDC_CS_TONE = 1191;
inline constexpr int IDC_CS_PULSE_10PPS = 1192;
inline constexpr int IDC_CS_PULSE_20PPS = 1193;
inline constexpr int IDC_CS_PULSE = 1194;
inline constexpr int IDC_CS_LINE_MONITOR_FRAME = 1195;
inline constexpr int IDC_CS_LINE_MONITOR_HIGH = 1196;
inline constexpr int IDC_CS_LINE_MONITOR_LOW = 1197;
inline constexpr int IDC_CS_LINE_MONITOR_OFF = 1198;
inline constexpr int IDC_CS_PSTN_PBX_FRAME = 1199;
inline constexpr int IDC_CS_PSTN = 1200;
inline constexpr int IDC_CS_PBX = 1201;
inline constexpr int IDC_CS_PBX_PREFIX_LABEL = 1202;
inline constexpr int IDC_CS_PBX_PREFIX = 1203;
inline constexpr int IDC_CS_TEL_FAX_MODE = 1204;
inline constexpr int IDC_CS_RBT_SIGNAL_TIME_LABEL = 1205;
inline constexpr int IDC_CS_RBT_SIGNAL_TIME = 1206;
inline constexpr int IDC_CS_ANSWER_MACHINE = 1207;

// The auto redial page.
inline constexpr int IDC_ARS_AUTO_REDIAL_FRAME = 1230;
inline constexpr int IDC_ARS_REDIAL_TIMES_LABEL = 1231;
inline constexpr int IDC_ARS_REDIAL_TIMES = 1232;
inline constexpr int IDC_ARS_REDIAL_TIMES_RANGE = 1233;
inline constexpr int IDC_ARS_INTERVAL_LABEL = 1234;
inline constexpr int IDC_ARS_INTERVAL = 1235;
inline constexpr int IDC_ARS_INTERVAL_RANGE = 1236;
inline constexpr int IDC_ARS_CONF_FAX_NUM_FRAME = 1237;
inline constexpr int IDC_ARS_CONF_FAX_NUM_ON = 1238;
inline constexpr int IDC_ARS_CONF_FAX_NUM_OFF = 1239;
inline constexpr int IDC_ARS_DETECT_DIAL_TONE_FRAME = 1240;
inline constexpr int IDC_ARS_DETECT_DIAL_TONE_ON = 1241;
inline constexpr int IDC_ARS_DETECT_DIAL_TONE_OFF = 1242;

// The fax transmission page.
inline constexpr int IDC_FTO_DENSITY_LABEL = 2010;
inline constexpr int IDC_FTO_DENSITY_LIGHTER = 2011;
inline constexpr int IDC_FTO_DENSITY = 2012;
inline constexpr int IDC_FTO_DENSITY_DARKER = 2013;
inline constexpr int IDC_FTO_QUALITY_FRAME = 2014;
inline constexpr int IDC_FTO_QUALITY = 2015;
inline constexpr int IDC_FTO_DEFAULT_TX_FRAME = 2016;
inline constexpr int IDC_FTO_MEMORY_TX = 2017;
inline constexpr int IDC_FTO_ADF_TX = 2018;
inline constexpr int IDC_FTO_HEADER = 2019;

extern const DlgTextItem g_CommunicateSetTextItems[];
extern const ComboValueItem g_CommRbtSignalTimeChoices[];
// Rows {variant mask, control, key}: a row that does not apply hides and disables its control.
extern const DlgTextItem g_AutoRedialTextItems[];
extern const DlgTextItem g_FaxTxSetTextItems[];
// There is no quality 3.
extern const ComboValueItem g_FaxTxQualityChoices[];
