/*
 * Holds the certificate wizard's data as static tables and builds its page bindings from them.
 * SubjectFields lists each subject item once, with its control on the request page and on the
 * self-signed page. SubjectRows turns that list into text-edit bindings for either page, each
 * carrying the check SubjectCheck builds from the field's input type and rule. The menu choice
 * lists feed NextPageOfMenu, which maps the checked radio button to the next page. Every function
 * that returns a table builds it on its first call and returns the same static object afterwards.
 */
#include "pages/network/ssl_wizard_tables.h"

#include "app/input_check.h"
#include "core/result_codes.h"
#include "pages/binding/page_controls.h"
#include "pages/network/ssl_wizard_flow.h"
#include "platform/number_parse.h"

namespace qnk::wizard {

namespace {

constexpr std::uint32_t kAll = kEveryVariant;
// Choice rows are offered in every variant; the table end has a mask of its own.
constexpr std::uint32_t kAnyVariant = 0x0000FFFFu;


// Row filter given to every combo binding in this file; it accepts each row whatever the row or
// context.
bool AllRows(const ComboValueItem&, const BindContext&)
{
    return true;
}

// Removes each occurrence of the space character only; tabs and other whitespace stay, so for
// MeetsRule a text of tabs alone is not blank.
QString WithoutBlanks(const QString& text)
{
    QString kept = text;
    kept.remove(QLatin1Char(' '));
    return kept;
}

// Runs only after the text has passed its input type in SubjectCheck. Examples: "  " fails
// NotBlank; "J P" passes TwoCharacters because the space is dropped and two characters remain;
// Period accepts "30" and "3650" but not "0" or "3651".
bool MeetsRule(SubjectRule rule, const QString& text)
{
    switch (rule) {
    case SubjectRule::NotBlank:
        return !WithoutBlanks(text).isEmpty();
    case SubjectRule::TwoCharacters:
        return WithoutBlanks(text).size() == 2;
    case SubjectRule::Period: {
        // An empty period fails here without being parsed.
        if (text.isEmpty())
            return false;
        const int days = ParseIntLenient(QStringView(text));
        return days >= 1 && days <= 3650;
    }
    }
    // Reached only for a value outside the three enumerators.
    return false;
}

// Builds one text-edit binding per subject field, in SubjectFields order, using the page's control
// ID, and leaves out a field whose ID for that page is 0. The period field has request ID 0, so
// the request page gets six rows and the self-signed page gets seven.
std::vector<Binding> SubjectRows(bool selfSigned)
{
    std::vector<Binding> rows;
    for (const SubjectField& field : SubjectFields()) {
        const int id = selfSigned ? field.selfSignedId : field.requestId;
        if (id == 0)
            continue;
        rows.push_back(TextEdit(field.item, id).Checked(SubjectCheck(field)));
    }
    return rows;
}

}  // namespace

const ComboValueItem g_EncrypStrengthChoices[] = {
    {kAnyVariant, "STR_DLG_ESS_CMB_ENCRYP_STRENG_A3RDR", 0, 0},
    {kAnyVariant, "STR_DLG_ESS_CMB_ENCRYP_STRENG_3RDR", 1, 0},
    {kAnyVariant, "STR_DLG_ESS_CMB_ENCRYP_STRENG_RDR", 2, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

const ComboValueItem g_ModeUsingSslChoices[] = {
    {kAnyVariant, "STR_DLG_MUS_CMB_MODE_USING_SSL_DIS", 0, 0},
    {kAnyVariant, "STR_DLG_MUS_CMB_MODE_USING_SSL_ENA", 1, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

// The state column is the install state in which NextPageOfMenu counts a button: four buttons lead
// on from an installed certificate and three from none. The IDs and keys match the rows of
// g_SslMenuTexts.
const std::vector<MenuChoice>& SslMenuChoices()
{
    static const std::vector<MenuChoice> choices = {
        {2850, "STR_DLG_STS_RAD_REQUEST_CERTIF_INSTALL", WIZ_STATE_INSTALLED, WIZ_PAGE_REQUEST},
        {2852, "STR_DLG_STS_RAD_SET_ENCRYP_STR", WIZ_STATE_INSTALLED, WIZ_PAGE_STRENGTH},
        {2853, "STR_DLG_STS_RAD_REMOVE_CERTIF", WIZ_STATE_INSTALLED, WIZ_PAGE_REMOVE},
        {2854, "STR_DLG_STS_RAD_MODE_USING_ST", WIZ_STATE_INSTALLED, WIZ_PAGE_MODE},
        {2855, "STR_DLG_STS_RAD_CREATE_SELF_S_CEERTIF", WIZ_STATE_NOT_INSTALLED, WIZ_PAGE_SELF_SIGNED},
        {2856, "STR_DLG_STS_RAD_REQUEST_CERTIF_NOT_INSTALL", WIZ_STATE_NOT_INSTALLED, WIZ_PAGE_REQUEST_NEW},
        {2857, "STR_DLG_STS_RAD_INSTALL_CERTIF", WIZ_STATE_NOT_INSTALLED, WIZ_PAGE_INSTALL},
    };
    return choices;
}

// Reuses two of the SSL menu's controls, 2853 and 2857, with the same states and pages;
// g_CaMenuTexts lists the same two.
const std::vector<MenuChoice>& CaMenuChoices()
{
    static const std::vector<MenuChoice> choices = {
        {2853, "STR_DLG_STS_RAD_REMOVE_CERTIF", WIZ_STATE_INSTALLED, WIZ_PAGE_REMOVE},
        {2857, "STR_DLG_STS_RAD_INSTALL_CERTIF", WIZ_STATE_NOT_INSTALLED, WIZ_PAGE_INSTALL},
    };
    return choices;
}

// Maps any installed value other than WIZ_STATE_INSTALLED to WIZ_STATE_NOT_INSTALLED. It then
// walks the choices in table order and returns the page of the first checked button whose state
// shares a bit with that state. A checked button of the other state is ignored: with a certificate
// installed and only 2855 checked, the result is 0.
std::uint32_t NextPageOfMenu(const std::vector<MenuChoice>& choices, std::uint32_t installed,
                             const PageControls& controls)
{
    const std::uint32_t state = installed == WIZ_STATE_INSTALLED ? WIZ_STATE_INSTALLED : WIZ_STATE_NOT_INSTALLED;
    for (const MenuChoice& choice : choices) {
        if ((choice.state & state) != 0 && controls.IsChecked(choice.ctrlId))
            return choice.leadsTo;
    }
    return 0;
}

// The country field is the only one with TwoCharacters, which matches its limit of 2. The period
// field alone uses Period and has no request control.
const std::vector<SubjectField>& SubjectFields()
{
    static const std::vector<SubjectField> fields = {
        {"SSL_TLS_ORGANIZATION", 2913, 2873, 63, INPUT_TYPE_SUBJECT_TEXT, SubjectRule::NotBlank},
        {"SSL_TLS_ORGANIZATION_UNIT", 2915, 2875, 63, INPUT_TYPE_SUBJECT_TEXT, SubjectRule::NotBlank},
        {"SSL_TLS_LOCALITY", 2917, 2877, 127, INPUT_TYPE_SUBJECT_TEXT, SubjectRule::NotBlank},
        {"SSL_TLS_STATE_PROVINCE", 2919, 2879, 127, INPUT_TYPE_SUBJECT_STATE, SubjectRule::NotBlank},
        {"SSL_TLS_COUNTRY", 2921, 2881, 2, INPUT_TYPE_LETTERS, SubjectRule::TwoCharacters},
        {"SSL_TLS_EMAIL_ADDRESS", 2923, 2883, 127, INPUT_TYPE_PRINTABLE, SubjectRule::NotBlank},
        {"SSL_TLS_VALID_PERIOD", 0, IDC_SSCS_PERIOD, 4, INPUT_TYPE_DIGITS, SubjectRule::Period},
    };
    return fields;
}

// Copies the input type and rule into the lambda, so the check does not refer back to the
// SubjectField. At check time the text is read from the control. It must pass IsValidInputText
// first and MeetsRule second; either failure gives E_INVALID_RANGE_VALUE.
BindCheck SubjectCheck(const SubjectField& field)
{
    const int inputType = field.inputType;
    const SubjectRule rule = field.rule;
    return {[inputType, rule](const PageControls& controls, int ctrlId) -> QnkResult {
                const QString text = controls.Text(ctrlId);
                if (!IsValidInputText(text, inputType) || !MeetsRule(rule, text))
                    return E_INVALID_RANGE_VALUE;
                return QNK_OK;
            },
            0};
}

const BindingTable& SslRequestBindings()
{
    static const BindingTable table{kSslSection, SubjectRows(false)};
    return table;
}

const BindingTable& SslSelfSignedBindings()
{
    // Row order is the strength combo first, then the subject fields in SubjectFields order, then
    // the start date, which carries no check.
    static const BindingTable table = [] {
        BindingTable built{kSslSection, {Combo("ENCRYP_STREGTH_SET", IDC_SSCS_STRENGTH, {.rows = g_EncrypStrengthChoices, .rowFilter = AllRows})}};
        for (Binding& row : SubjectRows(true))
            built.rows.push_back(std::move(row));
        // Shown from the clock at each load; Create stores the text shown.
        built.rows.push_back(TextEdit("SSL_TLS_VALID_START_DATE", IDC_SSCS_START_DATE));
        return built;
    }();
    return table;
}

const BindingTable& SslStrengthBindings()
{
    // Binds the same item as the self-signed page's strength combo, ENCRYP_STREGTH_SET, through a
    // different control.
    static const BindingTable table{kSslSection,
                                    {Combo("ENCRYP_STREGTH_SET", IDC_ESS_STRENGTH, {.rows = g_EncrypStrengthChoices, .rowFilter = AllRows})}};
    return table;
}

const BindingTable& SslModeBindings()
{
    static const BindingTable table{kSslSection,
                                    {Combo("MODE_USING_SSL_TLS", IDC_MUS_MODE, {.rows = g_ModeUsingSslChoices, .rowFilter = AllRows})}};
    return table;
}

// Same IDs and keys as SslMenuChoices, closed by a kDlgTextEnd row.
const DlgTextItem g_SslMenuTexts[] = {
    {kAll, 2850, "STR_DLG_STS_RAD_REQUEST_CERTIF_INSTALL"},
    {kAll, 2852, "STR_DLG_STS_RAD_SET_ENCRYP_STR"},
    {kAll, 2853, "STR_DLG_STS_RAD_REMOVE_CERTIF"},
    {kAll, 2854, "STR_DLG_STS_RAD_MODE_USING_ST"},
    {kAll, 2855, "STR_DLG_STS_RAD_CREATE_SELF_S_CEERTIF"},
    {kAll, 2856, "STR_DLG_STS_RAD_REQUEST_CERTIF_NOT_INSTALL"},
    {kAll, 2857, "STR_DLG_STS_RAD_INSTALL_CERTIF"},
    {0, kDlgTextEnd, nullptr},
};

const DlgTextItem g_CaMenuTexts[] = {
    {kAll, 2853, "STR_DLG_STS_RAD_REMOVE_CERTIF"},
    {kAll, 2857, "STR_DLG_STS_RAD_INSTALL_CERTIF"},
    {0, kDlgTextEnd, nullptr},
};

const DlgTextItem g_SslRequestTexts[] = {
    {kAll, 2910, "STR_DLG_RC_TXT_COMMON_NAME"}, {kAll, 2911, ""},
    {kAll, 2912, "STR_DLG_RC_TXT_ORGANIZATION"}, {kAll, 2913, ""},
    {kAll, 2914, "STR_DLG_RC_TXT_ORGANIZATION_UNIT"}, {kAll, 2915, ""},
    {kAll, 2916, "STR_DLG_RC_TXT_LOCALITY"}, {kAll, 2917, ""},
    {kAll, 2918, "STR_DLG_RC_TXT_STATE_PROVINCE"}, {kAll, 2919, ""},
    {kAll, 2920, "STR_DLG_RC_TXT_COUNTRY"}, {kAll, 2921, ""},
    {kAll, 2922, "STR_DLG_RC_TXT_EMAIL_ADDRESS"}, {kAll, 2923, ""},
    {0, kDlgTextEnd, nullptr},
};

const DlgTextItem g_SslSelfSignedTexts[] = {
    {kAll, 2870, "STR_DLG_SSCS_TXT_COMMON_NAME"}, {kAll, 2871, ""},
    {kAll, 2872, "STR_DLG_SSCS_TXT_ORGANIZATION"}, {kAll, 2873, ""},
    {kAll, 2874, "STR_DLG_SSCS_TXT_ORGANIZATION_UNIT"}, {kAll, 2875, ""},
    {kAll, 2876, "STR_DLG_SSCS_TXT_LOCALITY"}, {kAll, 2877, ""},
    {kAll, 2878, "STR_DLG_SSCS_TXT_STATE_PROVINCE"}, {kAll, 2879, ""},
    {kAll, 2880, "STR_DLG_SSCS_TXT_COUNTRY"}, {kAll, 2881, ""},
    {kAll, 2882, "STR_DLG_SSCS_TXT_EMAIL_ADDRESS"}, {kAll, 2883, ""},
    {kAll, 2884, "STR_DLG_SSCS_TXT_VALIDITY_START_DATE"}, {kAll, 2885, ""},
    {kAll, 2886, "STR_DLG_SSCS_TXT_VALIDITY_PERIOD"}, {kAll, 2887, ""},
    {kAll, 2888, "STR_DLG_SSCS_TXT_VALID_PERIOD_UNIT"},
    {kAll, 2889, "STR_DLG_SSCS_TXT_ENCRYP_STRENGTH"}, {kAll, 2890, ""},
    {0, kDlgTextEnd, nullptr},
};

const DlgTextItem g_SslStrengthTexts[] = {
    {kAll, 3000, "STR_DLG_ESS_TXT_ENCRYP_STRENGTH"}, {kAll, IDC_ESS_STRENGTH, ""}, {0, kDlgTextEnd, nullptr}};
const DlgTextItem g_SslModeTexts[] = {
    {kAll, 3020, "STR_DLG_MUS_TXT_MODE_USING_SSL"}, {kAll, IDC_MUS_MODE, ""}, {0, kDlgTextEnd, nullptr}};
const DlgTextItem g_SslRequestTextTexts[] = {{kAll, IDC_CR_TEXT, ""}, {0, kDlgTextEnd, nullptr}};
const DlgTextItem g_SslInstallTexts[] = {{kAll, IDC_IC_TEXT, ""}, {0, kDlgTextEnd, nullptr}};
const DlgTextItem g_SslProgressTexts[] = {{kAll, IDC_CCP_TEXT, ""}, {0, kDlgTextEnd, nullptr}};

// Built once from MakeWizardItems, keeping only items with a positive control ID, and closed by a
// kDlgTextEnd row. The vector is function-static, so the pointer from data() stays valid after the
// call.
const DlgTextItem* SslWizardTexts()
{
    static const std::vector<DlgTextItem> rows = [] {
        std::vector<DlgTextItem> built;
        for (const WizardItem& item : MakeWizardItems()) {
            if (item.ctrlId > 0)
                built.push_back({kAll, item.ctrlId, item.key});
        }
        built.push_back({0, kDlgTextEnd, nullptr});
        return built;
    }();
    return rows.data();
}

}  // namespace qnk::wizard
