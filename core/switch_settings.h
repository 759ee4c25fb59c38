#pragma once
// The 24 settings that start-up takes from the device switch block, with the corrections that
// bring out-of-range fields of the block back into range.
#include <array>
#include <cstdint>

#include "core/app.h"

struct SwitchSetting {
    const char* sectionKey;
    const char* itemKey;
    int value;
};

inline constexpr std::size_t kSwitchSettingCount = 24;

// The 24 values in their fixed order; corrects the block in place where a field is out of range.
std::array<SwitchSetting, kSwitchSettingCount> DeriveSwitchSettings(std::uint8_t (&block)[SWITCH_BLOCK_SIZE]);

// Derives the values from the block, writes them into the setting tables in order, writes the
// corrections back into the block and returns the dial mode.
int ApplySwitchSettings(std::uint8_t (&block)[SWITCH_BLOCK_SIZE]);
