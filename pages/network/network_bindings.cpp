/*
 * Helpers for the network pages. One set tells named variants from generic ones by the
 * VARIANT_NAMED_MASK bits. The other moves an IPv4 address between an address control and four
 * integer settings in one section, with the first item as the most significant field.
 */
#include "pages/network/network_bindings.h"

#include "app/ip_address_ctrl.h"
#include "core/app.h"
#include "model/setting_store.h"

namespace qnk::net {

bool IsNamedVariant(std::uint32_t variantMask)
{
    // Any shared bit is enough: a mask that has both named and generic bits counts as named.
    return (variantMask & VARIANT_NAMED_MASK) != 0;
}

BindPredicate WhenNamed()
{
    return [](const BindContext& context) { return IsNamedVariant(context.variantMask); };
}

BindPredicate WhenGeneric()
{
    return [](const BindContext& context) { return !IsNamedVariant(context.variantMask); };
}

bool GenericTwinShows(std::uint32_t rowMask, std::uint32_t variantMask)
{
    // For example, a row mask and a variant mask that share a bit give true only if the variant
    // mask has no bit in VARIANT_NAMED_MASK.
    return (rowMask & variantMask) != 0 && !IsNamedVariant(variantMask);
}

std::vector<BoundKey> OctetKeys(const OctetItems& octets)
{
    std::vector<BoundKey> keys;
    for (const char* item : octets.items)
        keys.push_back({QString::fromLatin1(octets.section), QString::fromLatin1(item)});
    return keys;
}

bool AnyOctetSet(const OctetItems& octets)
{
    const QString section = QString::fromLatin1(octets.section);
    for (const char* item : octets.items) {
        if (GetSettingInt(section, QString::fromLatin1(item)) != 0)
            return true;
    }
    return false;
}

void LoadOctets(CMyIPAddressCtrl& control, const OctetItems& octets)
{
    const QString section = QString::fromLatin1(octets.section);
    // Only the low byte of each setting is kept; for example, a stored 300 loads as 44.
    std::array<std::uint8_t, 4> field{};
    for (std::size_t i = 0; i < field.size(); ++i)
        field[i] = static_cast<std::uint8_t>(GetSettingInt(section, QString::fromLatin1(octets.items[i])) & 0xff);
    control.SetAddress(field[0], field[1], field[2], field[3]);
}

void StoreOctets(const CMyIPAddressCtrl& control, const OctetItems& octets)
{
    // The fields start at 0 in ReadAddress, and all four are written whatever filled says.
    const AddressFields fields = ReadAddress(control);
    const QString section = QString::fromLatin1(octets.section);
    for (std::size_t i = 0; i < fields.value.size(); ++i)
        SetSettingInt(section, QString::fromLatin1(octets.items[i]), fields.value[i]);
}

AddressFields ReadAddress(const CMyIPAddressCtrl& control)
{
    std::uint8_t f0 = 0, f1 = 0, f2 = 0, f3 = 0;
    AddressFields fields;
    // filled is whatever GetAddress returns; the values are copied even when fewer than four
    // fields are filled.
    fields.filled = control.GetAddress(f0, f1, f2, f3);
    fields.value = {f0, f1, f2, f3};
    return fields;
}

}  // namespace qnk::net
