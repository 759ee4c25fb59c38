#pragma once
// How long a record, and so a read reply, can be: what the device may send for each record the
// program asks for. A reply that announces more than its request can bring is not a reply to it.
#include <cstddef>
#include <cstdint>
#include <vector>

// The longest data the device sends for this record id: the fixed size of a dial record or a
// device block, 8 bytes for a number, the text limit for a text or a record the program does not
// know.
std::size_t LargestRecordLength(std::uint32_t id);

// The longest reply body a read request for these ids can bring: every id answered (an id asked
// twice is answered twice) with its longest record and that record's header.
std::size_t LargestReadReply(const std::vector<std::uint32_t>& ids);
