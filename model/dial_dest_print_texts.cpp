/*
 * Supplies the text rows and choice lists of the print selection dialog and the scan-to-server
 * destination editor. The editor's text rows pair by position with a protocol-mask array, so each
 * control is filtered by variant and also by the chosen FTP or SMB kind. The format and resolution
 * choices also tag each entry with the colour that offers it, which ties them to the colour
 * choice.
 */
#include "model/dial_dest_print_texts.h"

namespace {

// A choice offered in every variant (the all-ones mask ends a choice table).
constexpr std::uint32_t kChoiceEveryVariant = 0xFFFF;

}  // namespace

// Every row, the end row included, uses kEveryVariant. The numbers boxes 1693, 1698 and 1703 have
// no row here.
const DlgTextItem g_SelectPriItemTextItems[] = {
    {kEveryVariant, 0, "STR_DLG_SELECT_PRINT_ITEMS"},
    {kEveryVariant, 1700, "STR_DLG_SPI_CHK_PRINT_ADDRESS_BOOK_LIST"},
    {kEveryVariant, 1701, "STR_DLG_SPI_RAD_ALL"},
    {kEveryVariant, 1702, "STR_DLG_SPI_RAD_SELECT_NO"},
    {kEveryVariant, 1690, "STR_DLG_SPI_CHK_PRINT_SPEED_DIAL_LIST"},
    {kEveryVariant, 1691, "STR_DLG_SPI_RAD_ALL"},
    {kEveryVariant, 1692, "STR_DLG_SPI_RAD_SELECT_NO"},
    {kEveryVariant, 1695, "STR_DLG_SPI_CHK_PRINT_GROUP_DIAL_LIST"},
    {kEveryVariant, 1696, "STR_DLG_SPI_RAD_ALL"},
    {kEveryVariant, 1697, "STR_DLG_SPI_RAD_SELECT_NO"},
    {kEveryVariant, 1705, "STR_DLG_BTN_OK"},
    {kEveryVariant, 1706, "STR_DLG_BTN_CANCEL"},
    {kEveryVariant, 1694, "STR_DLG_SPI_CHK_PRINT_SPEED_DIAL_RANGE"},
    {kEveryVariant, 1699, "STR_DLG_EGN_TXT_GROUP_NAME_RANGE"},
    {kEveryVariant, 1704, "STR_DLG_SPI_CHK_PRINT_ADDRESS_BOOK_RANGE"},
    {kEveryVariant, kDlgTextEnd, nullptr},
};

// Variant mask, control, key; the protocol masks follow in the next table, row for row.
const DlgTextItem g_SdFtpSubRegistTextItems[] = {
    {kEveryVariant, 1040, "STR_DLG_RSDSTS_TXT_REGISTER_FRAM"},
    {kEveryVariant, 1041, "STR_DLG_RSDSTS_RAD_FTP"},
    {kEveryVariant, 1042, "STR_DLG_RSDSTS_RAD_SMB"},
    {kEveryVariant, 1043, "STR_DLG_RSDSTS_TXT_FTP"},
    {kEveryVariant, 1044, "STR_DLG_RSDSTS_TXT_DESTINATION_NAME"},
    {kEveryVariant, 1050, "STR_DLG_RSDSTS_TXT_DIRECTORY"},
    {kEveryVariant, 1055, "STR_DLG_RSDSTS_TXT_REMOTE_PORT_NUMBER"},
    {kEveryVariant, 1056, nullptr},
    {kEveryVariant, 1057, "STR_DLG_RSDSTS_TXT_REMOTE_PORT_RANGE"},
    {kEveryVariant, 1046, "STR_DLG_RSDSTS_TXT_DESTINATION_ADDRESS"},
    {kEveryVariant, 1049, nullptr},
    {kEveryVariant, 1047, "STR_DLG_RSDSTS_TXT_FTP_SERVER_ADDRESS"},
    {kEveryVariant, 1048, nullptr},
    {kEveryVariant, 1052, "STR_DLG_RSDSTS_CHK_USE_PROXY"},
    {0x0F00, 1112, "STR_DLG_RSDSTS_CHK_PASV_MODE"},
    {kEveryVariant, 1063, "STR_DLG_RSDSTS_TXT_BW_GRAY_COLRO"},
    {kEveryVariant, 1065, "STR_DLG_RSDSTS_TXT_ATTACHMENT_FILE_FORMAT"},
    {kEveryVariant, 1067, "STR_DLG_RSDSTS_TXT_RESOLUTION"},
    {kEveryVariant, 1069, "STR_DLG_RSDSTS_TXT_CODING_METHOD"},
    {kEveryVariant, 1071, "STR_DLG_RSDSTS_TXT_MODE"},
    {kEveryVariant, 1073, "STR_DLG_RSDSTS_TXT_SCAN_AREA"},
    {kEveryVariant, 1076, "STR_DLG_RSDSTS_CHK_E_MAIL_NOTIFICATION"},
    {kEveryVariant, 1077, "STR_DLG_RSDSTS_TXT_NOTIFICATION_ADDRESS"},
    {kEveryVariant, 1078, "STR_DLG_RSDSTS_TXT_NO_1"},
    {kEveryVariant, 1080, "STR_DLG_RSDSTS_TXT_NO_2"},
    {kEveryVariant, 1082, "STR_DLG_RSDSTS_TXT_NO_3"},
    {kEveryVariant, 1084, "STR_DLG_RSDSTS_TXT_NO_4"},
    {kEveryVariant, 1086, "STR_DLG_RSDSTS_TXT_NO_5"},
    {kEveryVariant, 1088, "STR_DLG_RSDSTS_TXT_NO_6"},
    {kEveryVariant, 1090, "STR_DLG_RSDSTS_TXT_NO_7"},
    {kEveryVariant, 1092, "STR_DLG_RSDSTS_TXT_NO_8"},
    {kEveryVariant, 1094, "STR_DLG_RSDSTS_TXT_NO_9"},
    {kEveryVariant, 1096, "STR_DLG_RSDSTS_TXT_NO_10"},
    {kEveryVariant, 1098, "STR_DLG_RSDSTS_TXT_ACCOUNT_INFORMATION"},
    {kEveryVariant, 1100, "STR_DLG_RSDSTS_RAD_ANONYMOUS"},
    {kEveryVariant, 1101, "STR_DLG_RSDSTS_RAD_PRIVATE_SITE"},
    {kEveryVariant, 1102, "STR_DLG_RSDSTS_TXT_USER_NAME"},
    {kEveryVariant, 1104, "STR_DLG_RSDSTS_TXT_PASSWORD"},
    {kEveryVariant, 1106, "STR_DLG_RSDSTS_TXT_CONFIRM"},
    {kEveryVariant, 1110, "STR_DLG_BTN_OK"},
    {kEveryVariant, 1111, "STR_DLG_BTN_CANCEL"},
    {kEveryVariant, kDlgTextEnd, nullptr},
};

