// After a download the main window has the pages whose rows depend on the device lay themselves
// out again: the counter, configuration and paper pages that exist, once each, after the pages
// were loaded (an information page not shown yet is left to be made when it is);
// no other page, and nothing after a download that failed. Every kind of data that replaces the
// window's (a download, a CSV import, a .DAT open) loads and lays out the pages it changes and
// leaves the window on the tree's root.
#include <QTemporaryDir>
#include <QtTest>

#include "support/main_window_test.h"
#include "model/page_types.h"
#include "mainwnd/page_descriptors.h"
#include "mainwnd/tree_page.h"
#include "platform/widgets/file_dialog.h"

using namespace qnk::test;
using qnk::usb::SimBytes;

namespace {

// What the pages did, in order ("load 4000002", "relayout 2000002", ...).
QStringList& Log()
{
    static QStringList log;
    return log;
}

class LoggingPage : public CTreePage {
public:
    explicit LoggingPage(int pageType) : m_pageType(pageType) {}
    void LoadSettings() override { Log() << QStringLiteral("load %1").arg(m_pageType, 0, 16); }
    void Relayout() override { Log() << QStringLiteral("relayout %1").arg(m_pageType, 0, 16); }

private:
    int m_pageType;
};

// The settings pages the host creates before the paper page, the paper page, and the two
// information pages.
const int kRegisteredTypes[] = {
    PAGE_TYPE_SOUND, PAGE_TYPE_LCD_CONTRAST, PAGE_TYPE_KEY_SPEED, PAGE_TYPE_MACHINE, PAGE_TYPE_PAPER,
    PAGE_TYPE_COUNTER, PAGE_TYPE_MACHINE_CONFIG,
};

// The lines of the log that start with prefix ("load ", "relayout ").
QStringList LogLines(const QString& prefix)
{
    QStringList out;
    for (const QString& line : Log()) {
        if (line.startsWith(prefix))
            out << line;
    }
    return out;
}

QStringList Relayouts() { return LogLines(QStringLiteral("relayout ")); }
QStringList Loads() { return LogLines(QStringLiteral("load ")); }

// What brings the new data, after a first download.
enum class NewData { FirstDownload, FirstDownloadNothingShown, DownloadAgain, CsvImport, DatOpen };

// The pages a download lays out, made before it as showing them would.
void MakeThePages(CQNKDlg& dlg)
{
    for (int type : {PAGE_TYPE_COUNTER, PAGE_TYPE_MACHINE_CONFIG, PAGE_TYPE_PAPER})
        dlg.PageHost().PageOfType(type);
}

const QStringList kAllThree{QStringLiteral("relayout 4000001"), QStringLiteral("relayout 4000002"),
                            QStringLiteral("relayout 2000002")};

}  // namespace

class MainDlgRelayoutTest : public MainWindowTest {
    Q_OBJECT

private Q_SLOTS:

    void downloadLaysOutTheCounterConfigurationAndPaperPages()
    {
        CQNKDlg& dlg = m_rig->Open();
        dlg.EnterServiceManMode();
        MakeThePages(dlg);
        m_rig->ConnectAndDownload();
        QVERIFY(theApp.m_dwState & STATE_DEVICE_DATA);
        QCOMPARE(Relayouts(), kAllThree);
        // With the new values already in the pages.
        QVERIFY(Log().indexOf(QStringLiteral("load 2000002")) < Log().indexOf(QStringLiteral("relayout 2000002")));
        QVERIFY(Log().indexOf(QStringLiteral("load 4000002")) < Log().indexOf(QStringLiteral("relayout 4000002")));

        // Again over the data (the question answered OK).
        Log().clear();
        m_rig->Command(ID_TB_DOWNLOAD);
        QCOMPARE(m_rig->boxes.records().size(), std::size_t(1));
        QCOMPARE(Relayouts(), kAllThree);
    }

    void withoutServiceManModeOnlyTheInformationPages()
    {
        MakeThePages(m_rig->Open());
        m_rig->ConnectAndDownload();
        QCOMPARE(Relayouts(), kAllThree.mid(0, 2));
    }

    // The end of a download makes no information page: one not shown yet is made, filled and
    // laid out when it is first shown, with the data it then finds.
    void aDownloadLeavesTheInformationPagesDueUntilShown()
    {
        CQNKDlg& dlg = m_rig->Open();
        m_rig->ConnectAndDownload();
        QVERIFY(theApp.m_dwState & STATE_DEVICE_DATA);
        QVERIFY(Loads().isEmpty());
        QVERIFY(Relayouts().isEmpty());
        QVERIFY(!g_PageTable[PageTableRowOfSlot(PageSlot::Counter)].page);
        QVERIFY(!g_PageTable[PageTableRowOfSlot(PageSlot::MachineConfig)].page);
        dlg.Tree()->setCurrentItem(dlg.FindTreeItem(PAGE_TYPE_COUNTER));
        QCOMPARE(theApp.m_nCurPageType, PAGE_TYPE_COUNTER);
        QVERIFY(g_PageTable[PageTableRowOfSlot(PageSlot::Counter)].page);
        QVERIFY(!g_PageTable[PageTableRowOfSlot(PageSlot::MachineConfig)].page);
    }

