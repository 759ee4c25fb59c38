// A reply is bounded as a whole, in length and in time: one that announces more than its request
// can bring is refused at once as the device's fault, and one that comes a piece at a time gets
// the time of its whole length, counted from its first byte, however its pieces are paced. The
// device's pipes wait on the test's clock, so hours of device time cost nothing.
#include "link_fault_fixture.h"

#include <functional>
#include <string>

#include "device/record_limits.h"
#include "support/fake_usb_host.h"
#include "support/sim_device_fixture.h"

using linktest::LinkFaultTest;
using linktest::Millis;
using qnk::usb::SimBytes;
using qnk::usb::SimFault;
using qnk::usb::SimFaultStep;
using qnk::usb::SimReplyKind;

namespace {

constexpr Millis kHour{3600 * 1000};
constexpr Millis kToldWithin{10000};

// A request of a command, by the read request of it that the fault lands on.
struct Request {
    const char* what;
    LinkOperation operation;
    std::size_t readsBefore;
};

// Every request whose reply the program reads. The fax-country check runs before an upload in
// service-man mode.
const Request kRequests[] = {
    {"first download reply", LinkOperation::Download, 0},
    {"second download reply", LinkOperation::Download, 1},
    {"fax-country reply", LinkOperation::Upload, 0},
};

class LinkReplyLimitTest : public LinkFaultTest {
protected:
    void SetUp() override
    {
        LinkFaultTest::SetUp();
        theApp.m_dwState |= STATE_SERVICE_MAN;
    }

    // The ids of the request, as a well-behaved device receives them.
    std::vector<std::uint32_t> IdsOf(const Request& request)
    {
        ConnectedLink();
        RunCommand(request.operation);  // an upload may be refused: the ids came
        const std::vector<std::vector<std::uint32_t>> requests = m_firmware->ReadRequests();
        Link().Disconnect();
        m_boxes.clear();
        m_firmware->ClearRecordings();
        return request.readsBefore < requests.size() ? requests[request.readsBefore] : std::vector<std::uint32_t>{};
    }

    // The length of the device's reply to these ids, header included, from what its image holds.
    std::size_t ReplyLength(const std::vector<std::uint32_t>& ids) const
    {
        const qnk::usb::SimImage image = m_firmware->ImageCopy();
        std::size_t length = LINK_REPLY_HEADER_SIZE;
        for (const std::uint32_t id : ids) {
            if (const SimBytes* data = image.Find(id))
                length += 8 + data->size();
        }
        return length;
    }