// There is one mask per text row, 42 in all, ending with the end row's 0. Positions 7 to 9 and 12
// to 15 (port, FTP address, proxy, passive) are FTP only; positions 10 and 11 (1046, 1049) are SMB
// only. Because the pairing is by position, removing a text row but not its mask moves 1063 to
// position 15, where it reads passive mode's FTP-only 1.
const int g_SdFtpSubRegistProtocolMasks[] = {
    3, 3, 3, 3, 3, 3, 1, 1, 1, 2, 2, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0,
};

// Stores 0 for black and white and 1 for gray; the kChoiceBlackWhiteOnly and kChoiceGrayOnly tags
// are 1 and 2.
const ComboValueItem g_SdFtpColorChoices[] = {
    {kChoiceEveryVariant, "STR_DLG_RSDSTS_CMB_COLOR_B_W", 0, 0},
    {kChoiceEveryVariant, "STR_DLG_RSDSTS_CMB_COLOR_GRAY", 1, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

// Gray offers all three formats. Black and white leaves out JPEG, which is tagged kChoiceGrayOnly.
const ComboValueItem g_SdFtpFormatChoices[] = {
    {kChoiceEveryVariant, "STR_DLG_RSDSTS_CMB_FORMAT_TIFF", 0, kChoiceAnyColor},
    {kChoiceEveryVariant, "STR_DLG_RSDSTS_CMB_FORMAT_PDF", 1, kChoiceAnyColor},
    {kChoiceEveryVariant, "STR_DLG_RSDSTS_CMB_FORMAT_JPEG", 2, kChoiceGrayOnly},
    {kComboTableEnd, nullptr, 0, 0},
};

// The reverse of the format list: black and white offers 150, 300 and 600, while gray offers only
// 150 and 300.
const ComboValueItem g_SdFtpResolutionChoices[] = {
    {kChoiceEveryVariant, "STR_DLG_RSDSTS_CMB_RESOLUTION_150", 0, kChoiceAnyColor},
    {kChoiceEveryVariant, "STR_DLG_RSDSTS_CMB_RESOLUTION_300", 1, kChoiceAnyColor},
    {kChoiceEveryVariant, "STR_DLG_RSDSTS_CMB_RESOLUTION_600", 2, kChoiceBlackWhiteOnly},
    {kComboTableEnd, nullptr, 0, 0},
};

// Here the position equals the stored value, 0 to 2, and no colour tag is set.
const ComboValueItem g_SdFtpCodingChoices[] = {
    {kChoiceEveryVariant, "STR_DLG_RSDSTS_CMB_CODING_MH", 0, 0},
    {kChoiceEveryVariant, "STR_DLG_RSDSTS_CMB_CODING_MR", 1, 0},
    {kChoiceEveryVariant, "STR_DLG_RSDSTS_CMB_CODING_MMR", 2, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

const ComboValueItem g_SdFtpModeChoices[] = {
    {kChoiceEveryVariant, "STR_DLG_RSDSTS_CMB_MODE_TEXT", 0, 0},
    {kChoiceEveryVariant, "STR_DLG_RSDSTS_CMB_MODE_PHOTO", 1, 0},
    {kChoiceEveryVariant, "STR_DLG_RSDSTS_CMB_MODE_MIX", 2, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

// The stored values break list order: B5L is listed second with 2 and A4L third with 1.
const ComboValueItem g_SdFtpScanAreaChoices[] = {
    {kChoiceEveryVariant, "STR_DLG_RSDSTS_CMB_SCAN_AREA_A5L", 0, 0},
    {kChoiceEveryVariant, "STR_DLG_RSDSTS_CMB_SCAN_AREA_B5L", 2, 0},
    {kChoiceEveryVariant, "STR_DLG_RSDSTS_CMB_SCAN_AREA_A4L", 1, 0},
    {kChoiceEveryVariant, "STR_DLG_RSDSTS_CMB_SCAN_AREA_STL", 3, 0},
    {kChoiceEveryVariant, "STR_DLG_RSDSTS_CMB_SCAN_AREA_LTL", 4, 0},
    {kChoiceEveryVariant, "STR_DLG_RSDSTS_CMB_SCAN_AREA_LGL", 5, 0},
    {kComboTableEnd, nullptr, 0, 0},
};
