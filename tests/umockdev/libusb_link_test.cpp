// CUsbLink over the real libusb backend, against devices that umockdev serves in this process
// with the firmware model behind them.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "core/app.h"
#include "device/usb_link.h"
#include "platform/usb/libusb_host.h"
#include "platform/usb/sim_firmware.h"
#include "support/sim_device_fixture.h"
#include "support/umockdev/mock_usb_bed.h"

using qnk::test::LeWords;
using qnk::test::MockUsbBed;
using qnk::test::MockUsbDevice;
using qnk::test::MockUsbIdentity;
using qnk::usb::SimFirmware;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Short, so the silent-device case does not hold the suite up; long enough for a loaded machine.
constexpr std::chrono::milliseconds kTestTransferTimeout{1500};

// Each test works against a fresh mock USB bed and a simulated firmware the fixture keeps, so a
// test can set device behaviour and read back counters. The link is only built on first use.
class LibusbLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Application state is reset on both sides of a test, so that flags such as m_bKnownModel
        // do not carry from one test to the next.
        theApp.ResetForTest();
        // If the bed cannot start, the test stops here before any device is added.
        ASSERT_TRUE(m_bed.Ready());
    }
    void TearDown() override
    {
        m_link.reset();  // the libusb context goes before the bed
        theApp.ResetForTest();
    }

    MockUsbDevice* AddDevice(MockUsbIdentity identity = {}, std::shared_ptr<SimFirmware> firmware = nullptr)
    {
        MockUsbDevice* device = m_bed.AddDevice(identity, std::move(firmware));
        // EXPECT rather than ASSERT, because a failing ASSERT can only return from a void
        // function; the caller still gets the null.
        EXPECT_NE(device, nullptr);
        return device;
    }

    // The link over libusb; created after the devices so libusb sees them all.
    CUsbLink& Link()
    {
        // Creating the link lazily lets each test add its devices first, so the libusb host sees
        // all of them.
        if (!m_link)
            m_link = std::make_unique<CUsbLink>(qnk::usb::CreateLibusbHost(kTestTransferTimeout));
        return *m_link;
    }

    // One device of this build with the sample firmware, opened.
    CUsbLink& OpenedLink()
    {
        // The device runs m_firmware, so the settings a test makes and the counters it reads go
        // through this same object.
        m_device = AddDevice({}, m_firmware);
        EXPECT_EQ(Link().Open(), QNK_OK);
        EXPECT_FALSE(Link().WritePipePath().isEmpty() || Link().ReadPipePath().isEmpty());
        // Recordings from the open, such as its vendor request, are cleared so that a test counts
        // only its own traffic.
        m_firmware->ClearRecordings();
        return Link();
    }

    MockUsbBed m_bed;
    std::shared_ptr<SimFirmware> m_firmware = std::make_shared<SimFirmware>();
    MockUsbDevice* m_device = nullptr;
    std::unique_ptr<CUsbLink> m_link;
};

TEST_F(LibusbLinkTest, FindsTheDeviceByItsStringsAndIds)
{
    // Three devices. One has a different vendor, and its strings must never be read. One has a
    // different product: its strings are read but it gets no vendor request. Only the third, ours,
    // gets the single vendor request and the claim.
    MockUsbIdentity other;
    other.vendor = 0x1234;
    other.product = 0x3A51;
    other.manufacturer = QStringLiteral("TARVO");  // the right word, but not the vendor whose strings are read
    MockUsbDevice* otherVendor = AddDevice(other, std::make_shared<SimFirmware>());
    MockUsbIdentity wrongProduct;
    wrongProduct.product = 0x3A62;
    auto wrongFirmware = std::make_shared<SimFirmware>();
    MockUsbDevice* wrongModel = AddDevice(wrongProduct, wrongFirmware);
    MockUsbDevice* ours = AddDevice({}, m_firmware);
    // Cleared so that the check further down shows Open itself does not set it.
    theApp.m_bKnownModel = 0;

    EXPECT_EQ(Link().Open(), QNK_OK);

    EXPECT_FALSE(Link().WritePipePath().isEmpty());
    EXPECT_FALSE(Link().ReadPipePath().isEmpty());
    // The write pipe is the interface path plus "\0" and the read pipe is the same path plus "\1".
    EXPECT_EQ(Link().WritePipePath(), ours->InterfacePath() + QStringLiteral("\\0"));
    EXPECT_EQ(Link().ReadPipePath(), ours->InterfacePath() + QStringLiteral("\\1"));
    EXPECT_EQ(Link().OutPacketSize(), 64);
    EXPECT_EQ(Link().InPacketSize(), 64);
    EXPECT_EQ(theApp.m_bKnownModel, 0);  // the application learns the model when a connect is committed
    EXPECT_EQ(otherVendor->Traffic().stringRequests, 0);
    EXPECT_GT(wrongModel->Traffic().stringRequests, 0);
    EXPECT_EQ(wrongFirmware->Counters().vendorRequests, 0u);
    EXPECT_EQ(m_firmware->Counters().vendorRequests, 1u);
    EXPECT_EQ(ours->Traffic().claims, 1);
}

