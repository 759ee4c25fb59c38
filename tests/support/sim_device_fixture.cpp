/*
 * Builds the host's side of the simulated link as bytes, every field a little-endian 32-bit word,
 * and reads the firmware's side back. LinkMessage frames a command and a payload length ahead of
 * the payload, and the session and read-request builders put their payloads into that frame.
 * SplitRecordStream undoes RecordStream. ReadReply and DrainReplyBytes pull bytes from a
 * SimFirmware that HostSend has written to.
 */
#include "support/sim_device_fixture.h"

#include <algorithm>

namespace qnk::test {
namespace {

void PutLe32(SimBytes& out, std::uint32_t v) {
    // Lowest byte first: 0x302 goes out as 02 03 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The caller guarantees four bytes from at; nothing here checks the bounds.
std::uint32_t Le32(const SimBytes& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

}  // namespace

SimBytes LeWords(std::initializer_list<std::uint32_t> words) {
    SimBytes out;
    for (std::uint32_t w : words) PutLe32(out, w);
    return out;
}

SimBytes LinkMessage(std::uint32_t command, const SimBytes& payload) {
    SimBytes out;
    PutLe32(out, command);
    PutLe32(out, static_cast<std::uint32_t>(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

SimBytes SessionMessage(std::uint32_t op) {
    SimBytes payload;
    PutLe32(payload, op);
    PutLe32(payload, 0);
    return LinkMessage(usb::kSimCommandSession, payload);
}

SimBytes ReadRequestMessage(const std::vector<std::uint32_t>& ids) {
    SimBytes payload;
    for (std::uint32_t id : ids) {
        PutLe32(payload, id);
        PutLe32(payload, 0);
    }
    return LinkMessage(usb::kSimCommandRead, payload);
}

SimBytes RecordStream(const std::vector<SimRecord>& records) {
    SimBytes out;
    for (const SimRecord& r : records) {
        PutLe32(out, r.id);
        PutLe32(out, static_cast<std::uint32_t>(r.data.size()));
        out.insert(out.end(), r.data.begin(), r.data.end());
    }
    return out;
}

bool SplitRecordStream(const SimBytes& stream, std::vector<SimRecord>* records) {
    std::size_t at = 0;
    while (at < stream.size()) {
        // Both checks subtract from the remaining size rather than add to at, so a huge length
        // cannot wrap. An empty stream yields true with no records.
        if (stream.size() - at < 8) return false;
        const std::uint32_t id = Le32(stream, at);
        const std::uint32_t length = Le32(stream, at + 4);
        if (stream.size() - at - 8 < length) return false;
        const auto begin = stream.begin() + static_cast<std::ptrdiff_t>(at + 8);
        records->push_back({id, SimBytes(begin, begin + length)});
        at += 8 + length;
    }
    return true;
}

SimBytes DrainReplyBytes(usb::SimFirmware& firmware) {
    SimBytes out;
    std::uint8_t buffer[4096];
    std::size_t got = 0;
    while (firmware.Read(buffer, sizeof buffer, &got) == usb::UsbStatus::Ok && got != 0)
        out.insert(out.end(), buffer, buffer + got);
    return out;
}

bool ReadReply(usb::SimFirmware& firmware, SimReply* reply) {
    SimBytes header;
    std::uint8_t buffer[4096];
    std::size_t got = 0;
    while (header.size() < 8) {
        // Asks for at most the missing header bytes, so no body byte is taken into the header.
        if (firmware.Read(buffer, 8 - header.size(), &got) != usb::UsbStatus::Ok || got == 0) return false;
        header.insert(header.end(), buffer, buffer + got);
    }
    reply->word0 = Le32(header, 0);
    reply->length = Le32(header, 4);
    reply->body.clear();
    while (reply->body.size() < reply->length) {
        // Capped at what the body still lacks, so a following reply stays queued: a length of
        // 10000 is read in at most 4096, 4096 and 1808 bytes.
        const std::size_t want = std::min<std::size_t>(sizeof buffer, reply->length - reply->body.size());
        if (firmware.Read(buffer, want, &got) != usb::UsbStatus::Ok || got == 0) return false;
        reply->body.insert(reply->body.end(), buffer, buffer + got);
    }
    return true;
}

void HostSend(usb::SimFirmware& firmware, const SimBytes& bytes) {
    std::size_t written = 0;
    // EXPECT rather than ASSERT: a failed write is recorded and the test goes on.
    EXPECT_EQ(firmware.Write(bytes.data(), bytes.size(), &written), usb::UsbStatus::Ok);
    EXPECT_EQ(written, bytes.size());
}

}  // namespace qnk::test
