// A small bound page on real widgets: its load, validation and store walk the table through the
// dialog core's controls (radio groups, a CMyComboBox and a plain combo, a slider with its label,
// an edit), the loading flag is up only while it loads, and the control rules follow the user.
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "app/my_combo_box.h"
#include "core/app.h"
#include "core/coded_message.h"
#include "mainwnd/tree_page_registry.h"
#include "model/page_types.h"
#include "model/setting_store.h"
#include "platform/widgets/dialog_base.h"
#include "pages/binding/bound_dialog_host.h"
#include "pages/binding/bound_page.h"
#include "platform/widgets/message_box.h"
#include "support/program_case.h"
#include "support/scratch_text_table.h"
#include "ui_test_bound_page.h"

namespace {

// Result code handed to the MinLengthCheck on edit 50; failingCheckStoresNothingAndNamesItsControl
// expects SaveSettings to return exactly this when the edit holds five digits.
constexpr QnkResult kTooShort = 0x80030007;
// Same section name as the binding table, so Stored and the SetSettingInt calls in the tests reach
// the rows the page loads and stores.
const QString kSection = QStringLiteral("SOUND_SET_DLG");

// Combo rows filtered by the identity variant that init sets to 0x400: Off (0) and Low (1) are
// offered, High (3) is not, which is why both combos end up with two items.
const ComboValueItem kLevels[] = {
    {0x400, "STR_T_OFF", 0, 0},
    {0x400, "STR_T_LOW", 1, 0},
    {0x100, "STR_T_HIGH", 3, 0},
    {kComboTableEnd, "", 0, 0},
};

// Texts by control id under the same mask rule: radios 10 and 11 get Off and Low under 0x400,
// while control 60 has only a 0x100 row and, with hideUnmatched, is hidden and disabled.
const DlgTextItem kTexts[] = {
    {0x400, 10, "STR_T_OFF"},
    {0x400, 11, "STR_T_LOW"},
    {0x100, 60, "STR_T_HIGH"},
    {0, kDlgTextEnd, nullptr},
};

// One function-static table shared by TestPage and by the dialog host's Load, so the page tests
// and the rule-dialog test bind the same controls to the same setting items.
const qnk::BindingTable& TestBindings()
{
    using namespace qnk;
    // Worked values: preMap turns a stored 2 into 1, checking radio 11, and 1 is stored back. The
    // slider clamps a stored 12 to its maximum 9 and labels control 41 "9 min". The number edit
    // zero-pads to six places, so 1 shows as 000001.
    static const BindingTable table{"SOUND_SET_DLG", {
        Radios("SOUND_SOUND_SETTING", {{10, 0}, {11, 1}}, {.preMap = [](int v) { return v != 0 ? 1 : 0; }}),
        CheckBox("SOUND_CONF_VALID_INPUT", 20),
        Combo("SOUND_CONF_INVALID_INPUT", 30, {.rows = kLevels}),
        Combo("SOUND_CONF_BASE_INPUT", 31, {.rows = kLevels, .fallback = ComboFallback::None}),
        Slider("SOUND_COMP_PRINT", 40, {.minimum = 1, .maximum = 9, .labelCtrl = 41, .suffixKey = "STR_T_MIN"}),
        NumberEdit("SOUND_PREPARATION", 50, {.width = 6, .zeroPad = true}).Checked(qnk::MinLengthCheck(6, 4, kTooShort)),
    }};
    return table;
}

// Page under test: its hooks and handlers only record what they see, for the tests to compare
// afterwards.
class TestPage : public CBoundPage {
public:
    TestPage() { SetupTemplate(ui); }

    const qnk::BindingTable& Bindings() const override { return TestBindings(); }
    // The edit 50 is enabled only while check box 20 is checked. With the check box stored as 0
    // the edit starts disabled, and each click flips it.
    const std::vector<qnk::ControlRule>& ControlRules() const override
    {
        static const std::vector<qnk::ControlRule> rules = {
            {{20}, {50}, [](const qnk::PageControls& c) { return c.IsChecked(20); }},
        };
        return rules;
    }
    // With hideUnmatched, a control whose text rows all fail the variant mask is hidden; control
    // 60 is the case exercised here.
    qnk::TextPolicy PageTextPolicy() const override { return {.hideUnmatched = true}; }

