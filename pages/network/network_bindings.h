#pragma once
// What the network pages and dialogs bind beyond the shared kinds: the IPv4 addresses kept as four
// one-octet items, and which variants are the named ones. The address controls are not reachable
// through PageControls, so their items are loaded and stored by the page's hooks through these
// helpers.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "pages/binding/page_binding.h"

class CMyIPAddressCtrl;

namespace qnk::net {

// The variants whose mask shares a bit with VARIANT_NAMED_MASK are the named ones; the others
// are generic.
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

}  // namespace qnk::net
