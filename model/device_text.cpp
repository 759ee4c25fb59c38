// The device's 8-bit character set: one row per device byte that has a character.
#include "model/setting_store.h"

#include <array>
#include <vector>

#include "model/device_charset.h"

namespace {

// A byte outside 1-255 never has a row, so the end row cannot match a real byte.
constexpr int kEndMarker = -1;

// A byte without a row reads as the character of its own value, unless another row owns that
// character (214 would read as U+00D6, which row 11 owns, and so go back as byte 11): such a byte
// reads as the private-use character kByteStandIn + byte, which stands for that byte alone.
constexpr char16_t kByteStandIn = 0xF700;

// Both directions of the table, built once. Where a byte or a character has more than one row,
// the first row is the one that counts, in both directions.
class DeviceCharLookup {
public:
    DeviceCharLookup();

    char16_t CharacterOf(std::uint8_t byte) const { return m_characterOfByte[byte]; }
    // 0 when the character cannot be written.
    std::uint8_t ByteOf(char16_t character) const
    {
        return m_pages[m_pageOfBlock[character >> 8]][character & 0xFF];
    }

private:
    // The code units in blocks of 256; the few blocks with writable characters get a page of
    // their own, every other block shares the empty page 0.
    using Page = std::array<std::uint8_t, 256>;

    void SetByteIfFree(char16_t character, std::uint8_t byte);

    std::array<char16_t, 256> m_characterOfByte{};
    std::array<std::uint16_t, 256> m_pageOfBlock{};
    std::vector<Page> m_pages{Page{}};
};

DeviceCharLookup::DeviceCharLookup()
{
    std::array<bool, 256> byteHasRow{};
    for (const DeviceCharPair* row = g_DeviceCharTable; row->deviceByte != kEndMarker; ++row) {
        const auto byte = static_cast<std::uint8_t>(row->deviceByte);
        if (!byteHasRow[byte]) {
            byteHasRow[byte] = true;
            m_characterOfByte[byte] = static_cast<char16_t>(row->character);
        }
        if (row->character >= 0 && row->character <= 0xFFFF)
            SetByteIfFree(static_cast<char16_t>(row->character), byte);
    }
    // A byte without a row goes back as that byte from the character it reads as, so a downloaded
    // text is uploaded unchanged; a row that owns the stand-in itself keeps it.
    for (int value = 1; value <= 0xFF; ++value) {
        const auto byte = static_cast<std::uint8_t>(value);
        if (byteHasRow[byte])
            continue;
        const bool ownValueHasRow = ByteOf(static_cast<char16_t>(value)) != 0;
        const auto readsAs = static_cast<char16_t>(ownValueHasRow ? kByteStandIn + value : value);
        m_characterOfByte[byte] = readsAs;
        SetByteIfFree(readsAs, byte);
    }
}

void DeviceCharLookup::SetByteIfFree(char16_t character, std::uint8_t byte)
{
    std::uint16_t& page = m_pageOfBlock[character >> 8];
    if (page == 0) {
        page = static_cast<std::uint16_t>(m_pages.size());
        m_pages.emplace_back();
    }
    std::uint8_t& slot = m_pages[page][character & 0xFF];
    if (slot == 0)
        slot = byte;
}

const DeviceCharLookup& Lookup()
{
    static const DeviceCharLookup lookup;
    return lookup;
}

} // namespace

