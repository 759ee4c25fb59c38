// The paper settings page and the custom paper size dialog on real widgets, under the variants
// whose rows differ: load -> store over every item, the rows each variant and device shows, the
// size lists following the media radios, the custom size dialog from the size combos (Cancel,
// OK, and Custom chosen again), its four checks, and the page's height following tray 3.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <optional>

#include "app/my_combo_box.h"
#include "core/app.h"
#include "core/text_table.h"
#include "model/paper_set_tables.h"
#include "model/setting_store.h"
#include "pages/machine/custom_paper_size_dlg.h"
#include "pages/machine/paper_set_dlg.h"
#include "platform/widgets/message_box.h"
#include "platform/win_types.h"
#include "support/page_screenshot.h"

namespace {

// Section names for the settings store: the page's five items live under kPaper, and the custom
// dialog keeps one width and one length per tray under kCustom as PAPER_TRAYn_CUSTOM_X and _Y.
const QString kPaper = QStringLiteral("PAPER_SET_DLG");
const QString kCustom = QStringLiteral("CUSTOM_PAPER_SIZE_DLG");
// The order here is the index order of Items: 0 tray 1 media, 1 tray 1 size, 2 tray 2 media, 3
// tray 2 size, 4 tray 3 media. StoreItems, StoredItems and every Items literal in the test rows
// are read in this order.
const char* const kItems[] = {"PAPER_TRAY1_MEDIA_TYPE", "PAPER_TRAY1_PAPER_SIZE", "PAPER_TRAY2_MEDIA_TYPE",
                              "PAPER_TRAY2_PAPER_SIZE", "PAPER_TRAY3_MEDIA_TYPE"};
using Items = std::array<int, 5>;

// Keeps the current model code and changes only the mask, so the identity stays that of init's
// fresh program. The rows use 22 where Oficio (27) is offered under 0x200 and 10 or 39 where it is
// refused. Call it before Create, since the page reads all of this while it is built.
void SetVariant(std::uint32_t mask, int faxCountry = 39, bool hasTray3 = true)
{
    theApp.SetIdentityForTest(theApp.m_wModelCode, mask);
    // OR-ing adds service-man mode and leaves any other state bits alone;
    // layoutOnlyInServiceManMode clears it again afterwards to see the layout left untouched.
    theApp.m_dwState |= STATE_SERVICE_MAN;
    theApp.m_bHasTray3 = hasTray3 ? 1 : 0;
    SetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_FAX_PTT_SET"), faxCountry);
}

// Writes values[i] under kItems[i]. The page loads these on Create, so it must run before the page
// is created to be seen by it.
void StoreItems(const Items& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        SetSettingInt(kPaper, QString::fromLatin1(kItems[i]), values[i]);
}

Items StoredItems()
{
    Items values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = GetSettingInt(kPaper, QString::fromLatin1(kItems[i]));
    return values;
}

// Lists each item's data in list order; when no combo of that id is found the guard leaves the
// list empty rather than dereferencing.
QList<int> ComboSizes(const CPaperSetDlg& page, int comboId)
{
    QList<int> sizes;
    const auto* combo = page.GetDlgItemAs<CMyComboBox>(comboId);
    for (int i = 0; combo && i < combo->count(); ++i)
        sizes << combo->ItemData(i);
    return sizes;
}

// No guard here: the combo must exist, and its current index is passed straight to ItemData.
int SelectedSize(const CPaperSetDlg& page, int comboId)
{
    const auto* combo = page.GetDlgItemAs<CMyComboBox>(comboId);
    return combo->ItemData(combo->currentIndex());
}

// The user picks a size in the drop-down.
void ChooseSize(CPaperSetDlg& page, int comboId, int size)
{
    // setCurrentIndex alone does not emit QComboBox::activated, which Qt emits only for a user's
    // choice; the explicit emit below is what makes the page react, and without it the custom
    // dialog would never open.
    auto* combo = page.GetDlgItemAs<CMyComboBox>(comboId);
    const int index = combo->findData(size);
    // QVERIFY2 returns from this function on failure, so a size missing from the list never
    // reaches setCurrentIndex(-1).
    QVERIFY2(index >= 0, qPrintable(QString::number(size)));
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

// click() toggles the radio and emits its signals as a user's click does, so the page's media
// handlers run.
void Click(CPaperSetDlg& page, int radioId)
{
    page.GetDlgItemAs<QRadioButton>(radioId)->click();
}

// The next custom size dialog gets these texts and then OK, or Cancel when x is null.
void AnswerCustomSize(const char* x, const char* y, QList<int>* trays = nullptr)
{
    // The script waits in a queue until the next modal dialog runs it; cleanup fails the test if
    // one is left, so each call must be followed by a choice that opens the dialog. The lambda
    // captures by value because it runs after this function returns; x and y point at string
    // literals, and trays must outlive the dialog.
    qnk::DialogBase::ScriptNextModalForTest([=](qnk::DialogBase& d) {
        // A reference dynamic_cast throws std::bad_cast if the next modal dialog is not the custom
        // size dialog.
        auto& dialog = dynamic_cast<CCustomPaperSizeDlg&>(d);
        // Records the tray the page handed the dialog; customSizeFromTheCombo expects 1 then 2.
        if (trays)
            *trays << dialog.m_nTray;
        if (!x) {
            dialog.SendCommand(IDC_CPS_CANCEL);
            return;
        }
        dialog.SetDlgItemText(IDC_CPS_X, QString::fromLatin1(x));
        dialog.SetDlgItemText(IDC_CPS_Y, QString::fromLatin1(y));
        dialog.SendCommand(IDC_CPS_OK);
    });
}

// Measured on the scroller's content, which is what Relayout resizes; the page's own height stays
// as set.
int ContentHeight(const CPaperSetDlg& page)
{
    return page.Scroller().Content().height();
}

}  // namespace

class PaperSetTest : public QObject {
    Q_OBJECT

private:
    // Emplaced fresh in init and reset in cleanup, so records() holds only the message boxes of
    // the current test.
    std::optional<qnk::MessageBoxScript> m_boxes;

private Q_SLOTS:
    void init()
    {
        theApp.ResetForTest();
        ResetSettingTablesToDefaults();
        // The table comes from the source tree, so texts such as "Envelope" and the message keys
        // resolve; the test function fails if it cannot load.
        QCOMPARE(LoadStringTableFromFileForTest(QStringLiteral(QNK_SOURCE_DIR "/resources/text/RN-QT52QNRSTR.tbl")), 0);
        m_boxes.emplace();
    }

