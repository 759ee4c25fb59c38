// The configuration and counter pages in the shipped build's main window, against the simulated
// device: the defaults before any download, the sample device's values line by line after one, a
// device with and without tray 3, the scroll range, keyboard focus, and screenshots of both pages.
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "app/page_scaling.h"
#include "mainwnd/main_window_rig.h"
#include "model/machine_info_tables.h"
#include "model/page_types.h"
#include "pages/machine/machine_conf_dlg.h"
#include "pages/machine/total_count_dlg.h"
#include "platform/widgets/dlg_item.h"
#include "platform/usb/sim_image.h"
#include "support/page_screenshot.h"

using namespace qnk::test;

namespace {

// The sample device's counter record as a number, read from its raw bytes (little-endian).
std::uint32_t SampleCount(const qnk::usb::SimImage& image, std::uint32_t id)
{
    const qnk::usb::SimBytes* bytes = image.Find(id);
    std::uint32_t value = 0;
    // Byte i is shifted to bits 8*i, so only the first four bytes count. An absent record or an
    // empty one gives 0. For example, bytes 0x16, 0x47 give 22 + 71*256 = 18198.
    for (std::size_t i = 0; bytes && i < bytes->size() && i < 4; ++i)
        value |= static_cast<std::uint32_t>((*bytes)[i]) << (8 * i);
    return value;
}

// The device information block with the tray byte set: 2 up to tray 2, 3 with tray 3.
void SetTrays(qnk::usb::SimFirmware& firmware, std::uint8_t trays)
{
    // Record 0x21002 must be in the image, because it is dereferenced without a check. Callers run
    // this before ConnectAndDownload or a download command, so that the next download reads the
    // new tray byte.
    qnk::usb::SimImage image = firmware.ImageCopy();
    qnk::usb::SimBytes info = *image.Find(0x21002);
    info[1] = trays;
    firmware.SetRecord(0x21002, info);
}

// Every shown control of an information page is a label, its text whole, and no two shown
// controls overlap.
void ExpectInfoPageReadable(const CStackedInfoPage* page)
{
    // Hidden controls are skipped; they may be of any type.
    for (const QWidget* control : page->TemplateControls()) {
        if (qnk::DialogCore::IsShown(control))
            QVERIFY2(qobject_cast<const QLabel*>(control), qPrintable(control->objectName()));
    }
    qnk::test::ExpectReadable(*page);
}

// Gives the top edge in the parent's coordinates, used to measure how far lines move when tray 3
// rows are removed. The id must name an existing control.
int TopOf(const CStackedInfoPage* page, int id)
{
    return page->GetDlgItem(id)->geometry().top();
}

}  // namespace

// A fresh MainWindowRig is built for each slot over a reset program state with the shipped string
// table. Each slot opens the window itself, and cleanup destroys the rig and resets again.
class InfoPagesTest : public QObject {
    Q_OBJECT

private:
    // The dynamic_cast gives null if the host's page of that type is not this class. The first
    // test checks both accessors before anything relies on them.
    CMachineConfDlg* Config() { return dynamic_cast<CMachineConfDlg*>(m_rig->dlg->PageHost().PageOfType(PAGE_TYPE_MACHINE_CONFIG)); }
    CTotalCountDlg* Counter() { return dynamic_cast<CTotalCountDlg*>(m_rig->dlg->PageHost().PageOfType(PAGE_TYPE_COUNTER)); }

    // Line label -> its value texts, for every line the configuration page shows.
    void CompareConfigLine(int label, const QStringList& values)
    {
        CMachineConfDlg* page = Config();
        QVERIFY2(page->IsLineShown(label), qPrintable(QString::number(label)));
        for (qsizetype i = 0; i < values.size(); ++i) {
            // The value controls follow their label's id one by one. Label 2541 has its size at
            // 2542 and its paper type at 2543.
            const int id = label + 1 + static_cast<int>(i);
            QVERIFY2(page->IsShown(id), qPrintable(QString::number(id)));
            QCOMPARE(page->GetDlgItemText(id), values[i]);
        }
    }

