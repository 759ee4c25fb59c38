// Transfers on the two pipes and the framing of messages and replies.
#include <algorithm>
#include <array>
#include <vector>

#include "device/usb_link.h"
#include "platform/clock.h"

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

// Left-over bytes are dropped in pieces of this size.
constexpr std::size_t kDrainPieceSize = 4096;

bool IsTransportFailure(QnkResult result)
{
    return result == LINK_E_TIMEOUT || result == LINK_E_IO;
}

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
        if (result != QNK_OK || written == 0) {
            m_bExchangeFailed = true;  // no argument was wrong here: the transfer itself failed
            return result != QNK_OK ? result : LINK_E_IO;
        }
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
    if (IsTransportFailure(result))
        m_bExchangeFailed = true;
    return result;
}

void CUsbLink::BeginExchange(std::chrono::milliseconds timeLimit)
{
    if (m_bDrainNeeded)
        DrainReadPipe();
    m_bExchangeFailed = false;
    if (m_hWritePipe)
        m_hWritePipe->SetTimeLimit(timeLimit);
    if (m_hReadPipe)
        m_hReadPipe->SetTimeLimit(timeLimit);
}

CUsbLink::TimePoint CUsbLink::Now(const std::unique_ptr<qnk::usb::UsbPipe>& pipe)
{
    return pipe ? pipe->WaitClock().now() : qnk::SystemClock::instance().now();
}

std::chrono::milliseconds CUsbLink::TimeLeft(const std::unique_ptr<qnk::usb::UsbPipe>& pipe, TimePoint deadline)
{
    const TimePoint now = Now(pipe);
    if (now >= deadline)
        return std::chrono::milliseconds(0);
    return std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
}

bool CUsbLink::LimitReadTo(TimePoint deadline, std::chrono::milliseconds longestWait)
{
    const std::chrono::milliseconds left = TimeLeft(m_hReadPipe, deadline);
    if (left.count() <= 0) {
        m_bExchangeFailed = true;  // the device did not send in time what it had to
        return false;
    }
    if (m_hReadPipe)
        m_hReadPipe->SetTimeLimit(std::min(left, longestWait));
    return true;
}

std::size_t CUsbLink::DrainReadPipe()
{
    m_bDrainNeeded = false;
    if (!m_hReadPipe)
        return 0;
    const TimePoint deadline = Now(m_hReadPipe) + LINK_MAX_DRAIN_TIME;
    std::vector<std::uint8_t> piece(kDrainPieceSize);
    std::size_t dropped = 0;
    while (dropped < LINK_MAX_DRAIN_LENGTH) {
        const std::chrono::milliseconds left = TimeLeft(m_hReadPipe, deadline);
        if (left.count() <= 0)
            break;
        m_hReadPipe->SetTimeLimit(std::min(left, LINK_DRAIN_TIME_LIMIT));
        std::size_t count = 0;
        if (m_hReadPipe->Read(piece.data(), piece.size(), &count) != qnk::usb::UsbStatus::Ok || count == 0)
            break;
        dropped += std::min(count, piece.size());
    }
    return dropped;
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
    const TimePoint start = Now(m_hWritePipe);
    QnkResult result = WriteDataPipe(header.data(), header.size(), start + LinkDataTimeLimit(header.size()));
    const TimePoint deadline = start + LinkDataTimeLimit(header.size() + length);
    for (std::uint32_t offset = 0; result == QNK_OK && offset < length;) {
        const std::uint32_t chunk = std::min<std::uint32_t>(length - offset, m_wOutPacketSize);
        result = WriteDataPipe(payload + offset, chunk, deadline);
        offset += chunk;
    }
    return result;
}

