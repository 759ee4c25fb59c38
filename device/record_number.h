#pragma once
// Numbers in records: the little-endian unsigned number of all of a record's bytes, whatever
// their count. The device may send a number in more bytes than the program keeps in an integer;
// nothing of it is refused, and nothing of it is lost where it is shown or sent back.
#include <QString>
#include <cstdint>
#include <span>

// The number's low 32 bits: what an integer setting holds of it.
std::uint32_t RecordNumberLow32(std::span<const std::uint8_t> data);

// True when the number is this value, bytes beyond the fourth all 0.
bool RecordNumberEquals(std::span<const std::uint8_t> data, std::uint32_t value);

// The number in decimal, whole. Of a record longer than RECORD_TEXT_LIMIT bytes only that many
// low bytes count, as for every other record the program shows.
QString RecordNumberText(std::span<const std::uint8_t> data);