    // A connected link whose next reply to the request takes this fault.
    void FaultTheReply(const Request& request, SimFaultStep fault)
    {
        ConnectedLink();
        for (std::size_t i = 0; i < request.readsBefore; ++i)
            m_firmware->QueueFault(SimReplyKind::Read, {});
        m_firmware->QueueFault(SimReplyKind::Read, std::move(fault));
        WaitedSinceLastLook();
    }
};

// The header of a read reply announcing this body length, and nothing after it.
SimBytes HeaderOnly(std::uint32_t announced)
{
    return qnk::test::LeWords({LINK_CMD_READ, announced});
}

TEST_F(LinkReplyLimitTest, AReplyLongerThanItsRequestCanBringIsRefusedAtOnce)
{
    for (const Request& request : kRequests) {
        const std::size_t largest = LargestReadReply(IdsOf(request));
        ASSERT_GT(largest, ReplyLength(IdsOf(request)) - LINK_REPLY_HEADER_SIZE) << request.what;
        for (const std::uint32_t announced : {static_cast<std::uint32_t>(largest + 1), 0xFFFFFFu}) {
            SCOPED_TRACE(testing::Message() << request.what << ", " << announced << " bytes announced");
            FaultTheReply(request, {SimFault::Replace, 0, HeaderOnly(announced)});
            const std::string data = linktest::LinkDataText(Link());

            EXPECT_EQ(RunCommand(request.operation), LINK_E_REPORTED);

            EXPECT_EQ(WaitedSinceLastLook(), Millis(0));
            EXPECT_EQ(BoxTexts(), std::vector<QString>{QStringLiteral("Machine problem")});
            EXPECT_FALSE(Link().IsConnected());
            EXPECT_FALSE(Link().HasSenseThread());
            EXPECT_TRUE(Link().ReadPipePath().isEmpty());
            EXPECT_EQ(linktest::LinkDataText(Link()), data);
            // Nothing more was asked of the device, not even the end of the session.
            EXPECT_EQ(m_firmware->ReadRequests().size(), request.readsBefore + 1);
            EXPECT_EQ(m_firmware->Counters().sessionEnds, 0u);
            EXPECT_EQ(m_firmware->Counters().writes, 0u);
            m_boxes.clear();
        }
    }
}

// A device that sends a header and then nothing more, announcing what it would really send or
// the most its request can bring: the command tells it as a device that did not answer in time,
// and the window goes offline, as soon as the device has been silent too long, however long the
// whole reply could still have taken.
TEST_F(LinkReplyLimitTest, ADeviceSilentAfterTheHeaderIsToldWithinTenSeconds)
{
    for (const Request& request : kRequests) {
        const std::vector<std::uint32_t> ids = IdsOf(request);
        const auto real = static_cast<std::uint32_t>(ReplyLength(ids) - LINK_REPLY_HEADER_SIZE);
        const auto largest = static_cast<std::uint32_t>(LargestReadReply(ids));
        for (const std::uint32_t announced : {real, largest}) {
            SCOPED_TRACE(testing::Message() << request.what << ", " << announced << " bytes announced");
            SimBytes reply = HeaderOnly(announced);
            reply.resize(LINK_REPLY_HEADER_SIZE + announced, 0);
            // The header at once, the rest an hour later: silence, for the replies behind it too.
            FaultTheReply(request, {SimFault::Trickle, LINK_REPLY_HEADER_SIZE, reply, kHour});

            EXPECT_EQ(RunCommand(request.operation), LINK_E_REPORTED);

            EXPECT_EQ(WaitedSinceLastLook(), LINK_DATA_SILENCE_LIMIT);
            EXPECT_EQ(BoxTexts(), std::vector<QString>{QStringLiteral("Time out")});
            EXPECT_FALSE(Link().IsConnected());
            m_firmware->ClearFaults();
            m_boxes.clear();
        }
    }
}

// However the device paces the pieces of a reply, the reply gets the time of its whole length,
// counted from its start: in time it is read, past that time it fails, at that time.
TEST_F(LinkReplyLimitTest, AReplyHasOneTimeLimitHoweverItsPiecesArePaced)
{
    struct Case {
        const char* what;
        std::size_t pieces;  // the reply cut into this many pieces; 0: into 64-byte packets
        Millis interval;
    };
    const Case cases[] = {
        {"all at once", 1, Millis(0)},
        {"four pieces half a second apart", 4, Millis(500)},
        {"a hundred pieces 10 ms apart", 100, Millis(10)},
        {"four pieces a second and a half apart", 4, Millis(1500)},
        {"eight pieces a second and a half apart", 8, Millis(1500)},
        // Each packet comes before a drain gives up on it: the rest of the reply keeps coming
        // while the command finds out whether the device still answers.
        {"a packet every 40 ms", 0, Millis(40)},
    };
    for (const Request& request : kRequests) {
        const std::size_t length = ReplyLength(IdsOf(request));
        const Millis limit = LinkDataTimeLimit(length);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << request.what << ": " << c.what);
            const std::size_t piece = c.pieces == 0 ? 64 : (length + c.pieces - 1) / c.pieces;
            const Millis allPieces = c.interval * static_cast<Millis::rep>((length + piece - 1) / piece - 1);
            const bool inTime = allPieces <= limit;
            FaultTheReply(request, {SimFault::Trickle, static_cast<std::uint32_t>(piece), {}, c.interval});

            const QnkResult result = RunCommand(request.operation);

            const Millis waited = WaitedSinceLastLook();
            if (inTime) {
                EXPECT_TRUE(result == QNK_OK || result == E_PTT_MISMATCH) << std::hex << result;
                EXPECT_EQ(waited, allPieces);
                EXPECT_TRUE(m_boxes.records().empty());
            } else {
                EXPECT_GE(waited, limit);
                EXPECT_LE(waited, kToldWithin);
                EXPECT_FALSE(m_boxes.records().empty() && result == QNK_OK) << "the reply was taken";
            }
            Link().Disconnect();
            m_firmware->ClearFaults();
            m_boxes.clear();
        }
    }
}

