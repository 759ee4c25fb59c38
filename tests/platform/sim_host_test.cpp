// The in-process USB host over simulated devices: identity, pipe configuration, pipes by index,
// several devices, and object lifetimes.
#include <gtest/gtest.h>

#include "platform/usb/sim_host.h"
#include "support/sim_device_fixture.h"

namespace qnk::test {
namespace {

using usb::DeviceInfo;
using usb::PipeInfo;
using usb::SimDeviceConfig;
using usb::SimHost;
using usb::UsbStatus;

TEST(SimHost, TheProgramsDeviceLooksLikeTheModelOfThisBuild) {
    // The default simulated host enumerates exactly one device. The opened device's descriptor
    // repeats the enumerated vendor and product, and it has the OUT pipe at index 0 and the IN
    // pipe at index 1, both with 64-byte packets.
    std::unique_ptr<usb::UsbHost> host = usb::CreateSimulatedUsbHost();
    std::vector<DeviceInfo> devices;
    ASSERT_TRUE(host->Enumerate(&devices));
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].description, QStringLiteral("TARVO Colour MFP"));
    EXPECT_EQ(devices[0].vendor, 0x1F3C);
    EXPECT_EQ(devices[0].product, 0x3A51);

    std::unique_ptr<usb::UsbDevice> device = host->Open(0);
    ASSERT_TRUE(device);
    std::uint16_t vendor = 0, product = 0, release = 0;
    ASSERT_TRUE(device->GetDeviceDescriptor(&vendor, &product, &release));
    EXPECT_EQ(vendor, 0x1F3C);
    EXPECT_EQ(product, 0x3A51);
    std::vector<PipeInfo> pipes;
    ASSERT_TRUE(device->GetPipeConfiguration(&pipes));
    ASSERT_EQ(pipes.size(), 2u);
    // Bit 7 of a USB endpoint address marks an IN endpoint, so 0x03 carries host-to-device data
    // and 0x84 device-to-host data.
    EXPECT_EQ(pipes[0].endpointAddress, 0x03);
    EXPECT_EQ(pipes[0].maxPacketSize, 64);
    EXPECT_EQ(pipes[0].pipeType, 2u);
    EXPECT_EQ(pipes[1].endpointAddress, 0x84);
    EXPECT_EQ(pipes[1].maxPacketSize, 64);

    // Passing a product id changes the product the descriptor reports.
    EXPECT_EQ(usb::CreateSimulatedUsbHost(0x3A62)->Open(0)->GetDeviceDescriptor(&vendor, &product, &release), true);
    EXPECT_EQ(product, 0x3A62);
}

// Adds a helper that opens pipes whose waits advance a test clock instead of real time.
class SimHostTest : public SimDeviceTest {
protected:
    // The device opened with its two pipes, whose waits pass on clock.
    struct ClockedPipes {
        std::unique_ptr<usb::UsbHost> host;
        std::unique_ptr<usb::UsbDevice> device;
        std::unique_ptr<usb::UsbPipe> out;
        std::unique_ptr<usb::UsbPipe> in;
    };
    // If Open fails the pipes stay null, so callers must check them before use.
    ClockedPipes OpenClockedPipes(qnk::TestClock& clock)
    {
        SimDeviceConfig config;
        config.timeLimitClock = &clock;
        ClockedPipes pipes;
        pipes.host = NewHost(config);
        pipes.device = pipes.host->Open(0);
        if (pipes.device) {
            pipes.out = pipes.device->OpenPipe(0);
            pipes.in = pipes.device->OpenPipe(1);
        }
        return pipes;
    }
};

TEST_F(SimHostTest, PipesCarryTheProtocolToTheFirmware) {
    // A vendor request returns the full 1024 bytes. A status query written to pipe 0 is answered
    // on pipe 1 with the 12-byte ready reply, and the firmware counts it.
    auto host = NewHost();
    auto device = host->Open(0);
    ASSERT_TRUE(device);
    std::uint8_t answer[1024];
    EXPECT_EQ(device->SendVendorRequest(0xC1, 0x0C, 0, 0, answer, sizeof answer), 1024);
    auto out = device->OpenPipe(0);
    auto in = device->OpenPipe(1);
    ASSERT_TRUE(out && in);
    const SimBytes status = SessionMessage(1);
    std::size_t n = 0;
    ASSERT_EQ(out->Write(status.data(), status.size(), &n), UsbStatus::Ok);
    EXPECT_EQ(n, status.size());
    std::uint8_t reply[64];
    ASSERT_EQ(in->Read(reply, sizeof reply, &n), UsbStatus::Ok);
    EXPECT_EQ(n, 12u);
    EXPECT_EQ(firmware->Counters().statusQueries, 1u);

    // Direction is enforced per pipe, and an index outside the configured pipes gives no pipe.
    EXPECT_EQ(in->Write(status.data(), status.size(), &n), UsbStatus::InvalidArgument);
    EXPECT_EQ(out->Read(reply, sizeof reply, &n), UsbStatus::InvalidArgument);
    EXPECT_EQ(device->OpenPipe(2), nullptr);
    EXPECT_EQ(device->OpenPipe(-1), nullptr);
}

