#pragma once
// The control ids, text tables and choice tables of the scan-to-server destination editor and of
// the print selection dialog.
#include "model/dialog_rows.h"

// ---- The print selection dialog -------------------------------------------------------------
inline constexpr int IDC_SPI_PRINT_SPEED_DIAL = 1690;
inline constexpr int IDC_SPI_SPEED_DIAL_ALL = 1691;
inline constexpr int IDC_SPI_SPEED_DIAL_SELECT = 1692;
inline constexpr int IDC_SPI_SPEED_DIAL_NUMBERS = 1693;
inline constexpr int IDC_SPI_SPEED_DIAL_RANGE = 1694;
inline constexpr int IDC_SPI_PRINT_GROUP_DIAL = 1695;
inline constexpr int IDC_SPI_GROUP_DIAL_ALL = 1696;
inline constexpr int IDC_SPI_GROUP_DIAL_SELECT = 1697;
inline constexpr int IDC_SPI_GROUP_DIAL_NUMBERS = 1698;
inline constexpr int IDC_SPI_GROUP_DIAL_RANGE = 1699;
inline constexpr int IDC_SPI_PRINT_ADDRESS_BOOK = 1700;
inline constexpr int IDC_SPI_ADDRESS_BOOK_ALL = 1701;
inline constexpr int IDC_SPI_ADDRESS_BOOK_SELECT = 1702;
inline constexpr int IDC_SPI_ADDRESS_BOOK_NUMBERS = 1703;
inline constexpr int IDC_SPI_ADDRESS_BOOK_RANGE = 1704;
inline constexpr int IDC_SPI_OK = 1705;
inline constexpr int IDC_SPI_CANCEL = 1706;

extern const DlgTextItem g_SelectPriItemTextItems[];

// ---- The scan-to-server destination editor --------------------------------------------------
inline constexpr int IDC_RSDSTS_REGISTER_FRAME = 1040;
inline constexpr int IDC_RSDSTS_FTP = 1041;
inline constexpr int IDC_RSDSTS_SMB = 1042;
inline constexpr int IDC_RSDSTS_SERVER_FRAME = 1043;
inline constexpr int IDC_RSDSTS_NAME_LABEL = 1044;
inline constexpr int IDC_RSDSTS_NAME = 1045;
inline constexpr int IDC_RSDSTS_ADDRESS_LABEL = 1046;
inline constexpr int IDC_RSDSTS_FTP_ADDRESS_LABEL = 1047;
inline constexpr int IDC_RSDSTS_FTP_ADDRESS = 1048;
inline constexpr int IDC_RSDSTS_ADDRESS = 1049;
inline constexpr int IDC_RSDSTS_DIRECTORY_LABEL = 1050;
inline constexpr int IDC_RSDSTS_DIRECTORY = 1051;
inline constexpr int IDC_RSDSTS_PROXY = 1052;
inline constexpr int IDC_RSDSTS_PORT_LABEL = 1055;
inline constexpr int IDC_RSDSTS_PORT = 1056;
inline constexpr int IDC_RSDSTS_PORT_RANGE = 1057;
inline constexpr int IDC_RSDSTS_COLOR_LABEL = 1063;
inline constexpr int IDC_RSDSTS_COLOR = 1064;
inline constexpr int IDC_RSDSTS_FORMAT_LABEL = 1065;
inline constexpr int IDC_RSDSTS_FORMAT = 1066;
inline constexpr int IDC_RSDSTS_RESOLUTION_LABEL = 1067;
inline constexpr int IDC_RSDSTS_RESOLUTION = 1068;
inline constexpr int IDC_RSDSTS_CODING_LABEL = 1069;
inline constexpr int IDC_RSDSTS_CODING = 1070;
inline constexpr int IDC_RSDSTS_MODE_LABEL = 1071;
inline constexpr int IDC_RSDSTS_MODE = 1072;
inline constexpr int IDC_RSDSTS_SCAN_AREA_LABEL = 1073;
inline constexpr int IDC_RSDSTS_SCAN_AREA = 1074;
inline constexpr int IDC_RSDSTS_NOTIFY = 1076;
inline constexpr int IDC_RSDSTS_NOTIFY_LABEL = 1077;
inline constexpr int IDC_RSDSTS_NOTIFY_CAPTION_1 = 1078;  // caption n at 1078 + 2(n-1)
inline constexpr int IDC_RSDSTS_NOTIFY_ADDRESS_1 = 1079;  // address n at 1079 + 2(n-1)
inline constexpr int IDC_RSDSTS_ACCOUNT_FRAME = 1098;
inline constexpr int IDC_RSDSTS_ANONYMOUS = 1100;
inline constexpr int IDC_RSDSTS_NAMED_USER = 1101;
inline constexpr int IDC_RSDSTS_USER_LABEL = 1102;
inline constexpr int IDC_RSDSTS_USER = 1103;
inline constexpr int IDC_RSDSTS_PASSWORD_LABEL = 1104;
inline constexpr int IDC_RSDSTS_PASSWORD = 1105;
inline constexpr int IDC_RSDSTS_CONFIRM_LABEL = 1106;
inline constexpr int IDC_RSDSTS_CONFIRM = 1107;
inline constexpr int IDC_RSDSTS_OK = 1110;
inline constexpr int IDC_RSDSTS_CANCEL = 1111;
inline constexpr int IDC_RSDSTS_PASSIVE = 1112;

// Protocol mask of a row: which server kinds show its control.
inline constexpr int kProtocolMaskFtp = 1;
inline constexpr int kProtocolMaskSmb = 2;
inline constexpr int kProtocolMaskBoth = 3;

// The editor's text rows; g_SdFtpSubRegistProtocolMasks holds each row's protocol mask, row by
// row (the end row included).
extern const DlgTextItem g_SdFtpSubRegistTextItems[];
extern const int g_SdFtpSubRegistProtocolMasks[];

// The scan options' choices, in the order offered. Format and resolution rows say in extra which
// colour offers them.
inline constexpr int kChoiceAnyColor = 0;
inline constexpr int kChoiceBlackWhiteOnly = 1;
inline constexpr int kChoiceGrayOnly = 2;
extern const ComboValueItem g_SdFtpColorChoices[];
extern const ComboValueItem g_SdFtpFormatChoices[];
extern const ComboValueItem g_SdFtpResolutionChoices[];
extern const ComboValueItem g_SdFtpCodingChoices[];
extern const ComboValueItem g_SdFtpModeChoices[];
extern const ComboValueItem g_SdFtpScanAreaChoices[];
