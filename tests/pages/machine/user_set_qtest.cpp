// The user settings page on real widgets: load -> store over every item (with the normalisations
// the page makes of stored values), the fax country and the device clock shown but never written
// or refused, the time-zone and daylight-saving rules, the entry rules of the date and time
// fields, the user fields' checks, and the preset zoom written at once with the paper-size lists
// refreshed on the pages that exist.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>
#include <optional>

#include "app/input_check.h"
#include "app/local_code_tables.h"
#include "app/my_combo_box.h"
#include "core/app.h"
#include "core/text_table.h"
#include "mainwnd/tree_page_registry.h"
#include "model/paper_set_tables.h"
#include "model/setting_store.h"
#include "model/user_set_tables.h"
#include "pages/machine/machine_pages_registration.h"
#include "pages/machine/paper_set_dlg.h"
#include "pages/machine/user_set_dlg.h"
#include "platform/widgets/message_box.h"
#include "support/page_screenshot.h"

namespace {

// Section name under which every user-page item in this file is stored and read.
const QString kUser = QStringLiteral("USER_SET_DLG");

// Ten ints in the same order as kIntItems, which Fields walks as an array, so members must keep
// that order and nothing may be added among them; the defaulted operator== lets QCOMPARE compare a
// whole set of items.
struct UserItems {
    int hour, minutes, year, month, day, zone, daylight, daylightTime, dateFormat, zoom;
    bool operator==(const UserItems&) const = default;
};
// Item names as the setting tables spell them; index i names the i-th member of UserItems.
const char* const kIntItems[] = {"USER_TIME_HOUR", "USER_TIME_MINUTES", "USER_TIME_YEAR", "USER_TIME_MOUTH",
                                 "USER_TIME_DAY", "USER_TIME_ZOON", "USER_DAYLIGHT_SAVING",
                                 "USER_DAYLIGHT_SAVING_TIME", "USER_DATE_FORMAT_SET", "USER_PRESET_ZOOM_CHANGE"};

// Callers index the returned pointer from 0 to 9, reaching the UserItems members in kIntItems
// order.
int* Fields(UserItems& items)
{
    return &items.hour;
}

// Taken by value because Fields needs a non-const UserItems to point into.
void StoreItems(UserItems items)
{
    for (int i = 0; i < 10; ++i)
        SetSettingInt(kUser, QString::fromLatin1(kIntItems[i]), Fields(items)[i]);
}

// Reads all ten items back in kIntItems order, so the result can be compared with an expected
// UserItems in one QCOMPARE.
UserItems StoredItems()
{
    UserItems items{};
    for (int i = 0; i < 10; ++i)
        Fields(items)[i] = GetSettingInt(kUser, QString::fromLatin1(kIntItems[i]));
    return items;
}

int Stored(const char* item)
{
    return GetSettingInt(kUser, QString::fromLatin1(item));
}

// The user picks a row of a combo box.
void Choose(CUserSetDlg& page, int comboId, int value)
{
    auto* combo = page.GetDlgItemAs<CMyComboBox>(comboId);
    // findData matches the item data, not the row, so value is a code such as
    // kTimeZoneHourMinus12; a value with no row fails the test with the value in the message.
    const int index = combo->findData(value);
    QVERIFY2(index >= 0, qPrintable(QString::number(value)));
    combo->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's pick;
    // emitting it by hand makes the change look like one.
    Q_EMIT combo->activated(index);
}

// Returns the item data of the current row through ItemData, so tests compare codes, not row
// indexes.
int Selected(const CUserSetDlg& page, int comboId)
{
    const auto* combo = page.GetDlgItemAs<CMyComboBox>(comboId);
    return combo->ItemData(combo->currentIndex());
}

// A character the device can hold that the keys of its language (0) cannot enter.
QChar DeviceCharOutsideLanguage()
{
    // Walks the table up to the row whose deviceByte is -1 and returns the first non-ASCII
    // character that IsLocalChar rejects for language 0; with none it returns a null QChar, which
    // userFieldChecks rejects before using it.
    for (const DeviceCharPair* row = DeviceCharTable(); row->deviceByte != -1; ++row) {
        const QChar ch(static_cast<char16_t>(row->character));
        if (row->character > 0x7f && !IsLocalChar(ch, 0))
            return ch;
    }
    return {};
}

}  // namespace