    void cleanup()
    {
        // Checked before clearing: an unused script fails this test instead of answering a dialog
        // in the next one.
        QCOMPARE(qnk::DialogBase::PendingModalScriptsForTest(), std::size_t{0});
        qnk::DialogBase::ClearModalScriptsForTest();
        m_boxes.reset();
        theApp.ResetForTest();
    }

    // Each row stores five values, creates the page and stores it back. Traced cases: media 99, 3
    // and 7 store as 0; media 6 on tray 1 with size 12 becomes 30, and media 5 on tray 2 with size
    // 2 becomes 36, the heads of the lists sizeListsFollowTheMedia sees; 39 stays under both. An
    // unknown size becomes 2 under country 10 and 12 under 39. Under 0x800, tray 2 media 5 turns
    // size 12 into 39, and hidden rows keep their values.
    void loadThenStoreEveryItem_data()
    {
        QTest::addColumn<uint>("mask");
        QTest::addColumn<int>("country");
        QTest::addColumn<Items>("stored");
        QTest::addColumn<Items>("expected");
        QTest::newRow("defaults") << 0x400u << 39 << Items{0, 12, 0, 12, 0} << Items{0, 12, 0, 12, 0};
        QTest::newRow("every medium kept") << 0x400u << 39 << Items{11, 25, 19, 24, 18} << Items{11, 25, 19, 24, 18};
        QTest::newRow("unknown media are plain") << 0x400u << 39 << Items{99, 12, 3, 12, 7} << Items{0, 12, 0, 12, 0};
        QTest::newRow("envelope takes its first size") << 0x400u << 39 << Items{6, 12, 5, 2, 0} << Items{6, 30, 5, 36, 0};
        QTest::newRow("custom stays") << 0x400u << 39 << Items{6, 39, 5, 39, 0} << Items{6, 39, 5, 39, 0};
        QTest::newRow("an unknown size takes the default") << 0x400u << 10 << Items{0, 99, 0, 11, 0} << Items{0, 2, 0, 2, 0};
        QTest::newRow("Letter by default in the USA") << 0x400u << 39 << Items{0, -1, 0, 26, 0} << Items{0, 12, 0, 12, 0};
        QTest::newRow("0x200 refuses Oficio outside Mexico") << 0x200u << 10 << Items{0, 27, 0, 12, 0} << Items{0, 2, 0, 12, 0};
        QTest::newRow("0x200 offers Oficio in Mexico") << 0x200u << 22 << Items{0, 27, 0, 12, 0} << Items{0, 27, 0, 12, 0};
        QTest::newRow("0x800 tray 2 postcard: only Custom") << 0x800u << 39 << Items{0, 27, 5, 12, 0} << Items{0, 27, 5, 39, 0};
        // Rows hidden under 0x800 keep what they loaded.
        QTest::newRow("0x800 hidden media kept") << 0x800u << 39 << Items{18, 12, 19, 2, 19} << Items{18, 12, 19, 2, 19};
    }

