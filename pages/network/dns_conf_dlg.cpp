/*
 * Runs the DNS and Bonjour dialogs on CNetworkDialog. For DNS, SetUpControls chooses which of each
 * server's twin controls is live for the variant. AfterLoad and AfterStore move the generic
 * variants' IPv4 addresses through the octet items; the named variants leave their server texts to
 * the binding table and zero the octets on store. Refused checks the host name, then the domain
 * name, then the servers in whichever form the variant uses, and stops at the first refused field.
 * Bonjour only limits and checks its name.
 */
#include "pages/network/dns_conf_dlg.h"

#include <algorithm>

#include "app/edit_rule.h"
#include "app/input_check.h"
#include "app/ip_address_ctrl.h"
#include "app/net_address_ctrl.h"
#include "core/app.h"
#include "model/setting_store.h"
#include "pages/network/dns_bonjour_tables.h"
#include "ui_bonjour_set_dlg.h"
#include "platform/win_types.h"
#include "ui_dns_conf_dlg.h"

using namespace qnk::net;

namespace {

constexpr InputType kHostNameType = INPUT_TYPE_HOST_NAME;
constexpr InputType kDomainNameType = INPUT_TYPE_DOMAIN_NAME;

// Every field blank counts as "nothing entered"; field 4 stands for the first blank field.
constexpr int kFirstBlankField = 4;

// Works on a copy, so the caller's text is untouched. Empty text and text of spaces only both
// count as no text; tabs are not removed.
bool HasNoText(const QString& text)
{
    return QString(text).remove(QLatin1Char(' ')).isEmpty();
}

// False for empty text. With "-", both "-host" and "host-" give true; with "-.", "a.b." gives true
// as well.
bool StartsOrEndsWith(const QString& text, QStringView characters)
{
    return !text.isEmpty() && (characters.contains(text.front()) || characters.contains(text.back()));
}

}  // namespace

CDnsConfDlg::CDnsConfDlg(QWidget* parent) : CNetworkDialog(parent), m_ui(std::make_unique<Ui::DnsConfDlg>())
{
    SetupTemplate(*m_ui);
}

CDnsConfDlg::~CDnsConfDlg() = default;

CNetworkDialog::DialogSetup CDnsConfDlg::Setup() const
{
    return {g_DnsConfText, "STR_RATIO_DLG_DNS_SETTING", IDC_DNS_OK, IDC_DNS_CANCEL, RowShow::ByMask};
}

const qnk::BindingTable& CDnsConfDlg::Bindings() const
{
    return DnsConfBindings();
}

void CDnsConfDlg::SetUpControls()
{
    // Both names are limited to 63 characters, each with its own input type.
    qnk::ApplyEditRules(*this, {{IDC_DNS_HOST_NAME, 63, kHostNameType}, {IDC_DNS_DOMAIN_NAME, 63, kDomainNameType}});
    for (int id : IDC_DNS_SERVER_TEXT) {
        LimitText(id, 64);
        if (auto* server = GetDlgItemAs<CMyNetAddressCtrl>(id)) {
            // ServerTextsRefused later tests every character against this same class mask.
            server->m_dwClassMask = 0xc000a000;
            server->m_nAllowedForms = ADDRESS_FORM_IPV4 | ADDRESS_FORM_IPV6;
            server->m_pTabTarget = this;
        }
    }
    // Each server has two fields in one place: the named variants' text field (IPv4 or IPv6), the
    // generic variants' IPv4 field. A variant with both kinds of bits is a named one: its text
    // fields show, and they are where its servers are entered.
    const bool named = IsNamedVariant(Context().variantMask);
    // Named variant: text fields enabled, IPv4 controls hidden and disabled. Otherwise the text
    // fields are disabled and the IPv4 controls are left as the template and mask set them.
    for (std::size_t i = 0; i < IDC_DNS_SERVER_TEXT.size(); ++i) {
        EnableItem(IDC_DNS_SERVER_TEXT[i], named);
        if (named) {
            ShowItem(IDC_DNS_SERVER_ADDRESS[i], false);
            EnableItem(IDC_DNS_SERVER_ADDRESS[i], false);
        }
    }
}

