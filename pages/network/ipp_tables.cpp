/*
 * Holds the IPP dialog's row table, a parallel array of layout kinds, the two combo choice lists,
 * and the binding table that maps each control to an item of the IPP_SET_DLG section. It also
 * provides GroupedDigits, which AfterLoad uses for the job-size text.
 */
#include "pages/network/ipp_tables.h"

#include "pages/network/network_bindings.h"

using namespace qnk;

// clang-format off
const DlgTextItem g_IppSetText[] = {
    {0xffff, 0, "STR_DLG_IPP_SETTING"},
    {0, 1420, "STR_DLG_IS_CHK_IPP_PRINT"},
    {0, 1421, "STR_DLG_IS_CHK_ACCEPT_IPP_JOB"},
    {0, 1430, "STR_DLG_IS_TXT_PRINTER_URI"},
    {0, 1431, nullptr},
    {0, 1445, "STR_DLG_IS_TXT_IPP_AUTH"},
    {0, 1446, nullptr},
    {0, 1451, "STR_DLG_IS_TXT_USER_NAME"},
    {0, 1452, nullptr},
    {0, 1453, "STR_DLG_IS_TXT_PASSWORD"},
    {0, 1454, nullptr},
    {0, 1459, "STR_DLG_IS_TXT_REALM"},
    {0, 1460, nullptr},
    {0xff, 1428, "STR_DLG_IS_TXT_MORE_PRINTER_INFO"},
    {0xff, 1429, nullptr},
    {0xff, 1432, "STR_DLG_IS_TXT_PRINTER_DRIVER_INSTALLER"},
    {0xff, 1433, nullptr},
    {0xff, 1434, "STR_DLG_IS_TXT_PRINTER_MAKE_AND_MODEL"},
    {0xff, 1435, nullptr},
    {0xff, 1436, "STR_DLG_IS_TXT_MORE_PRINTER_INFO_MANU"},
    {0xff, 1437, nullptr},
    {0xff, 1435, nullptr},
    {0xff, 1447, "STR_DLG_IS_TXT_DOC_FORMAT_SUPPRTED"},
    {0xff, 1448, "STR_DLG_IS_CHK_TEXT_PLAIN"},
    {0xff, 1449, "STR_DLG_IS_CHK_APP_VND_HP_PCL"},
    {0xff, 1450, "STR_DLG_IS_CHK_APP_OCTET_STREAM"},
    {0xff, 1455, "STR_DLG_IS_TXT_DOC_FORMAT"},
    {0xff, 1456, nullptr},
    {0xff, 1457, "STR_DLG_IS_TXT_MESSAGE_FROM_OPERATOR"},
    {0xff, 1458, nullptr},
    {0xff, 1461, "STR_DLG_IS_TXT_JOB_K_OCTETS_SUPPORTED"},
    {0xff, 1462, nullptr},
    {0xffff, 1423, nullptr},
    {0xffff, 1422, "STR_DLG_IS_TXT_PRNTER_NAME"},
    {0xffff, 1425, nullptr},
    {0xffff, 1424, "STR_DLG_IS_TXT_PRINTER_LOCATION"},
    {0, 1427, nullptr},
    {0, 1426, "STR_DLG_IS_TXT_PRINTER_INFO"},
    {0xffff, 1438, "STR_DLG_IS_TXT_OPERATIONS_SUPPORTED"},
    {0xffff, 1439, "STR_DLG_IS_CHK_PRINT_JOB"},
    {0xffff, 1440, "STR_DLG_IS_CHK_CANCEL_JOB"},
    {0xffff, 1441, "STR_DLG_IS_CHK_GET_JOB"},
    {0xffff, 1442, "STR_DLG_IS_CHK_VALIDATE_JOB"},
    {0xffff, 1443, "STR_DLG_IS_CHK_GET_JOB_ATTRIBUTES"},
    {0xffff, 1444, "STR_DLG_IS_CHK_GET_PRINTER_ATTRIBUTES"},
    {0xffff, 1463, "STR_DLG_BTN_SM_OK"},
    {0xffff, 1464, "STR_DLG_BTN_SM_CANCEL"},
    {0, kDlgTextEnd, nullptr},
};
// Gives one kind per row of g_IppSetText by index, without the end marker; both arrays hold 47
// rows. LayoutRowOf and LayOut read both arrays with the same index, so a row added to one must be
// added to the other at the same position.
const int g_IppSetRowKinds[] = {
    0,
    2, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2,
    1, 2, 1, 2, 1, 2, 1, 2, 2, 1, 2, 2, 2, 1, 2, 1, 2, 1, 2,
    2, 1, 2, 1,
    2, 1,
    1, 2, 2, 2, 2, 2, 2, 2, 2,
};

