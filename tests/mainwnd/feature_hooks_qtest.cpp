// The main window hands its commands to the feature libraries through their registered hooks: a
// registered hook is called with the window (through the host the group sees) and its result is
// what the command reports; without one nothing changes and nothing counts as done (a file command
// says that it is not available, no password is accepted, a settings-file write counts as failed).
#include <QTreeWidget>

#include "support/main_window_test.h"
#include "mainwnd/feature_hooks.h"
#include "model/page_types.h"
#include "platform/win_types.h"

using namespace qnk::test;

namespace {

// What the hooks were asked to do, in order, and what they answer.
struct HookLog {
    QStringList calls;
    CQNKDlg* window = nullptr;
    QnkResult result = QNK_OK;
    int answer = IDCANCEL;
};

QString Hex(int value)
{
    return QString::number(value, 16);
}

// Every hook of every group, each recording its call.
void RegisterRecordingHooks(HookLog& log)
{
    auto flow = [&log](const char* name) {
        return [&log, name](FileFlowHost& host) {
            log.calls << QString::fromLatin1(name);
            log.window = dynamic_cast<CQNKDlg*>(&host);
            return log.result;
        };
    };
    auto dialog = [&log](const char* name) {
        return [&log, name](QWidget& parent) {
            log.calls << QString::fromLatin1(name);
            log.window = qobject_cast<CQNKDlg*>(&parent);
            return log.answer;
        };
    };
    auto withNumber = [&log](const char* name) {
        return [&log, name](DialPanelHost& host, int value) {
            log.calls << QString::fromLatin1(name) + QLatin1Char(' ') + Hex(value);
            log.window = dynamic_cast<CQNKDlg*>(&host);
        };
    };
    auto plain = [&log](const char* name) {
        return [&log, name](DialPanelHost& host) {
            log.calls << QString::fromLatin1(name);
            log.window = dynamic_cast<CQNKDlg*>(&host);
        };
    };
    RegisterDialCsvHooks({flow("import"), flow("export")});
    RegisterDialPrintHooks({flow("print")});
    RegisterSettingsFileHooks({flow("open"), flow("save"), flow("save as"),
                               [&log](FileFlowHost& host, const QString& path) {
                                   log.calls << QStringLiteral("write ") + path;
                                   log.window = dynamic_cast<CQNKDlg*>(&host);
                                   return log.result;
                               }});
    RegisterPasswordHooks({dialog("service-man password"), dialog("change password")});
    RegisterAboutHooks({dialog("about")});
    RegisterDialPanelHooks({withNumber("tree items"), plain("columns"), plain("fill"), withNumber("panel"),
                            withNumber("groups")});
}

// A variant that allows service-man mode, so that every command can be reached.
void UseServiceManVariant()
{
    theApp.SetIdentityForTest(0x3A62, 0x400);
}

}  // namespace

class FeatureHooksTest : public MainWindowTest {
    Q_OBJECT

private Q_SLOTS:

