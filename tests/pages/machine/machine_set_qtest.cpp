// The machine settings page: all 22 items loaded and stored back per variant (the normalisations
// of values no control shows, the rows only some variants store), the three names' validation,
// the language written as soon as the user picks one, the energy-save rules and value labels, and
// the row collapse on the real template.
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <variant>

#include "app/input_check.h"
#include "app/my_edit.h"
#include "core/text_table.h"
#include "pages/machine/machine_set_dlg.h"
#include "pages/machine/machine_set_tables.h"
#include "settings_page_rig.h"
#include "support/scratch_text_table.h"

using namespace qnk::test;

namespace {

constexpr const char* kSection = "MACHINE_SET_DLG";
using Value = std::variant<int, const char*>;

struct ItemValue {
    const char* item;
    Value stored;  // put in the store before the load
    Value back;    // in the store after the page stored
};

struct RoundTrip {
    const char* name;
    std::uint32_t mask;
    std::vector<ItemValue> items;  // every item of the section
};

// Values every item holds in range: each goes back unchanged in every variant.
std::vector<ItemValue> InRange()
{
    return {
        {"MACHINE_ADMIN_NAME_EDT", "Admin", "Admin"},
        {"MACHINE_DEVICE_NAME_EDT", "MFP-2F", "MFP-2F"},
        {"MACHINE_DEVICE_PLACE_EDT", "Copy room", "Copy room"},
        {"Machine_Auto_panel_reset_OnOff", 1, 1},
        {"Machine_Auto_panel_reset_Time", 4, 4},
        {"Machine_Energy_save_mode_OnOff", 1, 1},
        {"Machine_Energy_save_mode_time", 42, 42},
        {"Machine_LCD_contrast", 3, 3},
        {"Machine_Language", 3, 3},
        {"MACHINE_LAMP_ONOFF", 1, 1},
        {"MACHINE_LAMP_WARMUP", 1, 1},
        {"Machine_Buzzer_Volume", 2, 2},
        {"Machine_Initial_mode", 1, 1},
        {"Machine_Toner_empty_stop", 2, 2},
        {"Machine_Toner_near_empty", 0, 0},
        {"MACHINE_I_UNIT_NEAR_EMPTY", 0, 0},
        {"MACHINE_WASTE_NEAR_EMPTY", 1, 1},
        {"Machine_Auto_continue", 1, 1},
        {"Machine_Calibration", 1, 1},
        {"MACHINE_TIME_TO_START", 7, 7},
        {"MACHINE_INTERVAL", 2, 2},
        {"MACHINE_PRE_HEAT_MODE", 120, 120},
    };
}

// Values no control shows. The rows stored only by the variants with the lamp rows keep their
// stored values in the others; everything else goes back normalised.
std::vector<ItemValue> OutOfRange(bool lampVariant)
{
    return {
        {"MACHINE_ADMIN_NAME_EDT", "", ""},
        {"MACHINE_DEVICE_NAME_EDT", "", ""},
        {"MACHINE_DEVICE_PLACE_EDT", "", ""},
        {"Machine_Auto_panel_reset_OnOff", 5, 0},
        {"Machine_Auto_panel_reset_Time", 9, 0},
        {"Machine_Energy_save_mode_OnOff", 2, 0},
        // The box is off: the loaded time goes back as it was, outside the slider's range too.
        {"Machine_Energy_save_mode_time", 200, 200},
        {"Machine_LCD_contrast", 7, 1},
        // Japanese is offered by no service-man variant.
        {"Machine_Language", 11, 0},
        {"MACHINE_LAMP_ONOFF", 3, lampVariant ? 0 : 3},
        {"MACHINE_LAMP_WARMUP", 5, lampVariant ? 1 : 5},
        {"Machine_Buzzer_Volume", 9, lampVariant ? 2 : 9},
        {"Machine_Initial_mode", 5, 1},
        {"Machine_Toner_empty_stop", 1, 0},
        // Radios: any non-zero value is "on"; the lamp variants' combo then stores its first row.
        {"Machine_Toner_near_empty", 7, 1},
        {"MACHINE_I_UNIT_NEAR_EMPTY", 2, 0},
        {"MACHINE_WASTE_NEAR_EMPTY", -1, 0},
        {"Machine_Auto_continue", 4, 1},
        {"Machine_Calibration", 3, 1},
        {"MACHINE_TIME_TO_START", 9, 0},
        {"MACHINE_INTERVAL", -1, 0},
        {"MACHINE_PRE_HEAT_MODE", 0, 1},
    };
}

// Hidden rows store what they loaded: the Scan initial mode under a variant without the radio,
// the toner-near-empty radios under one without them (the combo has the last word there).
std::vector<ItemValue> HiddenRows(bool lampVariant)
{
    std::vector<ItemValue> items = InRange();
    for (ItemValue& value : items) {
        if (value.item == std::string_view("Machine_Initial_mode"))
            value = {value.item, 2, 2};
        if (value.item == std::string_view("Machine_Toner_near_empty"))
            value = {value.item, 1, 1};
        if (value.item == std::string_view("Machine_Language"))  // Dutch: only 0x400 offers it
            value = {value.item, 12, lampVariant ? 0 : 12};
    }
    return items;
}

void Put(const ItemValue& value)
{
    if (const int* number = std::get_if<int>(&value.stored))
        Store(kSection, value.item, *number);
    else
        SetSettingString(QString::fromLatin1(kSection), QString::fromLatin1(value.item),
                         QString::fromLatin1(std::get<const char*>(value.stored)));
}

QString Describe(const Value& value)
{
    if (const int* number = std::get_if<int>(&value))
        return QString::number(*number);
    return QLatin1Char('"') + QString::fromLatin1(std::get<const char*>(value)) + QLatin1Char('"');
}

QString Got(const ItemValue& value)
{
    if (std::holds_alternative<int>(value.back))
        return QString::number(Stored(kSection, value.item));
    return QLatin1Char('"') + GetSettingString(QString::fromLatin1(kSection), QString::fromLatin1(value.item)) +
           QLatin1Char('"');
}

}  // namespace

