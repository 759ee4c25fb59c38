// Transfers on the two pipes and the framing of messages and replies.
#include <algorithm>
#include <array>

#include "device/usb_link.h"

namespace {

QnkResult ResultFromUsbStatus(qnk::usb::UsbStatus status)
{
    switch (status) {
    case qnk::usb::UsbStatus::Ok:
        return QNK_OK;
    case qnk::usb::UsbStatus::Timeout:
        return LINK_E_TIMEOUT;
    case qnk::usb::UsbStatus::InvalidArgument:
        return LINK_E_TRANSFER;
    case qnk::usb::UsbStatus::IoError:
    case qnk::usb::UsbStatus::NoDevice:
        break;
    }
    return LINK_E_IO;
}

// Bytes of an over-long status reply are dropped in pieces of this size.
constexpr std::size_t kDrainPieceSize = 4096;

}  // namespace

QnkResult CUsbLink::WritePipe(const void* data, int length)
{
    if (!m_hWritePipe)
        return LINK_E_NOT_OPEN;
    if (!data || length < 0)
        return LINK_E_TRANSFER;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    const auto total = static_cast<std::size_t>(length);
    std::size_t done = 0;
    // A pipe may take part of a buffer; the rest follows, unless it takes nothing at all, which
    // would otherwise repeat for ever.
    while (done < total) {
        std::size_t written = 0;
        const QnkResult result = ResultFromUsbStatus(m_hWritePipe->Write(bytes + done, total - done, &written));
        if (result != QNK_OK)
            return result;
        if (written == 0)
            return LINK_E_IO;
        done += std::min(written, total - done);
    }
    return QNK_OK;
}

QnkResult CUsbLink::ReadPipe(void* buffer, int length, int* received)
{
    if (received)
        *received = 0;
    if (!m_hReadPipe)
        return LINK_E_NOT_OPEN;
    if (!buffer || !received || length < 0)
        return LINK_E_TRANSFER;
    std::size_t count = 0;
    const QnkResult result =
        ResultFromUsbStatus(m_hReadPipe->Read(static_cast<std::uint8_t*>(buffer), static_cast<std::size_t>(length), &count));
    *received = static_cast<int>(std::min(count, static_cast<std::size_t>(length)));
    return result;
}

QnkResult CUsbLink::SendLinkMessage(std::uint32_t command, const std::uint8_t* payload, std::uint32_t length)
{
    if (length > 0 && !payload)
        return LINK_E_TRANSFER;
    // Without a packet size the payload cannot be cut into chunks; refuse before the device sees
    // a header whose payload never comes.
    if (length > 0 && m_wOutPacketSize == 0)
        return LINK_E_TRANSFER;
    std::array<std::uint8_t, LINK_HEADER_SIZE> header{};
    PutLinkWord(header.data(), command);
    PutLinkWord(header.data() + 4, length);
    QnkResult result = WritePipe(header.data(), static_cast<int>(header.size()));
    for (std::uint32_t offset = 0; result == QNK_OK && offset < length;) {
        const std::uint32_t chunk = std::min<std::uint32_t>(length - offset, m_wOutPacketSize);
        result = WritePipe(payload + offset, static_cast<int>(chunk));
        offset += chunk;
    }
    return result;
}

QnkResult CUsbLink::SendSessionMessage(std::uint32_t op)
{
    std::array<std::uint8_t, LINK_HEADER_SIZE> header{};
    PutLinkWord(header.data(), LINK_CMD_SESSION);
    PutLinkWord(header.data() + 4, LINK_SESSION_PAYLOAD_SIZE);
    const QnkResult result = WritePipe(header.data(), static_cast<int>(header.size()));
    if (result != QNK_OK)
        return result;
    std::array<std::uint8_t, LINK_SESSION_PAYLOAD_SIZE> payload{};
    PutLinkWord(payload.data(), op);
    return WritePipe(payload.data(), static_cast<int>(payload.size()));
}

QnkResult CUsbLink::ReadExact(std::uint8_t* buffer, std::size_t length)
{
    std::size_t offset = 0;
    while (offset < length) {
        int received = 0;
        const QnkResult result = ReadPipe(buffer + offset, static_cast<int>(length - offset), &received);
        if (result != QNK_OK)
            return result;
        if (received <= 0)
            return LINK_E_TRANSFER;  // the reply stopped short of its announced length
        offset += static_cast<std::size_t>(received);
    }
    return QNK_OK;
}

QnkResult CUsbLink::ReadLinkReply(std::vector<std::uint8_t>* body)
{
    if (!body)
        return LINK_E_TRANSFER;
    body->clear();
    std::array<std::uint8_t, LINK_REPLY_HEADER_SIZE> header{};
    QnkResult result = ReadExact(header.data(), header.size());
    if (result != QNK_OK)
        return result;
    const std::uint32_t length = GetLinkWord(header.data() + 4);
    if (length > LINK_MAX_REPLY_LENGTH)
        return LINK_E_TRANSFER;
    body->assign(length, 0);
    result = ReadExact(body->data(), body->size());
    if (result != QNK_OK)
        body->clear();
    return result;
}

QnkResult CUsbLink::ReadStatusReply()
{
    std::array<std::uint8_t, LINK_REPLY_HEADER_SIZE> header{};
    std::size_t headerBytes = 0;
    while (headerBytes < header.size()) {
        int received = 0;
        const QnkResult result =
            ReadPipe(header.data() + headerBytes, static_cast<int>(header.size() - headerBytes), &received);
        if (result != QNK_OK)
            return result;
        if (received <= 0)
            break;
        headerBytes += static_cast<std::size_t>(received);
    }
    if (headerBytes < header.size())
        return QNK_OK;  // no reply header: ready
    const auto announced = static_cast<std::int32_t>(GetLinkWord(header.data() + 4));
    if (announced <= 0)
        return QNK_OK;  // empty body: ready
    const auto length = static_cast<std::uint32_t>(announced);
    if (length > LINK_MAX_REPLY_LENGTH || m_wOutPacketSize == 0)
        return LINK_E_TRANSFER;

    // The first piece of the body may come in several reads (part of it can already have
    // arrived with the header); each asks only for what is still missing of it.
    std::vector<std::uint8_t> first(std::min<std::uint32_t>(length, m_wOutPacketSize), 0);
    std::size_t firstBytes = 0;
    while (firstBytes < first.size()) {
        int received = 0;
        const QnkResult result =
            ReadPipe(first.data() + firstBytes, static_cast<int>(first.size() - firstBytes), &received);
        if (result != QNK_OK)
            return result;
        if (received <= 0)
            break;
        firstBytes += static_cast<std::size_t>(received);
    }
    if (firstBytes == 0)
        return QNK_OK;  // nothing of the body: ready
    const QnkResult status = LinkResultFromDeviceStatus(first[firstBytes - 1]);
    if (firstBytes < first.size())
        return status;  // the body ended early: nothing is left to drop

    // The rest of a long body would otherwise be taken for the start of the next reply.
    std::vector<std::uint8_t> rest(std::min<std::size_t>(length - firstBytes, kDrainPieceSize));
    for (std::size_t left = length - firstBytes; left > 0;) {
        const std::size_t piece = std::min(left, rest.size());
        const QnkResult result = ReadExact(rest.data(), piece);
        if (result != QNK_OK)
            return result;
        left -= piece;
    }
    return status;
}
