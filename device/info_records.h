#pragma once
// Counter and machine-information records of a download: which ids they are and the text each
// machine-information record gives on the configuration page.
#include <QString>
#include <cstdint>
#include <span>

inline constexpr std::uint32_t MAC_ADDRESS_RECORD = 0x1024E;

bool IsCounterRecord(std::uint32_t id);
bool IsMachineInfoRecord(std::uint32_t id);  // 0x1024E included

// The text of a machine-information record, from the UI text table. A number is shown whole,
// however many bytes it has (device/record_number.h).
QString MachineInfoText(std::uint32_t id, std::span<const std::uint8_t> data);
