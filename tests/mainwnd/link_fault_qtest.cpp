// The main window against a simulated device that takes requests and never answers: the user is
// told within one exchange's time limit and the window ends offline, whether the silence is found
// at connect, by a status poll or at disconnect; and within ten seconds when the device stops in
// the middle of a download or an upload. The exit sequence meets the same faults in its upload
// and its disconnect. The device's pipes wait out their time limits on
// a clock of the test's, so no case waits in real time; one measurement (run when
// QNK_MEASURE_SILENT_DEVICE is set) takes the real time from "device goes silent" to "window
// offline".
#include <QElapsedTimer>
#include <QtTest>
#include <chrono>

#include "platform/win_types.h"
#include "support/main_window_test.h"

using namespace qnk::test;

namespace {

using Millis = std::chrono::milliseconds;
using qnk::usb::SimFault;
using qnk::usb::SimReplyKind;

// Where in a data command the device stops.
enum class StopPoint {
    FirstReplyBody,   // the first download reply stops part-way through its body
    SecondReplyBody,  // the same for the second, after the first came whole
    UploadStream,     // the device takes the start of the upload stream, then nothing more
};

// Scripts the device to stop at that point and answer nothing from then on.
void StopDeviceAt(qnk::usb::SimFirmware& firmware, StopPoint point)
{
    if (point == StopPoint::UploadStream) {
        // The message header and ten packets of the stream go out; every transfer after them
        // waits out its limit.
        firmware.DropConnectionAfter(1 + 10, qnk::usb::UsbStatus::Timeout);
        return;
    }
    if (point == StopPoint::SecondReplyBody)
        firmware.QueueFault(SimReplyKind::Read, {SimFault::Pass, 0, {}});
    // The reply header and 100 bytes of the body come, the rest never does.
    firmware.QueueFault(SimReplyKind::Read, {SimFault::Truncate, 8 + 100, {}});
    // The status check before the download is answered; the one after the failed reply is not.
    firmware.QueueFault(SimReplyKind::Status, {SimFault::Pass, 0, {}});
    firmware.QueueFault(SimReplyKind::Status, {SimFault::Silence, 0, {}});
}

}  // namespace