// Needed so QTest::addColumn and QFETCH can carry UserItems as a data column.
Q_DECLARE_METATYPE(UserItems)

class UserSetTest : public QObject {
    Q_OBJECT

private:
    // Held in an optional so init can build a new script for each test and cleanup destroy it
    // before the application is reset.
    std::optional<qnk::MessageBoxScript> m_boxes;

    // Keeps the current model code, swaps the variant mask and ORs STATE_SERVICE_MAN into the
    // state; tests needing another variant call it again after init's call.
    static void SetVariant(std::uint32_t mask)
    {
        theApp.SetIdentityForTest(theApp.m_wModelCode, mask);
        theApp.m_dwState |= STATE_SERVICE_MAN;
    }

private Q_SLOTS:
    // Order matters: the application and setting tables are reset before the string table is
    // loaded and the variant set, so each test starts from defaults with 0x400.
    void init()
    {
        theApp.ResetForTest();
        ResetSettingTablesToDefaults();
        QCOMPARE(LoadStringTableFromFileForTest(QStringLiteral(QNK_SOURCE_DIR "/resources/text/RN-QT52QNRSTR.tbl")), 0);
        m_boxes.emplace();
        SetVariant(0x400);
    }

    // The box script is destroyed before the application reset, so no box raised during the reset
    // is caught by it.
    void cleanup()
    {
        m_boxes.reset();
        theApp.ResetForTest();
    }

    // Columns: the variant mask, the ten items stored before the page is created, and the ten the
    // save must write back.
    void loadThenStoreEveryItem_data()
    {
        QTest::addColumn<uint>("mask");
        QTest::addColumn<UserItems>("stored");
        QTest::addColumn<UserItems>("expected");
        QTest::newRow("defaults") << 0x400u << UserItems{1, 1, 11, 1, 1, 0, 0, 60, 1, 0}
                                  << UserItems{1, 1, 11, 1, 1, 0, 0, 60, 1, 0};
        QTest::newRow("every choice kept") << 0x400u << UserItems{23, 59, 24, 2, 29, 43, 1, 150, 0, 1}
                                           << UserItems{23, 59, 24, 2, 29, 43, 1, 150, 0, 1};
        QTest::newRow("half hours either way") << 0x400u << UserItems{0, 0, 0, 12, 31, 11, 1, 1, 2, 0}
                                               << UserItems{0, 0, 0, 12, 31, 11, 1, 1, 2, 0};
        // The entry rules refuse these at load: the field keeps its last accepted text.
        QTest::newRow("refused clock") << 0x400u << UserItems{24, 60, 7, 13, 32, 0, 0, 60, 1, 0}
                                       << UserItems{0, 0, 7, 0, 0, 0, 0, 60, 1, 0};
        // Row "every choice kept" accepts 29 February in year 24, so the day check here takes the
        // year into account, not only the month.
        QTest::newRow("29 February of a common year") << 0x400u << UserItems{10, 10, 23, 2, 29, 0, 0, 60, 1, 0}
                                                      << UserItems{10, 10, 23, 2, 0, 0, 0, 60, 1, 0};
        QTest::newRow("31 April") << 0x400u << UserItems{10, 10, 23, 4, 31, 0, 0, 60, 1, 0}
                                  << UserItems{10, 10, 23, 4, 0, 0, 0, 60, 1, 0};
        QTest::newRow("time zone 57 is GMT-12:00") << 0x400u << UserItems{1, 1, 11, 1, 1, 57, 0, 60, 1, 0}
                                                   << UserItems{1, 1, 11, 1, 1, 56, 0, 60, 1, 0};
        // No code stands for GMT-00:00: it shows GMT-12, which allows :00 only.
        QTest::newRow("no GMT-00:00") << 0x400u << UserItems{1, 1, 11, 1, 1, 32, 0, 60, 1, 0}
                                      << UserItems{1, 1, 11, 1, 1, 56, 0, 60, 1, 0};
        // Worked through: zone 25 becomes 56, daylight 7 becomes 0, daylight time 0 is raised to
        // 1, date format 9 becomes 1 and zoom -1 becomes 0; with row 419's 151 lowered to 150, the
        // daylight time is kept within 1 to 150.
        QTest::newRow("out of range choices") << 0x400u << UserItems{1, 1, 11, 1, 1, 25, 7, 0, 9, -1}
                                              << UserItems{1, 1, 11, 1, 1, 56, 0, 1, 1, 0};
        QTest::newRow("daylight time past the slider") << 0x400u << UserItems{1, 1, 11, 1, 1, 0, 1, 151, 1, 0}
                                                       << UserItems{1, 1, 11, 1, 1, 0, 1, 150, 1, 0};
        // The daylight-saving rows are hidden on 0x800 and still store what they loaded.
        QTest::newRow("0x800 hidden daylight rows") << 0x800u << UserItems{1, 1, 11, 1, 1, 0, 1, 90, 1, 1}
                                                    << UserItems{1, 1, 11, 1, 1, 0, 1, 90, 1, 1};
    }

