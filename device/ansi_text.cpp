#include "device/ansi_text.h"

namespace {

// Windows-1252 bytes 0x80-0x9F; the five bytes the code page leaves open map to the C1 controls
// of the same value, so that every byte survives a round trip.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char AnsiByteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

QString AnsiToString(const std::uint8_t* bytes, std::size_t length)
{
    QString text;
    if (bytes == nullptr)
        return text;
    for (std::size_t i = 0; i < length && bytes[i] != 0; ++i) {
        const std::uint8_t byte = bytes[i];
        text.append(QChar(byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char16_t(byte)));
    }
    return text;
}

QByteArray StringToAnsi(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text)
        bytes.append(AnsiByteOf(c.unicode()));
    return bytes;
}
