/*
 * Builds the auto redial binding table and computes the redial limits. CountryRedialLimits starts
 * from 10 redials and 2 minutes and lets a country row override either value. RedialLimitsFor then
 * lets each valid switch-byte field win over the country's value. Each invalid field is
 * overwritten with the limit in force, and the result comes back with the repaired byte.
 */
#include "pages/machine/auto_redial_tables.h"

namespace {

constexpr const char* kSection = "AUTO_REDIAL_DLG";

}  // namespace

const qnk::BindingTable& AutoRedialBindings()
{
    using namespace qnk;
    // The two radio pairs load as off when the stored value matches neither radio, and store 0
    // when neither radio is checked.
    static const BindingTable table{kSection, {
        NumberEdit("AUTO_REDIAL_NUMBER_OF_TIME", IDC_ARS_REDIAL_TIMES),
        NumberEdit("AUTO_REDIAL_WAIT_TIME", IDC_ARS_INTERVAL),
        Radios("AUTO_REDIAL_CONF_FAX_NUM", {{IDC_ARS_CONF_FAX_NUM_ON, 1}, {IDC_ARS_CONF_FAX_NUM_OFF, 0}},
               {.loadFallback = IDC_ARS_CONF_FAX_NUM_OFF, .noneChecked = 0}),
        Radios("AUTO_REDIAL_DETECT_DIAL_TONE", {{IDC_ARS_DETECT_DIAL_TONE_ON, 1}, {IDC_ARS_DETECT_DIAL_TONE_OFF, 0}},
               {.loadFallback = IDC_ARS_DETECT_DIAL_TONE_OFF, .noneChecked = 0}),
    }};
    return table;
}

RedialLimits CountryRedialLimits(int faxCountry)
{
    struct CountryLimit {
        int country;
        int maxRedialTimes;     // 0: the common limit
        int minRedialInterval;  // 0: the common limit
    };
    // A zero column keeps that common limit. For example, the row for country 6 gives 10 redials
    // and at least 5 minutes, and country 1 gives 2 redials and 2 minutes.
    static constexpr CountryLimit kCountries[] = {
        {1, 2, 0},
        {15, 8, 0},
        {6, 0, 5},
        {20, 0, 1},
        {24, 0, 1},
        {37, 0, 4},
    };
    RedialLimits limits;
    // Every row is scanned, so if a country were listed twice its later non-zero values would win.
    // A country with no row keeps 10 and 2.
    for (const CountryLimit& c : kCountries) {
        if (c.country != faxCountry)
            continue;
        if (c.maxRedialTimes)
            limits.maxRedialTimes = c.maxRedialTimes;
        if (c.minRedialInterval)
            limits.minRedialInterval = c.minRedialInterval;
    }
    return limits;
}

RedialLimits RedialLimitsFor(int faxCountry, std::uint8_t switchByte)
{
    RedialLimits limits = CountryRedialLimits(faxCountry);
    // Bits 4-6 only, so bit 7 does not affect whether the interval field is valid.
    const int intervalField = (switchByte >> 4) & 0x07;
    const int timesField = switchByte & 0x0F;
    std::uint8_t repaired = switchByte;
    if (intervalField >= 1 && intervalField <= 5)
        limits.minRedialInterval = intervalField;
    else
        repaired = static_cast<std::uint8_t>((switchByte & 0x0F) | (limits.minRedialInterval << 4));
    if (timesField >= 1 && timesField <= 10)
        limits.maxRedialTimes = timesField;
    else
        repaired = static_cast<std::uint8_t>((repaired & 0xF0) | limits.maxRedialTimes);
    limits.switchByte = repaired;
    return limits;
}