    void SelectPage(int pageType)
    {
        CQNKDlg& dlg = *m_rig->dlg;
        // Choosing the tree item is what switches the page. The comparison confirms that the
        // program's current page type followed, and processEvents lets the switch be shown and
        // laid out before the caller measures anything.
        dlg.Tree()->setCurrentItem(dlg.FindTreeItem(pageType));
        QCOMPARE(theApp.m_nCurPageType, pageType);
        QCoreApplication::processEvents();
    }

    // Owned by the fixture and replaced in every init, so no window state carries from one slot to
    // the next.
    std::unique_ptr<MainWindowRig> m_rig;

private Q_SLOTS:
    void init()
    {
        ResetProgramState();
        // A failed table load stops the slot before any window is built.
        QVERIFY(LoadShippedTable());
        m_rig = std::make_unique<MainWindowRig>();
    }
    void cleanup()
    {
        // The rig is destroyed before the reset, the reverse of init's order.
        m_rig.reset();
        ResetProgramState();
    }

    void bothPagesShowTheirLabels()
    {
        m_rig->Open();
        QVERIFY(Config());
        QVERIFY(Counter());
        QCOMPARE(Config()->GetDlgItemText(2501), StringByKey(QStringLiteral("STR_MIC_TXT_DEVICE_NAME")));
        QCOMPARE(Config()->GetDlgItemText(2555), StringByKey(QStringLiteral("STR_MIC_TXT_CONSUMABLE")));
        QCOMPARE(Counter()->GetDlgItemText(2408), StringByKey(QStringLiteral("STR_MICT_TXT_MONO_COPY_SCAN_LARGE_SIZE")));
        // No template text is left on a shown control.
        for (CStackedInfoPage* page : {static_cast<CStackedInfoPage*>(Config()), static_cast<CStackedInfoPage*>(Counter())}) {
            for (const QWidget* control : page->TemplateControls()) {
                if (!qnk::DialogCore::IsShown(control))
                    continue;
                const QString text = qobject_cast<const QLabel*>(control)->text();
                // A shown control still reading "Dummy" or a raw STR_ key was never given its
                // table text. The message carries the control id and the text.
                QVERIFY2(text != QLatin1String("Dummy") && !text.startsWith(QLatin1String("STR_")),
                         qPrintable(QString::number(qnk::CtrlId(control)) + QLatin1Char(' ') + text));
            }
        }
    }

    void beforeAnyDownloadTheLinesShowTheDefaults()
    {
        m_rig->Open();
        // A fresh program assumes tray 3 until a device says otherwise.
        CompareConfigLine(2501, {QString()});
        CompareConfigLine(2503, {QString()});
        CompareConfigLine(2505, {QString()});
        CompareConfigLine(2507, {QStringLiteral("128 MB")});
        CompareConfigLine(2509, {QStringLiteral("Tray 1,Tray 2,Tray 3")});
        // Each tray line uses three ids: the label, its size and its paper type.
        for (int tray : {2541, 2544, 2547})
            CompareConfigLine(tray, {QStringLiteral("Letter"), QStringLiteral("Plain paper")});
        // Dashes stand in for the storage sizes until a device reports them.
        CompareConfigLine(2551, {QStringLiteral("- MB/- MB/- MB")});
        CompareConfigLine(2514, {QString()});
        CompareConfigLine(2578, {QString()});
        QVERIFY(!Config()->IsLineShown(2511));  // the network line is not for this variant
        for (const CounterItem& row : g_CounterTable) {
            // Rows with record id 0 are headings with no count, so only counted lines are compared
            // with "0".
            if (Counter()->IsLineShown(row.ctrlId) && row.recordId != 0)
                QCOMPARE(Counter()->GetDlgItemText(row.ctrlId + 1), QStringLiteral("0"));
        }
    }

