#pragma once
// The central data model: 44 process-wide setting sections, each a fixed list of items with a
// key, a text and an integer, reached only by section key and item key.
#include <QString>
#include <cstddef>
#include <cstdint>

struct CSettingItem {
    QString key;
    QString text;
    int value = 0;
};

// A section's items in storage order, closed by an end item whose key is empty; nullptr when the
// key names no section.
CSettingItem* FindSettingSection(const QString& sectionKey);

int GetSettingInt(const QString& sectionKey, const QString& itemKey);
void SetSettingInt(const QString& sectionKey, const QString& itemKey, int value);

QString GetSettingString(const QString& sectionKey, const QString& itemKey);
// Also writes the item's text in the device character set, zero-ended, into deviceText (capacity
// bytes) when the item exists; leaves the buffer untouched otherwise.
QString GetSettingString(const QString& sectionKey, const QString& itemKey, std::uint8_t* deviceText,
                         std::size_t capacity);
void SetSettingString(const QString& sectionKey, const QString& itemKey, const QString& text);
// Stores DeviceTextToString of the device bytes (read up to the first 0 or length bytes).
void SetSettingStringFromDevice(const QString& sectionKey, const QString& itemKey,
                                const std::uint8_t* deviceText, std::size_t length);

// Device text: the device's 8-bit character set. A byte without a table row reads as the character
// of the same value and writes back as that byte, so downloaded texts survive a round trip; any
// other character without a row becomes 0 and so ends the text. Reading stops at the first 0 or
// after length bytes, whichever comes first.
QString DeviceTextToString(const std::uint8_t* bytes, std::size_t length);
// Writes at most capacity - 1 characters and always a closing 0 (nothing when capacity is 0).
// Returns the number of bytes written before the closing 0.
std::size_t StringToDeviceText(const QString& text, std::uint8_t* dest, std::size_t capacity);

struct DeviceCharPair {
    int deviceByte;
    int character;
};
// The 226 rows followed by the end row {-1, -1}.
inline constexpr std::size_t kDeviceCharRowCount = 226;
extern const DeviceCharPair g_DeviceCharTable[kDeviceCharRowCount + 1];
const DeviceCharPair* DeviceCharTable();

// Every section back to its defaults (start of each test; the program never calls it).
void ResetSettingTablesToDefaults();

// The section keys in storage order (44), for tools and tests that walk every section.
std::size_t SettingSectionCount();
QString SettingSectionKey(std::size_t index);  // empty past the end
// The items of a section, end item not counted; 0 when the key names no section.
std::size_t SettingItemCount(const QString& sectionKey);
