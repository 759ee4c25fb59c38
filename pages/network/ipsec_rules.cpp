/*
 * Holds the IPsec rules that need no widgets: the value-key tables behind the entry combos and
 * list cells, the conversion of fixed-size device fields to and from text, the cell and delete-row
 * texts of each numbered entry, and the checks the general and peer dialogs run on OK. The delete
 * rows reuse the row-cell functions on a one-entry list, so the confirmation shows exactly what
 * the list row shows. The validators report the failing edit through failCtrl and set it to 0 on
 * success.
 */
#include "pages/network/ipsec_rules.h"

#include <array>
#include <cstring>

#include "app/input_check.h"
#include "core/text_table.h"
#include "platform/cp1252.h"
#include "platform/number_parse.h"

namespace qnk::ipsec {

// Each table's index is the stored value, so the order of the keys must match the values the
// entries hold and the combos offer.
const std::vector<const char*>& ValueKeys(ValueField field)
{
    static const std::vector<const char*> ikeEncryption = {"STR_DLG_IS_IKE_CMB_ENC_ALG_DES_CBC", "STR_DLG_IS_IKE_CMB_ENC_ALG_3DES_CBC"};
    static const std::vector<const char*> ikeAuthentication = {"STR_DLG_IS_IKE_CMB_AUTH_ALG_MD5", "STR_DLG_IS_IKE_CMB_AUTH_ALG_SHA_1"};
    static const std::vector<const char*> saProtocol = {"STR_DLG_IS_SA_CMB_SEC_PROT_AH", "STR_DLG_IS_SA_CMB_SEC_PROT_ESP",
                                                        "STR_DLG_IS_SA_CMB_SEC_PROT_ESP_AH"};
    static const std::vector<const char*> saEspEncryption = {
        "STR_DLG_IS_SA_CMB_ENC_ALG_ESP_NONE", "STR_DLG_IS_SA_CMB_ENC_ALG_ESP_DES_CBC", "STR_DLG_IS_SA_CMB_ENC_ALG_ESP_3DES_CBC",
        "STR_DLG_IS_SA_CMB_ENC_ALG_ESP_AES_CBC", "STR_DLG_IS_SA_CMB_ENC_ALG_ESP_AES_CTR"};
    static const std::vector<const char*> saEspAuthentication = {
        "STR_DLG_IS_SA_CMB_AUTH_ALG_ESP_NONE", "STR_DLG_IS_SA_CMB_AUTH_ALG_ESP_MD5", "STR_DLG_IS_SA_CMB_AUTH_ALG_ESP_SHA_1"};
    static const std::vector<const char*> saAhAuthentication = {"STR_DLG_IS_SA_CMB_AUTH_ALG_AH_MD5", "STR_DLG_IS_SA_CMB_AUTH_ALG_AH_SHA_1"};
    static const std::vector<const char*> peerPfs = {"STR_DLG_IS_PEER_CMB_PER_FOR_SEC_NOT", "STR_DLG_IS_PEER_CMB_PER_FOR_SEC_USE"};
    static const std::vector<const char*> peerEncapsulation = {
        "STR_DLG_IS_PEER_CMB_ENC_MODE_NOT", "STR_DLG_IS_PEER_CMB_ENC_MODE_TUNNEL", "STR_DLG_IS_PEER_CMB_ENC_MODE_TRANS"};
    switch (field) {
    case ValueField::IkeEncryption: return ikeEncryption;
    case ValueField::IkeAuthentication: return ikeAuthentication;
    case ValueField::SaProtocol: return saProtocol;
    case ValueField::SaEspEncryption: return saEspEncryption;
    case ValueField::SaEspAuthentication: return saEspAuthentication;
    case ValueField::SaAhAuthentication: return saAhAuthentication;
    case ValueField::PeerPfs: return peerPfs;
    case ValueField::PeerEncapsulation: return peerEncapsulation;
    }
    return peerPfs;
}

QString ValueText(ValueField field, int value)
{
    const std::vector<const char*>& keys = ValueKeys(field);
    // For example, SaProtocol 3 is past the three keys and shows as kUnknownValue.
    if (value < 0 || static_cast<std::size_t>(value) >= keys.size())
        return QString::fromLatin1(kUnknownValue);
    return StringByKey(QString::fromLatin1(keys[static_cast<std::size_t>(value)]));
}

QString HiddenKey(const QString& key)
{
    return QString(key.size(), QLatin1Char('*'));
}

QString EntryText(const char* field, std::size_t size)
{
    // strnlen stops at size, so a field filled to its last byte with no NUL is still read within
    // bounds.
    const std::size_t length = strnlen(field, size);
    return qnk::FromWindows1252(QByteArrayView(field, static_cast<qsizetype>(length)));
}

void SetEntryText(char* field, std::size_t size, const QString& text)
{
    // The field is zeroed and at most size - 1 bytes are copied, so the text always ends in a NUL;
    // a 45-byte text in a 40-byte field keeps its first 39 bytes.
    std::memset(field, 0, size);
    const QByteArray bytes = qnk::ToWindows1252(text);
    std::memcpy(field, bytes.constData(), std::min(size - 1, static_cast<std::size_t>(bytes.size())));
}

QStringList IkeRowCells(const std::vector<IpsecIkeEntry>& list, int row)
{
    const IpsecIkeEntry* entry = FindEntry(list, row + 1);
    if (!entry)
        return {QString(), QString()};
    // IKE values are read two ways: 0 gives the first key and any other value the second, so a
    // stored 5 shows as the second text rather than as unknown.
    return {ValueText(ValueField::IkeEncryption, entry->encryption == 0 ? 0 : 1),
            ValueText(ValueField::IkeAuthentication, entry->authentication == 0 ? 0 : 1)};
}

QStringList SaRowCells(const std::vector<IpsecSaEntry>& list, int row)
{
    const IpsecSaEntry* entry = FindEntry(list, row + 1);
    if (!entry)
        return {QString(), QString(), QString(), QString()};
    return {ValueText(ValueField::SaProtocol, entry->protocol), ValueText(ValueField::SaEspEncryption, entry->espEncryption),
            ValueText(ValueField::SaEspAuthentication, entry->espAuthentication),
            ValueText(ValueField::SaAhAuthentication, entry->ahAuthentication)};
}

QStringList PeerRowCells(const std::vector<IpsecPeerEntry>& list, int row)
{
    const IpsecPeerEntry* entry = FindEntry(list, row + 1);
    if (!entry)
        return {QString(), QString(), QString(), QString()};
    return {ValueText(ValueField::PeerPfs, entry->pfs), EntryText(entry->address, sizeof entry->address),
            HiddenKey(EntryText(entry->preSharedKey, sizeof entry->preSharedKey)),
            ValueText(ValueField::PeerEncapsulation, entry->encapsulation)};
}

bool EspAhAllowed(const std::vector<IpsecSaEntry>& list, int number)
{
    for (const IpsecSaEntry& entry : list) {
        // Only the first entry using ESP and AH (protocol 2) decides, and it allows that protocol
        // only for its own number; if entry 3 uses it, number 3 gets true and number 5 gets false.
        if (entry.protocol == 2)
            return entry.number == number;
    }
    return true;
}

bool BreaksEspRule(int protocol, int espEncryption, int espAuthentication)
{
    // For example, ESP (1) with AES-CTR (4) and no ESP authentication (0) breaks the rule; the
    // same with DES-CBC (1) does not, and neither does AH (0).
    return (protocol == 1 || protocol == 2) && (espEncryption == 0 || espEncryption == 4) && espAuthentication == 0;
}

QnkResult ValidateLifetimes(const QString& ikeText, const QString& saText, int& failCtrl)
{
    // The IKE edit is checked first, so when both values are out of range, failCtrl names the IKE
    // edit; "60" fails the lower bound of 80.
    const int ike = ParseIntLenient(QStringView(ikeText));
    if (ike < 80 || ike > 604800) {
        failCtrl = IDC_IS_GS_IKE_LIFETIME;
        return E_INVALID_RANGE_VALUE;
    }
    const int sa = ParseIntLenient(QStringView(saText));
    if (sa < 120 || sa > 604800) {
        failCtrl = IDC_IS_GS_SA_LIFETIME;
        return E_INVALID_RANGE_VALUE;
    }
    failCtrl = 0;
    return QNK_OK;
}

namespace {

bool CheckIpv6Peer(const QString& text)
{
    std::array<QString, 8> groups;
    if (!SplitIPv6Groups(text, groups))
        return false;
    for (const QString& group : groups) {
        std::uint32_t value = 0;
        // Each of the eight groups must give ParseIPv6Prefix a result of 1; any other result
        // rejects the address.
        if (ParseIPv6Prefix(group, value) != 1)
            return false;
    }
    return true;
}

bool CheckIpv4Peer(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Every part, the fourth too, holds at most three digits: a longer one would read as a
        // number far out of range (or wrap into it).
        if (parts[i].size() > 3 || !IsValidInputText(parts[i], INPUT_TYPE_DIGITS))
            return false;
        const int value = ParseIntLenient(QStringView(parts[i]));
        if (i == 0 ? (value == 0 || value == 127 || value > 223) : value > 255)
            return false;
    }
    return true;
}

}  // namespace

