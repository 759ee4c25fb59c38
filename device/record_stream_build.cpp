// Building the upload and settings-file streams.
#include "core/app.h"
#include "device/device_item_table.h"
#include "device/dial_records.h"
#include "device/record_bytes.h"
#include "device/record_stream.h"
#include "device/setting_structures.h"
#include "model/machine_info_tables.h"
#include "model/setting_store.h"
#include "device/ansi_text.h"

#include <QByteArray>
#include <array>
#include <cstring>
#include <new>

namespace {

constexpr std::size_t kPrefixedTextSize = 128;
constexpr std::size_t kPrefixedTextMax = kPrefixedTextSize - 1;
// A text row's length travels in the one byte of the "buffer length" row before it.
constexpr std::size_t kLengthByteMax = 255;
constexpr std::uint8_t kEndOfUpload[2] = {1, 0};

QString SettingText(const DeviceItem& row) { return GetSettingString(QString(row.section), QString(row.key)); }

// The bytes of a text row that is sent without a length prefix: the user name in the device
// character set, any other in the ANSI code page; never longer than its length byte can say.
QByteArray PlainTextBytes(const DeviceItem& row)
{
    if (row.key == QLatin1String("USER_NAME")) {
        std::array<std::uint8_t, kLengthByteMax + 1> bytes{};
        const std::size_t length = StringToDeviceText(SettingText(row), bytes.data(), bytes.size());
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(length));
    }
    return StringToAnsi(SettingText(row)).left(static_cast<qsizetype>(kLengthByteMax));
}

struct TrayPresence {
    bool tray2;
    bool tray3;
};

// A tray counts as present only when the device just said so and the last download agreed.
TrayPresence JudgeTrays(const LinkTrayFlags& link, const LinkTrayFlags& app)
{
    const auto present = [](int linkFlag, int appFlag) { return !(linkFlag == 0 || (appFlag == 0 && linkFlag == 1)); };
    return {present(link.m_bHasTray2, app.m_bHasTray2), present(link.m_bHasTray3, app.m_bHasTray3)};
}

bool LeftOutOfUpload(UploadOmit omit, const TrayPresence& trays, bool copyPriorityNeedsTray3)
{
    switch (omit) {
    case UploadOmit::Never: return false;
    case UploadOmit::Always: return true;
    case UploadOmit::NoTray2: return !trays.tray2;
    case UploadOmit::NoTray2OrNoTray3: return !trays.tray2 || !trays.tray3;
    case UploadOmit::NoTray2OrCopyPriorityNeedsTray3: return !trays.tray2 || (!trays.tray3 && copyPriorityNeedsTray3);
    }
    return false;
}

void AppendRow(std::vector<std::uint8_t>& out, std::size_t index)
{
    DeviceItem& row = g_DeviceItemTable[index];
    switch (row.type) {
    case DEVICE_ITEM_INT: {
        if (IsBufferLengthRow(row)) {
            // Always one byte, with a header that says one byte, whatever width the device used.
            const DeviceItem* next = index + 1 < kDeviceItemCount ? &g_DeviceItemTable[index + 1] : nullptr;
            const std::uint8_t length = next != nullptr && next->type == DEVICE_ITEM_TEXT
                                            ? static_cast<std::uint8_t>(PlainTextBytes(*next).size())
                                            : 4;
            row.width = 1;
            AppendRecord(out, row.id, &length, 1);
            return;
        }
        // The width the device last used, whatever it is. A value left as it came goes back in
        // the bytes it came in, so a number wider than the setting holds loses nothing; an
        // edited one is written in that width, the bytes beyond its own 4 zero.
        const std::int32_t value = GetSettingInt(QString(row.section), QString(row.key));
        if (!row.data.empty() && row.data.size() == row.width && value == row.value) {
            AppendRecord(out, row.id, row.data.data(), row.data.size());
            return;
        }
        const std::uint32_t width = row.width >= 1 ? row.width : row.defaultWidth;
        std::vector<std::uint8_t> bytes(width, 0);
        for (std::uint32_t i = 0; i < width && i < 4; ++i)
            bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
        row.width = width;
        AppendRecord(out, row.id, bytes.data(), width);
        return;
    }
    case DEVICE_ITEM_TEXT: {
        if (IsLengthPrefixedText(row)) {
            std::array<std::uint8_t, kPrefixedTextSize> bytes{};
            const QByteArray text = StringToAnsi(SettingText(row)).left(static_cast<qsizetype>(kPrefixedTextMax));
            bytes[0] = static_cast<std::uint8_t>(text.size());
            std::memcpy(&bytes[1], text.constData(), static_cast<std::size_t>(text.size()));
            row.width = kPrefixedTextSize;
            AppendRecord(out, row.id, bytes.data(), bytes.size());
            return;
        }
        const QByteArray text = PlainTextBytes(row);
        row.width = static_cast<std::uint32_t>(text.size());
        AppendRecord(out, row.id, reinterpret_cast<const std::uint8_t*>(text.constData()), static_cast<std::size_t>(text.size()));
        return;
    }
    case DEVICE_ITEM_STRUCT:
        switch (row.id) {
        case SWITCH_BLOCK_RECORD:
            row.width = SWITCH_BLOCK_SIZE;
            AppendRecord(out, row.id, theApp.m_abySwitch, SWITCH_BLOCK_SIZE);
            return;
        case DATE_TIME_RECORD: {
            const auto data = EncodeDateTimeRecord();
            row.width = data.size();
            AppendRecord(out, row.id, data.data(), data.size());
            return;
        }
        case MEMORY_RX_RECORD: {
            const auto data = EncodeMemoryRxRecord();
            row.width = data.size();
            AppendRecord(out, row.id, data.data(), data.size());
            return;
        }
        case FORWARD_RECORD: {
            const auto data = EncodeForwardRecord();
            row.width = data.size();
            AppendRecord(out, row.id, data.data(), data.size());
            return;
        }
        default:
            return;
        }
    default:
        return;
    }
}

