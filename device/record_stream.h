#pragma once
// The record stream: everything exchanged with the device and kept in a settings file, as
// records {u32 id, u32 length, length bytes}, little-endian, back to back.
#include "core/device_report.h"
#include "core/result_codes.h"
#include "device/device_item_table.h"
#include "device/dial_entries.h"
#include "device/record_bytes.h"
#include "device/staged_settings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

inline constexpr std::uint32_t SWITCH_BLOCK_RECORD = 0x21000;   // 64 bytes: CQNKApp::m_abySwitch
inline constexpr std::uint32_t END_OF_UPLOAD_RECORD = 0x21001;  // 2 bytes {1, 0}
inline constexpr std::uint32_t DEVICE_INFO_RECORD = 0x21002;    // 65 bytes: g_abyDeviceInfo (core/device_report.h)
inline constexpr std::uint32_t ENERGY_SAVE_RECORD = 0x20014;    // 1 byte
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

// Builds the stream of the mode into stream (replacing its contents), on the thread that owns the
// setting tables and the application state. QNK_OK, or E_NO_MEMORY when the buffer cannot be had
// (stream then empty: nothing is to be sent or written).
QnkResult BuildSettingRecords(const DialLists& lists, const LinkTrayFlags& linkTrays, int mode,
                              std::vector<std::uint8_t>& stream);

// An upload built before the link's work starts, from the lists, the setting tables and the
// application state. Which trays the device has is read only by the fax-country check made just
// before the upload, so the rows that depend on the trays are built too and marked, and UploadBytes
// later picks among bytes that are ready.
struct UploadRecords {
    // Service-man mode: the fax-country check runs first and compares the device's country with
    // this one, the one the setting tables hold.
    std::optional<std::uint32_t> heldFaxCountry;
    std::vector<std::uint8_t> bytes;  // the whole stream, every tray row in it; empty: nothing to send
    struct TrayRow {
        std::size_t offset;  // of the record's header in bytes
        std::size_t length;  // header and data
        UploadOmit omit;
    };
    std::vector<TrayRow> trayRows;  // in stream order
    LinkTrayFlags appTrays;         // the trays of the last download (CQNKApp::m_bHasTray2, m_bHasTray3)
    bool copyPriorityNeedsTray3 = false;
};

// QNK_OK, or E_NO_MEMORY with upload.bytes empty (the fax-country check is still set up).
QnkResult BuildUploadRecords(const DialLists& lists, UploadRecords& upload);
// The bytes to send once the link has read the trays: the tray rows they rule out left out.
// Reads nothing but its arguments, so it may run on the link's thread.
std::vector<std::uint8_t> UploadBytes(const UploadRecords& upload, const LinkTrayFlags& linkTrays);

// Dial lists that a successful parse empties before it adds the entries of the stream.
enum DialListKinds : unsigned {
    DIAL_LIST_NONE = 0,
    DIAL_LIST_FAVORITE = 0x1,
    DIAL_LIST_SPEED_DIAL = 0x2,
    DIAL_LIST_GROUP = 0x4,
    DIAL_LIST_SERVER_DEST = 0x8,
    DIAL_LIST_ALL = 0xF,
};

// What streams hold, read and checked, not yet taken over by the program.
// One device item row a stream carries. Outside StagedRecords: a nested class with member
// initialisers is not yet default-constructible where the enclosing class declares its array
// of them, and clang keeps that answer.
struct StagedRow {
    std::uint32_t width = 0;
    std::optional<std::int32_t> value;  // integer rows; the others keep the value they have
    std::vector<std::uint8_t> data;     // a text or integer row's bytes
};

struct StagedRecords {
    using Row = StagedRow;
    // A machine-information record; its text is made when it is taken over, from the UI text table.
    struct InfoRecord {
        std::size_t row;  // of g_MachineInfoTable
        std::uint32_t id;
        std::vector<std::uint8_t> data;  // at most RECORD_TEXT_LIMIT bytes
    };
    bool holdsRecords = false;  // at least one record was read into it
    std::array<std::optional<Row>, kDeviceItemCount> rows;  // the device item rows the streams carry
    StagedSettings settings;
    DialLists entries;
    std::vector<InfoRecord> infoRecords;
    DeviceReport report;  // what the records tell about the device; no texts yet
};

// Reads a stream into staged, after what it holds already (a download reads its two replies into
// one). Writes nothing else and reads only the fixed columns of the tables, so it may run on any
// thread. QNK_OK; or LINK_E_TRANSFER for a null stream, a header or record that runs past the end
// of the stream, a count inside a record that runs past the record (a number of any width is
// read, device/record_number.h); staged then holds part of the stream and is to be dropped. An empty stream (length 0,
// stream not null) holds no records and adds nothing. Texts are bounded (RECORD_TEXT_LIMIT).
QnkResult ParseSettingRecords(const std::uint8_t* stream, std::size_t length, StagedRecords& staged);

// Takes over what staged holds, on the thread that owns the tables and the lists: the setting
// tables, the device item rows (those the streams did not carry keep their widths and values and
// lose their data), and the dial lists (the kinds in clearOnSuccess emptied first, then the
// entries appended and the three numbered lists sorted). Returns what the records tell about the
// device, the machine-information texts made, for the caller to apply (ApplyDeviceReport). Staged
// records that hold no record change nothing, the lists of clearOnSuccess included.
DeviceReport CommitSettingRecords(StagedRecords& staged, DialLists& lists, unsigned clearOnSuccess);

// Parses and, only when the whole stream was understood, commits it (a settings file, tests):
// QNK_OK with report filled, or LINK_E_TRANSFER with nothing changed (report is emptied first).
QnkResult LoadSettingRecords(const std::uint8_t* stream, DialLists& lists, std::size_t length,
                             unsigned clearOnSuccess, DeviceReport& report);

// Device item rows, the device information block, counters and machine information back to their
// start (tests; defined in the test-support library).
void ResetRecordStreamStateForTest();
