// The fax receive page and its forwarding destination dialog, driven as the user drives them in a
// service-man variant: every item loaded and stored again (with the normalisations of values the
// controls cannot show), what each variant, country and tray set shows, the checks before a store,
// the memory-reception lock with the code dialog, the reception-window entry rules, and the
// forwarding dialog from the page and on its own.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "core/app.h"
#include "core/text_table.h"
#include "mainwnd/pass_dlg.h"
#include "model/fax_rx_texts.h"
#include "model/service_dialog_texts.h"
#include "model/setting_store.h"
#include "pages/machine/fax_rx_set_dlg.h"
#include "pages/machine/fax_rx_set_tables.h"
#include "pages/machine/forward_location_dlg.h"
#include "platform/widgets/dialog_base.h"
#include "platform/widgets/message_box.h"
#include "platform/win_types.h"
#include "support/scratch_text_table.h"
#include "support/page_probe.h"
#include "settings_page_rig.h"

namespace {

// kSection holds the page's own items. kForwardSection holds the destination dialog's items, which
// the page empties at load when forwarding is off.
const QString kSection = QStringLiteral("FAX_RX_SET_DLG");
const QString kForwardSection = QStringLiteral("FORWARD_LOCATION_DLG");
// The country used for every case outside Japan. Here the rings slider counts from 1, and with
// init's switch byte its largest value is 6.
constexpr int kOtherCountry = 10;

// Reads an integer item from the page's section.
int Item(const char* item)
{
    return GetSettingInt(kSection, QString::fromLatin1(item));
}

void SetItem(const QString& item, int value)
{
    SetSettingInt(kSection, item, value);
}

// The page takes the fax country from the user page's section, so these tests switch countries by
// writing it there before a load.
void SetCountry(int country)
{
    SetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_FAX_PTT_SET"), country);
}

// "KEY=V;KEY=V" into the page's section.
void SetItems(const QString& setup)
{
    // SkipEmptyParts lets an empty setup string or a trailing ';' set nothing. Each pair must
    // contain an '=', and a value that is not a number is written as 0 by toInt.
    for (const QString& pair : setup.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = pair.split(QLatin1Char('='));
        SetItem(parts[0], parts[1].toInt());
    }
}

// A click where a radio button or check box takes it (its indicator), as the user clicks.
void Click(QWidget* button)
{
    // A QVERIFY failure here returns only from this helper, not from the calling test.
    QVERIFY(button);
    // Clicks 6 px from the left edge at mid-height, where the indicator sits, rather than at the
    // widget's centre.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Puts text into an edit as if nothing had filtered it (what a check must still refuse).
void ForceText(QWidget* edit, const QString& text)
{
    // The blocker silences the edit's signals for this scope, so nothing that listens to them
    // filters or reacts to the text; only the checks at a store see it.
    auto* line = qobject_cast<QLineEdit*>(edit);
    QVERIFY(line);
    const QSignalBlocker block(line);
    line->setText(text);
}

// The page in a window of its own, shown and active so that focus and clicks work as on screen.
const qnk::test::PageWindowLayout kActivePageWindow{
    .window = {540, 720}, .pageAt = QPoint(0, 0), .pageSize = {520, 700}, .activate = true};
using PageWindow = qnk::test::ShownPage<CFaxRxSetDlg>;

// What the control of an item shows: the checked radio, the check box, the edit's text or the
// slider's position.
QString StateOf(const CFaxRxSetDlg& page, const QString& item)
{
    for (const qnk::Binding& row : FaxRxSetBindings().rows) {
        if (QString::fromLatin1(row.item) != item)
            continue;
        if (row.kind == qnk::BindKind::Radio) {
            for (const qnk::RadioChoice& choice : row.radios) {
                if (page.IsDlgButtonChecked(choice.ctrlId))
                    return QStringLiteral("radio %1").arg(choice.ctrlId);
            }
            return QStringLiteral("radio none");
        }
        QWidget* control = page.GetDlgItem(row.ctrlId);
        if (auto* check = qobject_cast<QCheckBox*>(control))
            return check->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
        if (auto* slider = qobject_cast<QSlider*>(control))
            return QStringLiteral("pos %1").arg(slider->value());
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            return QStringLiteral("text ") + edit->text();
    }
    return QStringLiteral("no row for ") + item;
}

// Runs the code dialog's script: the code typed, OK; a refused code is answered by its message
// box, then the dialog is cancelled.
void ScriptCode(const QString& code, QString* expectedSeen = nullptr)
{
    // The script stands in for the user at the next modal dialog. It records the code the dialog
    // compares against, then cancels at once for an empty code, or types the code and presses OK.
    qnk::DialogBase::ScriptNextModalForTest([code, expectedSeen](qnk::DialogBase& d) {
        auto* dlg = qobject_cast<CPassDlg*>(&d);
        QVERIFY(dlg);
        if (expectedSeen)
            *expectedSeen = dlg->m_strExpected;
        if (code.isEmpty()) {
            d.EndDialog(IDCANCEL);
            return;
        }
        QTest::keyClicks(d.GetDlgItem(IDC_PASS_EDIT), code);
        d.SendCommand(IDC_PASS_OK);
        // A refused code leaves the dialog open after its message box, so it is cancelled here to
        // let the modal loop return.
        if (!d.IsEnded())
            d.EndDialog(IDCANCEL);
    });
}

// A dialog that must not open: if one does, it is recorded and cancelled instead of blocking.
void ScriptAnyModal(bool& asked)
{
    // asked is captured by reference, so each caller clears the script before its bool goes out of
    // scope, since a script that was not used is still queued.
    qnk::DialogBase::ScriptNextModalForTest([&asked](qnk::DialogBase& d) {
        asked = true;
        d.EndDialog(IDCANCEL);
    });
}

}  // namespace

// Before each test, init puts the application into the 0x400 service-man state with default
// settings, the other country and a fresh string table. After each test, cleanup fails if a queued
// dialog script was never used.
class FaxRxSetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        theApp.ResetForTest();
        theApp.m_dwVariantMask = 0x400;
        theApp.m_dwState |= STATE_SERVICE_MAN;
        // 0x05 in this switch byte makes 5 the largest stored number of rings, which gives slider
        // positions 1..6 outside Japan and 0..5 in Japan.
        theApp.m_abySwitch[kMaxRingsSwitchByte] = 0x05;
        ResetSettingTablesToDefaults();
        SetCountry(kOtherCountry);
        qnk::DialogBase::ClearModalScriptsForTest();
        ClearStringTableForTest();
        // The string table is read from the build's bin directory; 0 means it loaded.
        QCOMPARE(LoadStringTableFromFileForTest(QStringLiteral(QNK_BINARY_DIR "/bin/W71QNKSTR.tbl")), 0);
    }

    void cleanup()
    {
        // A script still pending means a dialog the test expected never opened.
        QCOMPARE(qnk::DialogBase::PendingModalScriptsForTest(), std::size_t(0));
        qnk::DialogBase::ClearModalScriptsForTest();
        theApp.ResetForTest();
    }

    // ---- load -> store ----------------------------------------------------------------------
    void itemsLoadAndStoreBack_data()
    {
        // The setup column is applied before the row's own item, so it sets the memory-reception
        // state the item is loaded under.
        QTest::addColumn<uint>("mask");
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("setup");
        // The state: StateOf the item's control.
        qnk::test::AddLoadStoreColumns<QString>(qnk::test::ControlColumn::FromItem);
        const uint m = 0x400;
        const int c = kOtherCountry;
        // on switches memory reception on with no password and no on-hour (-1 for each), so the
        // window is neither locked by a password nor timed.
        const QString on = QStringLiteral(
            "FAX_RX_OPE_MEMORY_RX_MODE=1;FAX_RX_OPE_MEMORY_RX_MODD_PASS=-1;FAX_RX_OPE_MEMORY_RX_MODD_ON_H_TIME=-1");
        // SetItems writes pairs in order, so the later on-hour of 8 overrides the -1 in on and
        // gives the window a start.
        const QString window = on + QStringLiteral(";FAX_RX_OPE_MEMORY_RX_MODD_ON_H_TIME=8");
        // off stores an on-hour of 8 with memory reception off, to show that the time is dropped
        // while off.
        const QString off = QStringLiteral("FAX_RX_OPE_MEMORY_RX_MODE=0;FAX_RX_OPE_MEMORY_RX_MODD_ON_H_TIME=8");
        const auto row = [](const char* name, uint mask, int country, const QString& setup, const char* item,
                            int stored, const char* state, int back) {
            QTest::newRow(name) << mask << country << setup << QString::fromLatin1(item) << stored
                                << QString::fromLatin1(state) << back;
        };
        // Memory reception 1 checks 1301, 0 checks 1302, and any other value is shown as 1302 and
        // saved as 0.
        row("memory rx on", m, c, "", "FAX_RX_OPE_MEMORY_RX_MODE", 1, "radio 1301", 1);
        row("memory rx off", m, c, "", "FAX_RX_OPE_MEMORY_RX_MODE", 0, "radio 1302", 0);
        row("memory rx other", m, c, "", "FAX_RX_OPE_MEMORY_RX_MODE", 5, "radio 1302", 0);
        // The password is shown zero-padded to four digits and saved as the number, so 42 shows as
        // "0042".
        row("password", m, c, on, "FAX_RX_OPE_MEMORY_RX_MODD_PASS", 42, "text 0042", 42);
        row("no password", m, c, on, "FAX_RX_OPE_MEMORY_RX_MODD_PASS", -1, "text ", -1);
        // A password longer than four digits is shown whole and saved unchanged.
        row("password beyond the edit limit", m, c, on, "FAX_RX_OPE_MEMORY_RX_MODD_PASS", 12345, "text 12345", 12345);
        // With memory reception off, the loaded password and on-hour are shown empty and saved as
        // -1.
        row("password while off", m, c, off, "FAX_RX_OPE_MEMORY_RX_MODD_PASS", 42, "text ", -1);
        row("on-hour", m, c, on, "FAX_RX_OPE_MEMORY_RX_MODD_ON_H_TIME", 8, "text 08", 8);
        row("no window", m, c, on, "FAX_RX_OPE_MEMORY_RX_MODD_ON_H_TIME", -1, "text ", -1);
        // A refused hour or minute is shown as "00" and saved as 0, not kept.
        row("on-hour refused", m, c, on, "FAX_RX_OPE_MEMORY_RX_MODD_ON_H_TIME", 27, "text 00", 0);
        row("on-hour while off", m, c, off, "FAX_RX_OPE_MEMORY_RX_MODD_ON_H_TIME", 8, "text ", -1);
        row("on-minute", m, c, window, "FAX_RX_OPE_MEMORY_RX_MODD_ON_M_TIME", 30, "text 30", 30);
        row("on-minute refused", m, c, window, "FAX_RX_OPE_MEMORY_RX_MODD_ON_M_TIME", 75, "text 00", 0);
        // Without an on-hour, the on-minute is shown empty but saved as 0, not -1; the off times
        // behave the same way when memory reception is off.
        row("on-minute without window", m, c, on, "FAX_RX_OPE_MEMORY_RX_MODD_ON_M_TIME", 30, "text ", 0);
        row("off-hour", m, c, window, "FAX_RX_OPE_MEMORY_RX_MODD_OFF_H_TIME", 17, "text 17", 17);
        // The on-hour's advance resets the shared last hour, so a refused off-hour is "00".
        row("off-hour refused", m, c, window, "FAX_RX_OPE_MEMORY_RX_MODD_OFF_H_TIME", 24, "text 00", 0);
        row("off-hour while off", m, c, off, "FAX_RX_OPE_MEMORY_RX_MODD_OFF_H_TIME", 17, "text ", 0);
        row("off-minute", m, c, window, "FAX_RX_OPE_MEMORY_RX_MODD_OFF_M_TIME", 5, "text 05", 5);
        row("off-minute while off", m, c, off, "FAX_RX_OPE_MEMORY_RX_MODD_OFF_M_TIME", 5, "text ", 0);
        // Locked fields (memory reception on when loaded) show nothing the checks would refuse: a
        // value of no digits is "none" for the password and the on-hour, "00" for the other times.
        row("password negative", m, c, on, "FAX_RX_OPE_MEMORY_RX_MODD_PASS", -7, "text ", -1);
        row("on-hour negative", m, c, on, "FAX_RX_OPE_MEMORY_RX_MODD_ON_H_TIME", -4, "text ", -1);
        row("on-minute negative", m, c, window, "FAX_RX_OPE_MEMORY_RX_MODD_ON_M_TIME", -5, "text 00", 0);
        row("off-hour negative", m, c, window, "FAX_RX_OPE_MEMORY_RX_MODD_OFF_H_TIME", -3, "text 00", 0);
        row("off-minute negative", m, c, window, "FAX_RX_OPE_MEMORY_RX_MODD_OFF_M_TIME", -99, "text 00", 0);
        // Reduction maps 0 to 1315, 1 to 1314 and 2 to 1316; an unknown value falls back to 1314
        // and is saved as 1.
        row("reduction on", m, c, "", "FAX_RX_OPE_REDUCTION_RX", 0, "radio 1315", 0);
        row("reduction off", m, c, "", "FAX_RX_OPE_REDUCTION_RX", 1, "radio 1314", 1);
        row("reduction cut", m, c, "", "FAX_RX_OPE_REDUCTION_RX", 2, "radio 1316", 2);
        row("reduction other", m, c, "", "FAX_RX_OPE_REDUCTION_RX", 9, "radio 1314", 1);
        row("print rx", m, c, "", "FAX_RX_OPE_RX_PRINT", 0, "radio 1319", 0);
        row("memory print", m, c, "", "FAX_RX_OPE_RX_PRINT", 1, "radio 1318", 1);
        row("print other", m, c, "", "FAX_RX_OPE_RX_PRINT", 7, "radio 1318", 1);
        // Reception mode 0 checks 1321 and 1 checks 1322; an unknown value falls back to 1321 and
        // is saved as 0.
        row("auto rx", m, c, "", "FAX_RX_OPE_RX_MODE", 0, "radio 1321", 0);
        row("manual rx", m, c, "", "FAX_RX_OPE_RX_MODE", 1, "radio 1322", 1);
        row("rx mode other", m, c, "", "FAX_RX_OPE_RX_MODE", 3, "radio 1321", 0);
        // Forwarding maps 0 to 1324, 1 to 1325 and 2 to 1326; an unknown value falls back to 1324
        // and is saved as 0.
        row("forward on", m, c, "", "FAX_RX_OPE_FORWARD", 0, "radio 1324", 0);
        row("forward and print", m, c, "", "FAX_RX_OPE_FORWARD", 1, "radio 1325", 1);
        row("forward off", m, c, "", "FAX_RX_OPE_FORWARD", 2, "radio 1326", 2);
        row("forward other", m, c, "", "FAX_RX_OPE_FORWARD", 5, "radio 1324", 0);
        row("tray 1 enabled", m, c, "", "FAX_RX_OPE_SELECT_TRAY_TRAY1", 1, "radio 1337", 1);
        row("tray 1 disabled", m, c, "", "FAX_RX_OPE_SELECT_TRAY_TRAY1", 0, "radio 1338", 0);
        // An unknown tray value checks neither radio. It is saved as 0 for tray 1 but as 1 for
        // trays 2 and 3.
        row("tray 1 other", m, c, "", "FAX_RX_OPE_SELECT_TRAY_TRAY1", 5, "radio none", 0);
        row("tray 2 enabled", m, c, "", "FAX_RX_OPE_SELECT_TRAY_TRAY2", 1, "radio 1340", 1);
        row("tray 2 disabled", m, c, "", "FAX_RX_OPE_SELECT_TRAY_TRAY2", 0, "radio 1341", 0);
        row("tray 2 other", m, c, "", "FAX_RX_OPE_SELECT_TRAY_TRAY2", 5, "radio none", 1);
        row("tray 3 enabled", m, c, "", "FAX_RX_OPE_SELECT_TRAY_TRAY3", 1, "radio 1343", 1);
        row("tray 3 disabled", m, c, "", "FAX_RX_OPE_SELECT_TRAY_TRAY3", 0, "radio 1344", 0);
        row("tray 3 other", m, c, "", "FAX_RX_OPE_SELECT_TRAY_TRAY3", -4, "radio none", 1);
        row("duplex", m, c, "", "FAX_RX_OPE_DUPLEX_PRINT", 1, "radio 1346", 1);
        row("simplex", m, c, "", "FAX_RX_OPE_DUPLEX_PRINT", 0, "radio 1347", 0);
        row("duplex other", m, c, "", "FAX_RX_OPE_DUPLEX_PRINT", 3, "radio 1347", 0);
        // Another service-man variant hides the duplex rows; what they loaded still goes back.
        row("duplex hidden 0x100", 0x100, c, "", "FAX_RX_OPE_DUPLEX_PRINT", 1, "radio 1346", 1);
        row("simplex hidden 0x200", 0x200, c, "", "FAX_RX_OPE_DUPLEX_PRINT", 0, "radio 1347", 0);
        // The call-transfer box is shown only in Japan, yet elsewhere its loaded 1 is still
        // checked and saved back.
        row("call transfer", m, kFaxCountryJapan, "", "FAX_RX_OPE_CALL_TRANSFER", 1, "checked", 1);
        row("call transfer other", m, kFaxCountryJapan, "", "FAX_RX_OPE_CALL_TRANSFER", 2, "unchecked", 0);
        row("call transfer hidden", m, c, "", "FAX_RX_OPE_CALL_TRANSFER", 1, "checked", 1);
        row("footer", m, c, "", "FAX_RX_OPE_FOOTER", 1, "checked", 1);
        row("no footer", m, c, "", "FAX_RX_OPE_FOOTER", 0, "unchecked", 0);
        row("footer other", m, c, "", "FAX_RX_OPE_FOOTER", 5, "unchecked", 0);
        // Outside Japan the position is the stored value plus one, limited to 1..6; 9 becomes
        // position 6 and is saved as 5.
        row("rings", m, c, "", "FAX_RX_OPE_NUM_OF_RINGS", 2, "pos 3", 2);
        row("rings above the largest", m, c, "", "FAX_RX_OPE_NUM_OF_RINGS", 9, "pos 6", 5);
        row("rings below", m, c, "", "FAX_RX_OPE_NUM_OF_RINGS", -1, "pos 1", 0);
        // In Japan the position is the stored value itself, capped at 5.
        row("rings in Japan", m, kFaxCountryJapan, "", "FAX_RX_OPE_NUM_OF_RINGS", 2, "pos 2", 2);
        row("rings in Japan above", m, kFaxCountryJapan, "", "FAX_RX_OPE_NUM_OF_RINGS", 7, "pos 5", 5);
        // The transfer count is shown as stored, limited to 0..9, in either country.
        row("transfer count", m, kFaxCountryJapan, "", "FAX_RX_OPE_CALL_TRANSFER_NUM", 3, "pos 3", 3);
        row("transfer count above", m, kFaxCountryJapan, "", "FAX_RX_OPE_CALL_TRANSFER_NUM", 12, "pos 9", 9);
        row("transfer count below", m, c, "", "FAX_RX_OPE_CALL_TRANSFER_NUM", -2, "pos 0", 0);
    }
    // The row's item is written last, so its value wins over anything the setup string wrote for
    // that same item. Building the window loads the page, and the state is read before any save.
    void itemsLoadAndStoreBack()
    {
        QFETCH(uint, mask);
        QFETCH(int, country);
        QFETCH(QString, setup);
        QFETCH(QString, item);
        QFETCH(int, stored);
        QFETCH(QString, state);
        QFETCH(int, storedBack);
        theApp.m_dwVariantMask = mask;
        SetCountry(country);
        SetItems(setup);
        SetItem(item, stored);
        PageWindow w(kActivePageWindow);
        QCOMPARE(StateOf(w.page, item), state);
        QCOMPARE(uint(w.page.SaveSettings(nullptr)), uint(QNK_OK));
        QCOMPARE(GetSettingInt(kSection, item), storedBack);
    }

    // The items the page does not touch keep their values; those it does store each time, in the
    // order they are listed, and a second load and store changes nothing more.
    void storeIsStable()
    {
        // Starts from values the page rewrites: on-hour 27, rings 9 and tray-2 value 5, with
        // memory reception on and password 7.
        SetItems(QStringLiteral("FAX_RX_OPE_MEMORY_RX_MODE=1;FAX_RX_OPE_MEMORY_RX_MODD_PASS=7;"
                                "FAX_RX_OPE_MEMORY_RX_MODD_ON_H_TIME=27;FAX_RX_OPE_NUM_OF_RINGS=9;"
                                "FAX_RX_OPE_SELECT_TRAY_TRAY2=5"));
        PageWindow w(kActivePageWindow);
        QCOMPARE(uint(w.page.SaveSettings(nullptr)), uint(QNK_OK));
        // Records every bound item after the first save, then loads and saves again; the second
        // pass must not change any of them.
        std::vector<int> first;
        for (const qnk::Binding& row : FaxRxSetBindings().rows)
            first.push_back(Item(row.item));
        w.page.LoadSettings();
        QCOMPARE(uint(w.page.SaveSettings(nullptr)), uint(QNK_OK));
        std::vector<int> second;
        for (const qnk::Binding& row : FaxRxSetBindings().rows)
            second.push_back(Item(row.item));
        QCOMPARE(second, first);
        // The password 7 survives as 7. The refused on-hour became 0, rings were capped at 5, and
        // the unknown tray-2 value became 1.
        QCOMPARE(Item("FAX_RX_OPE_MEMORY_RX_MODD_PASS"), 7);
        QCOMPARE(Item("FAX_RX_OPE_MEMORY_RX_MODD_ON_H_TIME"), 0);
        QCOMPARE(Item("FAX_RX_OPE_NUM_OF_RINGS"), 5);
        QCOMPARE(Item("FAX_RX_OPE_SELECT_TRAY_TRAY2"), 1);
        // Every item of the section has its row.
        QCOMPARE(FaxRxSetBindings().rows.size(), SettingItemCount(kSection));
    }

    // Only the stored off value (2) empties both destination strings; on, on-and-print and an
    // unknown value keep them.
    void forwardOffEmptiesTheDestinationOnLoad_data()
    {
        QTest::addColumn<int>("forward");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("off") << 2 << true;
        QTest::newRow("on") << 0 << false;
        QTest::newRow("on and print") << 1 << false;
        QTest::newRow("other, shown as on") << 7 << false;
    }
    void forwardOffEmptiesTheDestinationOnLoad()
    {
        QFETCH(int, forward);
        QFETCH(bool, emptied);
        SetItem(QStringLiteral("FAX_RX_OPE_FORWARD"), forward);
        SetSettingString(kForwardSection, QStringLiteral("FAX_RX_OPE_FAX_NUMBER"), QStringLiteral("0123"));
        SetSettingString(kForwardSection, QStringLiteral("FAX_RX_OPE_EMAIL_ADDRESS"), QStringLiteral("a@b.c"));
        // No save follows, so the emptying happens while the page loads.
        PageWindow w(kActivePageWindow);
        QCOMPARE(GetSettingString(kForwardSection, QStringLiteral("FAX_RX_OPE_FAX_NUMBER")),
                 emptied ? QString() : QStringLiteral("0123"));
        QCOMPARE(GetSettingString(kForwardSection, QStringLiteral("FAX_RX_OPE_EMAIL_ADDRESS")),
                 emptied ? QString() : QStringLiteral("a@b.c"));
    }

    // ---- what shows -------------------------------------------------------------------------
    void rowsShownByVariantCountryAndTrays_data()
    {
        QTest::addColumn<uint>("mask");
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("tray2");
        QTest::addColumn<int>("tray3");
        QTest::newRow("0x400, elsewhere, both trays") << 0x400u << kOtherCountry << 1 << 1;
        QTest::newRow("0x100, Japan, no tray 3") << 0x100u << kFaxCountryJapan << 1 << 0;
        QTest::newRow("0x200, elsewhere, tray 1 only") << 0x200u << kOtherCountry << 0 << 0;
        QTest::newRow("0x400, Japan, tray 3 without tray 2") << 0x400u << kFaxCountryJapan << 0 << 1;
    }
    void rowsShownByVariantCountryAndTrays()
    {
        QFETCH(uint, mask);
        QFETCH(int, country);
        QFETCH(int, tray2);
        QFETCH(int, tray3);
        theApp.m_dwVariantMask = mask;
        theApp.m_bHasTray2 = tray2;
        theApp.m_bHasTray3 = tray3;
        SetCountry(country);
        PageWindow w(kActivePageWindow);
        // The duplex group follows the 0x400 bit, each tray group its device flag, the
        // call-transfer group the Japan country, and the last group is always shown.
        const bool duplex = mask & 0x400;
        const bool japan = country == kFaxCountryJapan;
        const std::pair<std::vector<int>, bool> groups[] = {
            {{IDC_FRO_DUPLEX_FRAME, IDC_FRO_DUPLEX_ENABLE, IDC_FRO_DUPLEX_DISABLE}, duplex},
            {{IDC_FRO_TRAY2_FRAME, IDC_FRO_TRAY2_ENABLE, IDC_FRO_TRAY2_DISABLE}, tray2 != 0},
            {{IDC_FRO_TRAY3_FRAME, IDC_FRO_TRAY3_ENABLE, IDC_FRO_TRAY3_DISABLE}, tray3 != 0},
            {{IDC_FRO_CALL_TRANSFER, IDC_FRO_CALL_TRANSFER_NUM, IDC_FRO_CALL_TRANSFER_VALUE}, japan},
            {{IDC_FRO_TRAY1_FRAME, IDC_FRO_TRAY1_ENABLE, IDC_FRO_FORWARD_OFF, IDC_FRO_RINGS}, true},
        };
        for (const auto& [ids, shown] : groups) {
            for (const int id : ids)
                QVERIFY2(w.page.IsShown(id) == shown, qPrintable(QString::number(id)));
        }
        // Each of these controls must be enabled exactly when it is shown.
        for (const int id : {IDC_FRO_DUPLEX_FRAME, IDC_FRO_DUPLEX_ENABLE, IDC_FRO_TRAY2_ENABLE, IDC_FRO_TRAY3_DISABLE})
            QCOMPARE(w.page.IsItemEnabled(id), w.page.IsShown(id));
        // The transfer count follows its check box.
        if (japan) {
            // With the defaults, the transfer count starts disabled, and clicking the
            // call-transfer box enables both the count and its value label.
            QVERIFY(!w.page.IsItemEnabled(IDC_FRO_CALL_TRANSFER_NUM));
            Click(w[IDC_FRO_CALL_TRANSFER]);
            QVERIFY(w.page.IsItemEnabled(IDC_FRO_CALL_TRANSFER_NUM));
            QVERIFY(w.page.IsItemEnabled(IDC_FRO_CALL_TRANSFER_VALUE));
        }
        // The footer label's text comes from the text table entry.
        QCOMPARE(w.page.GetDlgItemText(IDC_FRO_FOOTER), StringByKey(QStringLiteral("STR_FRO_CHK_FOOTER")));
    }

    // The rows a variant, the country or the device's trays hide leave no empty band, also when a
    // later load (after a download) shows or hides them again: no gap between shown rows or below
    // the last is taller than the template's spacing, and the tray frame closes round its rows.
    void hiddenRowsLeaveNoBand_data() { rowsShownByVariantCountryAndTrays_data(); }
    // The page is first built with everything shown (both trays and Japan) to record the full
    // height and tray frame. Load 0 then applies the row's trays and country, and load 1 shows
    // everything again on the same page.
    void hiddenRowsLeaveNoBand()
    {
        QFETCH(uint, mask);
        QFETCH(int, country);
        QFETCH(int, tray2);
        QFETCH(int, tray3);
        theApp.m_dwVariantMask = mask;
        theApp.m_bHasTray2 = 1;
        theApp.m_bHasTray3 = 1;
        SetCountry(kFaxCountryJapan);
        PageWindow w(kActivePageWindow);
        const int fullHeight = w.page.Scroller().Content().height();
        const QRect fullTrayFrame = w[IDC_FRO_TRAY_FRAME]->geometry();
        for (int load = 0; load < 2; ++load) {
            // The device and country of the case, then back to everything shown.
            theApp.m_bHasTray2 = load == 0 ? tray2 : 1;
            theApp.m_bHasTray3 = load == 0 ? tray3 : 1;
            SetCountry(load == 0 ? country : kFaxCountryJapan);
            w.page.LoadSettings();
            const int height = w.page.Scroller().Content().height();
            const int gap = qnk::test::WidestEmptyBand(w.page.TemplateControls(), height).height;
            // A band of up to 10 px is allowed between rows and below the last one.
            QVERIFY2(gap <= 10, qPrintable(QStringLiteral("load %1: a band of %2").arg(load).arg(gap)));
            // The last shown tray frame is tray 3's, else tray 2's, else tray 1's.
            const QWidget* lastTray = w.page.IsShown(IDC_FRO_TRAY3_FRAME)   ? w[IDC_FRO_TRAY3_FRAME]
                                      : w.page.IsShown(IDC_FRO_TRAY2_FRAME) ? w[IDC_FRO_TRAY2_FRAME]
                                                                            : w[IDC_FRO_TRAY1_FRAME];
            // The outer tray frame must end 6 px below the last shown tray frame.
            QCOMPARE(w[IDC_FRO_TRAY_FRAME]->geometry().bottom() - lastTray->geometry().bottom(), 6);
            // The shown tray frames follow one another as closely as the template sets them.
            const QWidget* above = w[IDC_FRO_TRAY1_FRAME];
            for (const int frame : {IDC_FRO_TRAY2_FRAME, IDC_FRO_TRAY3_FRAME}) {
                if (!w.page.IsShown(frame))
                    continue;
                // QRect::bottom() is top plus height minus one, so top minus bottom minus 1 is the
                // number of pixels between frames, which must be 2.
                QCOMPARE(w[frame]->geometry().top() - above->geometry().bottom() - 1, 2);
                above = w[frame];
            }
            qnk::test::ExpectReadable(w.page);
            // After everything is shown again, the height and the tray frame must equal the first
            // layout's.
            if (load == 1) {
                QCOMPARE(height, fullHeight);
                QCOMPARE(w[IDC_FRO_TRAY_FRAME]->geometry().height(), fullTrayFrame.height());
            }
        }
    }

    // Scrolling moves the controls themselves: rows laid out again while the page is scrolled
    // (a load after a download, a click) stay in the scrolled content instead of jumping back.
    void rowsLaidOutAgainWhileScrolledKeepTheScroll()
    {
        theApp.m_bHasTray2 = 1;
        theApp.m_bHasTray3 = 1;
        PageWindow w(kActivePageWindow);
        // At 300 px the content is taller than the page, so the wheel notch of -120 scrolls it
        // down.
        w.page.resize(520, 300);
        w.page.OnPageWheel(-120);
        const int scrolled = w.page.Scroller().Bar(Qt::Vertical).pos;
        QVERIFY(scrolled > 0);
        const QRect footer = w[IDC_FRO_FOOTER]->geometry();
        const QRect tray2 = w[IDC_FRO_TRAY2_FRAME]->geometry();
        // A load with the same flags must leave the scrolled footer where it was.
        w.page.LoadSettings();
        QCOMPARE(w[IDC_FRO_FOOTER]->geometry(), footer);
        // Removing tray 2 makes the load lay rows out again, and the scroll position and the
        // footer's place must both survive it.
        theApp.m_bHasTray2 = 0;
        w.page.LoadSettings();
        QCOMPARE(w.page.Scroller().Bar(Qt::Vertical).pos, scrolled);
        QCOMPARE(w[IDC_FRO_FOOTER]->geometry(), footer);
        // Tray 3's frame takes tray 2's place, in the scrolled content.
        QCOMPARE(w[IDC_FRO_TRAY3_FRAME]->geometry().top(), tray2.top());
    }

    void ringsLabelsFollowTheSliders_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("largest");
        QTest::newRow("elsewhere") << kOtherCountry << 6;
        QTest::newRow("Japan") << kFaxCountryJapan << 5;
    }
    void ringsLabelsFollowTheSliders()
    {
        QFETCH(int, country);
        QFETCH(int, largest);
        // The rings texts are formats from a file: a stray "%n" or a second "%s" must stay text.
        // The page's other texts are missing from this table: their complaints are answered here.
        qnk::MessageBoxScript boxes;
        QTemporaryDir dir;
        ClearStringTableForTest();
        // The scratch table holds only the two rings formats. The expected texts show the page
        // fills the first number conversion with the largest position ("%d", "%i"), turns "%%"
        // into "%", and leaves "%n" and "%s" as text.
        QCOMPARE(qnk::test::LoadScratchTextTable(dir, "STR_FRO_TXT_NO_OF_RINGS_RINGS= of %d rings %n%s\n"
                                                      "STR_FRO_TXT_NO_OF_RINGS_JAPAN_RINGS=/%i %%\n"),
                 0);
        SetCountry(country);
        // Rings 2 starts at position 3 outside Japan and at 2 in Japan; the transfer count is 4.
        SetItem(QStringLiteral("FAX_RX_OPE_NUM_OF_RINGS"), 2);
        SetItem(QStringLiteral("FAX_RX_OPE_CALL_TRANSFER_NUM"), 4);
        PageWindow w(kActivePageWindow);
        // The label is the slider's position followed by the format filled with the largest
        // position, for example "3 of 6 rings %n%s" outside Japan or "2/5 %" in Japan.
        const auto expected = [&](int position) {
            return QString::number(position) +
                   (country == kFaxCountryJapan ? QStringLiteral("/%1 %").arg(largest)
                                                : QStringLiteral(" of %1 rings %n%s").arg(largest));
        };
        auto* rings = qobject_cast<QSlider*>(w[IDC_FRO_RINGS]);
        QCOMPARE(w.page.GetDlgItemText(IDC_FRO_RINGS_VALUE), expected(rings->value()));
        // The slider's maximum is the largest position: 6 outside Japan and 5 in Japan, from
        // init's switch byte.
        QCOMPARE(rings->maximum(), largest);
        rings->setFocus();
        // Right moves the slider one step, and the label must follow the new position.
        QTest::keyClick(rings, Qt::Key_Right);
        QCOMPARE(w.page.GetDlgItemText(IDC_FRO_RINGS_VALUE), expected(rings->value()));
        // The transfer count's label is the bare number, with no format.
        QCOMPARE(w.page.GetDlgItemText(IDC_FRO_CALL_TRANSFER_VALUE), QStringLiteral("4"));
    }

    // ---- checks before a store ----------------------------------------------------------------
    void checksBeforeStore_data()
    {
        QTest::addColumn<QStringList>("texts");  // password, on-hour, on-minute, off-hour, off-minute
        QTest::addColumn<uint>("code");
        QTest::addColumn<int>("failCtrl");
        // Each row forces one set of texts and names the result and the control that fails first.
        QTest::newRow("short password") << QStringList{"12", "", "", "", ""} << uint(E_MEMORY_RX_PASSWORD)
                                        << IDC_FRO_PASSWORD;
        QTest::newRow("password not digits") << QStringList{"12x4", "", "", "", ""} << uint(E_INVALID_RANGE_VALUE)
                                             << IDC_FRO_PASSWORD;
        QTest::newRow("off-time empty") << QStringList{"", "08", "30", "", ""} << uint(E_MEMORY_RX_TIME)
                                        << IDC_FRO_OFF_HOUR;
        // The password and the on-hour pass, so the failure lands on the on-minute's "3-".
        QTest::newRow("minute not digits") << QStringList{"1234", "08", "3-", "17", "00"}
                                           << uint(E_INVALID_RANGE_VALUE) << IDC_FRO_ON_MINUTE;
    }
    void checksBeforeStore()
    {
        QFETCH(QStringList, texts);
        QFETCH(uint, code);
        QFETCH(int, failCtrl);
        PageWindow w(kActivePageWindow);
        // With memory reception off at load, clicking on asks for no code and opens the five
        // edits.
        Click(w[IDC_FRO_MEMORY_RX_ON]);
        QVERIFY(w.page.IsDlgButtonChecked(IDC_FRO_MEMORY_RX_ON));
        const int edits[] = {IDC_FRO_PASSWORD, IDC_FRO_ON_HOUR, IDC_FRO_ON_MINUTE, IDC_FRO_OFF_HOUR, IDC_FRO_OFF_MINUTE};
        for (int i = 0; i < 5; ++i) {
            QVERIFY(w.page.IsItemEnabled(edits[i]));
            // ForceText bypasses the entry rules, so texts the typing rules would stop still reach
            // the store's checks.
            ForceText(w[edits[i]], texts[i]);
        }
        const int modeBefore = Item("FAX_RX_OPE_MEMORY_RX_MODE");
        QWidget* failing = nullptr;
        // The save returns the failing code, and both the out-parameter and m_nFailCtrlId name the
        // control that failed.
        QCOMPARE(uint(w.page.SaveSettings(&failing)), code);
        QCOMPARE(w.page.m_nFailCtrlId, failCtrl);
        QCOMPARE(failing, w[failCtrl]);
        // A failed check writes no item at all, not even the memory-reception radio.
        QCOMPARE(Item("FAX_RX_OPE_MEMORY_RX_MODE"), modeBefore);  // nothing stored
    }

    void storesNoneForAnEmptyOrSwitchedOffWindow_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("on, all empty") << true;
        QTest::newRow("off, junk left in the edits") << false;
    }
    void storesNoneForAnEmptyOrSwitchedOffWindow()
    {
        QFETCH(bool, on);
        // These stored window values are loaded while memory reception is off, so every edit
        // starts empty.
        SetItems(QStringLiteral("FAX_RX_OPE_MEMORY_RX_MODD_PASS=1234;FAX_RX_OPE_MEMORY_RX_MODD_ON_M_TIME=5;"
                                "FAX_RX_OPE_MEMORY_RX_MODD_OFF_H_TIME=6;FAX_RX_OPE_MEMORY_RX_MODD_OFF_M_TIME=7"));
        PageWindow w(kActivePageWindow);
        // The on case clicks on and leaves the edits empty. The off case leaves memory reception
        // off and forces non-digits into three edits, which the store must ignore.
        if (on) {
            Click(w[IDC_FRO_MEMORY_RX_ON]);
        } else {
            for (const int id : {IDC_FRO_PASSWORD, IDC_FRO_ON_HOUR, IDC_FRO_OFF_MINUTE})
                ForceText(w[id], QStringLiteral("1x"));
        }
        QCOMPARE(uint(w.page.SaveSettings(nullptr)), uint(QNK_OK));
        QCOMPARE(Item("FAX_RX_OPE_MEMORY_RX_MODE"), on ? 1 : 0);
        // In both cases the password and on-hour are saved as -1 and the other times as 0.
        QCOMPARE(Item("FAX_RX_OPE_MEMORY_RX_MODD_PASS"), -1);
        QCOMPARE(Item("FAX_RX_OPE_MEMORY_RX_MODD_ON_H_TIME"), -1);
        QCOMPARE(Item("FAX_RX_OPE_MEMORY_RX_MODD_ON_M_TIME"), 0);
        QCOMPARE(Item("FAX_RX_OPE_MEMORY_RX_MODD_OFF_H_TIME"), 0);
        QCOMPARE(Item("FAX_RX_OPE_MEMORY_RX_MODD_OFF_M_TIME"), 0);
    }

    // ---- memory-reception lock ----------------------------------------------------------------
    void lockedWindowShowsMaskedAndDisabled()
    {
        // Memory reception on with a password at load locks the window.
        SetItems(QStringLiteral("FAX_RX_OPE_MEMORY_RX_MODE=1;FAX_RX_OPE_MEMORY_RX_MODD_PASS=42;"
                                "FAX_RX_OPE_MEMORY_RX_MODD_ON_H_TIME=8"));
        PageWindow w(kActivePageWindow);
        auto* password = qobject_cast<QLineEdit*>(w[IDC_FRO_PASSWORD]);
        // The locked password shows zero-padded and masked.
        QCOMPARE(password->text(), QStringLiteral("0042"));
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QVERIFY(w.page.MemoryRxWasOn());
        // The window's edits are disabled while locked, but their labels stay enabled.
        for (const int id : {IDC_FRO_PASSWORD, IDC_FRO_ON_HOUR, IDC_FRO_ON_MINUTE, IDC_FRO_OFF_HOUR, IDC_FRO_OFF_MINUTE})
            QVERIFY(!w.page.IsItemEnabled(id));
        for (const int id : {IDC_FRO_PASSWORD_LABEL, IDC_FRO_ON_TIME_LABEL, IDC_FRO_OFF_TIME_COLON})
            QVERIFY(w.page.IsItemEnabled(id));
        // Saves a picture of the locked page.
        qnk::test::SaveShot(w.page, QStringLiteral("fax_rx_set_dlg_locked"));
    }

    void switchingOffAsksForThePassword_data()
    {
        QTest::addColumn<bool>("byArrowKey");
        QTest::addColumn<QString>("code");  // empty: the code dialog is cancelled
        QTest::addColumn<bool>("switchedOff");
        // Only the right code switches memory reception off, whether by a click or by the arrow
        // key.
        QTest::newRow("click, right code") << false << "0042" << true;
        QTest::newRow("click, wrong code") << false << "0043" << false;
        QTest::newRow("click, cancelled") << false << "" << false;
        QTest::newRow("arrow, right code") << true << "0042" << true;
        QTest::newRow("arrow, wrong code") << true << "4200" << false;
        QTest::newRow("arrow, cancelled") << true << "" << false;
    }
    void switchingOffAsksForThePassword()
    {
        QFETCH(bool, byArrowKey);
        QFETCH(QString, code);
        QFETCH(bool, switchedOff);
        SetItems(QStringLiteral("FAX_RX_OPE_MEMORY_RX_MODE=1;FAX_RX_OPE_MEMORY_RX_MODD_PASS=42;"
                                "FAX_RX_OPE_MEMORY_RX_MODD_ON_H_TIME=8;FAX_RX_OPE_MEMORY_RX_MODD_ON_M_TIME=15"));
        qnk::MessageBoxScript boxes;
        PageWindow w(kActivePageWindow);
        QString expected;
        // The script must be queued before the key or click, because the code dialog opens modally
        // inside that event.
        ScriptCode(code, &expected);
        if (byArrowKey) {
            w[IDC_FRO_MEMORY_RX_ON]->setFocus();
            // Down on the focused on radio moves to off, which goes through the same code check as
            // the click.
            QTest::keyClick(w[IDC_FRO_MEMORY_RX_ON], Qt::Key_Down);
        } else {
            Click(w[IDC_FRO_MEMORY_RX_OFF]);
        }
        // The dialog compares against the loaded password as shown, "0042", not 42.
        QCOMPARE(expected, QStringLiteral("0042"));
        // A message box appears only for a wrong code, not for a cancel or for the right code.
        QCOMPARE(boxes.records().size(), std::size_t(!switchedOff && !code.isEmpty() ? 1 : 0));
        QCOMPARE(w.page.IsDlgButtonChecked(IDC_FRO_MEMORY_RX_OFF), switchedOff);
        QCOMPARE(w.page.IsDlgButtonChecked(IDC_FRO_MEMORY_RX_ON), !switchedOff);
        // Focus ends on whichever radio is checked afterwards.
        QCOMPARE(QApplication::focusWidget(), w[switchedOff ? IDC_FRO_MEMORY_RX_OFF : IDC_FRO_MEMORY_RX_ON]);
        QCOMPARE(w.page.MemoryRxWasOn(), !switchedOff);
        // The right code empties the window; a wrong code or a cancel keeps the loaded values.
        QCOMPARE(w.page.GetDlgItemText(IDC_FRO_PASSWORD), switchedOff ? QString() : QStringLiteral("0042"));
        QCOMPARE(w.page.GetDlgItemText(IDC_FRO_ON_MINUTE), switchedOff ? QString() : QStringLiteral("15"));
        // The password edit stays disabled either way: still locked, or off.
        QVERIFY(!w.page.IsItemEnabled(IDC_FRO_PASSWORD));
        if (!switchedOff) {
            // Still locked: storing keeps the device's password and window.
            QCOMPARE(uint(w.page.SaveSettings(nullptr)), uint(QNK_OK));
            QCOMPARE(Item("FAX_RX_OPE_MEMORY_RX_MODD_PASS"), 42);
            QCOMPARE(Item("FAX_RX_OPE_MEMORY_RX_MODD_ON_M_TIME"), 15);
            return;
        }
        // Switched on again, the window is open for a new password, empty.
        Click(w[IDC_FRO_MEMORY_RX_ON]);
        for (const int id : {IDC_FRO_PASSWORD, IDC_FRO_ON_HOUR, IDC_FRO_OFF_MINUTE}) {
            QVERIFY(w.page.IsItemEnabled(id));
            QCOMPARE(w.page.GetDlgItemText(id), QString());
        }
    }

    void memoryRxLabelsFollowTheSwitch_data()
    {
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("code");     // the code typed if the password is asked for
        QTest::addColumn<bool>("clickOff");     // else ON is clicked
        QTest::addColumn<bool>("labelsBefore"); // after the load
        QTest::addColumn<bool>("labelsAfter");  // after the click
        QTest::addColumn<bool>("editsAfter");
        // off, locked and open set memory reception off, on with a password, and on without one.
        const QString off = QStringLiteral("FAX_RX_OPE_MEMORY_RX_MODE=0");
        const QString locked = QStringLiteral("FAX_RX_OPE_MEMORY_RX_MODE=1;FAX_RX_OPE_MEMORY_RX_MODD_PASS=42");
        const QString open = QStringLiteral("FAX_RX_OPE_MEMORY_RX_MODE=1;FAX_RX_OPE_MEMORY_RX_MODD_PASS=-1");
        // From off, clicking on enables the labels and the edits. A locked window that is switched
        // off with the right code disables both. A wrong code or a cancel keeps the labels enabled
        // and the edits disabled.
        QTest::newRow("off, switched on") << off << QString() << false << false << true << true;
        QTest::newRow("locked, right code") << locked << "0042" << true << true << false << false;
        QTest::newRow("locked, wrong code") << locked << "0043" << true << true << true << false;
        QTest::newRow("locked, cancelled") << locked << "" << true << true << true << false;
        // On without a password, clicking off asks nothing and leaves the labels and edits
        // disabled.
        QTest::newRow("no password, switched off") << open << QString() << true << true << false << false;
    }
    void memoryRxLabelsFollowTheSwitch()
    {
        QFETCH(QString, items);
        QFETCH(QString, code);
        QFETCH(bool, clickOff);
        QFETCH(bool, labelsBefore);
        QFETCH(bool, labelsAfter);
        QFETCH(bool, editsAfter);
        SetItems(items);
        qnk::MessageBoxScript boxes;
        PageWindow w(kActivePageWindow);
        const int labels[] = {IDC_FRO_PASSWORD_LABEL, IDC_FRO_ON_TIME_LABEL, IDC_FRO_ON_TIME_COLON,
                              IDC_FRO_OFF_TIME_LABEL, IDC_FRO_OFF_TIME_COLON};
        for (const int id : labels)
            QVERIFY2(w.page.IsItemEnabled(id) == labelsBefore, qPrintable(QString::number(id)));
        // A code script is queued only when off is clicked on a page loaded with memory reception
        // on.
        if (clickOff && w.page.MemoryRxWasOn())
            ScriptCode(code);
        Click(w[clickOff ? IDC_FRO_MEMORY_RX_OFF : IDC_FRO_MEMORY_RX_ON]);
        // Removes a script that no dialog used, as in the no-password row, so cleanup's pending
        // check passes.
        qnk::DialogBase::ClearModalScriptsForTest();
        for (const int id : labels)
            QVERIFY2(w.page.IsItemEnabled(id) == labelsAfter, qPrintable(QString::number(id)));
        for (const int id : {IDC_FRO_PASSWORD, IDC_FRO_ON_HOUR, IDC_FRO_OFF_MINUTE})
            QVERIFY2(w.page.IsItemEnabled(id) == editsAfter, qPrintable(QString::number(id)));
    }

    void switchingOffWithoutPasswordAsksNothing()
    {
        // Memory reception on without a password still disables the window's edits at load.
        SetItems(QStringLiteral("FAX_RX_OPE_MEMORY_RX_MODE=1;FAX_RX_OPE_MEMORY_RX_MODD_PASS=-1;"
                                "FAX_RX_OPE_MEMORY_RX_MODD_ON_H_TIME=8"));
        PageWindow w(kActivePageWindow);
        QVERIFY(!w.page.IsItemEnabled(IDC_FRO_ON_HOUR));
        bool asked = false;
        ScriptAnyModal(asked);
        Click(w[IDC_FRO_MEMORY_RX_OFF]);
        QVERIFY(w.page.IsDlgButtonChecked(IDC_FRO_MEMORY_RX_OFF));
        // Switching off empties the window's times.
        QCOMPARE(w.page.GetDlgItemText(IDC_FRO_ON_HOUR), QString());
        // The arrow key takes the same way.
        w.page.LoadSettings();
        QVERIFY(w.page.IsDlgButtonChecked(IDC_FRO_MEMORY_RX_ON));
        w[IDC_FRO_MEMORY_RX_ON]->setFocus();
        // Right moves from on to off just as Down does.
        QTest::keyClick(w[IDC_FRO_MEMORY_RX_ON], Qt::Key_Right);
        QVERIFY(w.page.IsDlgButtonChecked(IDC_FRO_MEMORY_RX_OFF));
        QCOMPARE(QApplication::focusWidget(), w[IDC_FRO_MEMORY_RX_OFF]);
        QVERIFY(!asked);
        qnk::DialogBase::ClearModalScriptsForTest();
    }

    // A load runs the entry rules on the loaded times (and keeps their refusals) but moves no
    // focus and asks for nothing, wherever the focus is.
    void loadMovesNoFocus()
    {
        PageWindow w(kActivePageWindow);
        // Makes the edits reachable, so that any focus move the load made would show.
        Click(w[IDC_FRO_MEMORY_RX_ON]);  // the window's edits open, so a focus move could land
        QVERIFY(w.page.IsItemEnabled(IDC_FRO_ON_MINUTE));
        bool asked = false;
        ScriptAnyModal(asked);
        w[IDC_FRO_FOOTER]->setFocus();
        QCOMPARE(QApplication::focusWidget(), w[IDC_FRO_FOOTER]);
        // The loaded off-hour of 29 is refused by the entry rules, while the other times pass.
        SetItems(QStringLiteral("FAX_RX_OPE_MEMORY_RX_MODE=1;FAX_RX_OPE_MEMORY_RX_MODD_PASS=42;"
                                "FAX_RX_OPE_MEMORY_RX_MODD_ON_H_TIME=8;FAX_RX_OPE_MEMORY_RX_MODD_ON_M_TIME=30;"
                                "FAX_RX_OPE_MEMORY_RX_MODD_OFF_H_TIME=29;FAX_RX_OPE_MEMORY_RX_MODD_OFF_M_TIME=45"));
        w.page.LoadSettings();
        QCOMPARE(QApplication::focusWidget(), w[IDC_FRO_FOOTER]);
        // The refused off-hour is shown as "00", the off-minute keeps 45, and the focus has not
        // left the footer.
        QCOMPARE(w.page.GetDlgItemText(IDC_FRO_OFF_HOUR), QStringLiteral("00"));
        QCOMPARE(w.page.GetDlgItemText(IDC_FRO_OFF_MINUTE), QStringLiteral("45"));
        QVERIFY(!asked);
        qnk::DialogBase::ClearModalScriptsForTest();
    }

    // ---- reception window entry ---------------------------------------------------------------
    void typedTimesFollowTheEntryRules_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("focus");
        // Two accepted digits move the focus through the on-hour, on-minute, off-hour and
        // off-minute edits in that order. A refused second digit is dropped and the focus stays.
        QTest::newRow("hour advances") << IDC_FRO_ON_HOUR << "08" << "08" << IDC_FRO_ON_MINUTE;
        // "2" alone passes, then "5" would make 25, so only "2" is kept.
        QTest::newRow("hour 25 refused") << IDC_FRO_ON_HOUR << "25" << "2" << IDC_FRO_ON_HOUR;
        QTest::newRow("hour 3x refused") << IDC_FRO_OFF_HOUR << "31" << "3" << IDC_FRO_OFF_HOUR;
        QTest::newRow("off-hour advances") << IDC_FRO_OFF_HOUR << "23" << "23" << IDC_FRO_OFF_MINUTE;
        QTest::newRow("minute advances") << IDC_FRO_ON_MINUTE << "59" << "59" << IDC_FRO_OFF_HOUR;
        QTest::newRow("minute 6x refused") << IDC_FRO_ON_MINUTE << "61" << "6" << IDC_FRO_ON_MINUTE;
        // The off-minute is the last edit, so a full entry keeps the focus there.
        QTest::newRow("last minute stays") << IDC_FRO_OFF_MINUTE << "45" << "45" << IDC_FRO_OFF_MINUTE;
        // Letters never enter the edit; only the "1" is kept and the focus stays.
        QTest::newRow("letters never typed") << IDC_FRO_ON_HOUR << "a1" << "1" << IDC_FRO_ON_HOUR;
    }
    void typedTimesFollowTheEntryRules()
    {
        QFETCH(int, edit);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(int, focus);
        PageWindow w(kActivePageWindow);
        Click(w[IDC_FRO_MEMORY_RX_ON]);
        w[edit]->setFocus();
        QTest::keyClicks(w[edit], keys);
        QCOMPARE(w.page.GetDlgItemText(edit), text);
        QCOMPARE(QApplication::focusWidget(), w[focus]);
        // The edit the focus moves to has its whole text selected, so typing replaces it.
        if (focus != edit) {
            auto* next = qobject_cast<QLineEdit*>(w[focus]);
            QCOMPARE(next->selectedText(), next->text());
        }
    }

    void oneDigitIsPaddedWhenTheFocusLeaves()
    {
        PageWindow w(kActivePageWindow);
        Click(w[IDC_FRO_MEMORY_RX_ON]);
        w[IDC_FRO_ON_MINUTE]->setFocus();
        QTest::keyClicks(w[IDC_FRO_ON_MINUTE], QStringLiteral("7"));
        // Moving the focus away pads the single "7" to "07".
        w[IDC_FRO_FOOTER]->setFocus();
        QCOMPARE(w.page.GetDlgItemText(IDC_FRO_ON_MINUTE), QStringLiteral("07"));
        // The padded text does not advance the focus.
        QCOMPARE(QApplication::focusWidget(), w[IDC_FRO_FOOTER]);
        // A pasted password that is not digits is put back.
        auto* password = qobject_cast<QLineEdit*>(w[IDC_FRO_PASSWORD]);
        // The password edit also rejects a text set in code: "12x" reverts to "12".
        QTest::keyClicks(password, QStringLiteral("12"));
        password->setText(QStringLiteral("12x"));
        QCOMPARE(password->text(), QStringLiteral("12"));
    }

    // ---- forwarding ---------------------------------------------------------------------------
    void forwardChoiceOpensTheDestinationDialog_data()
    {
        QTest::addColumn<int>("radio");
        QTest::addColumn<bool>("confirmed");
        // Each forwarding choice opens the destination dialog, which is confirmed or cancelled.
        QTest::newRow("on, OK") << IDC_FRO_FORWARD_ON << true;
        QTest::newRow("on, cancelled") << IDC_FRO_FORWARD_ON << false;
        QTest::newRow("on and print, OK") << IDC_FRO_FORWARD_ON_PRINT << true;
        QTest::newRow("on and print, cancelled") << IDC_FRO_FORWARD_ON_PRINT << false;
    }
    void forwardChoiceOpensTheDestinationDialog()
    {
        QFETCH(int, radio);
        QFETCH(bool, confirmed);
        // Forwarding is loaded as off (2), which also empties the stored destinations.
        SetItem(QStringLiteral("FAX_RX_OPE_FORWARD"), 2);
        PageWindow w(kActivePageWindow);
        QCOMPARE(w.page.ForwardRadio(), IDC_FRO_FORWARD_OFF);
        // While the dialog is open, theApp.m_pModalWnd must be that dialog. The script types a
        // number and confirms or cancels.
        qnk::DialogBase::ScriptNextModalForTest([confirmed](qnk::DialogBase& d) {
            QVERIFY(qobject_cast<CForwardLocationDlg*>(&d));
            QVERIFY(theApp.m_pModalWnd == static_cast<QWidget*>(&d));  // link errors meanwhile belong to it
            QTest::keyClicks(d.GetDlgItem(IDC_FA_FAX_NUMBER), QStringLiteral("0123"));
            d.SendCommand(confirmed ? IDC_FA_OK : IDC_FA_CANCEL);
        });
        // The radio gets the focus first, so the later focus check shows where a cancel leaves it.
        w[radio]->setFocus();
        Click(w[radio]);
        // No pending script means the dialog opened and ran it.
        QCOMPARE(qnk::DialogBase::PendingModalScriptsForTest(), std::size_t(0));
        // A cancel returns the choice, and the focus, to off.
        const int now = confirmed ? radio : IDC_FRO_FORWARD_OFF;
        QVERIFY(w.page.IsDlgButtonChecked(now));
        QCOMPARE(w.page.ForwardRadio(), now);
        QCOMPARE(QApplication::focusWidget(), w[now]);
        // The number is stored only on OK; on a cancel it stays empty, because the load with
        // forwarding off emptied it.
        QCOMPARE(GetSettingString(kForwardSection, QStringLiteral("FAX_RX_OPE_FAX_NUMBER")),
                 confirmed ? QStringLiteral("0123") : QString());
        // The same choice again opens nothing.
        bool asked = false;
        ScriptAnyModal(asked);
        // Clicking the radio that is already checked opens nothing.
        Click(w[now]);
        QVERIFY(w.page.IsDlgButtonChecked(now));
        QVERIFY(!asked);
        qnk::DialogBase::ClearModalScriptsForTest();
        QCOMPARE(uint(w.page.SaveSettings(nullptr)), uint(QNK_OK));
        // The radios store on as 0, on-and-print as 1 and off as 2; a cancelled choice stays 2.
        QCOMPARE(Item("FAX_RX_OPE_FORWARD"), confirmed ? (radio == IDC_FRO_FORWARD_ON ? 0 : 1) : 2);
    }

    // A forwarding radio reached with an arrow key asks for the destination as a click does, and
    // the keys go through the radios in their order (ON..., ON(Print)..., OFF), not by their places.
    void forwardChoiceByArrowKeyOpensTheDestinationDialog_data()
    {
        QTest::addColumn<int>("loaded");  // FAX_RX_OPE_FORWARD
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("reached");
        QTest::addColumn<bool>("confirmed");
        // From off, Up goes back to on-and-print, while Right and Down wrap to on.
        QTest::newRow("off, up to on and print, OK") << 0 << IDC_FRO_FORWARD_OFF << int(Qt::Key_Up) << IDC_FRO_FORWARD_ON_PRINT << true;
        QTest::newRow("off, up to on and print, cancelled")
            << 0 << IDC_FRO_FORWARD_OFF << int(Qt::Key_Up) << IDC_FRO_FORWARD_ON_PRINT << false;
        QTest::newRow("off, right round to on, OK") << 1 << IDC_FRO_FORWARD_OFF << int(Qt::Key_Right) << IDC_FRO_FORWARD_ON << true;
        QTest::newRow("off, down round to on, cancelled")
            << 1 << IDC_FRO_FORWARD_OFF << int(Qt::Key_Down) << IDC_FRO_FORWARD_ON << false;
        // Between the two on radios, Down and Left move one step each way.
        QTest::newRow("on, down to on and print, OK") << 0 << IDC_FRO_FORWARD_ON << int(Qt::Key_Down) << IDC_FRO_FORWARD_ON_PRINT << true;
        QTest::newRow("on and print, left to on, cancelled")
            << 1 << IDC_FRO_FORWARD_ON_PRINT << int(Qt::Key_Left) << IDC_FRO_FORWARD_ON << false;
    }
    void forwardChoiceByArrowKeyOpensTheDestinationDialog()
    {
        QFETCH(int, loaded);
        QFETCH(int, clicked);
        QFETCH(int, key);
        QFETCH(int, reached);
        QFETCH(bool, confirmed);
        // loaded decides which radio is checked before the click; clicking it, or off, asks for
        // nothing.
        SetItem(QStringLiteral("FAX_RX_OPE_FORWARD"), loaded);
        PageWindow w(kActivePageWindow);
        bool asked = false;
        ScriptAnyModal(asked);
        Click(w[clicked]);  // the loaded choice, or OFF: neither asks
        QVERIFY(!asked);
        qnk::DialogBase::ClearModalScriptsForTest();
        QCOMPARE(QApplication::focusWidget(), w[clicked]);

        qnk::DialogBase::ScriptNextModalForTest([confirmed](qnk::DialogBase& d) {
            QVERIFY(qobject_cast<CForwardLocationDlg*>(&d));
            QTest::keyClicks(d.GetDlgItem(IDC_FA_FAX_NUMBER), QStringLiteral("0123"));
            d.SendCommand(confirmed ? IDC_FA_OK : IDC_FA_CANCEL);
        });
        // Kept so that a cancel can be checked to leave the stored number as it was.
        const QString numberBefore = GetSettingString(kForwardSection, QStringLiteral("FAX_RX_OPE_FAX_NUMBER"));
        QTest::keyClick(w[clicked], Qt::Key(key));
        QCOMPARE(qnk::DialogBase::PendingModalScriptsForTest(), std::size_t(0));  // the dialog opened
        const int now = confirmed ? reached : clicked;
        QVERIFY(w.page.IsDlgButtonChecked(now));
        // GetCheckedRadioButton over the on..off range must agree with the checked radio.
        QCOMPARE(w.page.GetCheckedRadioButton(IDC_FRO_FORWARD_ON, IDC_FRO_FORWARD_OFF), now);
        QCOMPARE(w.page.ForwardRadio(), now);
        QCOMPARE(QApplication::focusWidget(), w[now]);
        QCOMPARE(GetSettingString(kForwardSection, QStringLiteral("FAX_RX_OPE_FAX_NUMBER")),
                 confirmed ? QStringLiteral("0123") : numberBefore);
        QCOMPARE(uint(w.page.SaveSettings(nullptr)), uint(QNK_OK));
        // Maps the checked radio back to its stored value: on 0, on-and-print 1, off 2.
        const int stored = now == IDC_FRO_FORWARD_ON ? 0 : now == IDC_FRO_FORWARD_ON_PRINT ? 1 : 2;
        QCOMPARE(Item("FAX_RX_OPE_FORWARD"), stored);
    }

    void destinationDialogLoadsTheChosenKind_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("fax");
        // Mode 0 loads the fax kind, 1 the e-mail kind, and an unknown 4 is treated as e-mail.
        QTest::newRow("fax") << 0 << true;
        QTest::newRow("e-mail") << 1 << false;
        QTest::newRow("other, as e-mail") << 4 << false;
    }
    void destinationDialogLoadsTheChosenKind()
    {
        QFETCH(int, mode);
        QFETCH(bool, fax);
        SetSettingInt(kForwardSection, QStringLiteral("FAX_RX_OPE_FAX_EMAIL_MODE"), mode);
        SetSettingString(kForwardSection, QStringLiteral("FAX_RX_OPE_FAX_NUMBER"), QStringLiteral("0123"));
        SetSettingString(kForwardSection, QStringLiteral("FAX_RX_OPE_EMAIL_ADDRESS"), QStringLiteral("a@b.c"));
        // Built and initialised directly and shown without a modal loop, so its controls can be
        // read at once.
        CForwardLocationDlg dlg;
        dlg.Initialise();
        dlg.show();
        QCOMPARE(dlg.IsDlgButtonChecked(IDC_FA_FAX), fax);
        QCOMPARE(dlg.IsDlgButtonChecked(IDC_FA_EMAIL), !fax);
        // Only the chosen kind's edit is filled from the store; the other one shows empty.
        QCOMPARE(dlg.GetDlgItemText(IDC_FA_FAX_NUMBER), fax ? QStringLiteral("0123") : QString());
        QCOMPARE(dlg.GetDlgItemText(IDC_FA_EMAIL_ADDRESS), fax ? QString() : QStringLiteral("a@b.c"));
        // The fax rows are shown and enabled only for fax; the e-mail rows are shown only for
        // e-mail.
        for (const int id : {IDC_FA_FAX_NUMBER_LABEL, IDC_FA_FAX_NUMBER}) {
            QCOMPARE(dlg.IsShown(id), fax);
            QCOMPARE(dlg.IsItemEnabled(id), fax);
        }
        for (const int id : {IDC_FA_EMAIL_ADDRESS_LABEL, IDC_FA_EMAIL_ADDRESS})
            QCOMPARE(dlg.IsShown(id), !fax);
        // The destination frame's title follows the kind.
        QCOMPARE(dlg.GetDlgItemText(IDC_FA_DESTINATION_FRAME),
                 StringByKey(fax ? QStringLiteral("STR_DLG_FA_TXT_FAX_FRAM") : QStringLiteral("STR_DLG_FA_TXT_EMAIL_FRAM")));
        QCOMPARE(dlg.windowTitle(), StringByKey(QStringLiteral("STR_DLG_FORWARD_ADDRESS")));
        // Both kinds share one place: the one shown is whole and lies under nothing.
        qnk::test::ExpectReadable(dlg);
        // Only the fax kind is saved as a screenshot.
        if (fax)
            qnk::test::SaveShot(dlg, QStringLiteral("forward_location_dlg"));
    }

    void destinationRowsFollowTheChosenKind_data()
    {
        QTest::addColumn<int>("loadedMode");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<bool>("fax");
        // Clicking the other kind swaps the rows and the frame title, and clicking the kind
        // already chosen changes nothing.
        QTest::newRow("fax, e-mail chosen") << 0 << QList<int>{IDC_FA_EMAIL} << false;
        QTest::newRow("e-mail, fax chosen") << 1 << QList<int>{IDC_FA_FAX} << true;
        QTest::newRow("fax, e-mail and back") << 0 << QList<int>{IDC_FA_EMAIL, IDC_FA_FAX} << true;
        QTest::newRow("e-mail, e-mail again") << 1 << QList<int>{IDC_FA_EMAIL} << false;
    }
    void destinationRowsFollowTheChosenKind()
    {
        QFETCH(int, loadedMode);
        QFETCH(QList<int>, clicks);
        QFETCH(bool, fax);
        SetSettingInt(kForwardSection, QStringLiteral("FAX_RX_OPE_FAX_EMAIL_MODE"), loadedMode);
        CForwardLocationDlg dlg;
        dlg.Initialise();
        dlg.show();
        for (const int id : clicks)
            Click(dlg.GetDlgItem(id));
        for (const int id : {IDC_FA_FAX_NUMBER_LABEL, IDC_FA_FAX_NUMBER}) {
            QVERIFY2(dlg.IsShown(id) == fax, qPrintable(QString::number(id)));
            QVERIFY2(dlg.IsItemEnabled(id) == fax, qPrintable(QString::number(id)));
        }
        for (const int id : {IDC_FA_EMAIL_ADDRESS_LABEL, IDC_FA_EMAIL_ADDRESS}) {
            QVERIFY2(dlg.IsShown(id) == !fax, qPrintable(QString::number(id)));
            QVERIFY2(dlg.IsItemEnabled(id) == !fax, qPrintable(QString::number(id)));
        }
        QCOMPARE(dlg.GetDlgItemText(IDC_FA_DESTINATION_FRAME),
                 StringByKey(fax ? QStringLiteral("STR_DLG_FA_TXT_FAX_FRAM") : QStringLiteral("STR_DLG_FA_TXT_EMAIL_FRAM")));
    }

    void destinationDialogStoresOnlyTheChosenKind()
    {
        // A fax number is stored first. The script switches to e-mail, types an address and
        // confirms.
        SetSettingString(kForwardSection, QStringLiteral("FAX_RX_OPE_FAX_NUMBER"), QStringLiteral("0123"));
        qnk::MessageBoxScript boxes;
        CForwardLocationDlg dlg;
        qnk::DialogBase::ScriptNextModalForTest([](qnk::DialogBase& d) {
            // Typed as e-mail, then back to fax and on to e-mail: the number must not survive.
            Click(d.GetDlgItem(IDC_FA_EMAIL));
            QVERIFY(d.IsShown(IDC_FA_EMAIL_ADDRESS));
            QTest::keyClicks(d.GetDlgItem(IDC_FA_EMAIL_ADDRESS), QStringLiteral("fax@example.org"));
            d.SendCommand(IDC_FA_OK);
        });
        // OK with a valid address closes the dialog without a message box.
        QCOMPARE(dlg.DoModal(), IDOK);
        QVERIFY(boxes.records().empty());
        QCOMPARE(GetSettingInt(kForwardSection, QStringLiteral("FAX_RX_OPE_FAX_EMAIL_MODE")), 1);
        QCOMPARE(GetSettingString(kForwardSection, QStringLiteral("FAX_RX_OPE_EMAIL_ADDRESS")),
                 QStringLiteral("fax@example.org"));
        // Storing the e-mail kind empties the stored fax number.
        QCOMPARE(GetSettingString(kForwardSection, QStringLiteral("FAX_RX_OPE_FAX_NUMBER")), QString());
        // Cancel stores nothing, whatever was typed.
        CForwardLocationDlg again;
        // The second dialog loads the stored address. It then switches to fax and types a number,
        // but cancels.
        qnk::DialogBase::ScriptNextModalForTest([](qnk::DialogBase& d) {
            QCOMPARE(d.GetDlgItemText(IDC_FA_EMAIL_ADDRESS), QStringLiteral("fax@example.org"));
            Click(d.GetDlgItem(IDC_FA_FAX));
            QTest::keyClicks(d.GetDlgItem(IDC_FA_FAX_NUMBER), QStringLiteral("999"));
            d.SendCommand(IDC_FA_CANCEL);
        });
        // The cancel leaves the mode, the address and the empty number as they were.
        QCOMPARE(again.DoModal(), IDCANCEL);
        QCOMPARE(GetSettingInt(kForwardSection, QStringLiteral("FAX_RX_OPE_FAX_EMAIL_MODE")), 1);
        QCOMPARE(GetSettingString(kForwardSection, QStringLiteral("FAX_RX_OPE_EMAIL_ADDRESS")),
                 QStringLiteral("fax@example.org"));
        QCOMPARE(GetSettingString(kForwardSection, QStringLiteral("FAX_RX_OPE_FAX_NUMBER")), QString());
    }

    void destinationDialogChecks_data()
    {
        QTest::addColumn<bool>("fax");
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("message");
        // Each row gives the kind, the text forced into its edit, the code ValidateValues must
        // return, and the key of the message box text.
        QTest::newRow("empty number") << true << "" << uint(E_FORWARD_PHONE_INVALID) << "STR_MSG_FORWARD_PHONE_INVALID_ERR";
        QTest::newRow("pause first") << true << "P0123" << uint(E_FORWARD_PHONE_INVALID)
                                     << "STR_MSG_FORWARD_PHONE_INVALID_ERR";
        QTest::newRow("letters in the number") << true << "01a3" << uint(E_INVALID_RANGE_VALUE)
                                               << "STR_MSG_INVALID_RANGE_VALUE";
        QTest::newRow("no at sign") << false << "fax.example.org" << uint(E_MACHINE_EMAIL_ADDRESS)
                                    << "STR_MSG_MACHINE_E_MAIL_ADDRESS_ERR";
        QTest::newRow("at sign first") << false << "@example.org" << uint(E_MACHINE_EMAIL_ADDRESS)
                                       << "STR_MSG_MACHINE_E_MAIL_ADDRESS_ERR";
        QTest::newRow("at sign last") << false << "fax@" << uint(E_MACHINE_EMAIL_ADDRESS)
                                      << "STR_MSG_MACHINE_E_MAIL_ADDRESS_ERR";
        QTest::newRow("quote in the address") << false << "f\"x@example.org" << uint(E_INVALID_RANGE_VALUE)
                                              << "STR_MSG_INVALID_RANGE_VALUE";
    }
    void destinationDialogChecks()
    {
        QFETCH(bool, fax);
        QFETCH(QString, text);
        QFETCH(uint, code);
        QFETCH(QString, message);
        // The mode decides which edit the text goes into.
        SetSettingInt(kForwardSection, QStringLiteral("FAX_RX_OPE_FAX_EMAIL_MODE"), fax ? 0 : 1);
        qnk::MessageBoxScript boxes;
        CForwardLocationDlg dlg;
        dlg.Initialise();
        dlg.show();
        // The dialog is activated so that the focus check after the failure is meaningful.
        QApplication::setActiveWindow(&dlg);
        const int editId = fax ? IDC_FA_FAX_NUMBER : IDC_FA_EMAIL_ADDRESS;
        ForceText(dlg.GetDlgItem(editId), text);
        dlg.SendCommand(IDC_FA_OK);
        // A failed check keeps the dialog open.
        QVERIFY(!dlg.IsEnded());
        QCOMPARE(boxes.records().size(), std::size_t(1));
        // One message box carries the row's text and is owned by the dialog.
        QCOMPARE(boxes.records()[0].text, StringByKey(message));
        QCOMPARE(boxes.records()[0].owner, &dlg);
        // The focus returns to the failing edit, with its whole text selected.
        QCOMPARE(dlg.focusWidget(), dlg.GetDlgItem(editId));
        QCOMPARE(qobject_cast<QLineEdit*>(dlg.GetDlgItem(editId))->selectedText(), text);
        // Nothing is stored: the mode stays as set, and both strings stay empty as at init.
        QCOMPARE(GetSettingInt(kForwardSection, QStringLiteral("FAX_RX_OPE_FAX_EMAIL_MODE")), fax ? 0 : 1);
        QCOMPARE(GetSettingString(kForwardSection, QStringLiteral("FAX_RX_OPE_FAX_NUMBER")), QString());
        QCOMPARE(GetSettingString(kForwardSection, QStringLiteral("FAX_RX_OPE_EMAIL_ADDRESS")), QString());
        // ValidateValues returns the same code the OK path reported.
        QVERIFY(uint(dlg.ValidateValues()) == code);
    }

    void destinationEditsTakeOnlyTheirCharacters()
    {
        CForwardLocationDlg dlg;
        dlg.Initialise();
        dlg.show();
        // The typed "a" is dropped; digits, "P", "#", "*", "-" and the space are kept.
        QTest::keyClicks(dlg.GetDlgItem(IDC_FA_FAX_NUMBER), QStringLiteral("0P1a#*- 9"));
        QCOMPARE(dlg.GetDlgItemText(IDC_FA_FAX_NUMBER), QStringLiteral("0P1#*- 9"));
        QTest::keyClicks(dlg.GetDlgItem(IDC_FA_FAX_NUMBER), QString(60, QLatin1Char('1')));
        // The edit stops at 50 characters: the 8 already there plus 42 of the 60 typed ones.
        QCOMPARE(dlg.GetDlgItemText(IDC_FA_FAX_NUMBER).size(), 50);
    }

    // ---- screenshot ---------------------------------------------------------------------------
    void pageScreenshotIsReadable()
    {
        // Japan shows the call-transfer rows, and memory reception on without a password leaves
        // the window disabled but unlocked for the screenshot.
        SetCountry(kFaxCountryJapan);
        SetItems(QStringLiteral("FAX_RX_OPE_MEMORY_RX_MODE=1;FAX_RX_OPE_MEMORY_RX_MODD_PASS=-1;"
                                "FAX_RX_OPE_MEMORY_RX_MODD_ON_H_TIME=8;FAX_RX_OPE_CALL_TRANSFER=1"));
        PageWindow w(kActivePageWindow);
        qnk::test::ExpectReadableAndSave(w.page, QStringLiteral("fax_rx_set_dlg"));
    }
};

QTEST_MAIN(FaxRxSetTest)
#include "fax_rx_set_qtest.moc"
