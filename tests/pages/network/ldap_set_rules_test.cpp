// The LDAP page's rules over fake controls: the validation order with its codes and failing
// controls (what the LDAP, SSL and Simple-bind switches turn on, what the named variants leave
// out, ports at and past their limits), and what the two switches enable.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/setting_store.h"
#include "pages/network/ldap_set_tables.h"
#include "support/fake_page_controls.h"

using qnk::test::FakeKind;
using qnk::test::FakePageControls;

namespace {

// Variant bits handed to BindContext::variantMask. The cases use kGeneric for the generic page and
// kNamed for the named variants, which leave out the server checks that kGeneric applies.
constexpr std::uint32_t kGeneric = 0x01;
constexpr std::uint32_t kNamed = 0x400;

// A page whose every field is valid: LDAP on, SSL off, anonymous bind.
FakePageControls ValidPage()
{
    // Each case builds its own page from here, so clicks and typed texts from one case never reach
    // the next.
    FakePageControls controls;
    // The cases rely on a click on one radio of a group taking the check from the others. Clicking
    // IDC_LDAP_AUTH_SIMPLE or IDC_LDAP_SSL_ENABLE later therefore replaces the anonymous or
    // SSL-off choice made at the end of ValidPage.
    controls.AddRadioGroup({IDC_LDAP_ENABLE, IDC_LDAP_DISABLE});
    controls.AddRadioGroup({IDC_LDAP_SSL_ENABLE, IDC_LDAP_SSL_DISABLE});
    controls.AddRadioGroup({IDC_LDAP_AUTH_ANONYMOUS, IDC_LDAP_AUTH_SIMPLE, IDC_LDAP_AUTH_DIGEST_MD5,
                            IDC_LDAP_AUTH_GSS_SPNEGO});
    // Every edit starts with a text the rules accept. The search base, account, password and
    // domain may be empty under anonymous bind, and 389 and 636 lie inside 1..65535.
    const std::pair<int, const char*> edits[] = {
        {IDC_LDAP_SERVER, "ldap.example.org"}, {IDC_LDAP_PORT, "389"},  {IDC_LDAP_SSL_PORT, "636"},
        {IDC_LDAP_SEARCH_BASE, ""},            {IDC_LDAP_ATTRIBUTE, "cn"}, {IDC_LDAP_ACCOUNT, ""},
        {IDC_LDAP_PASSWORD, ""},               {IDC_LDAP_DOMAIN, ""},
    };
    // Each id is added as an edit and filled in the same step, because At(id) only reaches a
    // control that Add has created.
    for (const auto& [id, text] : edits)
        controls.Add(id, FakeKind::Edit).At(id).text = QString::fromLatin1(text);
    // Labels, frames, the combo and the sliders hold no value, but the enable rules act on them.
    // SwitchesEnableTheirRows reads their state, so the page must contain them.
    controls.Add({1250, 1253, 1256, 1258, IDC_LDAP_SSL_PORT_LABEL, IDC_LDAP_SSL_PORT_RANGE, 1262, 1264, 1266, 1268,
                  IDC_LDAP_TIMEOUT_VALUE, 1271, IDC_LDAP_MAX_RESULTS_VALUE, 1274, 1276, 1278},
                 FakeKind::Label);
    controls.Add({IDC_LDAP_SERVER_ADDRESS, IDC_LDAP_SSL_FRAME, IDC_LDAP_AUTH_FRAME}, FakeKind::Other);
    controls.Add(IDC_LDAP_SEARCH_METHOD, FakeKind::Combo);
    controls.Add({IDC_LDAP_TIMEOUT, IDC_LDAP_MAX_RESULTS}, FakeKind::Slider);
    // These clicks set the valid state. LDAP on makes the field checks run, SSL off leaves the SSL
    // port unchecked, and anonymous bind lets the account and password stay empty.
    controls.Click(IDC_LDAP_ENABLE);
    controls.Click(IDC_LDAP_SSL_DISABLE);
    controls.Click(IDC_LDAP_AUTH_ANONYMOUS);
    return controls;
}

// Fixture whose only job is to reset the setting tables before each test.
class LdapSetRulesTest : public ::testing::Test {
protected:
    // Each test starts from the default setting tables, so nothing stored by an earlier test is
    // seen here.
    void SetUp() override { ResetSettingTablesToDefaults(); }
};

}  // namespace