    // failing starts at the page and must come back unchanged; the tray size members must agree
    // with what was stored, and no message box may appear.
    void loadThenStoreEveryItem()
    {
        QFETCH(uint, mask);
        QFETCH(int, country);
        QFETCH(Items, stored);
        QFETCH(Items, expected);
        SetVariant(mask, country);
        StoreItems(stored);
        CPaperSetDlg page;
        QVERIFY(page.Create(nullptr));
        QWidget* failing = &page;
        QCOMPARE(page.SaveSettings(&failing), QNK_OK);
        QCOMPARE(failing, &page);  // never a failing control
        QCOMPARE(StoredItems(), expected);
        QCOMPARE(page.m_nTray1Size, expected[1]);
        QCOMPARE(page.m_nTray2Size, expected[3]);
        QVERIFY(m_boxes->records().empty());
    }

    // An empty size combo stores -1. CheckRadioButton is given 0, an id outside tray 2's range,
    // yet tray 2's media still stores 0.
    void nothingSelectedStoresMinusOne()
    {
        SetVariant(0x400);
        CPaperSetDlg page;
        QVERIFY(page.Create(nullptr));
        page.GetDlgItemAs<QComboBox>(IDC_PSS_TRAY1_SIZE)->setCurrentIndex(-1);
        page.CheckRadioButton(IDC_PSS_TRAY2_PLAIN, IDC_PSS_TRAY2_POSTCARD, 0);
        QCOMPARE(page.SaveSettings(nullptr), QNK_OK);
        QCOMPARE(StoredItems(), (Items{0, -1, 0, 12, 0}));
    }

    // Shown rows must be shown and enabled, hidden ones neither. 0x200 hides tray 2's media and
    // tray 3 even with tray 3 present; 0x800 hides tray 1's transparency and special rows as well.
    void rowsShownPerVariantAndDevice_data()
    {
        QTest::addColumn<uint>("mask");
        QTest::addColumn<bool>("hasTray3");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QList<int>>("hidden");
        const QList<int> tray2Media = {IDC_PSS_TRAY2_MEDIA_FRAME, IDC_PSS_TRAY2_PLAIN, IDC_PSS_TRAY2_POSTCARD};
        const QList<int> tray3 = {IDC_PSS_TRAY3_FRAME, IDC_PSS_TRAY3_PLAIN, IDC_PSS_TRAY3_SPECIAL};
        const QList<int> always = {IDC_PSS_TRAY1_FRAME, IDC_PSS_TRAY1_PLAIN, IDC_PSS_TRAY1_ENVELOPE,
                                   IDC_PSS_TRAY1_SIZE, IDC_PSS_TRAY2_FRAME, IDC_PSS_TRAY2_SIZE};
        QTest::newRow("0x400 with tray 3")
            << 0x400u << true << always + tray2Media + tray3 + QList<int>{IDC_PSS_TRAY1_SINGLE_SIDE}
            << QList<int>{IDC_PSS_TRAY1_TRANSPARENCY};
        QTest::newRow("0x400 without tray 3")
            << 0x400u << false << always + tray2Media << tray3 + QList<int>{IDC_PSS_TRAY1_TRANSPARENCY};
        QTest::newRow("0x800") << 0x800u << true << always
                               << tray2Media + tray3 + QList<int>{IDC_PSS_TRAY1_TRANSPARENCY, IDC_PSS_TRAY1_SPECIAL};
        QTest::newRow("0x200") << 0x200u << true << always + QList<int>{IDC_PSS_TRAY1_TRANSPARENCY}
                               << tray2Media + tray3 + QList<int>{IDC_PSS_TRAY1_SINGLE_SIDE};
    }

