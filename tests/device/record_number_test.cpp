// Numbers of any width shown whole: the decimal text of the little-endian number of all of a
// record's bytes, past every integer width the program has.
#include "device/record_number.h"

#include <gtest/gtest.h>

#include <vector>

#include "device/record_bytes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(RecordNumber, ShowsEveryWidthWhole)
{
    struct Case {
        Bytes data;
        const char* text;
        std::uint32_t low32;
        bool fits32 = true;  // the number is its low 32 bits
    };
    const Case cases[] = {
        {{}, "0", 0},
        {{0xFF}, "255", 255},
        {{0x00, 0xCA, 0x9A, 0x3B}, "1000000000", 1000000000u},  // one whole group of nine digits
        {{0xFF, 0xFF, 0xFF, 0xFF}, "4294967295", 0xFFFFFFFFu},
        {{0x01, 0x00, 0x00, 0x00, 0x01}, "4294967297", 1, false},
        // 10^18: the groups of nine digits below the top one keep their zeros.
        {{0x00, 0x00, 0x64, 0xA7, 0xB3, 0xB6, 0xE0, 0x0D}, "1000000000000000000", 0xA7640000u, false},
        {Bytes(8, 0xFF), "18446744073709551615", 0xFFFFFFFFu, false},
        {{0, 0, 0, 0, 0, 0, 0, 0, 1}, "18446744073709551616", 0, false},
        {Bytes(16, 0xFF), "340282366920938463463374607431768211455", 0xFFFFFFFFu, false},
        {{5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "5", 5},  // high bytes of zero add nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RecordNumberText(c.data), QString::fromLatin1(c.text));
        EXPECT_EQ(RecordNumberLow32(c.data), c.low32);
        EXPECT_EQ(RecordNumberEquals(c.data, c.low32), c.fits32);
        EXPECT_FALSE(RecordNumberEquals(c.data, c.low32 + 1));
    }
}

// A record of megabytes (a settings file may hold one) costs no more than one of the longest
// text the program shows: only that many low bytes count.
TEST(RecordNumber, AHugeRecordCountsOnlyItsLowBytes)
{
    const Bytes huge(4u << 20, 0xFF);
    EXPECT_EQ(RecordNumberText(huge), RecordNumberText(Bytes(RECORD_TEXT_LIMIT, 0xFF)));
    EXPECT_EQ(RecordNumberText(Bytes(RECORD_TEXT_LIMIT, 0xFF)).size(), 617);  // 2^2048 - 1
}

}  // namespace