    void loadThenStoreEveryItem()
    {
        QFETCH(uint, mask);
        QFETCH(UserItems, stored);
        QFETCH(UserItems, expected);
        SetVariant(mask);
        StoreItems(stored);
        // The fax number and name are stored too, to show that saving the int items leaves both
        // strings as they were, including the non-ASCII name.
        SetSettingString(kUser, QStringLiteral("USER_FAXNAME"), QStringLiteral("+49 30 1234"));
        SetSettingString(kUser, QStringLiteral("USER_NAME"), QStringLiteral("Müller & Co."));
        CUserSetDlg page;
        QVERIFY(page.Create(nullptr));
        QWidget* failing = nullptr;
        QCOMPARE(page.SaveSettings(&failing), QNK_OK);
        QCOMPARE(StoredItems(), expected);
        QCOMPARE(GetSettingString(kUser, QStringLiteral("USER_FAXNAME")), QStringLiteral("+49 30 1234"));
        QCOMPARE(GetSettingString(kUser, QStringLiteral("USER_NAME")), QStringLiteral("Müller & Co."));
        // Loading and saving these values, even the refused ones, must raise no box.
        QVERIFY(m_boxes->records().empty());
    }

    void faxCountryShownAndNeverWritten()
    {
        SetSettingInt(kUser, QStringLiteral("USER_FAX_PTT_SET"), 22);
        CUserSetDlg page;
        QVERIFY(page.Create(nullptr));
        auto* country = page.GetDlgItemAs<CMyComboBox>(IDC_US_FAX_PTT);
        // The combo lists every row of the fax country table and is disabled, so the user cannot
        // change it here.
        QCOMPARE(country->count(), int(kFaxPttRowCount));
        QCOMPARE(country->currentText(), QStringLiteral("Mexico"));
        QVERIFY(!country->isEnabled());
        // A country the table does not have must survive the page, and so must a newer one.
        SetSettingInt(kUser, QStringLiteral("USER_FAX_PTT_SET"), 77);
        // After loading 77 the stored item is changed to 78; the save leaving 78 shows the page
        // writes neither the loaded value nor its own.
        page.LoadSettings();
        SetSettingInt(kUser, QStringLiteral("USER_FAX_PTT_SET"), 78);
        QCOMPARE(page.SaveSettings(nullptr), QNK_OK);
        QCOMPARE(Stored("USER_FAX_PTT_SET"), 78);
    }