TEST_F(LdapSetRulesTest, ValidationReportsTheFirstBadFieldWithItsCode)
{
    struct Case {
        const char* name;
        std::uint32_t mask;
        std::vector<int> clicks;                              // radios the user clicks
        std::vector<std::pair<int, const char*>> typed;       // edits the user changes
        // Expected result of ValidateBindings: QNK_OK, E_INVALID_RANGE_VALUE (range) or a
        // field-specific code.
        QnkResult code;
        int failCtrl;  // -1 when valid
    };
    const QnkResult range = E_INVALID_RANGE_VALUE;
    const int server = IDC_LDAP_SERVER, port = IDC_LDAP_PORT, ssl = IDC_LDAP_SSL_PORT;
    const int account = IDC_LDAP_ACCOUNT, password = IDC_LDAP_PASSWORD;
    // The last case has four bad fields: port 0, an empty attribute, an empty Simple-bind account
    // and a domain with _. Only the port is reported, so the port is checked before the other
    // three. Port 4294967297 is 2^32 + 1, which would read as 1 if cut to 32 bits; it must still
    // be refused. The named cases show that only the server checks drop out, because port, SSL
    // port and attribute still fail under kNamed.
    const std::vector<Case> cases = {
        {"valid", kGeneric, {}, {}, QNK_OK, -1},
        {"valid named", kNamed, {}, {}, QNK_OK, -1},
        {"LDAP off checks nothing", kGeneric, {IDC_LDAP_DISABLE, IDC_LDAP_SSL_ENABLE, IDC_LDAP_AUTH_SIMPLE},
         {{server, ""}, {port, "70000"}, {ssl, ""}, {IDC_LDAP_ATTRIBUTE, ""}, {IDC_LDAP_DOMAIN, "a_b"}}, QNK_OK, -1},
        {"server refused character", kGeneric, {}, {{server, "ldap host"}}, range, server},
        {"server empty", kGeneric, {}, {{server, ""}}, E_LDAP_SERVER_NAME_INVALID, server},
        {"server with port and path", kGeneric, {}, {{server, "ldap://10.0.0.1:389/x"}}, QNK_OK, -1},
        {"named: no server check", kNamed, {}, {{server, ""}}, QNK_OK, -1},
        {"named: refused server not checked", kNamed, {}, {{server, "a b"}}, QNK_OK, -1},
        {"port 0", kGeneric, {}, {{port, "0"}}, range, port},
        {"port 65536", kGeneric, {}, {{port, "65536"}}, range, port},
        {"port empty", kNamed, {}, {{port, ""}}, range, port},
        {"port 65535", kGeneric, {}, {{port, "65535"}}, QNK_OK, -1},
        {"port 1", kGeneric, {}, {{port, "1"}}, QNK_OK, -1},
        {"port past int is out of range", kGeneric, {}, {{port, "4294967297"}}, range, port},
        {"port with a sign", kGeneric, {}, {{port, "-1"}}, range, port},
        {"port with a blank", kGeneric, {}, {{port, " 389"}}, range, port},
        {"SSL off: SSL port not checked", kGeneric, {}, {{ssl, ""}}, QNK_OK, -1},
        {"SSL on: SSL port empty", kGeneric, {IDC_LDAP_SSL_ENABLE}, {{ssl, ""}}, range, ssl},
        {"SSL on: SSL port 65536", kNamed, {IDC_LDAP_SSL_ENABLE}, {{ssl, "65536"}}, range, ssl},
        {"SSL on: SSL port 65535", kGeneric, {IDC_LDAP_SSL_ENABLE}, {{ssl, "65535"}}, QNK_OK, -1},
        {"search base with ;", kGeneric, {}, {{IDC_LDAP_SEARCH_BASE, "ou=a;dc=b"}}, range, IDC_LDAP_SEARCH_BASE},
        {"search base with commas", kGeneric, {}, {{IDC_LDAP_SEARCH_BASE, "ou=a,dc=b"}}, QNK_OK, -1},
        {"attribute empty", kGeneric, {}, {{IDC_LDAP_ATTRIBUTE, ""}}, range, IDC_LDAP_ATTRIBUTE},
        {"attribute with a quote", kNamed, {}, {{IDC_LDAP_ATTRIBUTE, "c\"n"}}, range, IDC_LDAP_ATTRIBUTE},
        {"account with <", kGeneric, {}, {{account, "a<b"}}, range, account},
        {"Simple: account empty before the password", kGeneric, {IDC_LDAP_AUTH_SIMPLE}, {}, range, account},
        {"Simple: password empty", kGeneric, {IDC_LDAP_AUTH_SIMPLE}, {{account, "admin"}}, range, password},
        {"Simple: both given", kGeneric, {IDC_LDAP_AUTH_SIMPLE}, {{account, "admin"}, {password, "secret"}}, QNK_OK, -1},
        {"Digest-MD5: both empty", kGeneric, {IDC_LDAP_AUTH_DIGEST_MD5}, {}, QNK_OK, -1},
        {"GSS-SPNEGO: both empty", kNamed, {IDC_LDAP_AUTH_GSS_SPNEGO}, {}, QNK_OK, -1},
        {"password with a backslash", kGeneric, {}, {{password, "p\\w"}}, range, password},
        {"domain with _", kGeneric, {}, {{IDC_LDAP_DOMAIN, "corp_1.example"}}, range, IDC_LDAP_DOMAIN},
        {"domain name", kGeneric, {}, {{IDC_LDAP_DOMAIN, "corp-1.example"}}, QNK_OK, -1},
        {"the earlier field is reported", kGeneric, {IDC_LDAP_AUTH_SIMPLE},
         {{IDC_LDAP_DOMAIN, "a_b"}, {IDC_LDAP_ATTRIBUTE, ""}, {port, "0"}}, range, port},
    };
    for (const Case& c : cases) {
        FakePageControls controls = ValidPage();
        // Clicks come before typing, so a Simple-bind or SSL case is checked with that switch
        // already on.
        for (int id : c.clicks)
            controls.Click(id);
        for (const auto& [id, text] : c.typed)
            controls.At(id).text = QString::fromLatin1(text);
        // A fresh context per case, carrying only the case's variant mask.
        qnk::BindContext context;
        context.variantMask = c.mask;
        // failCtrl starts at 0, which is neither a control id nor -1. The check below therefore
        // proves that ValidateBindings writes -1 itself when every field passes.
        int failCtrl = 0;
        // The case name goes with every failure, because all cases share one test.
        EXPECT_EQ(qnk::ValidateBindings(LdapSetBindings(), controls, context, failCtrl), c.code) << c.name;
        EXPECT_EQ(failCtrl, c.failCtrl) << c.name;
    }
}

