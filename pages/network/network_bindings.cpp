#include "pages/network/network_bindings.h"

#include <QLineEdit>

#include "app/ip_address_ctrl.h"
#include "app/my_edit.h"
#include "model/setting_store.h"
#include "pages/binding/page_controls.h"
#include "platform/dialog_core.h"

namespace qnk::net {

bool IsNamedVariant(std::uint32_t variantMask)
{
    return (variantMask & kNamedVariantBits) != 0;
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
    std::array<std::uint8_t, 4> field{};
    for (std::size_t i = 0; i < field.size(); ++i)
        field[i] = static_cast<std::uint8_t>(GetSettingInt(section, QString::fromLatin1(octets.items[i])) & 0xff);
    control.SetAddress(field[0], field[1], field[2], field[3]);
}

void StoreOctets(const CMyIPAddressCtrl& control, const OctetItems& octets)
{
    const AddressFields fields = ReadAddress(control);
    const QString section = QString::fromLatin1(octets.section);
    for (std::size_t i = 0; i < fields.value.size(); ++i)
        SetSettingInt(section, QString::fromLatin1(octets.items[i]), fields.value[i]);
}

AddressFields ReadAddress(const CMyIPAddressCtrl& control)
{
    std::uint8_t f0 = 0, f1 = 0, f2 = 0, f3 = 0;
    AddressFields fields;
    fields.filled = control.GetAddress(f0, f1, f2, f3);
    fields.value = {f0, f1, f2, f3};
    return fields;
}

namespace {

void ApplyEditRule(DialogCore& dialog, const EditRule& rule)
{
    dialog.LimitText(rule.ctrlId, rule.limit);
    if (auto* edit = dialog.GetDlgItemAs<CMyEdit>(rule.ctrlId)) {
        edit->m_nInputType = rule.inputType;
        edit->m_dwCharMask = rule.charMask;
        edit->m_nCharMode = rule.mode;
        if (rule.password)
            MakePasswordEdit(edit);
    }
}

}  // namespace

void ApplyEditRules(DialogCore& dialog, const std::vector<EditRule>& rules)
{
    for (const EditRule& rule : rules)
        ApplyEditRule(dialog, rule);
}

void ApplyEditRules(DialogCore& dialog, const EditRule* rules)
{
    for (const EditRule* rule = rules; rule->ctrlId != 0; ++rule)
        ApplyEditRule(dialog, *rule);
}

void MakePasswordEdit(CMyEdit* edit)
{
    if (!edit)
        return;
    edit->setEchoMode(QLineEdit::Password);
    // The echo is "*" whatever the style would draw, as the device's own panel shows it.
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    edit->m_bNoCopy = 1;
}

}  // namespace qnk::net