    void rowsShownPerVariantAndDevice()
    {
        QFETCH(uint, mask);
        QFETCH(bool, hasTray3);
        QFETCH(QList<int>, shown);
        QFETCH(QList<int>, hidden);
        SetVariant(mask, 39, hasTray3);
        CPaperSetDlg page;
        QVERIFY(page.Create(nullptr));
        for (int id : shown) {
            QVERIFY2(page.IsShown(id) && page.IsItemEnabled(id), qPrintable(QString::number(id)));
        }
        for (int id : hidden) {
            QVERIFY2(!page.IsShown(id) && !page.IsItemEnabled(id), qPrintable(QString::number(id)));
        }
        // The envelope radio's text comes from the loaded table, so this also checks that set-up
        // applied the texts.
        QCOMPARE(page.GetDlgItemText(IDC_PSS_TRAY1_ENVELOPE), QStringLiteral("Envelope"));
    }

    // Under country 10 with tray 1 at size 4 (A5): Thick keeps the 12-size list and A5; Envelope
    // swaps in 30-34 plus Custom, selects 30 and sets the envelope class; Plain then selects A4
    // (2), not the earlier A5. Tray 2 Postcard gives 36, 37 and Custom, and Glossy then falls to
    // A4, so the stored items end as 0, 2, 2, 2, 0.
    void sizeListsFollowTheMedia()
    {
        SetVariant(0x400, 10);
        StoreItems({0, 4, 0, 12, 0});
        CPaperSetDlg page;
        QVERIFY(page.Create(nullptr));
        QCOMPARE(SelectedSize(page, IDC_PSS_TRAY1_SIZE), 4);

        Click(page, IDC_PSS_TRAY1_THICK);  // ordinary to ordinary: list and size stay
        QCOMPARE(SelectedSize(page, IDC_PSS_TRAY1_SIZE), 4);
        QCOMPARE(ComboSizes(page, IDC_PSS_TRAY1_SIZE).size(), 12);

        Click(page, IDC_PSS_TRAY1_ENVELOPE);
        QCOMPARE(ComboSizes(page, IDC_PSS_TRAY1_SIZE), (QList<int>{30, 31, 32, 33, 34, 39}));
        QCOMPARE(SelectedSize(page, IDC_PSS_TRAY1_SIZE), 30);
        QCOMPARE(page.m_nTray1MediaClass, MEDIA_CLASS_ENVELOPE);

        Click(page, IDC_PSS_TRAY1_PLAIN);
        QCOMPARE(SelectedSize(page, IDC_PSS_TRAY1_SIZE), PAPER_SIZE_A4);  // not A5 again

        Click(page, IDC_PSS_TRAY2_POSTCARD);
        QCOMPARE(ComboSizes(page, IDC_PSS_TRAY2_SIZE), (QList<int>{36, 37, 39}));
        Click(page, IDC_PSS_TRAY2_GLOSSY);
        QCOMPARE(SelectedSize(page, IDC_PSS_TRAY2_SIZE), PAPER_SIZE_A4);
        QCOMPARE(qnk::DialogBase::PendingModalScriptsForTest(), std::size_t{0});

        QCOMPARE(page.SaveSettings(nullptr), QNK_OK);
        QCOMPARE(StoredItems(), (Items{0, 2, 2, 2, 0}));
    }

