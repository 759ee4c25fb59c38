// The link session over the simulated device: connect and disconnect, the status exchange, the
// command dispatch with its link-error report, and the sense thread driven by a test clock.
#include "link_session_fixture.h"

#include <atomic>
#include <future>

using linktest::LinkErrorReceiver;
using linktest::LinkFixture;
using linktest::WaitUntil;
using qnk::usb::SimFirmware;
using qnk::usb::SimFault;
using qnk::usb::SimFaultStep;
using qnk::usb::SimReplyKind;

namespace {

// ---- connect, disconnect, status ----------------------------------------------------------

using LinkSessionTest = LinkFixture;

TEST_F(LinkSessionTest, ConnectWithoutADeviceFailsAndStartsNoThread)
{
    CUsbLink link(std::make_unique<qnk::usb::SimHost>());  // a bus without the device
    EXPECT_EQ(link.Connect(), LINK_E_NOT_OPEN);
    EXPECT_FALSE(link.IsConnected());
    EXPECT_FALSE(link.HasSenseThread());
}

TEST_F(LinkSessionTest, ConnectAcceptsReadyAndTimeOutAndRefusesEveryOtherStatus)
{
    struct Case {
        std::uint8_t status;
        QnkResult result;
    };
    const Case cases[] = {
        {0, QNK_OK},          {1, LINK_E_BUSY},         {2, QNK_OK},  // a time-out status is accepted
        {3, LINK_E_MACHINE},  {4, LINK_E_INCOMPATIBLE}, {9, QNK_OK},  // unknown values count as ready
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.status));
        m_firmware->ClearFaults();
        m_firmware->ClearRecordings();
        m_firmware->SetStatus(c.status);

        EXPECT_EQ(Link().Connect(), c.result);

        const bool started = c.result == QNK_OK;
        EXPECT_EQ(Link().IsConnected() != 0, started);
        EXPECT_EQ(Link().HasSenseThread(), started);
        EXPECT_EQ(m_firmware->Counters().sessionStarts, started ? 1u : 0u);
        EXPECT_EQ(m_firmware->SessionActive(), started);
        m_firmware->SetStatus(0);
        EXPECT_EQ(Link().Disconnect(), QNK_OK);
        EXPECT_FALSE(Link().IsConnected());
        EXPECT_FALSE(Link().HasSenseThread());
        EXPECT_TRUE(Link().WritePipePath().isEmpty());
    }
}

TEST_F(LinkSessionTest, DeviceBusyAtOpenStartsNoSession)
{
    m_firmware->SetBusyAtOpen(true);
    EXPECT_EQ(Link().Connect(), LINK_E_BUSY);
    EXPECT_FALSE(Link().IsConnected());
    EXPECT_FALSE(Link().HasSenseThread());
    EXPECT_EQ(m_firmware->Counters().messages, 0u);  // not even a status question
}

TEST_F(LinkSessionTest, StatusReplyOfEveryValueAndShapeIncludingSplitReads)
{
    ConnectedLink();
    struct Case {
        std::uint8_t status;
        std::size_t bodyLength;
        std::size_t pieceSize;  // each read hands out at most this many bytes; 0 = whole
        QnkResult result;
    };
    const Case cases[] = {
        {0, 4, 0, QNK_OK},          {1, 4, 0, LINK_E_BUSY},        {2, 4, 0, LINK_E_TIMEOUT},
        {3, 4, 0, LINK_E_MACHINE},  {4, 4, 0, LINK_E_INCOMPATIBLE}, {5, 4, 0, QNK_OK},
        {255, 4, 0, QNK_OK},        {3, 0, 0, QNK_OK},  // empty body: ready
        {1, 4, 1, LINK_E_BUSY},     {3, 4, 3, LINK_E_MACHINE},      {4, 64, 5, LINK_E_INCOMPATIBLE},
        {1, 200, 0, QNK_OK},  // longer than a packet: the status is the first packet's last byte (0)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.status) << " body " << c.bodyLength << " piece " << c.pieceSize);
        m_firmware->SetStatus(c.status);
        m_firmware->SetStatusBodyLength(c.bodyLength);
        m_firmware->SetReadPieceSize(c.pieceSize);
        EXPECT_EQ(Link().QueryStatus(), c.result);
        EXPECT_EQ(m_firmware->PendingReplyBytes(), 0u);  // nothing left for the next reply
    }
}

