// The main window stays alive while a link command runs: against the simulated device, with the
// commands' real pauses (1 s after each download reply, 5 s after an upload), timers keep
// ticking and the window keeps repainting, while the user's clicks and keys do nothing, then or
// afterwards.
#include <QElapsedTimer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "support/main_window_test.h"
#include "platform/widgets/posted_message.h"
#include "platform/win_types.h"

using namespace qnk::test;

namespace {

// Counts the paints of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// What the event loop did while one command ran: a 20 ms timer that asks the page host to repaint
// on every tick, and whatever the test wants to do at one moment inside the command.
struct CommandFigures {
    int ticks = 0;
    int paints = 0;
    qint64 elapsedMs = 0;
};

CommandFigures RunWatched(CQNKDlg& dlg, int commandId, const std::function<void()>& during = {})
{
    PaintCounter counter(&dlg.PageHost());
    CommandFigures figures;
    QTimer ticker;
    ticker.setInterval(20);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++figures.ticks;
        dlg.PageHost().update();
        if (figures.ticks == 10 && during)
            during();
    });
    QElapsedTimer clock;
    clock.start();
    ticker.start();
    dlg.SendCommand(commandId);  // returns when the command is over
    ticker.stop();
    figures.elapsedMs = clock.elapsed();
    figures.paints = counter.paints;
    return figures;
}

QToolButton* ToolButtonOf(CQNKDlg& dlg, int commandId)
{
    return qobject_cast<QToolButton*>(ToolBarOf(dlg).widgetForAction(ToolBarOf(dlg).ActionOf(commandId)));
}

}  // namespace

class MainDlgResponsiveTest : public MainWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void aDownloadAndAnUploadKeepTheWindowAliveAndTheUserOut()
    {
        CQNKDlg& dlg = m_rig->Open();
        m_rig->Link().SetClocks(&m_rig->senseClock, nullptr);  // the commands pause for real
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        m_rig->Connect();
        QVERIFY(Connected());
        // Data from a file is present, so Upload is offered while the download runs.
        theApp.m_dwState |= STATE_CSV_DATA;
        dlg.UpdateMenuAndToolbar();
        QToolButton* upload = ToolButtonOf(dlg, ID_TB_UPLOAD);
        QVERIFY(upload && upload->isEnabled());

        bool triedDuring = false;
        bool busyDuring = false;
        const CommandFigures download = RunWatched(dlg, ID_TB_DOWNLOAD, [&] {
            triedDuring = true;
            busyDuring = ShowsWaitCursor();
            // The user clicks Upload, presses Esc, and a posted command arrives: all come to nothing.
            QTest::mouseClick(upload, Qt::LeftButton);
            QTest::keyClick(&dlg, Qt::Key_Escape);
            dlg.PostCommand(ID_TB_UPLOAD);
            dlg.SendCommand(ID_TB_DISCONNECT);
        });
        qInfo("download: %lld ms, %d timer ticks, %d repaints of the page host", download.elapsedMs, download.ticks,
              download.paints);
        QVERIFY(triedDuring);
        QVERIFY(busyDuring);
        QVERIFY(download.elapsedMs >= 2000);  // both pauses kept
        QVERIFY2(download.ticks >= 20, qPrintable(QString::number(download.ticks)));
        QVERIFY2(download.paints >= 10, qPrintable(QString::number(download.paints)));
        QCoreApplication::processEvents();  // nothing held back comes through afterwards
        QCOMPARE(m_rig->BoxTexts(), std::vector<QString>{StringByKey(QStringLiteral("STR_MSG_USE_MACHINE_DATA"))});
        QVERIFY(m_rig->firmware->WritePayloads().empty());
        QVERIFY(theApp.m_dwState & STATE_DEVICE_DATA);
        QVERIFY(Connected());
        QVERIFY(!dlg.IsEnded());
        QVERIFY(!ShowsWaitCursor());

        m_rig->boxes.clear();
        const CommandFigures uploadRun = RunWatched(dlg, ID_TB_UPLOAD, [&] {
            QTest::mouseClick(ToolButtonOf(dlg, ID_TB_DOWNLOAD), Qt::LeftButton);
        });
        qInfo("upload: %lld ms, %d timer ticks, %d repaints of the page host", uploadRun.elapsedMs, uploadRun.ticks,
              uploadRun.paints);
        QVERIFY(uploadRun.elapsedMs >= 5000);
        QVERIFY2(uploadRun.ticks >= 50, qPrintable(QString::number(uploadRun.ticks)));
        QVERIFY2(uploadRun.paints >= 25, qPrintable(QString::number(uploadRun.paints)));
        QCoreApplication::processEvents();
        QCOMPARE(m_rig->BoxTexts(), std::vector<QString>{StringByKey(QStringLiteral("STR_MSG_USE_PC_DATA"))});
        QCOMPARE(m_rig->firmware->WritePayloads().size(), std::size_t(1));
        QCOMPARE(m_rig->firmware->Counters().readRequests, std::size_t(2));  // the one download only
        QVERIFY(Connected());
    }

    void aLinkErrorPostedDuringACommandIsHandledAfterIt()
    {
        CQNKDlg& dlg = m_rig->Open();
        m_rig->Connect();
        // The download's pauses last until this test moves the time on.
        qnk::TestClock held(false);
        m_rig->Link().SetClocks(&m_rig->senseClock, &held);
        bool posted = false;
        bool keptDuring = false;
        // Never blocks: the worker may be waiting for this thread to apply the download.
        QTimer mover;
        mover.setInterval(5);
        QObject::connect(&mover, &QTimer::timeout, [&] {
            if (held.sleepers() == 0)
                return;
            if (!posted) {
                // The worker pauses after the first reply. As the sense thread posts it when a
                // poll that had begun fails:
                posted = true;
                qnk::PostMessage(&dlg, WM_LINK_ERROR, LINK_E_MACHINE, 0);
                QCoreApplication::processEvents();
                keptDuring = Connected() && m_rig->Link().IsConnected() && m_rig->boxes.records().empty();
            }
            held.advance(std::chrono::milliseconds(1000));
        });
        mover.start();
        m_rig->Command(ID_TB_DOWNLOAD);
        mover.stop();
        QVERIFY(posted);
        QVERIFY(keptDuring);
        QVERIFY(theApp.m_dwState & STATE_DEVICE_DATA);  // the download ran to its end
        // Then the report is handled as the sense thread meant it.
        QTRY_VERIFY(!Connected());
        QCOMPARE(m_rig->BoxTexts(), std::vector<QString>{StringByKey(QStringLiteral("STR_MSG_MACHINE_PROBLEM"))});
        QVERIFY(!m_rig->Link().IsConnected());
        m_rig->Link().SetClocks(&m_rig->senseClock, &m_rig->commandClock);
    }
};

QTEST_MAIN(MainDlgResponsiveTest)
#include "main_dlg_responsive_qtest.moc"
