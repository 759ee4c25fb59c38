// Local-character lookup over the code tables and key lists, one prepared set per language group.
#include <bitset>

#include "app/local_code_tables.h"

namespace {

// Each group but None selects one code table and key list.
enum class LanguageGroup { None, Latin, CentralEurope, Cyrillic, Japanese };

// Language 9 misses the Latin ranges 0-5 and 12-18 and falls in 7-10, so it is CentralEurope;
// negative numbers and numbers above 18 give None.
LanguageGroup GroupOf(int language) {
    if ((language >= 0 && language <= 5) || (language >= 12 && language <= 18)) return LanguageGroup::Latin;
    if (language >= 7 && language <= 10) return LanguageGroup::CentralEurope;
    if (language == 6) return LanguageGroup::Cyrillic;
    if (language == 11) return LanguageGroup::Japanese;
    return LanguageGroup::None;
}

using CharSet = std::bitset<0x10000>;

// Walks the key list and marks every code point whose first table row names a listed byte, so
// that a check costs one bit test however long the text is.
CharSet BuildAllowedSet(const LocalCodeTable* table, const unsigned char* keys) {
    // The key list ends at its first zero byte, so byte 0 is never listed.
    std::bitset<256> listed;
    for (const unsigned char* key = keys; *key != 0; ++key) listed.set(*key);
    CharSet seen;
    CharSet allowed;
    // The -1 row ends the walk; other code points outside 0-0xFFFF are skipped because the set has
    // one bit per UTF-16 unit.
    for (const LocalCodeTable* row = table; row->codePoint != -1; ++row) {
        if (row->codePoint < 0 || row->codePoint > 0xFFFF) continue;
        const auto cp = static_cast<std::size_t>(row->codePoint);
        if (seen.test(cp)) continue;  // only the first row with a code point counts
        seen.set(cp);
        // A device byte outside 0-255 marks nothing.
        if (row->deviceByte >= 0 && row->deviceByte < 256 && listed.test(static_cast<std::size_t>(row->deviceByte)))
            allowed.set(cp);
    }
    return allowed;
}

// Each group's set is built on the first call for that group and kept as a function-local static,
// whose first initialisation C++ makes thread-safe; None gives nullptr.
const CharSet* AllowedSet(LanguageGroup group) {
    switch (group) {
    case LanguageGroup::Latin: {
        static const CharSet set = BuildAllowedSet(g_LatinCodeTable, g_LatinKeyChars);
        return &set;
    }
    case LanguageGroup::CentralEurope: {
        static const CharSet set = BuildAllowedSet(g_CentralEuropeCodeTable, g_CentralEuropeKeyChars);
        return &set;
    }
    case LanguageGroup::Cyrillic: {
        static const CharSet set = BuildAllowedSet(g_CyrillicCodeTable, g_CyrillicKeyChars);
        return &set;
    }
    case LanguageGroup::Japanese: {
        static const CharSet set = BuildAllowedSet(g_JapaneseCodeTable, g_JapaneseKeyChars);
        return &set;
    }
    case LanguageGroup::None:
        break;
    }
    return nullptr;
}

}  // namespace

// Languages outside 0-18 map to None and give nullptr, as in LocalKeyCharsForLanguage.
const LocalCodeTable* LocalCodeTableForLanguage(int language) {
    switch (GroupOf(language)) {
    case LanguageGroup::Latin: return g_LatinCodeTable;
    case LanguageGroup::CentralEurope: return g_CentralEuropeCodeTable;
    case LanguageGroup::Cyrillic: return g_CyrillicCodeTable;
    case LanguageGroup::Japanese: return g_JapaneseCodeTable;
    case LanguageGroup::None: break;
    }
    return nullptr;
}

const unsigned char* LocalKeyCharsForLanguage(int language) {
    switch (GroupOf(language)) {
    case LanguageGroup::Latin: return g_LatinKeyChars;
    case LanguageGroup::CentralEurope: return g_CentralEuropeKeyChars;
    case LanguageGroup::Cyrillic: return g_CyrillicKeyChars;
    case LanguageGroup::Japanese: return g_JapaneseKeyChars;
    case LanguageGroup::None: break;
    }
    return nullptr;
}

bool IsLocalChar(QChar ch, int language) {
    const CharSet* set = AllowedSet(GroupOf(language));
    // A null set makes every character non-local; ch.unicode() is 16-bit, so it always lies inside
    // the set.
    return set != nullptr && set->test(ch.unicode());
}
