// The camera direct print page on its template: every item from the setting store to the
// controls and back, the tray-3 paper size the page never writes, which controls each variant
// shows, the tray rows closed up over the paper-type rows, and the tray-1 paper sizes following
// the media type (from the page's radios and from the user page's refill).
#include <QtTest>

#include "model/camera_print_texts.h"
#include "pages/machine/camera_direct_pri_set_dlg.h"
#include "pages/machine/camera_print_bindings.h"
#include "support/page_probe.h"

using namespace qnk::test;
using namespace qnk::camera;

namespace {

// The settings section that every Store, Stored and RunLoadStoreRow call in this file reads and
// writes.
constexpr const char* kSection = "CAMERA_DIRECT_PRINT_DLG";
// The eight items the load-then-store rows cover; each row's item column names one of them, and
// RunLoadStoreRow gets the whole list with the section.
const char* const kItems[] = {
    "CAMERA_IMAGE_QUALITY",   "CAMERA_N_UP_LAYOUT",     "CAMERA_TRAY1_MEDIA_TYPE", "CAMERA_TRAY1_PAPER_SIZE",
    "CAMERA_TRAY2_MEDIA_TYPE", "CAMERA_TRAY2_PAPER_SIZE", "CAMERA_TRAY3_MEDIA_TYPE", "CAMERA_TRAY3_PAPER_SIZE",
};

// Control ids of tray-1 media-type radios, matched by the load rows below: plain 2142 stores 0,
// glossy 2151 stores 2, glossy 2 2152 stores 11, postcard 2153 stores 5, thick 2149 stores 7.
constexpr int kPlain = 2142;
constexpr int kGlossy = 2151;
constexpr int kGlossy2 = 2152;
constexpr int kPostcard = 2153;
constexpr int kThick = 2149;

// Returns the item data of the combo in list order, so QList comparisons also check the order
// offered; the control must exist, since the pointer is used unchecked.
QList<int> Offered(const CCameraDirectPriSetDlg& page, int id)
{
    auto* combo = page.GetDlgItemAs<QComboBox>(id);
    QList<int> codes;
    for (int i = 0; i < combo->count(); ++i)
        codes << combo->itemData(i).toInt();
    return codes;
}

// Sets the fax country on the user page; the tray-1 fallback rows below show countries 39 and 5
// falling back to Letter (12), and 0 and 38 to A4 (2).
void SetFaxCountry(int country)
{
    SetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_FAX_PTT_SET"), country);
}

// Selects the size by its data, then emits activated by hand, because setCurrentIndex alone does
// not emit activated and the page reacts to a user's choice.
void ChooseTray1Size(CCameraDirectPriSetDlg& page, int code)
{
    auto* combo = page.GetDlgItemAs<QComboBox>(IDC_CDP_TRAY1_SIZE);
    const int index = combo->findData(code);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);  // the user's choice
}

}  // namespace

