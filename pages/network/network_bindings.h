#pragma once
// What the network pages and dialogs bind beyond the shared kinds: the IPv4 addresses kept as four
// one-octet items, and the edit set-up they share (character rules, password fields). The address controls are not reachable through
// PageControls, so their items are loaded and stored by the page's hooks through these helpers.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "pages/binding/page_binding.h"

class CMyEdit;
class CMyIPAddressCtrl;
namespace qnk {
class DialogCore;
}

namespace qnk::net {

// The variants whose mask shares a bit with this are the named ones; the others are generic.
inline constexpr std::uint32_t kNamedVariantBits = 0xff00;
inline constexpr std::uint32_t kGenericVariantBits = 0xff;
bool IsNamedVariant(std::uint32_t variantMask);
BindPredicate WhenNamed();
BindPredicate WhenGeneric();
// A generic row whose named twin takes the same place (a check box where the named variants have a
// button, an address field where they have a text field): shown when the row's mask matches and
// the variant has no named bit, since a variant with both kinds of bits is a named one and shows
// the twin.
bool GenericTwinShows(std::uint32_t rowMask, std::uint32_t variantMask);

// One IPv4 address as four items of a section, the first field (most significant) first.
struct OctetItems {
    const char* section;
    std::array<const char*, 4> items;
};
// The items' keys (for the key-existence test of the page libraries).
std::vector<BoundKey> OctetKeys(const OctetItems& octets);
// True when any of the four items is not 0.
bool AnyOctetSet(const OctetItems& octets);
// Each field from the low byte of its item.
void LoadOctets(CMyIPAddressCtrl& control, const OctetItems& octets);
// Each field to its item, a blank field as 0.
void StoreOctets(const CMyIPAddressCtrl& control, const OctetItems& octets);

// The four fields of an address control and how many are filled (4: complete).
struct AddressFields {
    std::array<int, 4> value{};
    int filled = 0;
    bool Complete() const { return filled == 4; }
    bool Blank() const { return filled == 0; }
};
AddressFields ReadAddress(const CMyIPAddressCtrl& control);

// An edit's typing rules: text limit, input type, character mask and mode.
struct EditRule {
    int ctrlId;
    int limit;
    int inputType;
    std::uint32_t charMask;
    int mode = 0;
    bool password = false;  // set up as a password field (MakePasswordEdit)
};
void ApplyEditRules(DialogCore& dialog, const std::vector<EditRule>& rules);
// The same for a table ended by a rule of control 0.
void ApplyEditRules(DialogCore& dialog, const EditRule* rules);
// A password field: shows "*" for every character and refuses Copy and Cut.
void MakePasswordEdit(CMyEdit* edit);

// The common input types and masks of these dialogs.
inline constexpr int kPrintableType = 15;
inline constexpr std::uint32_t kPrintableMask = 0x7fffffff;
inline constexpr int kDigitsType = 4;
inline constexpr std::uint32_t kDigitsMask = 0x40000000;

}  // namespace qnk::net
