#include "device/record_limits.h"

#include <algorithm>

#include "device/device_item_table.h"
#include "device/dial_records.h"
#include "device/info_records.h"
#include "device/record_bytes.h"
#include "core/device_report.h"
#include "device/record_stream.h"

namespace {

// What a number is given in a reply's length. A number of any width is read; the device's own are
// at most 4 bytes, and a reply whose every number came in 8 still fits.
constexpr std::size_t kNumberRecordLength = 8;

}  // namespace

std::size_t LargestRecordLength(std::uint32_t id)
{
    switch (DialRecordKindOf(id)) {
    case DialRecordKind::Favorite: return FAVORITE_RECORD_SIZE;
    case DialRecordKind::SpeedDial: return SPEED_DIAL_RECORD_SIZE;
    case DialRecordKind::GroupDial: return GROUP_DIAL_RECORD_SIZE;
    case DialRecordKind::ServerDest: return SERVER_DEST_RECORD_SIZE;
    case DialRecordKind::None: break;
    }
    if (id == DEVICE_INFO_RECORD)
        return DEVICE_INFO_SIZE;
    if (id == ENERGY_SAVE_RECORD)
        return 1;
    if (IsCounterRecord(id))
        return kNumberRecordLength;
    if (const DeviceItem* row = FindDeviceItem(id)) {
        switch (row->type) {
        case DEVICE_ITEM_INT: return kNumberRecordLength;
        case DEVICE_ITEM_STRUCT: return row->defaultWidth;
        default: return std::max<std::size_t>(row->defaultWidth, RECORD_TEXT_LIMIT);
        }
    }
    return RECORD_TEXT_LIMIT;  // machine information, and whatever else the device may add
}

std::size_t LargestReadReply(const std::vector<std::uint32_t>& ids)
{
    std::size_t total = 0;
    for (const std::uint32_t id : ids)
        total += RECORD_HEADER_SIZE + LargestRecordLength(id);
    return total;
}
