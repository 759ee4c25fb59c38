#pragma once
// The structure records of the device settings: date and time, memory reception and the fax
// forwarding destination. Encoders read the setting tables; decoders stage their writes.
#include "device/record_bytes.h"
#include "device/staged_settings.h"

#include <array>
#include <cstdint>

inline constexpr std::uint32_t DATE_TIME_RECORD = 0x10608;
inline constexpr std::uint32_t MEMORY_RX_RECORD = 0x10901;
inline constexpr std::uint32_t FORWARD_RECORD = 0x10906;

inline constexpr std::size_t DATE_TIME_RECORD_SIZE = 7;
inline constexpr std::size_t MEMORY_RX_RECORD_SIZE = 12;
inline constexpr std::size_t FORWARD_RECORD_SIZE = 72;

std::array<std::uint8_t, DATE_TIME_RECORD_SIZE> EncodeDateTimeRecord();
std::array<std::uint8_t, MEMORY_RX_RECORD_SIZE> EncodeMemoryRxRecord();
std::array<std::uint8_t, FORWARD_RECORD_SIZE> EncodeForwardRecord();

void DecodeDateTimeRecord(const RecordView& data, StagedSettings& settings);
void DecodeMemoryRxRecord(const RecordView& data, StagedSettings& settings);
// False when the count byte runs past the end of the record.
bool DecodeForwardRecord(const RecordView& data, StagedSettings& settings);
