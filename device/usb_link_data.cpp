// The data commands of the link: the download in two read requests, the upload of the record
// stream, and the fax-country check made before an upload in service-man mode; and, on the
// user-interface thread, what is built before them and taken over after them.
#include <chrono>
#include <new>
#include <span>

#include "core/app.h"
#include "core/device_report.h"
#include "device/device_item_table.h"
#include "device/dial_records.h"
#include "device/info_records.h"
#include "device/record_limits.h"
#include "device/record_number.h"
#include "device/record_stream.h"
#include "device/usb_link.h"
#include "model/machine_info_tables.h"
#include "platform/clock.h"

namespace {

// Time for the device after each download reply and a passed fax-country check, and to store
// an upload before the next exchange.
constexpr std::chrono::milliseconds kReplyPause{1000};
constexpr std::chrono::milliseconds kUploadPause{5000};

constexpr std::uint32_t FAX_COUNTRY_RECORD = 0x10600;

// Dial records, device setting rows (the switch block among them).
std::vector<std::uint32_t> FirstRequestIds()
{
    std::vector<std::uint32_t> ids;
    ids.reserve(kFavoriteSlotCount + kSpeedDialCount + kGroupDialCount + kDeviceItemCount);
    for (int slot = 0; slot < kFavoriteSlotCount; ++slot)
        ids.push_back(FAVORITE_RECORD_FIRST + static_cast<std::uint32_t>(slot));
    for (int number = 0; number < kSpeedDialCount; ++number)
        ids.push_back(SPEED_DIAL_RECORD_FIRST + static_cast<std::uint32_t>(number));
    for (int group = 0; group < kGroupDialCount; ++group)
        ids.push_back(GROUP_DIAL_RECORD_FIRST + static_cast<std::uint32_t>(group));
    for (const DeviceItem& row : g_DeviceItemTable)
        ids.push_back(row.id);
    return ids;
}

// Destinations, counters, machine information, the energy-save flag and the device information.
// Heading rows and rows without a record ask for id 0, which the device does not answer.
std::vector<std::uint32_t> SecondRequestIds()
{
    std::vector<std::uint32_t> ids;
    ids.reserve(kServerDestCount + kCounterRowCount + g_MachineInfoCount + 2);
    for (int number = 0; number < kServerDestCount; ++number)
        ids.push_back(SERVER_DEST_RECORD_FIRST + static_cast<std::uint32_t>(number));
    for (const CounterItem& row : g_CounterTable)
        ids.push_back(row.recordId);
    for (std::size_t row = 0; row < g_MachineInfoCount; ++row)
        ids.push_back(g_MachineInfoTable[row].infoCode);
    ids.push_back(ENERGY_SAVE_RECORD);
    ids.push_back(DEVICE_INFO_RECORD);
    return ids;
}

// A failed data exchange ends its command with LINK_E_TRANSFER, except where the device is at
// fault: a reply the request cannot bring, and a device that did not take or send its bytes in
// time (however slowly they came, it is the device that is slow, not the cable), are passed on as
// that, so the command's report names it and ends the session.
QnkResult DataFailure(QnkResult result)
{
    return result == LINK_E_MACHINE || result == LINK_E_TIMEOUT ? result : LINK_E_TRANSFER;
}

}  // namespace

QnkResult CUsbLink::ReadRecords(const std::vector<std::uint32_t>& ids, std::vector<std::uint8_t>* reply)
{
    std::vector<std::uint8_t> request(ids.size() * 8, 0);
    for (std::size_t i = 0; i < ids.size(); ++i)
        PutLinkWord(request.data() + i * 8, ids[i]);
    BeginExchange(LINK_DATA_START_TIME);  // each transfer then takes the time its bytes need
    QnkResult result = SendLinkMessage(LINK_CMD_READ, request.data(), static_cast<std::uint32_t>(request.size()));
    if (result == QNK_OK)
        result = ReadLinkReply(reply, LargestReadReply(ids));
    return result;
}

