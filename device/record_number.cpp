/*
 * Reads all of a record's bytes as one little-endian unsigned number. The number is given three
 * ways: its low 32 bits, a test for equality that also needs every higher byte to be zero, and its
 * full decimal text built by repeated long division.
 */
#include "device/record_number.h"

#include <algorithm>
#include <string>
#include <vector>

#include "device/record_bytes.h"

std::uint32_t RecordNumberLow32(std::span<const std::uint8_t> data)
{
    // LittleEndianValue stops after 4 bytes, so higher bytes are dropped; an empty record gives 0.
    return LittleEndianValue(data.data(), data.size());
}

bool RecordNumberEquals(std::span<const std::uint8_t> data, std::uint32_t value)
{
    const bool highBytesZero =
        data.size() <= 4 || std::all_of(data.begin() + 4, data.end(), [](std::uint8_t b) { return b == 0; });
    return highBytesZero && RecordNumberLow32(data) == value;
}

QString RecordNumberText(std::span<const std::uint8_t> data)
{
    data = RecordTextBytes(data);
    // 32-bit limbs, most significant first, divided by 10^9 until nothing is left: each remainder
    // is the next nine decimal digits from the low end.
    std::vector<std::uint32_t> limbs((data.size() + 3) / 4, 0);
    // Byte i goes to the limb i / 4 from the end: five bytes make two limbs, with byte 4 in
    // limbs[0].
    for (std::size_t i = 0; i < data.size(); ++i)
        limbs[limbs.size() - 1 - i / 4] |= static_cast<std::uint32_t>(data[i]) << (8 * (i % 4));
    constexpr std::uint32_t kChunk = 1000000000u;
    std::string digits;  // from the low end
    auto first = std::find_if(limbs.begin(), limbs.end(), [](std::uint32_t limb) { return limb != 0; });
    while (first != limbs.end()) {
        std::uint64_t remainder = 0;
        for (auto limb = first; limb != limbs.end(); ++limb) {
            // The remainder is below 10^9, so shifting it left 32 bits and adding a limb fits in
            // 64 bits.
            const std::uint64_t current = remainder << 32 | *limb;
            *limb = static_cast<std::uint32_t>(current / kChunk);
            remainder = current % kChunk;
        }
        first = std::find_if(first, limbs.end(), [](std::uint32_t limb) { return limb != 0; });
        // All nine digits, zeros included, are written while higher limbs remain; the last chunk
        // stops at its top digit. For 10^9 this gives nine '0's and then '1'.
        for (int i = 0; i < 9 && (first != limbs.end() || remainder != 0); ++i) {
            digits.push_back(static_cast<char>('0' + remainder % 10));
            remainder /= 10;
        }
    }
    // An empty or all-zero record shows as "0".
    if (digits.empty())
        digits.push_back('0');
    std::reverse(digits.begin(), digits.end());
    return QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
}