// A reply is given up for the device's slowness only, never for the size of its packets: one that
// keeps coming at 8 bytes a 1 ms frame or more finishes, in packets of any size; one that stops is
// told once it has been silent too long, however long the whole reply could still take; a trickle
// that never falls silent that long is told once the time of the whole reply has passed. What is
// given up is told as a device that did not answer in time, and the window goes offline.
TEST_F(LinkReplyLimitTest, AReplyAtEightBytesAFrameFinishesAndOneTooSlowIsToldAsATimeOut)
{
    enum class Outcome { Finishes, SilenceTold, WholeReplyTold };
    struct Case {
        const char* what;
        std::uint32_t bytesEachTime;  // the device sends this many bytes together ...
        Millis interval;              // ... this long apart
        std::size_t packet;           // in packets of this size
        Outcome outcome;
    };
    const Case cases[] = {
        {"1-byte packets, eight a frame", 8, Millis(1), 1, Outcome::Finishes},
        {"4-byte packets, two a frame", 8, Millis(1), 4, Outcome::Finishes},
        {"8-byte packets, one a frame", 8, Millis(1), 8, Outcome::Finishes},
        {"64-byte packets, one a frame", 64, Millis(1), 64, Outcome::Finishes},
        {"silent after the header", LINK_REPLY_HEADER_SIZE, kHour, 64, Outcome::SilenceTold},
        {"a 64-byte packet every 1.5 s", 64, Millis(1500), 64, Outcome::WholeReplyTold},
        {"1-byte packets, one a frame", 1, Millis(1), 1, Outcome::WholeReplyTold},
    };
    for (const Request& request : {kRequests[0], kRequests[1]}) {
        const std::size_t length = ReplyLength(IdsOf(request));
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << request.what << " of " << length << " bytes: " << c.what);
            FaultTheReply(request, {SimFault::Trickle, c.bytesEachTime, {}, c.interval});
            m_firmware->SetReadPieceSize(c.packet);

            const QnkResult result = RunCommand(request.operation);

            const Millis waited = WaitedSinceLastLook();
            switch (c.outcome) {
            case Outcome::Finishes:
                EXPECT_EQ(result, QNK_OK);
                EXPECT_EQ(waited, c.interval * static_cast<Millis::rep>((length - 1) / c.bytesEachTime));
                EXPECT_TRUE(m_boxes.records().empty());
                EXPECT_TRUE(Link().IsConnected());
                break;
            case Outcome::SilenceTold:
            case Outcome::WholeReplyTold:
                EXPECT_EQ(result, LINK_E_REPORTED);
                EXPECT_EQ(waited, c.outcome == Outcome::SilenceTold ? LINK_DATA_SILENCE_LIMIT : LinkDataTimeLimit(length));
                EXPECT_EQ(BoxTexts(), std::vector<QString>{QStringLiteral("Time out")});
                EXPECT_FALSE(Link().IsConnected());
                break;
            }
            Link().Disconnect();
            m_firmware->ClearFaults();
            m_boxes.clear();
        }
    }
}

// The same for the data of one request read directly: a device whose packets never leave it
// silent too long fails at the limit of the whole reply, to the millisecond, as a device that
// did not answer in time.
TEST_F(LinkReplyLimitTest, ATrickleFailsAtTheLimitOfTheWholeReply)
{
    const Request& request = kRequests[0];
    const std::size_t length = ReplyLength(IdsOf(request));
    for (const Millis interval : {Millis(1500), LINK_DATA_SILENCE_LIMIT - Millis(1)}) {
        SCOPED_TRACE(interval.count());
        FaultTheReply(request, {SimFault::Trickle, 64, {}, interval});
        EXPECT_EQ(DownloadAndCommit(), LINK_E_TIMEOUT);
        EXPECT_EQ(WaitedSinceLastLook(), LinkDataTimeLimit(length));
        EXPECT_TRUE(Link().LastExchangeFailed());
        Link().Disconnect();
        m_firmware->ClearFaults();
    }
}

