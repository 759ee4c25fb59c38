/*
 * Supplies the texts of the service-man password dialog, the password change and the about box as
 * per-control rows closed by a kDlgTextEnd row; only the about box's rows vary by variant mask.
 */
#include "model/service_dialog_texts.h"

const DlgTextItem g_PassDlgTextItems[] = {
    {kEveryVariant, 0, "STR_DLG_CHANGE_SERVISMAM_MODE"},
    {kEveryVariant, IDC_PASS_LABEL, "STR_DLG_CSM_PASSWORD"},
    {kEveryVariant, IDC_PASS_OK, "STR_DLG_BTN_SM_OK"},
    {0, kDlgTextEnd, nullptr},
};

const DlgTextItem g_ChangePassDlgTextItems[] = {
    {kEveryVariant, 0, "STR_DLG_SM_CHAMGE_PASSWORD"},
    {kEveryVariant, IDC_CHANGE_PASS_FRAME, "STR_DLG_CP_TXT_CHANGE_PASSWORD"},
    {kEveryVariant, IDC_CHANGE_PASS_CURRENT_LABEL, "STR_DLG_CP_TXT_CURRENT_PASSWORD"},
    {kEveryVariant, IDC_CHANGE_PASS_NEW_LABEL, "STR_DLG_CP_TXT_NEW_PASSWORD"},
    {kEveryVariant, IDC_CHANGE_PASS_RETYPE_LABEL, "STR_DLG_CP_TXT_RETYPE_NEW_PASSWORD"},
    {kEveryVariant, IDC_CHANGE_PASS_OK, "STR_DLG_BTN_SM_OK"},
    {kEveryVariant, IDC_CHANGE_PASS_CANCEL, "STR_DLG_BTN_SM_CANCEL"},
    {0, kDlgTextEnd, nullptr},
};

// IDC_VERSION_PRODUCT has one row per product bit, so a variant mask of 0x400 gets only the second
// product row. The notice row's 0x700 shares no bit with 0x800, so that variant's notice is
// hidden.
const DlgTextItem g_VersionDlgTextItems[] = {
    {0xFFFF, 0, "STR_DLG_ABOUT"},
    {0x200, IDC_VERSION_PRODUCT, "STR_DLG_ABOUT_W71_TXT_AIO"},
    {0x400, IDC_VERSION_PRODUCT, "STR_DLG_ABOUT_W76_TXT_AIO"},
    {0x800, IDC_VERSION_PRODUCT, "STR_DLG_ABOUT_QT52_TXT_AIO"},
    {0x700, IDC_VERSION_NOTICE, "STR_DLG_ABOUT_TXT_COPYRIGHT"},
    {0xFFFF, IDC_VERSION_OK, "STR_DLG_BTN_OK"},
    {0, kDlgTextEnd, nullptr},
};