// Builds the stream of the mode into out. An upload leaves out the rows it never sends, and notes
// in trayRows where the rows stand that the trays may rule out.
void BuildInto(const DialLists& lists, int mode, std::vector<std::uint8_t>& out,
               std::vector<UploadRecords::TrayRow>& trayRows)
{
    out.reserve(INITIAL_STREAM_CAPACITY);
    AppendDialRecords(out, lists);
    const bool upload = mode == RECORD_STREAM_UPLOAD;
    if (upload && (theApp.m_dwState & STATE_SERVICE_MAN) == 0) {
        AppendRecord(out, END_OF_UPLOAD_RECORD, kEndOfUpload, sizeof kEndOfUpload);
        return;
    }
    for (std::size_t index = 0; index < kDeviceItemCount; ++index) {
        const UploadOmit omit = upload ? g_DeviceItemTable[index].omit : UploadOmit::Never;
        if (omit == UploadOmit::Always)
            continue;
        const std::size_t offset = out.size();
        AppendRow(out, index);
        if (omit != UploadOmit::Never)
            trayRows.push_back({offset, out.size() - offset, omit});
    }
    if (!upload) {
        std::uint8_t info[DEVICE_INFO_SIZE];
        std::memcpy(info, g_abyDeviceInfo, DEVICE_INFO_SIZE);
        if (theApp.m_bHasTray3 == 1)
            info[1] = 3;
        else if (theApp.m_bHasTray2 == 1)
            info[1] = 2;
        info[4] = theApp.m_bDevInfoByte4 == 1 ? 1 : 0;
        AppendRecord(out, DEVICE_INFO_RECORD, info, DEVICE_INFO_SIZE);
    }
    const std::uint8_t energySave = theApp.m_nEnergySaveFlag == 1 ? 1 : 0;
    AppendRecord(out, ENERGY_SAVE_RECORD, &energySave, 1);
    if (upload)
        AppendRecord(out, END_OF_UPLOAD_RECORD, kEndOfUpload, sizeof kEndOfUpload);
}

// Builds into stream; the one place allocation can fail is the stream's buffer: then nothing is
// to be sent or written.
QnkResult BuildStream(const DialLists& lists, int mode, std::vector<std::uint8_t>& stream,
                      std::vector<UploadRecords::TrayRow>& trayRows)
{
    stream.clear();
    trayRows.clear();
    try {
        BuildInto(lists, mode, stream, trayRows);
    } catch (const std::bad_alloc&) {
        stream.clear();
        stream.shrink_to_fit();
        trayRows.clear();
        return E_NO_MEMORY;
    }
    return QNK_OK;
}

}  // namespace

QnkResult BuildUploadRecords(const DialLists& lists, UploadRecords& upload)
{
    upload = UploadRecords{};
    if (theApp.m_dwState & STATE_SERVICE_MAN)
        upload.heldFaxCountry = static_cast<std::uint32_t>(
            GetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_FAX_PTT_SET")));
    upload.appTrays = {theApp.m_bHasTray2, theApp.m_bHasTray3};
    upload.copyPriorityNeedsTray3 = GetSettingInt(QStringLiteral("COPY_SET_DLG"), QStringLiteral("COPY1_PAPER_PRIORITY")) == 2;
    return BuildStream(lists, RECORD_STREAM_UPLOAD, upload.bytes, upload.trayRows);
}

std::vector<std::uint8_t> UploadBytes(const UploadRecords& upload, const LinkTrayFlags& linkTrays)
{
    const TrayPresence trays = JudgeTrays(linkTrays, upload.appTrays);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(upload.bytes.size());
    std::size_t from = 0;
    for (const UploadRecords::TrayRow& row : upload.trayRows) {
        if (!LeftOutOfUpload(row.omit, trays, upload.copyPriorityNeedsTray3))
            continue;
        bytes.insert(bytes.end(), upload.bytes.begin() + static_cast<std::ptrdiff_t>(from),
                     upload.bytes.begin() + static_cast<std::ptrdiff_t>(row.offset));
        from = row.offset + row.length;
    }
    bytes.insert(bytes.end(), upload.bytes.begin() + static_cast<std::ptrdiff_t>(from), upload.bytes.end());
    return bytes;
}

QnkResult BuildSettingRecords(const DialLists& lists, const LinkTrayFlags& linkTrays, int mode,
                              std::vector<std::uint8_t>& stream)
{
    if (mode != RECORD_STREAM_UPLOAD) {
        std::vector<UploadRecords::TrayRow> none;
        return BuildStream(lists, mode, stream, none);
    }
    UploadRecords upload;
    const QnkResult built = BuildUploadRecords(lists, upload);
    try {
        stream = built == QNK_OK ? UploadBytes(upload, linkTrays) : std::vector<std::uint8_t>{};
    } catch (const std::bad_alloc&) {
        stream.clear();
        return E_NO_MEMORY;
    }
    return built;
}