// With a clock, a read that finds nothing waits out the pipe's time limit on it, as a real pipe
// would; what has arrived and not been read is the pipe's pending bytes.
TEST_F(SimHostTest, ReadsWaitOutTheTimeLimitOnTheirClock) {
    // A read on an empty queue sleeps the clock for the pipe's limit before Timeout. That is 700
    // ms from the initial limit, then 50 more after SetTimeLimit, 750 in all.
    qnk::TestClock clock;
    SimDeviceConfig config;
    config.timeLimitClock = &clock;
    config.initialTimeLimit = std::chrono::milliseconds(700);
    auto host = NewHost(config);
    auto device = host->Open(0);
    auto in = device->OpenPipe(1);
    ASSERT_TRUE(in);
    std::uint8_t buffer[8];
    std::size_t n = 0;
    EXPECT_EQ(in->Read(buffer, sizeof buffer, &n), UsbStatus::Timeout);
    EXPECT_EQ(clock.totalSlept(), std::chrono::milliseconds(700));
    in->SetTimeLimit(std::chrono::milliseconds(50));
    EXPECT_EQ(in->Read(buffer, sizeof buffer, &n), UsbStatus::Timeout);
    EXPECT_EQ(clock.totalSlept(), std::chrono::milliseconds(750));

    // Stray bytes are queued without any request. A read takes as many as its buffer holds,
    // leaving 10 - 8 = 2 pending.
    firmware->QueueStrayBytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(in->PendingBytes(), 10u);
    ASSERT_EQ(in->Read(buffer, sizeof buffer, &n), UsbStatus::Ok);
    EXPECT_EQ(n, 8u);
    EXPECT_EQ(in->PendingBytes(), 2u);
    EXPECT_EQ(clock.totalSlept(), std::chrono::milliseconds(750));  // bytes there: no wait
}

// A trickled reply comes a piece at a time as the device's time passes: a read waits for the next
// piece up to its time limit, a read that gives up does not put the device's schedule back, and
// a reply queued after the trickle waits behind it.
TEST_F(SimHostTest, ATrickledReplyComesAPieceAtATimeOnTheClock) {
    using Millis = std::chrono::milliseconds;
    using usb::SimBytes;
    using usb::SimFault;
    using usb::SimReplyKind;
    qnk::TestClock clock;
    const ClockedPipes pipes = OpenClockedPipes(clock);
    ASSERT_TRUE(pipes.out && pipes.in);
    usb::UsbPipe* out = pipes.out.get();
    usb::UsbPipe* in = pipes.in.get();
    // With a 2-byte body each status reply is 10 bytes. The trickle fault hands out only the first
    // reply, in 4-byte pieces due at 0, 1000 and 2000 ms.
    firmware->SetStatusBodyLength(2);
    firmware->QueueFault(SimReplyKind::Status, {SimFault::Trickle, 4, {}, Millis(1000)});
    const SimBytes status = qnk::test::LeWords({0x302, 8, 1, 0});
    std::size_t n = 0;
    ASSERT_EQ(out->Write(status.data(), status.size(), &n), UsbStatus::Ok);
    ASSERT_EQ(out->Write(status.data(), status.size(), &n), UsbStatus::Ok);  // answered behind it

    struct Step {
        Millis limit;
        UsbStatus status;
        std::size_t bytes;
        Millis clockAfter;
    };
    // After the 400 ms timeout, the next read waits only the 600 ms left until the piece due at
    // 1000. The timed-out read did not move the schedule. At 2000 the last 2 bytes arrive together
    // with the 10-byte second reply, after which nothing is left.
    const Step steps[] = {
        {Millis(50), UsbStatus::Ok, 4, Millis(0)},          // the first piece at once
        {Millis(400), UsbStatus::Timeout, 0, Millis(400)},  // the next one is not due yet
        {Millis(5000), UsbStatus::Ok, 4, Millis(1000)},     // ... and comes on its time
        {Millis(5000), UsbStatus::Ok, 2 + 10, Millis(2000)},  // the last piece, the next reply with it
        {Millis(300), UsbStatus::Timeout, 0, Millis(2300)},
    };
    for (const Step& step : steps) {
        // Tags any failure with the step's expected clock value.
        SCOPED_TRACE(step.clockAfter.count());
        in->SetTimeLimit(step.limit);
        std::uint8_t buffer[64];
        EXPECT_EQ(in->Read(buffer, sizeof buffer, &n), step.status);
        EXPECT_EQ(n, step.bytes);
        EXPECT_EQ(clock.totalSlept(), step.clockAfter);
    }
}

