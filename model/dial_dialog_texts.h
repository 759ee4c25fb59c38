#pragma once
// The control ids and text tables of the dial editors: the fax and e-mail speed-dial editor with
// its detail dialog, the group name editor and the address-book slot dialog.
#include "model/dialog_rows.h"

// The fax and e-mail speed-dial editor.
inline constexpr int IDC_RSDFE_REGISTER_FRAME = 1930;
inline constexpr int IDC_RSDFE_RADIO_FAX = 1931;
inline constexpr int IDC_RSDFE_RADIO_EMAIL = 1932;
inline constexpr int IDC_RSDFE_KIND_FRAME = 1933;
inline constexpr int IDC_RSDFE_NAME_LABEL = 1934;
inline constexpr int IDC_RSDFE_NAME = 1935;
inline constexpr int IDC_RSDFE_ADDRESS_LABEL = 1936;
inline constexpr int IDC_RSDFE_ADDRESS = 1937;
inline constexpr int IDC_RSDFE_NUMBER_LABEL = 1938;
inline constexpr int IDC_RSDFE_NUMBER = 1939;
inline constexpr int IDC_RSDFE_DETAILS = 1940;
inline constexpr int IDC_RSDFE_GROUPS_LABEL = 1941;
inline constexpr int IDC_RSDFE_GROUPS = 1942;
inline constexpr int IDC_RSDFE_OK = 1943;
inline constexpr int IDC_RSDFE_CANCEL = 1944;

// Its detail dialog.
inline constexpr int IDC_DETAIL_SPEED_FRAME = 1900;
inline constexpr int IDC_DETAIL_SPEED_9_6K = 1901;
inline constexpr int IDC_DETAIL_SPEED_14_4K = 1902;
inline constexpr int IDC_DETAIL_SPEED_33_6K = 1903;
inline constexpr int IDC_DETAIL_BATCH_LABEL = 1904;
inline constexpr int IDC_DETAIL_HOUR = 1905;
inline constexpr int IDC_DETAIL_MINUTE = 1907;
inline constexpr int IDC_DETAIL_OK = 1909;
inline constexpr int IDC_DETAIL_CANCEL = 1910;

// The group name editor.
inline constexpr int IDC_EGN_LABEL = 1020;
inline constexpr int IDC_EGN_NAME = 1021;
inline constexpr int IDC_EGN_OK = 1023;
inline constexpr int IDC_EGN_CANCEL = 1024;

// The address-book slot dialog.
inline constexpr int IDC_RAB_SETTING_FRAME = 1520;
inline constexpr int IDC_RAB_RADIO_SPEED_DIAL = 1521;
inline constexpr int IDC_RAB_RADIO_GROUP_DIAL = 1522;
inline constexpr int IDC_RAB_ENTRIES_FRAME = 1523;
inline constexpr int IDC_RAB_LIST = 1524;
inline constexpr int IDC_RAB_OK = 1525;
inline constexpr int IDC_RAB_CANCEL = 1526;

// The rows of the speed-dial editor, and beside them the kinds each control belongs to (1 the fax
// rows, 2 the e-mail rows, 3 both), in the same order.
inline constexpr int kFaxMailKindFax = 1;
inline constexpr int kFaxMailKindEmail = 2;
extern const DlgTextItem g_SdFaxMailRegistTextItems[];
extern const int g_SdFaxMailRegistKindMasks[];
extern const DlgTextItem g_SdFaxMailDetailTextItems[];
extern const DlgTextItem g_GroupNameEditTextItems[];
extern const DlgTextItem g_AbDelTextItems[];
