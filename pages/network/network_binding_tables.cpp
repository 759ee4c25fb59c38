#include "pages/network/network_binding_tables.h"

#include "pages/network/ssl_wizard_tables.h"

std::vector<qnk::PageTables> NetworkBindingTables()
{
    // One row per table, in page order.
    return {
        {"CSslTlsInfoDlg", nullptr, qnk::wizard::SslWizardTexts(), {qnk::wizard::g_ModeUsingSslChoices, qnk::wizard::g_EncrypStrengthChoices}},
        {"CSslTlsSetDlg", nullptr, qnk::wizard::g_SslMenuTexts, {}},
        {"CSslTlsSetDlg (CA)", nullptr, qnk::wizard::g_CaMenuTexts, {}},
        {"CSTRequestCertificate", &qnk::wizard::SslRequestBindings, qnk::wizard::g_SslRequestTexts, {}},
        {"CSTSelfSignedCertificate", &qnk::wizard::SslSelfSignedBindings, qnk::wizard::g_SslSelfSignedTexts, {}},
        {"CSTEncrypStregthSet", &qnk::wizard::SslStrengthBindings, qnk::wizard::g_SslStrengthTexts, {}},
        {"CSTModeUsingSSL", &qnk::wizard::SslModeBindings, qnk::wizard::g_SslModeTexts, {}},
    };
}