    void clockFieldsShownOnlyAndNeverRefused()
    {
        // Month and day 0: the fields keep the "00" they started with, which a typed date
        // would never pass; the page must still let the user go.
        StoreItems({9, 5, 24, 0, 0, 0, 0, 60, 1, 0});
        CUserSetDlg page;
        QVERIFY(page.Create(nullptr));
        // The clock fields are disabled, so the user cannot correct a "00" month or day before
        // saving.
        for (int id : {IDC_US_HOUR, IDC_US_MINUTES, IDC_US_YEAR, IDC_US_MONTH, IDC_US_DAY})
            QVERIFY(!page.IsItemEnabled(id));
        QCOMPARE(page.GetDlgItemText(IDC_US_HOUR), QStringLiteral("09"));
        QCOMPARE(page.GetDlgItemText(IDC_US_MINUTES), QStringLiteral("05"));
        QCOMPARE(page.GetDlgItemText(IDC_US_MONTH), QStringLiteral("00"));
        QCOMPARE(page.GetDlgItemText(IDC_US_DAY), QStringLiteral("00"));
        // The page is shown before saving so the save runs with visible fields, the case in which
        // checks that skip hidden fields would apply.
        page.show();
        QWidget* failing = nullptr;
        QCOMPARE(page.SaveSettings(&failing), QNK_OK);
        QCOMPARE(failing, nullptr);
        QCOMPARE(page.m_nFailCtrlId, -1);
    }

    // A clock value the entry rules refuse at load shows "00" and goes back as 0, on every load
    // alike: never what an earlier load (another device, another file) left in the field.
    void clockRefusedAtLoadShowsZerosNotThePreviousLoad()
    {
        StoreItems({12, 34, 24, 4, 15, 0, 0, 60, 1, 0});
        CUserSetDlg page;
        QVERIFY(page.Create(nullptr));
        QCOMPARE(page.GetDlgItemText(IDC_US_HOUR), QStringLiteral("12"));
        QCOMPARE(page.GetDlgItemText(IDC_US_DAY), QStringLiteral("15"));
        // The second load refuses hour 24, minutes 61 and month 13, which show "00", while year 25
        // and day 31 are accepted and kept.
        StoreItems({24, 61, 25, 13, 31, 0, 0, 60, 1, 0});
        page.LoadSettings();
        const std::pair<int, const char*> shown[] = {
            {IDC_US_HOUR, "00"}, {IDC_US_MINUTES, "00"}, {IDC_US_YEAR, "25"}, {IDC_US_MONTH, "00"}, {IDC_US_DAY, "31"},
        };
        for (const auto& [id, text] : shown)
            QCOMPARE(page.GetDlgItemText(id), QString::fromLatin1(text));
        page.show();
        QCOMPARE(page.SaveSettings(nullptr), QNK_OK);
        const UserItems stored = StoredItems();
        QCOMPARE(stored.hour, 0);
        QCOMPARE(stored.minutes, 0);
        QCOMPARE(stored.year, 25);
        QCOMPARE(stored.month, 0);
        QCOMPARE(stored.day, 31);
    }