    void aFailedDownloadLaysOutNothing()
    {
        CQNKDlg& dlg = m_rig->Open();
        dlg.EnterServiceManMode();
        m_rig->Connect();
        // A reply whose record runs past its end.
        m_rig->firmware->QueueFault(qnk::usb::SimReplyKind::Read,
                                    {qnk::usb::SimFault::Replace, 0, SimBytes{0x02, 0x02, 0, 0, 4, 0, 0, 0, 1, 2, 3, 4}});
        m_rig->Command(ID_TB_DOWNLOAD);
        QCOMPARE(theApp.m_dwState & STATE_ANY_DATA, 0u);
        QVERIFY(Relayouts().isEmpty());
    }

    void everySourceOfNewDataLaysOutWhatItChangedAndEndsOnTheRoot_data()
    {
        QTest::addColumn<NewData>("source");
        QTest::addColumn<std::uint32_t>("stateBit");
        QTest::addColumn<bool>("pagesLoaded");
        QTest::addColumn<QStringList>("relayouts");
        QTest::newRow("first download") << NewData::FirstDownload << std::uint32_t(STATE_DEVICE_DATA) << true << kAllThree;
        QTest::newRow("download again") << NewData::DownloadAgain << std::uint32_t(STATE_DEVICE_DATA) << true << kAllThree;
        // Information pages not yet shown stay to be made when they are.
        QTest::newRow("first download, nothing shown") << NewData::FirstDownloadNothingShown << std::uint32_t(STATE_DEVICE_DATA)
                                                       << true << QStringList{QStringLiteral("relayout 2000002")};
        // A CSV file holds no settings: the pages keep what they show.
        QTest::newRow("CSV import") << NewData::CsvImport << std::uint32_t(STATE_CSV_DATA) << false << QStringList();
        // A .DAT file brings the fax country the paper sizes depend on.
        QTest::newRow(".DAT open") << NewData::DatOpen << std::uint32_t(STATE_DAT_DATA) << true
                                   << QStringList{QStringLiteral("relayout 2000002")};
    }

    void everySourceOfNewDataLaysOutWhatItChangedAndEndsOnTheRoot()
    {
        QFETCH(NewData, source);
        QFETCH(std::uint32_t, stateBit);
        QFETCH(bool, pagesLoaded);
        QFETCH(QStringList, relayouts);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        CQNKDlg& dlg = m_rig->Open();
        dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        dlg.EnterServiceManMode();
        if (source != NewData::FirstDownloadNothingShown)
            MakeThePages(dlg);
        qnk::FileDialogScript files;
        if (source != NewData::FirstDownload && source != NewData::FirstDownloadNothingShown) {
            m_rig->ConnectAndDownload();
            // Off the root, so that the new data has a selection to reset.
            dlg.Tree()->setCurrentItem(dlg.FindTreeItem(PAGE_TYPE_PAPER));
            QCOMPARE(theApp.m_nCurPageType, PAGE_TYPE_PAPER);
        }
        const QString path = dir.filePath(source == NewData::CsvImport ? QStringLiteral("lists.csv") : QStringLiteral("all.DAT"));
        if (source == NewData::CsvImport) {
            files.pushPath(path);
            m_rig->Command(ID_DIAL_EXPORT);
        } else if (source == NewData::DatOpen) {
            files.pushPath(path);
            m_rig->Command(ID_FILE_SAVE_AS);
        }
        QVERIFY(QFileInfo::exists(path) == (source == NewData::CsvImport || source == NewData::DatOpen));
        if (source != NewData::DownloadAgain)
            theApp.m_dwState &= ~stateBit;  // from here the bit is the new data's doing
        Log().clear();
        m_rig->boxes.clear();
        switch (source) {
        case NewData::FirstDownload:
        case NewData::FirstDownloadNothingShown:
            m_rig->ConnectAndDownload();
            break;
        case NewData::DownloadAgain:
            m_rig->Command(ID_TB_DOWNLOAD);
            break;
        case NewData::CsvImport:
            files.pushPath(path);
            m_rig->Command(ID_DIAL_IMPORT);
            break;
        case NewData::DatOpen:
            files.pushPath(path);
            m_rig->Command(ID_FILE_OPEN);
            break;
        }
        // Only the question over the data there was: nothing failed.
        const bool first = source == NewData::FirstDownload || source == NewData::FirstDownloadNothingShown;
        QCOMPARE(m_rig->boxes.records().size(), std::size_t(first ? 0 : 1));
        QVERIFY(theApp.m_dwState & stateBit);
        QCOMPARE(!Loads().isEmpty(), pagesLoaded);
        QCOMPARE(Relayouts(), relayouts);
        if (!relayouts.isEmpty())
            QVERIFY(Log().indexOf(QStringLiteral("load 2000002")) < Log().indexOf(QStringLiteral("relayout 2000002")));
        // The root selected and focused, and its page the one shown.
        QTreeWidgetItem* root = dlg.Tree()->topLevelItem(0);
        QVERIFY(root);
        QCOMPARE(dlg.Tree()->currentItem(), root);
        QVERIFY(root->isSelected());
        QCOMPARE(QApplication::focusWidget(), dlg.Tree());
        QCOMPARE(theApp.m_nLastTreeItem, dlg.TreeItemData(root));
        QCOMPARE(dlg.GroupList()->topLevelItemCount(), 20);
    }

private:
    void RigMade() override
    {
        for (int type : kRegisteredTypes)
            RegisterTreePageFactory(type, [type] { return std::make_unique<LoggingPage>(type); });
        Log().clear();
    }
};

QTEST_MAIN(MainDlgRelayoutTest)
#include "main_dlg_relayout_qtest.moc"