    // The user page asks for the lists again when the fax country's rules may have changed.
    void refillFollowsTheFaxCountry()
    {
        // Country 22 under 0x200 offers Oficio (27), stored here as tray 1's size; the country is
        // then changed to 39 behind the page's back.
        SetVariant(0x200, 22);
        StoreItems({0, 27, 0, 12, 0});
        CPaperSetDlg page;
        QVERIFY(page.Create(nullptr));
        QVERIFY(ComboSizes(page, IDC_PSS_TRAY1_SIZE).contains(PAPER_SIZE_OFICIO));
        SetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_FAX_PTT_SET"), 39);
        // Called through the PresetZoomFollower base, the way the user page reaches it; the refill
        // drops Oficio and moves the selection and m_nTray1Size to Letter.
        static_cast<PresetZoomFollower&>(page).RefillPaperSizeLists();
        QVERIFY(!ComboSizes(page, IDC_PSS_TRAY1_SIZE).contains(PAPER_SIZE_OFICIO));
        QCOMPARE(SelectedSize(page, IDC_PSS_TRAY1_SIZE), PAPER_SIZE_LETTER);
        QCOMPARE(page.m_nTray1Size, PAPER_SIZE_LETTER);
    }

    // Cancel on tray 1's Custom puts the combo and m_nTray1Size back to 4. OK on tray 2 writes 100
    // x 250 to kCustom at once, leaves tray 1's width at 210 and the page item at 12 until
    // SaveSettings. A second OK overwrites the width with 120; a Cancel after Custom was already
    // chosen leaves Custom selected.
    void customSizeFromTheCombo()
    {
        SetVariant(0x400);
        StoreItems({0, 4, 0, 12, 0});
        CPaperSetDlg page;
        QVERIFY(page.Create(nullptr));

        QList<int> trays;
        AnswerCustomSize(nullptr, nullptr, &trays);
        ChooseSize(page, IDC_PSS_TRAY1_SIZE, PAPER_SIZE_CUSTOM);
        QCOMPARE(SelectedSize(page, IDC_PSS_TRAY1_SIZE), 4);  // Cancel: back to A5
        QCOMPARE(page.m_nTray1Size, 4);

        AnswerCustomSize("100", "250", &trays);
        ChooseSize(page, IDC_PSS_TRAY2_SIZE, PAPER_SIZE_CUSTOM);
        QCOMPARE(trays, (QList<int>{1, 2}));
        QCOMPARE(SelectedSize(page, IDC_PSS_TRAY2_SIZE), PAPER_SIZE_CUSTOM);
        // Stored at once, whether the page is stored or not.
        QCOMPARE(GetSettingInt(kCustom, QStringLiteral("PAPER_TRAY2_CUSTOM_X")), 100);
        QCOMPARE(GetSettingInt(kCustom, QStringLiteral("PAPER_TRAY2_CUSTOM_Y")), 250);
        QCOMPARE(GetSettingInt(kCustom, QStringLiteral("PAPER_TRAY1_CUSTOM_X")), 210);
        QCOMPARE(GetSettingInt(kPaper, QStringLiteral("PAPER_TRAY2_PAPER_SIZE")), 12);

        // Custom chosen again and confirmed, then again and cancelled: Custom stays.
        AnswerCustomSize("120", "200");
        ChooseSize(page, IDC_PSS_TRAY2_SIZE, PAPER_SIZE_CUSTOM);
        AnswerCustomSize(nullptr, nullptr);
        ChooseSize(page, IDC_PSS_TRAY2_SIZE, PAPER_SIZE_CUSTOM);
        QCOMPARE(SelectedSize(page, IDC_PSS_TRAY2_SIZE), PAPER_SIZE_CUSTOM);
        QCOMPARE(page.m_nTray2Size, PAPER_SIZE_CUSTOM);
        QCOMPARE(GetSettingInt(kCustom, QStringLiteral("PAPER_TRAY2_CUSTOM_X")), 120);

        // An ordinary size opens nothing.
        ChooseSize(page, IDC_PSS_TRAY2_SIZE, 25);
        QCOMPARE(page.m_nTray2Size, 25);
        // After an ordinary choice the combo's remembered selection equals its current index.
        QCOMPARE(page.GetDlgItemAs<CMyComboBox>(IDC_PSS_TRAY2_SIZE)->m_nLastSel,
                 page.GetDlgItemAs<CMyComboBox>(IDC_PSS_TRAY2_SIZE)->currentIndex());
        QCOMPARE(page.SaveSettings(nullptr), QNK_OK);
        QCOMPARE(StoredItems(), (Items{0, 4, 0, 25, 0}));
        QVERIFY(m_boxes->records().empty());
    }