QnkResult CUsbLink::WriteDataPipe(const std::uint8_t* data, std::size_t length, TimePoint deadline)
{
    const std::chrono::milliseconds left = TimeLeft(m_hWritePipe, deadline);
    if (left.count() <= 0) {
        m_bExchangeFailed = true;
        return LINK_E_TIMEOUT;
    }
    if (m_hWritePipe)
        m_hWritePipe->SetTimeLimit(std::min(left, LINK_DATA_SILENCE_LIMIT));
    return WritePipe(data, static_cast<int>(length));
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

QnkResult CUsbLink::ReadExact(std::uint8_t* buffer, std::size_t length, TimePoint deadline)
{
    std::size_t offset = 0;
    while (offset < length) {
        if (!LimitReadTo(deadline, LINK_DATA_SILENCE_LIMIT))
            return LINK_E_TIMEOUT;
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

QnkResult CUsbLink::ReadLinkReply(std::vector<std::uint8_t>* body, std::size_t largest)
{
    if (!body)
        return LINK_E_TRANSFER;
    body->clear();
    std::array<std::uint8_t, LINK_REPLY_HEADER_SIZE> header{};
    const TimePoint start = Now(m_hReadPipe);
    QnkResult result = ReadExact(header.data(), header.size(), start + LinkDataTimeLimit(header.size()));
    if (result != QNK_OK) {
        m_bDrainNeeded = true;  // a late reply would be taken for the next one
        return result;
    }
    const std::uint32_t length = GetLinkWord(header.data() + 4);
    if (length > std::min<std::size_t>(largest, LINK_MAX_REPLY_LENGTH)) {
        // More than the request can bring: whatever follows is no answer to it, and waiting for
        // it, or draining it, could take as long as the device likes. The device is at fault.
        m_bExchangeFailed = true;
        m_bDrainNeeded = true;
        return LINK_E_MACHINE;
    }
    body->assign(length, 0);
    result = ReadExact(body->data(), body->size(), start + LinkDataTimeLimit(header.size() + length));
    if (result != QNK_OK) {
        body->clear();
        m_bDrainNeeded = true;
        return result;
    }
    if (m_hReadPipe->PendingBytes() > 0)
        DrainReadPipe();  // the device sent more than it announced
    return QNK_OK;
}

QnkResult CUsbLink::ReadStatusReply()
{
    std::array<std::uint8_t, LINK_REPLY_HEADER_SIZE> header{};
    std::size_t headerBytes = 0;
    // Header and body share one limit: a device that sends them a byte at a time gets no longer.
    const TimePoint deadline = Now(m_hReadPipe) + LINK_STATUS_TIME_LIMIT;
    while (headerBytes < header.size()) {
        if (!LimitReadTo(deadline)) {
            m_bDrainNeeded = true;
            return LINK_E_TIMEOUT;
        }
        int received = 0;
        const QnkResult result =
            ReadPipe(header.data() + headerBytes, static_cast<int>(header.size() - headerBytes), &received);
        if (result != QNK_OK) {
            m_bDrainNeeded = true;
            return result;
        }
        if (received <= 0)
            break;
        headerBytes += static_cast<std::size_t>(received);
    }
    const auto announced = static_cast<std::int32_t>(GetLinkWord(header.data() + 4));
    if (headerBytes < header.size() || announced <= 0) {
        // No reply header or an empty body: ready. Whatever else came belongs to no reply.
        if (headerBytes > 0 && (announced < 0 || m_hReadPipe->PendingBytes() > 0))
            DrainReadPipe();
        return QNK_OK;
    }
    const auto length = static_cast<std::uint32_t>(announced);
    if (length > LINK_MAX_REPLY_LENGTH || m_wOutPacketSize == 0) {
        DrainReadPipe();
        return LINK_E_TRANSFER;
    }

    // The body is one read of its first packet. A packet may reach the pipe in pieces (the
    // header and the start of the body share one USB packet), so what is missing of it is read
    // on, but only for as long as a drain would wait: a device that announces more than it sends
    // has ended its transfer with a short packet, and waiting for the rest would only wait out
    // the time limit.
    std::vector<std::uint8_t> first(std::min<std::uint32_t>(length, m_wOutPacketSize), 0);
    if (!LimitReadTo(deadline)) {
        m_bDrainNeeded = true;
        return LINK_E_TIMEOUT;
    }
    int received = 0;
    const QnkResult result = ReadPipe(first.data(), static_cast<int>(first.size()), &received);
    if (result != QNK_OK) {
        m_bDrainNeeded = true;
        return result;
    }
    std::size_t firstBytes = static_cast<std::size_t>(std::max(received, 0));
    bool pipeEmpty = firstBytes == 0;
    if (firstBytes > 0 && firstBytes < first.size()) {
        while (firstBytes < first.size()) {
            const std::chrono::milliseconds left = TimeLeft(m_hReadPipe, deadline);
            if (left.count() <= 0)
                break;  // what came of the packet is the body
            m_hReadPipe->SetTimeLimit(std::min(left, LINK_DRAIN_TIME_LIMIT));
            std::size_t count = 0;
            if (m_hReadPipe->Read(first.data() + firstBytes, first.size() - firstBytes, &count) !=
                    qnk::usb::UsbStatus::Ok
                || count == 0) {
                pipeEmpty = true;
                break;
            }
            firstBytes += std::min(count, first.size() - firstBytes);
        }
    }
    // The rest of a long body, or bytes beyond what was announced, would be taken for the start
    // of the next reply.
    if (!pipeEmpty && (firstBytes < length || m_hReadPipe->PendingBytes() > 0))
        DrainReadPipe();
    if (firstBytes == 0)
        return QNK_OK;  // nothing of the body: ready
    return LinkResultFromDeviceStatus(first[firstBytes - 1]);
}