    Ui::TestBoundPage ui;
    QList<bool> editChangesWhileLoading;  // IsLoading() at each change of edit 50
    QList<int> changed;                   // OnBoundControlChanged
    int beforeLoads = 0;
    int afterLoads = 0;
    int afterStores = 0;
    // Starts true and is ANDed in each load hook, so a single hook run with the loading flag down
    // leaves it false for good.
    bool loadingInHooks = true;

protected:
    const DlgTextItem* TextItems() const override { return kTexts; }
    void DeclareHandlers() override
    {
        CBoundPage::DeclareHandlers();
        // Registered after the base handlers. During Create it records one true from the load, and
        // a keystroke afterwards records false.
        OnChange(50, [this] { editChangesWhileLoading << IsLoading(); });
    }
    void BeforeLoad() override
    {
        ++beforeLoads;
        loadingInHooks = loadingInHooks && IsLoading();
    }
    void AfterLoad() override
    {
        ++afterLoads;
        loadingInHooks = loadingInHooks && IsLoading();
    }
    void AfterStore() override { ++afterStores; }
    // Records only user-driven changes: two clicks give {20, 20}, a slider step gives 40, and a
    // setValue adds nothing.
    void OnBoundControlChanged(int ctrlId) override { changed << ctrlId; }
};

// A dialog on the same template whose host declares rules over three kinds of trigger: a check
// box, a plain combo box and an edit.
class TestRuleDialog : public qnk::DialogBase {
public:
    // Same designer form as TestPage, but bound through a BoundDialogHost instead of CBoundPage.
    TestRuleDialog() { SetupTemplate(ui); }

    // Rule 1 enables edit 50 while check 20 is checked. Rule 2 shows label 41 only while plain
    // combo 31 is at index 1; show=true makes it show or hide rather than enable. Rule 3 enables
    // control 60 while edit 50 holds any text.
    static const std::vector<qnk::ControlRule>& Rules()
    {
        static const std::vector<qnk::ControlRule> rules = {
            {{20}, {50}, [](const qnk::PageControls& c) { return c.IsChecked(20); }},
            {{31}, {41}, [](const qnk::PageControls& c) { return c.ComboIndex(31) == 1; }, /*show=*/true},
            {{50}, {60}, [](const qnk::PageControls& c) { return !c.Text(50).isEmpty(); }},
        };
        return rules;
    }

    Ui::TestBoundPage ui;
    qnk::BoundDialogHost host{*this, this};
    QList<int> changed;      // the reaction's triggers, in order
    QList<bool> editEnabledAt;  // the edit's enable state each time the reaction ran
    QList<bool> loadingAt;      // the host's loading flag each time the reaction ran
    bool editEnabledInMore = false;

protected:
    void DeclareHandlers() override
    {
        // The reaction records its trigger, the host's loading flag and the edit's enable state,
        // so the test can see that the rules ran before it.
        host.DeclareControlRules(Rules, [this](int id) {
            changed << id;
            loadingAt << host.IsLoading();
            editEnabledAt << ui.editNumber->isEnabled();
        });
    }
    bool OnInitDialog() override
    {
        DialogBase::OnInitDialog();
        // The callback samples the edit's enable state. With check 20 loaded as 1, the test
        // expects true there, proving the rules were applied before the callback.
        host.Load(TestBindings(), {}, [this] { editEnabledInMore = ui.editNumber->isEnabled(); });
        return true;
    }
};

// Reads back what the page stored, from the table's section.
int Stored(const char* item)
{
    return GetSettingInt(kSection, QString::fromLatin1(item));
}

}  // namespace

class BoundPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each test starts from the default setting tables, variant 0x400 and a fresh text table
    // holding the four keys the tables use.
    void init()
    {
        theApp.ResetForTest();
        theApp.SetIdentityForTest(theApp.m_wModelCode, 0x400);
        ResetSettingTablesToDefaults();
        QVERIFY(qnk::test::LoadScratchTextTable(m_dir, "STR_T_OFF=Off\nSTR_T_LOW=Low\nSTR_T_HIGH=High\nSTR_T_MIN= min\n") == 0);
    }

    // Resets the application state so identity and settings do not leak into the next test.
    void cleanup() { theApp.ResetForTest(); }

    // Worked trace: radio stored 2 stores 1; combo 30 stored 1 selects Low and stores 1; combo 31
    // stored 3 finds no offered row, and with fallback None it selects nothing (index -1) and
    // stores -1; slider 12 stores 9; the edit keeps all seven digits.
    void loadsAndStoresEveryKindThroughTheWidgets()
    {
        SetSettingInt(kSection, QStringLiteral("SOUND_SOUND_SETTING"), 2);
        SetSettingInt(kSection, QStringLiteral("SOUND_CONF_VALID_INPUT"), 1);
        SetSettingInt(kSection, QStringLiteral("SOUND_CONF_INVALID_INPUT"), 1);
        SetSettingInt(kSection, QStringLiteral("SOUND_CONF_BASE_INPUT"), 3);  // not offered under 0x400
        SetSettingInt(kSection, QStringLiteral("SOUND_COMP_PRINT"), 12);
        SetSettingInt(kSection, QStringLiteral("SOUND_PREPARATION"), 1234567);
        TestPage page;
        QVERIFY(page.Create(nullptr));

        QVERIFY(page.ui.radioOn->isChecked());
        QVERIFY(!page.ui.radioOff->isChecked());
        QVERIFY(page.ui.checkEdit->isChecked());
        QCOMPARE(page.ui.comboOwn->count(), 2);
        QCOMPARE(page.ui.comboOwn->itemText(1), QStringLiteral("Low"));
        QCOMPARE(page.ui.comboOwn->currentIndex(), 1);
        // The CMyComboBox also remembers the selection it was loaded with.
        QCOMPARE(page.ui.comboOwn->m_nLastSel, 1);
        QCOMPARE(page.ui.comboPlain->count(), 2);
        QCOMPARE(page.ui.comboPlain->currentIndex(), -1);
        QCOMPARE(page.ui.slider->minimum(), 1);
        QCOMPARE(page.ui.slider->maximum(), 9);
        QCOMPARE(page.ui.slider->value(), 9);
        QCOMPARE(page.ui.sliderLabel->text(), QStringLiteral("9 min"));
        // The program's own text is never cut by a limit.
        QCOMPARE(page.ui.editNumber->text(), QStringLiteral("1234567"));

        QWidget* failing = &page;
        QCOMPARE(page.SaveSettings(&failing), QNK_OK);
        QCOMPARE(Stored("SOUND_SOUND_SETTING"), 1);
        QCOMPARE(Stored("SOUND_CONF_VALID_INPUT"), 1);
        QCOMPARE(Stored("SOUND_CONF_INVALID_INPUT"), 1);
        QCOMPARE(Stored("SOUND_CONF_BASE_INPUT"), -1);
        QCOMPARE(Stored("SOUND_COMP_PRINT"), 9);
        QCOMPARE(Stored("SOUND_PREPARATION"), 1234567);
        QCOMPARE(page.afterStores, 1);
    }

    // Texts come from kTexts through the scratch table, and the hide policy acts on control 60
    // while 10 stays shown.
    void textPolicyAndTextsComeFromTheTable()
    {
        TestPage page;
        QVERIFY(page.Create(nullptr));
        QCOMPARE(page.ui.radioOff->text(), QStringLiteral("Off"));
        QCOMPARE(page.ui.radioOn->text(), QStringLiteral("Low"));
        QVERIFY(page.ui.caption->isHidden());
        QVERIFY(!page.ui.caption->isEnabled());
        QVERIFY(page.Controls().IsShown(10));
        QVERIFY(!page.Controls().IsShown(60));
    }

    // Create runs one load with both hooks inside it. Typing runs the edit handler outside
    // loading, and a later LoadSettings overwrites the typed text with the stored value, padded to
    // six places.
    void loadingFlagIsUpOnlyWhileLoading()
    {
        TestPage page;
        QVERIFY(page.Create(nullptr));
        QVERIFY(!page.IsLoading());
        QCOMPARE(page.beforeLoads, 1);
        QCOMPARE(page.afterLoads, 1);
        QVERIFY(page.loadingInHooks);
        QCOMPARE(page.editChangesWhileLoading, QList<bool>{true});

        page.editChangesWhileLoading.clear();
        page.ui.editNumber->setFocus();
        QTest::keyClicks(page.ui.editNumber, QStringLiteral("1"));
        QCOMPARE(page.editChangesWhileLoading, QList<bool>{false});

        page.editChangesWhileLoading.clear();
        page.LoadSettings();
        QVERIFY(!page.IsLoading());
        QCOMPARE(page.editChangesWhileLoading, QList<bool>{true});
        QCOMPARE(page.ui.editNumber->text(), QStringLiteral("000001"));
    }

    // The slider loads at its minimum 1, so one single step gives 2 and relabels it. The following
    // setValue leaves the label at "2 min", showing that only the user's move updates it.
    void controlRulesAndLabelsFollowTheUser()
    {
        SetSettingInt(kSection, QStringLiteral("SOUND_CONF_VALID_INPUT"), 0);
        TestPage page;
        QVERIFY(page.Create(nullptr));
        QVERIFY(!page.ui.editNumber->isEnabled());
        page.ui.checkEdit->click();
        QVERIFY(page.ui.editNumber->isEnabled());
        page.ui.checkEdit->click();
        QVERIFY(!page.ui.editNumber->isEnabled());
        QCOMPARE(page.changed, (QList<int>{20, 20}));

        page.ui.slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(page.ui.sliderLabel->text(), QStringLiteral("2 min"));
        QCOMPARE(page.changed.last(), 40);
        // A program-set position notifies nothing.
        page.ui.slider->setValue(5);
        QCOMPARE(page.ui.sliderLabel->text(), QStringLiteral("2 min"));
    }

    // Loaded state: check 20 is 1, so the edit is enabled. Combo 31 is 0, so it is not at index 1
    // and label 41 is hidden. The edit holds 7, so caption 60 is enabled.
    void dialogHostRulesFollowLoadUserAndProgram()
    {
        SetSettingInt(kSection, QStringLiteral("SOUND_CONF_VALID_INPUT"), 1);
        SetSettingInt(kSection, QStringLiteral("SOUND_CONF_BASE_INPUT"), 0);
        SetSettingInt(kSection, QStringLiteral("SOUND_PREPARATION"), 7);
        TestRuleDialog dlg;
        QVERIFY(dlg.Initialise());
        // The load applies the rules before the dialog's own loading.
        QVERIFY(dlg.editEnabledInMore);
        QVERIFY(dlg.ui.caption->isEnabled());
        QVERIFY(dlg.ui.sliderLabel->isHidden());
        // The loaded text notifies like a typed one, while the host is loading.
        QVERIFY(!dlg.changed.isEmpty());
        QVERIFY(std::all_of(dlg.changed.begin(), dlg.changed.end(), [](int id) { return id == 50; }));
        QVERIFY(!dlg.loadingAt.contains(false));
        QVERIFY(!dlg.host.IsLoading());

        // One user or program action, the trigger id the reaction must report for it, and the
        // three control states expected right after it.
        struct Step {
            const char* name;
            std::function<void()> act;
            int trigger;
            bool editEnabled;
            bool labelShown;
            bool captionEnabled;
        };
        // The steps depend on each other in order: each expects the states the previous steps
        // left. For example, emptying the edit disables the caption, and only the typed "1"
        // enables it again.
        const Step steps[] = {
            {"click unchecks", [&] { dlg.ui.checkEdit->click(); }, 20, false, false, true},
            {"combo chosen", [&] { dlg.ui.comboPlain->setCurrentIndex(1); Q_EMIT dlg.ui.comboPlain->activated(1); }, 31, false,
             true, true},
            {"program empties the edit", [&] { dlg.SetDlgItemText(50, QString()); }, 50, false, true, false},
            {"click checks", [&] { dlg.ui.checkEdit->click(); }, 20, true, true, false},
            {"typed", [&] { QTest::keyClicks(dlg.ui.editNumber, QStringLiteral("1")); }, 50, true, true, true},
        };
        for (const Step& step : steps) {
            // Each action must notify exactly once, so the count is taken before it runs.
            const qsizetype before = dlg.changed.size();
            step.act();
            QVERIFY2(dlg.changed.size() == before + 1 && dlg.changed.last() == step.trigger, step.name);
            // The reaction runs with the rules already applied.
            QVERIFY2(dlg.editEnabledAt.last() == step.editEnabled, step.name);
            QVERIFY2(dlg.ui.editNumber->isEnabled() == step.editEnabled, step.name);
            QVERIFY2(!dlg.ui.sliderLabel->isHidden() == step.labelShown, step.name);
            QVERIFY2(dlg.ui.caption->isEnabled() == step.captionEnabled, step.name);
        }
        // A program-set check notifies nothing; the dialog applies the rules itself.
        dlg.CheckDlgButton(20, false);
        QVERIFY(dlg.ui.editNumber->isEnabled());
        dlg.host.UpdateControlRules();
        QVERIFY(!dlg.ui.editNumber->isEnabled());
    }

    // On a failing check nothing is stored: the combo's change to index 0 is not written and
    // AfterStore does not run. Once the edit reaches six digits both values are stored and the
    // failing id returns to -1.
    void failingCheckStoresNothingAndNamesItsControl()
    {
        SetSettingInt(kSection, QStringLiteral("SOUND_CONF_VALID_INPUT"), 1);
        TestPage page;
        QVERIFY(page.Create(nullptr));
        page.ui.editNumber->setText(QStringLiteral("12345"));
        page.ui.comboOwn->setCurrentIndex(0);
        QWidget* failing = nullptr;
        QCOMPARE(page.SaveSettings(&failing), kTooShort);
        QCOMPARE(failing, static_cast<QWidget*>(page.ui.editNumber));
        QCOMPARE(page.m_nFailCtrlId, 50);
        QCOMPARE(Stored("SOUND_CONF_INVALID_INPUT"), 1);
        QCOMPARE(page.afterStores, 0);

        page.ui.editNumber->setText(QStringLiteral("123456"));
        QCOMPARE(page.SaveSettings(&failing), QNK_OK);
        QCOMPARE(page.m_nFailCtrlId, -1);
        QCOMPARE(Stored("SOUND_PREPARATION"), 123456);
        QCOMPARE(Stored("SOUND_CONF_INVALID_INPUT"), 0);
    }

    // Every text field of every settings page, under each variant that shows it: a typed text
    // with a letter the device character set has no place for is refused with the page's
    // invalid-input code on that field, and the stored text stays (it used to be cut to nothing).
    void everyPagesTextFieldsRefuseWhatTheDeviceCannotHold()
    {
        // Every page type is tried, and those that are not CBoundPage are skipped at the
        // dynamic_cast.
        const int pageTypes[] = {
            PAGE_TYPE_SOUND, PAGE_TYPE_LCD_CONTRAST, PAGE_TYPE_KEY_SPEED, PAGE_TYPE_MACHINE, PAGE_TYPE_PAPER,
            PAGE_TYPE_ADMIN_NUMBER, PAGE_TYPE_REMOTE_MONITOR, PAGE_TYPE_TCPIP, PAGE_TYPE_EMAIL, PAGE_TYPE_LDAP,
            PAGE_TYPE_MEMORY_DIRECT, PAGE_TYPE_CAMERA_DIRECT, PAGE_TYPE_COMMUNICATION, PAGE_TYPE_USER,
            PAGE_TYPE_AUTO_REDIAL, PAGE_TYPE_COPY, PAGE_TYPE_FAX_TX, PAGE_TYPE_FAX_RX, PAGE_TYPE_REPORT,
            PAGE_TYPE_SCAN, PAGE_TYPE_CAMERA_DIRECT_PRINT, PAGE_TYPE_USB,
        };
        const QString typed = QStringLiteral("\u01009");
        int fieldsTried = 0;
        // Each variant mask starts a fresh program case, so every page is made and bound under
        // that variant.
        for (const std::uint32_t mask : {0x01u, 0x400u, 0x800u}) {
            for (const int pageType : pageTypes) {
                QVERIFY(qnk::test::StartPageCase({.variantMask = mask}));
                // The host outlives the page it holds: the page is deleted first, then the host.
                QWidget host;
                host.resize(700, 1000);
                host.show();
                std::unique_ptr<CTreePage> made = MakeTreePage(pageType);
                auto* page = dynamic_cast<CBoundPage*>(made.get());
                if (!page)
                    continue;
                QVERIFY(page->Create(&host));
                page->show();
                const qnk::BindingTable& table = page->Bindings();
                // Only text rows with an item that apply in the page's context and whose control
                // is shown and enabled are tried; everything else is skipped.
                for (const qnk::Binding& row : table.rows) {
                    if (row.kind != qnk::BindKind::Text || !row.item || (row.applies && !row.applies(page->Context())) ||
                        !page->IsShown(row.ctrlId) || !page->IsItemEnabled(row.ctrlId))
                        continue;
                    const QString name = QStringLiteral("%1 at 0x%2: %3")
                                             .arg(page->metaObject()->className())
                                             .arg(mask, 0, 16)
                                             .arg(QString::fromLatin1(row.item));
                    // A row's own section, when given, overrides the table's.
                    const QString section = QString::fromLatin1(row.section ? row.section : table.section);
                    const QString item = QString::fromLatin1(row.item);
                    // Reloading before each field drops the text typed into the previous one, so
                    // the loaded page must validate before the typed text goes in.
                    page->LoadSettings();
                    const QString before = GetSettingString(section, item);
                    QVERIFY2(page->ValidateSettings() == QNK_OK, qPrintable(name + QStringLiteral(": refused as loaded")));
                    page->SetDlgItemText(row.ctrlId, typed);
                    QWidget* failing = nullptr;
                    const QnkResult code = page->SaveSettings(&failing);
                    ++fieldsTried;
                    // A field that refused the text itself shows its last accepted text, and that
                    // is what must be stored. Otherwise the save must fail on that very field and
                    // leave the stored text as it was.
                    if (page->GetDlgItemText(row.ctrlId) != typed) {
                        // The field put its last accepted text back itself: that text is stored.
                        QVERIFY2(code == QNK_OK, qPrintable(name));
                        QCOMPARE(GetSettingString(section, item), page->GetDlgItemText(row.ctrlId));
                        continue;
                    }
                    QVERIFY2(code == E_INVALID_RANGE_VALUE, qPrintable(name + QStringLiteral(": code %1").arg(code, 0, 16)));
                    QVERIFY2(failing == page->GetDlgItem(row.ctrlId), qPrintable(name + QStringLiteral(": failing control")));
                    QVERIFY2(GetSettingString(section, item) == before, qPrintable(name + QStringLiteral(": stored")));
                }
            }
        }
        // Guards against a run in which every row was filtered out and nothing was checked.
        QVERIFY(fieldsTried > 0);
        // Undoes the program state left by the StartPageCase calls.
        qnk::test::ResetProgramState();
    }

    // Exercises PageControls directly on the page's widgets, below the binding table.
    void dialogCoreControlsKeepTheContract()
    {
        TestPage page;
        QVERIFY(page.Create(nullptr));
        qnk::PageControls& controls = page.Controls();
        QVERIFY(controls.Has(30));
        QVERIFY(!controls.Has(999));

        // Equal items again: still nothing selected, and no remembered selection to fall back on.
        const std::vector<ComboItem> items = {{QStringLiteral("Off"), 0}, {QStringLiteral("Low"), 1}};
        controls.SetComboItems(30, items);
        QCOMPARE(controls.ComboIndex(30), -1);
        QCOMPARE(page.ui.comboOwn->m_nLastSel, -1);
        controls.SetComboIndex(30, 1);
        QCOMPARE(page.ui.comboOwn->m_nLastSel, 1);
        // An index beyond the two items clears both the selection and the remembered one, just as
        // 1 set them.
        controls.SetComboIndex(30, 7);
        QCOMPARE(controls.ComboIndex(30), -1);
        QCOMPARE(page.ui.comboOwn->m_nLastSel, -1);
        QCOMPARE(controls.ComboItemData(30, 1), 1);
        // Reading item data past the end gives -1.
        QCOMPARE(controls.ComboItemData(30, 2), -1);

        // Texts pass the ANSI code page in both kinds of combo.
        const std::vector<ComboItem> wide = {{QStringLiteral("a") + QChar(0x4E2D), 4}};
        for (const int id : {30, 31}) {
            controls.SetComboItems(id, wide);
            QCOMPARE(controls.ComboCount(id), 1);
            QCOMPARE(page.GetDlgItemAs<QComboBox>(id)->itemText(0), QStringLiteral("a?"));
            QCOMPARE(controls.ComboItemData(id, 0), 4);
        }
        // Filling either kind of combo leaves the global item list empty.
        QVERIFY(g_ComboItemList.empty());

        // Shown and enabled are the control's own state, whatever the page's.
        QVERIFY(page.isHidden());
        QVERIFY(controls.IsShown(20));
        controls.Show(20, false);
        QVERIFY(!controls.IsShown(20));
        controls.Enable(20, false);
        QVERIFY(!controls.IsEnabled(20));

        // Radios can be left with none checked.
        controls.SetChecked(10, true);
        controls.SetChecked(10, false);
        QVERIFY(!controls.IsChecked(10));
        QVERIFY(!controls.IsChecked(11));

        // Ids the page lacks do nothing and read as empty.
        controls.SetText(999, QStringLiteral("x"));
        controls.SetComboItems(999, items);
        controls.SetSliderPos(999, 3);
        QCOMPARE(controls.Text(999), QString());
        QCOMPARE(controls.ComboIndex(999), -1);
        QCOMPARE(controls.ComboCount(999), 0);
        QCOMPARE(controls.SliderPos(999), -1);
        QVERIFY(!controls.IsShown(999));
        QVERIFY(!controls.IsEnabled(999));
    }

private:
    // Holds the scratch text table that init loads, and lives as long as the test object.
    QTemporaryDir m_dir;
    qnk::MessageBoxScript m_boxes;
};

// Generates main, which runs every private slot as a test with init and cleanup around each one.
QTEST_MAIN(BoundPageTest)
#include "bound_page_qtest.moc"
