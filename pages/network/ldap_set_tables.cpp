/*
 * Declares the LDAP page's tables: texts, search-method choices, edit limits, bindings, variant
 * rules and control rules. Every binding check goes through WithChecks or WhileLdapOn, so with
 * LDAP off nothing on the page can fail validation. The binding, variant and control tables are
 * function-local statics, built once on the first call and then returned by reference. The control
 * rules come in a generic set and a named set, which differ only in the server-edit rule;
 * LdapVariantRules chooses which of the two server fields a variant shows.
 */
#include "pages/network/ldap_set_tables.h"

#include <utility>

#include "pages/binding/page_controls.h"
#include "pages/network/ldap_set_rules.h"
#include "pages/network/network_bindings.h"

using namespace qnk;

namespace {

// The choices have no mask column; every variant is offered them (a mask of all bits would end
// the table).
constexpr std::uint32_t kAnyVariant = 0x0000ffffu;

// These aliases are shared by the edit rules and the checks, so an edit's accepted characters and
// its validation use the same input type.
constexpr InputType kServerType = INPUT_TYPE_SERVER_NAME;
constexpr InputType kTextType = INPUT_TYPE_MAIL_TEXT;
constexpr InputType kDomainType = INPUT_TYPE_DOMAIN_NAME;

// A row filter that keeps every search-method choice in every context.
bool AllRows(const ComboValueItem&, const BindContext&)
{
    return true;
}

// The checks of a row run only while LDAP is enabled.
BindCheck WhileLdapOn(BindCheck check)
{
    return ldap::WhileChecked(IDC_LDAP_ENABLE, std::move(check));
}

// The row is taken by value, and each new check is appended after any checks the row already has,
// so the order of the list is the order in which they run.
Binding WithChecks(Binding row, std::vector<BindCheck> checks)
{
    for (BindCheck& check : checks)
        row.checks.push_back(WhileLdapOn(std::move(check)));
    return row;
}

// Printable text; with a Simple bind it may not be empty.
Binding AccountText(const char* item, int ctrlId)
{
    // The input check runs first, then the empty check, and the empty check applies only while
    // Simple is selected. For example, with LDAP on and Simple checked, an empty account fails
    // with E_INVALID_RANGE_VALUE; with Anonymous selected it passes.
    return WithChecks(TextEdit(item, ctrlId),
                      {InputTextCheck(kTextType, 0, E_INVALID_RANGE_VALUE),
                       ldap::WhileChecked(IDC_LDAP_AUTH_SIMPLE, ldap::NotEmptyCheck(E_INVALID_RANGE_VALUE))});
}

bool LdapOn(const PageControls& controls)
{
    return controls.IsChecked(IDC_LDAP_ENABLE);
}

std::vector<ControlRule> LdapRules(bool namedVariant)
{
    // A change to any of these four radios re-applies the rules below.
    const std::vector<int> triggers{IDC_LDAP_ENABLE, IDC_LDAP_DISABLE, IDC_LDAP_SSL_ENABLE, IDC_LDAP_SSL_DISABLE};
    // The LDAP radios and their label stay enabled, and the address control stays disabled.
    const std::vector<int> followLdap{1253, 1256, IDC_LDAP_PORT, 1258, 1262, IDC_LDAP_SEARCH_BASE, 1264,
                                      IDC_LDAP_ATTRIBUTE, 1266, IDC_LDAP_SEARCH_METHOD, 1268, IDC_LDAP_TIMEOUT,
                                      IDC_LDAP_TIMEOUT_VALUE, 1271, IDC_LDAP_MAX_RESULTS, IDC_LDAP_MAX_RESULTS_VALUE,
                                      1274, IDC_LDAP_ACCOUNT, 1276, IDC_LDAP_PASSWORD, 1278, IDC_LDAP_DOMAIN,
                                      IDC_LDAP_SSL_ENABLE, IDC_LDAP_SSL_DISABLE, IDC_LDAP_AUTH_ANONYMOUS,
                                      IDC_LDAP_AUTH_SIMPLE, IDC_LDAP_AUTH_DIGEST_MD5, IDC_LDAP_AUTH_GSS_SPNEGO,
                                      IDC_LDAP_SSL_FRAME, IDC_LDAP_AUTH_FRAME};
    // For example, with LDAP on and SSL off, the port edit is enabled but the SSL port label, edit
    // and range are not; with LDAP off, both groups are disabled.
    std::vector<ControlRule> rules{
        {triggers, followLdap, LdapOn},
        {triggers, {IDC_LDAP_SSL_PORT_LABEL, IDC_LDAP_SSL_PORT, IDC_LDAP_SSL_PORT_RANGE},
         [](const PageControls& controls) { return LdapOn(controls) && controls.IsChecked(IDC_LDAP_SSL_ENABLE); }},
    };
    // The named variants keep the server edit hidden and disabled.
    if (!namedVariant)
        rules.push_back({triggers, {IDC_LDAP_SERVER}, LdapOn});
    return rules;
}

}  // namespace