// A status reply, header and body together, gets one status limit, however slowly its bytes come.
TEST_F(LinkReplyLimitTest, AStatusReplyHasOneTimeLimitHoweverItsBytesArePaced)
{
    struct Case {
        Millis interval;  // between bytes
        QnkResult result;
        Millis waited;
    };
    const Case cases[] = {
        {Millis(40), LINK_E_BUSY, Millis(11 * 40)},  // 12 bytes, each in time
        {Millis(1000), LINK_E_TIMEOUT, LINK_STATUS_TIME_LIMIT},
        {Millis(2999), LINK_E_TIMEOUT, LINK_STATUS_TIME_LIMIT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval.count());
        ConnectedLink();
        m_firmware->SetStatus(DEVICE_STATUS_BUSY);
        m_firmware->QueueFault(SimReplyKind::Status, {SimFault::Trickle, 1, {}, c.interval});
        WaitedSinceLastLook();
        EXPECT_EQ(Link().QueryStatus(), c.result);
        EXPECT_EQ(WaitedSinceLastLook(), c.waited);
        EXPECT_EQ(Link().LastExchangeFailed(), c.result == LINK_E_TIMEOUT);
        Link().Disconnect();
        m_firmware->ClearFaults();
    }
}

// Bytes of no reply that keep coming, each just before the drain would give up on them, are
// dropped only for a bounded time.
TEST_F(LinkReplyLimitTest, ADrainEndsWhileTheDeviceKeepsSending)
{
    ConnectedLink();
    SimBytes stale = qnk::test::LeWords({LINK_CMD_SESSION, 100000});
    stale.resize(8 + 100000, 0x5A);
    m_firmware->QueueFault(SimReplyKind::Status,
                           {SimFault::Trickle, 1, stale, LINK_DRAIN_TIME_LIMIT - Millis(10)});
    ASSERT_EQ(Link().SendSessionMessage(SESSION_OP_STATUS), QNK_OK);
    WaitedSinceLastLook();

    const std::size_t dropped = Link().DrainReadPipe();

    EXPECT_GT(dropped, 0u);
    EXPECT_LT(dropped, stale.size());
    EXPECT_LE(WaitedSinceLastLook(), LINK_MAX_DRAIN_TIME);
}

// A device that takes an upload a packet at a time gets the time of the whole message, counted
// from its header: slow packets that keep coming do not keep the upload going.
TEST(LinkUpload, AnUploadTakenSlowlyGetsTheTimeOfTheWholeMessage)
{
    qnk::TestClock device;
    qnk::TestClock pauses;  // the pause after an upload passes at once, elsewhere
    auto bus = std::make_shared<qnk::test::FakeUsbBus>();
    bus->AddLinkDevice(theApp.m_wModelCode);
    bus->clock = &device;
    CUsbLink link(qnk::test::MakeFakeUsbHost(bus));
    ASSERT_EQ(link.Open(), QNK_OK);
    link.SetClocks(nullptr, &pauses);
    for (const Millis perPacket : {Millis(1), Millis(500), Millis(1999)}) {
        SCOPED_TRACE(perPacket.count());
        bus->writes.clear();
        bus->writeTakes = perPacket;
        const qnk::Clock::TimePoint start = device.now();

        const QnkResult result = qnk::test::UploadNow(link);

        ASSERT_FALSE(bus->writes.empty());
        const std::uint32_t length = GetLinkWord(bus->writes[0].data() + 4);
        const Millis limit = LinkDataTimeLimit(LINK_HEADER_SIZE + length);
        const Millis allPackets = perPacket * static_cast<Millis::rep>(1 + (length + 63) / 64);
        const auto waited = std::chrono::duration_cast<Millis>(device.now() - start);
        if (allPackets <= limit) {
            EXPECT_EQ(result, QNK_OK);
            EXPECT_EQ(waited, allPackets);
        } else {
            EXPECT_EQ(result, LINK_E_TIMEOUT);
            EXPECT_EQ(waited, limit);
            EXPECT_TRUE(link.LastExchangeFailed());
        }
    }
}

// What the device may send for every record a download or the fax-country check asks for is at
// least what the sample device sends, so a well-behaved device is never refused.
TEST_F(LinkReplyLimitTest, EveryRecordOfTheSampleDeviceFitsItsLargest)
{
    const qnk::usb::SimImage image = m_firmware->ImageCopy();
    for (const Request& request : kRequests) {
        for (const std::uint32_t id : IdsOf(request)) {
            if (const SimBytes* data = image.Find(id)) {
                EXPECT_LE(data->size(), LargestRecordLength(id)) << request.what << ", record " << std::hex << id;
            }
        }
    }
}

}  // namespace