void CDnsConfDlg::AfterLoad()
{
    if (IsNamedVariant(Context().variantMask))
        return;  // the table loads the server texts
    for (std::size_t i = 0; i < IDC_DNS_SERVER_ADDRESS.size(); ++i) {
        auto* address = GetDlgItemAs<CMyIPAddressCtrl>(IDC_DNS_SERVER_ADDRESS[i]);
        if (!address)
            continue;
        // A known model always loads the octets. Otherwise a server with no octet item set is
        // cleared rather than loaded.
        if (Context().knownModel || AnyOctetSet(DnsServerOctets()[i]))
            LoadOctets(*address, DnsServerOctets()[i]);
        else
            address->ClearAddress();
    }
}

void CDnsConfDlg::AfterStore()
{
    const QString section = QString::fromLatin1(kDnsSection);
    // Named variant: all twelve octet items are written as 0, and the address controls are never
    // read.
    if (IsNamedVariant(Context().variantMask)) {
        // The servers are the texts the table stored; their octet form is not kept.
        for (const OctetItems& octets : DnsServerOctets()) {
            for (const char* item : octets.items)
                SetSettingInt(section, QString::fromLatin1(item), 0);
        }
        return;
    }
    // Generic variant: each server control found is stored back to its own octet items, matched by
    // index.
    for (std::size_t i = 0; i < IDC_DNS_SERVER_ADDRESS.size(); ++i) {
        if (auto* address = GetDlgItemAs<CMyIPAddressCtrl>(IDC_DNS_SERVER_ADDRESS[i]))
            StoreOctets(*address, DnsServerOctets()[i]);
    }
}

void CDnsConfDlg::LayOut()
{
    // Closes the gaps left by rows the mask hides; Setup asks for RowShow::ByMask.
    CloseUpHiddenRows();
}

bool CDnsConfDlg::Refused()
{
    // A hidden host field is not checked at all.
    if (IsShown(IDC_DNS_HOST_NAME)) {
        const QString host = GetDlgItemText(IDC_DNS_HOST_NAME);
        if (!IsValidInputText(host, kHostNameType))
            return RefuseAt(E_INVALID_RANGE_VALUE, IDC_DNS_HOST_NAME);
        // Input-type failures get the range message. Text of spaces only, or a leading or trailing
        // '-' as in "-printer", gets the host-name message.
        if (HasNoText(host) || StartsOrEndsWith(host, u"-"))
            return RefuseAt(E_HOST_NAME_INVALID, IDC_DNS_HOST_NAME);
    }
    // The domain is checked only for known models. There is no blank check here, and a '.' at
    // either end is refused as well as '-'.
    if (Context().knownModel && IsShown(IDC_DNS_DOMAIN_NAME)) {
        const QString domain = GetDlgItemText(IDC_DNS_DOMAIN_NAME);
        if (!IsValidInputText(domain, kDomainNameType))
            return RefuseAt(E_INVALID_RANGE_VALUE, IDC_DNS_DOMAIN_NAME);
        if (StartsOrEndsWith(domain, u"-."))
            return RefuseAt(E_DOMAIN_NAME_INVALID, IDC_DNS_DOMAIN_NAME);
    }
    // The server check follows the same variant split as SetUpControls.
    return IsNamedVariant(Context().variantMask) ? ServerTextsRefused() : ServersRefused();
}

// A server text left empty names no server; any other must be an IPv4 or IPv6 address. A pasted
// character the field would not take is refused as such, as for the names above.
bool CDnsConfDlg::ServerTextsRefused()
{
    for (int id : IDC_DNS_SERVER_TEXT) {
        auto* server = GetDlgItemAs<CMyNetAddressCtrl>(id);
        if (!server || !IsShown(id))
            continue;
        const QString text = server->text();
        const QList<uint> characters = text.toUcs4();
        // Walks UCS-4 code points, so a character outside the BMP is tested whole rather than as
        // two halves.
        if (std::any_of(characters.begin(), characters.end(),
                        [server](uint c) { return !IsCharInClassMask(c, server->m_dwClassMask); }))
            return RefuseAt(E_INVALID_RANGE_VALUE, id);
        // Empty text skips validation, so all three servers may be left blank. A true result
        // refuses the field.
        if (!text.isEmpty() && ValidateServerAddress(nullptr, *server, text))
            return RefuseAt(E_DNS_SERVER_INVALID, id);
    }
    return false;
}

