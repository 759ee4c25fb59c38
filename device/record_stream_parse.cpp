// Parsing a record stream. Nothing is trusted: every header and count is checked against what
// was received. The parse only stages what the records say; the commit takes it over, on the
// thread that owns the tables, once the whole stream has been read.
#include "device/ansi_text.h"
#include "device/device_item_table.h"
#include "device/dial_records.h"
#include "device/info_records.h"
#include "device/record_bytes.h"
#include "device/record_number.h"
#include "device/record_stream.h"
#include "device/setting_structures.h"
#include "device/staged_settings.h"
#include "model/machine_info_tables.h"
#include "model/setting_store.h"

#include <array>
#include <cstring>
#include <optional>

namespace {

// Setting records are the ids in this closed range; ParseRecord looks each one up in the device
// item table and skips, without failing, an id in the range that no row has.
constexpr std::uint32_t kSettingRangeFirst = 0x10000;
constexpr std::uint32_t kSettingRangeLast = 0x13FFF;

// Stages one setting record into the row's slot and into parse.settings; the staged width is the
// length of the data as received. It returns false only when the forwarding decoder finds its
// count running past the record, and that failure ends the whole parse.
bool ParseSettingRow(const DeviceItem& row, StagedRecords::Row& staged, std::span<const std::uint8_t> data,
                     StagedRecords& parse)
{
    const RecordView view(data);
    staged.width = static_cast<std::uint32_t>(data.size());
    switch (row.type) {
    case DEVICE_ITEM_INT: {
        // Any width: the setting holds the low 32 bits, the row keeps the bytes, so that a value
        // left as it came goes back as it came, however wide.
        const auto value = static_cast<std::int32_t>(RecordNumberLow32(data));
        staged.value = value;
        staged.data.assign(data.begin(), data.end());
        // A buffer-length row stages its value and bytes but writes no setting, since the build
        // recomputes that byte from the text row after it.
        if (!IsBufferLengthRow(row))
            parse.settings.SetInt(row.section, row.key, value);
        return true;
    }
    case DEVICE_ITEM_TEXT: {
        // The row keeps only the text bytes RecordTextBytes gives back, so the prefix and the
        // user-name branches below read those bytes, not the raw record.
        data = RecordTextBytes(data);
        staged.data.assign(data.begin(), data.end());
        QString text;
        if (IsLengthPrefixedText(row)) {
            // The first byte is the count, capped by the bytes after it: five bytes whose prefix
            // says 10 give a count of 4, and an empty record gives an empty text.
            const std::size_t count = data.empty() ? 0 : std::min<std::size_t>(data[0], data.size() - 1);
            text = AnsiToString(data.data() + (data.empty() ? 0 : 1), count);
        } else if (row.key == QLatin1String("USER_NAME")) {
            text = DeviceTextToString(data.data(), data.size());
        } else {
            text = AnsiToString(data.data(), data.size());
        }
        parse.settings.SetText(row.section, row.key, text);
        return true;
    }
    // A structure row with no decoder here keeps only its staged width; its bytes are not staged,
    // so CommitRows clears that row's data.
    case DEVICE_ITEM_STRUCT:
        switch (row.id) {
        case DATE_TIME_RECORD: DecodeDateTimeRecord(view, parse.settings); return true;
        case MEMORY_RX_RECORD: DecodeMemoryRxRecord(view, parse.settings); return true;
        case FORWARD_RECORD: return DecodeForwardRecord(view, parse.settings);
        default: return true;
        }
    default:
        return true;
    }
}

// Decodes into a fresh entry and appends it only when the decoder keeps it. A skipped record is
// dropped quietly; only a malformed one makes this return false.
bool ParseDialRecord(DialRecordKind kind, std::uint32_t id, std::span<const std::uint8_t> data, DialLists& entries)
{
    RecordDecode result = RecordDecode::Skipped;
    switch (kind) {
    case DialRecordKind::Favorite: {
        CFavoriteEntry entry;
        result = DecodeFavoriteRecord(id, data, entry);
        if (result == RecordDecode::Kept)
            entries.m_vecFavorite.push_back(entry);
        break;
    }
    case DialRecordKind::SpeedDial: {
        CSpeedDialEntry entry;
        result = DecodeSpeedDialRecord(id, data, entry);
        if (result == RecordDecode::Kept)
            entries.m_vecSpeedDial.push_back(entry);
        break;
    }
    case DialRecordKind::GroupDial: {
        CGroupDialEntry entry;
        result = DecodeGroupDialRecord(id, data, entry);
        if (result == RecordDecode::Kept)
            entries.m_vecGroupDial.push_back(entry);
        break;
    }
    case DialRecordKind::ServerDest: {
        CServerDestEntry entry;
        result = DecodeServerDestRecord(id, data, entry);
        if (result == RecordDecode::Kept)
            entries.m_vecServerDest.push_back(std::move(entry));
        break;
    }
    case DialRecordKind::None:
        break;
    }
    return result != RecordDecode::Malformed;
}

// Ids are tried in a fixed order: dial kinds, machine info, the setting range, counters, the
// switch block, device info, energy save. The first test that matches decides, and only the dial
// and setting branches can fail the parse.
bool ParseRecord(std::uint32_t id, std::span<const std::uint8_t> data, StagedRecords& parse)
{
    const DialRecordKind dialKind = DialRecordKindOf(id);
    if (dialKind != DialRecordKind::None)
        return ParseDialRecord(dialKind, id, data, parse.entries);
    // Only the table row, the id and the text bytes are kept here; the text itself is built at
    // commit. An info id that no row names is dropped.
    if (IsMachineInfoRecord(id)) {
        for (std::size_t row = 0; row < g_MachineInfoCount; ++row) {
            if (g_MachineInfoTable[row].infoCode == id) {
                const std::span<const std::uint8_t> kept = RecordTextBytes(data);
                parse.infoRecords.push_back({row, id, std::vector<std::uint8_t>(kept.begin(), kept.end())});
                break;
            }
        }
        return true;
    }
    if (id >= kSettingRangeFirst && id <= kSettingRangeLast) {
        for (std::size_t i = 0; i < kDeviceItemCount; ++i) {
            if (g_DeviceItemTable[i].id == id) {
                // A second record with the same id reuses this slot, so its width and data replace
                // the first's; the setting writes of both stay staged, and the later one is
                // applied last.
                std::optional<StagedRecords::Row>& staged = parse.rows[i];
                if (!staged)
                    staged.emplace();
                return ParseSettingRow(g_DeviceItemTable[i], *staged, data, parse);
            }
        }
        return true;  // no row knows it
    }
    if (IsCounterRecord(id)) {
        parse.report.counters.emplace_back(id, RecordNumberText(data));
        return true;
    }
    // The switch block only goes into the report; nothing here writes it back to the block the
    // build sends.
    if (id == SWITCH_BLOCK_RECORD) {
        std::array<std::uint8_t, SWITCH_BLOCK_SIZE> block{};
        RecordView(data).Copy(0, block.size(), block.data());
        parse.report.switchBlock = block;
        return true;
    }
    if (id == DEVICE_INFO_RECORD) {
        if (data.size() == DEVICE_INFO_SIZE) {
            std::array<std::uint8_t, DEVICE_INFO_SIZE> block{};
            std::memcpy(block.data(), data.data(), block.size());
            parse.report.deviceInfo = block;
        }
        return true;  // another length is not this block
    }
    if (id == ENERGY_SAVE_RECORD) {
        // Any nonzero first byte counts as on, so the report holds only 0 or 1.
        parse.report.energySave = RecordView(data).u8(0) != 0 ? 1 : 0;
        return true;
    }
    return true;  // ids nothing knows, the end-of-upload record among them
}

// Only the lists whose bit is set in kinds are emptied; the others keep their entries, and the
// parsed ones are appended after them.
void ClearKinds(DialLists& lists, unsigned kinds)
{
    if (kinds & DIAL_LIST_FAVORITE)
        lists.m_vecFavorite.clear();
    if (kinds & DIAL_LIST_SPEED_DIAL)
        lists.m_vecSpeedDial.clear();
    if (kinds & DIAL_LIST_GROUP)
        lists.m_vecGroupDial.clear();
    if (kinds & DIAL_LIST_SERVER_DEST)
        lists.m_vecServerDest.clear();
}

// Moves every element of source to the end of target; source keeps its size but holds moved-from
// entries, so it must not be read again.
template <typename T>
void AppendAll(std::vector<T>& target, std::vector<T>& source)
{
    target.insert(target.end(), std::make_move_iterator(source.begin()), std::make_move_iterator(source.end()));
}

// The rows the streams carried take their widths, values and data; the others keep their widths and
// values, and the data buffers of the last parse go.
void CommitRows(std::array<std::optional<StagedRecords::Row>, kDeviceItemCount>& rows)
{
    for (std::size_t i = 0; i < kDeviceItemCount; ++i) {
        DeviceItem& row = g_DeviceItemTable[i];
        // A row the stream did not carry loses its bytes, so the next build encodes its current
        // setting at the kept width instead of resending stale bytes.
        if (!rows[i]) {
            row.data = {};
            continue;
        }
        row.width = rows[i]->width;
        // Only integer rows stage a value; text and structure rows keep their previous value.
        if (rows[i]->value)
            row.value = *rows[i]->value;
        row.data = std::move(rows[i]->data);
    }
}

}  // namespace