    // Limits as the rows trace them: width 92 to 216 on both trays, length 148 to 356 on tray 1
    // and 148 to 297 on tray 2. Empty text, a letter or a minus sign fail, and when both fields
    // are wrong the width is reported.
    void customSizeChecks_data()
    {
        QTest::addColumn<int>("tray");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<int>("failing");  // 0: accepted
        QTest::newRow("smallest") << 1 << "92" << "148" << 0;
        QTest::newRow("largest tray 1") << 1 << "216" << "356" << 0;
        QTest::newRow("largest tray 2") << 2 << "216" << "297" << 0;
        QTest::newRow("300 long on tray 1") << 1 << "100" << "300" << 0;
        QTest::newRow("300 long on tray 2") << 2 << "100" << "300" << IDC_CPS_Y;
        QTest::newRow("too narrow") << 1 << "91" << "200" << IDC_CPS_X;
        QTest::newRow("too wide") << 2 << "217" << "200" << IDC_CPS_X;
        QTest::newRow("too short") << 1 << "100" << "147" << IDC_CPS_Y;
        QTest::newRow("width not digits") << 1 << "1a0" << "200" << IDC_CPS_X;
        QTest::newRow("length not digits") << 2 << "100" << "-20" << IDC_CPS_Y;
        QTest::newRow("empty width") << 1 << "" << "200" << IDC_CPS_X;
        QTest::newRow("empty length") << 2 << "100" << "" << IDC_CPS_Y;
        QTest::newRow("both wrong: width first") << 1 << "1000" << "x" << IDC_CPS_X;
    }

    // The dialog is run directly, without the page. The script checks the 210 x 297 start texts,
    // enters the row's values and presses OK; if the dialog is still open it records the focus and
    // selected text, then cancels so DoModal returns.
    void customSizeChecks()
    {
        QFETCH(int, tray);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(int, failing);
        SetVariant(0x400);
        // Tray 1 and any other tray value pick different key prefixes; the rows use only 1 and 2.
        const QString prefix = tray == 1 ? QStringLiteral("PAPER_TRAY1_CUSTOM_") : QStringLiteral("PAPER_TRAY2_CUSTOM_");
        CCustomPaperSizeDlg dialog;
        dialog.m_nTray = tray;
        QWidget* focused = nullptr;
        QString selected;
        bool endedAfterOk = false;
        qnk::DialogBase::ScriptNextModalForTest([&](qnk::DialogBase& d) {
            QCOMPARE(d.GetDlgItemText(IDC_CPS_X), QStringLiteral("210"));
            QCOMPARE(d.GetDlgItemText(IDC_CPS_Y), QStringLiteral("297"));
            d.SetDlgItemText(IDC_CPS_X, x);
            d.SetDlgItemText(IDC_CPS_Y, y);
            d.SendCommand(IDC_CPS_OK);
            endedAfterOk = d.IsEnded();
            focused = d.focusWidget();
            if (auto* edit = qobject_cast<QLineEdit*>(focused))
                selected = edit->selectedText();
            if (!d.IsEnded())
                d.SendCommand(IDC_CPS_CANCEL);
        });
        const int result = dialog.DoModal();
        if (failing == 0) {
            QCOMPARE(result, IDOK);
            QVERIFY(m_boxes->records().empty());
            QCOMPARE(GetSettingInt(kCustom, prefix + QLatin1Char('X')), x.toInt());
            QCOMPARE(GetSettingInt(kCustom, prefix + QLatin1Char('Y')), y.toInt());
            return;
        }
        // A failed check shows exactly one message box owned by the dialog with the invalid-range
        // text, focuses the failing edit with all its text selected, and stores nothing, so the
        // defaults 210 and 297 remain.
        QVERIFY(!endedAfterOk);
        QCOMPARE(result, IDCANCEL);
        QCOMPARE(m_boxes->records().size(), std::size_t{1});
        QCOMPARE(m_boxes->records()[0].owner, &dialog);
        QCOMPARE(m_boxes->records()[0].text, StringByKey(QStringLiteral("STR_MSG_INVALID_RANGE_VALUE")));
        QCOMPARE(focused, dialog.GetDlgItem(failing));
        QCOMPARE(selected, dialog.GetDlgItemText(failing));
        QCOMPARE(GetSettingInt(kCustom, prefix + QLatin1Char('X')), 210);  // nothing stored
        QCOMPARE(GetSettingInt(kCustom, prefix + QLatin1Char('Y')), 297);
    }

