#pragma once
// The record stream: everything exchanged with the device and kept in a settings file, as
// records {u32 id, u32 length, length bytes}, little-endian, back to back.
#include "core/device_report.h"
#include "core/result_codes.h"
#include "device/dial_entries.h"

#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr std::uint32_t SWITCH_BLOCK_RECORD = 0x21000;   // 64 bytes: CQNKApp::m_abySwitch
inline constexpr std::uint32_t END_OF_UPLOAD_RECORD = 0x21001;  // 2 bytes {1, 0}
inline constexpr std::uint32_t DEVICE_INFO_RECORD = 0x21002;    // 65 bytes: g_abyDeviceInfo (core/device_report.h)
inline constexpr std::uint32_t ENERGY_SAVE_RECORD = 0x20014;    // 1 byte
inline constexpr std::size_t RECORD_HEADER_SIZE = 8;
inline constexpr std::size_t INITIAL_STREAM_CAPACITY = 65760;  // room for every dial record

enum RecordStreamMode : int {
    RECORD_STREAM_SAVE = 0,    // settings file: every row, 0x21002 and 0x20014, no end record
    RECORD_STREAM_UPLOAD = 1,  // upload: the dial records and, in service-man mode, the rows
};

// Tray presence that the fax-country check read from the device just before an upload.
struct LinkTrayFlags {
    int m_bHasTray2 = 0;
    int m_bHasTray3 = 0;
};

// Builds the stream of the mode into stream (replacing its contents). QNK_OK, or E_NO_MEMORY
// when the buffer cannot be had (stream then empty: nothing is to be sent or written).
QnkResult BuildSettingRecords(const DialLists& lists, const LinkTrayFlags& linkTrays, int mode,
                              std::vector<std::uint8_t>& stream);

// Dial lists that a successful parse empties before it adds the entries of the stream.
enum DialListKinds : unsigned {
    DIAL_LIST_NONE = 0,
    DIAL_LIST_FAVORITE = 0x1,
    DIAL_LIST_SPEED_DIAL = 0x2,
    DIAL_LIST_GROUP = 0x4,
    DIAL_LIST_SERVER_DEST = 0x8,
    DIAL_LIST_ALL = 0xF,
};

// Reads a stream into the setting tables, the dial lists (appended, then the three numbered lists
// sorted) and the device item rows; what it tells about the device (switch block, device
// information and trays, energy-save flag, counters, machine information) goes into report, for
// the caller to apply (ApplyDeviceReport) on the windows' thread.
// All or nothing: QNK_OK after every change has been applied and report filled (what the stream
// does not hold left empty; report is emptied first whatever the result), or LINK_E_TRANSFER (a
// null stream, a header or record that runs past the end of the stream, an integer record over 4
// bytes, a count inside a record that runs past the record) with nothing changed. The kinds in
// clearOnSuccess are emptied just before the new entries go in, so a failed parse keeps the old
// lists. An empty stream (length 0, stream not null) holds no records and changes nothing, the
// lists of clearOnSuccess included. Texts are bounded (RECORD_TEXT_LIMIT).
QnkResult ParseSettingRecords(const std::uint8_t* stream, DialLists& lists, std::size_t length,
                              unsigned clearOnSuccess, DeviceReport& report);

// Device item rows, the device information block, counters and machine information back to their
// start (tests; defined in the test-support library).
void ResetRecordStreamStateForTest();