// clang-format off
const DlgTextItem g_LdapSetText[] = {
    {kEveryVariant, 1250, "STR_AM_LS_TXT_LDAP_SETTING"},
    {kEveryVariant, IDC_LDAP_ENABLE, "STR_AM_LS_RAD_LDAP_SETTING_ENABLE"},
    {kEveryVariant, IDC_LDAP_DISABLE, "STR_AM_LS_RAD_LDAP_SETTING_DISABLE"},
    {kEveryVariant, 1253, "STR_AM_LS_TXT_LDAP_SERVER"},
    {kEveryVariant, IDC_LDAP_SERVER, nullptr},
    {kEveryVariant, IDC_LDAP_SERVER_ADDRESS, nullptr},
    {kEveryVariant, 1256, "STR_AM_LS_TXT_LDAP_PORT_NO"},
    {kEveryVariant, IDC_LDAP_PORT, nullptr},
    {kEveryVariant, 1258, "STR_AM_LS_TXT_LDAP_PORT_NO_RANGE"},
    {kEveryVariant, IDC_LDAP_SSL_PORT_LABEL, "STR_AM_LS_TXT_LDAP_PORT_NO_SSL"},
    {kEveryVariant, IDC_LDAP_SSL_PORT, nullptr},
    {kEveryVariant, IDC_LDAP_SSL_PORT_RANGE, "STR_AM_LS_TXT_LDAP_PORT_NO_SSL_RANGE"},
    {kEveryVariant, 1262, "STR_AM_LS_TXT_SEARCH_BASE"},
    {kEveryVariant, IDC_LDAP_SEARCH_BASE, nullptr},
    {kEveryVariant, 1264, "STR_AM_LS_TXT_ATTRIBUTE"},
    {kEveryVariant, IDC_LDAP_ATTRIBUTE, nullptr},
    {kEveryVariant, 1266, "STR_AM_LS_TXT_SEARCH_METHOD"},
    {kEveryVariant, IDC_LDAP_SEARCH_METHOD, nullptr},
    {kEveryVariant, 1268, "STR_AM_LS_TXT_LDAP_TIMEOUT"},
    {kEveryVariant, IDC_LDAP_TIMEOUT, nullptr},
    {kEveryVariant, IDC_LDAP_TIMEOUT_VALUE, "STR_AM_LS_TXT_LDAP_TIMEOUT_SEC"},
    {kEveryVariant, 1271, "STR_AM_LS_TXT_MAX_SEARCH_RESULTS"},
    {kEveryVariant, IDC_LDAP_MAX_RESULTS, nullptr},
    {kEveryVariant, IDC_LDAP_MAX_RESULTS_VALUE, nullptr},
    {kEveryVariant, 1274, "STR_AM_LS_TXT_LDAP_ACCOUNT"},
    {kEveryVariant, IDC_LDAP_ACCOUNT, nullptr},
    {kEveryVariant, 1276, "STR_AM_LS_TXT_LDAP_PASSWORD"},
    {kEveryVariant, IDC_LDAP_PASSWORD, nullptr},
    {kEveryVariant, 1278, "STR_AM_LS_TXT_DOMAIN_NAME"},
    {kEveryVariant, IDC_LDAP_DOMAIN, nullptr},
    {kEveryVariant, IDC_LDAP_SSL_FRAME, "STR_AM_LS_TXT_SSL_SETTING_FRAM"},
    {kEveryVariant, IDC_LDAP_SSL_ENABLE, "STR_AM_LS_RAD_SSL_SETTING_ENABLE"},
    {kEveryVariant, IDC_LDAP_SSL_DISABLE, "STR_AM_LS_RAD_SSL_SETTING_DISABLE"},
    {kEveryVariant, IDC_LDAP_AUTH_FRAME, "STR_AM_LS_TXT_AUTH_MEHOD_FRAM"},
    {kEveryVariant, IDC_LDAP_AUTH_ANONYMOUS, "STR_AM_LS_RAD_AUTH_METHOD_ANONYMOUS"},
    {kEveryVariant, IDC_LDAP_AUTH_SIMPLE, "STR_AM_LS_RAD_AUTH_METHOD_SIMPLE"},
    {kEveryVariant, IDC_LDAP_AUTH_DIGEST_MD5, "STR_AM_LS_RAD_AUTH_METHOD_DIGEST_MD5"},
    {kEveryVariant, IDC_LDAP_AUTH_GSS_SPNEGO, "STR_AM_LS_RAD_AUTH_METHOD_GSS_SPNEGO"},
    {0, kDlgTextEnd, nullptr},
};