    void afterADownloadTheConfigurationShowsTheSampleDevice()
    {
        m_rig->Open();
        m_rig->ConnectAndDownload();
        // The download sets the device-data bit in the program state.
        QVERIFY(theApp.m_dwState & STATE_DEVICE_DATA);
        QCOMPARE(theApp.m_bHasTray3, 0);  // the sample device has trays 1 and 2
        CompareConfigLine(2501, {QStringLiteral("MFP-Sales-2F")});
        CompareConfigLine(2503, {QStringLiteral("2nd floor, copy room")});
        CompareConfigLine(2505, {QStringLiteral("AY4K012345")});
        CompareConfigLine(2507, {QStringLiteral("256 MB")});
        CompareConfigLine(2509, {QStringLiteral("Tray 1,Tray 2")});
        CompareConfigLine(2514, {QStringLiteral("1.42B01")});
        CompareConfigLine(2516, {QStringLiteral("E2.10")});
        CompareConfigLine(2518, {QStringLiteral("P1.03")});
        CompareConfigLine(2520, {QStringLiteral("1.00 V2")});
        CompareConfigLine(2522, {QStringLiteral("PB1.01")});
        CompareConfigLine(2524, {QStringLiteral("C0.7")});
        CompareConfigLine(2541, {QStringLiteral("Letter"), QStringLiteral("Plain paper")});
        CompareConfigLine(2544, {QStringLiteral("Letter"), QStringLiteral("Plain paper")});
        // Without tray 3, its label and both of its values are hidden together.
        QVERIFY(!Config()->IsLineShown(2547));
        QVERIFY(!Config()->IsShown(2548));
        QVERIFY(!Config()->IsShown(2549));
        CompareConfigLine(2551, {QStringLiteral("- MB/- MB/- MB")});
        CompareConfigLine(2553, {QStringLiteral("2048 MB/512 MB/1536 MB")});
        // Each consumable takes two ids, a label and one value; the last one is a text rather than
        // a percentage.
        const std::pair<int, const char*> consumables[] = {
            {2556, "85 %"}, {2558, "62 %"}, {2560, "40 %"}, {2562, "12 %"}, {2564, "91 %"}, {2566, "90 %"},
            {2568, "88 %"}, {2570, "73 %"}, {2572, "67 %"}, {2574, "67 %"}, {2576, "58 %"}, {2578, "Nearly full"},
        };
        for (const auto& [label, value] : consumables)
            CompareConfigLine(label, {QString::fromLatin1(value)});
        for (int hidden : {2511, 2526, 2527, 2529, 2531, 2533, 2535})
            QVERIFY2(!Config()->IsLineShown(hidden), qPrintable(QString::number(hidden)));
    }

    void afterADownloadEveryCounterLineShowsItsCount()
    {
        m_rig->Open();
        SetTrays(*m_rig->firmware, 3);
        m_rig->ConnectAndDownload();
        QCOMPARE(theApp.m_bHasTray3, 1);
        const qnk::usb::SimImage image = m_rig->firmware->ImageCopy();
        int lines = 0;
        for (const CounterItem& row : g_CounterTable) {
            // A line is shown exactly when its variant mask has bit 0x800. Headings are shown too
            // but are skipped, because they have no record to compare against.
            const bool forVariant = (row.variantMask & 0x800) != 0;
            QCOMPARE(Counter()->IsLineShown(row.ctrlId), forVariant);
            if (!forVariant || row.recordId == 0)
                continue;
            ++lines;
            QCOMPARE(Counter()->GetDlgItemText(row.ctrlId + 1), QString::number(SampleCount(image, row.recordId)));
        }
        QCOMPARE(lines, 71);  // 85 rows, 10 headings, 4 lines of the other variants
        // These fixed numbers check SampleCount's decoding itself, not just agreement with it.
        QCOMPARE(Counter()->GetDlgItemText(2253), QStringLiteral("18342"));
        QCOMPARE(Counter()->GetDlgItemText(2380), QStringLiteral("22"));
    }

