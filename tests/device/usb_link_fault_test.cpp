// The link against a simulated device that misbehaves on the wire: it stops answering, announces
// more status bytes than it sends, or leaves bytes of no reply on the IN pipe. The device's pipes
// wait out their time limits on a clock of the test's, so the time a fault costs is measured
// without waiting for it.
#include "link_fault_fixture.h"

#include <functional>

#include "support/sim_device_fixture.h"

using linktest::LinkFaultTest;
using linktest::Millis;
using qnk::usb::SimBytes;
using qnk::usb::SimFault;
using qnk::usb::SimFaultStep;
using qnk::usb::SimFirmware;
using qnk::usb::SimReplyKind;

namespace {

SimBytes Noise(std::size_t count)
{
    SimBytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(0x5A + i * 13);
    return bytes;
}

// ---- a device that takes requests and never answers --------------------------------------------

TEST_F(LinkFaultTest, ConnectToADeviceThatNeverAnswersIsToldWithinOneStatusLimit)
{
    m_firmware->SetSilent(true);
    WaitedSinceLastLook();
    EXPECT_EQ(RunCommand(LinkOperation::Connect), LINK_E_REPORTED);
    EXPECT_LE(WaitedSinceLastLook(), LINK_STATUS_TIME_LIMIT + LINK_DRAIN_TIME_LIMIT);
    EXPECT_EQ(BoxTexts(), std::vector<QString>{QStringLiteral("Time out")});
    EXPECT_FALSE(Link().IsConnected());
    EXPECT_FALSE(Link().HasSenseThread());
    EXPECT_TRUE(Link().WritePipePath().isEmpty());
    EXPECT_TRUE(Link().ReadPipePath().isEmpty());
    EXPECT_EQ(m_firmware->Counters().sessionStarts, 0u);

    // The device's own time-out status is another matter: it lets the session start.
    m_firmware->SetSilent(false);
    m_firmware->SetStatus(DEVICE_STATUS_TIMEOUT);
    EXPECT_EQ(Link().Connect(), QNK_OK);
    EXPECT_TRUE(Link().IsConnected());
}

TEST_F(LinkFaultTest, DisconnectFromADeviceThatStoppedAnsweringClosesTheLink)
{
    ConnectedLink();
    m_firmware->SetSilent(true);
    WaitedSinceLastLook();
    EXPECT_EQ(RunCommand(LinkOperation::Disconnect), LINK_E_REPORTED);
    EXPECT_EQ(WaitedSinceLastLook(), LINK_STATUS_TIME_LIMIT);
    EXPECT_EQ(BoxTexts(), std::vector<QString>{QStringLiteral("Time out")});
    EXPECT_FALSE(Link().IsConnected());
    EXPECT_FALSE(Link().HasSenseThread());
    EXPECT_TRUE(Link().WritePipePath().isEmpty());
    EXPECT_EQ(m_firmware->SessionOps(), std::vector<std::uint32_t>{SESSION_OP_STATUS});  // no end sent
}

// From the command to the closed link, a silent device costs one limit of the exchange that found
// it out, and the disconnect that follows asks the device nothing.
TEST_F(LinkFaultTest, EachExchangeWaitsItsOwnLimitAndTheDisconnectAfterItNone)
{
    struct Case {
        const char* what;
        std::function<void(SimFirmware&)> silence;
        std::function<QnkResult(CUsbLink&)> exchange;
        QnkResult result;
        Millis waited;
    };
    const Case cases[] = {
        {"status poll", [](SimFirmware& f) { f.SetSilent(true); }, [](CUsbLink& l) { return l.QueryStatus(); },
         LINK_E_TIMEOUT, LINK_STATUS_TIME_LIMIT},
        // A reply that never starts waits only for the device to start on it, and one that stops
        // part-way only for the next byte, however long the whole reply could still take.
        {"download reply", [](SimFirmware& f) { f.QueueFault(SimReplyKind::Read, {SimFault::Silence, 0, {}}); },
         [](CUsbLink& l) { DownloadResult read; return l.Download(read); }, LINK_E_TIMEOUT, LINK_DATA_SILENCE_LIMIT},
        {"download reply stopping in its body",
         [](SimFirmware& f) {
             SimBytes cut = qnk::test::LeWords({LINK_CMD_READ, 1000});
             cut.resize(8 + 100, 0);
             f.QueueFault(SimReplyKind::Read, {SimFault::Replace, 0, cut});
         },
         [](CUsbLink& l) { DownloadResult read; return l.Download(read); }, LINK_E_TIMEOUT, LINK_DATA_SILENCE_LIMIT},
        {"upload the device takes nothing of",
         [](SimFirmware& f) { f.DropConnectionAfter(0, qnk::usb::UsbStatus::Timeout); },
         [](CUsbLink& l) { return qnk::test::UploadNow(l); }, LINK_E_TIMEOUT, LINK_DATA_SILENCE_LIMIT},
        {"command on a silent device", [](SimFirmware& f) { f.SetSilent(true); },
         [](CUsbLink& l) { return l.RunCommand(LinkOperation::Download, qnk::test::RunHere); }, LINK_E_REPORTED,
         LINK_STATUS_TIME_LIMIT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_firmware->ClearFaults();
        ConnectedLink();
        c.silence(*m_firmware);
        WaitedSinceLastLook();

        EXPECT_EQ(c.exchange(Link()), c.result);
        EXPECT_TRUE(Link().LastExchangeFailed() || !Link().IsConnected());
        m_firmware->ClearRecordings();
        EXPECT_EQ(Link().Disconnect(), QNK_OK);

        EXPECT_EQ(WaitedSinceLastLook(), c.waited);
        EXPECT_EQ(m_firmware->Counters().messages, 0u);
        EXPECT_FALSE(Link().IsConnected());
        EXPECT_FALSE(Link().HasSenseThread());
    }
}

// ---- a status body shorter than its header says -------------------------------------------------

TEST_F(LinkFaultTest, StatusBodyShorterThanAnnouncedIsNotWaitedFor)
{
    ConnectedLink();
    for (std::uint32_t announced : {5u, 64u, 100u, 5000u}) {
        SCOPED_TRACE(announced);
        m_firmware->SetStatus(DEVICE_STATUS_MACHINE);
        m_firmware->QueueFault(SimReplyKind::Status, {SimFault::AnnounceLength, announced, {}});
        WaitedSinceLastLook();
        EXPECT_EQ(Link().QueryStatus(), LINK_E_MACHINE);  // the last of the 4 bytes sent
        EXPECT_LE(WaitedSinceLastLook(), LINK_DRAIN_TIME_LIMIT);
        EXPECT_FALSE(Link().LastExchangeFailed());

        m_firmware->SetStatus(DEVICE_STATUS_READY);
        EXPECT_EQ(Link().QueryStatus(), QNK_OK);
    }
}

// ---- bytes of no reply ---------------------------------------------------------------------------

// The cases run one after another on the same device, and nothing is cleared between them: each
// leaves whatever it leaves on the pipe, and the download after it must still work.
TEST_F(LinkFaultTest, StrayBytesNeverOutliveTheExchangeThatFindsThem)
{
    struct Case {
        const char* what;
        std::function<void(CUsbLink&, SimFirmware&)> fault;
        QnkResult firstDownload;  // the download right after the fault
    };
    const Case cases[] = {
        {"left on the pipe before connecting",
         [this](CUsbLink& l, SimFirmware& f) {
             l.Disconnect();
             f.QueueStrayBytes(Noise(1000));
             EXPECT_EQ(l.Connect(), QNK_OK);
             WaitForSenseThreadPause();
         },
         QNK_OK},
        {"read reply with a length over the bound",
         [](CUsbLink&, SimFirmware& f) { f.QueueFault(SimReplyKind::Read, {SimFault::AnnounceLength, 0xFFFFFFF0u, {}}); },
         LINK_E_MACHINE},
        {"read reply longer than it announces",
         [](CUsbLink&, SimFirmware& f) { f.QueueFault(SimReplyKind::Read, {SimFault::AnnounceLength, 13, {}}); },
         LINK_E_TRANSFER},
        {"second read reply longer than it announces",
         [](CUsbLink&, SimFirmware& f) {
             f.QueueFault(SimReplyKind::Read, {});
             f.QueueFault(SimReplyKind::Read, {SimFault::AnnounceLength, 100, {}});
         },
         LINK_E_TRANSFER},
        {"status reply longer than it announces",
         [](CUsbLink&, SimFirmware& f) { f.QueueFault(SimReplyKind::Status, {SimFault::AnnounceLength, 1, {}}); },
         QNK_OK},
        {"status reply with a length over the bound",
         [](CUsbLink&, SimFirmware& f) { f.QueueFault(SimReplyKind::Status, {SimFault::AnnounceLength, 0x7FFFFFF0u, {}}); },
         LINK_E_TRANSFER},
        {"a stale status reply ahead of the real one",
         [](CUsbLink&, SimFirmware& f) { f.QueueStrayBytes(qnk::test::LeWords({0x302, 4, 0x01000000})); },
         LINK_E_BUSY},
        {"noise, then disconnect and connect again",
         [this](CUsbLink& l, SimFirmware& f) {
             f.QueueStrayBytes(Noise(70000));
             l.Disconnect();
             EXPECT_EQ(l.Connect(), QNK_OK);
             WaitForSenseThreadPause();
         },
         QNK_OK},
    };
    ConnectedLink();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.fault(Link(), *m_firmware);
        ASSERT_TRUE(Link().IsConnected());
        EXPECT_EQ(DownloadAndCommit(), c.firstDownload);
        ExpectAWorkingDownload();
        ExpectAWorkingDownload();
    }
}

}  // namespace
