// The sound, LCD contrast and key speed pages: every item loaded and stored back (with the
// normalisations of values no control can show), the sound page's enable rule by the user's
// clicks, and the rows a variant without these pages' rows hides.
#include <QtTest>

#include "core/text_table.h"
#include "pages/machine/key_speed_dlg.h"
#include "pages/machine/lcd_contrast_dlg.h"
#include "pages/machine/sound_set.h"
#include "settings_page_rig.h"

using namespace qnk::test;

namespace {

// Section names for the setting tables; Store and Stored read and write each page's items under
// one of these three, so a wrong section would read back defaults rather than fail to compile.
constexpr const char* kSound = "SOUND_SET_DLG";
constexpr const char* kLcd = "LCD_CONSTRAST_SET_DLG";
constexpr const char* kKeys = "KEY_SPEED_SET_DLG";

// Ties one stored sound item to the combo that shows it and the label beside it;
// soundLevelsLoadAndStoreBack walks kLevels by index in step with the ten-entry stored and back
// lists, so the row order here must match the order of those lists.
struct Level {
    const char* item;
    int combo;
    int label;
};
constexpr Level kLevels[] = {
    {"SOUND_CONF_VALID_INPUT", 3205, 3204},   {"SOUND_CONF_INVALID_INPUT", 3207, 3206},
    {"SOUND_CONF_BASE_INPUT", 3209, 3208},    {"SOUND_COMP_PRINT", 3212, 3211},
    {"SOUND_COMP_FAX_COMM", 3214, 3213},      {"SOUND_PREPARATION", 3217, 3216},
    {"SOUND_CAUTION1_LOW", 3220, 3219},       {"SOUND_CAUTION2_LOW", 3222, 3221},
    {"SOUND_CAUTION3_LOW", 3224, 3223},       {"SOUND_CAUTION_HIGH", 3226, 3225},
};
// Control ids that ExpectLevelsEnabled expects to follow the same enable rule as the level combos
// and labels; no item is stored through them.
constexpr int kLowerBoxes[] = {3203, 3210, 3215, 3218};

}  // namespace

// Each test starts a page case for a variant mask, stores items, builds the page through
// ShownPage, then compares what the controls show and what SaveSettings writes back under the same
// section.
class SoundLcdKeySpeedTest : public QObject {
    Q_OBJECT

private:
    // Every level, its label and the four lower boxes are enabled (or not); the on/off group
    // always is.
    static void ExpectLevelsEnabled(const CSoundSet& page, bool enabled)
    {
        for (const Level& level : kLevels) {
            QCOMPARE(page.IsItemEnabled(level.combo), enabled);
            QCOMPARE(page.IsItemEnabled(level.label), enabled);
        }
        for (int box : kLowerBoxes)
            QCOMPARE(page.IsItemEnabled(box), enabled);
        // The ids 3200, 3201 and 3202 are checked in both states because the radios that switch
        // the rule must stay clickable while the levels are off, or sound could never be turned
        // back on.
        for (int id : {3200, 3201, 3202})
            QVERIFY(page.IsItemEnabled(id));
    }

