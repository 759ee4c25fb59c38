#pragma once
// The device's character sets for the local-character input type, chosen by the device's UI
// language: a code table (device byte -> UTF-16 code point, ended by code point -1) and a
// zero-ended list of the device bytes its keys can enter.
#include <QChar>
#include <cstddef>

struct LocalCodeTable {
    int deviceByte;
    int codePoint;  // UTF-16; -1 ends the table
};

inline constexpr std::size_t kLatinCodeRows = 256;
inline constexpr std::size_t kCentralEuropeCodeRows = 256;
inline constexpr std::size_t kCyrillicCodeRows = 237;
inline constexpr std::size_t kJapaneseCodeRows = 256;
extern const LocalCodeTable g_LatinCodeTable[kLatinCodeRows + 1];
extern const LocalCodeTable g_CentralEuropeCodeTable[kCentralEuropeCodeRows + 1];
extern const LocalCodeTable g_CyrillicCodeTable[kCyrillicCodeRows + 1];
extern const LocalCodeTable g_JapaneseCodeTable[kJapaneseCodeRows + 1];

inline constexpr std::size_t kLatinKeyCharCount = 148;
inline constexpr std::size_t kCentralEuropeKeyCharCount = 146;
inline constexpr std::size_t kCyrillicKeyCharCount = 161;
inline constexpr std::size_t kJapaneseKeyCharCount = 151;
extern const unsigned char g_LatinKeyChars[kLatinKeyCharCount + 1];
extern const unsigned char g_CentralEuropeKeyChars[kCentralEuropeKeyCharCount + 1];
extern const unsigned char g_CyrillicKeyChars[kCyrillicKeyCharCount + 1];
extern const unsigned char g_JapaneseKeyChars[kJapaneseKeyCharCount + 1];

// The code table and key list of a device language (0-18); nullptr for any other language.
const LocalCodeTable* LocalCodeTableForLanguage(int language);
const unsigned char* LocalKeyCharsForLanguage(int language);

// Whether ch is a local character of the language: its first code-table row names a device byte
// that is in the language's key list. False for languages outside 0-18.
bool IsLocalChar(QChar ch, int language);