bool CheckPeerAddress(const QString& text)
{
    // The separators choose the format: ':' or '/' means IPv6, otherwise '.' means IPv4, and text
    // with none of them, such as a bare name, is refused.
    if (text.contains(QLatin1Char(':')) || text.contains(QLatin1Char('/')))
        return CheckIpv6Peer(text);
    if (text.contains(QLatin1Char('.')))
        return CheckIpv4Peer(text);
    return false;
}

QnkResult ValidatePeerEntry(const QString& address, const QString& key, int& failCtrl)
{
    // failCtrl is set before each group of checks, so whichever check returns names the edit that
    // was being checked; the address is checked before the key.
    failCtrl = IDC_IS_PEER_ADDRESS;
    if (!IsValidInputText(address, kPeerAddressType) || address.size() < 2 || address.size() > kPeerAddressChars ||
        !CheckPeerAddress(address))
        return E_INVALID_RANGE_VALUE;
    failCtrl = IDC_IS_PEER_KEY;
    if (!IsValidInputText(key, kPeerKeyType) || key.size() > kPeerKeyChars)
        return E_INVALID_RANGE_VALUE;
    failCtrl = 0;
    return QNK_OK;
}

std::vector<DeleteRow> IkeDeleteRows(const IpsecIkeEntry& entry)
{
    // A one-entry list and the row number - 1 make the row lookup find this entry, so its cells
    // match the list's texts.
    const QStringList cells = IkeRowCells({entry}, entry.number - 1);
    return {{"STR_DLG_IS_IKE_TXT_ENC_ALG", cells[0]}, {"STR_DLG_IS_IKE_TXT_AUTH_ALG", cells[1]}};
}

