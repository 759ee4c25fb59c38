// The TCP/IP page's protocol dialogs, each created directly with the variant set by the test:
// every item loaded and stored back (inverted switches and hidden rows included) for a generic and
// a named variant, Cancel storing nothing, each dialog's validation with its codes and focused
// controls, the password fields, the stacked layouts, the DNS servers' one field, and under every
// variant the Tab order, the texts and a screenshot of every dialog.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <set>

#include "app/my_edit.h"
#include "network_test_support.h"
#include "pages/network/address_filter_tables.h"
#include "pages/network/auto_logout_dlg.h"
#include "pages/network/dns_bonjour_tables.h"
#include "pages/network/dns_conf_dlg.h"
#include "pages/network/email_set_dlg.h"
#include "pages/network/email_set_tables.h"
#include "pages/network/ipp_set_dlg.h"
#include "pages/network/ipp_tables.h"
#include "pages/network/ldap_set_dlg.h"
#include "pages/network/ldap_set_tables.h"
#include "pages/network/pa_add_filter_dlg.h"
#include "pages/network/raw_smb_dlg.h"
#include "pages/network/raw_smb_tables.h"
#include "pages/network/snmp_set_dlg.h"
#include "pages/network/snmp_tables.h"
#include "pages/network/user_authn_dlg.h"
#include "pages/network/wsd_logout_tables.h"
#include "pages/network/wsd_print_dlg.h"
#include "platform/win_types.h"

using namespace qnk::test;
using namespace qnk::test::net;

