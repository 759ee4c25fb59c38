// The copy settings page on its template: every item from the setting store to the controls and
// back (with the out-of-range values the page normalises), which controls each variant shows, the
// tray-3 choice by the device's trays, the density mode's enabling and the value labels.
#include <QtTest>

#include "pages/machine/copy_set_bindings.h"
#include "pages/machine/copy_set_dlg.h"
#include "model/copy_set_texts.h"
#include "support/page_probe.h"
#include "settings_page_rig.h"

using namespace qnk::test;

namespace {

// The store section that the Store and Stored calls and RunLoadStoreRow read and write in these
// tests.
constexpr const char* kSection = "COPY_SET_DLG";
// The section's items, which are handed with kSection to RunLoadStoreRow for each load-then-store
// row; each row's item column names one of them.
const char* const kItems[] = {
    "COPY1_PAPER_PRIORITY",      "COPY1_TRAY_CHAINING",        "COPY1_QUALITY_PRIORITY", "COPY1_DENSITY_PRIORITY",
    "COPY1_DENSITY_LEVEL_AUTO",  "COPY1_DENSITY_LEVEL_MANUAL", "COPY1_SHARPNESS_LEVEL",  "COPY1_OUTPUT_PRIORITY",
    "COPY1_N_UP_PRIORITY",       "COPY1_4IN1_COPY_ORDER",      "COPY1_DUPLEX_COPY",
};

// The controls of the rows only the service variant (0x400) shows.
const int kServiceRows[] = {1154, 1155, 1156, 1166, 1167, 1168, 1172, 1173, 1174, 1175};
// The widest space the template leaves between two rows (and below the last).
constexpr int kRowSpacing = 10;

}  // namespace