// A device that has stopped taking anything keeps a write waiting for the whole time limit too,
// while a write it takes and a transfer that fails at once cost no time.
TEST_F(SimHostTest, WritesToADeviceThatTakesNothingWaitOutTheTimeLimit) {
    qnk::TestClock clock;
    const ClockedPipes pipes = OpenClockedPipes(clock);
    ASSERT_TRUE(pipes.out && pipes.in);
    usb::UsbPipe* out = pipes.out.get();
    usb::UsbPipe* in = pipes.in.get();
    out->SetTimeLimit(std::chrono::milliseconds(400));
    in->SetTimeLimit(std::chrono::milliseconds(900));
    const std::uint8_t bytes[4] = {1, 2, 3, 4};
    std::uint8_t buffer[8];
    std::size_t n = 0;

    // An accepted write costs no clock time.
    EXPECT_EQ(out->Write(bytes, sizeof bytes, &n), UsbStatus::Ok);
    EXPECT_EQ(clock.totalSlept(), std::chrono::milliseconds(0));

    // A Timeout drop makes every later transfer wait out its own limit. The write waits 400 ms and
    // reports no bytes, then the read waits 900 ms, 1300 ms in all.
    firmware->DropConnectionAfter(0, UsbStatus::Timeout);
    EXPECT_EQ(out->Write(bytes, sizeof bytes, &n), UsbStatus::Timeout);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(clock.totalSlept(), std::chrono::milliseconds(400));
    EXPECT_EQ(in->Read(buffer, sizeof buffer, &n), UsbStatus::Timeout);
    EXPECT_EQ(clock.totalSlept(), std::chrono::milliseconds(1300));

    firmware->Reconnect();
    // A NoDevice drop fails both directions at once, leaving the clock at 1300 ms.
    firmware->DropConnectionAfter(0, UsbStatus::NoDevice);
    EXPECT_EQ(out->Write(bytes, sizeof bytes, &n), UsbStatus::NoDevice);
    EXPECT_EQ(in->Read(buffer, sizeof buffer, &n), UsbStatus::NoDevice);
    EXPECT_EQ(clock.totalSlept(), std::chrono::milliseconds(1300));
}

TEST_F(SimHostTest, PipesOutliveTheDeviceAndTheHost) {
    // OpenDevices counts live device handles per index. The pipes keep working after both the
    // device handle and the host are released.
    auto host = NewHost();
    auto device = host->Open(0);
    auto out = device->OpenPipe(0);
    auto in = device->OpenPipe(1);
    EXPECT_EQ(host->OpenDevices(0), 1u);
    EXPECT_EQ(host->OpenPipes(0), 2u);
    device.reset();  // the link closes the device handle and keeps its pipes
    EXPECT_EQ(host->OpenDevices(0), 0u);
    host.reset();
    const SimBytes status = SessionMessage(1);
    std::size_t n = 0;
    EXPECT_EQ(out->Write(status.data(), status.size(), &n), UsbStatus::Ok);
    std::uint8_t reply[64];
    EXPECT_EQ(in->Read(reply, sizeof reply, &n), UsbStatus::Ok);
}