    void entryRulesRefuseAndHandOnOnlyForTheUser()
    {
        CUserSetDlg page;
        QVERIFY(page.Create(nullptr));
        // The page must be shown and active for the focus moves below to happen and be observed.
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QWidget* other = page.GetDlgItem(IDC_US_FAX_NUMBER);
        other->setFocus();
        // Loading sets every field: the rules run, the focus stays where it was.
        StoreItems({12, 34, 24, 2, 29, 0, 0, 60, 1, 0});
        page.LoadSettings();
        QCOMPARE(QApplication::focusWidget(), other);
        // m_strLastDay holds the last accepted day text, which a later refused day is put back to.
        QCOMPARE(page.m_strLastDay, QStringLiteral("29"));

        // The program's own change outside a load: refused, then a full field hands on (the
        // fields are enabled here to take the focus, as they would for typing).
        for (int id : {IDC_US_HOUR, IDC_US_MINUTES, IDC_US_YEAR, IDC_US_MONTH, IDC_US_DAY})
            page.EnableItem(id, true);
        auto* hour = page.GetDlgItemAs<QLineEdit>(IDC_US_HOUR);
        // 25 is refused: the field keeps "12" and m_strLastHour is unchanged, yet the kept "12" is
        // full, so focus hands on to the minutes field.
        page.SetDlgItemText(IDC_US_HOUR, QStringLiteral("25"));
        QCOMPARE(hour->text(), QStringLiteral("12"));
        QCOMPARE(page.m_strLastHour, QStringLiteral("12"));
        QCOMPARE(QApplication::focusWidget(), page.GetDlgItem(IDC_US_MINUTES));
        page.SetDlgItemText(IDC_US_MONTH, QStringLiteral("04"));
        QCOMPARE(QApplication::focusWidget(), page.GetDlgItem(IDC_US_DAY));
        // 31 is refused for April, so the day falls back to the "29" accepted at load, not to the
        // "00" the page started with.
        page.SetDlgItemText(IDC_US_DAY, QStringLiteral("31"));
        QCOMPARE(page.GetDlgItemText(IDC_US_DAY), QStringLiteral("29"));

        // One digit left behind is padded, without handing the focus on.
        page.SetDlgItemText(IDC_US_MINUTES, QStringLiteral("7"));
        page.GetDlgItem(IDC_US_MINUTES)->setFocus();
        other->setFocus();
        QCOMPARE(page.GetDlgItemText(IDC_US_MINUTES), QStringLiteral("07"));
        QCOMPARE(QApplication::focusWidget(), other);
        QCOMPARE(page.SaveSettings(nullptr), QNK_OK);
        // The save stores what the fields finally show: the kept hour, the padded minutes, the
        // accepted month and the restored day.
        QCOMPARE(Stored("USER_TIME_HOUR"), 12);
        QCOMPARE(Stored("USER_TIME_MINUTES"), 7);
        QCOMPARE(Stored("USER_TIME_MOUTH"), 4);
        QCOMPARE(Stored("USER_TIME_DAY"), 29);
    }