namespace {

// One value per protocol dialog. kDialogs, Make and TableOf each map all ten of them.
enum class Kind { Dns, Bonjour, Ipp, Raw, Smb, Snmp, Filter, Wsd, UserAuthn, AutoLogout };

// Ties a dialog to the name used in failure messages and screenshot files, and to the ids of its
// OK and Cancel commands, which the tests send through SendCommand.
struct DialogKind {
    Kind kind;
    const char* name;
    int okId;
    int cancelId;
};
// One row per Kind, in the order the cancel, text-field, screenshot and table-text tests walk the
// dialogs.
const DialogKind kDialogs[] = {
    {Kind::Dns, "dns", IDC_DNS_OK, IDC_DNS_CANCEL},
    {Kind::Bonjour, "bonjour", IDC_BONJOUR_OK, IDC_BONJOUR_CANCEL},
    {Kind::Ipp, "ipp", IDC_IPP_OK, IDC_IPP_CANCEL},
    {Kind::Raw, "raw_port", IDC_RAW_OK, IDC_RAW_CANCEL},
    {Kind::Smb, "smb", IDC_SMB_OK, IDC_SMB_CANCEL},
    {Kind::Snmp, "snmp", IDC_SNMP_OK, IDC_SNMP_CANCEL},
    {Kind::Filter, "address_filter", IDC_FILTER_OK, IDC_FILTER_CANCEL},
    {Kind::Wsd, "wsd_print", IDC_WSD_OK, IDC_WSD_CANCEL},
    {Kind::UserAuthn, "user_authentication", IDC_USER_AUTHN_OK, IDC_USER_AUTHN_CANCEL},
    {Kind::AutoLogout, "auto_logout", IDC_LOGOUT_OK, IDC_LOGOUT_CANCEL},
};

// Linear search over kDialogs. Every Kind has a row, so the fallback to the first (DNS) row is
// reached only for a value outside the enum.
const DialogKind& KindOf(Kind kind)
{
    for (const DialogKind& k : kDialogs) {
        if (k.kind == kind)
            return k;
    }
    return kDialogs[0];
}

// Constructs the dialog class for a kind without setting it up. Open runs Initialise and show on
// the result.
std::unique_ptr<CNetworkDialog> Make(Kind kind)
{
    switch (kind) {
    case Kind::Dns: return std::make_unique<CDnsConfDlg>();
    case Kind::Bonjour: return std::make_unique<CBonjourSetDlg>();
    case Kind::Ipp: return std::make_unique<CIppSetDlg>();
    case Kind::Raw: return std::make_unique<CRawPortSetDlg>();
    case Kind::Smb: return std::make_unique<CSmbSetDlg>();
    case Kind::Snmp: return std::make_unique<CSnmpSetDlg>();
    case Kind::Filter: return std::make_unique<CPaAddFilterDlg>();
    case Kind::Wsd: return std::make_unique<CWSDPrint>();
    case Kind::UserAuthn: return std::make_unique<CUserAuthnDlg>();
    case Kind::AutoLogout: return std::make_unique<CAutoLogoutDlg>();
    }
    return nullptr;
}

// The binding table that drives a dialog's load, store and validation.
// everyTextFieldRefusesWhatTheDeviceCannotHold walks its Text rows to find every field a user can
// type into.
const qnk::BindingTable& TableOf(Kind kind)
{
    switch (kind) {
    case Kind::Dns: return DnsConfBindings();
    case Kind::Bonjour: return BonjourSetBindings();
    case Kind::Ipp: return IppSetBindings();
    case Kind::Raw: return RawPortSetBindings();
    case Kind::Smb: return SmbSetBindings();
    case Kind::Snmp: return SnmpSetBindings();
    case Kind::Filter: return AddressFilterBindings();
    case Kind::Wsd: return WsdPrintBindings();
    case Kind::UserAuthn: return UserAuthnBindings();
    case Kind::AutoLogout: return AutoLogoutBindings();
    }
    return DnsConfBindings();
}

// Set up and shown as DoModal would show it, without a modal loop.
std::unique_ptr<CNetworkDialog> Open(Kind kind)
{
    auto dialog = Make(kind);
    // Initialise runs before show, so the controls are loaded, laid out and enabled as they would
    // be on screen. No modal loop runs, so a command sent later ends the dialog at once, and the
    // test reads IsEnded and ModalResult directly.
    dialog->Initialise();
    dialog->show();
    return dialog;
}

// Hex form of a mask for failure messages and screenshot names; a mask of 1024 gives "0x400".
QString MaskName(std::uint32_t mask)
{
    return QStringLiteral("0x%1").arg(mask, 0, 16);
}

// One item: what the store holds before the dialog opens, and after OK without any change.
struct RoundTripItem {
    // Section, item and value written to the store before the dialog opens.
    StoredItem stored;
    // Differs from stored.value where the dialog maps a loaded value onto one its control can
    // show. DNS octet 266 comes back as 10 (266 & 0xff), and a switch item loaded as 5 comes back
    // as 0.
    QVariant afterOk;
};
struct RoundTripCase {
    const char* name;
    Kind kind;
    std::uint32_t mask;
    // Passed to StartCase with the mask. With a known model (1) the IPP dialog stores the device's
    // name and place; with an unknown model (0) it keeps its own.
    int knownModel;
    std::vector<RoundTripItem> items;
};

// Builds every case once per mask, plus one IPP case for an unknown model. Each case lists only
// the items its dialog loads and stores.
std::vector<RoundTripCase> RoundTripCases()
{
    const char* dns = "DNS_CONF_DLG";
    const char* ipp = "IPP_SET_DLG";
    const char* snmp = "SNMP_SET_DLG";
    const char* filter = "ADD_FILTER_DLG";
    const char* machine = "MACHINE_SET_DLG";
    // Switch items loaded outside their two states come back as one of them.
    // DNS_DOMAIN_NAME_AUTOMATIC_ACQUTION 5 returns 0 and DNS_SERVER_AUTO_ACQUTION 7 returns 1. The
    // texts are kept as loaded.
    const std::vector<RoundTripItem> dnsCommon{
        {{dns, "DNS_HOST_NAME", QStringLiteral("lab-printer")}, QStringLiteral("lab-printer")},
        {{dns, "DNS_DOMAIN_NAME", QStringLiteral("example.org")}, QStringLiteral("example.org")},
        {{dns, "DNS_DOMAIN_NAME_AUTOMATIC_ACQUTION", 5}, 0},
        {{dns, "DNS_SERVER_AUTO_ACQUTION", 7}, 1},
    };
    const auto dnsServers = [dns](bool named) {
        const int octets[12] = {192, 168, 1, 10, 266, 0, 0, 1, 8, 8, 4, 4};  // 266 keeps its low byte
        std::vector<RoundTripItem> items;
        for (int i = 0; i < 12; ++i) {
            static const char* const keys[12] = {"DNS_IP_ADDR1_1", "DNS_IP_ADDR1_2", "DNS_IP_ADDR1_3", "DNS_IP_ADDR1_4",
                                                 "DNS_IP_ADDR2_1", "DNS_IP_ADDR2_2", "DNS_IP_ADDR2_3", "DNS_IP_ADDR2_4",
                                                 "DNS_IP_ADDR3_1", "DNS_IP_ADDR3_2", "DNS_IP_ADDR3_3", "DNS_IP_ADDR3_4"};
            items.push_back({{dns, keys[i], octets[i]}, named ? 0 : octets[i] & 0xff});
        }
        // The named variants edit the texts, the generic ones never write them.
        for (const char* key : kDnsServerTextItems)
            items.push_back({{dns, key, QStringLiteral("fd00::1")}, QStringLiteral("fd00::1")});
        return items;
    };
    // Takes a by value and returns the extended copy, so dnsCommon stays unchanged for the second
    // mask.
    const auto join = [](std::vector<RoundTripItem> a, const std::vector<RoundTripItem>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // With a known model, OK writes the device's name and place into IPP_PRINTER_NAME and
    // IPP_PRINTER_LOCATION, so "old name" becomes "Lab printer". Other texts, the password and the
    // job size 1000003 are kept. Some switch items loaded out of range are remapped: IPP_PRINT_JOB
    // 5 becomes 0 and IPP_TEXT_PLAIN 3 becomes 1, while IPP_AUTHENTICATION keeps 3.
    const std::vector<RoundTripItem> ippItems{
        {{machine, "MACHINE_DEVICE_NAME_EDT", QStringLiteral("Lab printer")}, QStringLiteral("Lab printer")},
        {{machine, "MACHINE_DEVICE_PLACE_EDT", QStringLiteral("Room 4")}, QStringLiteral("Room 4")},
        {{ipp, "IPP_PRINTER_NAME", QStringLiteral("old name")}, QStringLiteral("Lab printer")},
        {{ipp, "IPP_PRINTER_LOCATION", QStringLiteral("old place")}, QStringLiteral("Room 4")},
        {{ipp, "IPP_PRINTER_INFORMATION", QStringLiteral("info")}, QStringLiteral("info")},
        {{ipp, "IPP_PRINTER_MORE_PRINTER_INFO", QStringLiteral("http://x/more")}, QStringLiteral("http://x/more")},
        {{ipp, "IPP_PRINTER_DRIVER_INSTALLER", QStringLiteral("http://x/drv")}, QStringLiteral("http://x/drv")},
        {{ipp, "IPP_PRINTER_MAKE_AND_MODEL", QStringLiteral("Make 1")}, QStringLiteral("Make 1")},
        {{ipp, "IPP_MORE_PRINTER_INFO_MANUFACTURE", QStringLiteral("http://x/m")}, QStringLiteral("http://x/m")},
        {{ipp, "IPP_MESSAGE_FROM_OPERATOR", QStringLiteral("hello")}, QStringLiteral("hello")},
        {{ipp, "IPP_PRINTER_URI", QStringLiteral("ipp://x/")}, QStringLiteral("ipp://x/")},
        {{ipp, "IPP_USER_NAME", QStringLiteral("ann")}, QStringLiteral("ann")},
        {{ipp, "IPP_PASSWORD", QStringLiteral("s3cret!")}, QStringLiteral("s3cret!")},
        {{ipp, "IPP_REALM", QStringLiteral("realm")}, QStringLiteral("realm")},
        {{ipp, "IPP_DOCUMENT_FORMAT", 7}, 0},
        {{ipp, "IPP_AUTHENTICATION", 3}, 3},
        {{ipp, "IPP_PRINT_JOB", 5}, 0},
        {{ipp, "IPP_CANCEL_JOB", 1}, 1},
        {{ipp, "IPP_GET_JOB", 0}, 0},
        {{ipp, "IPP_VALIDATE_JOB", 1}, 1},
        {{ipp, "IPP_GET_JOB_ATTRIBUTES", 2}, 0},
        {{ipp, "IPP_GET_PRINTER_ATTRIBUTES", 1}, 1},
        {{ipp, "IPP_TEXT_PLAIN", 3}, 1},
        {{ipp, "IPP_APP_VND_HP_PCL", 0}, 0},
        {{ipp, "IPP_APP_OCTET_STREAM", 1}, 1},
        {{ipp, "IPP_PRINTER", 0}, 0},
        {{ipp, "IPP_ACCEPT_IPP_JOB", 2}, 1},
        {{ipp, "IPP_JOB_K_OCTETS_SUPPORTED", 1000003}, 1000003},
    };
    // An empty write privacy password must survive as empty. Out-of-range items are remapped:
    // SNMP_V3 9 becomes 0 and SNMP_TRAP_SET_AUTH_FAILS -4 becomes 0.
    std::vector<RoundTripItem> snmpItems{
        {{snmp, "SNMP_UDP_PORT", 162}, 162},
        {{snmp, "SNMP_READ_COMMUNITY_NAME", QStringLiteral("public")}, QStringLiteral("public")},
        {{snmp, "SNMP_WRITE_COMMUNITY_NAME", QStringLiteral("private")}, QStringLiteral("private")},
        {{snmp, "SNMP_CONTEXT_NAME", QStringLiteral("ctx")}, QStringLiteral("ctx")},
        {{snmp, "SNMP_DISCOVERY_USER_NAME", QStringLiteral("disc")}, QStringLiteral("disc")},
        {{snmp, "SNMP_READ_USER_NAME", QStringLiteral("reader")}, QStringLiteral("reader")},
        {{snmp, "SNMP_READ_AUTH_PASSWORD", QStringLiteral("readauth1")}, QStringLiteral("readauth1")},
        {{snmp, "SNMP_READ_PRIV_PASSWORD", QStringLiteral("readpriv1")}, QStringLiteral("readpriv1")},
        {{snmp, "SNMP_WRITE_USER_NAME", QStringLiteral("writer")}, QStringLiteral("writer")},
        {{snmp, "SNMP_WRITE_AUTH_PASSWORD", QStringLiteral("wauth")}, QStringLiteral("wauth")},
        {{snmp, "SNMP_WRITE_PRIV_PASSWORD", QString()}, QString()},
        {{snmp, "SNMP", 0}, 0},
        {{snmp, "SNMP_V1_V2", 1}, 1},
        {{snmp, "SNMP_V3", 9}, 0},
        {{snmp, "SNMP_V1", 1}, 1},
        {{snmp, "SNMP_WRITE", 5}, 1},  // the first choice is "disabled", stored as 1
        {{snmp, "SNMP_DISCOVERY", 0}, 0},
        {{snmp, "SNMP_READ_SECU LEVEL", 1}, 1},
        {{snmp, "SNMP_WRITE_SECURITY_LEVEL", 2}, 2},
        {{snmp, "SNMP_ALLOW_SET", 1}, 1},
        {{snmp, "SNMP_TRAP_SET_AUTH_FAILS", -4}, 0},
    };
    // The two switches load 5 and 1 and come back as 0 and 1. The range items are listed to prove
    // OK leaves them alone.
    const std::vector<RoundTripItem> filterItems{
        {{filter, "ADDRESS_FILTER_ACCESS_PERMISSION", 5}, 0},
        {{filter, "ADDRESS_FILTER_ACCESS_REFUSE", 1}, 1},
        {{filter, "ADD_FILTER_ACC_PERM_SET_1_S_1st", 300}, 300},  // never shown, never rewritten
        {{filter, "ADD_FILTER_ACC_REFU_SET_5_E_4st", 7}, 7},
    };
    std::vector<RoundTripCase> cases;
    // Each dialog is checked under both a generic and a named mask. Every case there uses a known
    // model.
    for (std::uint32_t mask : {kGeneric, kNamed}) {
        const bool named = mask == kNamed;
        cases.push_back({"dns", Kind::Dns, mask, 1, join(dnsCommon, dnsServers(named))});
        cases.push_back({"bonjour", Kind::Bonjour, mask, 1,
                         {{{"BONJOUR_SET_DLG", "BONJOUR_NAME", QStringLiteral("Lab (1)")}, QStringLiteral("Lab (1)")},
                          {{"BONJOUR_SET_DLG", "BONJOUR_PRIORITY_PROTOCOL", 2}, 2}}});
        // Protocol value 9 is no choice the combo holds, and OK stores 0 for it.
        cases.push_back({"bonjour unknown protocol", Kind::Bonjour, mask, 1,
                         {{{"BONJOUR_SET_DLG", "BONJOUR_PRIORITY_PROTOCOL", 9}, 0}}});
        cases.push_back({"ipp", Kind::Ipp, mask, 1, ippItems});
        // A bidirection value of 4 comes back as 0, while the port number 9101 is kept.
        cases.push_back({"raw port", Kind::Raw, mask, 1,
                         {{{"RAW_PORT_SET_DLG", "IPP_RAW_PORT_NO", 9101}, 9101},
                          {{"RAW_PORT_SET_DLG", "IPP_RAW_PORT_BIDIRECTION", 4}, 0}}});
        cases.push_back({"smb", Kind::Smb, mask, 1,
                         {{{"SMB_SET_DLG", "SMB_USER_AUTHENTICATION", 1}, 1},
                          {{"SMB_SET_DLG", "SMB_NTLM", 9}, 9}}});  // its row never shows: kept as it is
        cases.push_back({"snmp", Kind::Snmp, mask, 1, snmpItems});
        cases.push_back({"address filter", Kind::Filter, mask, 1, filterItems});
        // WSD_PRINT_SECURE_MODE 4 comes back as 1. The machine's device name, which the dialog
        // shows, is kept.
        cases.push_back({"wsd print", Kind::Wsd, mask, 1,
                         {{{"WSD_PRINT_DLG", "WSD_PRINT_SECURE_MODE", 4}, 1},
                          {{machine, "MACHINE_DEVICE_NAME_EDT", QStringLiteral("Lab")}, QStringLiteral("Lab")}}});
        // Two cases: the out-of-range value 5 comes back as 0, while 1 is kept.
        cases.push_back({"user authentication", Kind::UserAuthn, mask, 1,
                         {{{"NETWORK_USER_AUTHEN_DLG", "NETWORK_PUBLIC_ACCESS", 5}, 0}}});
        cases.push_back({"user authentication restricted", Kind::UserAuthn, mask, 1,
                         {{{"NETWORK_USER_AUTHEN_DLG", "NETWORK_PUBLIC_ACCESS", 1}, 1}}});
        cases.push_back({"auto logout", Kind::AutoLogout, mask, 1,
                         {{{"AUTO_LOGOUTT_DLG", "ADMIN_MODE_LOGOUT_TIME", 1}, 1},
                          {{"AUTO_LOGOUTT_DLG", "USER_MODE_LOGOUT_TIME", 60}, 60}}});
    }
    // An unknown model keeps the IPP texts it has rather than the device's name and place.
    cases.push_back({"ipp unknown model", Kind::Ipp, kGeneric, 0,
                     {{{ipp, "IPP_PRINTER_NAME", QStringLiteral("own name")}, QStringLiteral("own name")},
                      {{machine, "MACHINE_DEVICE_NAME_EDT", QStringLiteral("Lab")}, QStringLiteral("Lab")}}});
    return cases;
}

// Changes every control of the dialog a user could change.
void ChangeEverything(CNetworkDialog& dialog)
{
    // Walks every template control a user could touch. Read-only edits and empty combos are
    // skipped. Edits get "42" through their ctrlId property, checkable buttons are toggled, combos
    // move to their last entry, and address controls get 10.20.30.40.
    for (QWidget* control : dialog.TemplateControls()) {
        if (auto* edit = qobject_cast<QLineEdit*>(control); edit && !edit->isReadOnly())
            dialog.SetDlgItemText(control->property("ctrlId").toInt(), QStringLiteral("42"));
        else if (auto* button = qobject_cast<QAbstractButton*>(control); button && button->isCheckable())
            button->setChecked(!button->isChecked());
        else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->count() > 0)
            combo->setCurrentIndex(combo->count() - 1);
        else if (auto* address = qobject_cast<CMyIPAddressCtrl*>(control))
            address->SetAddress(10, 20, 30, 40);
    }
}

// A validation case: the dialog, the variant, what the test types, and what OK must do.
struct CheckCase {
    const char* name;
    Kind kind;
    std::uint32_t mask;
    int knownModel;
    // Runs on the open dialog before OK is sent.
    std::function<void(CNetworkDialog&)> enter;
    QnkResult code;  // 0: accepted
    int failCtrl;    // the control that takes the focus
    int failField;   // its field for an address control, -1 for an edit
};

// Sets the text the way a paste would, bypassing key-by-key input. UTF-8 conversion lets cases
// carry non-ASCII text as byte escapes.
void Text(CNetworkDialog& d, int id, const char* text)
{
    d.SetDlgItemText(id, QString::fromUtf8(text));
}

// Enters dotted text into an address control. The incomplete-server cases rely on a short text
// leaving the later fields blank.
void Address(CNetworkDialog& d, int id, const char* text)
{
    TypeAddress(d.GetDlgItemAs<CMyIPAddressCtrl>(id), QString::fromLatin1(text));
}

std::vector<CheckCase> CheckCases()
{
    const int host = IDC_DNS_HOST_NAME;
    const int domain = IDC_DNS_DOMAIN_NAME;
    const int s1 = IDC_DNS_SERVER_ADDRESS[0];
    const int s2 = IDC_DNS_SERVER_ADDRESS[1];
    const int s3 = IDC_DNS_SERVER_ADDRESS[2];
    // Fills the host name first so its check passes and validation reaches the three server
    // controls.
    const auto servers = [=](const char* a, const char* b, const char* c) {
        return [=](CNetworkDialog& d) {
            Text(d, host, "lab");
            Address(d, s1, a);
            Address(d, s2, b);
            Address(d, s3, c);
        };
    };
    const auto one = [](int id, const char* text) { return [=](CNetworkDialog& d) { Text(d, id, text); }; };
    // Stores the SNMP port before typing the RAW port, because the RAW port is refused when it
    // equals the SNMP port. port("161", 161) is refused, although 161 passes for an unknown model
    // when SNMP is on 1161.
    const auto port = [](const char* text, int snmpPort) {
        return [=](CNetworkDialog& d) {
            SetSettingInt(QString::fromLatin1(kSnmpSection), QString::fromLatin1(kSnmpPortItem), snmpPort);
            Text(d, IDC_RAW_PORT_NUMBER, text);
        };
    };
    // Mirror of port: stores the RAW port so the typed SNMP port is compared with it.
    // snmpPort("9100", 9100) is refused.
    const auto snmpPort = [](const char* text, int rawPort) {
        return [=](CNetworkDialog& d) {
            SetSettingInt(QString::fromLatin1(kRawPortSection), QString::fromLatin1(kRawPortItem), rawPort);
            Text(d, IDC_SNMP_UDP_PORT, text);
        };
    };
    const QnkResult range = E_INVALID_RANGE_VALUE;
    // The RAW cases fix the reserved lists. A known model refuses 161, 443 and 631 and accepts 80
    // and 515. An unknown model refuses 80, 427, 515 and 4567 and accepts 161. The failField
    // values name the address field that takes the focus. "10.0.0." focuses field 3, the empty
    // one. "10.1" in the third server focuses field 2. A loopback or multicast first octet focuses
    // field 0.
    return {
        // DNS: host name, domain name, servers.
        {"host ok", Kind::Dns, kGeneric, 1, servers("1.1.1.1", "1.1.1.2", "1.1.1.3"), 0, 0, -1},
        {"host blank", Kind::Dns, kGeneric, 1, one(host, ""), E_HOST_NAME_INVALID, host, -1},
        {"host leading hyphen", Kind::Dns, kGeneric, 1, one(host, "-lab"), E_HOST_NAME_INVALID, host, -1},
        {"host trailing hyphen", Kind::Dns, kNamed, 1, one(host, "lab-"), E_HOST_NAME_INVALID, host, -1},
        {"host with a space", Kind::Dns, kGeneric, 1, one(host, "la b"), range, host, -1},
        {"domain leading dot", Kind::Dns, kNamed, 1, [=](CNetworkDialog& d) { Text(d, host, "lab"); Text(d, domain, ".example"); },
         E_DOMAIN_NAME_INVALID, domain, -1},
        {"domain trailing hyphen", Kind::Dns, kNamed, 1, [=](CNetworkDialog& d) { Text(d, host, "lab"); Text(d, domain, "example-"); },
         E_DOMAIN_NAME_INVALID, domain, -1},
        {"domain with a space", Kind::Dns, kNamed, 1, [=](CNetworkDialog& d) { Text(d, host, "lab"); Text(d, domain, "ex ample"); },
         range, domain, -1},
        {"domain empty", Kind::Dns, kNamed, 1, [=](CNetworkDialog& d) { Text(d, host, "lab"); Text(d, domain, ""); }, 0, 0, -1},
        {"domain unchecked for an unknown model", Kind::Dns, kNamed, 0,
         [=](CNetworkDialog& d) { Text(d, host, "lab"); Text(d, domain, ".x"); }, 0, 0, -1},
        {"known model: loopback server", Kind::Dns, kGeneric, 1, servers("127.0.0.1", "1.1.1.1", "1.1.1.1"),
         E_DNS_SERVER_INVALID, s1, 0},
        {"known model: 0.0.0.0 passes", Kind::Dns, kGeneric, 1, servers("0.0.0.0", "0.0.0.0", "0.0.0.0"), 0, 0, -1},
        {"known model: incomplete server", Kind::Dns, kGeneric, 1, servers("1.1.1.1", "10.0.0.", "1.1.1.1"),
         E_DNS_SERVER_INVALID, s2, 3},
        {"known model: blank third server", Kind::Dns, kGeneric, 1, servers("1.1.1.1", "1.1.1.1", ""),
         E_DNS_SERVER_INVALID, s3, 0},
        {"unknown model: no server", Kind::Dns, kGeneric, 0, servers("", "", ""), E_DNS_SERVER_INVALID, s1, 0},
        {"unknown model: network address", Kind::Dns, kGeneric, 0, servers("192.168.0.0", "", ""),
         E_DNS_SERVER_INVALID, s1, 3},
        {"unknown model: multicast", Kind::Dns, kGeneric, 0, servers("", "224.1.1.1", ""), E_DNS_SERVER_INVALID, s2, 0},
        {"unknown model: 230.1.1.1 passes", Kind::Dns, kGeneric, 0, servers("230.1.1.1", "", ""), 0, 0, -1},
        {"unknown model: first octet 0", Kind::Dns, kGeneric, 0, servers("0.1.1.1", "", ""), E_DNS_SERVER_INVALID, s1, 0},
        {"unknown model: partly filled", Kind::Dns, kGeneric, 0, servers("1.1.1.1", "", "10.1"),
         E_DNS_SERVER_INVALID, s3, 2},
        {"named: servers not checked", Kind::Dns, kNamed, 0, one(host, "lab"), 0, 0, -1},
        {"named: IPv4 and IPv6 servers", Kind::Dns, kGeneric | kNamed, 0,
         [=](CNetworkDialog& d) { Text(d, host, "lab"); Text(d, IDC_DNS_SERVER_TEXT[0], "192.168.0.53");
                                  // The second text field stays empty, and the third takes an IPv6
                                  // address; both are accepted under the named variant.
                                  Text(d, IDC_DNS_SERVER_TEXT[2], "fd00::53"); }, 0, 0, -1},
        {"named: a server that is no address", Kind::Dns, kGeneric | kNamed, 1,
         [=](CNetworkDialog& d) { Text(d, host, "lab"); Text(d, IDC_DNS_SERVER_TEXT[1], "192.168.0"); },
         E_DNS_SERVER_INVALID, IDC_DNS_SERVER_TEXT[1], -1},
        {"named: address characters that make no address", Kind::Dns, kNamed, 1,
         [=](CNetworkDialog& d) { Text(d, host, "lab"); Text(d, IDC_DNS_SERVER_TEXT[0], "abc.def"); },
         E_DNS_SERVER_INVALID, IDC_DNS_SERVER_TEXT[0], -1},
        {"named: a pasted host name holds refused characters", Kind::Dns, kNamed, 1,
         [=](CNetworkDialog& d) { Text(d, host, "lab"); Text(d, IDC_DNS_SERVER_TEXT[2], "dns.example"); },
         range, IDC_DNS_SERVER_TEXT[2], -1},
        // Bonjour.
        {"bonjour name of spaces", Kind::Bonjour, kGeneric, 1, one(IDC_BONJOUR_NAME, "   "), E_BONJOUR_NAME_INVALID,
         IDC_BONJOUR_NAME, -1},
        {"bonjour name empty", Kind::Bonjour, kNamed, 1, one(IDC_BONJOUR_NAME, ""), E_BONJOUR_NAME_INVALID,
         IDC_BONJOUR_NAME, -1},
        {"bonjour name not ASCII", Kind::Bonjour, kNamed, 1, one(IDC_BONJOUR_NAME, "Dr\xc3\xbc" "cker"), range,
         IDC_BONJOUR_NAME, -1},
        {"bonjour name ok", Kind::Bonjour, kNamed, 1, one(IDC_BONJOUR_NAME, "Lab printer"), 0, 0, -1},
        // IPP: the generic variant checks the name, the named one does not show it as checked.
        {"ipp name refused (generic)", Kind::Ipp, kGeneric, 0, one(IDC_IPP_PRINTER_NAME, "Dr\xc3\xbc" "cker"), range,
         IDC_IPP_PRINTER_NAME, -1},
        {"ipp name not checked (named)", Kind::Ipp, kNamed, 0, one(IDC_IPP_PRINTER_NAME, "Dr\xc3\xbc" "cker"), 0, 0, -1},
        {"ipp make and model refused", Kind::Ipp, kGeneric, 1, one(IDC_IPP_MAKE_AND_MODEL, "\xc3\xa9"), range,
         IDC_IPP_MAKE_AND_MODEL, -1},
        {"ipp hidden rows unchecked", Kind::Ipp, kNamed, 1, one(IDC_IPP_MAKE_AND_MODEL, "\xc3\xa9"), 0, 0, -1},
        {"ipp empty user name hidden", Kind::Ipp, kGeneric, 1, one(IDC_IPP_USER_NAME, ""), 0, 0, -1},
        // RAW port: the reserved lists of known and unknown models, the SNMP port, the range.
        {"raw 161 known", Kind::Raw, kNamed, 1, port("161", 1161), range, IDC_RAW_PORT_NUMBER, -1},
        {"raw 443 known", Kind::Raw, kNamed, 1, port("443", 1161), range, IDC_RAW_PORT_NUMBER, -1},
        {"raw 631 known", Kind::Raw, kNamed, 1, port("631", 1161), range, IDC_RAW_PORT_NUMBER, -1},
        {"raw 80 known", Kind::Raw, kNamed, 1, port("80", 1161), 0, 0, -1},
        {"raw 515 known", Kind::Raw, kNamed, 1, port("515", 1161), 0, 0, -1},
        {"raw 80 unknown", Kind::Raw, kGeneric, 0, port("80", 1161), range, IDC_RAW_PORT_NUMBER, -1},
        {"raw 427 unknown", Kind::Raw, kGeneric, 0, port("427", 1161), range, IDC_RAW_PORT_NUMBER, -1},
        {"raw 515 unknown", Kind::Raw, kGeneric, 0, port("515", 1161), range, IDC_RAW_PORT_NUMBER, -1},
        {"raw 4567 unknown", Kind::Raw, kGeneric, 0, port("4567", 1161), range, IDC_RAW_PORT_NUMBER, -1},
        {"raw 161 unknown", Kind::Raw, kGeneric, 0, port("161", 1161), 0, 0, -1},
        {"raw 161 is the SNMP port", Kind::Raw, kGeneric, 0, port("161", 161), range, IDC_RAW_PORT_NUMBER, -1},
        {"raw equal to the SNMP port", Kind::Raw, kNamed, 1, port("9200", 9200), range, IDC_RAW_PORT_NUMBER, -1},
        {"raw empty", Kind::Raw, kNamed, 1, port("", 161), range, IDC_RAW_PORT_NUMBER, -1},
        {"raw 0", Kind::Raw, kNamed, 1, port("0", 161), range, IDC_RAW_PORT_NUMBER, -1},
        {"raw 65536", Kind::Raw, kNamed, 1, port("65536", 161), range, IDC_RAW_PORT_NUMBER, -1},
        {"raw 99999", Kind::Raw, kNamed, 1, port("99999", 161), range, IDC_RAW_PORT_NUMBER, -1},
        {"raw 65535", Kind::Raw, kNamed, 1, port("65535", 161), 0, 0, -1},
        {"raw pasted letters", Kind::Raw, kNamed, 1, port("91a", 161), range, IDC_RAW_PORT_NUMBER, -1},
        // SNMP: port, community names.
        {"snmp 161 known", Kind::Snmp, kNamed, 1, snmpPort("161", 9100), 0, 0, -1},
        {"snmp 443 known", Kind::Snmp, kNamed, 1, snmpPort("443", 9100), range, IDC_SNMP_UDP_PORT, -1},
        {"snmp 631 known", Kind::Snmp, kNamed, 1, snmpPort("631", 9100), range, IDC_SNMP_UDP_PORT, -1},
        {"snmp 80 known", Kind::Snmp, kNamed, 1, snmpPort("80", 9100), 0, 0, -1},
        {"snmp 80 unknown", Kind::Snmp, kGeneric, 0, snmpPort("80", 9100), range, IDC_SNMP_UDP_PORT, -1},
        {"snmp 161 unknown", Kind::Snmp, kGeneric, 0, snmpPort("161", 9100), 0, 0, -1},
        {"snmp equal to the RAW port", Kind::Snmp, kNamed, 1, snmpPort("9100", 9100), range, IDC_SNMP_UDP_PORT, -1},
        {"snmp empty port", Kind::Snmp, kNamed, 1, snmpPort("", 9100), range, IDC_SNMP_UDP_PORT, -1},
        {"snmp 70000", Kind::Snmp, kNamed, 1, snmpPort("70000", 9100), range, IDC_SNMP_UDP_PORT, -1},
        {"snmp empty read community", Kind::Snmp, kNamed, 1, one(IDC_SNMP_READ_COMMUNITY, ""), range,
         IDC_SNMP_READ_COMMUNITY, -1},
        {"snmp pasted space in community", Kind::Snmp, kGeneric, 1, one(IDC_SNMP_WRITE_COMMUNITY, "pub lic"), range,
         IDC_SNMP_WRITE_COMMUNITY, -1},
        {"snmp backslash in community", Kind::Snmp, kGeneric, 1, one(IDC_SNMP_READ_COMMUNITY, "a\\b"), range,
         IDC_SNMP_READ_COMMUNITY, -1},
        {"snmp hidden v3 passwords unchecked", Kind::Snmp, kNamed, 1, one(IDC_SNMP_READ_AUTH_PASSWORD, "short"), 0, 0, -1},
        // Auto logout: empty before the range, then 1-60.
        {"logout admin empty", Kind::AutoLogout, kGeneric, 1, one(IDC_LOGOUT_ADMIN_TIME, ""), range,
         IDC_LOGOUT_ADMIN_TIME, -1},
        {"logout admin 0", Kind::AutoLogout, kGeneric, 1, one(IDC_LOGOUT_ADMIN_TIME, "0"), range, IDC_LOGOUT_ADMIN_TIME, -1},
        {"logout admin 61", Kind::AutoLogout, kNamed, 1, one(IDC_LOGOUT_ADMIN_TIME, "61"), range, IDC_LOGOUT_ADMIN_TIME, -1},
        {"logout user 0", Kind::AutoLogout, kNamed, 1, one(IDC_LOGOUT_USER_TIME, "0"), range, IDC_LOGOUT_USER_TIME, -1},
        {"logout 1 and 60", Kind::AutoLogout, kNamed, 1,
         [](CNetworkDialog& d) { Text(d, IDC_LOGOUT_ADMIN_TIME, "1"); Text(d, IDC_LOGOUT_USER_TIME, "60"); }, 0, 0, -1},
        // The address filter never refuses: its ranges are never shown.
        {"filter with both switches on", Kind::Filter, kNamed, 1,
         [](CNetworkDialog& d) { d.CheckDlgButton(IDC_FILTER_PERMISSION, true); d.CheckDlgButton(IDC_FILTER_REFUSAL, true); },
         0, 0, -1},
    };
}

// A user types into a dialog and ends it from the keyboard.
struct EnterCase {
    const char* name;
    Kind kind;
    std::function<void(CNetworkDialog&)> type;
    int field;                       // where Return is pressed
    std::vector<StoredItem> stored;  // after an accepted OK
    QnkResult code;                  // the refusal's message, 0 when accepted
};

std::vector<EnterCase> EnterCases()
{
    // Unchecks the automatic domain switch before typing the domain, so OK validates and stores
    // the typed domain. The first server is typed into its text field, which the kGeneric | kNamed
    // mask shows.
    const auto dns = [](const char* domain) {
        return [=](CNetworkDialog& d) {
            Text(d, IDC_DNS_HOST_NAME, "lab");
            d.CheckDlgButton(IDC_DNS_DOMAIN_AUTO, false);
            Text(d, IDC_DNS_DOMAIN_NAME, domain);
            Text(d, IDC_DNS_SERVER_TEXT[0], "192.168.0.53");
        };
    };
    // "dns refused" presses Return in the domain field itself. A leading hyphen must bring
    // E_DOMAIN_NAME_INVALID and store nothing, so its stored list is empty.
    return {
        {"dns", Kind::Dns, dns("lab.example"), IDC_DNS_SERVER_TEXT[0],
         {{kDnsSection, "DNS_DOMAIN_NAME", QStringLiteral("lab.example")},
          {kDnsSection, kDnsServerTextItems[0], QStringLiteral("192.168.0.53")}}, 0},
        {"dns refused", Kind::Dns, dns("-bad.example"), IDC_DNS_DOMAIN_NAME, {}, E_DOMAIN_NAME_INVALID},
        {"snmp", Kind::Snmp, [](CNetworkDialog& d) { Text(d, IDC_SNMP_UDP_PORT, "1161"); }, IDC_SNMP_UDP_PORT,
         {{kSnmpSection, kSnmpPortItem, 1161}}, 0},
        {"bonjour", Kind::Bonjour, [](CNetworkDialog& d) { Text(d, IDC_BONJOUR_NAME, "Lab printer"); }, IDC_BONJOUR_NAME,
         {{"BONJOUR_SET_DLG", "BONJOUR_NAME", QStringLiteral("Lab printer")}}, 0},
    };
}

}  // namespace

