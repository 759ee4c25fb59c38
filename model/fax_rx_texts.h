/*
 * Control ids for the fax receive page and the forwarding destination dialog, and the declarations
 * of their two text tables. The page's ids run from 1300 to 1347 with 1334 left out. The dialog's
 * ids run from 1210 to 1219, so the two sets share no id.
 */
#pragma once
// The control ids and text tables of the fax receive page (template 181) and of the forwarding
// destination dialog (template 188).
#include "model/dialog_rows.h"

// ---- fax receive page -------------------------------------------------------------------------
inline constexpr int IDC_FRO_MEMORY_RX_FRAME = 1300;
inline constexpr int IDC_FRO_MEMORY_RX_ON = 1301;
inline constexpr int IDC_FRO_MEMORY_RX_OFF = 1302;
inline constexpr int IDC_FRO_PASSWORD_LABEL = 1303;
inline constexpr int IDC_FRO_PASSWORD = 1304;
// Each of the on and off times is a label, an hour input, a colon and a minute input, four ids in
// a row: 1305 to 1308 for on, 1309 to 1312 for off.
inline constexpr int IDC_FRO_ON_TIME_LABEL = 1305;
inline constexpr int IDC_FRO_ON_HOUR = 1306;
inline constexpr int IDC_FRO_ON_TIME_COLON = 1307;
inline constexpr int IDC_FRO_ON_MINUTE = 1308;
inline constexpr int IDC_FRO_OFF_TIME_LABEL = 1309;
inline constexpr int IDC_FRO_OFF_HOUR = 1310;
inline constexpr int IDC_FRO_OFF_TIME_COLON = 1311;
inline constexpr int IDC_FRO_OFF_MINUTE = 1312;
inline constexpr int IDC_FRO_REDUCTION_FRAME = 1313;
inline constexpr int IDC_FRO_REDUCTION_OFF = 1314;
inline constexpr int IDC_FRO_REDUCTION_ON = 1315;
inline constexpr int IDC_FRO_REDUCTION_CUT = 1316;
inline constexpr int IDC_FRO_RX_PRINT_FRAME = 1317;
inline constexpr int IDC_FRO_RX_PRINT_MEMORY = 1318;
inline constexpr int IDC_FRO_RX_PRINT_PRINT = 1319;
inline constexpr int IDC_FRO_RX_MODE_FRAME = 1320;
inline constexpr int IDC_FRO_RX_MODE_AUTO = 1321;
inline constexpr int IDC_FRO_RX_MODE_MANUAL = 1322;
inline constexpr int IDC_FRO_FORWARD_FRAME = 1323;
inline constexpr int IDC_FRO_FORWARD_ON = 1324;
inline constexpr int IDC_FRO_FORWARD_ON_PRINT = 1325;
inline constexpr int IDC_FRO_FORWARD_OFF = 1326;
// The rings setting is a label, an input and a value control, 1327 to 1329.
inline constexpr int IDC_FRO_RINGS_LABEL = 1327;
inline constexpr int IDC_FRO_RINGS = 1328;
inline constexpr int IDC_FRO_RINGS_VALUE = 1329;
inline constexpr int IDC_FRO_FOOTER = 1330;
// Call transfer has a control, a number and a value, 1331 to 1333.
inline constexpr int IDC_FRO_CALL_TRANSFER = 1331;
inline constexpr int IDC_FRO_CALL_TRANSFER_NUM = 1332;
inline constexpr int IDC_FRO_CALL_TRANSFER_VALUE = 1333;
// Ids jump from 1333 to 1335. Each tray then takes a frame, an enable and a disable id, in that
// order and three apart. Tray n's frame is 1336 + 3(n - 1), so tray 3's frame is 1342 and its
// disable is 1344.
inline constexpr int IDC_FRO_TRAY_FRAME = 1335;
inline constexpr int IDC_FRO_TRAY1_FRAME = 1336;
inline constexpr int IDC_FRO_TRAY1_ENABLE = 1337;
inline constexpr int IDC_FRO_TRAY1_DISABLE = 1338;
inline constexpr int IDC_FRO_TRAY2_FRAME = 1339;
inline constexpr int IDC_FRO_TRAY2_ENABLE = 1340;
inline constexpr int IDC_FRO_TRAY2_DISABLE = 1341;
inline constexpr int IDC_FRO_TRAY3_FRAME = 1342;
inline constexpr int IDC_FRO_TRAY3_ENABLE = 1343;
inline constexpr int IDC_FRO_TRAY3_DISABLE = 1344;
inline constexpr int IDC_FRO_DUPLEX_FRAME = 1345;
inline constexpr int IDC_FRO_DUPLEX_ENABLE = 1346;
inline constexpr int IDC_FRO_DUPLEX_DISABLE = 1347;

// ---- forwarding destination dialog ------------------------------------------------------------
inline constexpr int IDC_FA_REGISTER_FRAME = 1210;
// Fax and e-mail radios come first. Then a destination frame holds the fax number label and input
// and the e-mail address label and input. The OK and Cancel ids close the range.
inline constexpr int IDC_FA_FAX = 1211;
inline constexpr int IDC_FA_EMAIL = 1212;
inline constexpr int IDC_FA_DESTINATION_FRAME = 1213;
inline constexpr int IDC_FA_FAX_NUMBER_LABEL = 1214;
inline constexpr int IDC_FA_FAX_NUMBER = 1215;
inline constexpr int IDC_FA_EMAIL_ADDRESS_LABEL = 1216;
inline constexpr int IDC_FA_EMAIL_ADDRESS = 1217;
inline constexpr int IDC_FA_OK = 1218;
inline constexpr int IDC_FA_CANCEL = 1219;

// The page's text table, also its Tab order; the duplex rows belong to one variant only.
extern const DlgTextItem g_FaxRxSetText[];
// The dialog's text table (id 0: the caption); no mask column.
extern const DlgTextItem g_ForwardLocationText[];