    // Columns: the hour code picked last, the minutes code picked before it (0 for :00, 1 for :30,
    // as the row names pair them), whether minutes stay enabled, and the zone code saved.
    void timeZoneChoices_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<bool>("minutesEnabled");
        QTest::addColumn<int>("code");
        QTest::newRow("GMT-00 forces :30") << kTimeZoneHourMinus00 << 0 << false << 33;
        QTest::newRow("GMT+05:30") << 18 << 1 << true << 11;
        QTest::newRow("GMT-05:30") << 7 << 1 << true << 43;
        QTest::newRow("GMT-12 forces :00") << kTimeZoneHourMinus12 << 1 << false << 56;
        QTest::newRow("GMT+12 forces :00") << kTimeZoneHourPlus12 << 1 << false << 24;
        QTest::newRow("GMT+00:00") << 13 << 0 << true << 0;
    }

    void timeZoneChoices()
    {
        QFETCH(int, hour);
        QFETCH(int, minutes);
        QFETCH(bool, minutesEnabled);
        QFETCH(int, code);
        // With no row for 25 the page selects kTimeZoneHourMinus12 at :00 with minutes disabled,
        // checked just below.
        SetSettingInt(kUser, QStringLiteral("USER_TIME_ZOON"), 25);  // GMT+12:30 has no row
        CUserSetDlg page;
        QVERIFY(page.Create(nullptr));
        QCOMPARE(Selected(page, IDC_US_TIME_ZONE_HOUR), kTimeZoneHourMinus12);
        QCOMPARE(Selected(page, IDC_US_TIME_ZONE_MINUTES), 0);
        QVERIFY(!page.IsItemEnabled(IDC_US_TIME_ZONE_MINUTES));
        // Picking hour 13 first enables the minutes combo, so the minutes pick can be made
        // whatever row the page started on.
        Choose(page, IDC_US_TIME_ZONE_HOUR, 13);
        QVERIFY(page.IsItemEnabled(IDC_US_TIME_ZONE_MINUTES));
        Choose(page, IDC_US_TIME_ZONE_MINUTES, minutes);
        // The hour is picked after the minutes, so rows that force :00 or :30 override the minutes
        // already chosen and disable the combo.
        Choose(page, IDC_US_TIME_ZONE_HOUR, hour);
        QCOMPARE(page.IsItemEnabled(IDC_US_TIME_ZONE_MINUTES), minutesEnabled);
        QCOMPARE(page.SaveSettings(nullptr), QNK_OK);
        QCOMPARE(Stored("USER_TIME_ZOON"), code);
    }

    void daylightSavingSliderAndLabel()
    {
        // Daylight saving itself is left off, so the slider and label start disabled with the
        // loaded 90.
        SetSettingInt(kUser, QStringLiteral("USER_DAYLIGHT_SAVING_TIME"), 90);
        CUserSetDlg page;
        QVERIFY(page.Create(nullptr));
        auto* slider = page.GetDlgItemAs<QSlider>(IDC_US_DAYLIGHT_TIME);
        QCOMPARE(slider->value(), 90);
        QCOMPARE(page.GetDlgItemText(IDC_US_DAYLIGHT_TIME_LABEL), QStringLiteral("90 minutes"));
        QVERIFY(!slider->isEnabled());
        QVERIFY(!page.IsItemEnabled(IDC_US_DAYLIGHT_TIME_LABEL));

        page.GetDlgItemAs<QRadioButton>(IDC_US_DAYLIGHT_ON)->click();
        QVERIFY(slider->isEnabled());
        QVERIFY(page.IsItemEnabled(IDC_US_DAYLIGHT_TIME_LABEL));
        // One single step adds one minute and the label follows the slider at once, without a
        // save.
        slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(page.GetDlgItemText(IDC_US_DAYLIGHT_TIME_LABEL), QStringLiteral("91 minutes"));
        page.GetDlgItemAs<QRadioButton>(IDC_US_DAYLIGHT_OFF)->click();
        QVERIFY(!slider->isEnabled());
        // Switching off disables the slider but keeps its value, so the save writes 0 for the
        // switch and 91 for the time.
        QCOMPARE(page.SaveSettings(nullptr), QNK_OK);
        QCOMPARE(Stored("USER_DAYLIGHT_SAVING"), 0);
        QCOMPARE(Stored("USER_DAYLIGHT_SAVING_TIME"), 91);
    }

    void rowsShownPerVariant_data()
    {
        QTest::addColumn<uint>("mask");
        QTest::addColumn<bool>("daylightRows");
        QTest::newRow("0x400") << 0x400u << true;
        QTest::newRow("0x800") << 0x800u << false;
        QTest::newRow("0x200") << 0x200u << false;
    }

    void rowsShownPerVariant()
    {
        QFETCH(uint, mask);
        QFETCH(bool, daylightRows);
        SetVariant(mask);
        CUserSetDlg page;
        QVERIFY(page.Create(nullptr));
        // Every id from the frame to the label inclusive is taken as a daylight-saving row, so
        // those ids must be consecutive.
        for (int id = IDC_US_DAYLIGHT_FRAME; id <= IDC_US_DAYLIGHT_TIME_LABEL; ++id)
            QCOMPARE(page.IsShown(id), daylightRows);
        for (int id : {IDC_US_FAX_PTT, IDC_US_HOUR, IDC_US_TIME_ZONE_HOUR, IDC_US_PRESET_ZOOM, IDC_US_USER_NAME})
            QVERIFY(page.IsShown(id));
        QCOMPARE(page.GetDlgItemText(IDC_US_TIME_ZONE_LABEL), QStringLiteral("Time zone"));
        // The rows below the daylight-saving frame sit right under it, or where it would be.
        const int gap = page.GetDlgItem(IDC_US_DATE_FORMAT_LABEL)->geometry().top() -
                        page.GetDlgItem(daylightRows ? IDC_US_DAYLIGHT_FRAME : IDC_US_DATE_TIME_FRAME)->geometry().bottom();
        QVERIFY2(gap > 0 && gap < 20, qPrintable(QString::number(gap)));
    }

    void readableOnScreen_data()
    {
        QTest::addColumn<uint>("mask");
        QTest::newRow("0x400") << 0x400u;
        QTest::newRow("0x800") << 0x800u;
    }

    void readableOnScreen()
    {
        QFETCH(uint, mask);
        SetVariant(mask);
        SetSettingString(kUser, QStringLiteral("USER_NAME"), QStringLiteral("Sales office"));
        // The longest country name is loaded so the layout check meets the widest text the combo
        // can show.
        SetSettingInt(kUser, QStringLiteral("USER_FAX_PTT_SET"), 30);  // the longest country name
        CUserSetDlg page;
        QVERIFY(page.Create(nullptr));
        page.show();
        // The screenshot name carries the mask in hexadecimal, for example user_set_400 for 0x400.
        qnk::test::ExpectReadableAndSave(page, QStringLiteral("user_set_%1").arg(mask, 0, 16));
    }

    // failing is -1 when the save must succeed and write the name, otherwise the id of the control
    // the save must report; the fax number is refused shown or hidden, the name only while shown.
    void userFieldChecks_data()
    {
        QTest::addColumn<QString>("faxNumber");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("failing");  // -1: stored
        const QString outside = QStringLiteral("Tom") + DeviceCharOutsideLanguage();
        QTest::newRow("both fine") << "+1 555 0100-2" << "Tom" << true << -1;
        QTest::newRow("letters in the fax number") << "555-CALL" << "Tom" << true << IDC_US_FAX_NUMBER;
        QTest::newRow("letters in the fax number, hidden") << "555-CALL" << "Tom" << false << IDC_US_FAX_NUMBER;
        QTest::newRow("name outside the language") << "" << outside << true << IDC_US_USER_NAME;
        QTest::newRow("same name stored while hidden") << "" << outside << false << -1;
    }

    void userFieldChecks()
    {
        QFETCH(QString, faxNumber);
        QFETCH(QString, name);
        QFETCH(bool, shown);
        QFETCH(int, failing);
        QVERIFY(!DeviceCharOutsideLanguage().isNull());
        SetSettingString(kUser, QStringLiteral("USER_FAXNAME"), faxNumber);
        SetSettingString(kUser, QStringLiteral("USER_NAME"), name);
        CUserSetDlg page;
        QVERIFY(page.Create(nullptr));
        QCOMPARE(page.GetDlgItemText(IDC_US_USER_NAME), name);  // the device keeps it whole
        if (shown)
            page.show();
        QWidget* failingControl = nullptr;
        // Overwriting the stored name after the load lets a refused save be told from a written
        // one: a refusal must leave "before".
        SetSettingString(kUser, QStringLiteral("USER_NAME"), QStringLiteral("before"));
        const QnkResult code = page.SaveSettings(&failingControl);
        if (failing == -1) {
            QCOMPARE(code, QNK_OK);
            QCOMPARE(GetSettingString(kUser, QStringLiteral("USER_NAME")), name);
            return;
        }
        // A refusal returns E_INVALID_RANGE_VALUE, and m_nFailCtrlId and the returned widget both
        // name the same control.
        QCOMPARE(code, E_INVALID_RANGE_VALUE);
        QCOMPARE(page.m_nFailCtrlId, failing);
        QCOMPARE(failingControl, page.GetDlgItem(failing));
        QCOMPARE(GetSettingString(kUser, QStringLiteral("USER_NAME")), QStringLiteral("before"));
    }

    void nameShowsWhatTheDeviceKeeps()
    {
        // A character the device cannot hold ends the name.
        SetSettingString(kUser, QStringLiteral("USER_NAME"), QStringLiteral("Ann\u4e2dLee"));
        CUserSetDlg page;
        QVERIFY(page.Create(nullptr));
        // The save then writes the shortened "Ann", so the text after the character is lost from
        // the store as well as from the field.
        QCOMPARE(page.GetDlgItemText(IDC_US_USER_NAME), QStringLiteral("Ann"));
        QCOMPARE(page.SaveSettings(nullptr), QNK_OK);
        QCOMPARE(GetSettingString(kUser, QStringLiteral("USER_NAME")), QStringLiteral("Ann"));
    }

    void presetZoomWrittenAtOnceAndPaperListsRefreshed()
    {
        // Country 22 is stored before the paper page loads, so tray size 27 is read under that
        // country's rules as PAPER_SIZE_OFICIO.
        SetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_FAX_PTT_SET"), 22);
        SetVariant(0x200);
        SetSettingInt(QStringLiteral("PAPER_SET_DLG"), QStringLiteral("PAPER_TRAY1_PAPER_SIZE"), 27);
        std::optional<CPaperSetDlg> paper(std::in_place);
        QVERIFY(paper->Create(nullptr));
        QCOMPARE(paper->m_nTray1Size, PAPER_SIZE_OFICIO);

        CUserSetDlg page;
        QVERIFY(page.Create(nullptr));
        QCOMPARE(page.m_nLastZoom, 0);
        // The pages are tied as the page host ties the pages it creates (the camera print page was
        // not created).
        RegisterMachinePages();
        // After linking, the user page reaches the paper page, and the country is changed to 10
        // before the zoom pick so the refill below runs under the new rules.
        LinkTreePages(page, *paper);
        SetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_FAX_PTT_SET"), 10);
        Choose(page, IDC_US_PRESET_ZOOM, 1);
        // The zoom is written as soon as it is picked, with no SaveSettings call, and m_nLastZoom
        // follows it.
        QCOMPARE(Stored("USER_PRESET_ZOOM_CHANGE"), 1);
        QCOMPARE(page.m_nLastZoom, 1);
        QCOMPARE(paper->m_nTray1Size, PAPER_SIZE_A4);  // refilled under the new country's rules

        // The same choice again writes nothing and refills nothing.
        SetSettingInt(kUser, QStringLiteral("USER_PRESET_ZOOM_CHANGE"), 0);
        // The tray is set by hand so that a refill, had one run, would show by changing it.
        paper->m_nTray1Size = PAPER_SIZE_LETTER;
        Choose(page, IDC_US_PRESET_ZOOM, 1);
        QCOMPARE(Stored("USER_PRESET_ZOOM_CHANGE"), 0);
        QCOMPARE(paper->m_nTray1Size, PAPER_SIZE_LETTER);

        // With no paper page at all (it is gone) the change is written all the same.
        paper.reset();
        Choose(page, IDC_US_PRESET_ZOOM, 0);
        QCOMPARE(Stored("USER_PRESET_ZOOM_CHANGE"), 0);
        QCOMPARE(page.m_nLastZoom, 0);
        // Loading never writes it.
        SetSettingInt(kUser, QStringLiteral("USER_PRESET_ZOOM_CHANGE"), 1);
        // Loading takes m_nLastZoom from the store, so a later pick of the same value would write
        // nothing.
        page.LoadSettings();
        QCOMPARE(page.m_nLastZoom, 1);
        QCOMPARE(Stored("USER_PRESET_ZOOM_CHANGE"), 1);
    }
};

// QTEST_MAIN builds the main function that runs every private slot; the moc include is needed
// because the Q_OBJECT class lives in this source file.
QTEST_MAIN(UserSetTest)
#include "user_set_qtest.moc"
