/*
 * Converts between Windows-1252 bytes and Unicode using one 32-entry table for 0x80-0x9F; every
 * other byte stands for the code point of its own value. The two single-item functions underlie
 * the text converters. ThroughWindows1252 gives the result of a round trip without building the
 * byte array.
 */
#include "platform/cp1252.h"

namespace qnk {

namespace {

// Bytes 0x80-0x9F; the rest of the code page is Latin-1.
constexpr char16_t kHighControlRow[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

}  // namespace

char16_t Windows1252ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControlRow[byte - 0x80];
    return byte;
}

bool UnicodeToWindows1252(char32_t character, unsigned char& byte)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        byte = static_cast<unsigned char>(character);
        return true;
    }
    // Outside the direct ranges, search the table; this way an unassigned byte's control character
    // also maps back, e.g. U+0081, found at index 1, gives byte 0x81.
    for (unsigned i = 0; i < 32; ++i) {
        if (kHighControlRow[i] == character) {
            byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

QString FromWindows1252(QByteArrayView bytes)
{
    QString text;
    // One UTF-16 unit per byte, so this reserve is exact.
    text.reserve(bytes.size());
    for (char b : bytes)
        text.append(QChar(Windows1252ToUnicode(static_cast<unsigned char>(b))));
    return text;
}

QByteArray ToWindows1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A whole surrogate pair is read as one character and its low half is skipped; a lone
        // surrogate matches nothing and becomes the replacement.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        unsigned char b = 0;
        bytes.append(UnicodeToWindows1252(c, b) ? static_cast<char>(b) : kWindows1252Replacement);
    }
    return bytes;
}

QString ThroughWindows1252(QStringView text)
{
    // One pass instead of two conversions: a character the code page has comes back as itself,
    // any other (a surrogate pair counts as one) as the replacement. Most texts are ASCII.
    qsizetype ascii = 0;
    // Length of the ASCII prefix, which needs no lookup.
    while (ascii < text.size() && text[ascii].unicode() < 0x80)
        ++ascii;
    if (ascii == text.size())
        return text.toString();
    QString result;
    result.reserve(text.size());
    result.append(text.first(ascii));
    for (qsizetype i = ascii; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        unsigned char byte = 0;
        // A found character comes back as itself, e.g. U+00E9 goes to byte 0xE9 and back; any
        // other character gives '?'.
        result.append(UnicodeToWindows1252(c, byte) ? QChar(Windows1252ToUnicode(byte))
                                                    : QChar(QLatin1Char(kWindows1252Replacement)));
    }
    return result;
}

}  // namespace qnk
