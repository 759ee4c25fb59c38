// The device search, the pipes and the message framing of CUsbLink over a scripted USB host.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/app.h"
#include "device/usb_link.h"
#include "platform/clock.h"
#include "support/fake_usb_host.h"
#include "support/link_commands.h"
#include "support/sim_device_fixture.h"

using qnk::test::FakeRead;
using qnk::test::FakeUsbBus;
using qnk::test::FakeUsbDevice;
using qnk::test::FakeWrite;
using qnk::test::LeWords;
using qnk::usb::UsbStatus;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes Sequence(std::size_t count)
{
    Bytes out(count);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return out;
}

class UsbLinkTest : public ::testing::Test {
protected:
    void SetUp() override { theApp.ResetForTest(); }
    void TearDown() override { theApp.ResetForTest(); }

    // A link over the scripted bus; the bus stays the test's to script and inspect.
    CUsbLink& Link()
    {
        if (!m_link)
            m_link = std::make_unique<CUsbLink>(qnk::test::MakeFakeUsbHost(m_bus));
        return *m_link;
    }

    // One accepted device, opened; the search's own writes and reads are forgotten.
    CUsbLink& OpenedLink(std::uint16_t packetSize = 64)
    {
        m_bus->AddLinkDevice(theApp.m_wModelCode, packetSize);
        EXPECT_EQ(Link().Open(), QNK_OK);
        EXPECT_FALSE(Link().WritePipePath().isEmpty() || Link().ReadPipePath().isEmpty());
        m_bus->writes.clear();
        m_bus->readRequests.clear();
        return Link();
    }

    std::vector<std::size_t> WriteSizes() const
    {
        std::vector<std::size_t> sizes;
        for (const auto& w : m_bus->writes)
            sizes.push_back(w.size());
        return sizes;
    }

    std::shared_ptr<FakeUsbBus> m_bus = std::make_shared<FakeUsbBus>();
    std::unique_ptr<CUsbLink> m_link;
};

// --- the device search ---

TEST_F(UsbLinkTest, SkipsFirstDeviceWithWrongProductAndOpensSecond)
{
    m_bus->AddLinkDevice(0x3A62);
    m_bus->AddLinkDevice(theApp.m_wModelCode);

    EXPECT_EQ(Link().Open(), QNK_OK);

    EXPECT_EQ(m_bus->devices[0].openCount, 1);
    EXPECT_EQ(m_bus->devices[0].vendorRequestCount, 0);
    EXPECT_TRUE(m_bus->devices[0].openedPipeIndexes.empty());
    EXPECT_EQ(m_bus->devices[1].vendorRequestCount, 1);
    EXPECT_EQ(m_bus->devices[1].openedPipeIndexes, (std::vector<int>{0, 1}));
    EXPECT_EQ(Link().WritePipePath(), QStringLiteral("usb:001-003\\0"));
    EXPECT_EQ(m_bus->liveDevices, 0);  // both device objects are gone, the pipes live on
    EXPECT_EQ(m_bus->livePipes, 2);
}

