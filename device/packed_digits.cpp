/*
 * Converts dial characters to 4-bit codes and back, and packs strings two codes to a byte with the
 * first in the low nibble.
 */
#include "device/packed_digits.h"

namespace {

// Indexed by nibble. Both 14 and 15 read as '-', and '-' packs as 15, so a 14 becomes 15 once it
// is unpacked and packed again.
constexpr char kNibbleChars[16] = {'0', '1', '2', '3', '4', '5', '6', '7',
                                   '8', '9', '*', '#', 'P', ' ', '-', '-'};

}  // namespace

std::uint8_t NibbleOfDialChar(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<std::uint8_t>(c - '0');
    switch (c) {
    case '*': return 10;
    case '#': return 11;
    case 'P': return 12;
    case ' ': return 13;
    case '-': return 15;
    // An unknown character packs as 0 and reads back as '0'.
    default: return 0;
    }
}

char DialCharOfNibble(std::uint8_t nibble) { return kNibbleChars[nibble & 0x0f]; }

bool IsDialChar(char c)
{
    return (c >= '0' && c <= '9') || c == '*' || c == '#' || c == 'P' || c == ' ' || c == '-';
}

void PackDialDigits(const char* chars, std::size_t count, std::uint8_t* dest)
{
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t nibble = NibbleOfDialChar(chars[i]);
        // An even index sets the whole byte, clearing what dest held there before; an odd index
        // fills the high nibble. "12#" packs as 0x21, 0x0B.
        if (i % 2 == 0)
            dest[i / 2] = nibble;
        else
            dest[i / 2] = static_cast<std::uint8_t>(dest[i / 2] | nibble << 4);
    }
}

void UnpackDialDigits(const std::uint8_t* src, std::size_t count, char* dest)
{
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t byte = src[i / 2];
        dest[i] = DialCharOfNibble(i % 2 == 0 ? byte & 0x0f : byte >> 4);
    }
}
