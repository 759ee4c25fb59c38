// One fault, one message: a transfer that fails because the device went away is reported once, as
// the lost connection, and the window is offline when the command returns; a transfer that fails
// while the device still answers keeps its own message and the session; and the sense thread's
// report of a fault that a command has already reported is not shown a second time.
#include <QToolBar>
#include <QtTest>
#include <chrono>

#include "platform/widgets/posted_message.h"
#include "platform/win_types.h"
#include "support/main_window_test.h"
#include "support/wait_until.h"

using namespace qnk::test;
using qnk::usb::SimBytes;

namespace {

// Delivers every queued message, and those that their handlers queue in turn (a report that
// came during a command is held and queued again after it).
void DeliverQueuedMessages()
{
    std::size_t posted = 0;
    do {
        posted = qnk::PostedMessageCount();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    } while (posted != qnk::PostedMessageCount());
}

// Lets the sense thread, if it still runs, make three more polls, and delivers what it posts.
// Each period ends when the thread has paused again or has posted a report (it ends after
// one), so whatever a poll posts is in the queue before it is delivered.
void LetTheSenseThreadPoll(MainWindowRig& rig)
{
    for (int i = 0; i < 3 && rig.Link().HasSenseThread(); ++i) {
        const int pauses = rig.senseClock.sleepCount();
        const std::size_t posted = qnk::PostedMessageCount();
        rig.senseClock.advance(std::chrono::milliseconds(1000));
        QVERIFY2(WaitUntil([&] {
                     return (rig.senseClock.sleepCount() > pauses && rig.senseClock.sleepers() >= 1)
                         || qnk::PostedMessageCount() > posted;
                 }),
                 "the sense thread neither paused again nor reported");
        DeliverQueuedMessages();
    }
    DeliverQueuedMessages();
}

}  // namespace

class MainDlgLinkLossTest : public MainWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void aTransferCutOffByAnUnpluggedDeviceIsOneConnectionLostMessage_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("downloadFirst");
        QTest::addColumn<int>("transfersBeforeDrop");
        QTest::addColumn<QString>("question");
        // The status exchange before a download takes four transfers; the device goes in the
        // middle of the read request that follows it.
        QTest::newRow("download") << int(ID_TB_DOWNLOAD) << false << 6 << QString();
        QTest::newRow("upload") << int(ID_TB_UPLOAD) << true << 0 << QStringLiteral("STR_MSG_USE_PC_DATA");
    }

    void aTransferCutOffByAnUnpluggedDeviceIsOneConnectionLostMessage()
    {
        QFETCH(int, command);
        QFETCH(bool, downloadFirst);
        QFETCH(int, transfersBeforeDrop);
        QFETCH(QString, question);
        m_rig->Open();
        if (downloadFirst)
            m_rig->ConnectAndDownload();
        else
            m_rig->Connect();
        QVERIFY(Connected());
        const std::uint32_t dataBefore = theApp.m_dwState & STATE_ANY_DATA;
        m_rig->firmware->DropConnectionAfter(static_cast<std::size_t>(transfersBeforeDrop));

        m_rig->Command(command);
        std::vector<QString> expected;
        if (!question.isEmpty())
            expected.push_back(StringByKey(question));
        expected.push_back(StringByKey(QStringLiteral("STR_MSG_CONNECT_CUT")));
        QCOMPARE(m_rig->BoxTexts(), expected);
        // Offline at once: the window and the link agree, and only Connect is offered.
        VerifyOfflineWithDataKept(*m_rig, dataBefore);
        if (QTest::currentTestFailed())
            return;

        // No second box follows.
        LetTheSenseThreadPoll(*m_rig);
        QCOMPARE(m_rig->BoxTexts(), expected);
    }

    void aBrokenReplyFromADeviceThatStillAnswersKeepsTheTransferMessageAndTheSession()
    {
        CQNKDlg& dlg = m_rig->Open();
        m_rig->Connect();
        // A reply whose record runs past its end.
        m_rig->firmware->QueueFault(qnk::usb::SimReplyKind::Read,
                                    {qnk::usb::SimFault::Replace, 0, SimBytes{0x02, 0x02, 0, 0, 4, 0, 0, 0, 1, 2, 3, 4}});
        m_rig->Command(ID_TB_DOWNLOAD);
        const std::vector<QString> expected{StringByKey(QStringLiteral("STR_MSG_CONNECTION_ERR"))};
        QCOMPARE(m_rig->BoxTexts(), expected);
        QVERIFY(Connected());
        QVERIFY(m_rig->Link().IsConnected());
        QVERIFY(ToolBarOf(dlg).ActionOf(ID_TB_DOWNLOAD)->isEnabled());

        LetTheSenseThreadPoll(*m_rig);  // the device answers its polls: nothing more to say
        QCOMPARE(m_rig->BoxTexts(), expected);
        QVERIFY(Connected());

        m_rig->Command(ID_TB_DOWNLOAD);  // and the next download works
        QVERIFY(theApp.m_dwState & STATE_DEVICE_DATA);
    }

    void aPollThatFailedJustBeforeACommandIsNotReportedAgainAfterIt()
    {
        m_rig->Open();
        m_rig->Connect();
        m_rig->firmware->DropConnectionAfter(0);
        // The poll fails and the sense thread posts its report; the user's download comes before
        // the window has handled it.
        // Nothing is delivered while the test waits, so the report stays queued.
        const std::size_t posted = qnk::PostedMessageCount();
        m_rig->senseClock.advance(std::chrono::milliseconds(1000));
        QVERIFY(WaitUntil([&] {
            return m_rig->firmware->Counters().failedTransfers > 0 && theApp.GetSensePolling() == 0
                && qnk::PostedMessageCount() > posted;
        }));
        m_rig->Command(ID_TB_DOWNLOAD);
        DeliverQueuedMessages();
        QCOMPARE(m_rig->BoxTexts(), std::vector<QString>{StringByKey(QStringLiteral("STR_MSG_CONNECT_CUT"))});
        QVERIFY(!Connected());
        QVERIFY(!m_rig->Link().IsConnected());
    }
};

QTEST_MAIN(MainDlgLinkLossTest)
#include "main_dlg_link_loss_qtest.moc"