TEST_F(UsbLinkTest, MakerWordMustMatchWithItsLetterCase)
{
    struct Case {
        const char16_t* description;
        bool opened;
    };
    const Case cases[] = {
        {u"TARVO Colour MFP", true},  {u"Office TARVOline", true}, {u"TARVO \u4E00\u00E9", true},
        {u"tarvo Colour MFP", false}, {u"Tarvo Colour MFP", false}, {u"TARV0 Colour MFP", false},
        {u"T ARVO", false},           {u"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.description).toStdString());
        auto bus = std::make_shared<FakeUsbBus>();
        bus->AddLinkDevice(theApp.m_wModelCode).info.description = QString::fromUtf16(c.description);
        CUsbLink link(qnk::test::MakeFakeUsbHost(bus));
        EXPECT_EQ(link.Open(), QNK_OK);
        EXPECT_EQ(!link.WritePipePath().isEmpty(), c.opened);
        EXPECT_EQ(bus->devices[0].openCount, c.opened ? 1 : 0);  // no candidate: nothing is opened
    }
}

TEST_F(UsbLinkTest, PipesAreFoundByEndpointNumberAndNamedByIndex)
{
    FakeUsbDevice& device = m_bus->AddLinkDevice(theApp.m_wModelCode);
    device.pipes = {{8, 0x81, 10, 3}, {512, 0x84, 0, 2}, {64, 0x03, 0, 2}};

    EXPECT_EQ(Link().Open(), QNK_OK);

    EXPECT_EQ(Link().WritePipePath(), QStringLiteral("usb:001-002\\2"));
    EXPECT_EQ(Link().ReadPipePath(), QStringLiteral("usb:001-002\\1"));
    EXPECT_EQ(Link().OutPacketSize(), 64);
    EXPECT_EQ(Link().InPacketSize(), 512);
    EXPECT_EQ(m_bus->devices[0].openedPipeIndexes, (std::vector<int>{2, 1}));
}

TEST_F(UsbLinkTest, VendorAnswerDecidesWhetherTheDeviceIsFree)
{
    struct Case {
        int length;
        Bytes answer;
        QnkResult result;
    };
    const Case cases[] = {
        {2, {0, 0}, QNK_OK},
        {1, {0}, QNK_OK},
        {1024, {0, 0, 7, 7}, QNK_OK},
        {2, {1, 0}, LINK_E_BUSY},
        {2, {0, 1}, LINK_E_BUSY},
        {0, {}, LINK_E_FAILED},
        {-1, {}, LINK_E_FAILED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        auto bus = std::make_shared<FakeUsbBus>();
        FakeUsbDevice& device = bus->AddLinkDevice(theApp.m_wModelCode);
        device.vendorAnswerLength = c.length;
        device.vendorAnswer = c.answer;
        CUsbLink link(qnk::test::MakeFakeUsbHost(bus));
        EXPECT_EQ(link.Open(), c.result);
        EXPECT_EQ(!link.WritePipePath().isEmpty(), c.result == QNK_OK);
        EXPECT_EQ(!link.ReadPipePath().isEmpty(), c.result == QNK_OK);
        EXPECT_EQ(bus->liveDevices, 0);
    }
}

TEST_F(UsbLinkTest, BusyDeviceEndsTheSearch)
{
    m_bus->AddLinkDevice(theApp.m_wModelCode).vendorAnswer = {1, 0};
    m_bus->AddLinkDevice(theApp.m_wModelCode);

    EXPECT_EQ(Link().Open(), LINK_E_BUSY);
    EXPECT_EQ(m_bus->devices[1].openCount, 0);
    EXPECT_EQ(m_bus->livePipes, 0);
}

TEST_F(UsbLinkTest, EnumerationFailureLeavesThePipesClosed)
{
    m_bus->AddLinkDevice(theApp.m_wModelCode);
    m_bus->enumerateFails = true;

    EXPECT_EQ(Link().Open(), QNK_OK);
    EXPECT_TRUE(Link().WritePipePath().isEmpty());
    EXPECT_EQ(Link().WritePipe("x", 1), LINK_E_NOT_OPEN);
}

TEST_F(UsbLinkTest, CandidatesWithoutTheRightIdentityRunTheSearchOut)
{
    FakeUsbDevice& wrongVendor = m_bus->AddLinkDevice(theApp.m_wModelCode);
    wrongVendor.vendor = 0x1F3D;
    m_bus->AddLinkDevice(theApp.m_wModelCode).openFails = true;
    m_bus->AddLinkDevice(theApp.m_wModelCode).descriptorFails = true;

    EXPECT_EQ(Link().Open(), LINK_E_FAILED);
    EXPECT_TRUE(Link().WritePipePath().isEmpty());
    EXPECT_TRUE(Link().ReadPipePath().isEmpty());
    EXPECT_EQ(m_bus->liveDevices, 0);
}

TEST_F(UsbLinkTest, DeviceWithoutLinkPipesIsPassedOver)
{
    m_bus->AddLinkDevice(theApp.m_wModelCode).pipes = {{64, 0x01, 0, 2}, {64, 0x82, 0, 2}};
    m_bus->AddLinkDevice(theApp.m_wModelCode);

    EXPECT_EQ(Link().Open(), QNK_OK);
    EXPECT_EQ(Link().ReadPipePath(), QStringLiteral("usb:001-003\\1"));
}

TEST_F(UsbLinkTest, OpenAndCloseDropThePreviousPipes)
{
    OpenedLink();
    EXPECT_EQ(m_bus->livePipes, 2);
    EXPECT_EQ(Link().Open(), QNK_OK);
    EXPECT_EQ(m_bus->livePipes, 2);
    EXPECT_EQ(Link().Close(), QNK_OK);
    EXPECT_EQ(m_bus->livePipes, 0);
    EXPECT_TRUE(Link().WritePipePath().isEmpty());
    EXPECT_EQ(Link().ReadPipe(nullptr, 0, nullptr), LINK_E_NOT_OPEN);
    EXPECT_EQ(Link().Close(), QNK_OK);
}

// --- pipes ---

TEST_F(UsbLinkTest, PipeFailuresMapToLinkCodes)
{
    struct Case {
        UsbStatus status;
        QnkResult result;
    };
    const Case cases[] = {
        {UsbStatus::IoError, LINK_E_IO},
        {UsbStatus::NoDevice, LINK_E_IO},
        {UsbStatus::Timeout, LINK_E_TIMEOUT},
        {UsbStatus::InvalidArgument, LINK_E_TRANSFER},
    };
    CUsbLink& link = OpenedLink();
    for (const Case& c : cases) {
        m_bus->writeResults.push_back({c.status, 0});
        m_bus->reads.push_back({{}, c.status});
        std::uint8_t buffer[4];
        int received = -1;
        EXPECT_EQ(link.WritePipe("abcd", 4), c.result);
        EXPECT_EQ(link.ReadPipe(buffer, 4, &received), c.result);
        EXPECT_EQ(received, 0);
    }
}

TEST_F(UsbLinkTest, BadArgumentsAreRefused)
{
    CUsbLink& link = OpenedLink();
    int received = 0;
    std::uint8_t buffer[4];
    EXPECT_EQ(link.WritePipe(nullptr, 4), LINK_E_TRANSFER);
    EXPECT_EQ(link.WritePipe("abcd", -1), LINK_E_TRANSFER);
    EXPECT_EQ(link.ReadPipe(nullptr, 4, &received), LINK_E_TRANSFER);
    EXPECT_EQ(link.ReadPipe(buffer, 4, nullptr), LINK_E_TRANSFER);
    EXPECT_TRUE(m_bus->writes.empty());
    EXPECT_TRUE(m_bus->readRequests.empty());
}

TEST_F(UsbLinkTest, ShortWritesAreCompletedAndAWriteWithoutProgressFails)
{
    CUsbLink& link = OpenedLink();
    m_bus->writeResults = {{UsbStatus::Ok, 3}, {UsbStatus::Ok, SIZE_MAX}};
    EXPECT_EQ(link.WritePipe("abcdefgh", 8), QNK_OK);
    EXPECT_EQ(m_bus->AllWritten(), (Bytes{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}));

    m_bus->writes.clear();
    m_bus->writeResults = {{UsbStatus::Ok, 0}};
    EXPECT_EQ(link.WritePipe("abcdefgh", 8), LINK_E_IO);
    EXPECT_EQ(m_bus->writes.size(), 1u);
}

// --- sending messages ---

TEST_F(UsbLinkTest, MessageIsHeaderThenPayloadInPacketSizedChunks)
{
    CUsbLink& link = OpenedLink(64);
    const Bytes payload = Sequence(150);

    EXPECT_EQ(link.SendLinkMessage(LINK_CMD_WRITE, payload.data(), 150), QNK_OK);

    EXPECT_EQ(WriteSizes(), (std::vector<std::size_t>{8, 64, 64, 22}));
    EXPECT_EQ(m_bus->writes[0], LeWords({0x102, 150}));
    Bytes sent = m_bus->AllWritten();
    EXPECT_EQ(Bytes(sent.begin() + 8, sent.end()), payload);
}

TEST_F(UsbLinkTest, SessionMessageIsTwoWritesOfEightBytes)
{
    CUsbLink& link = OpenedLink(4);  // even with packets smaller than the payload
    EXPECT_EQ(link.SendSessionMessage(SESSION_OP_START), QNK_OK);
    ASSERT_EQ(m_bus->writes.size(), 2u);
    EXPECT_EQ(m_bus->writes[0], LeWords({0x302, 8}));
    EXPECT_EQ(m_bus->writes[1], LeWords({2, 0}));
}

TEST_F(UsbLinkTest, SendingStopsAtTheFirstFailedWrite)
{
    CUsbLink& link = OpenedLink(64);
    const Bytes payload = Sequence(200);

    m_bus->writeResults = {{}, {}, {UsbStatus::IoError, 0}};
    EXPECT_EQ(link.SendLinkMessage(LINK_CMD_WRITE, payload.data(), 200), LINK_E_IO);
    EXPECT_EQ(m_bus->writes.size(), 3u);

    m_bus->writes.clear();
    m_bus->writeResults = {{UsbStatus::IoError, 0}};
    EXPECT_EQ(link.SendLinkMessage(LINK_CMD_READ, payload.data(), 200), LINK_E_IO);
    EXPECT_EQ(m_bus->writes.size(), 1u);  // the header only
}

TEST_F(UsbLinkTest, ZeroPacketSizeIsAnErrorNotALoop)
{
    CUsbLink& link = OpenedLink(0);
    const Bytes payload = Sequence(20);

    EXPECT_EQ(link.SendLinkMessage(LINK_CMD_WRITE, payload.data(), 20), LINK_E_TRANSFER);
    EXPECT_TRUE(m_bus->writes.empty());
    EXPECT_EQ(link.SendLinkMessage(LINK_CMD_WRITE, nullptr, 0), QNK_OK);  // nothing to cut

    m_bus->QueueReply({0});
    EXPECT_EQ(link.ReadStatusReply(), LINK_E_TRANSFER);
}

TEST_F(UsbLinkTest, SilentDeviceGivesTimeout)
{
    CUsbLink& link = OpenedLink();
    std::vector<std::uint8_t> body;
    EXPECT_EQ(link.ReadLinkReply(&body), LINK_E_TIMEOUT);
    EXPECT_EQ(link.ReadStatusReply(), LINK_E_TIMEOUT);
    m_bus->writeResults = {{UsbStatus::Timeout, 0}};
    EXPECT_EQ(link.SendSessionMessage(SESSION_OP_STATUS), LINK_E_TIMEOUT);
}

// --- reading replies ---

TEST_F(UsbLinkTest, ReplySplitOverReadsAsksOnlyForWhatIsMissing)
{
    CUsbLink& link = OpenedLink();
    const Bytes body = Sequence(100);
    Bytes header = LeWords({0xDEAD, 100});
    m_bus->reads = {{header}, {Bytes(body.begin(), body.begin() + 30)}, {Bytes(body.begin() + 30, body.end())}};

    std::vector<std::uint8_t> received;
    EXPECT_EQ(link.ReadLinkReply(&received), QNK_OK);

    EXPECT_EQ(received, body);
    EXPECT_EQ(m_bus->readRequests, (std::vector<std::size_t>{8, 100, 70}));
}

TEST_F(UsbLinkTest, ReplyThatStopsShortIsAnError)
{
    CUsbLink& link = OpenedLink();
    Bytes partial = LeWords({0, 100});
    const Bytes body = Sequence(40);
    partial.insert(partial.end(), body.begin(), body.end());
    m_bus->reads = {{partial}, {Bytes{}}, {Sequence(60)}};

    std::vector<std::uint8_t> received;
    EXPECT_EQ(link.ReadLinkReply(&received), LINK_E_TRANSFER);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(m_bus->readRequests.size(), 3u);  // header, first body read, the empty read; no more
}

TEST_F(UsbLinkTest, ReplyLengthBeyondTheLimitIsRefusedUnread)
{
    const std::uint32_t lengths[] = {LINK_MAX_REPLY_LENGTH + 1, 0x7FFFFFFF, 0xFFFFFFFF};
    for (std::uint32_t length : lengths) {
        SCOPED_TRACE(length);
        auto bus = std::make_shared<FakeUsbBus>();
        bus->AddLinkDevice(theApp.m_wModelCode);
        CUsbLink link(qnk::test::MakeFakeUsbHost(bus));
        ASSERT_EQ(link.Open(), QNK_OK);
        // The body that follows is neither read into a buffer of that length nor waited for: the
        // device is at fault, and the exchange has failed, so nothing more is asked of it.
        bus->reads = {{LeWords({0, length})}, {Sequence(64)}};
        std::vector<std::uint8_t> received;
        EXPECT_EQ(link.ReadLinkReply(&received), LINK_E_MACHINE);
        EXPECT_TRUE(link.LastExchangeFailed());
        EXPECT_EQ(bus->reads.size(), 1u);
        EXPECT_EQ(bus->readRequests.size(), 1u);

        // A status length with the top bit set reads as negative: no body, ready.
        bus->reads = {{LeWords({0, length})}, {Sequence(64)}};
        EXPECT_EQ(link.ReadStatusReply(), length > 0x7FFFFFFFu ? QNK_OK : LINK_E_TRANSFER);
        EXPECT_TRUE(bus->reads.empty());
        bus->QueueReply({DEVICE_STATUS_BUSY});
        EXPECT_EQ(link.ReadStatusReply(), LINK_E_BUSY);
    }
}

TEST_F(UsbLinkTest, ReplyAtTheLimitIsRead)
{
    CUsbLink& link = OpenedLink();
    m_bus->QueueReply(Bytes(LINK_MAX_REPLY_LENGTH, 0x5A));
    std::vector<std::uint8_t> received;
    EXPECT_EQ(link.ReadLinkReply(&received), QNK_OK);
    EXPECT_EQ(received.size(), LINK_MAX_REPLY_LENGTH);
}

TEST_F(UsbLinkTest, EmptyReplyBody)
{
    CUsbLink& link = OpenedLink();
    m_bus->QueueReply({});
    std::vector<std::uint8_t> received{1, 2};
    EXPECT_EQ(link.ReadLinkReply(&received), QNK_OK);
    EXPECT_TRUE(received.empty());
}

// --- status replies ---

TEST_F(UsbLinkTest, StatusIsTheLastByteOfTheBody)
{
    struct Case {
        Bytes body;
        QnkResult result;
    };
    const Case cases[] = {
        {{0}, QNK_OK},
        {{1}, LINK_E_BUSY},
        {{2}, LINK_E_TIMEOUT},
        {{3}, LINK_E_MACHINE},
        {{4}, LINK_E_INCOMPATIBLE},
        {{5}, QNK_OK},
        {{0xFF}, QNK_OK},
        {{9, 9, 1}, LINK_E_BUSY},
        {{1, 1, 0}, QNK_OK},
        {{}, QNK_OK},
    };
    CUsbLink& link = OpenedLink();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.body));
        m_bus->QueueReply(c.body);
        EXPECT_EQ(link.ReadStatusReply(), c.result);
        EXPECT_TRUE(m_bus->reads.empty());
    }
}