// The third column is the value stored for each choice (0, 1 or 2); the row with kComboTableEnd
// ends the table.
const ComboValueItem g_LdapSearchMethodChoices[] = {
    {kAnyVariant, "STR_AM_LS_CMB_SEARCH_METHOD_BEGIN", 0, 0},
    {kAnyVariant, "STR_AM_LS_CMB_SEARCH_METHOD_CONTAIN", 1, 0},
    {kAnyVariant, "STR_AM_LS_CMB_SEARCH_METHOD_END", 2, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

namespace {
// Only the password row has the last flag set. The five-character limit on the ports is just
// enough for 65535.
const EditRule kLdapEditRows[] = {
    {IDC_LDAP_SERVER, 64, kServerType, 0, false},
    {IDC_LDAP_PORT, 5, INPUT_TYPE_DIGITS, 0, false},
    {IDC_LDAP_SSL_PORT, 5, INPUT_TYPE_DIGITS, 0, false},
    {IDC_LDAP_SEARCH_BASE, 64, kTextType, CHARMODE_NO_TILDE_JAPANESE, false},
    {IDC_LDAP_ATTRIBUTE, 32, kTextType, CHARMODE_NO_TILDE_JAPANESE, false},
    {IDC_LDAP_ACCOUNT, 64, kTextType, CHARMODE_NO_TILDE_JAPANESE, false},
    {IDC_LDAP_PASSWORD, 32, kTextType, CHARMODE_NO_TILDE_JAPANESE, true},
    {IDC_LDAP_DOMAIN, 64, kDomainType, 0, false},
};
}  // namespace
// The span carries the array's length, so this table needs no end row, unlike the text and choice
// tables.
const std::span<const EditRule> g_LdapEditRows{kLdapEditRows};
// clang-format on

const BindingTable& LdapSetBindings()
{
    const QnkResult invalid = E_INVALID_RANGE_VALUE;
    // The immediately invoked lambda below runs while this static is being built, so its capture
    // of invalid by reference is still valid. The order of the rows is the order in which items
    // are stored.
    static const BindingTable table{kLdapSection, {
        // The named variants show the address control instead, which stores nothing of its own
        // (the page blanks the item for them).
        WithChecks(TextEdit(kLdapServerItem, IDC_LDAP_SERVER),
                   {InputTextCheck(kServerType, 0, invalid), ldap::NotEmptyCheck(E_LDAP_SERVER_NAME_INVALID)})
            .When(net::WhenGeneric()),
        WithChecks(NumberEdit("LDAP_SER_PORT_NO", IDC_LDAP_PORT), ldap::PortChecks(invalid)),
        // The SSL port is stored whatever the SSL switch, but checked only while SSL is on.
        [&] {
            // The port checks are wrapped twice here, by the SSL switch inside and the LDAP switch
            // outside. For example, with LDAP on and SSL off, a port of 0 passes; with SSL on, the
            // same port fails with invalid.
            Binding row = NumberEdit("LDAP_SSL_PORT_NO", IDC_LDAP_SSL_PORT);
            for (BindCheck& check : ldap::PortChecks(invalid))
                row.checks.push_back(WhileLdapOn(ldap::WhileChecked(IDC_LDAP_SSL_ENABLE, std::move(check))));
            return row;
        }(),
        WithChecks(TextEdit("LDAP_SEARCH_ROOT", IDC_LDAP_SEARCH_BASE), {InputTextCheck(kTextType, 0, invalid)}),
        WithChecks(TextEdit("LDAP_ATTRIBUTE", IDC_LDAP_ATTRIBUTE), {InputTextCheck(kTextType, 0, invalid, false)}),
        AccountText("LDAP_ACCOUNT", IDC_LDAP_ACCOUNT),
        AccountText("LDAP_PASS", IDC_LDAP_PASSWORD),
        WithChecks(TextEdit("LDAP_DOMAIN", IDC_LDAP_DOMAIN), {InputTextCheck(kDomainType, 0, invalid)}),
        Combo("LDAP_SEARCH_MHD", IDC_LDAP_SEARCH_METHOD, {.rows = g_LdapSearchMethodChoices, .rowFilter = AllRows}),
        // Only 1 means on; any other stored value shows off and goes back as 0.
        Radios("LDAP", {{IDC_LDAP_ENABLE, 1}, {IDC_LDAP_DISABLE, 0}}, {.loadFallback = IDC_LDAP_DISABLE}),
        Radios("LDAP_SSL", {{IDC_LDAP_SSL_ENABLE, 1}, {IDC_LDAP_SSL_DISABLE, 0}}, {.loadFallback = IDC_LDAP_SSL_DISABLE}),
        // An unknown method shows Anonymous; with no radio checked the last method is stored.
        Radios("LDAP_AUTH",
               {{IDC_LDAP_AUTH_ANONYMOUS, 0}, {IDC_LDAP_AUTH_SIMPLE, 1}, {IDC_LDAP_AUTH_DIGEST_MD5, 2},
                {IDC_LDAP_AUTH_GSS_SPNEGO, 3}},
               {.loadFallback = IDC_LDAP_AUTH_ANONYMOUS, .noneChecked = 3}),
        Slider("LDAP_TIMEOUT", IDC_LDAP_TIMEOUT,
               {.minimum = 5, .maximum = 300, .labelCtrl = IDC_LDAP_TIMEOUT_VALUE,
                .suffixKey = "STR_AM_LS_TXT_LDAP_TIMEOUT_SEC"}),
        Slider("LDAP_MAX_SEARCH_TIME", IDC_LDAP_MAX_RESULTS,
               {.minimum = 5, .maximum = 100, .labelCtrl = IDC_LDAP_MAX_RESULTS_VALUE}),
    }};
    return table;
}

const std::vector<VariantRule>& LdapVariantRules()
{
    // The generic variants get the server edit and the named ones get the address control. The
    // third row's predicate is always false, so it never matches any context.
    static const std::vector<VariantRule> rules{
        {{IDC_LDAP_SERVER}, net::WhenGeneric(), true, true},
        {{IDC_LDAP_SERVER_ADDRESS}, net::WhenNamed(), true, false},
        // The address control is only ever shown, never edited.
        {{IDC_LDAP_SERVER_ADDRESS}, [](const BindContext&) { return false; }, false, true},
    };
    return rules;
}

const std::vector<ControlRule>& LdapControlRules(bool namedVariant)
{
    // Both sets are built on the first call, so the reference returned stays valid for the whole
    // run.
    static const std::vector<ControlRule> generic = LdapRules(false);
    static const std::vector<ControlRule> named = LdapRules(true);
    return namedVariant ? named : generic;
}
