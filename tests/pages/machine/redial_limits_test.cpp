// The redial limits: the fax country's, and the device's switch byte whose valid fields win and
// whose invalid fields are rewritten with the limit in force.
#include <gtest/gtest.h>

#include "pages/machine/auto_redial_tables.h"

namespace {

struct CountryCase {
    int country;
    int maxTimes;
    int minInterval;
};

TEST(RedialLimits, CountryDefaults)
{
    const CountryCase cases[] = {
        {39, 10, 2}, {0, 10, 2}, {19, 10, 2},  // the common limits
        {1, 2, 2}, {15, 8, 2},                 // fewer redials
        {6, 10, 5}, {20, 10, 1}, {24, 10, 1}, {37, 10, 4},  // another shortest interval
    };
    for (const CountryCase& c : cases) {
        const RedialLimits limits = CountryRedialLimits(c.country);
        EXPECT_EQ(limits.maxRedialTimes, c.maxTimes) << c.country;
        EXPECT_EQ(limits.minRedialInterval, c.minInterval) << c.country;
    }
}

struct SwitchCase {
    const char* name;
    int country;
    int byte;
    int maxTimes;
    int minInterval;
    int repaired;
};

TEST(RedialLimits, SwitchByteFieldsWinOrAreRepaired)
{
    const SwitchCase cases[] = {
        {"both valid, kept", 39, 0x2A, 10, 2, 0x2A},
        {"device fields over country 6", 6, 0x35, 5, 3, 0x35},
        {"bit 7 kept beside a valid interval", 39, 0xB5, 5, 3, 0xB5},
        {"both fields 0, country 1", 1, 0x00, 2, 2, 0x22},
        {"interval 0 and 11 redials", 39, 0x8B, 10, 2, 0x2A},
        {"interval 6 invalid, country 37", 37, 0x63, 3, 4, 0x43},
        {"interval 7 invalid, redials 15 invalid, country 20", 20, 0xFF, 10, 1, 0x1A},
        {"redials 0 only, country 15", 15, 0x40, 8, 4, 0x48},
        {"redials 10 and interval 5 are the top valid values", 6, 0x5A, 10, 5, 0x5A},
        {"redials 1 and interval 1 the lowest", 39, 0x11, 1, 1, 0x11},
    };
    for (const SwitchCase& c : cases) {
        const RedialLimits limits = RedialLimitsFor(c.country, static_cast<std::uint8_t>(c.byte));
        EXPECT_EQ(limits.maxRedialTimes, c.maxTimes) << c.name;
        EXPECT_EQ(limits.minRedialInterval, c.minInterval) << c.name;
        EXPECT_EQ(limits.switchByte, c.repaired) << c.name;
        // A repaired byte reads back as the same limits and needs no second repair.
        const RedialLimits again = RedialLimitsFor(c.country, limits.switchByte);
        EXPECT_EQ(again, limits) << c.name;
    }
}

}  // namespace
