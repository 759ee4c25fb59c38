// The main window end to end against the in-process simulated device: a whole session from
// connect to exit, the device going busy or away mid-session, the questions before a download
// over present data and before ending, failed transfers reported, an exit whose upload or
// disconnect the device fails, and a screenshot.
#include <QPushButton>
#include <QtTest>
#include <chrono>

#include "support/main_window_test.h"
#include "platform/win_types.h"

using namespace qnk::test;
using qnk::usb::SimBytes;
using qnk::usb::SimRecord;

namespace {

constexpr std::uint32_t kSessionEnd = 3;

std::vector<std::uint32_t> IdRange(std::uint32_t first, std::uint32_t count)
{
    std::vector<std::uint32_t> ids;
    for (std::uint32_t i = 0; i < count; ++i)
        ids.push_back(first + i);
    return ids;
}

// The dial records an upload writes, in order: 20 address-book slots, 220 speed dials,
// 30 destinations, 20 groups.
std::vector<std::uint32_t> DialRecordIds()
{
    std::vector<std::uint32_t> ids = IdRange(0x13000, 20);
    for (const auto& part : {IdRange(0x12050, 220), IdRange(0x1212C, 30), IdRange(0x12000, 20)})
        ids.insert(ids.end(), part.begin(), part.end());
    return ids;
}

const SimRecord kEndOfUpload{0x21001, {1, 0}};

bool Contains(const std::vector<std::uint32_t>& v, std::uint32_t x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

}  // namespace

class MainDlgSessionTest : public MainWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void wholeSessionConnectDownloadUploadDisconnectExit()
    {
        CQNKDlg& dlg = m_rig->Open();
        const qnk::usb::SimImage image = m_rig->firmware->ImageCopy();

        m_rig->Connect();
        QVERIFY(Connected());
        QVERIFY(m_rig->Link().IsConnected());
        QVERIFY(!ToolBarOf(dlg).ActionOf(ID_TB_CONNECT)->isEnabled());
        QVERIFY(ToolBarOf(dlg).ActionOf(ID_TB_DOWNLOAD)->isEnabled());
        QVERIFY(!ToolBarOf(dlg).ActionOf(ID_TB_UPLOAD)->isEnabled());  // no data yet

        // No data yet: no question. Tree, menus and toolbar are rebuilt for the data.
        m_rig->Command(ID_TB_DOWNLOAD);
        QVERIFY2(m_rig->boxes.records().empty(), qPrintable(m_rig->BoxTexts().empty() ? QString() : m_rig->BoxTexts()[0]));
        QVERIFY(theApp.m_dwState & STATE_DEVICE_DATA);
        QVERIFY(!dlg.Tree()->isHidden());
        QVERIFY(dlg.FindTreeItem(0x4000000));  // machine information
        QVERIFY(dlg.FindTreeItem(0x4000001));
        QCOMPARE(dlg.Tree()->currentItem(), dlg.Tree()->topLevelItem(0));
        QCOMPARE(theApp.m_nCurPageType, 0x1000000);
        QVERIFY(MenuItemOf(dlg, ID_DIAL_EXPORT)->isEnabled());
        QVERIFY(MenuItemOf(dlg, ID_FILE_PRINT)->isEnabled());
        QVERIFY(ToolBarOf(dlg).ActionOf(ID_TB_UPLOAD)->isEnabled());
        QCOMPARE(dlg.PageHost().geometry().left(), dlg.Columns().leftWidth + 10);