TEST_F(UsbLinkTest, MissingOrOddStatusHeaderCountsAsReady)
{
    CUsbLink& link = OpenedLink();
    m_bus->reads = {{Bytes{}}};
    EXPECT_EQ(link.ReadStatusReply(), QNK_OK);  // nothing at all

    m_bus->reads = {{LeWords({0, 0xFFFFFFFE})}};
    EXPECT_EQ(link.ReadStatusReply(), QNK_OK);  // a negative length

    m_bus->reads = {{LeWords({0, 4})}, {Bytes{}}};
    EXPECT_EQ(link.ReadStatusReply(), QNK_OK);  // a header and no body
}

TEST_F(UsbLinkTest, LongStatusReplyTakesTheFirstPacketAndDropsTheRest)
{
    CUsbLink& link = OpenedLink(64);
    Bytes body(100, 0);
    body[63] = DEVICE_STATUS_MACHINE;
    body[99] = DEVICE_STATUS_BUSY;
    m_bus->QueueReply(body);

    EXPECT_EQ(link.ReadStatusReply(), LINK_E_MACHINE);
    // The first packet, then the rest dropped until the pipe is empty for a short while.
    EXPECT_EQ(m_bus->readRequests, (std::vector<std::size_t>{8, 64, 4096, 4096}));
    EXPECT_EQ(m_bus->readLimits.back(), LINK_DRAIN_TIME_LIMIT);
    m_bus->QueueReply({DEVICE_STATUS_READY});
    EXPECT_EQ(link.ReadStatusReply(), QNK_OK);  // the next reply is read from its own header
}