// Reads the stream into staged and touches no table. A null stream fails. A zero length succeeds
// and leaves holdsRecords false, so a later commit does nothing. A failed parse can leave partial
// staging, which LoadSettingRecords then does not commit.
QnkResult ParseSettingRecords(const std::uint8_t* stream, std::size_t length, StagedRecords& staged)
{
    if (stream == nullptr)
        return LINK_E_TRANSFER;
    if (length == 0)
        return QNK_OK;  // no records: nothing to replace
    staged.holdsRecords = true;
    const bool whole = ForEachRecord(std::span<const std::uint8_t>(stream, length),
                                     [&](std::uint32_t id, std::span<const std::uint8_t> data) {
                                         return ParseRecord(id, data, staged);
                                     });
    return whole ? QNK_OK : LINK_E_TRANSFER;
}

// Applies the staging in this order: table rows, settings, dial lists, then the report. With
// nothing staged it returns an empty report and changes nothing.
DeviceReport CommitSettingRecords(StagedRecords& staged, DialLists& lists, unsigned clearOnSuccess)
{
    if (!staged.holdsRecords)
        return DeviceReport{};
    CommitRows(staged.rows);
    staged.settings.Commit();

    // A group's kind is that of the speed dial its first member names: one from the streams, or
    // one the lists keep.
    DialLists& entries = staged.entries;
    // When speed dials are about to be cleared, groups look only at the stream's speed dials. This
    // must run before ClearKinds, which would empty the kept list.
    const bool keepsSpeedDials = (clearOnSuccess & DIAL_LIST_SPEED_DIAL) == 0;
    for (CGroupDialEntry& group : entries.m_vecGroupDial)
        group.m_nKind = GroupKindFromMembers(group, {&entries.m_vecSpeedDial, keepsSpeedDials ? &lists.m_vecSpeedDial : nullptr});
    ClearKinds(lists, clearOnSuccess);
    AppendAll(lists.m_vecFavorite, entries.m_vecFavorite);
    AppendAll(lists.m_vecSpeedDial, entries.m_vecSpeedDial);
    AppendAll(lists.m_vecGroupDial, entries.m_vecGroupDial);
    AppendAll(lists.m_vecServerDest, entries.m_vecServerDest);
    // The appended entries sit after the kept ones until this sort.
    SortDialLists(lists);

    // The texts come from the UI text table, which belongs to this thread.
    DeviceReport report = std::move(staged.report);
    for (const StagedRecords::InfoRecord& info : staged.infoRecords) {
        report.infoTexts.emplace_back(info.row, MachineInfoText(info.id, info.data));
    }
    return report;
}

// Parses, then commits. On a parse failure the report stays empty and neither the lists nor the
// settings change.
QnkResult LoadSettingRecords(const std::uint8_t* stream, DialLists& lists, std::size_t length, unsigned clearOnSuccess,
                             DeviceReport& report)
{
    report = DeviceReport{};
    StagedRecords staged;
    const QnkResult parsed = ParseSettingRecords(stream, length, staged);
    if (parsed != QNK_OK)
        return parsed;
    report = CommitSettingRecords(staged, lists, clearOnSuccess);
    return QNK_OK;
}
