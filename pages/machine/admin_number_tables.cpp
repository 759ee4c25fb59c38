/*
 * Holds the admin number page's text rows and its binding table. The table's two six-digit number
 * edits are refused when they are short or not all digits. Each of its five functions has an
 * allow/restrict radio pair.
 */
#include "pages/machine/admin_number_tables.h"

using namespace qnk;

// Rows are read up to the kDlgTextEnd row. The admin rows carry 0xFFFF in the first column and all
// other rows carry 0x400. The two edits take an empty key, so they get no text.
const DlgTextItem g_AdminNumberText[] = {
    {0xFFFF, IDC_AN_ADMIN_FRAME, "STR_AM_AN_TXT_ADM_NUM_REGIST_FRAM"},
    {0xFFFF, IDC_AN_ADMIN_LABEL, "STR_AM_AN_TXT_ADM_NO"},
    {0xFFFF, IDC_AN_ADMIN_NO, ""},
    {0xFFFF, IDC_AN_ADMIN_RANGE, "STR_AM_AN_TXT_ADM_NO_RANGE"},
    {0x400, IDC_AN_USER_FRAME, "STR_AM_AN_TXT_USER_NUM_REGIST_FRAM"},
    {0x400, IDC_AN_USER_LABEL, "STR_AM_AN_TXT_USER_NO"},
    {0x400, IDC_AN_USER_NO, ""},
    {0x400, IDC_AN_USER_RANGE, "STR_AM_AN_TXT_USER_NO_RANGE"},
    {0x400, IDC_AN_RESTRICT_FRAME, "STR_AM_AN_TXT_RESTRICT_FRAM"},
    {0x400, IDC_AN_COLOR_COPY, "STR_AM_AN_TXT_RESTRICT_COLOR_COPY"},
    {0x400, IDC_AN_COLOR_COPY_ALLOW, "STR_AM_AN_RAD_RESTRICT_ALLOW"},
    {0x400, IDC_AN_COLOR_COPY_RESTRICT, "STR_AM_AN_RAD_RESTRICT_RESTRICT"},
    {0x400, IDC_AN_FAX_TX, "STR_AM_AN_TXT_RESTRICT_FAX_TX"},
    {0x400, IDC_AN_FAX_TX_ALLOW, "STR_AM_AN_RAD_RESTRICT_ALLOW"},
    {0x400, IDC_AN_FAX_TX_RESTRICT, "STR_AM_AN_RAD_RESTRICT_RESTRICT"},
    {0x400, IDC_AN_SCAN_TO_EMAIL, "STR_AM_AN_TXT_RESTRICT_SCAN_TO_EMAIL"},
    {0x400, IDC_AN_SCAN_TO_EMAIL_ALLOW, "STR_AM_AN_RAD_RESTRICT_ALLOW"},
    {0x400, IDC_AN_SCAN_TO_EMAIL_RESTRICT, "STR_AM_AN_RAD_RESTRICT_RESTRICT"},
    {0x400, IDC_AN_SCAN_TO_USB, "STR_AM_AN_TXT_RESTRICT_SCAN_TO_USB"},
    {0x400, IDC_AN_SCAN_TO_USB_ALLOW, "STR_AM_AN_RAD_RESTRICT_ALLOW"},
    {0x400, IDC_AN_SCAN_TO_USB_RESTRICT, "STR_AM_AN_RAD_RESTRICT_RESTRICT"},
    {0x400, IDC_AN_SCAN_TO_SERVER, "STR_AM_AN_TXT_RESTRICT_SCAN_TO_SERVER"},
    {0x400, IDC_AN_SCAN_TO_SERVER_ALLOW, "STR_AM_AN_RAD_RESTRICT_ALLOW"},
    {0x400, IDC_AN_SCAN_TO_SERVER_RESTRICT, "STR_AM_AN_RAD_RESTRICT_RESTRICT"},
    {0, kDlgTextEnd, nullptr},
};

namespace {

// Six digits shown with their leading zeros; a shorter text, or one with anything but digits, is
// refused before anything is stored. Stored as the number, leading zeros dropped.
Binding Number(const char* item, int ctrlId)
{
    // For example, a stored 1234 shows as "001234". Typing "12345" is refused with
    // kAdminNumberInvalid, while "012345" is stored as 12345.
    return NumberEdit(item, ctrlId, {.width = kAdminNumberDigits, .zeroPad = true})
        .Checked(MinLengthCheck(kAdminNumberDigits, kAdminNumberInputType, kAdminNumberInvalid));
}

// 1 restricts the function; any other value shows "allow" and is stored back as 0 (so is a pair
// with neither radio checked).
Binding Restriction(const char* item, int allowId, int restrictId)
{
    // For example, a stored 2 checks the allow radio, and storing then writes 0 back.
    return Radios(item, {{allowId, 0}, {restrictId, 1}}, {.loadFallback = allowId, .noneChecked = 0});
}

}  // namespace

const BindingTable& AdminNumberBindings()
{
    // Built on the first call and shared by every page after it. Rows are listed in the order the
    // page stores them.
    static const BindingTable table{"ADMINSTRATOR_NO_DLG", {
        Number("ADMINSTRATOR_NO", IDC_AN_ADMIN_NO),
        Number("ADM_NO_USER_NO", IDC_AN_USER_NO),
        Restriction("ADM_NO_RESTRICT_COLOR_COPY", IDC_AN_COLOR_COPY_ALLOW, IDC_AN_COLOR_COPY_RESTRICT),
        Restriction("ADM_NO_RESTRICT_FAX_TX", IDC_AN_FAX_TX_ALLOW, IDC_AN_FAX_TX_RESTRICT),
        Restriction("ADM_NO_RESTRICT_SCAN_TO_EMAIL", IDC_AN_SCAN_TO_EMAIL_ALLOW, IDC_AN_SCAN_TO_EMAIL_RESTRICT),
        Restriction("ADM_NO_RESTRICT_SCAN_TO_USB", IDC_AN_SCAN_TO_USB_ALLOW, IDC_AN_SCAN_TO_USB_RESTRICT),
        Restriction("ADM_NO_RESTRICT_SCAN_TO_SERVER", IDC_AN_SCAN_TO_SERVER_ALLOW, IDC_AN_SCAN_TO_SERVER_RESTRICT),
    }};
    return table;
}