        // Nothing changed: the device gets back exactly the dial records it served.
        m_rig->firmware->ClearRecordings();
        m_rig->Command(ID_TB_UPLOAD);
        QCOMPARE(m_rig->BoxTexts(), std::vector<QString>{StringByKey(QStringLiteral("STR_MSG_USE_PC_DATA"))});
        QCOMPARE(m_rig->boxes.records()[0].style, MB_OKCANCEL);
        const std::vector<SimRecord> written = m_rig->firmware->WrittenRecords();
        const std::vector<std::uint32_t> ids = DialRecordIds();
        QCOMPARE(written.size(), ids.size() + 1);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            QCOMPARE(written[i].id, ids[i]);
            const SimBytes* served = image.Find(ids[i]);
            QVERIFY(served);
            QVERIFY2(written[i].data == *served, qPrintable(QString::number(ids[i], 16)));
        }
        QVERIFY(written.back() == kEndOfUpload);
        QVERIFY(Connected());  // a successful upload changes no state
        QCOMPARE(m_rig->boxes.records().size(), std::size_t(1));  // and says nothing

        m_rig->Command(ID_TB_DISCONNECT);
        QVERIFY(!Connected());
        QVERIFY(!m_rig->Link().IsConnected());
        QCOMPARE(m_rig->firmware->SessionOps().back(), kSessionEnd);
        QVERIFY(!m_rig->firmware->SessionActive());
        QVERIFY(ToolBarOf(dlg).ActionOf(ID_TB_CONNECT)->isEnabled());

