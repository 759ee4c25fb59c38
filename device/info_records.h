#pragma once
// Counter and machine-information records of a download: which ids they are and the text each
// machine-information record gives on the configuration page.
#include <QString>
#include <cstdint>
#include <span>

inline constexpr std::uint32_t MAC_ADDRESS_RECORD = 0x1024E;

bool IsCounterRecord(std::uint32_t id);
bool IsMachineInfoRecord(std::uint32_t id);  // 0x1024E included

// The little-endian unsigned value of a numeric record; false when it has more than 4 bytes.
bool RecordNumber(std::span<const std::uint8_t> data, std::uint32_t& value);
// False for a numeric machine-information record of more than 4 bytes, of which no text is made.
bool IsMachineInfoReadable(std::uint32_t id, std::span<const std::uint8_t> data);
// The text of a machine-information record, from the UI text table; false (text empty) when the
// record is not readable.
bool MachineInfoText(std::uint32_t id, std::span<const std::uint8_t> data, QString& text);
