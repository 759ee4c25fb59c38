/*
 * Lists each network page and dialog as a PageTables row: a label, the getter of its binding
 * table, its text table, and any extra choice or text tables. Dialogs that have only texts pass
 * nullptr for the getter. Some text tables are arrays and others come from function calls, such as
 * the IPsec delete texts, which are chosen by an argument.
 */
#include "pages/network/network_binding_tables.h"

#include "pages/network/address_filter_tables.h"
#include "pages/network/dns_bonjour_tables.h"
#include "pages/network/email_set_tables.h"
#include "pages/network/ipp_tables.h"
#include "pages/network/ipsec_dialog_tables.h"
#include "pages/network/ldap_set_tables.h"
#include "pages/network/raw_smb_tables.h"
#include "pages/network/snmp_tables.h"
#include "pages/network/ssl_wizard_tables.h"
#include "pages/network/tcp_ip_tables.h"
#include "pages/network/wsd_logout_tables.h"

// A new vector is built on every call. The three CIpsecDelSetDlg rows share one dialog class;
// their labels differ only in the part in parentheses, and each gets its texts from
// IpsecDeleteTexts with its own argument.
std::vector<qnk::PageTables> NetworkBindingTables()
{
    // One row per table, in page order.
    return {
        {"CTcpIpSetDlg", &TcpIpSetBindings, g_TcpIpSetText, {}},
        {"CDnsConfDlg", &DnsConfBindings, g_DnsConfText, {}},
        {"CBonjourSetDlg", &BonjourSetBindings, g_BonjourSetText, {}},
        {"CIppSetDlg", &IppSetBindings, g_IppSetText, {}},
        {"CRawPortSetDlg", &RawPortSetBindings, g_RawPortSetText, {}},
        {"CSmbSetDlg", &SmbSetBindings, g_SmbSetText, {}},
        {"CSnmpSetDlg", &SnmpSetBindings, g_SnmpSetText, {}},
        {"CPaAddFilterDlg", &AddressFilterBindings, AddressFilterText(), {}},
        {"CWSDPrint", &WsdPrintBindings, g_WsdPrintText, {}},
        {"CUserAuthnDlg", &UserAuthnBindings, g_UserAuthnText, {}},
        {"CAutoLogoutDlg", &AutoLogoutBindings, g_AutoLogoutText, {}},
        {"CIpsecSetDlg", &IpsecSetBindings, g_IpsecSetText, {g_IpsecStateTexts, g_IpsecDhGroupTexts}},
        {"CIpsecGenSetDlg", nullptr, g_IpsecGenSetText, {g_IpsecGenStateChoices, g_IpsecGenDhGroupChoices}},
        {"CIpsecIKESetDlg", nullptr, g_IpsecIkeSetText, {}},
        {"CIpsecSASetDlg", nullptr, g_IpsecSaSetText, {}},
        {"CIpsecPeerSetDlg", nullptr, g_IpsecPeerSetText, {}},
        {"CIpsecDelSetDlg (IKE)", nullptr, IpsecDeleteTexts(kIpsecDeleteIke), {}},
        {"CIpsecDelSetDlg (SA)", nullptr, IpsecDeleteTexts(kIpsecDeleteSa), {}},
        {"CIpsecDelSetDlg (peer)", nullptr, IpsecDeleteTexts(kIpsecDeletePeer), {}},
        {"CSslTlsInfoDlg", nullptr, qnk::wizard::SslWizardTexts(), {qnk::wizard::g_ModeUsingSslChoices, qnk::wizard::g_EncrypStrengthChoices}},
        {"CSslTlsSetDlg", nullptr, qnk::wizard::g_SslMenuTexts, {}},
        {"CSslTlsSetDlg (CA)", nullptr, qnk::wizard::g_CaMenuTexts, {}},
        {"CSTRequestCertificate", &qnk::wizard::SslRequestBindings, qnk::wizard::g_SslRequestTexts, {}},
        {"CSTSelfSignedCertificate", &qnk::wizard::SslSelfSignedBindings, qnk::wizard::g_SslSelfSignedTexts, {}},
        {"CSTEncrypStregthSet", &qnk::wizard::SslStrengthBindings, qnk::wizard::g_SslStrengthTexts, {}},
        {"CSTModeUsingSSL", &qnk::wizard::SslModeBindings, qnk::wizard::g_SslModeTexts, {}},
        {"CEmailSetDlg", &EmailSetBindings, g_EmailSetText, {}},
        {"CLdapSetDlg", &LdapSetBindings, g_LdapSetText, {}},
    };
}