    void commandsCallTheirHookAndReportItsResult_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("serviceMan");
        QTest::addColumn<QString>("hook");
        QTest::addColumn<bool>("resultShown");
        QTest::newRow("import") << ID_DIAL_IMPORT << false << "import" << true;
        QTest::newRow("export") << ID_DIAL_EXPORT << false << "export" << true;
        QTest::newRow("print") << ID_FILE_PRINT << false << "print" << true;
        QTest::newRow("open") << ID_FILE_OPEN << true << "open" << true;
        QTest::newRow("save") << ID_FILE_SAVE << true << "save" << true;
        QTest::newRow("save as") << ID_FILE_SAVE_AS << true << "save as" << true;
        QTest::newRow("toolbar open") << ID_TB_SM_OPEN << true << "open" << true;
        QTest::newRow("toolbar save") << ID_TB_SM_SAVE << true << "save" << true;
        QTest::newRow("change password") << ID_TB_SM_SYSTEM << true << "change password" << false;
    }

    void commandsCallTheirHookAndReportItsResult()
    {
        QFETCH(int, command);
        QFETCH(bool, serviceMan);
        QFETCH(QString, hook);
        QFETCH(bool, resultShown);
        HookLog log;
        RegisterRecordingHooks(log);
        CQNKDlg& dlg = m_rig->Open();
        if (serviceMan)
            dlg.EnterServiceManMode();
        log.calls.clear();
        log.result = E_READ_FILE;
        m_rig->Command(command);
        QCOMPARE(log.calls, QStringList{hook});
        QCOMPARE(log.window, &dlg);
        QCOMPARE(m_rig->ShowedText("STR_MSG_READ_FILE_ERROR"), resultShown);

        // A hook that succeeds: nothing to report.
        m_rig->boxes.clear();
        log.calls.clear();
        log.result = QNK_OK;
        m_rig->Command(command);
        QCOMPARE(log.calls, QStringList{hook});
        QVERIFY(m_rig->boxes.records().empty());
    }

    void theSettingsFileCommandsNeedServiceManMode()
    {
        HookLog log;
        RegisterRecordingHooks(log);
        m_rig->Open();
        log.calls.clear();
        for (int command : {ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_TB_SM_OPEN, ID_TB_SM_SAVE})
            m_rig->Command(command);
        QVERIFY(log.calls.isEmpty());
    }

    void withoutHooksNothingChangesAndTheFileCommandsSaySo()
    {
        ClearFeatureHooksForTest();  // the program registers its own; this case is about none
        const QString missing = StringByKey(QStringLiteral("STR_MSG_FEATURE_MISSING_ERR"));
        QVERIFY(!missing.isEmpty());
        const std::vector<QString> threeMissing{missing, missing, missing};
        CQNKDlg& dlg = m_rig->Open();
        // A dialog a command might open is cancelled here, never a modal loop.
        qnk::DialogBase::ScriptNextModalForTest([](qnk::DialogBase&) {});
        for (int command : {ID_DIAL_IMPORT, ID_DIAL_EXPORT, ID_FILE_PRINT, ID_TB_SM_SYSTEM})
            m_rig->Command(command);
        qnk::DialogBase::ClearModalScriptsForTest();
        dlg.OnSysCommand(IDM_ABOUTBOX, Qt::NoModifier);
        dlg.OnSysCommand(IDM_ABOUTBOX, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(theApp.m_dwState, 0u);  // no data, no service-man mode: no password was accepted
        // Import, export and print say they could not run; the password change and the about
        // box show nothing.
        QCOMPARE(m_rig->BoxTexts(), threeMissing);
        m_rig->boxes.clear();
        dlg.EnterServiceManMode();
        const std::uint32_t state = theApp.m_dwState;
        for (int command : {ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS})
            m_rig->Command(command);
        QCOMPARE(theApp.m_dwState, state);
        QCOMPARE(m_rig->BoxTexts(), threeMissing);
        // Nobody writes the settings file: that is a failed write, never a saved file.
        QCOMPARE(dlg.WriteDatFile(QStringLiteral("/nonexistent/settings.dat")), E_WRITE_FILE);
    }

    void thePasswordHookDecidesServiceManMode()
    {
        HookLog log;
        RegisterRecordingHooks(log);
        CQNKDlg& dlg = m_rig->Open();
        const Qt::KeyboardModifiers shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
        dlg.OnSysCommand(IDM_ABOUTBOX, Qt::NoModifier);
        log.answer = IDCANCEL;
        dlg.OnSysCommand(IDM_ABOUTBOX, shiftCtrl);
        QCOMPARE(theApp.m_dwState & STATE_SERVICE_MAN, 0u);
        log.answer = IDOK;
        dlg.OnSysCommand(IDM_ABOUTBOX, shiftCtrl);
        QVERIFY(theApp.m_dwState & STATE_SERVICE_MAN);
        // In service-man mode the same keys bring the about box.
        dlg.OnSysCommand(IDM_ABOUTBOX, shiftCtrl);
        QCOMPARE(log.calls, (QStringList{QStringLiteral("about"), QStringLiteral("service-man password"),
                                         QStringLiteral("service-man password"), QStringLiteral("about")}));
        QCOMPARE(log.window, &dlg);
    }

    void theDialPanelHooksFollowTheTreeAndItsSelection()
    {
        HookLog log;
        RegisterRecordingHooks(log);
        CQNKDlg& dlg = m_rig->Open();
        log.calls.clear();
        theApp.m_dwState = STATE_DEVICE_DATA;
        dlg.RebuildTree();
        QCOMPARE(log.calls, (QStringList{QStringLiteral("tree items ") + Hex(PAGE_TYPE_ADDRESS_BOOK),
                                         QStringLiteral("tree items ") + Hex(PAGE_TYPE_FAX_EMAIL),
                                         QStringLiteral("tree items ") + Hex(PAGE_TYPE_SCAN_TO_SERVER),
                                         QStringLiteral("tree items ") + Hex(PAGE_TYPE_GROUP_DIAL)}));
        log.calls.clear();
        dlg.Tree()->setCurrentItem(dlg.FindTreeItem(PAGE_TYPE_FAX_EMAIL));
        QVERIFY(log.calls.contains(QStringLiteral("fill")));
        QVERIFY(log.calls.contains(QStringLiteral("columns")));
        QCOMPARE(log.calls.last(), QStringLiteral("panel ") + Hex(PAGE_TYPE_FAX_EMAIL));
        QVERIFY(log.calls.contains(QStringLiteral("groups 0")));
        QCOMPARE(log.window, &dlg);
    }

    void aDialPanelHookAddsItemsTheWindowThenSelects()
    {
        QStringList calls;
        DialPanelHooks hooks;
        hooks.addDialTreeItems = [](DialPanelHost& host, int nodeType) {
            if (nodeType != PAGE_TYPE_FAX_EMAIL)
                return;
            auto* item = new QTreeWidgetItem(host.FindTreeItem(nodeType), {QStringLiteral("005 Lab")});
            item->setData(0, kTreeItemDataRole, DIAL_ITEM_SPEED_DIAL | 5);
        };
        hooks.updateDialPanel = [&calls](DialPanelHost&, int itemData) { calls << QStringLiteral("panel ") + Hex(itemData); };
        hooks.checkGroupsOfNumber = [&calls](DialPanelHost&, int number) { calls << QStringLiteral("groups ") + Hex(number); };
        RegisterDialPanelHooks(std::move(hooks));
        CQNKDlg& dlg = m_rig->Open();
        theApp.m_dwState = STATE_DEVICE_DATA;
        dlg.RebuildTree();
        QTreeWidgetItem* speedDial = dlg.FindTreeItem(DIAL_ITEM_SPEED_DIAL | 5);
        QVERIFY(speedDial);
        calls.clear();
        dlg.Tree()->setCurrentItem(speedDial);
        QCOMPARE(theApp.m_nCurPageType, PAGE_TYPE_FAX_EMAIL);  // numbers up to 220 are fax and e-mail
        QCOMPARE(calls, (QStringList{QStringLiteral("groups 5"), QStringLiteral("panel ") + Hex(DIAL_ITEM_SPEED_DIAL | 5)}));
    }

    void exitWritesTheSettingsFileThroughItsHook()
    {
        HookLog log;
        RegisterRecordingHooks(log);
        CQNKDlg& dlg = m_rig->Open();
        theApp.m_dwState |= STATE_DAT_DATA;
        dlg.SetDatFile(QStringLiteral("/tmp/lab.dat"), dlg.DatName());
        log.calls.clear();
        m_rig->boxes.pushAnswer(IDYES);
        m_rig->Command(ID_APP_EXIT);
        QCOMPARE(log.calls, QStringList{QStringLiteral("write /tmp/lab.dat")});
        QVERIFY(dlg.QuitPosted());
    }

    void exitWithoutASettingsFileWriterKeepsTheProgramOpen()
    {
        ClearFeatureHooksForTest();
        CQNKDlg& dlg = m_rig->Open();
        theApp.m_dwState |= STATE_DAT_DATA;
        dlg.SetDatFile(QStringLiteral("/tmp/lab.dat"), dlg.DatName());
        m_rig->boxes.pushAnswer(IDYES);
        m_rig->Command(ID_APP_EXIT);
        QVERIFY(m_rig->ShowedText("STR_MSG_WRITE_FILE_ERROR"));
        QVERIFY(!dlg.QuitPosted());
    }

private:
    bool StartCase() override
    {
        UseServiceManVariant();
        return LoadShippedTable();
    }
};

QTEST_MAIN(FeatureHooksTest)
#include "feature_hooks_qtest.moc"
