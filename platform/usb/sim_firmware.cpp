/*
 * Implements the simulated device's host side. Bytes written are buffered until whole
 * little-endian {command, length} messages stand in them, and each message goes to a handler that
 * updates the image, counters and recordings. A handler's reply is framed and placed on the IN
 * side, either straight into the output queue or behind pieces still held back. Every public call
 * takes the one mutex, and the *Locked helpers assume it is held. Reads drain the output queue,
 * while PassTime moves held pieces into it as model time passes.
 */
#include "platform/usb/sim_firmware.h"

#include <algorithm>
#include <cstring>

namespace qnk::usb {
namespace {

// Decodes low byte first, whatever the host's byte order: bytes 02 03 00 00 give 0x302.
std::uint32_t Le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The inverse of Le32, so reply headers and records match the host's parser.
void PutLe32(SimBytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Messages and write records both start with two 32-bit words, an id or command and then a length.
constexpr std::size_t kHeaderSize = 8;

}  // namespace

// constinit makes this a constant initialisation, so a firmware built during another file's
// dynamic initialisation still reads a settled value.
constinit bool g_simKeepsRecordings = false;

SimFirmware::SimFirmware() : SimFirmware(SampleDeviceImage()) {}

SimFirmware::SimFirmware(SimImage image) : m_image(std::move(image)) {}

// ---- host side ------------------------------------------------------------------------------

bool SimFirmware::CountTransferLocked() {
    // Once armed, the countdown lets m_transfersBeforeDrop transfers pass and fails the one after:
    // with 2, calls leave 1, then 0, and the third sets m_dropped. That stays set until Reconnect.
    if (!m_dropped && m_dropArmed) {
        if (m_transfersBeforeDrop == 0)
            m_dropped = true;
        else
            --m_transfersBeforeDrop;
    }
    if (m_dropped) {
        ++m_counters.failedTransfers;
        return false;
    }
    return true;
}

UsbStatus SimFirmware::Write(const std::uint8_t* data, std::size_t length, std::size_t* written) {
    std::lock_guard lock(m_mutex);
    if (written) *written = 0;
    if (!data && length != 0) return UsbStatus::InvalidArgument;
    // A dropped link refuses the bytes before they reach m_input, so none of them is parsed later.
    if (!CountTransferLocked()) return m_dropFailure;
    m_input.insert(m_input.end(), data, data + length);
    ++m_counters.writeTransfers;
    m_counters.bytesWritten += length;
    if (written) *written = length;
    // Parsing runs after the append, so a header or payload split across writes completes here,
    // with its reply queued before this call returns.
    ConsumeInputLocked();
    return UsbStatus::Ok;
}

UsbStatus SimFirmware::Read(std::uint8_t* buffer, std::size_t length, std::size_t* received) {
    std::lock_guard lock(m_mutex);
    if (!received || (!buffer && length != 0)) return UsbStatus::InvalidArgument;
    *received = 0;
    if (!CountTransferLocked()) return m_dropFailure;
    // Held pieces whose wait has run out move to the output first, so this read can hand them out.
    ReleaseDuePiecesLocked();
    if (m_output.empty()) {
        ++m_counters.emptyReads;
        return m_zeroLengthReads ? UsbStatus::Ok : UsbStatus::Timeout;
    }
    std::size_t n = std::min(length, m_output.size());
    // Example: 100 bytes queued, length 64, piece size 16: n is 16 and 84 bytes stay for later
    // reads.
    if (m_readPieceSize != 0) n = std::min(n, m_readPieceSize);
    std::copy_n(m_output.begin(), n, buffer);
    m_output.erase(m_output.begin(), m_output.begin() + static_cast<std::ptrdiff_t>(n));
    *received = n;
    ++m_counters.readTransfers;
    m_counters.bytesRead += n;
    return UsbStatus::Ok;
}

int SimFirmware::VendorRequest(std::uint8_t requestType, std::uint8_t request, std::uint16_t /*value*/,
                               std::uint16_t /*index*/, std::uint8_t* buffer, std::size_t length) {
    std::lock_guard lock(m_mutex);
    ++m_counters.vendorRequests;
    // Counted before any check, so refused requests show in vendorRequests too; value and index
    // are ignored.
    if (m_dropped || requestType != 0xC1 || request != 0x0C || (!buffer && length != 0)) return -1;
    switch (m_vendorMode) {
    case SimVendorMode::Fail: return -1;
    case SimVendorMode::NoData: return 0;
    case SimVendorMode::Answer: break;
    }
    // A 1-byte buffer gets only byte 0; length 0 returns 0 without touching buffer.
    const std::size_t n = std::min(length, kSimVendorAnswerSize);
    if (n == 0) return 0;
    std::memset(buffer, 0, n);
    buffer[0] = m_vendorByte0;
    if (n > 1) buffer[1] = m_vendorByte1;
    return static_cast<int>(n);
}

std::size_t SimFirmware::PendingReplyBytes() const {
    std::lock_guard lock(m_mutex);
    return m_output.size();
}

std::chrono::milliseconds SimFirmware::TimeUntilNextPiece() const {
    std::lock_guard lock(m_mutex);
    // Zero covers both bytes already readable and nothing held back, so the caller never waits
    // then.
    if (!m_output.empty() || m_held.empty()) return std::chrono::milliseconds(0);
    return m_held.front().wait;
}

void SimFirmware::PassTime(std::chrono::milliseconds elapsed) {
    std::lock_guard lock(m_mutex);
    // Waits count from the piece before, so elapsed is spent piece by piece: waits 100 and 100
    // with elapsed 150 release the first piece and leave the second 50 to go.
    while (!m_held.empty()) {
        HeldPiece& piece = m_held.front();
        if (piece.wait > elapsed) {
            piece.wait -= elapsed;
            return;
        }
        elapsed -= piece.wait;
        piece.wait = std::chrono::milliseconds(0);
        ReleaseDuePiecesLocked();
    }
}

void SimFirmware::ReleaseDuePiecesLocked() {
    // Stops at the first piece still waiting, keeping the order the device sends in.
    while (!m_held.empty() && m_held.front().wait.count() <= 0) {
        m_output.insert(m_output.end(), m_held.front().bytes.begin(), m_held.front().bytes.end());
        m_held.pop_front();
    }
}

void SimFirmware::SendLocked(const SimBytes& bytes) {
    // Bytes sent while pieces are held go behind them with no wait of their own, so they follow
    // the last held piece and never overtake it.
    if (m_held.empty())
        m_output.insert(m_output.end(), bytes.begin(), bytes.end());
    else
        m_held.push_back({std::chrono::milliseconds(0), bytes});
}

// ---- message handling -----------------------------------------------------------------------

void SimFirmware::ConsumeInputLocked() {
    std::size_t offset = 0;
    while (m_input.size() - offset >= kHeaderSize) {
        const std::uint32_t command = Le32(&m_input[offset]);
        const std::uint32_t length = Le32(&m_input[offset + 4]);
        // Checked before waiting for the payload, so a bad length cannot grow m_input without
        // bound.
        if (length > kSimMaxMessageLength) {
            ++m_counters.protocolErrors;
            m_input.clear();
            return;
        }
        // Example: 12 bytes buffered under a header announcing 8: only 4 payload bytes are
        // present, so they wait for the next write.
        if (m_input.size() - offset - kHeaderSize < length) break;
        const auto begin = m_input.begin() + static_cast<std::ptrdiff_t>(offset + kHeaderSize);
        const SimBytes payload(begin, begin + length);
        offset += kHeaderSize + length;
        ++m_counters.messages;
        HandleMessageLocked(command, payload);
    }
    m_input.erase(m_input.begin(), m_input.begin() + static_cast<std::ptrdiff_t>(offset));
}

void SimFirmware::HandleMessageLocked(std::uint32_t command, const SimBytes& payload) {
    switch (command) {
    case kSimCommandSession: HandleSessionLocked(payload); break;
    case kSimCommandRead: HandleReadLocked(payload); break;
    case kSimCommandWrite: HandleWriteLocked(payload); break;
    default: ++m_counters.unknownCommands; break;
    }
}

void SimFirmware::HandleSessionLocked(const SimBytes& payload) {
    if (payload.size() != 8) {
        ++m_counters.protocolErrors;
        return;
    }
    const std::uint32_t op = Le32(payload.data());
    if (m_keepRecordings) m_sessionOps.push_back(op);
    switch (op) {
    case kSimSessionStatus: {
        ++m_counters.statusQueries;
        // Default length 4 gives three zero bytes then the status; length 0 sends a header with no
        // status byte.
        SimBytes body(m_statusBodyLength, 0);
        if (!body.empty()) body.back() = m_status;
        QueueReplyLocked(SimReplyKind::Status, kSimCommandSession, body);
        break;
    }
    case kSimSessionStart:
        ++m_counters.sessionStarts;
        m_sessionActive = true;
        break;
    case kSimSessionEnd:
        ++m_counters.sessionEnds;
        m_sessionActive = false;
        break;
    default: ++m_counters.unknownSessionOps; break;
    }
}

void SimFirmware::HandleReadLocked(const SimBytes& payload) {
    ++m_counters.readRequests;
    if (payload.size() % 8 != 0) ++m_counters.protocolErrors;  // the whole entries are still answered
    std::vector<std::uint32_t> ids;
    SimBytes body;
    for (std::size_t at = 0; at + 8 <= payload.size(); at += 8) {
        const std::uint32_t id = Le32(&payload[at]);
        if (m_keepRecordings) ids.push_back(id);
        const SimBytes* data = m_image.Find(id);
        // Ids the image lacks are skipped, yet a reply still goes out, possibly with an empty
        // body.
        if (!data) continue;
        PutLe32(body, id);
        PutLe32(body, static_cast<std::uint32_t>(data->size()));
        body.insert(body.end(), data->begin(), data->end());
        ++m_counters.recordsServed;
    }
    if (m_keepRecordings) m_readRequests.push_back(std::move(ids));
    QueueReplyLocked(SimReplyKind::Read, kSimCommandRead, body);
}

void SimFirmware::HandleWriteLocked(const SimBytes& payload) {
    ++m_counters.writes;
    if (m_keepRecordings) m_writePayloads.push_back(payload);
    std::size_t at = 0;
    while (at < payload.size()) {
        // Parsing stops at the first record running past the payload; records before it were
        // already stored.
        if (payload.size() - at < kHeaderSize) {
            ++m_counters.protocolErrors;
            break;
        }
        const std::uint32_t id = Le32(&payload[at]);
        const std::uint32_t length = Le32(&payload[at + 4]);
        if (payload.size() - at - kHeaderSize < length) {
            ++m_counters.protocolErrors;
            break;
        }
        const auto begin = payload.begin() + static_cast<std::ptrdiff_t>(at + kHeaderSize);
        SimRecord record{id, SimBytes(begin, begin + length)};
        at += kHeaderSize + length;
        ++m_counters.recordsWritten;
        if (m_storeWrites && id != kSimEndOfUploadRecord) m_image.Set(id, record.data);
        if (m_keepRecordings) m_writtenRecords.push_back(std::move(record));
    }
}

void SimFirmware::QueueReplyLocked(SimReplyKind kind, std::uint32_t command, const SimBytes& body) {
    // Silence drops the reply before it is built or counted.
    if (m_silent) return;
    SimBytes reply;
    reply.reserve(kHeaderSize + body.size());
    PutLe32(reply, command);
    PutLe32(reply, static_cast<std::uint32_t>(body.size()));
    reply.insert(reply.end(), body.begin(), body.end());

    // With a fault script installed, the framed reply goes to that member, which then decides what
    // is counted and sent.
    if (m_shapeReply) {
        (this->*m_shapeReply)(kind, std::move(reply));
        return;
    }
    ++m_counters.replies;
    SendLocked(reply);
}

}  // namespace qnk::usb