    // Initialise builds the dialog without running it, enough to read its texts and type into it.
    // The length range label follows the tray's limit.
    void customSizeTextsAndLimitsFollowTheTray()
    {
        SetVariant(0x400);
        for (int tray : {1, 2}) {
            CCustomPaperSizeDlg dialog;
            dialog.m_nTray = tray;
            QVERIFY(dialog.Initialise());
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Custom paper size"));
            QCOMPARE(dialog.GetDlgItemText(IDC_CPS_Y_RANGE), tray == 1 ? QStringLiteral("(148-356)") : QStringLiteral("(148-297)"));
            auto* edit = dialog.GetDlgItemAs<QLineEdit>(IDC_CPS_X);
            edit->setFocus();
            edit->selectAll();
            // The width edit refuses the 'a' and the trailing '4', leaving "123".
            QTest::keyClicks(edit, QStringLiteral("12a34"));
            QCOMPARE(edit->text(), QStringLiteral("123"));
        }
    }

    // band is the drop from tray 2's frame foot to tray 3's. Losing tray 3 shrinks the content by
    // band and regaining it restores the full height; a Relayout with no change moves nothing, and
    // three cycles show no drift. The saved window rect starts at the full height.
    void heightFollowsTrayThree()
    {
        SetVariant(0x400, 39, true);
        CPaperSetDlg page;
        QVERIFY(page.Create(nullptr));
        const int full = ContentHeight(page);
        const int band = page.GetDlgItem(IDC_PSS_TRAY3_FRAME)->geometry().bottom() -
                         page.GetDlgItem(IDC_PSS_TRAY2_FRAME)->geometry().bottom();
        QVERIFY(band > 0);
        QCOMPARE(page.SavedWindowRect().height(), full);
        page.Relayout();  // no change of tray 3: nothing moves
        QCOMPARE(ContentHeight(page), full);
        for (int cycle = 0; cycle < 3; ++cycle) {
            theApp.m_bHasTray3 = 0;
            page.Relayout();
            QCOMPARE(ContentHeight(page), full - band);
            QVERIFY(!page.IsShown(IDC_PSS_TRAY3_FRAME));
            page.Relayout();
            QCOMPARE(ContentHeight(page), full - band);
            theApp.m_bHasTray3 = 1;
            page.Relayout();
            QCOMPARE(ContentHeight(page), full);
            QVERIFY(page.IsShown(IDC_PSS_TRAY3_SPECIAL));
        }
    }

    // 0x800 never shows tray 3's rows, so the content ends at tray 2's frame and toggling tray 3
    // changes nothing.
    void withoutTrayThreeRowsThePageLosesTheirBandOnce()
    {
        SetVariant(0x800, 39, true);
        CPaperSetDlg page;
        QVERIFY(page.Create(nullptr));
        const int height = ContentHeight(page);
        const QWidget* tray2 = page.GetDlgItem(IDC_PSS_TRAY2_FRAME);
        // Height = tray 2's bottom + 1 plus the gap between tray 1's foot and tray 2's top, that
        // gap serving again as the page's foot margin.
        QCOMPARE(height, tray2->geometry().bottom() + 1 + tray2->geometry().top() - page.GetDlgItem(IDC_PSS_TRAY1_FRAME)->geometry().bottom() - 1);
        for (int download = 0; download < 2; ++download) {
            theApp.m_bHasTray3 = download % 2;
            page.Relayout();
            QCOMPARE(ContentHeight(page), height);
        }
    }

