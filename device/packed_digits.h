#pragma once
// Dial strings packed two characters to a byte, the first in the low nibble:
// 0-9 the digits, 10 "*", 11 "#", 12 "P", 13 " " (pause), 15 "-".
#include <cstddef>
#include <cstdint>

// The nibble of a dial character; any other character gives 0.
std::uint8_t NibbleOfDialChar(char c);
// The dial character of a nibble (14, which no encoder writes, reads as "-").
char DialCharOfNibble(std::uint8_t nibble);
// True when c is one of 0-9 * # P space -.
bool IsDialChar(char c);
// Packs count characters into (count + 1) / 2 bytes of dest; an odd count leaves the last high
// nibble 0.
void PackDialDigits(const char* chars, std::size_t count, std::uint8_t* dest);
// Unpacks count characters from (count + 1) / 2 bytes of src into dest (no terminator written).
void UnpackDialDigits(const std::uint8_t* src, std::size_t count, char* dest);
