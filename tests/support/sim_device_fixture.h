#pragma once
// Test helpers around the simulated device: host-side message bytes, a plain reader of reply
// bytes, and a fixture holding a firmware and a host over it.
//
// The reader here is the tests' own: it checks framing only and knows nothing of what records
// mean, so tests of the program's record code still compare against hand-written bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/usb/sim_firmware.h"
#include "platform/usb/sim_host.h"

namespace qnk::test {

using usb::SimBytes;
using usb::SimRecord;

// Little-endian 32-bit words back to back, as the link writes its headers and requests.
SimBytes LeWords(std::initializer_list<std::uint32_t> words);
// {command, payload length} + payload.
SimBytes LinkMessage(std::uint32_t command, const SimBytes& payload);
// {0x302, 8}{op, 0}.
SimBytes SessionMessage(std::uint32_t op);
// {0x202, 8k}{id, 0} x k.
SimBytes ReadRequestMessage(const std::vector<std::uint32_t>& ids);
// A record stream of these records, back to back.
SimBytes RecordStream(const std::vector<SimRecord>& records);

// Splits a record stream; false when a record runs past the end (the records before it are kept).
bool SplitRecordStream(const SimBytes& stream, std::vector<SimRecord>* records);

// One reply read off the firmware: header words and body.
struct SimReply {
    std::uint32_t word0 = 0;
    std::uint32_t length = 0;
    SimBytes body;
};
// Reads every queued byte (in as many reads as the firmware hands out).
SimBytes DrainReplyBytes(usb::SimFirmware& firmware);
// Reads one reply: false when fewer than 8 header bytes or fewer body bytes than announced came.
bool ReadReply(usb::SimFirmware& firmware, SimReply* reply);
// Writes all bytes in one write; EXPECTs it to succeed.
void HostSend(usb::SimFirmware& firmware, const SimBytes& bytes);

// A firmware with the sample image and a host with one default device over it.
class SimDeviceTest : public ::testing::Test {
protected:
    std::shared_ptr<usb::SimFirmware> firmware = std::make_shared<usb::SimFirmware>();
    // A new host over the same firmware (for code that takes ownership of its host).
    std::unique_ptr<usb::SimHost> NewHost(usb::SimDeviceConfig config = {}) const {
        return std::make_unique<usb::SimHost>(firmware, std::move(config));
    }
};

}  // namespace qnk::test
