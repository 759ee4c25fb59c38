#pragma once
// The IPsec dialogs' rules without widgets: the value texts of the list columns, the cells of each
// numbered list row, the entry edits on the working copies, the ESP rules of the SA proposals, and
// the checks of the lifetimes and the peer address.
#include <QString>
#include <QStringList>
#include <vector>

#include "app/input_check.h"
#include "core/result_codes.h"
#include "model/ipsec_entries.h"

namespace qnk::ipsec {

inline constexpr int kIkeRows = 4;
inline constexpr int kSaRows = 8;
inline constexpr int kPeerRows = 10;

enum class ValueField { IkeEncryption, IkeAuthentication, SaProtocol, SaEspEncryption, SaEspAuthentication,
                        SaAhAuthentication, PeerPfs, PeerEncapsulation };
// The text keys of a field's values, by value (the entry dialogs' choices, in this order).
const std::vector<const char*>& ValueKeys(ValueField field);
// The text of a value; a value outside the field's table shows as kUnknownValue, never as an empty
// cell (an empty cell would read as "no entry" and disable the row's Delete button).
inline constexpr const char* kUnknownValue = "?";
QString ValueText(ValueField field, int value);

// The cells of list row `row` (0-based) after the number column: empty when the copy has no entry
// numbered row + 1. The IKE texts keep their two-way reading (0 and any other value).
QStringList IkeRowCells(const std::vector<IpsecIkeEntry>& list, int row);
QStringList SaRowCells(const std::vector<IpsecSaEntry>& list, int row);
QStringList PeerRowCells(const std::vector<IpsecPeerEntry>& list, int row);
// The key as the lists show it: one '*' per character.
QString HiddenKey(const QString& key);

// The entry numbered `number` (null: none).
template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& list, int number)
{
    for (const Entry& entry : list) {
        if (entry.number == number)
            return &entry;
    }
    return nullptr;
}
// An edited entry replaces the entry of its number in place, or is appended.
template <class Entry>
void PutEntry(std::vector<Entry>& list, const Entry& entry)
{
    for (Entry& existing : list) {
        if (existing.number == entry.number) {
            existing = entry;
            return;
        }
    }
    list.push_back(entry);
}
// Erases the entry of the number (the later ones move up); false when there is none.
template <class Entry>
bool EraseEntry(std::vector<Entry>& list, int number)
{
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->number == number) {
            list.erase(it);
            return true;
        }
    }
    return false;
}

// "ESP and AH" may be offered to the SA entry numbered `number`: no entry uses it, or that entry
// itself does.
bool EspAhAllowed(const std::vector<IpsecSaEntry>& list, int number);
// ESP (or ESP and AH) with no ESP authentication needs an encryption other than none and AES-CTR.
bool BreaksEspRule(int protocol, int espEncryption, int espAuthentication);

// The general dialog's lifetimes: QNK_OK, or the code and the failing edit (IKE 2747, SA 2752).
inline constexpr int IDC_IS_GS_IKE_LIFETIME = 2747;
inline constexpr int IDC_IS_GS_SA_LIFETIME = 2752;
QnkResult ValidateLifetimes(const QString& ikeText, const QString& saText, int& failCtrl);

// A peer address: IPv6 (with ':' or '/') in eight groups with optional prefix lengths, or IPv4 in
// four parts of at most three digits each, the first 1-223 but not 127, the others 0-255.
bool CheckPeerAddress(const QString& text);

// The peer dialog's entry on OK: the address (input type 7, at least 2 characters, a peer
// address) and the pre-shared key (input type 15, may be empty), each no longer than its field
// holds. QNK_OK, or the code and the failing edit.
inline constexpr int IDC_IS_PEER_ADDRESS = 2782;
inline constexpr int IDC_IS_PEER_KEY = 2784;
inline constexpr InputType kPeerAddressType = INPUT_TYPE_MAIL_TEXT;
inline constexpr InputType kPeerKeyType = INPUT_TYPE_PRINTABLE;
inline constexpr int kPeerAddressChars = 39;
inline constexpr int kPeerKeyChars = 64;
QnkResult ValidatePeerEntry(const QString& address, const QString& key, int& failCtrl);

// The delete confirmation's rows: label key and value, the values as the list row shows them (so
// the key as asterisks). SA rows follow the protocol: AH shows the AH authentication, ESP the two
// ESP fields, ESP and AH (and a protocol outside the table) all three.
struct DeleteRow {
    const char* labelKey;
    QString value;
};
std::vector<DeleteRow> IkeDeleteRows(const IpsecIkeEntry& entry);
std::vector<DeleteRow> SaDeleteRows(const IpsecSaEntry& entry);
std::vector<DeleteRow> PeerDeleteRows(const IpsecPeerEntry& entry);

// The text of a device field of `size` bytes (ANSI code page, NUL-ended) and back.
QString EntryText(const char* field, std::size_t size);
void SetEntryText(char* field, std::size_t size, const QString& text);

}  // namespace qnk::ipsec