bool CDnsConfDlg::ServersRefused()
{
    // Only address controls that exist and are shown are collected, with their fields read once.
    std::vector<std::pair<int, AddressFields>> shown;
    for (int id : IDC_DNS_SERVER_ADDRESS) {
        const auto* address = GetDlgItemAs<CMyIPAddressCtrl>(id);
        if (address && IsShown(id))
            shown.emplace_back(id, ReadAddress(*address));
    }
    const auto reservedFirst = [](int f0) { return f0 == 127 || f0 == 224 || f0 == 255; };
    // Known model: every shown server must be complete, so a blank server is refused too.
    if (Context().knownModel) {
        for (const auto& [id, fields] : shown) {
            if (!fields.Complete())
                return RefuseServer(id, kFirstBlankField);
            if (reservedFirst(fields.value[0]))
                return RefuseServer(id, 0);
        }
        return false;
    }
    const bool anyEntered = std::any_of(shown.begin(), shown.end(), [](const auto& s) { return !s.second.Blank(); });
    if (!anyEntered)
        return RefuseServer(IDC_DNS_SERVER_ADDRESS[0], kFirstBlankField);
    for (const auto& [id, fields] : shown) {
        if (fields.Blank())
            continue;
        if (!fields.Complete())
            return RefuseServer(id, kFirstBlankField);
        if (fields.value[0] == 0 || reservedFirst(fields.value[0]))
            return RefuseServer(id, 0);
        if (fields.value[3] == 0)
            return RefuseServer(id, 3);
    }
    return false;
}

bool CDnsConfDlg::RefuseServer(int ctrlId, int field)
{
    // The message is shown before focus moves. The function always returns true, so callers can
    // return its result as the refusal.
    theApp.ShowCodedMessage(E_DNS_SERVER_INVALID, this, MB_OK);
    if (auto* address = GetDlgItemAs<CMyIPAddressCtrl>(ctrlId))
        address->SetFieldFocus(field);
    return true;
}

// ---- Bonjour ------------------------------------------------------------------------------------

CBonjourSetDlg::CBonjourSetDlg(QWidget* parent) : CNetworkDialog(parent), m_ui(std::make_unique<Ui::BonjourSetDlg>())
{
    SetupTemplate(*m_ui);
}

CBonjourSetDlg::~CBonjourSetDlg() = default;

CNetworkDialog::DialogSetup CBonjourSetDlg::Setup() const
{
    return {g_BonjourSetText, "STR_RATIO_DLG_BONJOUR", IDC_BONJOUR_OK, IDC_BONJOUR_CANCEL};
}

const qnk::BindingTable& CBonjourSetDlg::Bindings() const
{
    return BonjourSetBindings();
}

void CBonjourSetDlg::SetUpControls()
{
    // Up to 63 printable characters.
    qnk::ApplyEditRule(*this, {IDC_BONJOUR_NAME, 63, INPUT_TYPE_PRINTABLE});
}

bool CBonjourSetDlg::Refused()
{
    const QString name = GetDlgItemText(IDC_BONJOUR_NAME);
    if (!IsValidInputText(name, INPUT_TYPE_PRINTABLE))
        return RefuseAt(E_INVALID_RANGE_VALUE, IDC_BONJOUR_NAME);
    // An empty name, or one of spaces only, gets the Bonjour-name message rather than the
    // input-type one.
    if (HasNoText(name))
        return RefuseAt(E_BONJOUR_NAME_INVALID, IDC_BONJOUR_NAME);
    return false;
}