// The body is one read of its first packet, completed when the packet reaches the pipe in pieces,
// but a body that stops short of its announced length is not waited for.
TEST_F(UsbLinkTest, StatusBodyIsOneReadOfItsFirstPacket)
{
    CUsbLink& link = OpenedLink(64);
    Bytes reply = LeWords({0, 64});
    Bytes body(64, 0);
    body[63] = DEVICE_STATUS_BUSY;
    reply.insert(reply.end(), body.begin(), body.end());
    m_bus->reads = {{reply}};
    EXPECT_EQ(link.ReadStatusReply(), LINK_E_BUSY);

    // The packet in two pieces (header and body start share one USB packet): completed.
    m_bus->readRequests.clear();
    m_bus->reads = {{Bytes(reply.begin(), reply.begin() + 8 + 56)}, {Bytes(reply.begin() + 8 + 56, reply.end())}};
    EXPECT_EQ(link.ReadStatusReply(), LINK_E_BUSY);
    EXPECT_EQ(m_bus->readRequests, (std::vector<std::size_t>{8, 64, 8}));

    // Announced 64, sent 3 and a short packet: the status is the last byte that came, and the
    // link waits for the other 61 only as long as a drain would, not for a time limit.
    m_bus->readRequests.clear();
    m_bus->readLimits.clear();
    m_bus->reads = {{LeWords({0, 64})}, {Bytes{0, 0, DEVICE_STATUS_MACHINE}}};
    EXPECT_EQ(link.ReadStatusReply(), LINK_E_MACHINE);
    EXPECT_EQ(m_bus->readRequests, (std::vector<std::size_t>{8, 64, 61}));
    EXPECT_EQ(m_bus->readLimits.back(), LINK_DRAIN_TIME_LIMIT);
    EXPECT_FALSE(link.LastExchangeFailed());
}