    // No page may show a box (a missing text, a failing load); the script keeps any from blocking.
    qnk::MessageBoxScript m_boxes;

private Q_SLOTS:
    // The box texts are read before the script is cleared and the program state reset, and the
    // check comes last, so a failing test still leaves a reset state for the next one; the failure
    // message lists the texts of the boxes shown.
    void cleanup()
    {
        const QString boxes = BoxTexts(m_boxes);
        m_boxes.clear();
        ResetProgramState();
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes));
    }

    // Columns: stored holds the ten values in kLevels order, back what each combo shows and
    // SaveSettings writes, onOff the stored switch, onChecked whether radio 3201 is expected on,
    // and onOffBack the switch written back.
    void soundLevelsLoadAndStoreBack_data()
    {
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<QList<int>>("back");
        QTest::addColumn<int>("onOff");
        QTest::addColumn<bool>("onChecked");
        QTest::addColumn<int>("onOffBack");
        // Each item its own value, so that no combo is wired to another's item.
        QTest::newRow("each its own level") << QList<int>{0, 1, 2, 3, 0, 1, 2, 3, 0, 1}
                                            << QList<int>{0, 1, 2, 3, 0, 1, 2, 3, 0, 1} << 1 << true << 1;
        QTest::newRow("reversed, sound off") << QList<int>{3, 2, 1, 0, 3, 2, 1, 0, 3, 2}
                                             << QList<int>{3, 2, 1, 0, 3, 2, 1, 0, 3, 2} << 0 << false << 0;
        // A level no choice has shows Off and goes back as 0; any non-zero switch is "on".
        QTest::newRow("levels no choice has") << QList<int>{7, -1, 4, 100, 7, -1, 4, 100, 7, -1}
                                              << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 5 << true << 1;
        // Like 5 in the row above, -3 counts as on and goes back as 1, so the switch written is
        // taken from the radios, not copied from what was loaded.
        QTest::newRow("negative switch") << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}
                                         << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1} << -3 << true << 1;
    }
    void soundLevelsLoadAndStoreBack()
    {
        QFETCH(QList<int>, stored);
        QFETCH(QList<int>, back);
        QFETCH(int, onOff);
        QFETCH(bool, onChecked);
        QFETCH(int, onOffBack);
        // Every test but the second half of theVariantsTextsAndRows runs under mask 0x400, the
        // variant whose rows these pages show.
        QVERIFY(StartPageCase({.variantMask = 0x400}));
        for (std::size_t i = 0; i < std::size(kLevels); ++i)
            Store(kSound, kLevels[i].item, stored[static_cast<qsizetype>(i)]);
        Store(kSound, "SOUND_SOUND_SETTING", onOff);
        ShownPage<CSoundSet> rig;
        for (std::size_t i = 0; i < std::size(kLevels); ++i) {
            // Each combo holds exactly four choices, indexes 0 to 3, which is why 4, 7, 100 and -1
            // in the third row have no choice and come back as 0.
            QCOMPARE(rig.page.Controls().ComboCount(kLevels[i].combo), 4);
            QCOMPARE(rig.Selected(kLevels[i].combo), back[static_cast<qsizetype>(i)]);
        }
        QCOMPARE(rig.page.IsDlgButtonChecked(3201), onChecked);
        QCOMPARE(rig.page.IsDlgButtonChecked(3202), !onChecked);
        // Resetting the tables after the load means the values compared below can only have been
        // written by SaveSettings, not left over from the Store calls above.
        ResetSettingTablesToDefaults();
        QCOMPARE(rig.page.SaveSettings(nullptr), QNK_OK);
        for (std::size_t i = 0; i < std::size(kLevels); ++i)
            QCOMPARE(Stored(kSound, kLevels[i].item), back[static_cast<qsizetype>(i)]);
        QCOMPARE(Stored(kSound, "SOUND_SOUND_SETTING"), onOffBack);
    }

    // The radios change the enabled state as soon as they are clicked, not only when the page
    // loads; the save after the second click writes the switch as off.
    void soundLevelsFollowTheOnOffRadios()
    {
        QVERIFY(StartPageCase({.variantMask = 0x400}));
        Store(kSound, "SOUND_SOUND_SETTING", 0);
        ShownPage<CSoundSet> rig;
        ExpectLevelsEnabled(rig.page, false);
        rig.Click(3201);
        ExpectLevelsEnabled(rig.page, true);
        rig.Click(3202);
        ExpectLevelsEnabled(rig.page, false);
        QCOMPARE(rig.page.SaveSettings(nullptr), QNK_OK);
        QCOMPARE(Stored(kSound, "SOUND_SOUND_SETTING"), 0);
        // Loading again applies the rule to what was loaded.
        Store(kSound, "SOUND_SOUND_SETTING", 1);
        rig.page.LoadSettings();
        ExpectLevelsEnabled(rig.page, true);
    }

    // With neither radio checked, UpdateControls treats sound as on; the 0 stored just before
    // saving makes sure the 1 read back was written by SaveSettings.
    void soundWithNeitherRadioCheckedStaysOn()
    {
        QVERIFY(StartPageCase({.variantMask = 0x400}));
        ShownPage<CSoundSet> rig;
        rig.page.CheckRadioButton(3201, 3202, 0);
        rig.page.UpdateControls();
        ExpectLevelsEnabled(rig.page, true);
        Store(kSound, "SOUND_SOUND_SETTING", 0);
        QCOMPARE(rig.page.SaveSettings(nullptr), QNK_OK);
        QCOMPARE(Stored(kSound, "SOUND_SOUND_SETTING"), 1);
    }

    // A stored value 0 to 3 shows at slider position one less (0 to -1, 3 to 2) and is saved as
    // position plus one; any other value shows the middle position 0 and so goes back as 1, as 9
    // does here.
    void lcdContrastMapsTheSlider_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("back");
        QTest::newRow("0") << 0 << -1 << 0;
        QTest::newRow("1") << 1 << 0 << 1;
        QTest::newRow("2") << 2 << 1 << 2;
        QTest::newRow("3") << 3 << 2 << 3;
        QTest::newRow("9 shows the middle") << 9 << 0 << 1;
        QTest::newRow("-1 shows the middle") << -1 << 0 << 1;
    }
    void lcdContrastMapsTheSlider()
    {
        QFETCH(int, stored);
        QFETCH(int, position);
        QFETCH(int, back);
        QVERIFY(StartPageCase({.variantMask = 0x400}));
        Store(kLcd, "LCD_CONTRAST_VALUE", stored);
        ShownPage<CLCDCostractDlg> rig;
        QCOMPARE(rig.page.Controls().SliderPos(3102), position);
        QCOMPARE(rig.page.SaveSettings(nullptr), QNK_OK);
        QCOMPARE(Stored(kLcd, "LCD_CONTRAST_VALUE"), back);
    }

    void lcdSliderMovedByTheUserIsStoredOnlyBySaving()
    {
        QVERIFY(StartPageCase({.variantMask = 0x400}));
        Store(kLcd, "LCD_CONTRAST_VALUE", 1);
        ShownPage<CLCDCostractDlg> rig;
        // The label's position is taken before the slider moves, to prove below that moving it
        // scrolls nothing on the page.
        const QPoint labelAt = rig.page.GetDlgItem(3100)->pos();
        // Moving the slider scrolls nothing and stores nothing yet.
        rig.MoveSlider(3102, QAbstractSlider::SliderToMaximum);
        QCOMPARE(Stored(kLcd, "LCD_CONTRAST_VALUE"), 1);
        QCOMPARE(rig.page.GetDlgItem(3100)->pos(), labelAt);
        QCOMPARE(rig.page.SaveSettings(nullptr), QNK_OK);
        // SliderToMaximum is position 2, saved as 3; SliderToMinimum below is position -1, saved
        // as 0, following the same plus-one mapping.
        QCOMPARE(Stored(kLcd, "LCD_CONTRAST_VALUE"), 3);
        rig.MoveSlider(3102, QAbstractSlider::SliderToMinimum);
        QCOMPARE(rig.page.SaveSettings(nullptr), QNK_OK);
        QCOMPARE(Stored(kLcd, "LCD_CONTRAST_VALUE"), 0);
    }

    // Both combos hold eight choices, indexes 0 to 7, so 12 and -1 have none; each combo falls
    // back on its own, as "both negative" gives 3 and 0 while "interval unknown" keeps the listed
    // start 5.
    void keySpeedFallsBackPerCombo_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("startBack");
        QTest::addColumn<int>("intervalBack");
        QTest::newRow("both listed") << 0 << 7 << 0 << 7;
        QTest::newRow("both listed, reversed") << 7 << 0 << 7 << 0;
        // An unknown start time falls back to ten seconds, an unknown interval to one second.
        QTest::newRow("start unknown") << 12 << 5 << 3 << 5;
        QTest::newRow("interval unknown") << 5 << 12 << 5 << 0;
        QTest::newRow("both negative") << -1 << -1 << 3 << 0;
    }
    void keySpeedFallsBackPerCombo()
    {
        QFETCH(int, start);
        QFETCH(int, interval);
        QFETCH(int, startBack);
        QFETCH(int, intervalBack);
        QVERIFY(StartPageCase({.variantMask = 0x400}));
        Store(kKeys, "KEY_SPEED_TIME_TO_START", start);
        Store(kKeys, "KEY_SPEED_INTERVAL", interval);
        ShownPage<CKeySpeedDlg> rig;
        QCOMPARE(rig.page.Controls().ComboCount(3122), 8);
        QCOMPARE(rig.page.Controls().ComboCount(3123), 8);
        QCOMPARE(rig.Selected(3122), startBack);
        QCOMPARE(rig.Selected(3123), intervalBack);
        QCOMPARE(rig.page.SaveSettings(nullptr), QNK_OK);
        QCOMPARE(Stored(kKeys, "KEY_SPEED_TIME_TO_START"), startBack);
        QCOMPARE(Stored(kKeys, "KEY_SPEED_INTERVAL"), intervalBack);
    }

    // The page is loaded from the reset tables; clearing one combo to index -1 saves -1 as it
    // stands, while the untouched start combo writes 3.
    void keySpeedComboWithNothingSelectedStoresMinusOne()
    {
        QVERIFY(StartPageCase({.variantMask = 0x400}));
        ShownPage<CKeySpeedDlg> rig;
        rig.page.Controls().SetComboIndex(3123, -1);
        QCOMPARE(rig.page.SaveSettings(nullptr), QNK_OK);
        QCOMPARE(Stored(kKeys, "KEY_SPEED_INTERVAL"), -1);
        QCOMPARE(Stored(kKeys, "KEY_SPEED_TIME_TO_START"), 3);
    }

    void theVariantsTextsAndRows()
    {
        QVERIFY(StartPageCase({.variantMask = 0x400}));
        {
            ShownPage<CSoundSet> sound;
            QCOMPARE(sound.page.GetDlgItemText(3204), StringByKey(QStringLiteral("STR_AC_SS_TXT_CONFIRMATION_VALID_INPUT")));
            ShownPage<CLCDCostractDlg> lcd;
            QCOMPARE(lcd.page.GetDlgItemText(3101), StringByKey(QStringLiteral("STR_AC_LC_TXT_LCD_CONTRAST_LIGHTER")));
            for (int id : {3100, 3101, 3102, 3103})
                QVERIFY(lcd.page.IsShown(id) && lcd.page.IsItemEnabled(id));
            ShownPage<CKeySpeedDlg> keys;
            for (int id : {3120, 3121, 3122, 3123})
                QVERIFY(keys.page.IsShown(id) && keys.page.IsItemEnabled(id));
        }
        // A variant without these rows: the LCD and key speed pages hide and disable them all; the
        // sound page sets no text and its rule leaves the levels alone. The pages offer no choice
        // there, and leave the stored items as they are rather than storing "nothing selected".
        QVERIFY(StartPageCase({.variantMask = 0x100}));
        // Each value here is one the pages would otherwise normalise (7 for a four-choice combo, 9
        // for the slider, 12 for the start combo), so reading them back unchanged shows that
        // saving left them alone.
        Store(kSound, "SOUND_SOUND_SETTING", 0);
        Store(kSound, "SOUND_CAUTION_HIGH", 7);
        Store(kLcd, "LCD_CONTRAST_VALUE", 9);
        Store(kKeys, "KEY_SPEED_TIME_TO_START", 12);
        ShownPage<CSoundSet> sound;
        QVERIFY(sound.page.GetDlgItemText(3204) != StringByKey(QStringLiteral("STR_AC_SS_TXT_CONFIRMATION_VALID_INPUT")));
        QVERIFY(sound.page.IsShown(3205));
        // The levels stay enabled even though the switch stored just above is 0, because the rule
        // does not touch them on this variant.
        ExpectLevelsEnabled(sound.page, true);
        ShownPage<CLCDCostractDlg> lcd;
        for (int id : {3100, 3101, 3102, 3103})
            QVERIFY2(!lcd.page.IsShown(id) && !lcd.page.IsItemEnabled(id), qPrintable(QString::number(id)));
        ShownPage<CKeySpeedDlg> keys;
        for (int id : {3120, 3121, 3122, 3123})
            QVERIFY2(!keys.page.IsShown(id) && !keys.page.IsItemEnabled(id), qPrintable(QString::number(id)));
        // Each page is saved through its CBoundPage base, so the check runs the same SaveSettings
        // call the pages share.
        for (CBoundPage* page : {static_cast<CBoundPage*>(&sound.page), static_cast<CBoundPage*>(&lcd.page),
                                 static_cast<CBoundPage*>(&keys.page)})
            QCOMPARE(page->SaveSettings(nullptr), QNK_OK);
        QCOMPARE(Stored(kSound, "SOUND_SOUND_SETTING"), 0);
        QCOMPARE(Stored(kSound, "SOUND_CAUTION_HIGH"), 7);
        // This item and KEY_SPEED_INTERVAL below were not stored in this case and still read their
        // values from the started state after all three saves.
        QCOMPARE(Stored(kSound, "SOUND_CONF_VALID_INPUT"), 1);
        QCOMPARE(Stored(kLcd, "LCD_CONTRAST_VALUE"), 9);
        QCOMPARE(Stored(kKeys, "KEY_SPEED_TIME_TO_START"), 12);
        QCOMPARE(Stored(kKeys, "KEY_SPEED_INTERVAL"), 0);
    }
};

// QTEST_MAIN builds the main function that runs every private slot; the moc include is needed
// because the Q_OBJECT class lives in this source file.
QTEST_MAIN(SoundLcdKeySpeedTest)
#include "sound_lcd_key_speed_qtest.moc"
