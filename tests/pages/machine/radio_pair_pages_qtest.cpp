// The remote monitor, memory direct, camera direct and USB pages: each pair loaded from its item
// (any non-zero item checks the radio of 1), stored back with its own rule for a pair with
// neither radio checked, the texts per variant, the USB page's scale factor, and the pages the
// registration makes.
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/app.h"
#include "core/text_table.h"
#include "mainwnd/tree_page_registry.h"
#include "model/page_types.h"
#include "model/setting_store.h"
#include "pages/machine/machine_pages_registration.h"
#include "pages/machine/radio_pair_pages.h"
#include "pages/machine/radio_pair_tables.h"
#include "platform/widgets/message_box.h"
#include "support/scratch_text_table.h"
#include "support/readability.h"

namespace {

// What the tests need of one page: its setting section and item, its label and two radio ids, and
// a factory that builds a fresh page of that kind.
struct PairPage {
    const char* section;
    const char* item;
    int label;
    int first;   // the radio of 1 except on the USB page, where it is the radio of 0
    int second;
    std::function<std::unique_ptr<CBoundPage>()> make;
};

// Maps a page type to its pair; any type other than the first three falls to the USB page.
PairPage PageOf(int pageType)
{
    switch (pageType) {
    case PAGE_TYPE_REMOTE_MONITOR:
        return {"REMOTE_MONITOR_DLG", "ADMIN_S_REM_MONITOR_STATUS", IDC_RM_TEXT, IDC_RM_ON, IDC_RM_OFF,
                [] { return std::make_unique<CRemoteMonitorDlg>(); }};
    case PAGE_TYPE_MEMORY_DIRECT:
        return {"MEMORY_DIRECT_DLG", "MEMORY_DIRECT", IDC_MD_TEXT, IDC_MD_ENABLE, IDC_MD_DISABLE,
                [] { return std::make_unique<CMemoryDirectDlg>(); }};
    case PAGE_TYPE_CAMERA_DIRECT:
        return {"CAMERA_DIRECT_DLG", "CAMERA_DIRECT", IDC_CD_TEXT, IDC_CD_ENABLE, IDC_CD_DISABLE,
                [] { return std::make_unique<CCameraDirectDlg>(); }};
    default:
        return {"USB_SET_DLG", "USB_SET", IDC_US_TEXT, IDC_US_WINDOWS, IDC_US_MAC,
                [] { return std::make_unique<CUSBSetDlg>(); }};
    }
}

// Loads the string table built with the project; a result of 0 means it loaded, and the pages take
// their texts from it.
bool LoadShippedTable()
{
    return LoadStringTableFromFileForTest(QStringLiteral(QNK_BINARY_DIR "/bin/RN-QT52QNRSTR.tbl")) == 0;
}

}  // namespace

