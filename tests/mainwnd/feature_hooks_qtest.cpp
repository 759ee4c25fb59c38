// The main window hands its commands to the feature libraries through their registered hooks: a
// registered hook is called with the window (through the host the group sees) and its result is
// what the command reports; without one nothing changes and nothing counts as done (a file command
// says that it is not available, the window has no dial panel). The window's own dialogs and
// files (the .DAT commands, the password dialogs, the about box) need no hook at all.
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "support/main_window_test.h"
#include "mainwnd/feature_hooks.h"
#include "model/page_types.h"
#include "platform/widgets/file_dialog.h"
#include "platform/win_types.h"

using namespace qnk::test;

namespace {

// What the hooks were asked to do, in order, and what they answer.
struct HookLog {
    QStringList calls;
    CQNKDlg* window = nullptr;
    QnkResult result = QNK_OK;
};

QString Hex(int value)
{
    return QString::number(value, 16);
}

// A dial panel that records what the window asks of it.
class RecordingPanel : public DialPanel {
public:
    RecordingPanel(HookLog& log, DialPanelHost& host) : m_log(log), m_host(host) {}
    void AddDialTreeItems(int nodeType) override { Record("tree items", nodeType); }
    void SetupDialListColumns() override { Record("columns"); }
    void FillDialList() override { Record("fill"); }
    void UpdateDialPanel(int itemData) override { Record("panel", itemData); }
    void CheckGroupsOfNumber(int number) override { Record("groups", number); }

private:
    void Record(const char* name) { Record(QString::fromLatin1(name)); }
    void Record(const char* name, int value) { Record(QString::fromLatin1(name) + QLatin1Char(' ') + Hex(value)); }
    void Record(const QString& call)
    {
        m_log.calls << call;
        m_log.window = dynamic_cast<CQNKDlg*>(&m_host);
    }

    HookLog& m_log;
    DialPanelHost& m_host;
};

// A dial panel that adds speed dial 5 under the fax and e-mail node and records the rest.
class SpeedDialFivePanel : public DialPanel {
public:
    SpeedDialFivePanel(DialPanelHost& host, QStringList& calls) : m_host(host), m_calls(calls) {}
    void AddDialTreeItems(int nodeType) override
    {
        if (nodeType != PAGE_TYPE_FAX_EMAIL)
            return;
        auto* item = new QTreeWidgetItem(m_host.FindTreeItem(nodeType), {QStringLiteral("005 Lab")});
        item->setData(0, kTreeItemDataRole, DIAL_ITEM_SPEED_DIAL | 5);
    }
    void SetupDialListColumns() override {}
    void FillDialList() override {}
    void UpdateDialPanel(int itemData) override { m_calls << QStringLiteral("panel ") + Hex(itemData); }
    void CheckGroupsOfNumber(int number) override { m_calls << QStringLiteral("groups ") + Hex(number); }

private:
    DialPanelHost& m_host;
    QStringList& m_calls;
};

// The next modal dialog records its class and ends with the answer.
void RecordNextDialog(QStringList& shown, int answer)
{
    qnk::DialogBase::ScriptNextModalForTest([&shown, answer](qnk::DialogBase& dialog) {
        shown << QString::fromLatin1(dialog.metaObject()->className());
        dialog.EndDialog(answer);
    });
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
    RegisterDialCsvHooks({flow("import"), flow("export")});
    RegisterDialPrintHooks({flow("print")});
    RegisterDialPanelHooks({[&log](DialPanelHost& host) -> std::unique_ptr<DialPanel> {
        log.calls << QStringLiteral("panel made");
        return std::make_unique<RecordingPanel>(log, host);
    }});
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
        QTest::addColumn<QString>("hook");
        QTest::newRow("import") << ID_DIAL_IMPORT << "import";
        QTest::newRow("export") << ID_DIAL_EXPORT << "export";
        QTest::newRow("print") << ID_FILE_PRINT << "print";
    }