    void aDeviceWithoutTray3RemovesItsLinesAndMovesTheRestUp()
    {
        m_rig->Open();
        SetTrays(*m_rig->firmware, 3);
        m_rig->ConnectAndDownload();
        QVERIFY(Config()->IsLineShown(2547));
        QVERIFY(Counter()->IsLineShown(2314));
        CompareConfigLine(2509, {QStringLiteral("Tray 1,Tray 2,Tray 3")});
        CompareConfigLine(2547, {QStringLiteral("Letter"), QStringLiteral("Plain paper")});
        // Positions are measured with tray 3 present, so that the second download can be compared
        // against them.
        const int storageTop = TopOf(Config(), 2550);
        const int configHeight = Config()->ContentExtent().height();
        const int paperSizesTop = TopOf(Counter(), 2316);
        const int counterHeight = Counter()->ContentExtent().height();

        SetTrays(*m_rig->firmware, 2);
        m_rig->Command(ID_TB_DOWNLOAD);  // the question over present data is answered with OK
        QCOMPARE(theApp.m_bHasTray3, 0);
        QVERIFY(!Config()->IsLineShown(2547));
        QVERIFY(!Counter()->IsLineShown(2314));
        QVERIFY(Counter()->IsLineShown(2309));  // the tray section stays
        CompareConfigLine(2509, {QStringLiteral("Tray 1,Tray 2")});
        // The tray 3 line took 20 pixels, and everything below it moves up by that much. For
        // example, a storage top of 500 becomes 480.
        QCOMPARE(TopOf(Config(), 2550), storageTop - 20);
        // Storage and consumables stay 32 apart after the move, so no gap opens or closes between
        // them.
        QCOMPARE(TopOf(Config(), 2555), TopOf(Config(), 2553) + 32);
        QCOMPARE(Config()->ContentExtent().height(), configHeight - 20);
        QCOMPARE(TopOf(Counter(), 2316), paperSizesTop - 20);
        QCOMPARE(Counter()->ContentExtent().height(), counterHeight - 20);
    }

    void theScrollRangeFollowsTheStackedHeight()
    {
        CQNKDlg& dlg = m_rig->Open();
        // At this size both pages are taller than the host, which the scroll checks need.
        dlg.resize(900, 620);
        m_rig->ConnectAndDownload();
        for (int type : {PAGE_TYPE_MACHINE_CONFIG, PAGE_TYPE_COUNTER}) {
            SelectPage(type);
            auto* page = dynamic_cast<CStackedInfoPage*>(dlg.PageHost().PageOfType(type));
            QVERIFY(page && qnk::DialogCore::IsShown(page));
            const qnk::ScrollBarState& bar = page->Scroller().Bar(Qt::Vertical);
            // The bar's maximum is the whole content height, not the content height less the
            // visible height.
            QCOMPARE(bar.max, page->ContentExtent().height());
            QVERIFY(page->ContentExtent().height() > page->height());  // both are longer than the host
            QVERIFY(page->ScrollBars().Bar(Qt::Vertical)->isVisible());
            // Scrolled to the end, the last line is inside the page.
            page->Scroller().Scroll(Qt::Vertical, qnk::SB_BOTTOM);
            const int lastLabel = type == PAGE_TYPE_COUNTER ? 2408 : 2578;
            const QRect last = page->GetDlgItem(lastLabel)->geometry();
            QVERIFY2(last.bottom() < page->height(), qPrintable(QString::number(last.bottom())));
            // A download while scrolled lays the page out where the bar stands.
            m_rig->Command(ID_TB_DOWNLOAD);
            SelectPage(type);
            const int pos = page->Scroller().Bar(Qt::Vertical).pos;
            // Page top plus scroll position gives the label's place in the content. That must be
            // the content height less the 8-pixel bottom margin and the label's height. With
            // content 1200 and a label 20 high, that is 1172, whatever the bar stands at.
            QCOMPARE(page->GetDlgItem(lastLabel)->geometry().top() + pos,
                     page->ContentExtent().height() - 8 - page->GetDlgItem(lastLabel)->height());
        }
    }

    void bothPagesReadCleanlyAtTheTablesScale()
    {
        m_rig->Open();
        SetTrays(*m_rig->firmware, 3);
        m_rig->ConnectAndDownload();
        // The page ratio must equal the table's factor for each page's own key.
        QCOMPARE(Config()->ScaleRatio(), ReadScaleFactor(QStringLiteral("STR_RATIO_DLG_CONFIGURATION")));
        QCOMPARE(Counter()->ScaleRatio(), ReadScaleFactor(QStringLiteral("STR_RATIO_DLG_TOTAL_COUNTER")));
        ExpectInfoPageReadable(Config());
        ExpectInfoPageReadable(Counter());
    }

