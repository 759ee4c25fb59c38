#pragma once
// What a record stream tells about the device besides the dial lists and the setting rows: the
// switch block, the device information block (the trays among it), the energy-save flag, the
// counters and the machine information. The code that reads a stream hands this back; the windows
// show it, so it is applied on their thread, by the caller.
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/app.h"

inline constexpr std::size_t DEVICE_INFO_SIZE = 65;

// The last device information block received, written back into a settings file.
extern std::uint8_t g_abyDeviceInfo[DEVICE_INFO_SIZE];

struct DeviceReport {
    std::optional<std::array<std::uint8_t, SWITCH_BLOCK_SIZE>> switchBlock;
    std::optional<std::array<std::uint8_t, DEVICE_INFO_SIZE>> deviceInfo;
    std::optional<int> energySave;
    std::vector<std::pair<std::uint32_t, QString>> counters;      // record id, the count in decimal
    std::vector<std::pair<std::size_t, QString>> infoTexts;          // machine information row, text
};

// Takes over what the report holds: the switch block and the dial mode it sets, the device
// information block with the tray flags and fields read from it, the energy-save flag, the counter
// values and the machine information texts. What the report does not hold stays as it was.
void ApplyDeviceReport(DeviceReport& report);