        // Data present but no link: nothing to ask; the window ends.
        m_rig->boxes.clear();
        dlg.reject();
        QVERIFY(dlg.IsEnded());
        QVERIFY(m_rig->boxes.records().empty());
        QCOMPARE(theApp.GetClosing(), 1);
    }

    void deviceFailsMidSession_data()
    {
        QTest::addColumn<bool>("drop");
        QTest::addColumn<QString>("message");
        QTest::newRow("busy") << false << QStringLiteral("STR_MSG_MACHINE_OPERATING");
        QTest::newRow("unplugged") << true << QStringLiteral("STR_MSG_CONNECT_CUT");
    }

    void deviceFailsMidSession()
    {
        QFETCH(bool, drop);
        QFETCH(QString, message);
        CQNKDlg& dlg = m_rig->Open();
        m_rig->ConnectAndDownload();
        QVERIFY(Connected());
        QVERIFY(m_rig->senseClock.waitForSleepers(1));  // the sense thread waits for its next poll
        if (drop)
            m_rig->firmware->DropConnectionAfter(0);
        else
            m_rig->firmware->SetStatus(1);
        m_rig->senseClock.advance(std::chrono::milliseconds(1000));
        QTRY_VERIFY(!Connected());
        QCOMPARE(m_rig->BoxTexts(), std::vector<QString>{StringByKey(message)});
        QVERIFY(!m_rig->Link().IsConnected());
        QVERIFY(ToolBarOf(dlg).ActionOf(ID_TB_CONNECT)->isEnabled());
        QVERIFY(!ToolBarOf(dlg).ActionOf(ID_TB_UPLOAD)->isEnabled());
        QVERIFY(theApp.m_dwState & STATE_DEVICE_DATA);  // the data stays
        QCOMPARE(theApp.GetSensePolling(), 0);
    }

    void commandOnAnUnpluggedDeviceLeavesTheWindowDisconnected()
    {
        m_rig->Open();
        m_rig->ConnectAndDownload();
        m_rig->firmware->DropConnectionAfter(0);
        m_rig->Command(ID_TB_DOWNLOAD);  // asks first, then fails on the link
        QCOMPARE(m_rig->BoxTexts(), (std::vector<QString>{StringByKey(QStringLiteral("STR_MSG_USE_MACHINE_DATA")),
                                                          StringByKey(QStringLiteral("STR_MSG_CONNECT_CUT"))}));
        QVERIFY(!Connected());
        QVERIFY(!m_rig->Link().IsConnected());
    }

    void disconnectThatFailsStillLeavesTheWindowDisconnected()
    {
        CQNKDlg& dlg = m_rig->Open();
        m_rig->Connect();
        m_rig->firmware->SetStatus(1);  // busy: the device does not take the end of the session
        m_rig->Command(ID_TB_DISCONNECT);
        QCOMPARE(m_rig->BoxTexts(), std::vector<QString>{StringByKey(QStringLiteral("STR_MSG_MACHINE_OPERATING"))});
        // The link closed on the way, and the window says so.
        QVERIFY(!m_rig->Link().IsConnected());
        QVERIFY(!Connected());
        QVERIFY(ToolBarOf(dlg).ActionOf(ID_TB_CONNECT)->isEnabled());
    }

    void downloadOverPresentDataAsksFirst()
    {
        CQNKDlg& dlg = m_rig->Open();
        m_rig->ConnectAndDownload();
        m_rig->firmware->ClearRecordings();
        m_rig->boxes.pushAnswer(IDCANCEL);
        m_rig->Command(ID_TB_DOWNLOAD);
        QCOMPARE(m_rig->BoxTexts(), std::vector<QString>{StringByKey(QStringLiteral("STR_MSG_USE_MACHINE_DATA"))});
        QCOMPARE(m_rig->boxes.records()[0].style, MB_OKCANCEL);
        QCOMPARE(m_rig->firmware->Counters().messages, std::size_t(0));  // nothing sent

        dlg.Tree()->setCurrentItem(dlg.FindTreeItem(0x4000001));
        QCOMPARE(theApp.m_nCurPageType, 0x4000001);
        m_rig->boxes.clear();
        m_rig->Command(ID_TB_DOWNLOAD);  // OK: downloaded again, back at the root
        QCOMPARE(m_rig->boxes.records().size(), std::size_t(1));
        QVERIFY(m_rig->firmware->Counters().readRequests > 0);
        QCOMPARE(dlg.Tree()->currentItem(), dlg.Tree()->topLevelItem(0));
        QCOMPARE(theApp.m_nCurPageType, 0x1000000);
    }

    void failedDownloadShowsItsMessageAndKeepsTheWindowAsItWas()
    {
        CQNKDlg& dlg = m_rig->Open();
        m_rig->Connect();
        // A reply whose record runs past its end.
        m_rig->firmware->QueueFault(qnk::usb::SimReplyKind::Read,
                                    {qnk::usb::SimFault::Replace, 0, SimBytes{0x02, 0x02, 0, 0, 4, 0, 0, 0, 1, 2, 3, 4}});
        m_rig->Command(ID_TB_DOWNLOAD);
        QCOMPARE(m_rig->BoxTexts(), std::vector<QString>{StringByKey(QStringLiteral("STR_MSG_CONNECTION_ERR"))});
        QCOMPARE(theApp.m_dwState & STATE_ANY_DATA, 0u);
        QCOMPARE(dlg.Tree()->topLevelItemCount(), 0);
        QCOMPARE(Connected(), m_rig->Link().IsConnected() != 0);
    }

    void failedUploadShowsItsMessage()
    {
        m_rig->Open();
        m_rig->ConnectAndDownload();
        m_rig->firmware->DropConnectionAfter(0);
        m_rig->Command(ID_TB_UPLOAD);
        // The device is gone: the lost connection, once, and the window offline.
        QCOMPARE(m_rig->BoxTexts(), (std::vector<QString>{StringByKey(QStringLiteral("STR_MSG_USE_PC_DATA")),
                                                          StringByKey(QStringLiteral("STR_MSG_CONNECT_CUT"))}));
        QVERIFY(!Connected());
        QVERIFY(!m_rig->Link().IsConnected());
    }

    void exitWithDeviceDataAsksToUploadAndYesUploads()
    {
        CQNKDlg& dlg = m_rig->Open();
        m_rig->ConnectAndDownload();
        m_rig->firmware->ClearRecordings();
        m_rig->boxes.pushAnswer(IDYES);
        dlg.reject();  // the close box
        QCOMPARE(m_rig->BoxTexts(), std::vector<QString>{StringByKey(QStringLiteral("STR_MSG_TERMINATION_UPDATE"))});
        QCOMPARE(m_rig->boxes.records()[0].style, MB_YESNOCANCEL);
        QCOMPARE(m_rig->firmware->WritePayloads().size(), std::size_t(1));
        QVERIFY(Contains(m_rig->firmware->SessionOps(), kSessionEnd));  // disconnected before ending
        QVERIFY(!m_rig->Link().IsConnected());
        QVERIFY(dlg.IsEnded());
        QCOMPARE(theApp.GetClosing(), 1);
    }

    void exitWithCancelKeepsRunningAndALaterExitAsksAgain()
    {
        CQNKDlg& dlg = m_rig->Open();
        m_rig->ConnectAndDownload();
        m_rig->firmware->ClearRecordings();
        m_rig->boxes.pushAnswer(IDCANCEL);
        m_rig->Command(ID_APP_EXIT);
        QCoreApplication::processEvents();
        QVERIFY(!dlg.IsEnded());
        QVERIFY(!m_rig->Ended());
        QCOMPARE(theApp.GetClosing(), 0);
        QVERIFY(Connected());
        QCOMPARE(m_rig->firmware->Counters().messages, std::size_t(0));

        // No: the link is ended without an upload, and the program ends.
        m_rig->boxes.pushAnswer(IDNO);
        m_rig->Command(ID_APP_EXIT);
        QCOMPARE(m_rig->boxes.records().size(), std::size_t(2));
        QVERIFY(m_rig->firmware->WritePayloads().empty());
        QVERIFY(Contains(m_rig->firmware->SessionOps(), kSessionEnd));
        QVERIFY(!Connected());
        QVERIFY(m_rig->Ended());
        QTRY_VERIFY(dlg.IsEnded());
    }

    void exitWhoseUploadFailsStaysOpenWithTheData()
    {
        CQNKDlg& dlg = m_rig->Open();
        m_rig->ConnectAndDownload();
        m_rig->firmware->DropConnectionAfter(0);
        m_rig->boxes.pushAnswer(IDYES);
        dlg.reject();
        QCOMPARE(m_rig->BoxTexts(), (std::vector<QString>{StringByKey(QStringLiteral("STR_MSG_TERMINATION_UPDATE")),
                                                          StringByKey(QStringLiteral("STR_MSG_CONNECT_CUT"))}));
        QCoreApplication::processEvents();
        QVERIFY(!dlg.IsEnded());
        QVERIFY(!m_rig->Ended());
        QCOMPARE(theApp.GetClosing(), 0);
        QVERIFY(theApp.m_dwState & STATE_DEVICE_DATA);
        QVERIFY(!Connected());
        QVERIFY(!m_rig->Link().IsConnected());
    }

    // The exit's disconnect ends the session and the program whatever the device answers: a
    // device that will not end its session is no longer the user's concern, one that is gone
    // is told once.
    void exitEndsTheProgramWhenTheDeviceFailsTheDisconnect_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("unplugged");  // else busy
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("uploads");
        const QString question = QStringLiteral("STR_MSG_TERMINATION_UPDATE");
        QTest::newRow("no upload, device busy") << int(IDNO) << false << QStringList{question} << 0;
        QTest::newRow("upload, then device busy") << int(IDYES) << false << QStringList{question} << 1;
        QTest::newRow("no upload, device unplugged")
            << int(IDNO) << true << QStringList{question, QStringLiteral("STR_MSG_CONNECT_CUT")} << 0;
    }

    void exitEndsTheProgramWhenTheDeviceFailsTheDisconnect()
    {
        QFETCH(int, answer);
        QFETCH(bool, unplugged);
        QFETCH(QStringList, messages);
        QFETCH(int, uploads);
        CQNKDlg& dlg = m_rig->Open();
        m_rig->ConnectAndDownload();
        m_rig->firmware->ClearRecordings();
        m_rig->boxes.clear();
        if (unplugged)
            m_rig->firmware->DropConnectionAfter(0);
        else
            m_rig->firmware->SetStatus(1);
        m_rig->boxes.pushAnswer(answer);

        m_rig->Command(ID_APP_EXIT);

        std::vector<QString> expected;
        for (const QString& key : messages)
            expected.push_back(StringByKey(key));
        QCOMPARE(m_rig->BoxTexts(), expected);
        QCOMPARE(m_rig->firmware->WritePayloads().size(), std::size_t(uploads));
        QVERIFY(!m_rig->Link().IsConnected());
        QVERIFY(!Connected());
        QVERIFY(ToolBarOf(dlg).ActionOf(ID_TB_CONNECT)->isEnabled());
        QCOMPARE(theApp.GetClosing(), 1);
        QVERIFY(m_rig->Ended());
        QTRY_VERIFY(dlg.IsEnded());
    }

    // An upload the device refuses before anything is sent, from the Upload command or from the
    // exit sequence: the window says why and keeps the session and the program running.
    void uploadTheDeviceRefusesKeepsTheSession_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("answer");
        QTest::newRow("Upload") << int(ID_TB_UPLOAD) << QStringLiteral("STR_MSG_USE_PC_DATA") << int(IDOK);
        QTest::newRow("exit") << int(ID_APP_EXIT) << QStringLiteral("STR_MSG_TERMINATION_UPDATE") << int(IDYES);
    }

    void uploadTheDeviceRefusesKeepsTheSession()
    {
        QFETCH(int, command);
        QFETCH(QString, question);
        QFETCH(int, answer);
        CQNKDlg& dlg = m_rig->Open();
        m_rig->ConnectAndDownload();
        // In service-man mode the upload first checks the device's fax country (39) against ours.
        theApp.m_dwState |= STATE_SERVICE_MAN;
        SetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_FAX_PTT_SET"), 40);
        m_rig->firmware->ClearRecordings();
        m_rig->boxes.clear();
        m_rig->boxes.pushAnswer(answer);

        m_rig->Command(command);

        QCOMPARE(m_rig->BoxTexts(), (std::vector<QString>{StringByKey(question),
                                                          StringByKey(QStringLiteral("STR_MSG_INVALID_PTT_UPLOAD_ERR"))}));
        QCOMPARE(m_rig->firmware->Counters().writes, std::size_t(0));
        QCoreApplication::processEvents();
        QVERIFY(!dlg.IsEnded());
        QVERIFY(!m_rig->Ended());
        QCOMPARE(theApp.GetClosing(), 0);
        QVERIFY(theApp.m_dwState & STATE_DEVICE_DATA);
        QVERIFY(!Contains(m_rig->firmware->SessionOps(), kSessionEnd));
        QVERIFY(m_rig->Link().IsConnected());
        QVERIFY(Connected());
        QVERIFY(ToolBarOf(dlg).ActionOf(ID_TB_UPLOAD)->isEnabled());
    }

    void screenshotAfterADownload()
    {
        CQNKDlg& dlg = m_rig->Open();
        dlg.resize(900, 620);
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        m_rig->ConnectAndDownload();
        dlg.Tree()->expandAll();
        QCoreApplication::processEvents();
        const QImage shot = dlg.grab().toImage();
        QVERIFY(!shot.isNull());
        const QString path = QString::fromUtf8(QNK_BINARY_DIR) + QStringLiteral("/main_window.png");
        QVERIFY(shot.save(path));
        qInfo("main window screenshot: %s", qPrintable(path));
        // A dial page: the dial panel in place of the page host.
        dlg.Tree()->setCurrentItem(dlg.FindTreeItem(0x1000004));
        QCoreApplication::processEvents();
        const QString panelPath = QString::fromUtf8(QNK_BINARY_DIR) + QStringLiteral("/main_window_dial_panel.png");
        QVERIFY(dlg.grab().toImage().save(panelPath));
    }
};

QTEST_MAIN(MainDlgSessionTest)
#include "main_dlg_session_qtest.moc"