TEST_F(UsbLinkTest, StatusReplyReadFailureIsPassedOn)
{
    CUsbLink& link = OpenedLink(64);
    m_bus->reads = {{LeWords({0, 1})}, {{}, UsbStatus::IoError}};
    EXPECT_EQ(link.ReadStatusReply(), LINK_E_IO);
    m_bus->reads = {{LeWords({0, 1})}, {{}, UsbStatus::Timeout}};
    EXPECT_EQ(link.ReadStatusReply(), LINK_E_TIMEOUT);
    EXPECT_TRUE(link.LastExchangeFailed());
}

TEST_F(UsbLinkTest, ReplyLongerThanAnnouncedIsDroppedWithIt)
{
    CUsbLink& link = OpenedLink();
    Bytes reply = LeWords({0, 4});
    for (std::uint8_t b : {1, 2, 3, 4, 9, 9, 9})
        reply.push_back(b);
    m_bus->reads = {{reply}};
    std::vector<std::uint8_t> body;
    EXPECT_EQ(link.ReadLinkReply(&body), QNK_OK);
    EXPECT_EQ(body, (Bytes{1, 2, 3, 4}));
    EXPECT_TRUE(m_bus->reads.empty());  // the three extra bytes went with it

    m_bus->QueueReply({DEVICE_STATUS_BUSY, 7, 7});  // the same for a status reply
    m_bus->reads.front().bytes[4] = 1;              // announced: 1 byte
    EXPECT_EQ(link.ReadStatusReply(), LINK_E_BUSY);
    EXPECT_TRUE(m_bus->reads.empty());
}