// clang-format off
const DeviceCharPair g_DeviceCharTable[kDeviceCharRowCount + 1] = {
    { 10, 0x00C4}, // LATIN CAPITAL LETTER A WITH DIAERESIS
    { 11, 0x00D6}, // LATIN CAPITAL LETTER O WITH DIAERESIS
    { 12, 0x00DC}, // LATIN CAPITAL LETTER U WITH DIAERESIS
    { 13, 0x011F}, // LATIN SMALL LETTER G WITH BREVE
    { 14, 0x0131}, // LATIN SMALL LETTER DOTLESS I
    { 15, 0x0130}, // LATIN CAPITAL LETTER I WITH DOT ABOVE
    { 24, 0x20AC}, // EURO SIGN
    { 25, 0x00A2}, // CENT SIGN
    { 26, 0x00A3}, // POUND SIGN
    { 27, 0x00B5}, // MICRO SIGN
    { 32, 0x0020}, // SPACE
    { 33, 0x0021}, // EXCLAMATION MARK
    { 34, 0x0022}, // QUOTATION MARK
    { 35, 0x0023}, // NUMBER SIGN
    { 36, 0x0024}, // DOLLAR SIGN
    { 37, 0x0025}, // PERCENT SIGN
    { 38, 0x0026}, // AMPERSAND
    { 39, 0x0027}, // APOSTROPHE
    { 40, 0x0028}, // LEFT PARENTHESIS
    { 41, 0x0029}, // RIGHT PARENTHESIS
    { 42, 0x002A}, // ASTERISK
    { 43, 0x002B}, // PLUS SIGN
    { 44, 0x002C}, // COMMA
    { 45, 0x002D}, // HYPHEN-MINUS
    { 46, 0x002E}, // FULL STOP
    { 47, 0x002F}, // SOLIDUS
    { 48, 0x0030}, // DIGIT ZERO
    { 49, 0x0031}, // DIGIT ONE
    { 50, 0x0032}, // DIGIT TWO
    { 51, 0x0033}, // DIGIT THREE
    { 52, 0x0034}, // DIGIT FOUR
    { 53, 0x0035}, // DIGIT FIVE
    { 54, 0x0036}, // DIGIT SIX
    { 55, 0x0037}, // DIGIT SEVEN
    { 56, 0x0038}, // DIGIT EIGHT
    { 57, 0x0039}, // DIGIT NINE
    { 58, 0x003A}, // COLON
    { 59, 0x003B}, // SEMICOLON
    { 60, 0x003C}, // LESS-THAN SIGN
    { 61, 0x003D}, // EQUALS SIGN
    { 62, 0x003E}, // GREATER-THAN SIGN
    { 63, 0x003F}, // QUESTION MARK
    { 64, 0x0040}, // COMMERCIAL AT
    { 65, 0x0041}, // LATIN CAPITAL LETTER A
    { 66, 0x0042}, // LATIN CAPITAL LETTER B
    { 67, 0x0043}, // LATIN CAPITAL LETTER C
    { 68, 0x0044}, // LATIN CAPITAL LETTER D
    { 69, 0x0045}, // LATIN CAPITAL LETTER E
    { 70, 0x0046}, // LATIN CAPITAL LETTER F
    { 71, 0x0047}, // LATIN CAPITAL LETTER G
    { 72, 0x0048}, // LATIN CAPITAL LETTER H
    { 73, 0x0049}, // LATIN CAPITAL LETTER I
    { 74, 0x004A}, // LATIN CAPITAL LETTER J
    { 75, 0x004B}, // LATIN CAPITAL LETTER K
    { 76, 0x004C}, // LATIN CAPITAL LETTER L
    { 77, 0x004D}, // LATIN CAPITAL LETTER M
    { 78, 0x004E}, // LATIN CAPITAL LETTER N
    { 79, 0x004F}, // LATIN CAPITAL LETTER O
    { 80, 0x0050}, // LATIN CAPITAL LETTER P
    { 81, 0x0051}, // LATIN CAPITAL LETTER Q
    { 82, 0x0052}, // LATIN CAPITAL LETTER R
    { 83, 0x0053}, // LATIN CAPITAL LETTER S
    { 84, 0x0054}, // LATIN CAPITAL LETTER T
    { 85, 0x0055}, // LATIN CAPITAL LETTER U
    { 86, 0x0056}, // LATIN CAPITAL LETTER V
    { 87, 0x0057}, // LATIN CAPITAL LETTER W
    { 88, 0x0058}, // LATIN CAPITAL LETTER X
    { 89, 0x0059}, // LATIN CAPITAL LETTER Y
    { 90, 0x005A}, // LATIN CAPITAL LETTER Z
    { 91, 0x005B}, // LEFT SQUARE BRACKET
    { 92, 0x005C}, // REVERSE SOLIDUS
    { 93, 0x005D}, // RIGHT SQUARE BRACKET
    { 94, 0x005E}, // CIRCUMFLEX ACCENT
    { 95, 0x005F}, // LOW LINE
    { 96, 0x0060}, // GRAVE ACCENT
    { 97, 0x0061}, // LATIN SMALL LETTER A
    { 98, 0x0062}, // LATIN SMALL LETTER B
    { 99, 0x0063}, // LATIN SMALL LETTER C
    {100, 0x0064}, // LATIN SMALL LETTER D
    {101, 0x0065}, // LATIN SMALL LETTER E
    {102, 0x0066}, // LATIN SMALL LETTER F
    {103, 0x0067}, // LATIN SMALL LETTER G
    {104, 0x0068}, // LATIN SMALL LETTER H
    {105, 0x0069}, // LATIN SMALL LETTER I
    {106, 0x006A}, // LATIN SMALL LETTER J
    {107, 0x006B}, // LATIN SMALL LETTER K
    {108, 0x006C}, // LATIN SMALL LETTER L
    {109, 0x006D}, // LATIN SMALL LETTER M
    {110, 0x006E}, // LATIN SMALL LETTER N
    {111, 0x006F}, // LATIN SMALL LETTER O
    {112, 0x0070}, // LATIN SMALL LETTER P
    {113, 0x0071}, // LATIN SMALL LETTER Q
    {114, 0x0072}, // LATIN SMALL LETTER R
    {115, 0x0073}, // LATIN SMALL LETTER S
    {116, 0x0074}, // LATIN SMALL LETTER T
    {117, 0x0075}, // LATIN SMALL LETTER U
    {118, 0x0076}, // LATIN SMALL LETTER V
    {119, 0x0077}, // LATIN SMALL LETTER W
    {120, 0x0078}, // LATIN SMALL LETTER X
    {121, 0x0079}, // LATIN SMALL LETTER Y
    {122, 0x007A}, // LATIN SMALL LETTER Z
    {123, 0x007B}, // LEFT CURLY BRACKET
    {124, 0x007C}, // VERTICAL LINE
    {125, 0x007D}, // RIGHT CURLY BRACKET
    {126, 0x007E}, // TILDE
    {128, 0x0411}, // CYRILLIC CAPITAL LETTER BE
    {129, 0x0413}, // CYRILLIC CAPITAL LETTER GHE
    {130, 0x0401}, // CYRILLIC CAPITAL LETTER IO
    {131, 0x0416}, // CYRILLIC CAPITAL LETTER ZHE
    {132, 0x0417}, // CYRILLIC CAPITAL LETTER ZE
    {133, 0x0418}, // CYRILLIC CAPITAL LETTER I
    {134, 0x0419}, // CYRILLIC CAPITAL LETTER SHORT I
    {135, 0x041B}, // CYRILLIC CAPITAL LETTER EL
    {136, 0x041F}, // CYRILLIC CAPITAL LETTER PE
    {137, 0x0423}, // CYRILLIC CAPITAL LETTER U
    {138, 0x0424}, // CYRILLIC CAPITAL LETTER EF
    {139, 0x0427}, // CYRILLIC CAPITAL LETTER CHE
    {140, 0x0428}, // CYRILLIC CAPITAL LETTER SHA
    {141, 0x042A}, // CYRILLIC CAPITAL LETTER HARD SIGN
    {142, 0x042B}, // CYRILLIC CAPITAL LETTER YERU
    {143, 0x042D}, // CYRILLIC CAPITAL LETTER E
    {144, 0x042E}, // CYRILLIC CAPITAL LETTER YU
    {145, 0x042F}, // CYRILLIC CAPITAL LETTER YA
    {146, 0x0431}, // CYRILLIC SMALL LETTER BE
    {147, 0x0432}, // CYRILLIC SMALL LETTER VE
    {148, 0x0433}, // CYRILLIC SMALL LETTER GHE
    {149, 0x0451}, // CYRILLIC SMALL LETTER IO
    {150, 0x0436}, // CYRILLIC SMALL LETTER ZHE
    {151, 0x0437}, // CYRILLIC SMALL LETTER ZE
    {152, 0x0438}, // CYRILLIC SMALL LETTER I
    {153, 0x0439}, // CYRILLIC SMALL LETTER SHORT I
    {154, 0x043A}, // CYRILLIC SMALL LETTER KA
    {155, 0x043B}, // CYRILLIC SMALL LETTER EL
    {156, 0x043C}, // CYRILLIC SMALL LETTER EM
    {157, 0x043D}, // CYRILLIC SMALL LETTER EN
    {158, 0x043F}, // CYRILLIC SMALL LETTER PE
    {159, 0x0442}, // CYRILLIC SMALL LETTER TE
    {160, 0x0447}, // CYRILLIC SMALL LETTER CHE
    {161, 0x0448}, // CYRILLIC SMALL LETTER SHA
    {162, 0x044A}, // CYRILLIC SMALL LETTER HARD SIGN
    {163, 0x044B}, // CYRILLIC SMALL LETTER YERU
    {164, 0x044C}, // CYRILLIC SMALL LETTER SOFT SIGN
    {165, 0x044D}, // CYRILLIC SMALL LETTER E
    {166, 0x044E}, // CYRILLIC SMALL LETTER YU
    {167, 0x044F}, // CYRILLIC SMALL LETTER YA
    {168, 0x0414}, // CYRILLIC CAPITAL LETTER DE
    {169, 0x0426}, // CYRILLIC CAPITAL LETTER TSE
    {170, 0x0429}, // CYRILLIC CAPITAL LETTER SHCHA
    {171, 0x0434}, // CYRILLIC SMALL LETTER DE
    {172, 0x0444}, // CYRILLIC SMALL LETTER EF
    {173, 0x0446}, // CYRILLIC SMALL LETTER TSE
    {174, 0x0449}, // CYRILLIC SMALL LETTER SHCHA
    {176, 0x0141}, // LATIN CAPITAL LETTER L WITH STROKE
    {177, 0x0104}, // LATIN CAPITAL LETTER A WITH OGONEK
    {178, 0x015E}, // LATIN CAPITAL LETTER S WITH CEDILLA
    {179, 0x013D}, // LATIN CAPITAL LETTER L WITH CARON
    {180, 0x0152}, // LATIN CAPITAL LIGATURE OE
    {181, 0x0162}, // LATIN CAPITAL LETTER T WITH CEDILLA
    {182, 0x00A1}, // INVERTED EXCLAMATION MARK
    {183, 0x00B0}, // DEGREE SIGN
    {185, 0x0155}, // LATIN SMALL LETTER R WITH ACUTE
    {186, 0x0161}, // LATIN SMALL LETTER S WITH CARON
    {187, 0x015B}, // LATIN SMALL LETTER S WITH ACUTE
    {188, 0x0103}, // LATIN SMALL LETTER A WITH BREVE
    {189, 0x0165}, // LATIN SMALL LETTER T WITH CARON
    {190, 0x0118}, // LATIN CAPITAL LETTER E WITH OGONEK
    {191, 0x0107}, // LATIN SMALL LETTER C WITH ACUTE
    {192, 0x017E}, // LATIN SMALL LETTER Z WITH CARON
    {193, 0x010D}, // LATIN SMALL LETTER C WITH CARON
    {194, 0x017A}, // LATIN SMALL LETTER Z WITH ACUTE
    {195, 0x0119}, // LATIN SMALL LETTER E WITH OGONEK
    {196, 0x0142}, // LATIN SMALL LETTER L WITH STROKE
    {197, 0x011B}, // LATIN SMALL LETTER E WITH CARON
    {198, 0x0105}, // LATIN SMALL LETTER A WITH OGONEK
    {199, 0x015F}, // LATIN SMALL LETTER S WITH CEDILLA
    {200, 0x010F}, // LATIN SMALL LETTER D WITH CARON
    {201, 0x0111}, // LATIN SMALL LETTER D WITH STROKE
    {202, 0x0144}, // LATIN SMALL LETTER N WITH ACUTE
    {203, 0x0148}, // LATIN SMALL LETTER N WITH CARON
    {204, 0x017C}, // LATIN SMALL LETTER Z WITH DOT ABOVE
    {205, 0x013E}, // LATIN SMALL LETTER L WITH CARON
    {206, 0x0151}, // LATIN SMALL LETTER O WITH DOUBLE ACUTE
    {207, 0x0153}, // LATIN SMALL LIGATURE OE
    {208, 0x00BF}, // INVERTED QUESTION MARK
    {209, 0x0159}, // LATIN SMALL LETTER R WITH CARON
    {210, 0x016F}, // LATIN SMALL LETTER U WITH RING ABOVE
    {212, 0x0171}, // LATIN SMALL LETTER U WITH DOUBLE ACUTE
    {215, 0x0163}, // LATIN SMALL LETTER T WITH CEDILLA
    {217, 0x00C6}, // LATIN CAPITAL LETTER AE
    {218, 0x00C7}, // LATIN CAPITAL LETTER C WITH CEDILLA
    {219, 0x00D0}, // LATIN CAPITAL LETTER ETH
    {220, 0x00D7}, // MULTIPLICATION SIGN
    {221, 0x00D8}, // LATIN CAPITAL LETTER O WITH STROKE
    {222, 0x00DE}, // LATIN CAPITAL LETTER THORN
    {223, 0x00DF}, // LATIN SMALL LETTER SHARP S
    {224, 0x00E0}, // LATIN SMALL LETTER A WITH GRAVE
    {225, 0x00E1}, // LATIN SMALL LETTER A WITH ACUTE
    {226, 0x00E2}, // LATIN SMALL LETTER A WITH CIRCUMFLEX
    {227, 0x00E3}, // LATIN SMALL LETTER A WITH TILDE
    {228, 0x00E4}, // LATIN SMALL LETTER A WITH DIAERESIS
    {229, 0x00E5}, // LATIN SMALL LETTER A WITH RING ABOVE
    {230, 0x00E6}, // LATIN SMALL LETTER AE
    {231, 0x00E7}, // LATIN SMALL LETTER C WITH CEDILLA
    {232, 0x00E8}, // LATIN SMALL LETTER E WITH GRAVE
    {233, 0x00E9}, // LATIN SMALL LETTER E WITH ACUTE
    {234, 0x00EA}, // LATIN SMALL LETTER E WITH CIRCUMFLEX
    {235, 0x00EB}, // LATIN SMALL LETTER E WITH DIAERESIS
    {236, 0x00EC}, // LATIN SMALL LETTER I WITH GRAVE
    {237, 0x00ED}, // LATIN SMALL LETTER I WITH ACUTE
    {238, 0x00EE}, // LATIN SMALL LETTER I WITH CIRCUMFLEX
    {239, 0x00EF}, // LATIN SMALL LETTER I WITH DIAERESIS
    {240, 0x00F0}, // LATIN SMALL LETTER ETH
    {241, 0x00F1}, // LATIN SMALL LETTER N WITH TILDE
    {242, 0x00F2}, // LATIN SMALL LETTER O WITH GRAVE
    {243, 0x00F3}, // LATIN SMALL LETTER O WITH ACUTE
    {244, 0x00F4}, // LATIN SMALL LETTER O WITH CIRCUMFLEX
    {245, 0x00F5}, // LATIN SMALL LETTER O WITH TILDE
    {246, 0x00F6}, // LATIN SMALL LETTER O WITH DIAERESIS
    {247, 0x00F7}, // DIVISION SIGN
    {248, 0x00F8}, // LATIN SMALL LETTER O WITH STROKE
    {249, 0x00F9}, // LATIN SMALL LETTER U WITH GRAVE
    {250, 0x00FA}, // LATIN SMALL LETTER U WITH ACUTE
    {251, 0x00FB}, // LATIN SMALL LETTER U WITH CIRCUMFLEX
    {252, 0x00FC}, // LATIN SMALL LETTER U WITH DIAERESIS
    {253, 0x00FD}, // LATIN SMALL LETTER Y WITH ACUTE
    {254, 0x00FE}, // LATIN SMALL LETTER THORN
    {kEndMarker, kEndMarker},
};
// clang-format on