// Each row carries mask 0xffff, and the third column runs 0, 1, 2 in display order. The list ends
// at the kComboTableEnd row.
const ComboValueItem g_IppDocumentFormatChoices[] = {
    {0xffff, "STR_DLG_IS_CMB_TEXT_PLAIN", 0, 0},
    {0xffff, "STR_DLG_IS_CMB_APP_VND_HP_PCL", 1, 0},
    {0xffff, "STR_DLG_IS_CMB_APP_OCTET_STREAM", 2, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

// Four authentication choices with 0 to 3 in the third column, ended by kComboTableEnd.
const ComboValueItem g_IppAuthenticationChoices[] = {
    {0xffff, "STR_DLG_IS_CMB_IPP_AUTH_NONE", 0, 0},
    {0xffff, "STR_DLG_IS_CMB_IPP_AUTH_REQ_U_N", 1, 0},
    {0xffff, "STR_DLG_IS_CMB_IPP_AUTH_BASIC", 2, 0},
    {0xffff, "STR_DLG_IS_CMB_IPP_AUTH_DIGEST", 3, 0},
    {kComboTableEnd, nullptr, 0, 0},
};
// clang-format on

const BindingTable& IppSetBindings()
{
    // The six operation boxes use consecutive ids from IDC_IPP_PRINT_JOB and the three format
    // boxes from IDC_IPP_TEXT_PLAIN; these match ids 1439-1444 and 1448-1450 in g_IppSetText. The
    // accept-job box is IDC_IPP_PRINT + 1, which is 1421.
    static const BindingTable table{"IPP_SET_DLG", {
        TextEdit("IPP_PRINTER_NAME", IDC_IPP_PRINTER_NAME),
        TextEdit("IPP_PRINTER_LOCATION", IDC_IPP_PRINTER_LOCATION),
        TextEdit("IPP_PRINTER_INFORMATION", IDC_IPP_PRINTER_INFO),
        TextEdit("IPP_PRINTER_MORE_PRINTER_INFO", IDC_IPP_MORE_INFO),
        TextEdit("IPP_PRINTER_DRIVER_INSTALLER", IDC_IPP_DRIVER_INSTALLER),
        TextEdit("IPP_PRINTER_MAKE_AND_MODEL", IDC_IPP_MAKE_AND_MODEL),
        TextEdit("IPP_MORE_PRINTER_INFO_MANUFACTURE", IDC_IPP_MANUFACTURER_INFO),
        TextEdit("IPP_MESSAGE_FROM_OPERATOR", IDC_IPP_OPERATOR_MESSAGE),
        TextEdit("IPP_PRINTER_URI", IDC_IPP_PRINTER_URI),
        TextEdit("IPP_USER_NAME", IDC_IPP_USER_NAME),
        TextEdit("IPP_PASSWORD", IDC_IPP_PASSWORD),
        TextEdit("IPP_REALM", IDC_IPP_REALM),
        Combo("IPP_DOCUMENT_FORMAT", IDC_IPP_DOCUMENT_FORMAT, {.rows = g_IppDocumentFormatChoices}),
        Combo("IPP_AUTHENTICATION", IDC_IPP_AUTHENTICATION, {.rows = g_IppAuthenticationChoices}),
        InvertedCheckBox("IPP_PRINT_JOB", IDC_IPP_PRINT_JOB),
        InvertedCheckBox("IPP_CANCEL_JOB", IDC_IPP_PRINT_JOB + 1),
        InvertedCheckBox("IPP_GET_JOB", IDC_IPP_PRINT_JOB + 2),
        InvertedCheckBox("IPP_VALIDATE_JOB", IDC_IPP_PRINT_JOB + 3),
        InvertedCheckBox("IPP_GET_JOB_ATTRIBUTES", IDC_IPP_PRINT_JOB + 4),
        InvertedCheckBox("IPP_GET_PRINTER_ATTRIBUTES", IDC_IPP_PRINT_JOB + 5),
        CheckBox("IPP_TEXT_PLAIN", IDC_IPP_TEXT_PLAIN),
        CheckBox("IPP_APP_VND_HP_PCL", IDC_IPP_TEXT_PLAIN + 1),
        CheckBox("IPP_APP_OCTET_STREAM", IDC_IPP_TEXT_PLAIN + 2),
        CheckBox("IPP_PRINTER", IDC_IPP_PRINT),
        CheckBox("IPP_ACCEPT_IPP_JOB", IDC_IPP_PRINT + 1),
    }};
    return table;
}

QString GroupedDigits(long long value)
{
    const bool negative = value < 0;
    // The magnitude as unsigned, so the most negative value has one too.
    unsigned long long rest = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    QString text;
    // The loop is a do-while, so a value of 0 still produces one group, "0".
    do {
        // Groups are peeled from the low end: 1000003 gives 3, then 0, then 1.
        const unsigned long long group = rest % 1000;
        rest /= 1000;
        const QString digits = QString::number(group);
        // Every group except the highest is padded to three digits, so 3 becomes "003" and 0
        // becomes "000", while the leading 1 stays "1".
        text.prepend(rest == 0 ? digits : digits.rightJustified(3, QLatin1Char('0')));
        if (rest != 0)
            text.prepend(QLatin1Char(','));
    } while (rest != 0);
    // The sign is added last, so -1234 gives "-1,234".
    return negative ? QLatin1Char('-') + text : text;
}