TEST_F(LdapSetRulesTest, SwitchesEnableTheirRows)
{
    // Controls that follow the LDAP switch alone. The SSL port row is listed apart because it also
    // needs SSL on, and the server edit because the named variants keep it off.
    const std::vector<int> followLdap = {1253, 1256, IDC_LDAP_PORT, 1258, 1262, IDC_LDAP_SEARCH_BASE,
                                         IDC_LDAP_ATTRIBUTE, IDC_LDAP_SEARCH_METHOD, IDC_LDAP_TIMEOUT,
                                         IDC_LDAP_TIMEOUT_VALUE, IDC_LDAP_MAX_RESULTS, IDC_LDAP_MAX_RESULTS_VALUE,
                                         IDC_LDAP_ACCOUNT, IDC_LDAP_PASSWORD, 1278, IDC_LDAP_DOMAIN,
                                         IDC_LDAP_SSL_FRAME, IDC_LDAP_SSL_ENABLE, IDC_LDAP_SSL_DISABLE,
                                         IDC_LDAP_AUTH_FRAME, IDC_LDAP_AUTH_ANONYMOUS, IDC_LDAP_AUTH_GSS_SPNEGO};
    // The SSL port's label, edit and range text, which are enabled only when LDAP and SSL are both
    // on.
    const std::vector<int> sslPort = {IDC_LDAP_SSL_PORT_LABEL, IDC_LDAP_SSL_PORT, IDC_LDAP_SSL_PORT_RANGE};
    struct Case {
        bool named;
        bool ldap;
        bool ssl;
    };
    // Five combinations are tested. Two are generic with LDAP on, SSL off and on. One is generic
    // with LDAP off but SSL on, so the SSL row must still follow LDAP. The last two are named,
    // with both switches on and with both off.
    for (const Case c : {Case{false, true, false}, Case{false, true, true}, Case{false, false, true},
                         Case{true, true, true}, Case{true, false, false}}) {
        FakePageControls controls = ValidPage();
        controls.Click(c.ldap ? IDC_LDAP_ENABLE : IDC_LDAP_DISABLE);
        controls.Click(c.ssl ? IDC_LDAP_SSL_ENABLE : IDC_LDAP_SSL_DISABLE);
        // What the variant set up before: the named variants' server edit is hidden and disabled.
        controls.At(IDC_LDAP_SERVER).enabled = !c.named;
        // The address control is disabled beforehand and must stay disabled under every switch
        // state; no rule enables it.
        controls.At(IDC_LDAP_SERVER_ADDRESS).enabled = false;
        // LdapControlRules takes the variant, so the rules for a named page can differ from the
        // generic ones.
        qnk::ApplyControlRules(LdapControlRules(c.named), controls);
        const std::string name = std::string(c.named ? "named" : "generic") + (c.ldap ? " LDAP" : " off") +
                                 (c.ssl ? " SSL" : "");
        for (int id : followLdap)
            EXPECT_EQ(controls.IsEnabled(id), c.ldap) << name << ": " << id;
        for (int id : sslPort)
            EXPECT_EQ(controls.IsEnabled(id), c.ldap && c.ssl) << name << ": " << id;
        // The server edit is enabled only when LDAP is on and the variant is generic. The rules
        // must not enable the edit that the named variants disabled.
        EXPECT_EQ(controls.IsEnabled(IDC_LDAP_SERVER), c.ldap && !c.named) << name;
        EXPECT_FALSE(controls.IsEnabled(IDC_LDAP_SERVER_ADDRESS)) << name;
        // IDC_LDAP_ENABLE, IDC_LDAP_DISABLE and control 1250 stay enabled in every case, LDAP off
        // included, so LDAP can always be switched back on.
        for (int id : {1250, IDC_LDAP_ENABLE, IDC_LDAP_DISABLE})
            EXPECT_TRUE(controls.IsEnabled(id)) << name << ": " << id;
    }
}