TEST_F(LibusbLinkTest, BusyDeviceIsNotOpened)
{
    m_firmware->SetBusyAtOpen(true);
    AddDevice({}, m_firmware);

    EXPECT_EQ(Link().Open(), LINK_E_BUSY);
    EXPECT_TRUE(Link().WritePipePath().isEmpty());
    EXPECT_TRUE(Link().ReadPipePath().isEmpty());
}

TEST_F(LibusbLinkTest, DeviceWithoutAnAnswerToTheVendorRequestFails)
{
    m_firmware->SetVendorMode(qnk::usb::SimVendorMode::Fail);
    AddDevice({}, m_firmware);

    EXPECT_EQ(Link().Open(), LINK_E_FAILED);
    EXPECT_TRUE(Link().WritePipePath().isEmpty());
}

TEST_F(LibusbLinkTest, NoDeviceOfTheMakerLeavesThePipesClosed)
{
    MockUsbIdentity stranger;
    // The manufacturer string is not one the link accepts. Open still returns QNK_OK but opens no
    // pipe, sends no vendor request, and later messages give LINK_E_NOT_OPEN.
    stranger.manufacturer = QStringLiteral("Tarvo");
    AddDevice(stranger, m_firmware);

    EXPECT_EQ(Link().Open(), QNK_OK);
    EXPECT_TRUE(Link().WritePipePath().isEmpty());
    EXPECT_EQ(Link().SendSessionMessage(SESSION_OP_STATUS), LINK_E_NOT_OPEN);
    EXPECT_EQ(m_firmware->Counters().vendorRequests, 0u);
}

TEST_F(LibusbLinkTest, StatusExchange)
{
    CUsbLink& link = OpenedLink();
    struct Case {
        std::uint8_t status;
        std::size_t bodyLength;
        QnkResult result;
    };
    // Each case sets the status byte and body length of the device's reply. With a 4-byte body,
    // statuses 0 to 4 map to the five results. An empty body has no status byte, so status 1 still
    // reads as QNK_OK. The last case repeats the first busy case after the 100-byte reply, to show
    // that the next header was found.
    const Case cases[] = {
        {0, 4, QNK_OK},         {1, 4, LINK_E_BUSY},          {2, 4, LINK_E_TIMEOUT},
        {3, 4, LINK_E_MACHINE}, {4, 4, LINK_E_INCOMPATIBLE}, {1, 0, QNK_OK},
        {3, 64, LINK_E_MACHINE},   // exactly one packet
        // Longer than a packet: the status is the last byte of the first packet, here one of the
        // device's filler zeros, and the rest is dropped so the next reply reads from its header.
        {3, 100, QNK_OK},
        {1, 4, LINK_E_BUSY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.status) << " " << c.bodyLength);
        m_firmware->SetStatus(c.status);
        m_firmware->SetStatusBodyLength(c.bodyLength);
        ASSERT_EQ(link.SendSessionMessage(SESSION_OP_STATUS), QNK_OK);
        EXPECT_EQ(link.ReadStatusReply(), c.result);
        // Nothing left queued after each reply means the link read the whole reply, whatever its
        // length.
        EXPECT_EQ(m_firmware->PendingReplyBytes(), 0u);
    }
    // One status operation per case, nine in all, and no other session operation.
    EXPECT_EQ(m_firmware->SessionOps(), std::vector<std::uint32_t>(std::size(cases), SESSION_OP_STATUS));
    // No overflow means no IN transfer asked for less than the device sent.
    EXPECT_EQ(m_device->Traffic().overflows, 0);
}

TEST_F(LibusbLinkTest, SessionStartAndEndAreWrittenAsTheDeviceExpects)
{
    CUsbLink& link = OpenedLink();
    EXPECT_EQ(link.SendSessionMessage(SESSION_OP_START), QNK_OK);
    EXPECT_TRUE(m_firmware->SessionActive());
    EXPECT_EQ(link.SendSessionMessage(SESSION_OP_END), QNK_OK);
    EXPECT_FALSE(m_firmware->SessionActive());
    EXPECT_EQ(m_firmware->PendingReplyBytes(), 0u);
}

