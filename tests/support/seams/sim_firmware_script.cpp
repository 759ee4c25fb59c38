// The simulated firmware's test side: its device state, its fault script and its inspection, and
// how a scripted fault changes a reply. Only tests link this; the program drives the firmware
// from its host side alone (platform/usb/sim_firmware.cpp).
#include "platform/usb/sim_firmware.h"

#include <algorithm>

namespace qnk::usb {
namespace {

// Writes a field under the firmware's mutex, so test threads and the firmware see whole values.
template <typename Field, typename Value>
void Store(std::mutex& mutex, Field& field, Value value) {
    std::lock_guard lock(mutex);
    field = std::move(value);
}

// Returns a copy taken under the mutex, so the caller can read it after the lock is released.
template <typename Field>
Field Load(std::mutex& mutex, const Field& field) {
    std::lock_guard lock(mutex);
    return field;
}

// Linked with the inspection calls below, so every test program that can read the recordings
// has them kept; this runs before any firmware is made.
[[maybe_unused]] const bool kRecordingsKept = (g_simKeepsRecordings = true);

}  // namespace

void SimFirmware::SetKeepRecordings(bool keep) { Store(m_mutex, m_keepRecordings, keep); }

// Must run with m_mutex held. It takes the next step from the status or read script, or a
// default-made step when that script is empty, and applies it to this one reply.
void SimFirmware::ShapeReplyLocked(SimReplyKind kind, SimBytes reply) {
    std::deque<SimFaultStep>& script = kind == SimReplyKind::Status ? m_statusFaults : m_readFaults;
    SimFaultStep step;
    if (!script.empty()) {
        step = std::move(script.front());
        script.pop_front();
    }
    switch (step.fault) {
    case SimFault::Pass: break;
    // Nothing is sent and no reply is counted.
    case SimFault::Silence: return;
    // Keeps at most value bytes: a value of 3 on a 10-byte reply keeps 3 bytes, and a value of 20
    // keeps all 10.
    case SimFault::Truncate: reply.resize(std::min<std::size_t>(step.value, reply.size())); break;
    case SimFault::AnnounceLength:
        // Writes value low byte first into bytes 4 to 7, but only those the reply has. A value of
        // 0x0102 in an 8-byte reply gives bytes 4 to 7 as 02 01 00 00.
        for (std::size_t i = 0; i < 4 && 4 + i < reply.size(); ++i)
            reply[4 + i] = static_cast<std::uint8_t>(step.value >> (8 * i));
        break;
    case SimFault::Garbage:
        // The reply becomes value bytes of noise. The seed carries over between replies, so each
        // garbage reply continues one xorshift sequence.
        reply.resize(step.value);
        for (std::uint8_t& b : reply) {
            m_noiseSeed ^= m_noiseSeed << 13;
            m_noiseSeed ^= m_noiseSeed >> 17;
            m_noiseSeed ^= m_noiseSeed << 5;
            b = static_cast<std::uint8_t>(m_noiseSeed >> 24);
        }
        break;
    case SimFault::Replace: reply = std::move(step.bytes); break;
    case SimFault::Trickle: {
        if (!step.bytes.empty()) reply = std::move(step.bytes);
        // A value of 0 sends the whole reply as one piece; the max with 1 keeps the step from
        // being 0, which would make the loop endless. A 10-byte reply with value 4 sends bytes 0
        // to 3 now and holds 4 to 7 and 8 to 9, each with step.interval.
        const std::size_t piece = step.value != 0 ? step.value : std::max<std::size_t>(reply.size(), 1);
        for (std::size_t at = 0; at < reply.size(); at += piece) {
            const auto begin = reply.begin() + static_cast<std::ptrdiff_t>(at);
            const SimBytes bytes(begin, begin + static_cast<std::ptrdiff_t>(std::min(piece, reply.size() - at)));
            if (at == 0)
                SendLocked(bytes);
            else
                m_held.push_back({step.interval, bytes});
        }
        // A trickled reply counts once, however many pieces it was cut into.
        ++m_counters.replies;
        return;
    }
    }
    ++m_counters.replies;
    SendLocked(reply);
}

void SimFirmware::SetStatus(std::uint8_t status) { Store(m_mutex, m_status, status); }

void SimFirmware::SetStatusBodyLength(std::size_t length) { Store(m_mutex, m_statusBodyLength, length); }

// Shares vendor byte 0 with SetVendorAnswer; whichever call runs last decides that byte.
void SimFirmware::SetBusyAtOpen(bool busy) { Store(m_mutex, m_vendorByte0, busy ? 1 : 0); }

void SimFirmware::SetVendorAnswer(std::uint8_t byte0, std::uint8_t byte1) {
    std::lock_guard lock(m_mutex);
    m_vendorByte0 = byte0;
    m_vendorByte1 = byte1;
}

void SimFirmware::SetVendorMode(SimVendorMode mode) { Store(m_mutex, m_vendorMode, mode); }

void SimFirmware::SetStoreWrites(bool store) { Store(m_mutex, m_storeWrites, store); }

bool SimFirmware::SessionActive() const { return Load(m_mutex, m_sessionActive); }

SimImage SimFirmware::ImageCopy() const { return Load(m_mutex, m_image); }

void SimFirmware::SetImage(SimImage image) { Store(m_mutex, m_image, std::move(image)); }

void SimFirmware::SetRecord(std::uint32_t id, SimBytes data) {
    std::lock_guard lock(m_mutex);
    m_image.Set(id, std::move(data));
}

void SimFirmware::EraseRecord(std::uint32_t id) {
    std::lock_guard lock(m_mutex);
    m_image.Erase(id);
}

void SimFirmware::QueueFault(SimReplyKind kind, SimFaultStep step) {
    std::lock_guard lock(m_mutex);
    // Queuing any fault installs this shaper, so replies pass through the scripts from then on.
    m_shapeReply = &SimFirmware::ShapeReplyLocked;
    (kind == SimReplyKind::Status ? m_statusFaults : m_readFaults).push_back(std::move(step));
}

std::size_t SimFirmware::QueuedFaults(SimReplyKind kind) const {
    std::lock_guard lock(m_mutex);
    return (kind == SimReplyKind::Status ? m_statusFaults : m_readFaults).size();
}

void SimFirmware::SetReadPieceSize(std::size_t bytes) { Store(m_mutex, m_readPieceSize, bytes); }

void SimFirmware::SetSilent(bool silent) { Store(m_mutex, m_silent, silent); }

void SimFirmware::SetZeroLengthReads(bool zeroLength) { Store(m_mutex, m_zeroLengthReads, zeroLength); }

void SimFirmware::DropConnectionAfter(std::size_t transfers, UsbStatus failure) {
    std::lock_guard lock(m_mutex);
    m_dropArmed = true;
    // The drop comes after this many transfers and fails with the given status; Reconnect or
    // ClearFaults disarms it.
    m_transfersBeforeDrop = transfers;
    m_dropFailure = failure;
}

// Ends the link state (the streams, the held pieces and the session) but keeps the queued faults
// and the image.
void SimFirmware::Reconnect() {
    std::lock_guard lock(m_mutex);
    m_dropArmed = false;
    m_dropped = false;
    m_input.clear();
    m_output.clear();
    m_held.clear();
    m_sessionActive = false;
}

bool SimFirmware::Connected() const {
    std::lock_guard lock(m_mutex);
    return !m_dropped;
}

void SimFirmware::QueueStrayBytes(const SimBytes& bytes) {
    std::lock_guard lock(m_mutex);
    // These bytes are sent outside any reply, so the reply counter does not change.
    SendLocked(bytes);
}

// Restores the fault and vendor defaults (status 0, a 4-byte status body, answer mode). The image,
// the recordings and the installed shaper stay.
void SimFirmware::ClearFaults() {
    std::lock_guard lock(m_mutex);
    m_statusFaults.clear();
    m_readFaults.clear();
    m_readPieceSize = 0;
    m_silent = false;
    m_zeroLengthReads = false;
    m_dropArmed = false;
    m_dropped = false;
    m_status = 0;
    m_statusBodyLength = 4;
    m_vendorByte0 = 0;
    m_vendorByte1 = 0;
    m_vendorMode = SimVendorMode::Answer;
    m_input.clear();
    m_output.clear();
    m_held.clear();
}

SimCounters SimFirmware::Counters() const { return Load(m_mutex, m_counters); }

std::vector<std::uint32_t> SimFirmware::SessionOps() const { return Load(m_mutex, m_sessionOps); }

std::vector<std::vector<std::uint32_t>> SimFirmware::ReadRequests() const { return Load(m_mutex, m_readRequests); }

std::vector<SimBytes> SimFirmware::WritePayloads() const { return Load(m_mutex, m_writePayloads); }

std::vector<SimRecord> SimFirmware::WrittenRecords() const { return Load(m_mutex, m_writtenRecords); }

// Empties only the recordings; the image and the fault settings are untouched.
void SimFirmware::ClearRecordings() {
    std::lock_guard lock(m_mutex);
    m_counters = SimCounters{};
    m_sessionOps.clear();
    m_readRequests.clear();
    m_writePayloads.clear();
    m_writtenRecords.clear();
}

}  // namespace qnk::usb