TEST_F(UsbLinkTest, StatusAndDataExchangesHaveTheirOwnTimeLimits)
{
    CUsbLink& link = OpenedLink();
    qnk::TestClock transfers;  // no time passes between the transfers
    m_bus->clock = &transfers;
    m_bus->QueueReply({DEVICE_STATUS_READY});
    EXPECT_EQ(link.QueryStatus(), QNK_OK);
    ASSERT_EQ(m_bus->writeLimits.size(), 2u);
    for (const auto limit : m_bus->writeLimits)
        EXPECT_EQ(limit, LINK_STATUS_TIME_LIMIT);
    ASSERT_GE(m_bus->readLimits.size(), 2u);
    EXPECT_EQ(m_bus->readLimits[0], LINK_STATUS_TIME_LIMIT);
    EXPECT_EQ(m_bus->readLimits[1], LINK_STATUS_TIME_LIMIT);
    EXPECT_FALSE(link.LastExchangeFailed());

    // A data message or reply may take as long as all its bytes need, header included, counted
    // from its start; the header alone only the time of its own 8 bytes.
    qnk::TestClock pauses;  // the pause after an upload passes at once
    link.SetClocks(nullptr, &pauses);
    m_bus->writes.clear();
    m_bus->writeLimits.clear();
    EXPECT_EQ(qnk::test::UploadNow(link), QNK_OK);
    ASSERT_FALSE(m_bus->writes.empty());
    ASSERT_EQ(m_bus->writeLimits.size(), m_bus->writes.size());
    std::size_t messageBytes = 0;
    for (const Bytes& write : m_bus->writes)
        messageBytes += write.size();
    for (std::size_t i = 0; i < m_bus->writes.size(); ++i)
        EXPECT_EQ(m_bus->writeLimits[i], std::min(LinkDataTimeLimit(i == 0 ? LINK_HEADER_SIZE : messageBytes), LINK_DATA_SILENCE_LIMIT))
            << "write " << i;

    const Bytes body = Sequence(5000);
    m_bus->reads = {{LeWords({0, 5000})}, {Bytes(body.begin(), body.begin() + 1000)}, {Bytes(body.begin() + 1000, body.end())}};
    m_bus->readRequests.clear();
    m_bus->readLimits.clear();
    std::vector<std::uint8_t> received;
    EXPECT_EQ(link.ReadLinkReply(&received), QNK_OK);
    EXPECT_EQ(m_bus->readRequests, (std::vector<std::size_t>{8, 5000, 4000}));
    // No read waits longer than the device may stay silent.
    EXPECT_EQ(m_bus->readLimits, (std::vector<std::chrono::milliseconds>(3, LINK_DATA_SILENCE_LIMIT)));
}