// Each case sets its own variant with ResetForVariant, and cleanup puts 0x800 back, so no case
// depends on the one before it.
class CameraPrintSetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before every case; the StringByKey comparisons and the readability checks use the
    // English table loaded here.
    void initTestCase()
    {
        qnk::ApplyApplicationFont(*qApp);
        QVERIFY(LoadEnglishTextTable());
    }
    void cleanup() { ResetForVariant(0x800); }

    // Each row gives the mask, the item, its stored value, the control to inspect, that control's
    // state after the load, and the value saved back.
    void loadThenStore_data()
    {
        QTest::addColumn<uint>("mask");
        AddLoadStoreColumns();
        // Values are streamed in column order: mask first, then the five columns from
        // AddLoadStoreColumns.
        auto row = [](const char* name, uint mask, const char* item, int stored, int ctrl, int state, int saved) {
            QTest::newRow(name) << mask << QString::fromLatin1(item) << stored << ctrl << state << saved;
        };
        row("normal", 0x100, "CAMERA_IMAGE_QUALITY", 1, 2131, 1, 1);
        row("fine", 0x100, "CAMERA_IMAGE_QUALITY", 2, 2131, 2, 2);
        // Quality 0 and an unknown 7 both load as Normal and are saved back as 1.
        row("quality 0 reads normal", 0x100, "CAMERA_IMAGE_QUALITY", 0, 2131, 1, 1);
        row("quality unknown reads normal", 0x200, "CAMERA_IMAGE_QUALITY", 7, 2131, 1, 1);
        row("layout 1", 0x100, "CAMERA_N_UP_LAYOUT", 0, 2133, 0, 0);
        row("layout 8", 0x200, "CAMERA_N_UP_LAYOUT", 5, 2133, 5, 5);
        // Layout 6 is outside 0..5, so the page loads and saves 0.
        row("layout unknown", 0x100, "CAMERA_N_UP_LAYOUT", 6, 2133, 0, 0);
        row("plain", 0x100, "CAMERA_TRAY1_MEDIA_TYPE", 0, 2142, 1, 0);
        row("glossy", 0x100, "CAMERA_TRAY1_MEDIA_TYPE", 2, 2151, 1, 2);
        // A hidden media type still checks its own radio and is saved back unchanged, 3 here.
        row("transparency (hidden)", 0x100, "CAMERA_TRAY1_MEDIA_TYPE", 3, 2145, 1, 3);
        row("postcard", 0x100, "CAMERA_TRAY1_MEDIA_TYPE", 5, 2153, 1, 5);
        row("envelope (hidden)", 0x100, "CAMERA_TRAY1_MEDIA_TYPE", 6, 2148, 1, 6);
        row("thick", 0x200, "CAMERA_TRAY1_MEDIA_TYPE", 7, 2149, 1, 7);
        row("labels", 0x100, "CAMERA_TRAY1_MEDIA_TYPE", 8, 2146, 1, 8);
        row("letterhead (hidden)", 0x100, "CAMERA_TRAY1_MEDIA_TYPE", 9, 2147, 1, 9);
        row("thick 2", 0x100, "CAMERA_TRAY1_MEDIA_TYPE", 10, 2150, 1, 10);
        row("glossy 2", 0x100, "CAMERA_TRAY1_MEDIA_TYPE", 11, 2152, 1, 11);
        row("recycled (hidden)", 0x100, "CAMERA_TRAY1_MEDIA_TYPE", 12, 2143, 1, 12);
        // Types 1 and 4 have no radio of their own, so they check plain (2142) and are saved back
        // as 0.
        row("type 1 reads plain", 0x100, "CAMERA_TRAY1_MEDIA_TYPE", 1, 2142, 1, 0);
        row("type 4 reads plain", 0x100, "CAMERA_TRAY1_MEDIA_TYPE", 4, 2142, 1, 0);
        row("glossy at 0x800 (all hidden)", 0x800, "CAMERA_TRAY1_MEDIA_TYPE", 11, 2152, 1, 11);
        row("tray1 a4", 0x100, "CAMERA_TRAY1_PAPER_SIZE", 2, 2155, 2, 2);
        row("tray1 b5", 0x100, "CAMERA_TRAY1_PAPER_SIZE", 3, 2155, 3, 3);
        // The fax country of a fresh program (39) uses Letter.
        row("tray1 glossy size on plain reads letter", 0x100, "CAMERA_TRAY1_PAPER_SIZE", 44, 2155, 12, 12);
        // Size 99 is not in the list, so Letter (12) is selected and saved.
        row("tray1 unknown reads letter", 0x200, "CAMERA_TRAY1_PAPER_SIZE", 99, 2155, 12, 12);
        row("tray2 plain", 0x100, "CAMERA_TRAY2_MEDIA_TYPE", 0, 2157, 1, 0);
        row("tray2 recycled", 0x100, "CAMERA_TRAY2_MEDIA_TYPE", 12, 2158, 1, 12);
        row("tray2 other reads plain", 0x100, "CAMERA_TRAY2_MEDIA_TYPE", 3, 2157, 1, 0);
        row("tray2 letter", 0x100, "CAMERA_TRAY2_PAPER_SIZE", 12, 2160, 12, 12);
        row("tray2 a4", 0x200, "CAMERA_TRAY2_PAPER_SIZE", 2, 2160, 2, 2);
        // Tray 2 does not offer size 3, so it loads and saves Letter (12).
        row("tray2 unknown reads letter", 0x100, "CAMERA_TRAY2_PAPER_SIZE", 3, 2160, 12, 12);
        row("tray3 plain", 0x100, "CAMERA_TRAY3_MEDIA_TYPE", 0, 2162, 1, 0);
        row("tray3 recycled", 0x100, "CAMERA_TRAY3_MEDIA_TYPE", 12, 2163, 1, 12);
        row("tray3 other reads plain", 0x100, "CAMERA_TRAY3_MEDIA_TYPE", 7, 2162, 1, 0);
        // Shown, never written.
        row("tray3 b5 stays", 0x100, "CAMERA_TRAY3_PAPER_SIZE", 49, 2165, 49, 49);
        // The combo falls back to Letter (12), but the store keeps 77 because the page never
        // writes the tray-3 size.
        row("tray3 unknown stays", 0x100, "CAMERA_TRAY3_PAPER_SIZE", 77, 2165, 12, 77);
    }
    void loadThenStore()
    {
        QFETCH(uint, mask);
        // The variant is reset before storing, so the row's stored value is written after the
        // reset.
        ResetForVariant(mask);
        // A fresh program's image quality (0) is one the page reads as Normal (1).
        Store(kSection, "CAMERA_IMAGE_QUALITY", 1);
        RunLoadStoreRow<CCameraDirectPriSetDlg>(kSection, kItems);
    }

    void theTemplateHasEveryControlTheTablesName()
    {
        ResetForVariant(0x100);
        ShownPage<CCameraDirectPriSetDlg> page(kProbeWindow);
        VerifyTemplateHasEveryControl(*page, g_CameraPrintTextItems);
        // The tray-3 size combo is also required to exist in the template.
        QVERIFY(page->GetDlgItem(IDC_CDP_TRAY3_SIZE));
    }

    void eachVariantShowsItsRows_data()
    {
        QTest::addColumn<uint>("mask");
        QTest::addColumn<int>("tray3");
        QTest::newRow("0x100") << 0x100u << 1;
        QTest::newRow("0x200 without tray 3") << 0x200u << 0;
        QTest::newRow("0x400") << 0x400u << 1;
        QTest::newRow("0x800") << 0x800u << 1;
    }
    // The expected state does not depend on the tray3 flag: tray-3 rows are hidden and disabled
    // with either value.
    void eachVariantShowsItsRows()
    {
        QFETCH(uint, mask);
        QFETCH(int, tray3);
        ResetForVariant(mask, tray3);
        ShownPage<CCameraDirectPriSetDlg> page(kProbeWindow);
        // True for 0x100 and 0x200, false for 0x400 and 0x800; at those two masks every row is
        // expected hidden and disabled.
        const bool cameraVariant = (mask & 0x300) != 0;
        // Walks the text table up to its kDlgTextEnd sentinel; rows whose variantMask is 0 are
        // expected hidden on every variant.
        for (const DlgTextItem* row = g_CameraPrintTextItems; row->ctrlId != kDlgTextEnd; ++row) {
            const bool shown = cameraVariant && row->variantMask != 0 && !IsCameraPrintTray3Row(row->ctrlId);
            // The control id is the failure message, so a failing row can be identified.
            QVERIFY2(page->IsShown(row->ctrlId) == shown, qPrintable(QString::number(row->ctrlId)));
            QVERIFY2(page->IsItemEnabled(row->ctrlId) == shown, qPrintable(QString::number(row->ctrlId)));
        }
        if (cameraVariant) {
            QCOMPARE(page->GetDlgItemText(2135), StringByKey(QStringLiteral("STR_CDP_RAD_TRAY1")));
            QCOMPARE(page->GetDlgItemText(kGlossy2), StringByKey(QStringLiteral("STR_CDP_RAD_PAPER_TYPE_GLOSSY_2")));
        }
    }

    // Expects the tray-2 size row to move up by rise2 into the space of the hidden paper-type row,
    // and tray 3 to move up by rise2 plus rise3. For example, if the type row's top is at 100 and
    // the size label's top is at 130, rise2 is 30.
    void trayRowsCloseUpOverTheHiddenPaperTypeRows()
    {
        ResetForVariant(0x100);
        // The template's geometry, as a page that is not set up keeps it.
        CCameraDirectPriSetDlg blank;
        const auto rectOf = [](const qnk::DialogCore& page, int id) { return page.GetDlgItem(id)->geometry(); };
        const QRect typeRow2 = rectOf(blank, IDC_CDP_TRAY2_TYPE_LABEL)
                                   .united(rectOf(blank, IDC_CDP_TRAY2_PLAIN))
                                   .united(rectOf(blank, IDC_CDP_TRAY2_RECYCLED));
        const int rise2 = rectOf(blank, IDC_CDP_TRAY2_SIZE_LABEL).top() - typeRow2.top();
        const int rise3 = rectOf(blank, IDC_CDP_TRAY3_SIZE_LABEL).top() - rectOf(blank, IDC_CDP_TRAY3_TYPE_LABEL).top();
        QVERIFY(rise2 > 0 && rise3 > 0);

        ShownPage<CCameraDirectPriSetDlg> page(kProbeWindow);
        // At scale 1.0, template pixel distances can be compared directly with the laid-out page.
        QCOMPARE(page->ScaleRatio(), 1.0);
        QCOMPARE(rectOf(*page, IDC_CDP_TRAY2_SIZE_LABEL).top(), typeRow2.top());
        QCOMPARE(rectOf(*page, IDC_CDP_TRAY2_SIZE).top(), rectOf(blank, IDC_CDP_TRAY2_SIZE).top() - rise2);
        QCOMPARE(rectOf(*page, IDC_CDP_TRAY2_FRAME).height(), rectOf(blank, IDC_CDP_TRAY2_FRAME).height() - rise2);
        QCOMPARE(rectOf(*page, IDC_CDP_TRAY3_FRAME).top(), rectOf(blank, IDC_CDP_TRAY3_FRAME).top() - rise2);
        QCOMPARE(rectOf(*page, IDC_CDP_TRAY3_SIZE).top(), rectOf(blank, IDC_CDP_TRAY3_SIZE).top() - rise2 - rise3);
        QCOMPARE(page->height(), blank.height() - rise2 - rise3);
        QCOMPARE(page->SavedWindowRect().height(), blank.height() - rise2 - rise3);
        // The tray-2 frame still holds its size row, and the page still holds the frames.
        QVERIFY(rectOf(*page, IDC_CDP_TRAY2_FRAME).contains(rectOf(*page, IDC_CDP_TRAY2_SIZE)));
        QVERIFY(rectOf(*page, IDC_CDP_TRAY2_FRAME).contains(rectOf(*page, IDC_CDP_TRAY2_SIZE_LABEL)));
        QVERIFY(page->rect().contains(rectOf(*page, IDC_CDP_TRAY3_FRAME)));
        // The page is shown so that the layout is checked as it is drawn.
        page.window.show();
        ExpectReadable(*page);
    }

    // With fax country 0, a dropped size falls back to A4 (2). Plain paper offers the common list
    // in the order Letter, A4, 4, 24, 3.
    void tray1SizesFollowTheMediaType()
    {
        ResetForVariant(0x100);
        Store(kSection, "CAMERA_TRAY1_MEDIA_TYPE", 0);
        Store(kSection, "CAMERA_TRAY1_PAPER_SIZE", 2);
        SetFaxCountry(0);
        ShownPage<CCameraDirectPriSetDlg> page(kProbeWindow);
        const QList<int> common{12, 2, 4, 24, 3};
        QCOMPARE(Offered(*page, IDC_CDP_TRAY1_SIZE), common);
        QCOMPARE(page->MediaClass(), QLatin1String(kCameraMediaOther));

        // Glossy: the glossy sizes join, A4 stays chosen.
        page->GetDlgItemAs<QAbstractButton>(kGlossy)->click();
        // Glossy appends five sizes, ten in all. A4 is in both lists, so it stays selected.
        QCOMPARE(Offered(*page, IDC_CDP_TRAY1_SIZE), (common + QList<int>{44, 51, 52, 53, 54}));
        QCOMPARE(ControlState(*page, IDC_CDP_TRAY1_SIZE), 2);
        ChooseTray1Size(*page, 44);
        QCOMPARE(page->Tray1PaperSize(), 44);
        // Glossy 2 is the same class: the 4x6 inch size stays.
        page->GetDlgItemAs<QAbstractButton>(kGlossy2)->click();
        QCOMPARE(ControlState(*page, IDC_CDP_TRAY1_SIZE), 44);
        // Plain drops the glossy sizes; outside the Letter countries A4 takes the place.
        page->GetDlgItemAs<QAbstractButton>(kPlain)->click();
        QCOMPARE(Offered(*page, IDC_CDP_TRAY1_SIZE), common);
        QCOMPARE(ControlState(*page, IDC_CDP_TRAY1_SIZE), 2);
        QCOMPARE(page->Tray1PaperSize(), 2);
        // Postcard: the common sizes and the Japanese postcard.
        page->GetDlgItemAs<QAbstractButton>(kPostcard)->click();
        // Postcard adds only 36 to the common list. Saving then stores type 5 and size 36.
        QCOMPARE(Offered(*page, IDC_CDP_TRAY1_SIZE), common + QList<int>{36});
        ChooseTray1Size(*page, 36);
        QCOMPARE(page->SaveSettings(nullptr), QNK_OK);
        QCOMPARE(Stored(kSection, "CAMERA_TRAY1_MEDIA_TYPE"), 5);
        QCOMPARE(Stored(kSection, "CAMERA_TRAY1_PAPER_SIZE"), 36);
    }

    void aDroppedSizeFallsBackByTheFaxCountry_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("selected");
        QTest::newRow("country 39") << 39 << 12;
        QTest::newRow("country 5") << 5 << 12;
        QTest::newRow("country 0") << 0 << 2;
        QTest::newRow("country 38") << 38 << 2;
    }
    // The stored glossy size 44 is not in thick's list, so clicking thick makes the page choose
    // the country's fallback size.
    void aDroppedSizeFallsBackByTheFaxCountry()
    {
        QFETCH(int, country);
        QFETCH(int, selected);
        ResetForVariant(0x200);
        Store(kSection, "CAMERA_TRAY1_MEDIA_TYPE", 2);
        Store(kSection, "CAMERA_TRAY1_PAPER_SIZE", 44);
        SetFaxCountry(country);
        ShownPage<CCameraDirectPriSetDlg> page(kProbeWindow);
        QCOMPARE(ControlState(*page, IDC_CDP_TRAY1_SIZE), 44);
        page->GetDlgItemAs<QAbstractButton>(kThick)->click();
        QCOMPARE(ControlState(*page, IDC_CDP_TRAY1_SIZE), selected);
        QCOMPARE(page->Tray1PaperSize(), selected);
    }

    // A refill when the media class has not changed keeps the unsaved tray-2 choice (12). After a
    // class change, tray 2 is refilled from the stored 2 and tray 1 gets glossy's ten sizes.
    void theUserPagesRefillKeepsTheListsOfTheOtherMedia()
    {
        ResetForVariant(0x100);
        Store(kSection, "CAMERA_TRAY1_MEDIA_TYPE", 0);
        Store(kSection, "CAMERA_TRAY2_PAPER_SIZE", 2);
        ShownPage<CCameraDirectPriSetDlg> page(kProbeWindow);
        // The refill is called through the PresetZoomFollower reference, the same way the user
        // page calls it.
        PresetZoomFollower& asFollower = *page;
        // The user's tray-2 choice, not yet stored.
        auto* tray2 = page->GetDlgItemAs<QComboBox>(IDC_CDP_TRAY2_SIZE);
        tray2->setCurrentIndex(tray2->findData(12));
        // Plain paper is already listed: the refill changes nothing, tray 2 included.
        asFollower.RefillPaperSizeLists();
        QCOMPARE(ControlState(*page, IDC_CDP_TRAY2_SIZE), 12);
        // For glossy paper both lists are filled again, tray 2 from the stored choice.
        page->GetDlgItemAs<QAbstractButton>(kGlossy)->click();
        tray2->setCurrentIndex(tray2->findData(12));
        asFollower.RefillPaperSizeLists();
        QCOMPARE(ControlState(*page, IDC_CDP_TRAY2_SIZE), 2);
        QCOMPARE(Offered(*page, IDC_CDP_TRAY1_SIZE).size(), 10);
    }

    // Setup never ran on this page, so the refill fills no list and leaves the media class empty.
    void aPageNotSetUpIgnoresTheRefill()
    {
        ResetForVariant(0x100);
        CCameraDirectPriSetDlg page;
        PresetZoomFollower& asFollower = page;
        asFollower.RefillPaperSizeLists();
        QCOMPARE(page.GetDlgItemAs<QComboBox>(IDC_CDP_TRAY1_SIZE)->count(), 0);
        QVERIFY(page.MediaClass().isEmpty());
    }

    // The stored 49 is listed after Letter and A4. Choosing Letter and saving still leaves 49 in
    // the store.
    void theTray3SizeIsNeverWritten()
    {
        ResetForVariant(0x200);
        Store(kSection, "CAMERA_TRAY3_PAPER_SIZE", 49);
        ShownPage<CCameraDirectPriSetDlg> page(kProbeWindow);
        auto* tray3 = page->GetDlgItemAs<QComboBox>(IDC_CDP_TRAY3_SIZE);
        QCOMPARE(Offered(*page, IDC_CDP_TRAY3_SIZE), (QList<int>{12, 2, 49}));
        tray3->setCurrentIndex(0);
        // Emitted by hand so the page handles it as a user's choice, as ChooseTray1Size does.
        Q_EMIT tray3->activated(0);
        QCOMPARE(page->SaveSettings(nullptr), QNK_OK);
        QCOMPARE(Stored(kSection, "CAMERA_TRAY3_PAPER_SIZE"), 49);
    }

    // Saves an image of the page for mask 0x400 and for mask 0x100, each under its own name.
    void screenshots()
    {
        for (const auto& [mask, name] : {std::pair<uint, const char*>{0x400, "camera_print_page"},
                                         std::pair<uint, const char*>{0x100, "camera_print_page_0x100"}}) {
            ResetForVariant(mask);
            ShownPage<CCameraDirectPriSetDlg> page(kProbeWindow);
            page.window.show();
            ExpectReadableAndSave(*page, QString::fromLatin1(name));
        }
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(CameraPrintSetTest)
#include "camera_print_set_qtest.moc"