    void commandsCallTheirHookAndReportItsResult()
    {
        QFETCH(int, command);
        QFETCH(QString, hook);
        HookLog log;
        RegisterRecordingHooks(log);
        CQNKDlg& dlg = m_rig->Open();
        log.calls.clear();
        log.result = E_READ_FILE;
        m_rig->Command(command);
        QCOMPARE(log.calls, QStringList{hook});
        QCOMPARE(log.window, &dlg);
        QVERIFY(m_rig->ShowedText("STR_MSG_READ_FILE_ERROR"));

        // A hook that succeeds: nothing to report.
        m_rig->boxes.clear();
        log.calls.clear();
        log.result = QNK_OK;
        m_rig->Command(command);
        QCOMPARE(log.calls, QStringList{hook});
        QVERIFY(m_rig->boxes.records().empty());
    }

    // With no library registered at all, each of the window's own commands still opens its
    // dialog: the .DAT commands their file dialog, the service command the password change.
    void theWindowsOwnCommandsNeedNoHook_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("opened");
        QTest::newRow("open") << ID_FILE_OPEN << "open file";
        QTest::newRow("save") << ID_FILE_SAVE << "save file";
        QTest::newRow("save as") << ID_FILE_SAVE_AS << "save file";
        QTest::newRow("toolbar open") << ID_TB_SM_OPEN << "open file";
        QTest::newRow("toolbar save") << ID_TB_SM_SAVE << "save file";
        QTest::newRow("change password") << ID_TB_SM_SYSTEM << "CChangePassDlg";
    }

    void theWindowsOwnCommandsNeedNoHook()
    {
        QFETCH(int, command);
        QFETCH(QString, opened);
        ClearFeatureHooksForTest();
        CQNKDlg& dlg = m_rig->Open();
        dlg.EnterServiceManMode();
        qnk::FileDialogScript files;
        QStringList shown;
        RecordNextDialog(shown, IDCANCEL);
        m_rig->Command(command);
        for (const qnk::FileDialogRecord& record : files.records())
            shown << (record.kind == qnk::FileDialogKind::Open ? QStringLiteral("open file") : QStringLiteral("save file"));
        qnk::DialogBase::ClearModalScriptsForTest();
        QCOMPARE(shown, QStringList{opened});
        QVERIFY(m_rig->boxes.records().empty());  // cancelled: nothing to report
    }

    void theSettingsFileCommandsNeedServiceManMode()
    {
        m_rig->Open();
        qnk::FileDialogScript files;
        for (int command : {ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_TB_SM_OPEN, ID_TB_SM_SAVE})
            m_rig->Command(command);
        QVERIFY(files.records().empty());
        QVERIFY(m_rig->boxes.records().empty());
    }

    void withoutHooksNothingChangesAndTheFileCommandsSaySo()
    {
        ClearFeatureHooksForTest();  // the program registers its own; this case is about none
        const QString missing = StringByKey(QStringLiteral("STR_MSG_FEATURE_MISSING_ERR"));
        QVERIFY(!missing.isEmpty());
        CQNKDlg& dlg = m_rig->Open();
        for (int command : {ID_DIAL_IMPORT, ID_DIAL_EXPORT, ID_FILE_PRINT})
            m_rig->Command(command);
        QCOMPARE(theApp.m_dwState, 0u);  // no data
        // Import, export and print say they could not run.
        QCOMPARE(m_rig->BoxTexts(), (std::vector<QString>{missing, missing, missing}));
        // Without a panel the tree still holds its nodes and their pages.
        theApp.m_dwState = STATE_DEVICE_DATA;
        dlg.RebuildTree();
        QVERIFY(dlg.FindTreeItem(PAGE_TYPE_FAX_EMAIL));
        dlg.Tree()->setCurrentItem(dlg.FindTreeItem(PAGE_TYPE_FAX_EMAIL));
        QCOMPARE(theApp.m_nCurPageType, PAGE_TYPE_FAX_EMAIL);
        // No panel fills the controls beside the tree: the node has no dial items and list 308 no rows.
        QCOMPARE(dlg.FindTreeItem(PAGE_TYPE_FAX_EMAIL)->childCount(), 0);
        QCOMPARE(dlg.DialList()->topLevelItemCount(), 0);
    }

    // The about box, and with Shift and Ctrl the service-man password, whose answer decides the
    // mode; no hook is involved.
    void thePasswordDialogDecidesServiceManMode()
    {
        ClearFeatureHooksForTest();
        CQNKDlg& dlg = m_rig->Open();
        const Qt::KeyboardModifiers shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
        QStringList shown;
        RecordNextDialog(shown, IDOK);
        dlg.OnSysCommand(IDM_ABOUTBOX, Qt::NoModifier);
        RecordNextDialog(shown, IDCANCEL);
        dlg.OnSysCommand(IDM_ABOUTBOX, shiftCtrl);
        QCOMPARE(theApp.m_dwState & STATE_SERVICE_MAN, 0u);
        RecordNextDialog(shown, IDOK);
        dlg.OnSysCommand(IDM_ABOUTBOX, shiftCtrl);
        QVERIFY(theApp.m_dwState & STATE_SERVICE_MAN);
        // In service-man mode the same keys bring the about box.
        RecordNextDialog(shown, IDOK);
        dlg.OnSysCommand(IDM_ABOUTBOX, shiftCtrl);
        QCOMPARE(shown, (QStringList{QStringLiteral("CVersionDlg"), QStringLiteral("CPassDlg"), QStringLiteral("CPassDlg"),
                                     QStringLiteral("CVersionDlg")}));
        QCOMPARE(qnk::DialogBase::PendingModalScriptsForTest(), std::size_t(0));
    }

    // The window makes its one panel as it sets itself up, and asks it, not the hook, from then on.
    void theDialPanelIsMadeOnceAndFollowsTheTreeAndItsSelection()
    {
        HookLog log;
        RegisterRecordingHooks(log);
        CQNKDlg& dlg = m_rig->Open();
        QCOMPARE(log.calls.count(QStringLiteral("panel made")), 1);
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
        QVERIFY(!log.calls.contains(QStringLiteral("panel made")));
        QCOMPARE(log.window, &dlg);
    }

    void aDialPanelAddsItemsTheWindowThenSelects()
    {
        QStringList calls;
        RegisterDialPanelHooks({[&calls](DialPanelHost& host) -> std::unique_ptr<DialPanel> {
            return std::make_unique<SpeedDialFivePanel>(host, calls);
        }});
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

    void exitWritesTheSettingsFileAtItsPath()
    {
        ClearFeatureHooksForTest();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("lab.dat"));
        CQNKDlg& dlg = m_rig->Open();
        theApp.m_dwState |= STATE_DAT_DATA;
        dlg.SetDatFile(path, dlg.DatName());
        m_rig->boxes.pushAnswer(IDYES);
        m_rig->Command(ID_APP_EXIT);
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith(QByteArrayLiteral("QNK|KORVELINAIO")));
        QVERIFY(m_rig->Ended());
    }

    void aFailedExitWriteKeepsTheProgramOpen()
    {
        ClearFeatureHooksForTest();
        CQNKDlg& dlg = m_rig->Open();
        theApp.m_dwState |= STATE_DAT_DATA;
        dlg.SetDatFile(QStringLiteral("/nonexistent/lab.dat"), dlg.DatName());
        m_rig->boxes.pushAnswer(IDYES);
        m_rig->Command(ID_APP_EXIT);
        QVERIFY(m_rig->ShowedText("STR_MSG_WRITE_FILE_ERROR"));
        QVERIFY(!m_rig->Ended());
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