TEST_F(SimHostTest, PacketSizesAndPipeOrderAreSettable) {
    // Configured packet sizes appear in the reported pipe configuration. An explicit pipe list
    // replaces the default and decides which index is which pipe.
    SimDeviceConfig config;
    config.outPacketSize = 512;
    config.inPacketSize = 16;
    auto host = NewHost(config);
    std::vector<PipeInfo> pipes;
    ASSERT_TRUE(host->Open(0)->GetPipeConfiguration(&pipes));
    EXPECT_EQ(pipes[0].maxPacketSize, 512);
    EXPECT_EQ(pipes[1].maxPacketSize, 16);

    config.pipes = {PipeInfo{8, 0x81, 10, 3}, PipeInfo{64, 0x84, 0, 2}, PipeInfo{64, 0x03, 0, 2}};
    auto reordered = NewHost(config);
    auto device = reordered->Open(0);
    std::size_t n = 0;
    const SimBytes status = SessionMessage(1);
    // With the IN endpoint now at index 1 and the OUT endpoint at index 2, a write is refused on
    // index 1 and accepted on index 2.
    EXPECT_EQ(device->OpenPipe(1)->Write(status.data(), status.size(), &n), UsbStatus::InvalidArgument);
    EXPECT_EQ(device->OpenPipe(2)->Write(status.data(), status.size(), &n), UsbStatus::Ok);
}

TEST(SimHost, SeveralDevicesInEnumerationOrder) {
    // AddDevice returns each device's index in enumeration order. A device added with a null
    // firmware gets a firmware of its own, which Firmware(1) returns.
    SimHost host;
    auto first = std::make_shared<usb::SimFirmware>();
    auto second = std::make_shared<usb::SimFirmware>();
    SimDeviceConfig wrongProduct;
    wrongProduct.product = 0x3A62;
    EXPECT_EQ(host.AddDevice(first, wrongProduct), 0u);
    SimDeviceConfig lowerCase;
    lowerCase.description = QStringLiteral("tarvo Colour MFP");
    EXPECT_EQ(host.AddDevice(nullptr, lowerCase), 1u);  // a firmware of its own
    EXPECT_EQ(host.AddDevice(second), 2u);
    std::vector<DeviceInfo> devices;
    ASSERT_TRUE(host.Enumerate(&devices));
    ASSERT_EQ(devices.size(), 3u);
    EXPECT_EQ(devices[0].product, 0x3A62);
    EXPECT_EQ(devices[1].description, QStringLiteral("tarvo Colour MFP"));
    // Each device gets its own interface path.
    EXPECT_NE(devices[0].interfacePath, devices[2].interfacePath);
    EXPECT_EQ(host.Firmware(2), second);
    ASSERT_TRUE(host.Firmware(1));

    { auto d = host.Open(0); }
    auto d2 = host.Open(2);
    // OpenCount counts opens made, while OpenDevices counts handles still alive. Device 0 was
    // opened once and that handle is already gone.
    EXPECT_EQ(host.OpenCount(0), 1u);
    EXPECT_EQ(host.OpenDevices(0), 0u);
    EXPECT_EQ(host.OpenDevices(2), 1u);
    // An index past the last device gives no handle.
    EXPECT_EQ(host.Open(3), nullptr);
}

TEST(SimHost, FailuresOfEnumerationOpenAndDescriptors) {
    // Enumeration failure can be switched on and off. Descriptor and pipe-configuration failures
    // are set per device through Config and still let Open succeed.
    SimHost host(std::make_shared<usb::SimFirmware>());
    host.SetEnumerationFails(true);
    std::vector<DeviceInfo> devices;
    EXPECT_FALSE(host.Enumerate(&devices));
    host.SetEnumerationFails(false);
    EXPECT_TRUE(host.Enumerate(&devices));

    host.Config(0).descriptorFails = true;
    host.Config(0).pipeConfigurationFails = true;
    auto device = host.Open(0);
    std::uint16_t v = 0, p = 0, r = 0;
    EXPECT_FALSE(device->GetDeviceDescriptor(&v, &p, &r));
    std::vector<PipeInfo> pipes;
    EXPECT_FALSE(device->GetPipeConfiguration(&pipes));

    host.Config(0).openFails = true;
    EXPECT_EQ(host.Open(0), nullptr);
    // The refused open is not added, so OpenCount stays at the one earlier open.
    EXPECT_EQ(host.OpenCount(0), 1u);
}

TEST(SimHost, EmptyHostHasNoDevices) {
    SimHost host;
    // The vector starts with one entry to show that Enumerate clears it rather than appending.
    std::vector<DeviceInfo> devices{DeviceInfo{}};
    ASSERT_TRUE(host.Enumerate(&devices));
    EXPECT_TRUE(devices.empty());
    EXPECT_EQ(host.Open(0), nullptr);
}

}  // namespace
}  // namespace qnk::test
