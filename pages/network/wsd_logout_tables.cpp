/*
 * Holds the rows, line kinds, combo choices and binding tables of the WSD print, user
 * authentication and auto logout dialogs. Text tables end at a kDlgTextEnd row and the choice
 * table at a kComboTableEnd row. Each binding getter builds its table once, on its first call, and
 * returns that same object afterwards.
 */
#include "pages/network/wsd_logout_tables.h"

#include "pages/network/network_bindings.h"

using namespace qnk;

// clang-format off
const DlgTextItem g_WsdPrintText[] = {
    {0xff00, 0, "STR_DLG_WSD_PRINT"},
    {0, 2600, "STR_DLG_WP_CHK_SECURE_MODE"},
    {0xff00, 2601, "STR_DLG_WP_TXT_DEVICE_NAME"},
    {0xff00, IDC_WSD_DEVICE_NAME, nullptr},
    {0xff00, 2603, "STR_DLG_WP_TXT_DEVICE_LOCATION"},
    {0xff00, IDC_WSD_DEVICE_PLACE, nullptr},
    {0xff00, IDC_WSD_OK, "STR_DLG_BTN_SM_OK"},
    {0xff00, IDC_WSD_CANCEL, "STR_DLG_BTN_SM_CANCEL"},
    {0, kDlgTextEnd, nullptr},
};
// One kind per row of g_WsdPrintText before its end row, read by the same index in
// CWSDPrint::LayOut, so the two arrays must change together: the device-name text (2) shares its
// line with its edit (1), and OK (2) shares its line with Cancel (1).
const int g_WsdPrintLineKinds[] = {0, 1, 2, 1, 2, 1, 2, 1};

const DlgTextItem g_UserAuthnText[] = {
    {kEveryVariant, 0, "STR_DLG_USER_AUTHEN_DLG"},
    {kEveryVariant, 3070, "STR_DLG_USER_AUTHEN_TXT_PUBLIC_ACCESS"},
    {kEveryVariant, IDC_USER_AUTHN_OK, "STR_DLG_BTN_SM_OK"},
    {kEveryVariant, IDC_USER_AUTHN_CANCEL, "STR_DLG_BTN_SM_CANCEL"},
    {0, kDlgTextEnd, nullptr},
};

// Two choices, then the end row; UserAuthnBindings gives this table to the public-access combo.
const ComboValueItem g_PublicAccessChoices[] = {
    {0xffff, "STR_DLG_USER_AUTHEN_CMB_PUBLIC_ACCESS_ALLOW", 0, 0},
    {0xffff, "STR_DLG_USER_AUTHEN_CMB_PUBLIC_ACCESS_RESTRICT", 1, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

// Both logout edits use the one range text, under the ids 3065 and 3064.
const DlgTextItem g_AutoLogoutText[] = {
    {kEveryVariant, 0, "STR_DLG_AUTO_LOGOUT"},
    {kEveryVariant, 3061, "STR_DLG_AUTO_LOGOUT_TXT_ADMIN_LOGOUT"},
    {kEveryVariant, 3065, "STR_DLG_AUTO_LOGOUT_TXT_RANGE"},
    {kEveryVariant, 3062, "STR_DLG_AUTO_LOGOUT_TXT_USER_LOGOUT"},
    {kEveryVariant, 3064, "STR_DLG_AUTO_LOGOUT_TXT_RANGE"},
    {kEveryVariant, IDC_LOGOUT_OK, "STR_DLG_BTN_SM_OK"},
    {kEveryVariant, IDC_LOGOUT_CANCEL, "STR_DLG_BTN_SM_CANCEL"},
    {0, kDlgTextEnd, nullptr},
};
// clang-format on

const BindingTable& WsdPrintBindings()
{
    // The secure-mode check box is this dialog's only binding; CWSDPrint::AfterLoad fills the name
    // and place edits instead.
    static const BindingTable table{"WSD_PRINT_DLG", {
        CheckBox("WSD_PRINT_SECURE_MODE", IDC_WSD_SECURE_MODE),
    }};
    return table;
}

const BindingTable& UserAuthnBindings()
{
    static const BindingTable table{"NETWORK_USER_AUTHEN_DLG", {
        Combo("NETWORK_PUBLIC_ACCESS", IDC_USER_AUTHN_ACCESS, {.rows = g_PublicAccessChoices}),
    }};
    return table;
}

const BindingTable& AutoLogoutBindings()
{
    static const BindingTable table{"AUTO_LOGOUTT_DLG", {
        NumberEdit("ADMIN_MODE_LOGOUT_TIME", IDC_LOGOUT_ADMIN_TIME),
        NumberEdit("USER_MODE_LOGOUT_TIME", IDC_LOGOUT_USER_TIME),
    }};
    return table;
}