// What a data transfer may wait: time for the device to start, plus its bytes at the slowest rate a
// device on a full-speed bus may keep up (one 8-byte packet a millisecond). Never less than that
// rate needs, so short that the largest reply a download can bring (under 64 KB) is given up
// within ten seconds when it trickles, and no overflow for counts beyond any reply.
TEST(LinkDataTimeLimit, CoversTheSlowestBusAndStaysShortForTheLargestReply)
{
    using Millis = std::chrono::milliseconds;
    struct Case {
        std::size_t bytes;
        Millis atLeast;
        Millis atMost;
    };
    const Case cases[] = {
        {0, Millis(2000), Millis(2000)},
        {8, Millis(2000 + 1), Millis(2000 + 1)},
        {64, Millis(2000 + 8), Millis(2000 + 8)},
        // More than the first download reply of a device with every dial registered (under 40 KB).
        {40000, Millis(2000 + 5000), Millis(2000 + 5000)},
        {64000, Millis(2000 + 8000), Millis(10000)},
        {LINK_MAX_REPLY_LENGTH, Millis(2000 + 2097152), Millis(2000 + 2097152)},
        {SIZE_MAX, LinkDataTimeLimit(LINK_MAX_REPLY_LENGTH), LinkDataTimeLimit(LINK_MAX_REPLY_LENGTH)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_GE(LinkDataTimeLimit(c.bytes), c.atLeast);
        EXPECT_LE(LinkDataTimeLimit(c.bytes), c.atMost);
    }
    EXPECT_LT(LinkDataTimeLimit(1000), LinkDataTimeLimit(2000));
}

}  // namespace
