#pragma once
// The dial-registration records of the record stream, both ways.
#include "device/dial_entries.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

inline constexpr std::uint32_t FAVORITE_RECORD_FIRST = 0x13000;     // slots 1-20
inline constexpr std::uint32_t SPEED_DIAL_RECORD_FIRST = 0x12050;   // numbers 1-220
inline constexpr std::uint32_t GROUP_DIAL_RECORD_FIRST = 0x12000;   // groups 1-20
inline constexpr std::uint32_t SERVER_DEST_RECORD_FIRST = 0x1212C;  // numbers 221-250

inline constexpr std::size_t FAVORITE_RECORD_SIZE = 2;
inline constexpr std::size_t SPEED_DIAL_RECORD_SIZE = 120;
inline constexpr std::size_t GROUP_DIAL_RECORD_SIZE = 152;
inline constexpr std::size_t SERVER_DEST_RECORD_SIZE = 946;

inline constexpr int kDialRecordCount = kFavoriteSlotCount + kSpeedDialCount + kServerDestCount + kGroupDialCount;

enum class DialRecordKind { None, Favorite, SpeedDial, GroupDial, ServerDest };
// Which dial record an id names, if any.
DialRecordKind DialRecordKindOf(std::uint32_t id);

// What decoding a received record gave.
enum class RecordDecode {
    Kept,       // an entry was filled
    Skipped,    // an empty slot, or a record that names another number than its id
    Malformed,  // a count byte runs past the end of the record
};

// Each appends one record (header and data). A null entry writes the empty record.
void AppendFavoriteRecord(std::vector<std::uint8_t>& out, int slot, const CFavoriteEntry* entry);
void AppendSpeedDialRecord(std::vector<std::uint8_t>& out, int number, const CSpeedDialEntry* entry);
void AppendGroupDialRecord(std::vector<std::uint8_t>& out, int number, const CGroupDialEntry* entry);
void AppendServerDestRecord(std::vector<std::uint8_t>& out, int number, const CServerDestEntry* entry);
// The 290 dial records: address-book slots, speed dials, destinations, groups, each in id order.
void AppendDialRecords(std::vector<std::uint8_t>& out, const DialLists& lists);

RecordDecode DecodeFavoriteRecord(std::uint32_t id, std::span<const std::uint8_t> data, CFavoriteEntry& out);
RecordDecode DecodeSpeedDialRecord(std::uint32_t id, std::span<const std::uint8_t> data, CSpeedDialEntry& out);
// The group's kind is left 0; it is the kind of the speed dial its first member names, which the
// stream parser looks up (GroupKindFromMembers).
RecordDecode DecodeGroupDialRecord(std::uint32_t id, std::span<const std::uint8_t> data, CGroupDialEntry& out);
RecordDecode DecodeServerDestRecord(std::uint32_t id, std::span<const std::uint8_t> data, CServerDestEntry& out);

// The kind of the speed dial the group's first member names, searched in the lists given in
// order; 0 when the group has no member or no list holds that number.
int GroupKindFromMembers(const CGroupDialEntry& group,
                         std::initializer_list<const std::vector<CSpeedDialEntry>*> speedDials);