class LinkFaultTest : public MainWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void connectToASilentDeviceTellsTheUserAndStaysOffline()
    {
        CQNKDlg& dlg = OpenWithDeviceClock(m_deviceClock);
        m_rig->firmware->SetSilent(true);
        const auto start = m_deviceClock.now();

        m_rig->Command(ID_TB_CONNECT);

        QVERIFY(m_deviceClock.now() - start <= LINK_STATUS_TIME_LIMIT + LINK_DRAIN_TIME_LIMIT);
        QCOMPARE(m_rig->BoxTexts(), std::vector<QString>{StringByKey(QStringLiteral("STR_MSG_TIME_OUT"))});
        QVERIFY(!Connected());
        QVERIFY(!m_rig->Link().IsConnected());
        QVERIFY(ToolBarOf(dlg).ActionOf(ID_TB_CONNECT)->isEnabled());
        QCOMPARE(m_rig->firmware->Counters().sessionStarts, std::size_t(0));
    }

    void deviceGoingSilentIsReportedByThePollWithinOneStatusLimit()
    {
        CQNKDlg& dlg = OpenWithDeviceClock(m_deviceClock);
        m_rig->ConnectAndDownload();
        QVERIFY(Connected());
        QVERIFY(m_rig->senseClock.waitForSleepers(1));
        m_rig->firmware->SetSilent(true);
        m_rig->firmware->ClearRecordings();
        m_rig->boxes.clear();
        const auto start = m_deviceClock.now();

        m_rig->senseClock.advance(Millis(1000));  // the next poll
        QTRY_VERIFY(!Connected());

        // One poll's limit, and nothing more asked of the device after it.
        QCOMPARE(std::chrono::duration_cast<Millis>(m_deviceClock.now() - start), LINK_STATUS_TIME_LIMIT);
        QCOMPARE(m_rig->firmware->SessionOps(), std::vector<std::uint32_t>{SESSION_OP_STATUS});
        QCOMPARE(m_rig->BoxTexts(), std::vector<QString>{StringByKey(QStringLiteral("STR_MSG_TIME_OUT"))});
        QVERIFY(!m_rig->Link().IsConnected());
        QVERIFY(!m_rig->Link().HasSenseThread());
        QVERIFY(ToolBarOf(dlg).ActionOf(ID_TB_CONNECT)->isEnabled());
    }

    void disconnectFromASilentDeviceTellsTheUserAndEndsOffline()
    {
        OpenWithDeviceClock(m_deviceClock);
        m_rig->Connect();
        m_rig->firmware->SetSilent(true);
        m_rig->firmware->ClearRecordings();
        const auto start = m_deviceClock.now();

        m_rig->Command(ID_TB_DISCONNECT);

        QCOMPARE(std::chrono::duration_cast<Millis>(m_deviceClock.now() - start), LINK_STATUS_TIME_LIMIT);
        QCOMPARE(m_rig->firmware->SessionOps(), std::vector<std::uint32_t>{SESSION_OP_STATUS});  // no end sent
        QCOMPARE(m_rig->BoxTexts(), std::vector<QString>{StringByKey(QStringLiteral("STR_MSG_TIME_OUT"))});
        QVERIFY(!Connected());
        QVERIFY(!m_rig->Link().IsConnected());
    }

    void deviceStoppingInTheMiddleOfADataCommandIsReportedWithinTenSeconds_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("stopPoint");
        QTest::addColumn<QString>("question");  // asked before the command runs
        QTest::newRow("download, first reply") << int(ID_TB_DOWNLOAD) << int(StopPoint::FirstReplyBody)
                                               << QStringLiteral("STR_MSG_USE_MACHINE_DATA");
        QTest::newRow("download, second reply") << int(ID_TB_DOWNLOAD) << int(StopPoint::SecondReplyBody)
                                                << QStringLiteral("STR_MSG_USE_MACHINE_DATA");
        QTest::newRow("upload stream") << int(ID_TB_UPLOAD) << int(StopPoint::UploadStream)
                                       << QStringLiteral("STR_MSG_USE_PC_DATA");
    }

    void deviceStoppingInTheMiddleOfADataCommandIsReportedWithinTenSeconds()
    {
        QFETCH(int, command);
        QFETCH(int, stopPoint);
        QFETCH(QString, question);
        OpenWithDeviceDataOnDeviceClock();
        QVERIFY(Connected());
        const std::uint32_t dataBefore = theApp.m_dwState & STATE_ANY_DATA;
        m_rig->boxes.clear();
        StopDeviceAt(*m_rig->firmware, static_cast<StopPoint>(stopPoint));
        const auto start = m_deviceClock.now();

        m_rig->Command(command);

        const auto waited = std::chrono::duration_cast<Millis>(m_deviceClock.now() - start);
        qInfo("device stopped to window offline: %lld ms", static_cast<long long>(waited.count()));
        QVERIFY2(waited <= Millis(10000), qPrintable(QStringLiteral("%1 ms").arg(waited.count())));
        const std::vector<QString> expected{StringByKey(question), StringByKey(QStringLiteral("STR_MSG_TIME_OUT"))};
        QCOMPARE(m_rig->BoxTexts(), expected);
        VerifyOfflineWithDataKept(*m_rig, dataBefore);
    }

    // The exit sequence on a device that stops answering: the user is told as a command would
    // tell; an upload that did not get through keeps the program open, offline, with its data,
    // and a disconnect that met the silence still ends the program.
    void exitOnADeviceThatStopsAnswering_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stopsInUpload");  // else silent from the exit's disconnect on
        QTest::addColumn<bool>("ends");
        QTest::newRow("no upload, silent at the disconnect") << int(IDNO) << false << true;
        QTest::newRow("upload, device stops in the stream") << int(IDYES) << true << false;
    }

    void exitOnADeviceThatStopsAnswering()
    {
        QFETCH(int, answer);
        QFETCH(bool, stopsInUpload);
        QFETCH(bool, ends);
        CQNKDlg& dlg = OpenWithDeviceDataOnDeviceClock();
        const std::uint32_t dataBefore = theApp.m_dwState & STATE_ANY_DATA;
        m_rig->boxes.clear();
        m_rig->firmware->ClearRecordings();
        if (stopsInUpload)
            StopDeviceAt(*m_rig->firmware, StopPoint::UploadStream);
        else
            m_rig->firmware->SetSilent(true);
        m_rig->boxes.pushAnswer(answer);
        const auto start = m_deviceClock.now();

        m_rig->Command(ID_APP_EXIT);

        const auto waited = std::chrono::duration_cast<Millis>(m_deviceClock.now() - start);
        QVERIFY2(waited <= (ends ? LINK_STATUS_TIME_LIMIT : Millis(10000)),
                 qPrintable(QStringLiteral("%1 ms").arg(waited.count())));
        const std::vector<QString> expected{StringByKey(QStringLiteral("STR_MSG_TERMINATION_UPDATE")),
                                            StringByKey(QStringLiteral("STR_MSG_TIME_OUT"))};
        QCOMPARE(m_rig->BoxTexts(), expected);
        VerifyOfflineWithDataKept(*m_rig, dataBefore);
        QCOMPARE(m_rig->Ended(), ends);
        QCOMPARE(theApp.GetClosing(), ends ? 1 : 0);
        if (ends) {
            QCOMPARE(m_rig->firmware->SessionOps(), std::vector<std::uint32_t>{SESSION_OP_STATUS});  // no end sent
            QTRY_VERIFY(dlg.IsEnded());
        } else {
            QCoreApplication::processEvents();
            QVERIFY(!dlg.IsEnded());
        }
    }

    // Real time throughout: the sense thread's pause, the pipes' time limits and the window's
    // event loop. Not run by default, as it takes seconds.
    void measureSilentDeviceToOfflineInRealTime()
    {
        if (!qEnvironmentVariableIsSet("QNK_MEASURE_SILENT_DEVICE"))
            QSKIP("set QNK_MEASURE_SILENT_DEVICE to measure");
        OpenWithDeviceClock(qnk::SystemClock::instance());
        m_rig->Link().SetClocks(nullptr, &m_rig->commandClock);
        m_rig->Command(ID_TB_CONNECT);
        QVERIFY(Connected());
        QTest::qWait(1500);  // well inside the poll rhythm

        QElapsedTimer timer;
        timer.start();
        m_rig->firmware->SetSilent(true);
        QTRY_VERIFY_WITH_TIMEOUT(!Connected(), 20000);
        const qint64 elapsed = timer.elapsed();
        qInfo("device silent to window offline: %lld ms (poll period 1000 ms, status limit %lld ms)",
              static_cast<long long>(elapsed), static_cast<long long>(LINK_STATUS_TIME_LIMIT.count()));
        QVERIFY(elapsed <= 1000 + LINK_STATUS_TIME_LIMIT.count() + 1000);
        QCOMPARE(m_rig->BoxTexts(), std::vector<QString>{StringByKey(QStringLiteral("STR_MSG_TIME_OUT"))});
    }

private:
    // The rig's window, its simulated device's pipes waiting out their time limits on this clock.
    CQNKDlg& OpenWithDeviceClock(qnk::Clock& clock)
    {
        CQNKDlg& dlg = m_rig->Open();
        qnk::usb::SimDeviceConfig config;
        config.timeLimitClock = &clock;
        m_rig->Link().SetUsbHost(std::make_unique<qnk::usb::SimHost>(m_rig->firmware, config));
        return dlg;
    }

    // The window connected, with the device's data (so an upload has dial lists to send); the
    // pauses of the commands pass on the device's clock too, so it measures the whole wait.
    CQNKDlg& OpenWithDeviceDataOnDeviceClock()
    {
        CQNKDlg& dlg = OpenWithDeviceClock(m_deviceClock);
        m_rig->Link().SetClocks(&m_rig->senseClock, &m_deviceClock);
        m_rig->ConnectAndDownload();
        return dlg;
    }

    // Outlives the link whose pipes wait on it: the base's cleanup ends the window after each case.
    qnk::TestClock m_deviceClock{true};
};

QTEST_MAIN(LinkFaultTest)
#include "link_fault_qtest.moc"
