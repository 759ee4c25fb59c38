#pragma once
// Windows-1252, the 8-bit code page of texts that go to the device or into 8-bit files, from
// one table in both directions.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace qnk {

// The character of a byte. Every byte has one: the five bytes the code page leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the control characters of the same value.
char16_t Windows1252ToUnicode(unsigned char byte);
// The byte of a character; false when the code page has none.
bool UnicodeToWindows1252(char32_t character, unsigned char& byte);

inline constexpr char kWindows1252Replacement = '?';

QString FromWindows1252(QByteArrayView bytes);
// A character outside the code page (a surrogate pair counts as one) becomes "?".
QByteArray ToWindows1252(QStringView text);
// The text after a trip to the code page and back: characters outside it arrive as "?".
QString ThroughWindows1252(QStringView text);

}  // namespace qnk