    void bothPagesStillReadCleanlyWhenTheTableScalesThem()
    {
        QFile shipped(QStringLiteral(QNK_BINARY_DIR "/bin/RN-QT52QNRSTR.tbl"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QByteArray table = shipped.readAll();
        // Only the exact "=1.0" text is replaced. If the shipped table held another value, the 1.5
        // comparisons below would fail.
        table.replace("STR_RATIO_DLG_CONFIGURATION=1.0", "STR_RATIO_DLG_CONFIGURATION=1.5");
        table.replace("STR_RATIO_DLG_TOTAL_COUNTER=1.0", "STR_RATIO_DLG_TOTAL_COUNTER=1.5");
        QTemporaryDir dir;
        QFile scaled(dir.filePath(QStringLiteral("RN-QT52QNRSTR.tbl")));
        // A short write would leave a cut table, so the byte count is checked.
        QVERIFY(scaled.open(QIODevice::WriteOnly) && scaled.write(table) == table.size());
        scaled.close();
        ClearStringTableForTest();
        // The table is cleared and reloaded from the scaled copy before the window opens. A result
        // of 0 means the load succeeded.
        QCOMPARE(LoadStringTableFromFileForTest(scaled.fileName()), 0);
        m_rig->Open();
        SetTrays(*m_rig->firmware, 3);
        m_rig->ConnectAndDownload();
        for (CStackedInfoPage* page : {static_cast<CStackedInfoPage*>(Config()), static_cast<CStackedInfoPage*>(Counter())}) {
            QCOMPARE(page->ScaleRatio(), 1.5);
            QCOMPARE(page->ContentExtent().width(), 750);
            // Here the margin is 12, the 8-pixel margin times 1.5.
            QCOMPARE(page->GetDlgItem(page == Config() ? 2500 : 2250)->geometry().top(), 12);  // the margin scales too
            ExpectInfoPageReadable(page);
        }
    }

    void anotherVariantShowsItsOwnLines()
    {
        // The table is loaded again after the identity changes and before the window opens, so the
        // pages are built for variant 0x200.
        theApp.SetIdentityForTest(0x3A62, 0x200);
        QVERIFY(LoadShippedTable());
        m_rig->Open();
        for (int shown : {2518, 2520, 2522, 2550, 2551})
            QVERIFY2(Config()->IsLineShown(shown), qPrintable(QString::number(shown)));
        for (int hidden : {2511, 2524, 2526})
            QVERIFY2(!Config()->IsLineShown(hidden), qPrintable(QString::number(hidden)));
        for (int shown : {2305, 2307, 2342, 2377, 2379})
            QVERIFY2(Counter()->IsLineShown(shown), qPrintable(QString::number(shown)));
        for (int hidden : {2286, 2264, 2303, 2348, 2381, 2408})
            QVERIFY2(!Counter()->IsLineShown(hidden), qPrintable(QString::number(hidden)));
        ExpectInfoPageReadable(Config());
        ExpectInfoPageReadable(Counter());
    }

    void loadingThePagesAgainShowsTheNewSettingsAtOnce()
    {
        // What a settings file's open does: new settings, then every page loaded, no download.
        m_rig->Open();
        m_rig->ConnectAndDownload();
        SetSettingString(QStringLiteral("MACHINE_SET_DLG"), QStringLiteral("MACHINE_DEVICE_NAME_EDT"), QStringLiteral("From file"));
        SetSettingInt(QStringLiteral("PAPER_SET_DLG"), QStringLiteral("PAPER_TRAY1_PAPER_SIZE"), 2);
        // The settings are changed directly in the store and then reloaded without a download. A
        // stored paper size of 2 shows as "A4".
        m_rig->dlg->PageHost().LoadAllPages();
        CompareConfigLine(2501, {QStringLiteral("From file")});
        CompareConfigLine(2541, {QStringLiteral("A4"), QStringLiteral("Plain paper")});
        CompareConfigLine(2505, {QStringLiteral("AY4K012345")});  // the download's values stay
        // The counters from the download survive the reload.
        QCOMPARE(Counter()->GetDlgItemText(2253), QStringLiteral("18342"));
    }

    void deviceTextsShowAsPlainText()
    {
        m_rig->Open();
        SetSettingString(QStringLiteral("MACHINE_SET_DLG"), QStringLiteral("MACHINE_DEVICE_NAME_EDT"), QStringLiteral("<b>Sales</b> &amp;"));
        Config()->LoadSettings();
        auto* value = qobject_cast<QLabel*>(Config()->GetDlgItem(2502));
        QVERIFY(value);
        QCOMPARE(value->text(), QStringLiteral("<b>Sales</b> &amp;"));
        // With plain text format, the markup and the entity appear as typed instead of being
        // rendered.
        QCOMPARE(value->textFormat(), Qt::PlainText);
    }

    void tabFromTheTreeGivesThePageTheFocusAndTabLeavesIt()
    {
        CQNKDlg& dlg = m_rig->Open();
        dlg.activateWindow();
        // Keyboard focus and key clicks only reach an active window, so the slot waits for
        // activation.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        m_rig->ConnectAndDownload();
        SelectPage(PAGE_TYPE_COUNTER);
        dlg.Tree()->setFocus();
        // The focus change can arrive later, so the check retries until it holds.
        QTRY_VERIFY(dlg.Tree()->hasFocus());
        QTest::keyClick(dlg.Tree(), Qt::Key_Tab);
        QVERIFY(Counter()->hasFocus());
        // Ctrl+End scrolls the focused page to its bottom.
        QTest::keyClick(Counter(), Qt::Key_End, Qt::ControlModifier);
        const qnk::ScrollBarState& bar = Counter()->Scroller().Bar(Qt::Vertical);
        // Ctrl+End must leave the bar at its last position, not just move it down.
        QCOMPARE(bar.pos, qnk::LastScrollPos(bar));
        QTest::keyClick(Counter(), Qt::Key_Tab);
        QVERIFY(!Counter()->hasFocus());
        // Tab moves the focus to another widget of the same window rather than out of it.
        QVERIFY(dlg.isAncestorOf(QApplication::focusWidget()));
    }

    void screenshotsOfBothPages()
    {
        CQNKDlg& dlg = m_rig->Open();
        // This is the same size as the scroll test, so the page shots show the scroll bar.
        dlg.resize(900, 620);
        dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        m_rig->ConnectAndDownload();
        const QString dir = QString::fromUtf8(QNK_BINARY_DIR);
        const std::pair<int, const char*> pages[] = {{PAGE_TYPE_MACHINE_CONFIG, "machine_config"},
                                                     {PAGE_TYPE_COUNTER, "counter"}};
        for (const auto& [type, name] : pages) {
            SelectPage(type);
            // Focused, the page shows its dotted frame, open at the bottom where more lines are.
            dlg.PageHost().PageOfType(type)->setFocus();
            QCoreApplication::processEvents();
            // The window shot and the whole-page shot are saved in the build directory, named
            // after each page.
            const QString window = dir + QStringLiteral("/main_window_%1_page.png").arg(QString::fromLatin1(name));
            QVERIFY(dlg.grab().toImage().save(window));
            // The whole page, every line of it: the page at its content size.
            auto* page = dynamic_cast<CStackedInfoPage*>(dlg.PageHost().PageOfType(type));
            page->Scroller().Scroll(Qt::Vertical, qnk::SB_TOP);
            const QSize inHost = page->size();
            // Scrolled to the top and sized to its content, the page fits every line into one
            // grab.
            page->resize(page->ContentExtent());
            const QString whole = dir + QStringLiteral("/%1_page.png").arg(QString::fromLatin1(name));
            QVERIFY(page->grab().toImage().save(whole));
            // The host size is restored so that the next page and the window shot are laid out as
            // before.
            page->resize(inHost);
            qInfo("page screenshots: %s, %s", qPrintable(window), qPrintable(whole));
        }
    }
};

// QTEST_MAIN supplies main for these slots; the moc include below builds the slot table for
// Q_OBJECT.
QTEST_MAIN(InfoPagesTest)
#include "info_pages_qtest.moc"
