// The live setting tables and the accessors every page and the record stream go through.
#include "model/setting_store.h"

#include "model/setting_sections.h"

#include <vector>

namespace {

// One live section: the items the pages read and write, copied from the defaults, plus a
// default-constructed end item whose empty key stops FindItem's walk.
struct SettingSection {
    QString key;
    std::vector<CSettingItem> items;  // closed by the end item; never resized after construction
};

std::vector<SettingSection>& Sections()
{
    // Built once, on the first call, from SettingDefaults, keeping the same order and item counts
    // plus one end item per section. ResetSettingTablesToDefaults and SettingItemCount both depend
    // on that match.
    static std::vector<SettingSection> sections = [] {
        std::vector<SettingSection> built;
        const std::vector<SettingSectionDefaults>& defaults = SettingDefaults();
        built.reserve(defaults.size());
        for (const SettingSectionDefaults& section : defaults) {
            SettingSection live{section.key, section.items};
            live.items.push_back(CSettingItem{});
            built.push_back(std::move(live));
        }
        return built;
    }();
    return sections;
}

// A linear search by exact key: the first section with that key wins, and an unknown key gives
// nullptr.
SettingSection* FindSection(const QString& sectionKey)
{
    for (SettingSection& section : Sections()) {
        if (section.key == sectionKey)
            return &section;
    }
    return nullptr;
}

CSettingItem* FindItem(const QString& sectionKey, const QString& itemKey)
{
    CSettingItem* item = FindSettingSection(sectionKey);
    if (item == nullptr || itemKey.isEmpty())
        return nullptr;  // an empty key would only match the end item
    // The walk stops at the first empty key, normally the end item, and returns the first item
    // whose key matches, so a repeated key later in the section is never found.
    for (; !item->key.isEmpty(); ++item) {
        if (item->key == itemKey)
            return item;
    }
    return nullptr;
}

} // namespace

CSettingItem* FindSettingSection(const QString& sectionKey)
{
    SettingSection* section = FindSection(sectionKey);
    return section != nullptr ? section->items.data() : nullptr;
}

int GetSettingInt(const QString& sectionKey, const QString& itemKey)
{
    const CSettingItem* item = FindItem(sectionKey, itemKey);
    // An unknown section or item reads as 0, the same as a stored 0, so a caller cannot tell the
    // two apart.
    return item != nullptr ? item->value : 0;
}

void SetSettingInt(const QString& sectionKey, const QString& itemKey, int value)
{
    // A write to an unknown section or item is dropped without notice.
    if (CSettingItem* item = FindItem(sectionKey, itemKey))
        item->value = value;
}

QString GetSettingString(const QString& sectionKey, const QString& itemKey)
{
    const CSettingItem* item = FindItem(sectionKey, itemKey);
    return item != nullptr ? item->text : QString();
}

QString GetSettingString(const QString& sectionKey, const QString& itemKey, std::uint8_t* deviceText,
                         std::size_t capacity)
{
    const CSettingItem* item = FindItem(sectionKey, itemKey);
    // For an unknown item, deviceText is left unwritten and an empty string is returned.
    if (item == nullptr)
        return QString();
    StringToDeviceText(item->text, deviceText, capacity);
    return item->text;
}

void SetSettingString(const QString& sectionKey, const QString& itemKey, const QString& text)
{
    if (CSettingItem* item = FindItem(sectionKey, itemKey))
        item->text = text;
}

void SetSettingStringFromDevice(const QString& sectionKey, const QString& itemKey,
                                const std::uint8_t* deviceText, std::size_t length)
{
    if (CSettingItem* item = FindItem(sectionKey, itemKey))
        item->text = DeviceTextToString(deviceText, length);
}

void ResetSettingTablesToDefaults()
{
    // Element by element, so that tables handed out by FindSettingSection stay where they are.
    std::vector<SettingSection>& sections = Sections();
    const std::vector<SettingSectionDefaults>& defaults = SettingDefaults();
    // Sections are paired by index with the defaults, which holds because Sections copied them in
    // this order. The end item and every key are left as they are.
    for (std::size_t s = 0; s < sections.size(); ++s) {
        for (std::size_t i = 0; i < defaults[s].items.size(); ++i) {
            sections[s].items[i].text = defaults[s].items[i].text;
            sections[s].items[i].value = defaults[s].items[i].value;
        }
    }
}

std::size_t SettingSectionCount()
{
    return Sections().size();
}

QString SettingSectionKey(std::size_t index)
{
    const std::vector<SettingSection>& sections = Sections();
    return index < sections.size() ? sections[index].key : QString();
}

std::size_t SettingItemCount(const QString& sectionKey)
{
    const SettingSection* section = FindSection(sectionKey);
    // Subtracts the end item, so a section with one item reports 1; an unknown section reports 0.
    return section != nullptr ? section->items.size() - 1 : 0;
}