TEST_F(LibusbLinkTest, ReadRequestAndItsReplyCrossThePipesWhole)
{
    CUsbLink& link = OpenedLink();
    const qnk::usb::SimImage image = m_firmware->ImageCopy();
    ASSERT_GT(image.Size(), 0u);
    // The first record of the firmware's image is the one read back.
    const auto& [id, data] = *image.Records().begin();

    // The request is {id, 0}. The reply should echo the id and the data length, followed by the
    // data itself.
    const Bytes request = LeWords({id, 0});
    ASSERT_EQ(link.SendLinkMessage(LINK_CMD_READ, request.data(), static_cast<std::uint32_t>(request.size())), QNK_OK);
    std::vector<std::uint8_t> body;
    ASSERT_EQ(link.ReadLinkReply(&body), QNK_OK);

    Bytes expected = LeWords({id, static_cast<std::uint32_t>(data.size())});
    expected.insert(expected.end(), data.begin(), data.end());
    EXPECT_EQ(body, expected);
    EXPECT_EQ(m_firmware->ReadRequests(), (std::vector<std::vector<std::uint32_t>>{{id}}));
    EXPECT_EQ(m_device->Traffic().overflows, 0);
}

TEST_F(LibusbLinkTest, WriteMessageArrivesInPacketSizedChunks)
{
    CUsbLink& link = OpenedLink();
    // Two header words (8 bytes) plus 142 bytes make 150. That goes out as 64 + 64 + 22 after a
    // separate header transfer, which gives the 4 transfers checked below.
    Bytes payload = LeWords({0x7F001, 142});
    for (int i = 0; i < 142; ++i)
        payload.push_back(static_cast<std::uint8_t>(i));

    ASSERT_EQ(link.SendLinkMessage(LINK_CMD_WRITE, payload.data(), static_cast<std::uint32_t>(payload.size())),
              QNK_OK);

    EXPECT_EQ(m_firmware->WritePayloads(), std::vector<Bytes>{payload});
    EXPECT_EQ(m_firmware->Counters().writeTransfers, 4u);  // header, 64, 64, 22
    EXPECT_EQ(m_firmware->PendingReplyBytes(), 0u);
}

TEST_F(LibusbLinkTest, SmallReadsLoseNothingOfAPacket)
{
    CUsbLink& link = OpenedLink();
    m_firmware->SetStatus(DEVICE_STATUS_MACHINE);
    // 20 body bytes plus the 8-byte header make 28. Nine 3-byte reads take 27 bytes and the tenth
    // takes the last one, which is the status byte.
    m_firmware->SetStatusBodyLength(20);
    ASSERT_EQ(link.SendSessionMessage(SESSION_OP_STATUS), QNK_OK);

    Bytes reply;
    for (int i = 0; i < 10; ++i) {
        std::uint8_t piece[3] = {};
        int received = 0;
        ASSERT_EQ(link.ReadPipe(piece, 3, &received), QNK_OK);
        reply.insert(reply.end(), piece, piece + received);
    }
    ASSERT_EQ(reply.size(), 28u);
    EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 8), LeWords({0x302, 20}));
    EXPECT_EQ(reply.back(), DEVICE_STATUS_MACHINE);
    // Every IN request the bed saw was a whole number of 64-byte packets, however small the
    // caller's buffer.
    for (int length : m_device->Traffic().inLengths)
        EXPECT_EQ(length % 64, 0);  // libusb was only ever asked for whole packets
}

TEST_F(LibusbLinkTest, SilentDeviceTimesOut)
{
    CUsbLink& link = OpenedLink();
    // While silent, the firmware sends no reply, so the read can only end by its 1500 ms transfer
    // timeout.
    m_firmware->SetSilent(true);
    ASSERT_EQ(link.SendSessionMessage(SESSION_OP_STATUS), QNK_OK);

    // A read that waits for ever is failed by the CTest timeout.
    EXPECT_EQ(link.ReadStatusReply(), LINK_E_TIMEOUT);
    // The bed counts at least one transfer discarded by the timed-out read.
    EXPECT_GE(m_device->Traffic().discarded, 1);

    m_firmware->SetSilent(false);  // the link is still usable afterwards
    ASSERT_EQ(link.SendSessionMessage(SESSION_OP_STATUS), QNK_OK);
    EXPECT_EQ(link.ReadStatusReply(), QNK_OK);
}

TEST_F(LibusbLinkTest, DroppedDeviceGivesAnIoError)
{
    CUsbLink& link = OpenedLink();
    // With the connection dropped after zero transfers, the next write fails as LINK_E_IO, and
    // Close still returns QNK_OK.
    m_firmware->DropConnectionAfter(0);
    EXPECT_EQ(link.SendSessionMessage(SESSION_OP_STATUS), LINK_E_IO);
    EXPECT_EQ(link.Close(), QNK_OK);
}

}  // namespace