class MachineSetTest : public QObject {
    Q_OBJECT

private:
    // No page may show a box (a missing text, a failing load); the script keeps any from blocking.
    qnk::MessageBoxScript m_boxes;

private Q_SLOTS:
    void cleanup()
    {
        const QString boxes = BoxTexts(m_boxes);
        m_boxes.clear();
        ResetProgramState();
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes));
    }

    void everyItemLoadsAndStoresBack()
    {
        const RoundTrip cases[] = {
            {"in range 0x400", 0x400, InRange()},
            {"in range 0x100", 0x100, InRange()},
            {"in range 0x200", 0x200, InRange()},
            {"out of range 0x400", 0x400, OutOfRange(false)},
            {"out of range 0x100", 0x100, OutOfRange(true)},
            {"out of range 0x200", 0x200, OutOfRange(true)},
            {"hidden rows 0x400", 0x400, HiddenRows(false)},
            {"hidden rows 0x100", 0x100, HiddenRows(true)},
        };
        for (const RoundTrip& c : cases) {
            QVERIFY(StartPageCase({.variantMask = c.mask}));
            QCOMPARE(c.items.size(), SettingItemCount(QString::fromLatin1(kSection)));
            for (const ItemValue& value : c.items)
                Put(value);
            ShownPage<CMachineSetDlg> rig;
            // What the load left in the store is what was there: loading writes nothing.
            for (const ItemValue& value : c.items)
                QVERIFY2(Got(value) == Describe(value.stored), qPrintable(QString::fromLatin1(c.name) + QLatin1Char(' ') + QString::fromLatin1(value.item)));
            QCOMPARE(rig.page.SaveSettings(nullptr), QNK_OK);
            for (const ItemValue& value : c.items) {
                QVERIFY2(Got(value) == Describe(value.back),
                         qPrintable(QStringLiteral("%1: %2 stored %3, expected %4")
                                        .arg(QString::fromLatin1(c.name), QString::fromLatin1(value.item), Got(value),
                                             Describe(value.back))));
            }
        }
    }

    void theLanguageComboOffersTheVariantsLanguages()
    {
        for (const auto& [mask, count] : {std::pair{0x800u, 11}, std::pair{0x400u, 18}, std::pair{0x100u, 11}}) {
            QVERIFY(StartPageCase({.variantMask = mask}));
            ShownPage<CMachineSetDlg> rig;
            QCOMPARE(rig.page.Controls().ComboCount(IDC_MS_LANGUAGE), count);
        }
    }

    void aStoredLanguageNoRowHasSelectsEnglish()
    {
        QVERIFY(StartPageCase({.variantMask = 0x800}));
        Store(kSection, kMachineLanguageItem, 12);
        ShownPage<CMachineSetDlg> rig;
        QCOMPARE(rig.Selected(IDC_MS_LANGUAGE), 0);
        QCOMPARE(Stored(kSection, kMachineLanguageItem), 12);
        QCOMPARE(rig.page.SaveSettings(nullptr), QNK_OK);
        QCOMPARE(Stored(kSection, kMachineLanguageItem), 0);
    }

    void aPickedLanguageIsWrittenAtOnce()
    {
        QVERIFY(StartPageCase({.variantMask = 0x400}));
        ShownPage<CMachineSetDlg> rig;
        const QString cyrillic = QStringLiteral("\u0416\u0438\u0442\u044c");
        const bool russianBefore = IsValidInputText(cyrillic, INPUT_TYPE_LOCAL_CHARS);
        rig.Choose(IDC_MS_LANGUAGE, 6);  // Russian
        QCOMPARE(Stored(kSection, kMachineLanguageItem), 6);
        QCOMPARE(DeviceLanguage(), 6);
        // The local-character checks of every page follow the new language.
        QVERIFY(!russianBefore);
        QVERIFY(IsValidInputText(cyrillic, INPUT_TYPE_LOCAL_CHARS));
        rig.Choose(IDC_MS_LANGUAGE, 1);
        QCOMPARE(Stored(kSection, kMachineLanguageItem), 1);
        // Loading again selects what is stored and writes nothing.
        Store(kSection, kMachineLanguageItem, 4);
        rig.page.LoadSettings();
        QCOMPARE(rig.Selected(IDC_MS_LANGUAGE), 4);
        QCOMPARE(Stored(kSection, kMachineLanguageItem), 4);
    }

    void theNamesAreValidated_data()
    {
        QTest::addColumn<QString>("admin");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QnkResult>("code");
        QTest::addColumn<int>("failing");
        QTest::newRow("all empty") << QString() << QString() << QString() << QNK_OK << -1;
        QTest::newRow("all set") << QStringLiteral("Jo Admin") << QStringLiteral("MFP-2F") << QStringLiteral("Room 2, east")
                                 << QNK_OK << -1;
        QTest::newRow("admin only spaces") << QStringLiteral("   ") << QString() << QString() << E_INVALID_RANGE_VALUE
                                           << IDC_MS_ADMIN_NAME;
        QTest::newRow("admin character") << QStringLiteral("Ad\u00e9") << QString() << QString() << E_INVALID_RANGE_VALUE
                                         << IDC_MS_ADMIN_NAME;
        QTest::newRow("device character") << QString() << QStringLiteral("N\u00e4me") << QString() << E_INVALID_RANGE_VALUE
                                          << IDC_MS_DEVICE_NAME;
        QTest::newRow("place character") << QString() << QString() << QStringLiteral("\u00d6st") << E_INVALID_RANGE_VALUE
                                         << IDC_MS_DEVICE_PLACE;
        QTest::newRow("first failure wins") << QStringLiteral(" ") << QStringLiteral("N\u00e4me") << QStringLiteral("\u00d6st")
                                            << E_INVALID_RANGE_VALUE << IDC_MS_ADMIN_NAME;
        QTest::newRow("spaces in the device name") << QString() << QStringLiteral("   ") << QString() << QNK_OK << -1;
    }
    void theNamesAreValidated()
    {
        QFETCH(QString, admin);
        QFETCH(QString, device);
        QFETCH(QString, place);
        QFETCH(QnkResult, code);
        QFETCH(int, failing);
        QVERIFY(StartPageCase({.variantMask = 0x400}));
        ShownPage<CMachineSetDlg> rig;
        rig.page.SetDlgItemText(IDC_MS_ADMIN_NAME, admin);
        rig.page.SetDlgItemText(IDC_MS_DEVICE_NAME, device);
        rig.page.SetDlgItemText(IDC_MS_DEVICE_PLACE, place);
        rig.Click(IDC_MS_PANEL_RESET);  // a change that must not be stored on a failure
        QWidget* failingControl = nullptr;
        QCOMPARE(rig.page.SaveSettings(&failingControl), code);
        QCOMPARE(rig.page.m_nFailCtrlId, failing);
        QCOMPARE(failingControl, failing < 0 ? nullptr : rig.page.GetDlgItem(failing));
        QCOMPARE(Stored(kSection, "Machine_Auto_panel_reset_OnOff"), code == QNK_OK ? 0 : 1);
        if (code == QNK_OK)
            QCOMPARE(GetSettingString(QString::fromLatin1(kSection), QStringLiteral("MACHINE_DEVICE_NAME_EDT")), device);
    }

    void theNameEditsLimitTypingOnly()
    {
        QVERIFY(StartPageCase({.variantMask = 0x400}));
        const QString longName(200, QLatin1Char('a'));
        SetSettingString(QString::fromLatin1(kSection), QStringLiteral("MACHINE_DEVICE_NAME_EDT"), longName);
        ShownPage<CMachineSetDlg> rig;
        QCOMPARE(rig.page.GetDlgItemText(IDC_MS_DEVICE_NAME), longName);
        auto* edit = rig.page.GetDlgItemAs<CMyEdit>(IDC_MS_ADMIN_NAME);
        QCOMPARE(edit->m_nInputType, 26);
        QCOMPARE(edit->m_dwCharMask, 0x7fbcf7f9u);
        QCOMPARE(rig.page.GetDlgItemAs<CMyEdit>(IDC_MS_DEVICE_PLACE)->m_nCharMode, 1);
        edit->setFocus();
        QTest::keyClicks(edit, longName);
        QCOMPARE(edit->text().size(), 127);
    }

    void panelResetTimeFollowsItsCheckBox()
    {
        QVERIFY(StartPageCase({.variantMask = 0x800}));
        Store(kSection, "Machine_Auto_panel_reset_OnOff", 0);
        ShownPage<CMachineSetDlg> rig;
        QVERIFY(!rig.page.IsItemEnabled(IDC_MS_PANEL_RESET_TIME));
        rig.Click(IDC_MS_PANEL_RESET);
        QVERIFY(rig.page.IsItemEnabled(IDC_MS_PANEL_RESET_TIME));
        rig.Click(IDC_MS_PANEL_RESET);
        QVERIFY(!rig.page.IsItemEnabled(IDC_MS_PANEL_RESET_TIME));
    }

    // flag: m_nEnergySaveFlag; loadedOn: the stored on/off; then the user moves the slider once.
    void energySaveTimeAndItsSwitch_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("loadedOn");
        QTest::addColumn<bool>("boxShown");
        QTest::addColumn<bool>("sliderEnabled");
        QTest::addColumn<int>("timeBack");
        QTest::newRow("switch on: the moved time") << 0 << 1 << true << true << 21;
        QTest::newRow("switch off: the loaded time") << 0 << 0 << true << false << 20;
        // A device without the switch: the box is hidden, the slider always applies.
        QTest::newRow("no switch, loaded off") << 1 << 0 << false << true << 21;
        QTest::newRow("no switch, loaded on") << 1 << 1 << false << true << 21;
    }
    void energySaveTimeAndItsSwitch()
    {
        QFETCH(int, flag);
        QFETCH(int, loadedOn);
        QFETCH(bool, boxShown);
        QFETCH(bool, sliderEnabled);
        QFETCH(int, timeBack);
        QVERIFY(StartPageCase({.variantMask = 0x400}));
        theApp.m_nEnergySaveFlag = flag;
        Store(kSection, "Machine_Energy_save_mode_OnOff", loadedOn);
        Store(kSection, kEnergySaveTimeItem, 20);
        ShownPage<CMachineSetDlg> rig;
        QCOMPARE(rig.page.IsShown(IDC_MS_ENERGY_SAVE), boxShown);
        QCOMPARE(rig.page.IsItemEnabled(IDC_MS_ENERGY_SAVE), boxShown);
        QCOMPARE(rig.page.IsItemEnabled(IDC_MS_ENERGY_SAVE_TIME), sliderEnabled);
        QCOMPARE(rig.page.IsItemEnabled(IDC_MS_ENERGY_SAVE_VALUE), sliderEnabled);
        QCOMPARE(rig.page.EnergySaveTime(), 20);
        rig.MoveSlider(IDC_MS_ENERGY_SAVE_TIME, QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(rig.page.GetDlgItemText(IDC_MS_ENERGY_SAVE_VALUE),
                 QStringLiteral("21") + StringByKey(QStringLiteral("STR_MS_TXT_ENERGY_SAVE_MODE_MIN")));
        QCOMPARE(rig.page.SaveSettings(nullptr), QNK_OK);
        QCOMPARE(Stored(kSection, kEnergySaveTimeItem), timeBack);
        QCOMPARE(Stored(kSection, "Machine_Energy_save_mode_OnOff"), loadedOn);
    }

    void theKeptTimeIsRefreshedOnlyAfterStoringAllPages()
    {
        QVERIFY(StartPageCase({.variantMask = 0x400}));
        Store(kSection, kEnergySaveTimeItem, 20);
        ShownPage<CMachineSetDlg> rig;
        rig.MoveSlider(IDC_MS_ENERGY_SAVE_TIME, QAbstractSlider::SliderPageStepAdd);
        const int moved = rig.page.Controls().SliderPos(IDC_MS_ENERGY_SAVE_TIME);
        QVERIFY(moved > 20);
        QCOMPARE(rig.page.SaveSettings(nullptr), QNK_OK);
        QCOMPARE(rig.page.EnergySaveTime(), 20);  // storing the page alone keeps it
        rig.Click(IDC_MS_ENERGY_SAVE);  // off
        QCOMPARE(rig.page.SaveSettings(nullptr), QNK_OK);
        QCOMPARE(Stored(kSection, kEnergySaveTimeItem), 20);
        rig.Click(IDC_MS_ENERGY_SAVE);  // on again
        QCOMPARE(rig.page.SaveSettings(nullptr), QNK_OK);
        rig.page.OnStoredByStoreAll();
        QCOMPARE(rig.page.EnergySaveTime(), moved);
        rig.Click(IDC_MS_ENERGY_SAVE);
        QCOMPARE(rig.page.SaveSettings(nullptr), QNK_OK);
        QCOMPARE(Stored(kSection, kEnergySaveTimeItem), moved);
    }

    // The value labels put the number before the table's text and never read that text as a
    // format: a stray placeholder in a translated table stays as it is.
    void valueLabelsTakeTheTextAsItStands()
    {
        QVERIFY(StartPageCase({.variantMask = 0x100}));
        // The shipped table with the two suffixes replaced.
        QFile shipped(QStringLiteral(QNK_BINARY_DIR "/bin/RN-QT52QNRSTR.tbl"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QByteArray table = shipped.readAll();
        table.replace("STR_MS_TXT_ENERGY_SAVE_MODE_MIN= min\n", "STR_MS_TXT_ENERGY_SAVE_MODE_MIN= min %s%n\n");
        table.replace("STR_MS_TXT_PRE_HEAT_MODE_MIN= min\n", "STR_MS_TXT_PRE_HEAT_MODE_MIN=%d%% min\n");
        QTemporaryDir dir;
        ClearStringTableForTest();
        QCOMPARE(LoadScratchTextTable(dir, table), 0);
        Store(kSection, kEnergySaveTimeItem, 15);
        Store(kSection, "MACHINE_PRE_HEAT_MODE", 7);
        ShownPage<CMachineSetDlg> rig;
        QCOMPARE(rig.page.GetDlgItemText(IDC_MS_ENERGY_SAVE_VALUE), QStringLiteral("15 min %s%n"));
        QCOMPARE(rig.page.GetDlgItemText(IDC_MS_PRE_HEAT_VALUE), QStringLiteral("7%d%% min"));
        rig.MoveSlider(IDC_MS_PRE_HEAT, QAbstractSlider::SliderToMaximum);
        QCOMPARE(rig.page.GetDlgItemText(IDC_MS_PRE_HEAT_VALUE), QStringLiteral("120%d%% min"));
    }

    void theRowsOfTheVariantCollapse_data()
    {
        QTest::addColumn<std::uint32_t>("mask");
        QTest::newRow("0x800") << std::uint32_t{0x800};
        QTest::newRow("0x400") << std::uint32_t{0x400};
        QTest::newRow("0x100") << std::uint32_t{0x100};
    }
    void theRowsOfTheVariantCollapse()
    {
        QFETCH(std::uint32_t, mask);
        QVERIFY(StartPageCase({.variantMask = mask}));
        CMachineSetDlg bare;  // the template as drawn
        const int drawnHeight = bare.height();
        ShownPage<CMachineSetDlg> rig;
        for (const DlgTextItem* row = g_MachineSetText; !IsDlgTextEnd(*row); ++row) {
            const bool applies = (row->variantMask & mask) != 0;
            QVERIFY2(rig.page.IsShown(row->ctrlId) == applies || row->ctrlId == IDC_MS_ENERGY_SAVE,
                     qPrintable(QString::number(row->ctrlId)));
            if (row->ctrlId != IDC_MS_PANEL_RESET_TIME && row->ctrlId != IDC_MS_ENERGY_SAVE_TIME &&
                row->ctrlId != IDC_MS_ENERGY_SAVE_VALUE)
                QVERIFY2(rig.page.IsItemEnabled(row->ctrlId) == applies, qPrintable(QString::number(row->ctrlId)));
        }
        // No hole anywhere: the template's gaps between rows are 8 to 10 pixels.
        const int gap = WidestEmptyBand(rig.page.TemplateControls(), rig.page.height()).height;
        QVERIFY2(gap <= 10, qPrintable(QString::number(gap)));
        QVERIFY(rig.page.height() < drawnHeight);
        QCOMPARE(rig.page.SavedWindowRect().height(), rig.page.height());
        // The toner-near-empty box stays beside automatic continue, where it is shown.
        if (mask & kMachineLampVariants)
            QCOMPARE(rig.page.GetDlgItem(IDC_MS_TONER_NEAR_EMPTY_FRAME)->y(), rig.page.GetDlgItem(1613)->y());
        // Loading again shows no hidden row.
        rig.page.LoadSettings();
        QCOMPARE(rig.page.IsShown(1590), (mask & 0x400) != 0);
        QCOMPARE(rig.page.IsShown(1570), (mask & 0x300) != 0);
    }
};

QTEST_MAIN(MachineSetTest)
#include "machine_set_qtest.moc"
