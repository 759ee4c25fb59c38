/*
 * Text tables for the speed-dial editor's dialogs, each closed by a kDlgTextEnd row. The
 * registration table uses mask 0xFFFF and has no caption row. The other three use kEveryVariant
 * and open with a ctrlId 0 row for the window caption. Rows with an empty key list a control
 * without naming a text for it.
 */
#include "model/dial_dialog_texts.h"

// clang-format off
const DlgTextItem g_SdFaxMailRegistTextItems[] = {
    {0xFFFF, IDC_RSDFE_REGISTER_FRAME, "STR_DLG_RSDFE_TXT_REGISTER_FRAM"},
    {0xFFFF, IDC_RSDFE_RADIO_FAX,      "STR_DLG_RSDFE_RAD_FAX"},
    {0xFFFF, IDC_RSDFE_RADIO_EMAIL,    "STR_DLG_RSDFE_RAD_E_MAIL"},
    {0xFFFF, IDC_RSDFE_NAME_LABEL,     "STR_DLG_RSDFE_TXT_NAME"},
    {0xFFFF, IDC_RSDFE_ADDRESS_LABEL,  "STR_DLG_RSDFE_TXT_ADDRESS"},
    {0xFFFF, IDC_RSDFE_ADDRESS,        ""},
    {0xFFFF, IDC_RSDFE_NUMBER_LABEL,   "STR_DLG_RSDFE_TXT_PHONE_NUMBER"},
    {0xFFFF, IDC_RSDFE_NUMBER,         ""},
    {0xFFFF, IDC_RSDFE_DETAILS,        "STR_DLG_RSDFE_BTN_DETAILS"},
    {0xFFFF, IDC_RSDFE_GROUPS_LABEL,   "STR_DLG_RSDFE_TXT_ADD_GROUP"},
    {0xFFFF, IDC_RSDFE_OK,             "STR_DLG_BTN_OK"},
    {0xFFFF, IDC_RSDFE_CANCEL,         "STR_DLG_BTN_CANCEL"},
    {0, kDlgTextEnd, nullptr},
};

// One kind per row of g_SdFaxMailRegistTextItems at the same index, with 0 for its end row. The
// address label and field (indexes 4 and 5) are 2, e-mail only. The number label, number and
// Details (indexes 6 to 8) are 1, fax only. The rest are 3. A row added there needs an entry here
// at the same place.
const int g_SdFaxMailRegistKindMasks[] = {3, 3, 3, 3, 2, 2, 1, 1, 1, 3, 3, 3, 0};

// The hour and minute inputs (IDC_DETAIL_HOUR, IDC_DETAIL_MINUTE) have no rows, so this table
// names no text for them.
const DlgTextItem g_SdFaxMailDetailTextItems[] = {
    {kEveryVariant, 0,                       "STR_DLG_RSDFE_DETAILS"},
    {kEveryVariant, IDC_DETAIL_SPEED_FRAME,  "STR_DLG_RSDFE_TXT_SPEED"},
    {kEveryVariant, IDC_DETAIL_SPEED_9_6K,   "STR_DLG_RSDFE_RAD_9_6K"},
    {kEveryVariant, IDC_DETAIL_SPEED_14_4K,  "STR_DLG_RSDFE_RAD_14_4K"},
    {kEveryVariant, IDC_DETAIL_SPEED_33_6K,  "STR_DLG_RSDFE_RAD_33_6K"},
    {kEveryVariant, IDC_DETAIL_BATCH_LABEL,  "STR_DLG_RSDFE_TXT_BATCH_TIME"},
    {kEveryVariant, IDC_DETAIL_OK,           "STR_DLG_BTN_OK"},
    {kEveryVariant, IDC_DETAIL_CANCEL,       "STR_DLG_BTN_CANCEL"},
    {0, kDlgTextEnd, nullptr},
};

// The name input IDC_EGN_NAME itself has no row.
const DlgTextItem g_GroupNameEditTextItems[] = {
    {kEveryVariant, 0,              "STR_DLG_EDIT_GROUP_NAME"},
    {kEveryVariant, IDC_EGN_LABEL,  "STR_DLG_EGN_TXT_GROUP_NAME"},
    {kEveryVariant, IDC_EGN_OK,     "STR_DLG_BTN_OK"},
    {kEveryVariant, IDC_EGN_CANCEL, "STR_DLG_BTN_CANCEL"},
    {0, kDlgTextEnd, nullptr},
};

// IDC_RAB_LIST has no row; only its frames, radios and buttons get texts here.
const DlgTextItem g_AbDelTextItems[] = {
    {kEveryVariant, 0,                        "STR_DLG_REGISTER_ADDRESS_BOOK"},
    {kEveryVariant, IDC_RAB_SETTING_FRAME,    "STR_DLG_RAB_TXT_SETTING_FRAM"},
    {kEveryVariant, IDC_RAB_RADIO_SPEED_DIAL, "STR_DLG_RAB_RAD_SPEED_DIAL"},
    {kEveryVariant, IDC_RAB_RADIO_GROUP_DIAL, "STR_DLG_RAB_RAD_GROUP_DIAL"},
    {kEveryVariant, IDC_RAB_ENTRIES_FRAME,    "STR_DLG_RAB_TXT_SPEED_GROUP_FRAM"},
    {kEveryVariant, IDC_RAB_OK,               "STR_DLG_BTN_OK"},
    {kEveryVariant, IDC_RAB_CANCEL,           "STR_DLG_BTN_CANCEL"},
    {0, kDlgTextEnd, nullptr},
};
// clang-format on
