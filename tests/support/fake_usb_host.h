#pragma once
// A scriptable UsbHost for the link's own tests: devices with descriptions, ids and pipe
// configurations, vendor answers, and a script of what the pipes take and give. It knows
// nothing of the protocol (the simulated device does that); tests say byte by byte what comes.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/usb/usb_host.h"

namespace qnk::test {

struct FakeUsbDevice {
    usb::DeviceInfo info;  // what enumeration shows
    // What the opened device reports; by default the same as info.
    std::uint16_t vendor = 0;
    std::uint16_t product = 0;
    std::uint16_t release = 0;
    bool openFails = false;
    bool descriptorFails = false;
    std::vector<usb::PipeInfo> pipes;
    // The vendor request: vendorAnswerLength < 0 fails, otherwise that many bytes of
    // vendorAnswer (zero-filled past its end) come back.
    std::vector<std::uint8_t> vendorAnswer{0, 0};
    int vendorAnswerLength = 2;

    // Recorded.
    int openCount = 0;
    int vendorRequestCount = 0;
    std::vector<int> openedPipeIndexes;
};

// One outcome of a pipe read: bytes (handed out over as many reads as it takes, as a
// carry buffer would), or a failure status.
struct FakeRead {
    std::vector<std::uint8_t> bytes;
    usb::UsbStatus status = usb::UsbStatus::Ok;
};

// One outcome of a pipe write: take at most maxBytes, then report status.
struct FakeWrite {
    usb::UsbStatus status = usb::UsbStatus::Ok;
    std::size_t maxBytes = SIZE_MAX;
};

// Shared between the test and the host it hands to the link.
struct FakeUsbBus {
    bool enumerateFails = false;
    std::vector<FakeUsbDevice> devices;

    // Pipe script, shared by every pipe. Reads with nothing scripted time out (a silent
    // device); writes with nothing scripted take everything.
    std::deque<FakeRead> reads;
    std::deque<FakeWrite> writeResults;
    // The pipes' WaitClock when set. With writeTakes too, each write takes writeTakes on it first
    // (a device that takes what it is sent slowly); one that would take longer than the pipe's
    // time limit waits out the limit and times out, taking nothing.
    Clock* clock = nullptr;
    std::chrono::milliseconds writeTakes{0};

    // Recorded.
    std::vector<std::vector<std::uint8_t>> writes;  // the bytes each write call took
    std::vector<std::size_t> readRequests;          // the length each read call asked for
    // The time limit (UsbPipe::SetTimeLimit; 0 before any) in force at each read and write call.
    std::vector<std::chrono::milliseconds> readLimits;
    std::vector<std::chrono::milliseconds> writeLimits;
    // What is left of a scripted read that a read took only part of (the pipe's PendingBytes).
    std::size_t carryLeft = 0;
    int liveDevices = 0;                            // opened device objects not yet destroyed
    int livePipes = 0;                              // opened pipe objects not yet destroyed

    // Adds a device that the link accepts with this build's identity: maker word, vendor
    // 0x1F3C, the given product, write endpoint 0x03 and read endpoint 0x84 of packetSize.
    FakeUsbDevice& AddLinkDevice(std::uint16_t product, std::uint16_t packetSize = 64);
    // Queues a reply as the device frames it: {0, body length} then the body, in one piece.
    void QueueReply(const std::vector<std::uint8_t>& body);
    // All bytes written, concatenated.
    std::vector<std::uint8_t> AllWritten() const;
};

std::unique_ptr<usb::UsbHost> MakeFakeUsbHost(std::shared_ptr<FakeUsbBus> bus);

}  // namespace qnk::test