std::vector<DeleteRow> SaDeleteRows(const IpsecSaEntry& entry)
{
    const QStringList cells = SaRowCells({entry}, entry.number - 1);
    std::vector<DeleteRow> rows{{"STR_DLG_IS_SA_TXT_SEC_PROT", cells[0]}};
    // Protocol 0 (AH) skips the ESP rows and protocol 1 (ESP) skips the AH row; protocol 2, or a
    // value outside the table, shows all three.
    if (entry.protocol != 0) {
        rows.push_back({"STR_DLG_IS_SA_TXT_ENC_ALG_ESP", cells[1]});
        rows.push_back({"STR_DLG_IS_SA_TXT_AUTH_ALG_ESP", cells[2]});
    }
    if (entry.protocol != 1)
        rows.push_back({"STR_DLG_IS_SA_TXT_AUTH_ALG_AH", cells[3]});
    return rows;
}

std::vector<DeleteRow> PeerDeleteRows(const IpsecPeerEntry& entry)
{
    const QStringList cells = PeerRowCells({entry}, entry.number - 1);
    return {{"STR_DLG_IS_PEER_TXT_PER_FOR_SEC", cells[0]}, {"STR_DLG_IS_PEER_TXT_PEERS_ADD", cells[1]},
            {"STR_DLG_IS_PEER_TXT_PRE_SHARED_KEY", cells[2]}, {"STR_DLG_IS_PEER_TXT_ENC_MODE", cells[3]}};
}

}  // namespace qnk::ipsec