QnkResult CUsbLink::Download(DownloadResult& result)
{
    result = DownloadResult{};
    if (!IsConnected())
        return LINK_E_IO;
    const QnkResult status = QueryStatus();
    if (status != QNK_OK)
        return status;

    // The bracket spans both requests and both pauses, so no status poll falls between them.
    TransferScope transfer(*this);
    try {
        // Each reply is parsed as it comes; nothing is taken over here, so a download that fails
        // at any step leaves the program's data as it was.
        DownloadResult read;
        std::vector<std::uint8_t> reply;
        // Each request replaces the lists it asks for.
        const struct {
            std::vector<std::uint32_t> ids;
            unsigned lists;
        } requests[] = {
            {FirstRequestIds(), DIAL_LIST_FAVORITE | DIAL_LIST_SPEED_DIAL | DIAL_LIST_GROUP},
            {SecondRequestIds(), DIAL_LIST_SERVER_DEST},
        };
        for (const auto& request : requests) {
            const QnkResult got = ReadRecords(request.ids, &reply);
            if (got != QNK_OK)
                return DataFailure(got);
            if (!reply.empty()) {  // a reply of no records replaces nothing
                if (ParseSettingRecords(reply.data(), reply.size(), read.records) != QNK_OK)
                    return LINK_E_TRANSFER;
                read.replacedLists |= request.lists;
            }
            CommandClock().sleepFor(kReplyPause);
        }
        result = std::move(read);
    } catch (const std::bad_alloc&) {
        return LINK_E_TRANSFER;
    }
    return QNK_OK;
}

QnkResult CUsbLink::CheckPtt(std::uint32_t heldFaxCountry)
{
    if (!IsConnected())
        return LINK_E_IO;
    const QnkResult status = QueryStatus();
    if (status != QNK_OK)
        return status;

    TransferScope transfer(*this);
    std::vector<std::uint8_t> reply;
    try {
        const QnkResult read = ReadRecords({FAX_COUNTRY_RECORD, DEVICE_INFO_RECORD}, &reply);
        if (read != QNK_OK)
            return DataFailure(read);
    } catch (const std::bad_alloc&) {
        return LINK_E_TRANSFER;
    }

    bool mismatch = false;
    bool traysSeen = false;
    int hasTray2 = 0;
    int hasTray3 = 0;
    const bool whole = ForEachRecord(reply, [&](std::uint32_t id, std::span<const std::uint8_t> data) {
        if (id == FAX_COUNTRY_RECORD) {
            if (!RecordNumberEquals(data, heldFaxCountry))
                mismatch = true;
        } else if (id == DEVICE_INFO_RECORD && data.size() == DEVICE_INFO_SIZE) {
            traysSeen = true;
            hasTray2 = data[1] == 2 || data[1] == 3 ? 1 : 0;
            hasTray3 = data[1] == 3 ? 1 : 0;
        }
        return true;
    });
    if (!whole)
        return LINK_E_TRANSFER;
    if (traysSeen) {
        m_trays = {hasTray2, hasTray3};
    }
    if (mismatch)
        return E_PTT_MISMATCH;
    CommandClock().sleepFor(kReplyPause);
    return QNK_OK;
}

QnkResult CUsbLink::Upload(const UploadRecords& upload)
{
    TransferScope transfer(*this);
    std::vector<std::uint8_t> stream;
    try {
        stream = UploadBytes(upload, m_trays);
    } catch (const std::bad_alloc&) {
        return QNK_OK;  // as when no stream could be built: nothing is sent
    }
    if (stream.empty())
        return QNK_OK;
    BeginExchange(LINK_DATA_START_TIME);  // each transfer then takes the time its bytes need
    const QnkResult sent = SendLinkMessage(LINK_CMD_WRITE, stream.data(), static_cast<std::uint32_t>(stream.size()));
    if (sent != QNK_OK)
        return DataFailure(sent);
    CommandClock().sleepFor(kUploadPause);
    return QNK_OK;
}

CUsbLink::CommandData CUsbLink::PrepareCommand(LinkOperation operation) const
{
    CommandData data;
    if (operation == LinkOperation::Upload)
        BuildUploadRecords(m_dials, data.upload);  // no bytes when out of memory: nothing is sent
    return data;
}

QnkResult CUsbLink::CommitDownload(DownloadResult& result)
{
    try {
        DeviceReport report = CommitSettingRecords(result.records, m_dials, result.replacedLists);
        ApplyDeviceReport(report);
    } catch (const std::bad_alloc&) {
        return LINK_E_TRANSFER;
    }
    result = DownloadResult{};
    return QNK_OK;
}

QnkResult CUsbLink::CommitCommand(LinkOperation operation, CommandData& data)
{
    switch (operation) {
    case LinkOperation::Connect:
        // Set when the device is one of the known models, never cleared.
        if (m_bOpenedKnownModel)
            theApp.m_bKnownModel = 1;
        return QNK_OK;
    case LinkOperation::Download:
        return CommitDownload(data.download);
    case LinkOperation::None:
    case LinkOperation::Disconnect:
    case LinkOperation::Upload:
        break;
    }
    return QNK_OK;
}
