// The settings-file commands of the main window in service-man mode, against the simulated
// device: save then open brings back the same settings and lists, Save after Open writes the
// same file without a dialog, refused files and failed writes change nothing; and service-man
// mode entered through the real password dialog, which the shipped build never offers.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/data_folder.h"
#include "main_window_rig.h"
#include "mainwnd/change_pass_dlg.h"
#include "mainwnd/dat_file.h"
#include "mainwnd/pass_dlg.h"
#include "mainwnd/version_dlg.h"
#include "model/setting_store.h"
#include "platform/file_dialog.h"
#include "platform/win_types.h"
#include "settings_snapshot.h"

using namespace qnk::test;

namespace {


QString Caption()
{
    return StringByKey(QStringLiteral("STR_CAPTION"));
}

QString RegistryText(const char* name)
{
    QString value;
    theApp.m_registry.ReadString(QString::fromLatin1(name), value, QString(), RegistryValueType::String);
    return value;
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What an open or a save must leave alone when it fails.
struct WindowState {
    QStringList settings;
    QStringList lists;
    QString caption;
    std::uint32_t state = 0;
    QString datPath;
    QString datName;

    static WindowState Of(CQNKDlg& dlg)
    {
        return {DeviceSettingsSnapshot(), DialListsSnapshot(dlg.m_link), dlg.windowTitle(), theApp.m_dwState,
                dlg.m_strDatPath, dlg.m_strDatName};
    }
    bool operator==(const WindowState&) const = default;
};

}  // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        ResetProgramState();
        // A variant with service-man mode, on the model the simulated device reports.
        theApp.SetIdentityForTest(0x3A51, 0x400);
        ClearRegistryValues({"DatFilePath", "DatFileName", "ServiceManPass"});
        QVERIFY(LoadEnglishTable());
        QVERIFY(m_dir.isValid());
        m_rig = std::make_unique<MainWindowRig>();
    }
    void cleanup()
    {
        m_rig.reset();
        ResetProgramState();
    }

    void saveThenOpenGivesTheSameSettingsAndLists()
    {
        CQNKDlg& dlg = OpenWithDeviceData();
        QVERIFY(!dlg.m_link.m_vecSpeedDial.empty());
        qnk::FileDialogScript files;
        files.pushPath(m_dir.filePath(QStringLiteral("saved")));
        m_rig->Command(ID_FILE_SAVE_AS);
        QCOMPARE(files.records().size(), std::size_t(1));
        const qnk::FileDialogRequest& request = files.records()[0].request;
        QCOMPARE(files.records()[0].kind, qnk::FileDialogKind::Save);
        QCOMPARE(request.owner, &dlg);
        QCOMPARE(request.filter, QStringLiteral("DAT(*.DAT)"));
        QCOMPARE(request.defaultSuffix, QStringLiteral("Dat"));
        // No file known yet: NewFile.Dat in the data folder, which now exists.
        const QString folder = DataFolderForModel(theApp.m_wModelCode);
        QCOMPARE(request.path, folder + QStringLiteral("/NewFile.Dat"));
        QVERIFY(QFileInfo(folder).isDir());

        // The name confirmed in the dialog is the name written.
        const QString path = m_dir.filePath(QStringLiteral("saved.Dat"));
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(FileBytes(path).left(36), DatFileHeader(0x3A51));
        QVERIFY(m_rig->boxes.records().empty());
        QCOMPARE(dlg.windowTitle(), Caption() + QStringLiteral(" saved.Dat"));
        QVERIFY(theApp.m_dwState & STATE_DAT_DATA);
        QCOMPARE(dlg.m_strDatPath, path);
        QCOMPARE(dlg.m_strDatName, QStringLiteral("saved.Dat"));
        QCOMPARE(RegistryText("DatFilePath"), path);
        QCOMPARE(RegistryText("DatFileName"), QStringLiteral("saved.Dat"));
        // What the file holds: the pages were stored into the tables just before it was written.
        const QStringList settings = DeviceSettingsSnapshot();
        const QStringList lists = DialListsSnapshot(dlg.m_link);
        const int treeItems = CountTreeItems(dlg.m_pTree);

        // Other data in the program, then the file again.
        ResetSettingTablesToDefaults();
        dlg.m_link.Clear();
        QVERIFY(DeviceSettingsSnapshot() != settings);
        files.clear();
        files.pushPath(path);
        m_rig->boxes.pushAnswer(IDOK);
        m_rig->Command(ID_FILE_OPEN);
        QVERIFY(m_rig->ShowedText("STR_MSG_OPEN_USE_FILE_DATA"));
        QCOMPARE(m_rig->boxes.records().size(), std::size_t(1));
        // The open dialog starts at the file last used.
        QCOMPARE(files.records()[0].request.path, path);
        QCOMPARE(files.records()[0].kind, qnk::FileDialogKind::Open);
        QCOMPARE(DeviceSettingsSnapshot(), settings);
        QCOMPARE(DialListsSnapshot(dlg.m_link), lists);
        QCOMPARE(CountTreeItems(dlg.m_pTree), treeItems);
        QCOMPARE(dlg.m_pTree->currentItem(), dlg.m_pTree->topLevelItem(0));
    }

    void saveAfterOpenWritesTheSameFileWithoutADialog()
    {
        OpenWithDeviceData();
        SaveAs(QStringLiteral("first.DAT"));
        const QString path = m_dir.filePath(QStringLiteral("first.DAT"));
        QVERIFY(QFileInfo::exists(path));
        // Opened from the start of a run: no data, so no question.
        m_rig.reset();
        ResetProgramState();
        theApp.SetIdentityForTest(0x3A51, 0x400);
        theApp.m_registry.SetKey(RegistryRoot::CurrentUser, qnk::RegistryKeyPathForModel(theApp.m_wModelCode));
        QVERIFY(LoadEnglishTable());
        m_rig = std::make_unique<MainWindowRig>();
        CQNKDlg& again = m_rig->Open();
        again.EnterServiceManMode();
        qnk::FileDialogScript files;
        files.pushPath(path);
        m_rig->Command(ID_FILE_OPEN);
        QVERIFY(m_rig->boxes.records().empty());
        QCOMPARE(again.windowTitle(), Caption() + QStringLiteral(" first.DAT"));
        const std::size_t speedDials = again.m_link.m_vecSpeedDial.size();
        QVERIFY(speedDials > 0);

        // A cancelled Save As changes nothing: the next Save still goes to the open file.
        files.pushCancel();
        m_rig->Command(ID_FILE_SAVE_AS);
        QCOMPARE(again.m_strDatPath, path);
        theApp.m_registry.WriteString(QStringLiteral("elsewhere"), QStringLiteral("DatFilePath"), RegistryValueType::String);
        again.m_link.m_vecSpeedDial.pop_back();
        const std::size_t dialogs = files.records().size();
        m_rig->Command(ID_FILE_SAVE);
        QCOMPARE(files.records().size(), dialogs);  // no dialog
        QCOMPARE(RegistryText("DatFilePath"), QStringLiteral("elsewhere"));  // no registry write
        QVERIFY(m_rig->boxes.records().empty());
        DialLists reread;
        QCOMPARE(LoadDatFile(path, 0x3A51, reread), QNK_OK);
        QCOMPARE(reread.m_vecSpeedDial.size(), speedDials - 1);
    }

    void refusedFilesChangeNothingInTheWindow_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("key");
        QByteArray header = DatFileHeader(0x3A51);
        QByteArray otherModel = DatFileHeader(0x3A73);
        QTest::newRow("wrong model") << otherModel << "STR_MSG_INVALID_FORMAT_OPEN_FILE_ERR";
        QTest::newRow("35 bytes") << header.left(35) << "STR_MSG_INVALID_FORMAT_OPEN_FILE_ERR";
        QTest::newRow("cut record") << header + QByteArray("\x14\x00\x02\x00\x40\x00\x00\x00\x01", 9)
                                    << "STR_MSG_INVALID_FORMAT_OPEN_FILE_ERR";
    }
    void refusedFilesChangeNothingInTheWindow()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, key);
        CQNKDlg& dlg = OpenWithDeviceData();
        const QString path = m_dir.filePath(QStringLiteral("bad.DAT"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        const WindowState before = WindowState::Of(dlg);
        qnk::FileDialogScript files;
        files.pushPath(path);
        m_rig->Command(ID_FILE_OPEN);
        QVERIFY(m_rig->ShowedText(key.toLatin1().constData()));
        QVERIFY(WindowState::Of(dlg) == before);
        QCOMPARE(RegistryText("DatFilePath"), QString());
    }

    void failedWriteKeepsTheStateAndTheOldFile()
    {
        CQNKDlg& dlg = OpenWithDeviceData();
        const WindowState before = WindowState::Of(dlg);
        SaveAs(QStringLiteral("missing/folder/x.DAT"));
        QVERIFY(m_rig->ShowedText("STR_MSG_WRITE_FILE_ERROR"));
        QVERIFY(WindowState::Of(dlg) == before);
        QCOMPARE(RegistryText("DatFilePath"), QString());
        QVERIFY(!dlg.QuitPosted());
    }

    void serviceManModeThroughThePasswordDialogAndTheExitWrite()
    {
        CQNKDlg& dlg = m_rig->Open();
        m_rig->ConnectAndDownload();
        QCOMPARE(theApp.m_dwState & STATE_SERVICE_MAN, 0u);
        qnk::DialogBase::ScriptNextModalForTest([](qnk::DialogBase& d) {
            QVERIFY(qobject_cast<CPassDlg*>(&d));
            QCOMPARE(theApp.m_pModalWnd, &d);
            QTest::keyClicks(d.GetDlgItem(IDC_PASS_EDIT), QStringLiteral("quintoberalsk"));
            d.SendCommand(IDC_PASS_OK);
        });
        dlg.OnSysCommand(IDM_ABOUTBOX, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(qnk::DialogBase::PendingModalScriptsForTest(), std::size_t(0));
        QVERIFY(theApp.m_dwState & STATE_SERVICE_MAN);
        QCOMPARE(theApp.m_pModalWnd, &dlg);
        // The toolbar's service command changes the password.
        bool changeShown = false;
        qnk::DialogBase::ScriptNextModalForTest([&](qnk::DialogBase& d) {
            changeShown = qobject_cast<CChangePassDlg*>(&d) != nullptr && theApp.m_pModalWnd == &d;
        });
        m_rig->Command(ID_TB_SM_SYSTEM);
        QVERIFY(changeShown);

        SaveAs(QStringLiteral("exit.DAT"));
        const QString path = m_dir.filePath(QStringLiteral("exit.DAT"));
        const QByteArray written = FileBytes(path);
        QFile::remove(path);
        // Leaving with the file open: Yes writes it again at its path, then the program ends.
        m_rig->boxes.pushAnswer(IDYES);
        m_rig->Command(ID_APP_EXIT);
        QCOMPARE(m_rig->boxes.records().size(), std::size_t(1));
        QVERIFY(m_rig->boxes.records()[0].text.contains(path));
        QCOMPARE(FileBytes(path), written);
        QVERIFY(dlg.QuitPosted());
    }

    void theShippedBuildNeverOffersServiceManMode()
    {
        theApp.SetIdentityForTest(0x3A51, 0x800);
        QVERIFY(LoadShippedTable());
        CQNKDlg& dlg = m_rig->Open();
        m_rig->ConnectAndDownload();
        bool aboutShown = false;
        qnk::DialogBase::ScriptNextModalForTest([&](qnk::DialogBase& d) {
            aboutShown = qobject_cast<CVersionDlg*>(&d) != nullptr;
            d.SendCommand(IDOK);
        });
        dlg.OnSysCommand(IDM_ABOUTBOX, Qt::ShiftModifier | Qt::ControlModifier);
        QVERIFY(aboutShown);
        QCOMPARE(theApp.m_dwState & STATE_SERVICE_MAN, 0u);
        qnk::FileDialogScript files;
        for (int command : {ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_TB_SM_OPEN, ID_TB_SM_SAVE})
            m_rig->Command(command);
        QVERIFY(files.records().empty());
        QCOMPARE(theApp.m_dwState & STATE_DAT_DATA, 0u);
    }

private:
    // Connected, downloaded, in service-man mode.
    CQNKDlg& OpenWithDeviceData()
    {
        CQNKDlg& dlg = m_rig->Open();
        m_rig->ConnectAndDownload();
        dlg.EnterServiceManMode();
        return dlg;
    }

    QString SaveAs(const QString& name)
    {
        qnk::FileDialogScript files;
        files.pushPath(m_dir.filePath(name));
        m_rig->Command(ID_FILE_SAVE_AS);
        return files.records().empty() ? QString() : files.records()[0].request.path;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindowRig> m_rig;
};

QTEST_MAIN(SettingsFileTest)
#include "settings_file_qtest.moc"