// Each private slot is a test, and a slot ending in _data gives its namesake one run per
// QTest::newRow. The rows set the variant mask and the tray-3 flag through ResetForVariant before
// the page is built.
class CopySetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before any test. If the text table fails to load, the whole run stops, because the
    // label checks later compare against StringByKey.
    void initTestCase()
    {
        qnk::ApplyApplicationFont(*qApp);
        QVERIFY(LoadEnglishTextTable());
    }
    // Runs after each test function and after each data row. It puts the application back at
    // variant 0x800, so a mask or tray flag set by one case does not carry into the next.
    void cleanup() { ResetForVariant(0x800); }

    // Adds mask and tray3 first, then the shared load/store columns. The row lambda streams its
    // values in that same order, so any column added or moved here must be matched there.
    void loadThenStore_data()
    {
        QTest::addColumn<uint>("mask");
        QTest::addColumn<int>("tray3");
        AddLoadStoreColumns();

        // stored is written to the item, and ctrl is the control expected to show it. state is
        // that control's expected state, and saved is the value expected back in the store after a
        // save.
        auto row = [](const char* name, uint mask, int tray3, const char* item, int stored, int ctrl, int state, int saved) {
            QTest::newRow(name) << mask << tray3 << QString::fromLatin1(item) << stored << ctrl << state << saved;
        };
        row("paper tray1", 0x400, 1, "COPY1_PAPER_PRIORITY", 0, 1151, 1, 0);
        row("paper tray2", 0x400, 1, "COPY1_PAPER_PRIORITY", 1, 1152, 1, 1);
        row("paper tray3", 0x400, 1, "COPY1_PAPER_PRIORITY", 2, 1153, 1, 2);
        // A paper value outside 0..2 is shown on the tray-3 radio when the device has tray 3, and
        // it is saved back as 2, not as the 7 that was loaded.
        row("paper other reads tray3", 0x400, 1, "COPY1_PAPER_PRIORITY", 7, 1153, 1, 2);
        // Without tray 3, both a stored tray 3 (2) and an unknown value fall back to tray 1 and
        // save 0; a stored tray 2 stays 1.
        row("paper tray3 without tray3", 0x400, 0, "COPY1_PAPER_PRIORITY", 2, 1151, 1, 0);
        row("paper other without tray3", 0x400, 0, "COPY1_PAPER_PRIORITY", -4, 1151, 1, 0);
        row("paper tray2 without tray3", 0x400, 0, "COPY1_PAPER_PRIORITY", 1, 1152, 1, 1);
        row("paper tray2 at 0x800", 0x800, 1, "COPY1_PAPER_PRIORITY", 1, 1152, 1, 1);
        row("chaining on", 0x400, 1, "COPY1_TRAY_CHAINING", 1, 1156, 1, 1);
        row("chaining off", 0x400, 1, "COPY1_TRAY_CHAINING", 0, 1155, 1, 0);
        row("chaining other", 0x400, 1, "COPY1_TRAY_CHAINING", 5, 1155, 1, 0);
        // At 0x800 the chaining row is hidden, yet the loaded 1 still checks 1156 and is saved
        // back as 1.
        row("chaining hidden keeps on", 0x800, 1, "COPY1_TRAY_CHAINING", 1, 1156, 1, 1);
        row("quality text", 0x400, 1, "COPY1_QUALITY_PRIORITY", 0, 1158, 0, 0);
        row("quality fine photo", 0x400, 1, "COPY1_QUALITY_PRIORITY", 5, 1158, 5, 5);
        // Quality 3 is not in the 0x400 and 0x800 lists (see qualityChoicesFollowTheVariant). So
        // it, like the unknown 99, shows and saves as 2, the value of those lists' first entry.
        row("quality auto not at 0x400", 0x400, 1, "COPY1_QUALITY_PRIORITY", 3, 1158, 2, 2);
        row("quality auto not at 0x800", 0x800, 1, "COPY1_QUALITY_PRIORITY", 3, 1158, 2, 2);
        row("quality auto at 0x100", 0x100, 1, "COPY1_QUALITY_PRIORITY", 3, 1158, 3, 3);
        row("quality fine auto at 0x200", 0x200, 1, "COPY1_QUALITY_PRIORITY", 7, 1158, 7, 7);
        row("quality unknown", 0x400, 1, "COPY1_QUALITY_PRIORITY", 99, 1158, 2, 2);
        row("density auto", 0x400, 1, "COPY1_DENSITY_PRIORITY", 0, 1160, 1, 0);
        row("density manual", 0x400, 1, "COPY1_DENSITY_PRIORITY", 1, 1161, 1, 1);
        row("density other", 0x400, 1, "COPY1_DENSITY_PRIORITY", 3, 1161, 1, 1);
        // The automatic level is shown as stored minus one, so 0..2 become -1..1. The values 5 and
        // -1 fall outside and become the middle, position 0, saved as 1.
        row("auto level lowest", 0x400, 1, "COPY1_DENSITY_LEVEL_AUTO", 0, 1162, -1, 0);
        row("auto level middle", 0x400, 1, "COPY1_DENSITY_LEVEL_AUTO", 1, 1162, 0, 1);
        row("auto level highest", 0x400, 1, "COPY1_DENSITY_LEVEL_AUTO", 2, 1162, 1, 2);
        row("auto level out of range", 0x400, 1, "COPY1_DENSITY_LEVEL_AUTO", 5, 1162, 0, 1);
        row("auto level negative", 0x400, 1, "COPY1_DENSITY_LEVEL_AUTO", -1, 1162, 0, 1);
        // The manual level is shown as stored minus three, so 0..6 become -3..3 and 4 becomes 1. A
        // stored 9 becomes position 0 and is saved as 3.
        row("manual level lowest", 0x400, 1, "COPY1_DENSITY_LEVEL_MANUAL", 0, 1163, -3, 0);
        row("manual level highest", 0x400, 1, "COPY1_DENSITY_LEVEL_MANUAL", 6, 1163, 3, 6);
        row("manual level 4", 0x400, 1, "COPY1_DENSITY_LEVEL_MANUAL", 4, 1163, 1, 4);
        row("manual level out of range", 0x400, 1, "COPY1_DENSITY_LEVEL_MANUAL", 9, 1163, 0, 3);
        // Sharpness is shown as stored minus two, so 0..4 become -2..2. A stored 7 becomes 0 and
        // is saved as 2, also at 0x800 where the row is hidden.
        row("sharpness lowest", 0x400, 1, "COPY1_SHARPNESS_LEVEL", 0, 1167, -2, 0);
        row("sharpness highest", 0x400, 1, "COPY1_SHARPNESS_LEVEL", 4, 1167, 2, 4);
        row("sharpness out of range", 0x400, 1, "COPY1_SHARPNESS_LEVEL", 7, 1167, 0, 2);
        row("sharpness hidden keeps its level", 0x800, 1, "COPY1_SHARPNESS_LEVEL", 3, 1167, 1, 3);
        row("sharpness hidden normalised", 0x800, 1, "COPY1_SHARPNESS_LEVEL", 7, 1167, 0, 2);
        row("non-sort", 0x400, 1, "COPY1_OUTPUT_PRIORITY", 0, 1170, 1, 0);
        row("sort", 0x400, 1, "COPY1_OUTPUT_PRIORITY", 1, 1171, 1, 1);
        row("sort other", 0x400, 1, "COPY1_OUTPUT_PRIORITY", 2, 1171, 1, 1);
        row("1 in 1", 0x400, 1, "COPY1_N_UP_PRIORITY", 0, 1173, 1, 0);
        row("2 in 1", 0x400, 1, "COPY1_N_UP_PRIORITY", 1, 1174, 1, 1);
        row("4 in 1", 0x400, 1, "COPY1_N_UP_PRIORITY", 2, 1175, 1, 2);
        // An unknown n-up value falls back to 1173, the 1 in 1 choice, and is saved as 0.
        row("n-up other", 0x400, 1, "COPY1_N_UP_PRIORITY", 3, 1173, 1, 0);
        row("n-up hidden keeps 4 in 1", 0x800, 1, "COPY1_N_UP_PRIORITY", 2, 1175, 1, 2);
        row("sidewise", 0x400, 1, "COPY1_4IN1_COPY_ORDER", 0, 1177, 1, 0);
        row("downward", 0x400, 1, "COPY1_4IN1_COPY_ORDER", 1, 1178, 1, 1);
        // Unlike the other items here, an unknown copy order falls to the second choice, 1178, and
        // is saved as 1.
        row("order other", 0x400, 1, "COPY1_4IN1_COPY_ORDER", -1, 1178, 1, 1);
        row("long edge", 0x400, 1, "COPY1_DUPLEX_COPY", 1, 1180, 1, 1);
        row("short edge", 0x400, 1, "COPY1_DUPLEX_COPY", 2, 1181, 1, 2);
        // Duplex 0 and the unknown 3 both select 1182 and save 0; 1 and 2 keep their own radios.
        row("duplex off", 0x400, 1, "COPY1_DUPLEX_COPY", 0, 1182, 1, 0);
        row("duplex other", 0x400, 1, "COPY1_DUPLEX_COPY", 3, 1182, 1, 0);
    }
    // The variant and tray flag come from the row; RunLoadStoreRow fetches the remaining columns
    // itself.
    void loadThenStore()
    {
        QFETCH(uint, mask);
        QFETCH(int, tray3);
        ResetForVariant(mask, tray3);
        RunLoadStoreRow<CCopySetDlg>(kSection, kItems);
    }

    // Uses 0x400, the variant that shows the service rows, so that each control named in
    // g_CopySetTextItems can be looked for on the template.
    void theTemplateHasEveryControlTheTablesName()
    {
        ResetForVariant(0x400);
        ShownPage<CCopySetDlg> page(kProbeWindow);
        VerifyTemplateHasEveryControl(*page, g_CopySetTextItems);
    }

    // The service rows follow the 0x400 mask alone. The tray-3 choice follows the tray3 flag
    // alone, whatever the mask.
    void eachVariantShowsItsRows_data()
    {
        QTest::addColumn<uint>("mask");
        QTest::addColumn<int>("tray3");
        QTest::addColumn<bool>("serviceRows");
        QTest::addColumn<bool>("tray3Choice");
        QTest::newRow("0x400 with tray 3") << 0x400u << 1 << true << true;
        QTest::newRow("0x400 without tray 3") << 0x400u << 0 << true << false;
        QTest::newRow("0x800") << 0x800u << 1 << false << true;
        QTest::newRow("0x100") << 0x100u << 0 << false << false;
        QTest::newRow("0x200") << 0x200u << 1 << false << true;
    }
    void eachVariantShowsItsRows()
    {
        QFETCH(uint, mask);
        QFETCH(int, tray3);
        QFETCH(bool, serviceRows);
        QFETCH(bool, tray3Choice);
        ResetForVariant(mask, tray3);
        ShownPage<CCopySetDlg> page(kProbeWindow);
        // Each service-row control must be both shown and enabled exactly when the mask is 0x400;
        // a failure prints the control id.
        for (int id : kServiceRows) {
            QVERIFY2(page->IsShown(id) == serviceRows, qPrintable(QString::number(id)));
            QVERIFY2(page->IsItemEnabled(id) == serviceRows, qPrintable(QString::number(id)));
        }
        // The tray-3 radio is shown and enabled only with the tray3 flag, in every variant.
        QCOMPARE(page->IsShown(IDC_CS_PAPER_PRIORITY_TRAY3), tray3Choice);
        QCOMPARE(page->IsItemEnabled(IDC_CS_PAPER_PRIORITY_TRAY3), tray3Choice);
        // Controls that every variant and tray set must show.
        for (int id : {1150, 1151, 1152, 1157, 1158, 1159, 1160, 1161, 1162, 1163, 1164, 1165, 1169, 1176, 1179, 1182})
            QVERIFY2(page->IsShown(id), qPrintable(QString::number(id)));
        // These labels come from the text table through their keys, not from the template.
        QCOMPARE(page->GetDlgItemText(1150), StringByKey(QStringLiteral("STR_CS_TXT_PAPER_PRIORITY_FRAM")));
        QCOMPARE(page->GetDlgItemText(1180), StringByKey(QStringLiteral("STR_CS_RAD_DUPLEX_COPY_LONG_EDGE")));
    }

    // The rows a variant hides leave no empty band: no gap between the shown rows (or below the
    // last) is taller than the template's own spacing, and nothing shown overlaps or is cut.
    void hiddenRowsLeaveNoBand_data() { eachVariantShowsItsRows_data(); }
    // Runs over the variant rows of eachVariantShowsItsRows. Besides the band and readability
    // checks, the scroll content must keep exactly the template's saved height, so hiding rows
    // neither shrinks nor grows the page.
    void hiddenRowsLeaveNoBand()
    {
        QFETCH(uint, mask);
        QFETCH(int, tray3);
        ResetForVariant(mask, tray3);
        ShownPage<CCopySetDlg> page(kProbeWindow);
        // The widest empty band is measured over the template's controls down to the saved window
        // height, so space left below the last shown row also counts.
        const int gap = WidestEmptyBand(page->TemplateControls(), page->SavedWindowRect().height()).height;
        QVERIFY2(gap <= kRowSpacing, qPrintable(QString::number(gap)));
        ExpectReadable(*page);
        QCOMPARE(page->Scroller().Content().height(), page->SavedWindowRect().height());
    }

    // At the first load there is no tray 3, so a stored tray 3 (2) shows on 1151. Nothing is saved
    // afterwards, so the store still holds 2 when the flag is set and the page loads again.
    void aDownloadThatFindsTray3ShowsItsChoiceAtTheNextLoad()
    {
        ResetForVariant(0x400, 0);
        Store(kSection, "COPY1_PAPER_PRIORITY", 2);
        ShownPage<CCopySetDlg> page(kProbeWindow);
        QVERIFY(!page->IsShown(IDC_CS_PAPER_PRIORITY_TRAY3));
        QCOMPARE(ControlState(*page, 1151), 1);
        theApp.m_bHasTray3 = 1;
        // The second load reads the tray flag again, then shows and checks the tray-3 radio.
        page->LoadSettings();
        QVERIFY(page->IsShown(IDC_CS_PAPER_PRIORITY_TRAY3));
        QCOMPARE(ControlState(*page, IDC_CS_PAPER_PRIORITY_TRAY3), 1);
    }

    // values lists the item data of the quality combo's entries in their order. At 0x100 the list
    // also holds 3 after 1 and 7 at the end.
    void qualityChoicesFollowTheVariant_data()
    {
        QTest::addColumn<uint>("mask");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("0x400") << 0x400u << QList<int>{2, 0, 1, 6, 4, 5};
        QTest::newRow("0x800") << 0x800u << QList<int>{2, 0, 1, 6, 4, 5};
        QTest::newRow("0x100") << 0x100u << QList<int>{2, 0, 1, 3, 6, 4, 5, 7};
    }
    void qualityChoicesFollowTheVariant()
    {
        QFETCH(uint, mask);
        QFETCH(QList<int>, values);
        ResetForVariant(mask);
        ShownPage<CCopySetDlg> page(kProbeWindow);
        // Item data is collected entry by entry; of the texts, only entry 0's is checked against
        // its key.
        auto* combo = page->GetDlgItemAs<QComboBox>(1158);
        QList<int> offered;
        for (int i = 0; i < combo->count(); ++i)
            offered << combo->itemData(i).toInt();
        QCOMPARE(offered, values);
        QCOMPARE(combo->itemText(0), StringByKey(QStringLiteral("STR_CS_CMB_QUALITY_PRIORITY_MIX")));
    }

    // Loads with automatic density, clicks manual, saves, clicks automatic, then loads a stored
    // manual mode again. At each step only the chosen mode's slider and value label may be
    // enabled.
    void theDensityModeEnablesItsSlider()
    {
        ResetForVariant(0x400);
        Store(kSection, "COPY1_DENSITY_PRIORITY", 0);
        ShownPage<CCopySetDlg> page(kProbeWindow);
        auto enabled = [&](int id) { return page->IsItemEnabled(id); };
        QVERIFY(enabled(IDC_CS_DENSITY_AUTO_LEVEL) && enabled(IDC_CS_DENSITY_AUTO_VALUE));
        QVERIFY(!enabled(IDC_CS_DENSITY_MANUAL_LEVEL) && !enabled(IDC_CS_DENSITY_MANUAL_VALUE));

        page->GetDlgItemAs<QAbstractButton>(IDC_CS_DENSITY_MANUAL)->click();
        QVERIFY(!enabled(IDC_CS_DENSITY_AUTO_LEVEL) && !enabled(IDC_CS_DENSITY_AUTO_VALUE));
        QVERIFY(enabled(IDC_CS_DENSITY_MANUAL_LEVEL) && enabled(IDC_CS_DENSITY_MANUAL_VALUE));
        // nullptr means no failing control is wanted back from the save.
        QCOMPARE(page->SaveSettings(nullptr), QNK_OK);
        QCOMPARE(Stored(kSection, "COPY1_DENSITY_PRIORITY"), 1);

        page->GetDlgItemAs<QAbstractButton>(IDC_CS_DENSITY_AUTO)->click();
        // The click swaps the enabling at once, before any save.
        QVERIFY(enabled(IDC_CS_DENSITY_AUTO_LEVEL) && !enabled(IDC_CS_DENSITY_MANUAL_LEVEL));

        // A load sets the enabling from the stored mode again.
        Store(kSection, "COPY1_DENSITY_PRIORITY", 1);
        // The stored manual mode wins over the automatic click just made, because nothing was
        // saved after that click.
        page->LoadSettings();
        QVERIFY(!enabled(IDC_CS_DENSITY_AUTO_LEVEL) && enabled(IDC_CS_DENSITY_MANUAL_LEVEL));
    }

    // Stores automatic 0, manual 6 and sharpness 1, which show as -1, 3 and -1. Manual density
    // mode is stored too, so the manual slider is enabled for the key presses.
    void theValueLabelsShowTheSliderPositions()
    {
        ResetForVariant(0x400);
        Store(kSection, "COPY1_DENSITY_LEVEL_AUTO", 0);
        Store(kSection, "COPY1_DENSITY_LEVEL_MANUAL", 6);
        Store(kSection, "COPY1_SHARPNESS_LEVEL", 1);
        Store(kSection, "COPY1_DENSITY_PRIORITY", 1);
        ShownPage<CCopySetDlg> page(kProbeWindow);
        // The window is shown so that setFocus and the key clicks reach the sliders.
        page.window.show();
        QCOMPARE(page->GetDlgItemText(IDC_CS_DENSITY_AUTO_VALUE), QStringLiteral("-1"));
        QCOMPARE(page->GetDlgItemText(IDC_CS_DENSITY_MANUAL_VALUE), QStringLiteral("3"));
        QCOMPARE(page->GetDlgItemText(IDC_CS_SHARPNESS_VALUE), QStringLiteral("-1"));

        // The user's moves: Down moves left, Right moves right; each label follows its slider.
        auto* manual = page->GetDlgItemAs<QSlider>(IDC_CS_DENSITY_MANUAL_LEVEL);
        manual->setFocus();
        // Down lowers the slider one step, from 3 to 2, and its label follows.
        QTest::keyClick(manual, Qt::Key_Down);
        QCOMPARE(manual->value(), 2);
        QCOMPARE(page->GetDlgItemText(IDC_CS_DENSITY_MANUAL_VALUE), QStringLiteral("2"));
        auto* sharpness = page->GetDlgItemAs<QSlider>(IDC_CS_SHARPNESS_LEVEL);
        sharpness->setFocus();
        // End moves the sharpness slider to its maximum, 2.
        QTest::keyClick(sharpness, Qt::Key_End);
        QCOMPARE(page->GetDlgItemText(IDC_CS_SHARPNESS_VALUE), QStringLiteral("2"));
        QCOMPARE(page->SaveSettings(nullptr), QNK_OK);
        // Saving adds the offsets back: manual 2 + 3 = 5, and sharpness 2 + 2 = 4.
        QCOMPARE(Stored(kSection, "COPY1_DENSITY_LEVEL_MANUAL"), 5);
        QCOMPARE(Stored(kSection, "COPY1_SHARPNESS_LEVEL"), 4);

        // A load shows the stored positions again.
        page->LoadSettings();
        // Loading the just-saved 5 shows 2 again, so the offset makes a round trip.
        QCOMPARE(page->GetDlgItemText(IDC_CS_DENSITY_MANUAL_VALUE), QStringLiteral("2"));
        Store(kSection, "COPY1_SHARPNESS_LEVEL", 0);
        page->LoadSettings();
        QCOMPARE(page->GetDlgItemText(IDC_CS_SHARPNESS_VALUE), QStringLiteral("-2"));
    }

    // Saves a screenshot of the 0x400 page, with its service rows shown, after the readability
    // check.
    void screenshotAtTheServiceVariant()
    {
        ResetForVariant(0x400);
        ShownPage<CCopySetDlg> page(kProbeWindow);
        page.window.show();
        ExpectReadableAndSave(*page, QStringLiteral("copy_settings_page"));
    }
};

// Builds the test's main, which creates the application object that initTestCase reaches through
// qApp.
QTEST_MAIN(CopySetTest)
#include "copy_set_qtest.moc"