    // Variants without tray 2's media rows keep its frame and size list: the frame closes round
    // the list, and tray 3's frame and the page's foot follow it up.
    void tray2WithoutMediaRowsLeavesNoBand_data()
    {
        QTest::addColumn<uint>("mask");
        QTest::addColumn<bool>("mediaRows");
        QTest::newRow("0x400") << 0x400u << true;
        QTest::newRow("0x401") << 0x401u << true;
        QTest::newRow("0x200") << 0x200u << false;
        QTest::newRow("0x100") << 0x100u << false;
        QTest::newRow("0x800") << 0x800u << false;
    }
    // Tray 2's list keeps tray 1's margin to its frame's foot. Without media rows the list sits
    // within two of its heights of the frame's top; with them the media frame's foot margin
    // matches tray 1's. Tray 3 keeps the same gap below tray 2, and the content ends at the last
    // frame plus that gap.
    void tray2WithoutMediaRowsLeavesNoBand()
    {
        QFETCH(uint, mask);
        QFETCH(bool, mediaRows);
        SetVariant(mask, 39, true);
        CPaperSetDlg page;
        QVERIFY(page.Create(nullptr));
        QCOMPARE(page.IsShown(IDC_PSS_TRAY2_PLAIN), mediaRows);
        const QRect tray1 = page.GetDlgItem(IDC_PSS_TRAY1_FRAME)->geometry();
        const QRect tray1Size = page.GetDlgItem(IDC_PSS_TRAY1_SIZE)->geometry();
        const QRect frame = page.GetDlgItem(IDC_PSS_TRAY2_FRAME)->geometry();
        const QRect size = page.GetDlgItem(IDC_PSS_TRAY2_SIZE)->geometry();
        // The list keeps its margin to the frame's foot, as tray 1's does.
        QCOMPARE(frame.bottom() - size.bottom(), tray1.bottom() - tray1Size.bottom());
        if (!mediaRows)
            QVERIFY2(size.top() - frame.top() <= 2 * size.height(), qPrintable(QString::number(size.top() - frame.top())));
        else  // tray 2's media frame ends below its last row as tray 1's does
            QCOMPARE(page.GetDlgItem(IDC_PSS_TRAY2_MEDIA_FRAME)->geometry().bottom() - page.GetDlgItem(IDC_PSS_TRAY2_POSTCARD)->geometry().bottom(),
                     page.GetDlgItem(IDC_PSS_TRAY1_MEDIA_FRAME)->geometry().bottom() - page.GetDlgItem(IDC_PSS_TRAY1_POSTCARD)->geometry().bottom());
        const QWidget* tray3 = page.GetDlgItem(IDC_PSS_TRAY3_FRAME);
        const QRect last = page.IsShown(IDC_PSS_TRAY3_FRAME) ? tray3->geometry() : frame;
        if (page.IsShown(IDC_PSS_TRAY3_FRAME))
            QCOMPARE(tray3->geometry().top() - frame.bottom(), frame.top() - tray1.bottom());
        QCOMPARE(ContentHeight(page), last.bottom() + 1 + frame.top() - tray1.bottom() - 1);
    }

    void readableOnScreen_data()
    {
        QTest::addColumn<uint>("mask");
        QTest::newRow("0x400") << 0x400u;
        QTest::newRow("0x800") << 0x800u;
        QTest::newRow("0x200") << 0x200u;
    }

    // The page is sized to its saved rect and shown before the check; names carry the mask in hex,
    // such as paper_set_400. The custom dialog is taken on tray 2, whose length limit is the
    // shorter one.
    void readableOnScreen()
    {
        QFETCH(uint, mask);
        SetVariant(mask, 22);
        CPaperSetDlg page;
        QVERIFY(page.Create(nullptr));
        page.resize(page.SavedWindowRect().size());
        page.show();
        qnk::test::ExpectReadableAndSave(page, QStringLiteral("paper_set_%1").arg(mask, 0, 16));
        CCustomPaperSizeDlg dialog;
        dialog.m_nTray = 2;
        QVERIFY(dialog.Initialise());
        dialog.show();
        qnk::test::ExpectReadableAndSave(dialog, QStringLiteral("custom_paper_size_%1").arg(mask, 0, 16));
    }

    // Outside service-man mode the layout is left alone.
    void layoutOnlyInServiceManMode()
    {
        // Tray 3 is absent, yet its frame stays shown and the content keeps the page's own height,
        // because no relayout runs outside service-man mode.
        SetVariant(0x400, 39, false);
        theApp.m_dwState &= ~STATE_SERVICE_MAN;
        CPaperSetDlg page;
        QVERIFY(page.Create(nullptr));
        QVERIFY(page.IsShown(IDC_PSS_TRAY3_FRAME));
        QCOMPARE(ContentHeight(page), page.height());
    }
};

// The class is declared with Q_OBJECT in this .cpp, so the moc output is included at the end for
// its meta-object code.
QTEST_MAIN(PaperSetTest)
#include "paper_set_qtest.moc"