// Each test starts from fresh app state at variant 0x400, with default settings, no tree page
// factories and the shipped text table, and must end without a message box.
class RadioPairPagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        theApp.ResetForTest();
        // Keeps the model code and sets the variant mask to 0x400; tests that need another mask
        // set it again before building a page.
        theApp.SetIdentityForTest(theApp.m_wModelCode, 0x400);
        ResetSettingTablesToDefaults();
        // Clears the factories so registrationMakesTheRealPages sees only what
        // RegisterMachinePages adds.
        ClearTreePageFactoriesForTest();
        QVERIFY(LoadShippedTable());
        // Drops boxes recorded by earlier tests, so cleanup judges only this one.
        m_boxes.clear();
    }

    void cleanup()
    {
        QVERIFY2(m_boxes.records().empty(), "no message box (a missing text key shows one)");
        ClearTreePageFactoriesForTest();
        theApp.ResetForTest();
    }

    // Remote monitor, memory direct and camera direct check their first radio for any non-zero
    // value, and USB checks its second (7 loads 3082); either way the value is stored back as 1.
    // With neither radio checked, remote monitor and camera direct store 0, while memory direct
    // and USB store 1.
    void loadAndStoreEveryValue_data()
    {
        QTest::addColumn<int>("pageType");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("checkedAfterLoad");
        QTest::addColumn<int>("radioToCheck");  // 0: leave both unchecked, -1: as loaded
        QTest::addColumn<int>("stored");
        // The ids in the third and fourth columns must be PageOf's radio ids, since the test
        // compares them with pair.first.
        QTest::newRow("remote monitor 2 -> on, stored 1") << PAGE_TYPE_REMOTE_MONITOR << 2 << 1951 << -1 << 1;
        QTest::newRow("remote monitor -1 -> on, stored 1") << PAGE_TYPE_REMOTE_MONITOR << -1 << 1951 << -1 << 1;
        QTest::newRow("remote monitor 0 -> off") << PAGE_TYPE_REMOTE_MONITOR << 0 << 1952 << -1 << 0;
        QTest::newRow("remote monitor off checked -> 0") << PAGE_TYPE_REMOTE_MONITOR << 1 << 1951 << 1952 << 0;
        QTest::newRow("remote monitor none -> 0") << PAGE_TYPE_REMOTE_MONITOR << 1 << 1951 << 0 << 0;
        QTest::newRow("memory direct 1 -> enable") << PAGE_TYPE_MEMORY_DIRECT << 1 << 1971 << -1 << 1;
        QTest::newRow("memory direct 0 -> disable") << PAGE_TYPE_MEMORY_DIRECT << 0 << 1972 << -1 << 0;
        QTest::newRow("memory direct disable -> 0") << PAGE_TYPE_MEMORY_DIRECT << 1 << 1971 << 1972 << 0;
        QTest::newRow("memory direct none -> 1") << PAGE_TYPE_MEMORY_DIRECT << 0 << 1972 << 0 << 1;
        QTest::newRow("camera direct 0 -> disable") << PAGE_TYPE_CAMERA_DIRECT << 0 << 1992 << -1 << 0;
        QTest::newRow("camera direct 5 -> enable, 1") << PAGE_TYPE_CAMERA_DIRECT << 5 << 1991 << -1 << 1;
        QTest::newRow("camera direct enable checked -> 1") << PAGE_TYPE_CAMERA_DIRECT << 0 << 1992 << 1991 << 1;
        QTest::newRow("camera direct none -> 0") << PAGE_TYPE_CAMERA_DIRECT << 1 << 1991 << 0 << 0;
        QTest::newRow("usb 0 -> 3081") << PAGE_TYPE_USB << 0 << 3081 << -1 << 0;
        QTest::newRow("usb 1 -> 3082") << PAGE_TYPE_USB << 1 << 3082 << -1 << 1;
        QTest::newRow("usb 7 -> 3082, stored 1") << PAGE_TYPE_USB << 7 << 3082 << -1 << 1;
        QTest::newRow("usb 1, 3081 checked -> 0") << PAGE_TYPE_USB << 1 << 3082 << 3081 << 0;
        QTest::newRow("usb none -> 1") << PAGE_TYPE_USB << 0 << 3081 << 0 << 1;
    }

    void loadAndStoreEveryValue()
    {
        QFETCH(int, pageType);
        QFETCH(int, value);
        QFETCH(int, checkedAfterLoad);
        QFETCH(int, radioToCheck);
        QFETCH(int, stored);
        const PairPage pair = PageOf(pageType);
        const QString section = QString::fromLatin1(pair.section);
        const QString item = QString::fromLatin1(pair.item);
        QVERIFY2(FindSettingSection(section), pair.section);
        // The value goes into the store before the page exists, so Create is what loads it.
        SetSettingInt(section, item, value);
        const std::unique_ptr<CBoundPage> page = pair.make();
        QVERIFY(page->Create(nullptr));  // the page checks its pair when it is created
        QVERIFY(page->IsDlgButtonChecked(checkedAfterLoad));
        // The radio left unchecked by the load, whichever of the pair that is.
        const int other = checkedAfterLoad == pair.first ? pair.second : pair.first;
        QVERIFY(!page->IsDlgButtonChecked(other));
        // Unchecking the loaded radio leaves the pair empty; clicking the other radio goes through
        // the same path as a user's click.
        if (radioToCheck == 0)
            page->CheckDlgButton(checkedAfterLoad, false);
        else if (radioToCheck > 0)
            page->GetDlgItemAs<QRadioButton>(radioToCheck)->click();
        // Whatever was done, the pair must never end with both checked.
        QVERIFY(!(page->IsDlgButtonChecked(pair.first) && page->IsDlgButtonChecked(pair.second)));
        // SaveSettings takes the address of a widget pointer that starts at the page; the test
        // checks only the result and that no failing control id was set.
        QWidget* failing = page.get();
        QCOMPARE(page->SaveSettings(&failing), QNK_OK);
        QCOMPARE(page->m_nFailCtrlId, -1);
        QCOMPARE(GetSettingInt(section, item), stored);
    }

    // Whether a page has texts depends on the mask, page by page. Remote monitor has them even
    // without a variant bit, and memory direct only at 0x400. Camera direct has them at 0x100 and
    // 0x200, and USB at 0x800 and 0x100 but not 0x1000.
    void textsFollowTheVariant_data()
    {
        QTest::addColumn<int>("pageType");
        QTest::addColumn<uint>("mask");
        QTest::addColumn<bool>("texts");
        QTest::newRow("remote monitor, shipped build") << PAGE_TYPE_REMOTE_MONITOR << 0x800u << true;
        QTest::newRow("remote monitor, no variant bit at all") << PAGE_TYPE_REMOTE_MONITOR << 0x1u << true;
        QTest::newRow("memory direct, 0x400") << PAGE_TYPE_MEMORY_DIRECT << 0x400u << true;
        QTest::newRow("memory direct, shipped build") << PAGE_TYPE_MEMORY_DIRECT << 0x800u << false;
        QTest::newRow("memory direct, 0x100") << PAGE_TYPE_MEMORY_DIRECT << 0x100u << false;
        QTest::newRow("camera direct, 0x100") << PAGE_TYPE_CAMERA_DIRECT << 0x100u << true;
        QTest::newRow("camera direct, 0x200") << PAGE_TYPE_CAMERA_DIRECT << 0x200u << true;
        QTest::newRow("camera direct, 0x400") << PAGE_TYPE_CAMERA_DIRECT << 0x400u << false;
        QTest::newRow("camera direct, shipped build") << PAGE_TYPE_CAMERA_DIRECT << 0x800u << false;
        QTest::newRow("usb, shipped build") << PAGE_TYPE_USB << 0x800u << true;
        QTest::newRow("usb, 0x100") << PAGE_TYPE_USB << 0x100u << true;
        QTest::newRow("usb, 0x1000") << PAGE_TYPE_USB << 0x1000u << false;
    }

    void textsFollowTheVariant()
    {
        QFETCH(int, pageType);
        QFETCH(uint, mask);
        QFETCH(bool, texts);
        // Set before the page is built, since the texts are read at Create.
        theApp.SetIdentityForTest(theApp.m_wModelCode, mask);
        const PairPage pair = PageOf(pageType);
        const std::unique_ptr<CBoundPage> page = pair.make();
        QVERIFY(page->Create(nullptr));
        for (const int id : {pair.label, pair.first, pair.second}) {
            // The label and both radios must all have text or all be empty, as the row says.
            QCOMPARE(!page->GetDlgItemText(id).isEmpty(), texts);
            // Nothing is ever hidden: a row without text is still shown.
            QVERIFY(page->IsShown(id));
        }
        if (texts) {
            // Checked only when there are texts; an empty TextCut result passes, and any other is
            // printed as the failure message.
            const QString cut = qnk::test::ui::TextCut(page->GetDlgItem(pair.label));
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
        }
    }

    // Tab enters the pair at its checked radio (the first while none is checked).
    void checkedRadioIsTheTabStop()
    {
        // Runs on the defaults init loaded, so which radio starts checked depends on each item's
        // default. The tab stop must sit on the checked radio, and checking the other through
        // CheckDlgButton must move it there.
        for (const int pageType : {PAGE_TYPE_REMOTE_MONITOR, PAGE_TYPE_MEMORY_DIRECT, PAGE_TYPE_CAMERA_DIRECT, PAGE_TYPE_USB}) {
            const PairPage pair = PageOf(pageType);
            const std::unique_ptr<CBoundPage> page = pair.make();
            QVERIFY(page->Create(nullptr));
            const bool secondChecked = page->IsDlgButtonChecked(pair.second);
            const int stop = secondChecked ? pair.second : pair.first;
            const int other = secondChecked ? pair.first : pair.second;
            QVERIFY(page->GetDlgItem(stop)->focusPolicy() & Qt::TabFocus);
            QVERIFY(!(page->GetDlgItem(other)->focusPolicy() & Qt::TabFocus));
            page->CheckDlgButton(other, true);
            QVERIFY(page->GetDlgItem(other)->focusPolicy() & Qt::TabFocus);
            QVERIFY(!(page->GetDlgItem(stop)->focusPolicy() & Qt::TabFocus));
            // DuplicateIds must report no repeated control id on any of the four pages.
            QVERIFY(page->DuplicateIds().empty());
        }
    }

    void usbPageScalesOnlyInTheNamedVariants()
    {
        QTemporaryDir dir;
        ClearStringTableForTest();
        // The scratch table replaces the shipped one; it holds both ratios at 2.0 and the texts of
        // the two pages built below.
        QVERIFY(qnk::test::LoadScratchTextTable(dir,
                                                "STR_RATIO_TREE_AM_USB_SETTING=2.0\n"
                                                "STR_RATIO_TREE_AM_REMOTE_MONITOR=2.0\n"
                                                "STR_AM_US_TXT_USB_SET=USB\n"
                                                "STR_AM_US_TXT_USB_SET_WIN=Windows\n"
                                                "STR_AM_US_TXT_USB_SET_MAC=Mac\n"
                                                "STR_AM_RM_TXT_REMOTE_MONITOR=Remote\n"
                                                "STR_AM_RM_RAD_REMOTE_MONITOR_ON=On\n"
                                                "STR_AM_RM_RAD_REMOTE_MONITOR_OFF=Off\n") == 0);
        struct Case {
            uint mask;
            double usb;
            double remote;
        };
        // The USB page takes its 2.0 only at 0x400 and 0x100 and stays at 1.0 at 0x1, while the
        // remote monitor page takes 2.0 at all three masks; each page is built after its mask is
        // set.
        for (const Case c : {Case{0x400, 2.0, 2.0}, Case{0x100, 2.0, 2.0}, Case{0x1, 1.0, 2.0}}) {
            theApp.SetIdentityForTest(theApp.m_wModelCode, c.mask);
            CUSBSetDlg usb;
            QVERIFY(usb.Create(nullptr));
            QCOMPARE(usb.ScaleRatio(), c.usb);
            CRemoteMonitorDlg remote;
            QVERIFY(remote.Create(nullptr));
            QCOMPARE(remote.ScaleRatio(), c.remote);
        }
    }

    void registrationMakesTheRealPages()
    {
        // init cleared the factories, so each page made here comes from this registration; the
        // dynamic_cast checks the concrete class, and a null pointer fails it.
        RegisterMachinePages();
        QVERIFY(dynamic_cast<CRemoteMonitorDlg*>(MakeTreePage(PAGE_TYPE_REMOTE_MONITOR).get()));
        QVERIFY(dynamic_cast<CMemoryDirectDlg*>(MakeTreePage(PAGE_TYPE_MEMORY_DIRECT).get()));
        QVERIFY(dynamic_cast<CCameraDirectDlg*>(MakeTreePage(PAGE_TYPE_CAMERA_DIRECT).get()));
        QVERIFY(dynamic_cast<CUSBSetDlg*>(MakeTreePage(PAGE_TYPE_USB).get()));
    }

private:
    // Records the message boxes shown during a test; init clears it and cleanup requires it empty.
    qnk::MessageBoxScript m_boxes;
};

QTEST_MAIN(RadioPairPagesTest)
#include "radio_pair_pages_qtest.moc"
