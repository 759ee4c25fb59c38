// The main window's import and export commands with the real CSV job: the question before an
// import replaces data, the file dialogs and where they start, the registry values of the file
// used, the window rebuilt after an import, and the messages of refused files.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "dial/dial_csv_file.h"
#include "dial_csv_full_lists.h"
#include "support/main_window_test.h"
#include "platform/widgets/file_dialog.h"
#include "platform/win_types.h"

using namespace qnk::test;

namespace {

QString RegistryValue(const char* name)
{
    QString value;
    theApp.m_registry.ReadString(QString::fromLatin1(name), value, QString(), RegistryValueType::String);
    return value;
}

QByteArray ReadWholeFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

}  // namespace

class DialCsvFlowTest : public MainWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void exportWritesWhereTheSaveDialogSaysAndRemembersIt()
    {
        m_dlg->Dials() = FullDialLists(true);
        qnk::FileDialogScript files;
        files.pushPath(m_dir.filePath(QStringLiteral("branch lists")));  // typed without extension
        m_rig->Command(ID_DIAL_EXPORT);

        QCOMPARE(files.records().size(), std::size_t(1));
        const qnk::FileDialogRecord& asked = files.records().front();
        QCOMPARE(asked.kind, qnk::FileDialogKind::Save);
        QCOMPARE(asked.request.owner, static_cast<QWidget*>(m_dlg));
        QCOMPARE(asked.request.defaultSuffix, QStringLiteral("csv"));
        QCOMPARE(asked.request.caption, StringByKey(QStringLiteral("STR_DLG_DIALEXPORT")));
        QCOMPARE(asked.request.filter, qnk::FileDialogFilter(QStringLiteral("CSV"), QStringLiteral("*.csv")));
        QVERIFY(asked.request.path.endsWith(QStringLiteral("/NewFile.csv")));  // nothing used before
        QVERIFY(m_rig->boxes.records().empty());

        const QString written = m_dir.filePath(QStringLiteral("branch lists.csv"));
        QVERIFY(ReadWholeFile(written).startsWith("No,Name,Type,Address,Speed\nSD001,"));
        QCOMPARE(RegistryValue("CsvFilePath"), written);
        QCOMPARE(RegistryValue("CsvFileName"), QStringLiteral("branch lists.csv"));
        QCOMPARE(m_dlg->CsvName(), QStringLiteral("branch lists.csv"));
        QCOMPARE(theApp.m_dwState & STATE_CSV_DATA, 0u);
        QCOMPARE(theApp.m_bHelpEnabled, 1);
        QCOMPARE(theApp.GetSensePaused(), 0);

        // The next dialog starts at that file.
        files.pushCancel();
        m_rig->Command(ID_DIAL_EXPORT);
        QCOMPARE(files.records().back().request.path, written);
    }

    void aFailedExportIsReportedAndRemembersNothing()
    {
        qnk::FileDialogScript files;
        files.pushPath(m_dir.filePath(QStringLiteral("missing/lists.csv")));
        m_rig->Command(ID_DIAL_EXPORT);
        QVERIFY(m_rig->ShowedText("STR_MSG_WRITE_FILE_ERROR"));
        QCOMPARE(RegistryValue("CsvFilePath"), QString());
    }

    void entriesTheFileCannotHoldAreNamedAndTheFileIsWritten()
    {
        DialLists lists = FullDialLists(true);
        lists.m_vecSpeedDial.at(210).m_szAddress[0] = 'x';  // a letter in fax number 211
        lists.m_vecServerDest.at(0).m_nPort = 0;            // destination 221
        lists.m_vecServerDest.at(1).m_strAddress = QStringLiteral("server222");  // kept: stored in capitals
        std::erase_if(lists.m_vecSpeedDial, [](const CSpeedDialEntry& e) { return e.m_nNumber == 212; });
        lists.m_vecFavorite.at(3) = {4, 1, 212};  // slot 04 names a speed dial that is not registered
        lists.m_vecFavorite.at(7) = {8, 1, 211};  // and slot 08 the one the file loses
        m_dlg->Dials() = lists;
        const QString path = m_dir.filePath(QStringLiteral("kept.csv"));
        WriteFile(path, "old\n");
        qnk::FileDialogScript files;
        files.pushPath(path);
        m_rig->Command(ID_DIAL_EXPORT);
        QCOMPARE(m_rig->boxes.records().size(), std::size_t(1));
        const qnk::MessageBoxRecord& box = m_rig->boxes.records().front();
        QCOMPARE(box.text, StringByKey(QStringLiteral("STR_MSG_CSV_ENTRY_NOT_KEPT_ERR")).replace(QStringLiteral("%s"), QStringLiteral("Speed Dial 211, Speed Dial 221, Address Book 04, Address Book 08")));
        QCOMPARE(box.style, unsigned(MB_OK));
        QVERIFY(ReadWholeFile(path).startsWith("No,Name,Type,Address,Speed\nSD001,"));
        QCOMPARE(RegistryValue("CsvFilePath"), path);
    }

    void importAsksFirstWhenDataIsPresentAndCancelChangesNothing()
    {
        theApp.m_dwState |= STATE_DEVICE_DATA;
        m_dlg->Dials().m_vecFavorite = {{1, 1, 5}};
        qnk::FileDialogScript files;
        m_rig->boxes.pushAnswer(IDCANCEL);
        m_rig->Command(ID_DIAL_IMPORT);
        QCOMPARE(m_rig->boxes.records().size(), std::size_t(1));
        QCOMPARE(m_rig->boxes.records().front().text, StringByKey(QStringLiteral("STR_MSG_USE_FILE_DATA")));
        QCOMPARE(m_rig->boxes.records().front().style, unsigned(MB_OKCANCEL));
        QVERIFY(files.records().empty());
        QCOMPARE(m_dlg->Dials().m_vecFavorite.size(), std::size_t(1));
    }

    void importReplacesTheListsAndRebuildsTheWindow()
    {
        DialLists full = FullDialLists(true);
        QByteArray bytes;
        QCOMPARE(CDialCsvFile(full, theApp.m_dwVariantMask).FileBytes(bytes), QNK_OK);
        const QString path = m_dir.filePath(QStringLiteral("in.csv"));
        WriteFile(path, bytes);
        theApp.m_dwState |= STATE_DEVICE_DATA;
        m_dlg->Dials().m_vecFavorite = {{1, 1, 5}};
        m_rig->boxes.pushAnswer(IDOK);
        qnk::FileDialogScript files;
        files.pushPath(path);
        m_rig->Command(ID_DIAL_IMPORT);

        QCOMPARE(files.records().size(), std::size_t(1));
        QCOMPARE(files.records().front().kind, qnk::FileDialogKind::Open);
        QCOMPARE(files.records().front().request.caption, StringByKey(QStringLiteral("STR_DLG_DIALIMPORT")));
        QCOMPARE(m_rig->boxes.records().size(), std::size_t(1));  // the question, no result
        QCOMPARE(m_dlg->Dials().m_vecSpeedDial.size(), std::size_t(220));
        QCOMPARE(m_dlg->Dials().m_vecServerDest.size(), std::size_t(30));
        QCOMPARE(m_dlg->Dials().m_vecGroupDial.size(), std::size_t(20));
        QCOMPARE(m_dlg->Dials().m_vecFavorite.size(), std::size_t(20));
        QVERIFY(theApp.m_dwState & STATE_CSV_DATA);
        QCOMPARE(RegistryValue("CsvFilePath"), path);
        QCOMPARE(m_dlg->CsvPath(), path);
        QVERIFY(m_dlg->Tree()->topLevelItemCount() > 0);
        QCOMPARE(m_dlg->Tree()->currentItem(), m_dlg->Tree()->topLevelItem(0));
    }

    void aRefusedFileIsReportedAndChangesNothing()
    {
        const QString path = m_dir.filePath(QStringLiteral("bad.csv"));
        WriteFile(path, "No,Name,Type,Address,Speed\n");
        m_dlg->Dials().m_vecFavorite = {{1, 1, 5}};
        qnk::FileDialogScript files;
        files.pushPath(path);
        m_rig->Command(ID_DIAL_IMPORT);  // no data yet: no question
        QCOMPARE(m_rig->boxes.records().size(), std::size_t(1));
        QVERIFY(m_rig->ShowedText("STR_MSG_READ_FILE_ERROR"));
        QCOMPARE(m_dlg->Dials().m_vecFavorite.size(), std::size_t(1));
        QCOMPARE(theApp.m_dwState & STATE_CSV_DATA, 0u);
        QCOMPARE(RegistryValue("CsvFilePath"), QString());
        QCOMPARE(m_dlg->Tree()->topLevelItemCount(), 0);
    }

    void aCancelledOpenDialogChangesNothing()
    {
        qnk::FileDialogScript files;
        files.pushCancel();
        m_rig->Command(ID_DIAL_IMPORT);
        QCOMPARE(files.records().size(), std::size_t(1));
        QVERIFY(m_rig->boxes.records().empty());
        QCOMPARE(theApp.m_dwState & STATE_CSV_DATA, 0u);
        QCOMPARE(theApp.m_bHelpEnabled, 1);
    }

private:
    bool StartCase() override
    {
        ClearRegistryValues({"CsvFilePath", "CsvFileName"});
        return LoadShippedTable() && m_dir.isValid();
    }
    void RigMade() override
    {
        SetPackedDateForTest(kCsvTestDate);
        m_dlg = &m_rig->Open();
    }
    void EndCase() override { SetPackedDateForTest(0); }

    CQNKDlg* m_dlg = nullptr;
    QTemporaryDir m_dir;
};

QTEST_MAIN(DialCsvFlowTest)
#include "dial_csv_flow_qtest.moc"