// QtTest runs every private slot below as one test function, with init and cleanup around each.
class NetworkDialogsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Sets the program's font once, before any dialog is laid out, for all layout and screenshot
    // checks.
    void initTestCase() { UseProgramFont(); }
    // Each test function gets a fresh MessageBoxScript, whose records() collect the message boxes
    // the dialogs raise. Loops call clear() to reset it between cases.
    void init() { m_boxes = std::make_unique<qnk::MessageBoxScript>(); }
    void cleanup() { m_boxes.reset(); }

    void okStoresEveryItemAsLoaded()
    {
        for (const RoundTripCase& c : RoundTripCases()) {
            const QString name = QStringLiteral("%1 at %2").arg(QString::fromLatin1(c.name), MaskName(c.mask));
            // StartCase runs before the items are stored, so the stored values are what the dialog
            // loads.
            QVERIFY(StartCase(c.mask, c.knownModel));
            for (const RoundTripItem& item : c.items)
                Store(item.stored);
            // The snapshot is taken after storing, so the store's state just before Open is the
            // baseline.
            const QStringList before = SettingTablesSnapshot();
            auto dialog = Open(c.kind);
            QVERIFY2(dialog->SendCommand(KindOf(c.kind).okId), qPrintable(name));
            // When OK is refused, the first message box's text is added to explain the failure.
            QVERIFY2(dialog->IsEnded() && dialog->ModalResult() == IDOK,
                     qPrintable(name + QStringLiteral(": ") +
                                (m_boxes->records().empty() ? QString() : m_boxes->records().front().text)));
            for (const RoundTripItem& item : c.items) {
                QVERIFY2(Stored(item.stored) == item.afterOk,
                         qPrintable(name + QStringLiteral(" / ") + QString::fromLatin1(item.stored.item) +
                                    QStringLiteral(": ") + Stored(item.stored).toString()));
                // Writing the loaded value back after its check makes the listed items match the
                // snapshot again. The difference below then shows only changes to items the case
                // does not list.
                Store(item.stored);
            }
            // Nothing else moved.
            const std::string difference = SnapshotDifference(before, SettingTablesSnapshot());
            QVERIFY2(difference.empty(), qPrintable(name + QStringLiteral(": ") + QString::fromStdString(difference)));
        }
    }

    void cancelStoresNothing()
    {
        // Every dialog under both masks, each with a fresh StartCase and snapshot.
        for (std::uint32_t mask : {kGeneric, kNamed}) {
            for (const DialogKind& k : kDialogs) {
                QVERIFY(StartCase(mask));
                const QStringList before = SettingTablesSnapshot();
                auto dialog = Open(k.kind);
                // Every control is changed, so a dialog that stored anything before or on Cancel
                // would show up in the snapshot difference.
                ChangeEverything(*dialog);
                dialog->SendCommand(k.cancelId);
                QVERIFY2(dialog->IsEnded() && dialog->ModalResult() == IDCANCEL, k.name);
                const std::string difference = SnapshotDifference(before, SettingTablesSnapshot());
                QVERIFY2(difference.empty(), qPrintable(QString::fromLatin1(k.name) + QStringLiteral(": ") +
                                                        QString::fromStdString(difference)));
            }
        }
    }

    void changedControlsReachTheStoreOnOk()
    {
        // One change per dialog a user would make, and the item it must reach.
        struct Case {
            Kind kind;
            std::uint32_t mask;
            std::function<void(CNetworkDialog&)> change;
            StoredItem expected;
        };
        const Case cases[] = {
            {Kind::Dns, kGeneric, [](CNetworkDialog& d) { Address(d, IDC_DNS_SERVER_ADDRESS[1], "10.9.8.7"); },
             {"DNS_CONF_DLG", "DNS_IP_ADDR2_4", 7}},
            {Kind::Dns, kNamed, [](CNetworkDialog& d) { d.CheckDlgButton(IDC_DNS_DOMAIN_AUTO, false); },
             {"DNS_CONF_DLG", "DNS_DOMAIN_NAME_AUTOMATIC_ACQUTION", 1}},
            {Kind::Ipp, kNamed, [](CNetworkDialog& d) { d.CheckDlgButton(IDC_IPP_PRINT_JOB, false); },
             {"IPP_SET_DLG", "IPP_PRINT_JOB", 1}},
            {Kind::Snmp, kNamed, [](CNetworkDialog& d) {
                 auto* combo = d.GetDlgItemAs<QComboBox>(IDC_SNMP_WRITE);
                 // The entry is found by its text from StringByKey, so the case does not depend on
                 // the combo's order.
                 combo->setCurrentIndex(combo->findText(StringByKey(QStringLiteral("STR_DLG_SNMP_CMB_WRITE_ENABLE"))));
             },
             {"SNMP_SET_DLG", "SNMP_WRITE", 0}},
            {Kind::Smb, kGeneric, [](CNetworkDialog& d) { d.GetDlgItemAs<QComboBox>(IDC_SMB_USER_AUTH)->setCurrentIndex(1); },
             {"SMB_SET_DLG", "SMB_USER_AUTHENTICATION", 1}},
            {Kind::Filter, kNamed, [](CNetworkDialog& d) { d.CheckDlgButton(IDC_FILTER_REFUSAL, true); },
             {"ADD_FILTER_DLG", "ADDRESS_FILTER_ACCESS_REFUSE", 0}},
            {Kind::Raw, kNamed, [](CNetworkDialog& d) { Text(d, IDC_RAW_PORT_NUMBER, "9105"); },
             {"RAW_PORT_SET_DLG", "IPP_RAW_PORT_NO", 9105}},
            {Kind::AutoLogout, kNamed, [](CNetworkDialog& d) { Text(d, IDC_LOGOUT_USER_TIME, "07"); },
             {"AUTO_LOGOUTT_DLG", "USER_MODE_LOGOUT_TIME", 7}},
            {Kind::Wsd, kNamed, [](CNetworkDialog& d) { d.CheckDlgButton(IDC_WSD_SECURE_MODE, true); },
             {"WSD_PRINT_DLG", "WSD_PRINT_SECURE_MODE", 1}},
        };
        for (const Case& c : cases) {
            QVERIFY(StartCase(c.mask));
            auto dialog = Open(c.kind);
            c.change(*dialog);
            dialog->SendCommand(KindOf(c.kind).okId);
            // The item name labels a failure to accept.
            QVERIFY2(dialog->ModalResult() == IDOK, c.expected.item);
            QCOMPARE(Stored(c.expected), c.expected.value);
        }
    }

    void validationRefusesWithTheCodeAndFocus()
    {
        for (const CheckCase& c : CheckCases()) {
            const QString name = QString::fromLatin1(c.name);
            QVERIFY(StartCase(c.mask, c.knownModel));
            m_boxes->clear();
            auto dialog = Open(c.kind);
            // The window is activated so the focus a refusal moves shows up in focusWidget.
            dialog->activateWindow();
            c.enter(*dialog);
            // The snapshot is taken after typing, so only what OK stores is compared.
            const QStringList before = SettingTablesSnapshot();
            dialog->SendCommand(KindOf(c.kind).okId);
            if (c.code == 0) {
                QVERIFY2(dialog->IsEnded() && dialog->ModalResult() == IDOK,
                         qPrintable(name + QStringLiteral(": ") +
                                    (m_boxes->records().empty() ? QString() : m_boxes->records().front().text)));
                QVERIFY2(m_boxes->records().empty(), qPrintable(name));
                continue;
            }
            QVERIFY2(!dialog->IsEnded(), qPrintable(name + QStringLiteral(" was accepted")));
            // A refusal raises exactly one message, owned by the dialog.
            QVERIFY2(m_boxes->records().size() == 1, qPrintable(name));
            QCOMPARE(m_boxes->records().front().text, MessageText(c.code));
            QCOMPARE(m_boxes->records().front().owner, dialog.get());
            QWidget* expected = dialog->GetDlgItem(c.failCtrl);
            // For an address control the focus must be on one of its fields, the one at index
            // failField.
            if (c.failField >= 0)
                expected = dialog->GetDlgItemAs<CMyIPAddressCtrl>(c.failCtrl)->Field(c.failField);
            QVERIFY2(dialog->focusWidget() == expected, qPrintable(name + QStringLiteral(": focus wrong")));
            // A refused edit is focused with its whole text selected.
            if (auto* edit = qobject_cast<QLineEdit*>(expected); edit && c.failField < 0)
                QVERIFY2(edit->selectedText() == edit->text(), qPrintable(name + QStringLiteral(": text not selected")));
            QVERIFY2(SnapshotDifference(before, SettingTablesSnapshot()).empty(), qPrintable(name + QStringLiteral(" stored")));
        }
    }

    // Return in the field a user typed into ends the dialog exactly as Space on OK does: through
    // the dialog's own OK, its checks, its message and its store.
    void returnInAFieldIsOk_data()
    {
        // Rows carry an index into EnterCases rather than the case itself. The test function
        // rebuilds the cases and picks one by index.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("returnKey");
        const std::vector<EnterCase> cases = EnterCases();
        for (std::size_t i = 0; i < cases.size(); ++i) {
            // Each case runs twice, once with Return in the typed field and once with Space on OK,
            // and both must end the same way.
            for (const bool returnKey : {true, false}) {
                const QString way = returnKey ? QStringLiteral(", Return") : QStringLiteral(", Space on OK");
                QTest::newRow(qPrintable(QString::fromLatin1(cases[i].name) + way)) << static_cast<int>(i) << returnKey;
            }
        }
    }
    void returnInAFieldIsOk()
    {
        QFETCH(int, index);
        QFETCH(bool, returnKey);
        const EnterCase c = EnterCases().at(static_cast<std::size_t>(index));
        // The variant whose service-man mode shows these dialogs.
        QVERIFY(StartCase(kGeneric | kNamed));
        m_boxes->clear();
        auto dialog = Open(c.kind);
        dialog->activateWindow();
        // Key clicks and focus changes need the window to be active first.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        c.type(*dialog);
        const QStringList before = SettingTablesSnapshot();
        // Return goes to the field the user typed into, and Space goes to the OK button.
        QWidget* pressed = dialog->GetDlgItem(returnKey ? c.field : KindOf(c.kind).okId);
        QVERIFY(pressed && pressed->isEnabled());
        // Focus comes with the reason a Tab key would give, as when a user tabs to the control.
        pressed->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pressed, returnKey ? Qt::Key_Return : Qt::Key_Space);
        QCoreApplication::processEvents();  // the field hands its Return on to the dialog
        QStringList boxes;
        for (const qnk::MessageBoxRecord& box : m_boxes->records())
            boxes << box.text;
        // A refusal keeps the dialog open, shows exactly the expected message and stores nothing.
        if (c.code != 0) {
            QVERIFY2(!dialog->IsEnded(), "closed");
            QCOMPARE(boxes, QStringList{MessageText(c.code)});
            QVERIFY2(SnapshotDifference(before, SettingTablesSnapshot()).empty(), "stored");
            return;
        }
        // Acceptance means IDOK, no message, and each listed item stored with its value.
        QVERIFY2(dialog->IsEnded() && dialog->ModalResult() == IDOK, qPrintable(boxes.join(u'|')));
        QVERIFY(boxes.isEmpty());
        for (const StoredItem& item : c.stored)
            QVERIFY2(Stored(item) == item.value, qPrintable(QString::fromLatin1(item.item) + QStringLiteral(": ") + Stored(item).toString()));
    }

    void passwordsEchoStarsRefuseCopyAndKeepTheLastAcceptedText()
    {
        struct Case {
            Kind kind;
            int id;
            std::uint32_t mask;
        };
        // The IPP password and two SNMP passwords, under alternating masks.
        for (const Case c : {Case{Kind::Ipp, IDC_IPP_PASSWORD, kGeneric}, Case{Kind::Snmp, IDC_SNMP_READ_AUTH_PASSWORD, kNamed},
                             Case{Kind::Snmp, IDC_SNMP_WRITE_PRIV_PASSWORD, kGeneric}}) {
            QVERIFY(StartCase(c.mask));
            auto dialog = Open(c.kind);
            // Fetched as CMyEdit because the test reads its m_bNoCopy member.
            auto* edit = dialog->GetDlgItemAs<CMyEdit>(c.id);
            QVERIFY(edit);
            QCOMPARE(edit->echoMode(), QLineEdit::Password);
            QVERIFY(edit->m_bNoCopy != 0);
            // Character 42 is '*', so the field shows stars.
            QVERIFY(edit->styleSheet().contains(QStringLiteral("lineedit-password-character: 42")));
            dialog->SetDlgItemText(c.id, QStringLiteral("abcdefgh"));
            // A character the field's input type refuses (pasted) puts the last accepted text back.
            dialog->SetDlgItemText(c.id, QStringLiteral("abcdefgh\u00e9"));
            QCOMPARE(edit->text(), QStringLiteral("abcdefgh"));
        }
    }

    // Every text field of every dialog, under each variant (and model knowledge) that lets the
    // user type into it: a text with a letter the device character set has no place for is refused
    // with the invalid-input message, the focus on that field, and nothing is stored.
    void everyTextFieldRefusesWhatTheDeviceCannotHold()
    {
        // U+0100, the first code point past Latin-1, followed by a digit.
        const QString typed = QStringLiteral("\u01009");
        for (const DialogKind& k : kDialogs) {
            const qnk::BindingTable& table = TableOf(k.kind);
            // Besides the two variant masks, a third mask 0x800 is tried, each with both model
            // settings.
            for (const std::uint32_t mask : {kGeneric, kNamed, 0x800u}) {
                for (const int knownModel : {0, 1}) {
                    for (const qnk::Binding& row : table.rows) {
                        // Only Text rows with a stored item are tried.
                        if (row.kind != qnk::BindKind::Text || !row.item)
                            continue;
                        // Each row gets a fresh dialog, so no other field holds a refused text
                        // that could fail first.
                        QVERIFY(StartCase(mask, knownModel));
                        m_boxes->clear();
                        auto dialog = Open(k.kind);
                        auto* edit = dialog->GetDlgItemAs<QLineEdit>(row.ctrlId);
                        // Skips rows a user cannot type into: the row does not apply to the
                        // context, the control is not a line edit, or it is hidden, disabled or
                        // read-only.
                        if ((row.applies && !row.applies(dialog->Context())) || !edit || !dialog->IsShown(row.ctrlId) ||
                            !edit->isEnabled() || edit->isReadOnly())
                            continue;
                        const QString name = QStringLiteral("%1 at %2, model %3: %4")
                                                 .arg(QString::fromLatin1(k.name), MaskName(mask))
                                                 .arg(knownModel)
                                                 .arg(QString::fromLatin1(row.item));
                        dialog->activateWindow();
                        const QStringList before = SettingTablesSnapshot();
                        dialog->SetDlgItemText(row.ctrlId, typed);
                        const bool putBack = edit->text() != typed;  // the field refused the paste itself
                        dialog->SendCommand(k.okId);
                        if (putBack) {
                            // When the field put its last text back, the only requirement is that
                            // OK does not end with the field blank.
                            QVERIFY2(edit->text() != QString() || !dialog->IsEnded(), qPrintable(name));
                            continue;
                        }
                        QVERIFY2(!dialog->IsEnded(), qPrintable(name + QStringLiteral(" was accepted")));
                        QVERIFY2(m_boxes->records().size() == 1, qPrintable(name));
                        // A typed text that stayed in the field must be refused with the
                        // invalid-range message, the focus on that field and nothing stored.
                        QCOMPARE(m_boxes->records().front().text, MessageText(E_INVALID_RANGE_VALUE));
                        QVERIFY2(dialog->focusWidget() == edit, qPrintable(name + QStringLiteral(": focus wrong")));
                        QVERIFY2(SnapshotDifference(before, SettingTablesSnapshot()).empty(),
                                 qPrintable(name + QStringLiteral(" stored")));
                    }
                }
            }
        }
    }

    // Every password field of every page and dialog: a stored password, OK (or the page's save)
    // without touching anything, and the password is kept - also one the field's input type would
    // refuse (the page then names the field, or stores it as it was where the field is not
    // checked). The field's own "last accepted text" rule must not blank it while it loads.
    void storedPasswordsSurviveOkUntouched()
    {
        // What the test does with a page or a dialog: its password field's text, and OK (true when
        // it was accepted; refused, the failing control is reported).
        struct Opened {
            // Returns the password field's text as shown after loading.
            std::function<QString()> shown;
            // Presses OK or saves. Returns true when accepted; on a refusal it sets its argument
            // to the control that failed.
            std::function<bool(QWidget*&)> ok;
        };
        const auto dialog = [](Kind kind, int id) {
            return [kind, id]() {
                // A shared_ptr lets both lambdas own the dialog, keeping it alive after this
                // factory returns.
                std::shared_ptr<CNetworkDialog> d = Open(kind);
                return Opened{[d, id] { return d->GetDlgItemText(id); },
                              [d, kind](QWidget*& failing) {
                                  d->SendCommand(KindOf(kind).okId);
                                  failing = d->focusWidget();
                                  return d->IsEnded();
                              }};
            };
        };
        const auto page = [](auto make, int id) {
            return [make, id]() {
                auto p = make();
                // A page is accepted when SaveSettings returns QNK_OK, and the control it reports
                // becomes the failing one.
                return Opened{[p, id] { return p->page.GetDlgItemText(id); },
                              [p](QWidget*& failing) { return p->page.SaveSettings(&failing) == QNK_OK; }};
            };
        };
        // The e-mail and LDAP pages are opened as shown pages, not through Open.
        const auto email = [] { return std::make_shared<ShownPage<CEmailSetDlg>>(); };
        const auto ldap = [] { return std::make_shared<ShownPage<CLdapSetDlg>>(); };
        struct Case {
            const char* section;
            const char* item;
            int id;
            std::uint32_t mask;
            int knownModel;
            std::function<Opened()> open;
        };
        // Every password field covered, each paired with a mask and model setting under which it
        // is shown.
        const Case cases[] = {
            {"IPP_SET_DLG", "IPP_PASSWORD", IDC_IPP_PASSWORD, kGeneric, 1, dialog(Kind::Ipp, IDC_IPP_PASSWORD)},
            {"IPP_SET_DLG", "IPP_PASSWORD", IDC_IPP_PASSWORD, kNamed, 0, dialog(Kind::Ipp, IDC_IPP_PASSWORD)},
            {"SNMP_SET_DLG", "SNMP_READ_AUTH_PASSWORD", IDC_SNMP_READ_AUTH_PASSWORD, kNamed, 1,
             dialog(Kind::Snmp, IDC_SNMP_READ_AUTH_PASSWORD)},
            {"SNMP_SET_DLG", "SNMP_READ_PRIV_PASSWORD", IDC_SNMP_READ_PRIV_PASSWORD, kNamed, 1,
             dialog(Kind::Snmp, IDC_SNMP_READ_PRIV_PASSWORD)},
            {"SNMP_SET_DLG", "SNMP_WRITE_AUTH_PASSWORD", IDC_SNMP_WRITE_AUTH_PASSWORD, kGeneric, 1,
             dialog(Kind::Snmp, IDC_SNMP_WRITE_AUTH_PASSWORD)},
            {"SNMP_SET_DLG", "SNMP_WRITE_PRIV_PASSWORD", IDC_SNMP_WRITE_PRIV_PASSWORD, kGeneric, 1,
             dialog(Kind::Snmp, IDC_SNMP_WRITE_PRIV_PASSWORD)},
            {"EMAIL_SET_DLG", "EMAIL_POP3_PASS", IDC_ES_POP3_PASSWORD, kNamed, 1, page(email, IDC_ES_POP3_PASSWORD)},
            {"EMAIL_SET_DLG", "EMAIL_SMTP_PW", IDC_ES_SMTP_PASSWORD, kGeneric, 1, page(email, IDC_ES_SMTP_PASSWORD)},
            {"LDAP_SET_DLG", "LDAP_PASS", IDC_LDAP_PASSWORD, kNamed, 1, page(ldap, IDC_LDAP_PASSWORD)},
        };
        for (const Case& c : cases) {
            // The second password holds a non-ASCII letter that the field's input type may refuse.
            // It must still load and stay stored.
            for (const QString& password : {QStringLiteral("s3cret!pw"), QStringLiteral("p\u00e4sswort")}) {
                const QString name = QStringLiteral("%1 at %2 / %3").arg(QString::fromLatin1(c.item), MaskName(c.mask), password);
                QVERIFY(StartCase(c.mask, c.knownModel));
                const QString section = QString::fromLatin1(c.section);
                SetSettingString(section, QString::fromLatin1(c.item), password);
                const Opened opened = c.open();
                // The field's last-accepted-text rule must not blank the password while it loads.
                QVERIFY2(opened.shown() == password, qPrintable(name + QStringLiteral(": blanked at load")));
                QWidget* failing = nullptr;
                const bool accepted = opened.ok(failing);
                // The store keeps the password whether OK was accepted or refused.
                QVERIFY2(GetSettingString(section, QString::fromLatin1(c.item)) == password, qPrintable(name));
                if (!accepted)
                    QVERIFY2(failing && failing->property("ctrlId").toInt() == c.id,
                             qPrintable(name + QStringLiteral(": refused on another field")));
            }
        }
    }

    // Under every mask each DNS server has exactly one field shown, enabled, and what is typed
    // there reaches the store on OK: the named variants' text, the generic variants' octets.
    void dnsServersAreEnteredInTheOneFieldShown()
    {
        const char* const addresses[3] = {"192.168.0.53", "10.0.0.1", "172.16.5.9"};
        // Runs once for each mask in kEveryMask.
        for (std::uint32_t mask : kEveryMask) {
            const QString name = MaskName(mask);
            QVERIFY(StartCase(mask));
            auto dialog = Open(Kind::Dns);
            dialog->SetDlgItemText(IDC_DNS_HOST_NAME, QStringLiteral("lab"));
            for (std::size_t i = 0; i < 3; ++i) {
                // Each server must show exactly one field, either the octet control or the text
                // edit.
                const bool octets = dialog->IsShown(IDC_DNS_SERVER_ADDRESS[i]);
                const bool text = dialog->IsShown(IDC_DNS_SERVER_TEXT[i]);
                QVERIFY2(octets != text, qPrintable(name + QStringLiteral(": server %1 shows %2 fields").arg(i + 1).arg(octets + text)));
                const int shown = octets ? IDC_DNS_SERVER_ADDRESS[i] : IDC_DNS_SERVER_TEXT[i];
                QVERIFY2(dialog->IsItemEnabled(shown), qPrintable(name + QStringLiteral(": server %1 disabled").arg(i + 1)));
                if (octets)
                    Address(*dialog, shown, addresses[i]);
                else
                    Text(*dialog, shown, addresses[i]);
            }
            dialog->SendCommand(IDC_DNS_OK);
            QVERIFY2(dialog->ModalResult() == IDOK, qPrintable(name));
            // This test counts a mask as named when any bit of 0xff00 is set.
            const bool named = (mask & 0xff00) != 0;
            for (std::size_t i = 0; i < 3; ++i) {
                // Named masks store the typed text and leave the octets at 0.0.0.0. Generic masks
                // store the octets and leave the text empty.
                const QString stored = GetSettingString(QString::fromLatin1(kDnsSection), QString::fromLatin1(kDnsServerTextItems[i]));
                QStringList octets;
                for (const char* item : DnsServerOctets()[i].items)
                    octets << QString::number(GetSettingInt(QString::fromLatin1(kDnsSection), QString::fromLatin1(item)));
                const QString expectedOctets = named ? QStringLiteral("0.0.0.0") : QString::fromLatin1(addresses[i]);
                QVERIFY2(stored == (named ? QString::fromLatin1(addresses[i]) : QString()),
                         qPrintable(name + QStringLiteral(": text %1 = %2").arg(i + 1).arg(stored)));
                QVERIFY2(octets.join(QLatin1Char('.')) == expectedOctets,
                         qPrintable(name + QStringLiteral(": octets %1 = %2").arg(i + 1).arg(octets.join(QLatin1Char('.')))));
            }
        }
    }

    void ippShowsTheVariantsRowsStacked()
    {
        struct Case {
            std::uint32_t mask;
            std::vector<int> shown;
            std::vector<int> hidden;
        };
        // Ids that each variant shows or hides, checked before the layout.
        const Case cases[] = {
            {kNamed, {1423, 1425, 1439, 1444, IDC_IPP_OK}, {1420, 1427, 1429, 1431, 1452, 1454, 1460, 1462}},
            {kGeneric, {1423, 1429, 1433, 1456, 1458, IDC_IPP_OK}, {1420, 1427, 1431, 1446, 1452, 1461, 1462}},
        };
        for (const Case& c : cases) {
            QVERIFY(StartCase(c.mask));
            auto dialog = Open(Kind::Ipp);
            for (int id : c.shown)
                QVERIFY2(dialog->IsShown(id), qPrintable(QString::number(id)));
            for (int id : c.hidden)
                QVERIFY2(!dialog->IsShown(id), qPrintable(QString::number(id)));
            // Known model: the device's own name and place, read-only.
            QVERIFY(dialog->GetDlgItemAs<QLineEdit>(IDC_IPP_PRINTER_NAME)->isReadOnly());
            const QWidget* name = dialog->GetDlgItem(IDC_IPP_PRINTER_NAME);
            const QWidget* label = dialog->GetDlgItem(1422);
            // The name's label shares its row. The place sits 8 pixels below the name, and the
            // dialog ends 16 pixels below OK.
            QCOMPARE(label->y(), name->y());
            const QWidget* place = dialog->GetDlgItem(IDC_IPP_PRINTER_LOCATION);
            QCOMPARE(place->y(), name->y() + name->height() + 8);
            const QWidget* ok = dialog->GetDlgItem(IDC_IPP_OK);
            QCOMPARE(dialog->GetDlgItem(IDC_IPP_CANCEL)->y(), ok->y());
            QCOMPARE(dialog->height(), ok->y() + ok->height() + 16);
            ExpectReadable(*dialog, EditTexts::LeftOut);
        }
        // With an unknown model the printer name is the dialog's own and stays editable.
        QVERIFY(StartCase(kGeneric, 0));
        auto dialog = Open(Kind::Ipp);
        QVERIFY(!dialog->GetDlgItemAs<QLineEdit>(IDC_IPP_PRINTER_NAME)->isReadOnly());
    }

    void snmpNamedVariantPacksItsRowsTightly()
    {
        QVERIFY(StartCase(kNamed));
        auto dialog = Open(Kind::Snmp);
        const auto top = [&](int id) { return dialog->GetDlgItem(id)->y(); };
        for (int id : {1750, 1759, 1760, 1761, 1762, 1763, 1764, 1765, 1766, 1767, 1768})
            QVERIFY2(dialog->IsShown(id), qPrintable(QString::number(id)));
        for (int id : {1752, 1771, 1775, 1781, 1794})
            QVERIFY2(!dialog->IsShown(id), qPrintable(QString::number(id)));
        // Controls 1759 and 1761 share 1760's row, and 1762 starts 2 pixels below it. OK sits 6
        // pixels below 1768, and the dialog ends 6 pixels below OK.
        QCOMPARE(top(1761), top(1760));
        QCOMPARE(top(1759), top(1760));
        QCOMPARE(top(1762), top(1760) + dialog->GetDlgItem(1760)->height() + 2);
        QCOMPARE(top(IDC_SNMP_OK), top(1768) + dialog->GetDlgItem(1768)->height() + 6);
        QCOMPARE(dialog->height(), top(IDC_SNMP_OK) + dialog->GetDlgItem(IDC_SNMP_OK)->height() + 6);
        ExpectReadable(*dialog, EditTexts::LeftOut);
    }

    void wsdAndFilterCompactTheirShownRows()
    {
        QVERIFY(StartCase(kNamed));
        // Stores a device name so the read-only WSD field has a text to show.
        SetSettingString(QStringLiteral("MACHINE_SET_DLG"), QStringLiteral("MACHINE_DEVICE_NAME_EDT"), QStringLiteral("Lab"));
        auto wsd = Open(Kind::Wsd);
        QVERIFY(!wsd->IsShown(IDC_WSD_SECURE_MODE));
        // With the secure mode row hidden, the device name moves up to that row's position.
        QCOMPARE(wsd->GetDlgItem(IDC_WSD_DEVICE_NAME)->y(), wsd->GetDlgItem(IDC_WSD_SECURE_MODE)->y());
        QCOMPARE(wsd->GetDlgItemText(IDC_WSD_DEVICE_NAME), QStringLiteral("Lab"));
        QVERIFY(wsd->GetDlgItemAs<QLineEdit>(IDC_WSD_DEVICE_NAME)->isReadOnly());
        ExpectReadable(*wsd, EditTexts::LeftOut);

        auto filter = Open(Kind::Filter);
        // Every id from the first range control up to 1498 is hidden, except the refusal switch.
        for (int id = IDC_FILTER_PERMISSION_FIRST; id <= 1498; ++id) {
            if (id != IDC_FILTER_REFUSAL)
                QVERIFY2(!filter->IsShown(id), qPrintable(QString::number(id)));
        }
        const QWidget* permission = filter->GetDlgItem(IDC_FILTER_PERMISSION);
        const QWidget* refusal = filter->GetDlgItem(IDC_FILTER_REFUSAL);
        // The refusal switch sits two permission-switch heights below the permission switch.
        QCOMPARE(refusal->y() - permission->y(), 2 * permission->height());
        ExpectReadable(*filter, EditTexts::LeftOut);
    }

    // No variant shows the ranges: the switches' rules must never enable one, whatever the
    // switches' state after the load and after each click.
    void filterSwitchesLeaveTheRangesDisabled()
    {
        const int kLastRange = 1498;
        for (std::uint32_t mask : kEveryMask) {
            for (const int loaded : {0, 1}) {
                QVERIFY(StartCase(mask));
                // Inverted items: 0 checks the switch.
                SetSettingInt(QString::fromLatin1(kAddressFilterSection), QStringLiteral("ADDRESS_FILTER_ACCESS_PERMISSION"), loaded);
                // Loaded as 0, the permission switch starts checked and the refusal switch
                // unchecked; loaded as 1, the other way round.
                SetSettingInt(QString::fromLatin1(kAddressFilterSection), QStringLiteral("ADDRESS_FILTER_ACCESS_REFUSE"), 1 - loaded);
                auto filter = Open(Kind::Filter);
                const QString name = MaskName(mask) + QStringLiteral(" loaded %1").arg(loaded);
                const auto expectRangesOff = [&](const char* when) {
                    for (int id = IDC_FILTER_PERMISSION_FIRST; id <= kLastRange; ++id) {
                        if (id == IDC_FILTER_REFUSAL)
                            continue;
                        QVERIFY2(!filter->IsShown(id) && !filter->IsItemEnabled(id),
                                 qPrintable(name + QStringLiteral(" %1: %2").arg(QString::fromLatin1(when)).arg(id)));
                    }
                };
                expectRangesOff("after the load");
                // Three clicks, permission, refusal and permission again, with the ranges checked
                // after each one.
                for (const int id : {IDC_FILTER_PERMISSION, IDC_FILTER_REFUSAL, IDC_FILTER_PERMISSION}) {
                    filter->GetDlgItemAs<QAbstractButton>(id)->click();
                    expectRangesOff("after a click");
                }
            }
        }
    }

    void ippJobSizeIsGroupedWithItsUnit()
    {
        QVERIFY(StartCase(kGeneric));
        // 1000003 must appear as "1,000,003" followed by the unit text.
        SetSettingInt(QStringLiteral("IPP_SET_DLG"), QString::fromLatin1(kIppJobSizeItem), 1000003);
        auto dialog = Open(Kind::Ipp);
        QVERIFY(dialog->GetDlgItemText(IDC_IPP_JOB_SIZE).startsWith(QStringLiteral("1,000,003")));
        QVERIFY(dialog->GetDlgItemText(IDC_IPP_JOB_SIZE).endsWith(StringByKey(QString::fromLatin1(kIppJobSizeUnitKey))));
    }

    // Under every mask, for a known and an unknown model (whose IPP name is its own): nothing
    // overlaps, no text is cut (labels, buttons, the edits' loaded texts), no hidden row leaves an
    // empty band, and Tab walks every control in reading order and back.
    void screenshots()
    {
        // Their rows stand where their own layout rule puts them, with the gaps it gives.
        const std::set<Kind> placedByTheirRule{Kind::Ipp, Kind::Snmp, Kind::Filter};
        for (std::uint32_t mask : kEveryMask) {
            for (int knownModel : {1, 0}) {
                for (const DialogKind& k : kDialogs) {
                    QVERIFY(StartCase(mask, knownModel));
                    auto dialog = Open(k.kind);
                    const QString name = QStringLiteral("%1_%2%3").arg(QString::fromLatin1(k.name), MaskName(mask),
                                                                        knownModel ? QString() : QStringLiteral("_unknown"));
                    // Checked for both models, because the texts loaded for an unknown model
                    // differ.
                    ExpectEditTextsFit(dialog->TemplateControls(), name);
                    if (!knownModel)
                        continue;  // only the texts an unknown model loads differ
                    SaveShot(*dialog, name);
                    ExpectReadable(*dialog, EditTexts::LeftOut);
                    if (!placedByTheirRule.count(k.kind)) {
                        const EmptyBand band = WidestEmptyBand(dialog->TemplateControls());
                        // No empty band taller than 20 pixels may remain where hidden rows were.
                        QVERIFY2(band.height <= 20, qPrintable(name + QStringLiteral(": ") + EmptyBandText(band)));
                    }
                    // The Tab walk needs an active window, so activation is waited for first.
                    dialog->activateWindow();
                    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
                    ExpectTabReachesEveryControl(dialog->TemplateControls(), name);
                }
            }
        }
    }

    void everyTextComesFromTheTable()
    {
        for (std::uint32_t mask : kEveryMask) {
            for (const DialogKind& k : kDialogs) {
                QVERIFY(StartCase(mask));
                // Loads the marked string table, so every text the dialog shows can be traced back
                // to it.
                QVERIFY(LoadMarkedTable());
                auto dialog = Open(k.kind);
                ExpectTextsFromTheTable(dialog->TemplateControls(), QStringLiteral("%1_%2").arg(QString::fromLatin1(k.name), MaskName(mask)));
            }
        }
    }

private:
    // Records the message boxes of the current test function; created in init and released in
    // cleanup.
    std::unique_ptr<qnk::MessageBoxScript> m_boxes;
};

// Provides main for the QtTest runner. The moc output included below supplies the slots' metadata.
QTEST_MAIN(NetworkDialogsTest)
#include "network_dialogs_qtest.moc"
