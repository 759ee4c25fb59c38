#pragma once
// The auto redial page's items, and the limits of the number of redials and of the interval
// between them: the fax country's, unless byte 30 of the device's switch block holds limits of
// its own.
#include <cstdint>

#include "model/fax_line_page_texts.h"
#include "pages/binding/page_binding.h"

// The switch-block byte that holds the redial limits: bits 0-3 the largest number of redials,
// bits 4-6 the smallest interval in minutes.
inline constexpr int kRedialSwitchByte = 30;
inline constexpr int kLongestRedialInterval = 99;
// Both edits take two digits.
inline constexpr int kRedialEditChars = 2;

// The page's items in the order the page stores them (the edits' ranges are the page's own check).
const qnk::BindingTable& AutoRedialBindings();

struct RedialLimits {
    int maxRedialTimes = 10;
    int minRedialInterval = 2;
    // The switch byte with every out-of-range field replaced by the limit in force.
    std::uint8_t switchByte = 0;
    bool operator==(const RedialLimits&) const = default;
};
// The fax country's limits alone.
RedialLimits CountryRedialLimits(int faxCountry);
// The limits in force for a fax country and the device's switch byte, and that byte repaired:
// a field that holds a valid limit wins over the country's; one that does not is overwritten with
// the country's (an invalid interval field also clears bit 7).
RedialLimits RedialLimitsFor(int faxCountry, std::uint8_t switchByte);