const DeviceCharPair* DeviceCharTable()
{
    return g_DeviceCharTable;
}

QString DeviceTextToString(const std::uint8_t* bytes, std::size_t length)
{
    QString text;
    if (bytes == nullptr)
        return text;
    std::size_t end = 0;
    while (end < length && bytes[end] != 0)
        ++end;
    if (end == 0)
        return text;
    const DeviceCharLookup& lookup = Lookup();
    text.resize(static_cast<qsizetype>(end));
    QChar* out = text.data();
    for (std::size_t i = 0; i < end; ++i)
        out[i] = QChar(lookup.CharacterOf(bytes[i]));
    return text;
}

bool DeviceCharsetHolds(const QString& text)
{
    const DeviceCharLookup& lookup = Lookup();
    for (const QChar character : text) {
        if (lookup.ByteOf(character.unicode()) == 0)
            return false;
    }
    return true;
}

std::size_t StringToDeviceText(const QString& text, std::uint8_t* dest, std::size_t capacity)
{
    if (dest == nullptr || capacity == 0)
        return 0;
    const DeviceCharLookup& lookup = Lookup();
    std::size_t written = 0;
    for (const QChar character : text) {
        if (written + 1 >= capacity)
            break;
        const std::uint8_t byte = lookup.ByteOf(character.unicode());
        if (byte == 0)
            break; // the device text ends at a character it cannot hold
        dest[written++] = byte;
    }
    dest[written] = 0;
    return written;
}
