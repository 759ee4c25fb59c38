#pragma once
// The device setting rows: each ties a device record to a setting item, with the width and data
// that the last parse or build used.
#include <QLatin1String>
#include <cstddef>
#include <cstdint>
#include <vector>

enum DeviceItemType : std::uint32_t {
    DEVICE_ITEM_INT = 0,
    DEVICE_ITEM_TEXT = 1,
    DEVICE_ITEM_STRUCT = 4,
};

// When an upload leaves a row out (a settings file never does).
enum class UploadOmit : std::uint8_t {
    Never,
    Always,
    NoTray2,
    NoTray2OrNoTray3,
    NoTray2OrCopyPriorityNeedsTray3,  // no tray 2; or no tray 3 and "COPY1_PAPER_PRIORITY" is 2
};

inline constexpr std::size_t kDeviceItemCount = 117;
// The key of rows that carry no setting: a length before a text row, or a structure.
inline constexpr QLatin1String kBufferLengthKey("buffer length");

struct DeviceItem {
    QLatin1String key;      // the setting item key, "buffer length", or empty for the switch block
    QLatin1String section;  // the setting section key; empty for the switch block
    std::uint32_t id;
    std::uint32_t type;
    std::uint32_t defaultWidth;  // the width used while the row has none; 0: the text's own length
    UploadOmit omit;
    // Set by the parser and the builder.
    std::uint32_t width;
    std::int32_t value;
    std::vector<std::uint8_t> data;  // a text or integer row's received bytes; empty when none
};

extern DeviceItem g_DeviceItemTable[kDeviceItemCount];

// The first row with this record id, or nullptr.
DeviceItem* FindDeviceItem(std::uint32_t id);
// True for the row key that carries no setting.
bool IsBufferLengthRow(const DeviceItem& row);
// True for the text rows the device keeps with a length byte before the text (the machine's
// administrator, name and place).
bool IsLengthPrefixedText(const DeviceItem& row);
// Widths 0, values -1, data buffers freed (as at program start).
void ResetDeviceItemTable();
// Frees the data buffers the rows hold from the last parse.
void FreeDeviceItemData();