TEST_F(LinkSessionTest, StatusExchangeWithoutAnyReplyIsATimeOutNotAHang)
{
    ConnectedLink();
    m_firmware->SetSilent(true);
    EXPECT_EQ(Link().QueryStatus(), LINK_E_TIMEOUT);
}

TEST_F(LinkSessionTest, DisconnectEndsTheSessionAndClosesEverything)
{
    ConnectedLink();
    EXPECT_EQ(Link().Disconnect(), QNK_OK);
    EXPECT_EQ(m_firmware->SessionOps(), (std::vector<std::uint32_t>{SESSION_OP_STATUS, SESSION_OP_END}));
    EXPECT_FALSE(m_firmware->SessionActive());
    EXPECT_FALSE(Link().IsConnected());
    EXPECT_FALSE(Link().HasSenseThread());
    EXPECT_TRUE(Link().WritePipePath().isEmpty());
    EXPECT_TRUE(Link().ReadPipePath().isEmpty());
}

TEST_F(LinkSessionTest, DisconnectFollowsTheDeviceOnEveryPath)
{
    struct Case {
        const char* what;
        std::function<void(SimFirmware&)> fault;
        QnkResult result;
        bool endSent;
    };
    const Case cases[] = {
        {"machine problem", [](SimFirmware& f) { f.SetStatus(3); }, QNK_OK, true},
        {"time-out", [](SimFirmware& f) { f.SetStatus(2); }, QNK_OK, true},
        {"busy", [](SimFirmware& f) { f.SetStatus(1); }, LINK_E_BUSY, false},
        {"device gone", [](SimFirmware& f) { f.DropConnectionAfter(0); }, LINK_E_IO, false},
        {"status unanswered", [](SimFirmware& f) { f.DropConnectionAfter(2); }, LINK_E_IO, false},
        // The status exchange (header, payload, two reads) passes; the end message is not taken.
        {"end not taken", [](SimFirmware& f) { f.DropConnectionAfter(4); }, LINK_E_IO, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_firmware->ClearFaults();
        ConnectedLink();
        c.fault(*m_firmware);

        EXPECT_EQ(Link().Disconnect(), c.result);

        EXPECT_FALSE(Link().IsConnected());
        EXPECT_FALSE(Link().HasSenseThread());
        EXPECT_TRUE(Link().WritePipePath().isEmpty());
        const auto ops = m_firmware->SessionOps();
        EXPECT_EQ(!ops.empty() && ops.back() == SESSION_OP_END, c.endSent);
    }
}

TEST_F(LinkSessionTest, WithoutASenseThreadTheSessionStillServesCommands)
{
    Link().SetSenseThreadStartFailsForTest(true);
    EXPECT_EQ(Link().Connect(), QNK_OK);
    EXPECT_TRUE(Link().IsConnected());
    EXPECT_FALSE(Link().HasSenseThread());
    EXPECT_EQ(RunCommand(LinkOperation::Download), QNK_OK);
    EXPECT_FALSE(Link().Dials().m_vecSpeedDial.empty());
    EXPECT_EQ(RunCommand(LinkOperation::Disconnect), QNK_OK);
    EXPECT_FALSE(Link().IsConnected());
}

TEST_F(LinkSessionTest, TransferBracketAdmitsOneExchangeAtATime)
{
    ConnectedLink();
    Link().SetCommandBusy(1);  // keeps the sense thread out of the way
    Link().BeginTransfer();
    std::atomic<bool> secondIn{false};
    std::thread other([&] {
        Link().BeginTransfer();
        secondIn = true;
        Link().EndTransfer();
    });
    // The other exchange has reached the bracket and waits there, however slowly it started.
    const bool otherWaits = WaitUntil([&] { return Link().TransferWaitersForTest() == 1; });
    const bool inBeforeEnd = secondIn;
    Link().EndTransfer();
    other.join();
    EXPECT_TRUE(otherWaits);
    EXPECT_FALSE(inBeforeEnd);
    EXPECT_TRUE(secondIn);
    Link().SetCommandBusy(0);
}

// ---- command dispatch ---------------------------------------------------------------------

using LinkCommandTest = LinkFixture;

TEST_F(LinkCommandTest, ConnectAndDisconnectCommands)
{
    EXPECT_EQ(RunCommand(LinkOperation::Connect), QNK_OK);
    EXPECT_TRUE(Link().IsConnected());
    EXPECT_TRUE(m_firmware->SessionActive());
    EXPECT_EQ(RunCommand(LinkOperation::Disconnect), QNK_OK);
    EXPECT_FALSE(Link().IsConnected());
    EXPECT_FALSE(m_firmware->SessionActive());
    EXPECT_TRUE(m_boxes.records().empty());
}

TEST_F(LinkCommandTest, CommandWithoutActionTouchesNothing)
{
    ConnectedLink();
    ASSERT_EQ(RunCommand(LinkOperation::Download), QNK_OK);
    m_firmware->ClearRecordings();
    const std::string data = linktest::LinkDataText(Link());
    const std::string settings = linktest::SettingTablesText();

    for (LinkOperation operation : {LinkOperation::None, static_cast<LinkOperation>(-1), static_cast<LinkOperation>(99)}) {
        SCOPED_TRACE(static_cast<int>(operation));
        EXPECT_EQ(RunCommand(operation), QNK_OK);
    }
    EXPECT_EQ(m_firmware->Counters().messages, 0u);
    EXPECT_EQ(m_firmware->Counters().readTransfers, 0u);
    EXPECT_EQ(linktest::LinkDataText(Link()), data);
    EXPECT_EQ(linktest::SettingTablesText(), settings);
    EXPECT_TRUE(Link().IsConnected());
    EXPECT_TRUE(m_boxes.records().empty());
}

TEST_F(LinkCommandTest, ConnectFailuresAreReturnedForTheCallerToShow)
{
    m_firmware->SetBusyAtOpen(true);
    EXPECT_EQ(RunCommand(LinkOperation::Connect), LINK_E_BUSY);
    CUsbLink empty(std::make_unique<qnk::usb::SimHost>());
    EXPECT_EQ(empty.RunCommand(LinkOperation::Connect, qnk::test::RunHere), LINK_E_NOT_OPEN);
    m_firmware->ClearFaults();
    m_firmware->SetStatus(4);
    EXPECT_EQ(RunCommand(LinkOperation::Connect), LINK_E_INCOMPATIBLE);
    EXPECT_TRUE(m_boxes.records().empty());
}

// Whether the device is one of the known models reaches the application when the connect
// command is committed, on the thread that runs the command, never while its work runs (on the
// worker, in the program); a connect that failed takes nothing over, and nothing clears the flag.
TEST_F(LinkCommandTest, TheKnownModelReachesTheApplicationOnlyInTheCommit)
{
    struct Case {
        const char* what;
        std::uint16_t product;
        bool busy;
        int knownBefore;
        QnkResult result;
        int knownAfter;
    };
    const Case cases[] = {
        {"known model", 0x3A51, false, 0, QNK_OK, 1},
        {"another model's build", 0x4B01, false, 0, QNK_OK, 0},
        {"another model's build, flag set before", 0x4B01, false, 1, QNK_OK, 1},
        {"known model, busy", 0x3A51, true, 0, LINK_E_BUSY, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        theApp.SetIdentityForTest(c.product, theApp.m_dwVariantMask);
        qnk::usb::SimDeviceConfig config;
        config.product = c.product;
        Link().SetUsbHost(std::make_unique<qnk::usb::SimHost>(m_firmware, config));
        m_firmware->SetBusyAtOpen(c.busy);
        theApp.m_bKnownModel = c.knownBefore;
        int knownAfterWork = -1;

        const QnkResult result = Link().RunCommand(LinkOperation::Connect, [&](const CUsbLink::CommandWork& work) {
            const QnkResult worked = work();
            knownAfterWork = theApp.m_bKnownModel;
            return worked;
        });

        EXPECT_EQ(result, c.result);
        EXPECT_EQ(knownAfterWork, c.knownBefore);
        EXPECT_EQ(theApp.m_bKnownModel, c.knownAfter);
        EXPECT_EQ(RunCommand(LinkOperation::Disconnect), QNK_OK);
        m_firmware->ClearFaults();
    }
}

TEST_F(LinkCommandTest, SessionEndingErrorsAreShownOnceAndDropTheLink)
{
    struct Case {
        const char* what;
        std::function<void(SimFirmware&)> fault;
        const char* message;
    };
    const Case cases[] = {
        {"time-out status", [](SimFirmware& f) { f.SetStatus(2); }, "Time out"},
        {"machine problem", [](SimFirmware& f) { f.SetStatus(3); }, "Machine problem"},
        {"device gone", [](SimFirmware& f) { f.DropConnectionAfter(0); }, "Connection cut"},
        {"silent device", [](SimFirmware& f) { f.SetSilent(true); }, "Time out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_firmware->ClearFaults();
        m_boxes.clear();
        ConnectedLink();
        c.fault(*m_firmware);

        EXPECT_EQ(RunCommand(LinkOperation::Download), LINK_E_REPORTED);

        EXPECT_EQ(BoxTexts(), std::vector<QString>{QString::fromLatin1(c.message)});
        EXPECT_FALSE(Link().IsConnected());
        EXPECT_FALSE(Link().HasSenseThread());
        EXPECT_TRUE(Link().WritePipePath().isEmpty());
    }
}

TEST_F(LinkCommandTest, DownloadWithoutASessionIsReportedAsACutConnection)
{
    EXPECT_EQ(DownloadAndCommit(), LINK_E_IO);
    EXPECT_EQ(CheckHeldFaxCountry(), LINK_E_IO);
    EXPECT_EQ(RunCommand(LinkOperation::Download), LINK_E_REPORTED);
    EXPECT_EQ(BoxTexts(), std::vector<QString>{QStringLiteral("Connection cut")});
}

TEST_F(LinkCommandTest, BusyOrIncompatibleBeforeADownloadKeepsTheSession)
{
    for (std::uint8_t status : {DEVICE_STATUS_BUSY, DEVICE_STATUS_INCOMPATIBLE}) {
        SCOPED_TRACE(int(status));
        ConnectedLink();
        m_firmware->SetStatus(status);
        EXPECT_EQ(RunCommand(LinkOperation::Download), LinkResultFromDeviceStatus(status));
        EXPECT_TRUE(Link().IsConnected());
        EXPECT_EQ(m_firmware->Counters().readRequests, 0u);
        m_firmware->SetStatus(0);
    }
    EXPECT_TRUE(m_boxes.records().empty());
}

TEST_F(LinkCommandTest, ATransferFailedByALostDeviceIsReportedOnceAsTheLostConnection)
{
    ConnectedLink();
    // The status exchange passes (header, payload, two reads), then the read request's write fails.
    m_firmware->DropConnectionAfter(4, qnk::usb::UsbStatus::IoError);
    EXPECT_EQ(RunCommand(LinkOperation::Download), LINK_E_REPORTED);
    EXPECT_FALSE(Link().IsConnected());
    EXPECT_EQ(m_boxes.records().size(), 1u);
    EXPECT_EQ(Link().Dials().m_vecSpeedDial.size(), 0u);
}

TEST_F(LinkCommandTest, ATransferFailureOfADeviceThatStillAnswersKeepsTheSession)
{
    ConnectedLink();
    // A reply whose record runs past its end.
    m_firmware->QueueFault(qnk::usb::SimReplyKind::Read,
                           {qnk::usb::SimFault::Replace, 0, qnk::usb::SimBytes{0x02, 0x02, 0, 0, 4, 0, 0, 0, 1, 2, 3, 4}});
    EXPECT_EQ(RunCommand(LinkOperation::Download), LINK_E_TRANSFER);
    EXPECT_TRUE(Link().IsConnected());
    EXPECT_TRUE(m_boxes.records().empty());
}

TEST_F(LinkCommandTest, ACommandWaitsForAStatusPollThatHasBegun)
{
    ConnectedLink();
    theApp.SetSensePolling(1);  // as the sense thread does while its poll runs
    const int checksBefore = m_commandClock.sleepCount();
    const QnkResult result = Link().RunCommand(LinkOperation::Download, [&](const CUsbLink::CommandWork& work) {
        auto command = std::async(std::launch::async, work);
        // The command has looked at the flag a few times, pausing between the looks, and waits on.
        EXPECT_TRUE(WaitUntil([&] { return m_commandClock.sleepCount() >= checksBefore + 3; }));
        EXPECT_EQ(command.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
        EXPECT_EQ(m_firmware->Counters().messages, 0u);
        theApp.SetSensePolling(0);
        return command.get();
    });
    EXPECT_EQ(result, QNK_OK);
    EXPECT_FALSE(Link().Dials().m_vecSpeedDial.empty());
}

// ---- sense thread -------------------------------------------------------------------------

class SenseThreadTest : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        // As the window does: the lost link is posted to the main window, when there is one.
        Link().SetLinkLostReport(PostLinkLostToMainWindow);
    }

    void TearDown() override
    {
        m_link.reset();
        theApp.m_pMainWnd = nullptr;
        LinkFixture::TearDown();
    }

    // Delivers the messages posted to the window until it holds count of them (bounded).
    bool ReceivedLinkErrors(std::size_t count)
    {
        return WaitUntil([&] {
            QCoreApplication::processEvents();
            return m_window.codes.size() >= count;
        });
    }

    // The window needs the application, so it is made after it.
    qnk::test::GuiApplicationFirst m_gui;
    LinkErrorReceiver m_window;
};

TEST_F(SenseThreadTest, PollsOncePerPeriodOfItsClock)
{
    ConnectedLink();
    EXPECT_EQ(StatusQueries(), 0u);
    for (std::size_t period = 1; period <= 3; ++period) {
        RunOnePollPeriod();
        EXPECT_EQ(StatusQueries(), period);
    }
    EXPECT_EQ(theApp.GetSensePolling(), 0);
    EXPECT_EQ(m_senseClock.totalSlept(), std::chrono::milliseconds(3000));
}

TEST_F(SenseThreadTest, NoPollWhileACommandATransferOrADialogRuns)
{
    ConnectedLink();
    struct Case {
        const char* what;
        std::function<void()> begin;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"command", [&] { Link().SetCommandBusy(1); }, [&] { Link().SetCommandBusy(0); }},
        {"transfer", [&] { Link().BeginTransfer(); }, [&] { Link().EndTransfer(); }},
        {"message box or file dialog", [] { theApp.SetSensePaused(1); }, [] { theApp.SetSensePaused(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = StatusQueries();
        c.begin();
        RunOnePollPeriod();
        RunOnePollPeriod();
        EXPECT_EQ(StatusQueries(), before);
        EXPECT_EQ(theApp.GetSensePolling(), 0);
        c.end();
        RunOnePollPeriod();
        EXPECT_EQ(StatusQueries(), before + 1);
    }
}

TEST_F(SenseThreadTest, AFailedPollPostsTheLinkErrorToTheMainWindowAndEnds)
{
    theApp.m_pMainWnd = &m_window;
    const std::uint8_t statuses[] = {DEVICE_STATUS_BUSY, DEVICE_STATUS_TIMEOUT, DEVICE_STATUS_MACHINE,
                                     DEVICE_STATUS_INCOMPATIBLE};
    for (std::uint8_t status : statuses) {
        SCOPED_TRACE(int(status));
        m_window.codes.clear();
        ConnectedLink();
        m_firmware->SetStatus(status);
        const int pausesBeforeFailure = m_senseClock.sleepCount();  // the thread is in its pause
        m_senseClock.advance(std::chrono::milliseconds(1000));

        ASSERT_TRUE(ReceivedLinkErrors(1));
        EXPECT_EQ(m_window.codes, std::vector<quintptr>{LinkResultFromDeviceStatus(status)});
        EXPECT_EQ(theApp.GetSensePolling(), 0);
        EXPECT_TRUE(WaitUntil([&] { return m_senseClock.sleepers() == 0; }));
        const std::size_t polls = StatusQueries();
        m_senseClock.advance(std::chrono::milliseconds(5000));  // a thread still polling would poll again
        EXPECT_EQ(StatusQueries(), polls);
        EXPECT_TRUE(Link().IsConnected());  // the main window's handler disconnects

        m_firmware->SetStatus(0);
        EXPECT_EQ(Link().Disconnect(), QNK_OK);
        EXPECT_FALSE(Link().HasSenseThread());
        // Joined: the thread never paused again after the failed poll, so it polled no more.
        EXPECT_EQ(m_senseClock.sleepCount(), pausesBeforeFailure);
    }
}

TEST_F(SenseThreadTest, ADeviceThatIsGonePostsAnIoError)
{
    theApp.m_pMainWnd = &m_window;
    ConnectedLink();
    m_firmware->DropConnectionAfter(0);
    m_senseClock.advance(std::chrono::milliseconds(1000));
    ASSERT_TRUE(ReceivedLinkErrors(1));
    EXPECT_EQ(m_window.codes, std::vector<quintptr>{LINK_E_IO});
}

TEST_F(SenseThreadTest, AFailedPollWhileClosingEndsQuietly)
{
    theApp.m_pMainWnd = &m_window;
    theApp.SetClosing(1);
    struct Case {
        std::uint8_t status;
        bool staysConnected;
    };
    for (const Case c : {Case{DEVICE_STATUS_TIMEOUT, false}, Case{DEVICE_STATUS_MACHINE, true}}) {
        SCOPED_TRACE(int(c.status));
        ConnectedLink();
        m_firmware->SetStatus(c.status);
        m_senseClock.advance(std::chrono::milliseconds(1000));
        // The poll has begun once the device has seen its query (the polling flag was set before
        // it), and has ended once the flag is clear again: the thread clears it last, after it
        // has marked a timed-out link disconnected.
        ASSERT_TRUE(WaitUntil([&] { return StatusQueries() == 1; }));
        ASSERT_TRUE(WaitUntil([&] { return theApp.GetSensePolling() == 0; }));
        EXPECT_EQ(Link().IsConnected() != 0, c.staysConnected);

        // The exit's disconnect command: after a time-out there is no session to end or wait for.
        m_firmware->ClearRecordings();
        RunCommand(LinkOperation::Disconnect);
        EXPECT_EQ(m_firmware->Counters().messages, c.staysConnected ? 2u : 0u);
        EXPECT_FALSE(Link().IsConnected());
        m_firmware->SetStatus(0);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_window.codes.empty());
}

TEST_F(SenseThreadTest, WithoutAMainWindowAFailedPollEndsTheThreadQuietly)
{
    ConnectedLink();
    m_firmware->SetStatus(DEVICE_STATUS_MACHINE);
    const int pausesBeforeFailure = m_senseClock.sleepCount();  // the thread is in its pause
    m_senseClock.advance(std::chrono::milliseconds(1000));
    ASSERT_TRUE(WaitUntil([&] { return StatusQueries() == 1; }));
    ASSERT_TRUE(WaitUntil([&] { return theApp.GetSensePolling() == 0; }));  // the poll has ended
    m_senseClock.advance(std::chrono::milliseconds(5000));  // a thread still polling would poll again
    EXPECT_EQ(StatusQueries(), 1u);
    EXPECT_EQ(theApp.GetSensePolling(), 0);
    m_firmware->SetStatus(0);
    EXPECT_EQ(Link().Disconnect(), QNK_OK);
    EXPECT_FALSE(Link().HasSenseThread());
    // Joined: the thread never paused again after the failed poll, so it polled no more.
    EXPECT_EQ(m_senseClock.sleepCount(), pausesBeforeFailure);
}

TEST_F(SenseThreadTest, CloseEndsThePauseAndJoinsTheThread)
{
    ConnectedLink();
    EXPECT_EQ(m_senseClock.sleepers(), 1);
    EXPECT_EQ(Link().Close(), QNK_OK);  // the clock is never moved on: the thread is woken
    EXPECT_FALSE(Link().HasSenseThread());
    EXPECT_EQ(m_senseClock.sleepers(), 0);
    EXPECT_FALSE(Link().IsConnected());
    EXPECT_FALSE(m_firmware->SessionActive());
}

TEST_F(SenseThreadTest, PollsAndCommandsNeverOverlap)
{
    // Many periods with commands in between: every exchange must still pair up on the wire.
    ConnectedLink();
    std::atomic<bool> stop{false};
    std::thread ticker([&] {
        while (!stop) {
            m_senseClock.advance(std::chrono::milliseconds(1000));
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(RunCommand(i % 2 ? LinkOperation::Download : LinkOperation::Upload), QNK_OK) << i;
    }
    stop = true;
    ticker.join();
    // The ticker's last period may have started a poll that is still on the wire: it ends paired.
    EXPECT_TRUE(WaitUntil([&] { return m_firmware->PendingReplyBytes() == 0u; }));
    EXPECT_EQ(m_firmware->Counters().protocolErrors, 0u);
    EXPECT_TRUE(Link().IsConnected());
}

}  // namespace
