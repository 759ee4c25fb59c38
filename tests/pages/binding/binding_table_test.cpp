// The binding layer over fake controls: every kind of row from the setting store to the controls
// and back, with the fallbacks and normalisations, the rows that apply only to some variants, the
// store order, the checks and their failing controls, and the show, enable and text rules.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <climits>
#include <optional>
#include <set>

#include "core/result_codes.h"
#include "core/text_table.h"
#include "support/fake_page_controls.h"
#include "model/setting_store.h"
#include "pages/binding/page_binding.h"
#include "platform/widgets/message_box.h"
#include "support/scratch_text_table.h"

using namespace qnk;
using qnk::test::FakeKind;
using qnk::test::FakePageControls;

namespace {

// Integer items of a real section; the tests use them as plain numbers.
constexpr const char* kSection = "SOUND_SET_DLG";
// The tests rely only on the three items being distinct integer settings of one section, so one
// table can bind separate values side by side.
constexpr const char* kItemA = "SOUND_CONF_VALID_INPUT";
constexpr const char* kItemB = "SOUND_CONF_INVALID_INPUT";
constexpr const char* kItemC = "SOUND_CONF_BASE_INPUT";
// A text item of another section.
constexpr const char* kTextSection = "SNMP_SET_DLG";
constexpr const char* kTextItem = "SNMP_CONTEXT_NAME";

// Two distinct failure codes, compared only for equality, so a validation case can tell which
// check failed.
constexpr QnkResult kCodeA = 0x80030007;
constexpr QnkResult kCodeB = 0x80030008;

// Reads back through the same setting store the bindings write to, so each case sees what
// StoreBindings left; the section defaults to kSection.
int Stored(const char* item, const char* section = kSection)
{
    return GetSettingInt(QString::fromLatin1(section), QString::fromLatin1(item));
}

// Seeds an item before a load; paired with Stored, it lets a case compare the value going in with
// the value stored back.
void Store(const char* item, int value, const char* section = kSection)
{
    SetSettingInt(QString::fromLatin1(section), QString::fromLatin1(item), value);
}

// Sets only the variant mask and leaves the other context fields at their defaults;
// WhenConditionsCombine expects such a context to fail a knownModel predicate.
BindContext Variant(std::uint32_t mask)
{
    BindContext context;
    context.variantMask = mask;
    return context;
}

// Each test starts from reset setting tables and a scratch text table, and fails at tear-down if
// any message box was recorded.
class BindingTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Resetting first keeps values stored by one test from reaching the next; the scratch
        // table then supplies every STR_T_ key the tests look up, and a non-zero return stops the
        // test.
        ResetSettingTablesToDefaults();
        ASSERT_EQ(qnk::test::LoadScratchTextTable(m_dir,
                                                  "STR_T_ALPHA=Alpha\n"
                                                  "STR_T_BETA=Beta\n"
                                                  "STR_T_GAMMA=Gamma\n"
                                                  "STR_T_MIN= min\n"
                                                  "STR_T_RINGS=%d rings at most\n"
                                                  "STR_T_LABEL=Label\n"
                                                  "STR_T_OTHER=Other\n"),
                  0);
    }
    // A missing text key is the expected source of a recorded box, so an empty record list also
    // proves every looked-up key was found.
    void TearDown() override
    {
        // A key the scratch table lacks would have shown "Can not get StringTable.".
        EXPECT_TRUE(m_boxes.records().empty());
    }

    // Loads the table into the controls and stores it straight back.
    void RoundTrip(const BindingTable& table, const BindContext& context = Variant(0x400))
    {
        // One state object is shared by the load and the store, so the store sees what the load
        // recorded, such as a custom row's loaded value.
        BindingState state;
        LoadBindings(table, m_controls, context, &state);
        StoreBindings(table, m_controls, context, &state);
    }

    // Passed to LoadScratchTextTable in SetUp; as a member it lasts for the whole test.
    QTemporaryDir m_dir;
    // Its records are read in TearDown, where any entry fails the test.
    MessageBoxScript m_boxes;
    // Loop tests assign a fresh FakePageControls per case, so no control state carries over
    // between cases.
    FakePageControls m_controls;
};

// ---- radio group ------------------------------------------------------------------------------

struct RadioCase {
    const char* name;
    // Seeded into kItemA before the load.
    int stored;
    RadioOptions options;
    int checked;  // the radio checked after the load, 0 none
    // What StoreBindings writes back after the load, with no radio clicked in between.
    int storedBack;
};

TEST_F(BindingTableTest, RadioGroupLoadsItsValueAndStoresTheCheckedRadio)
{
    // Folds any non-zero value to 1, so a stored 2 checks radio 11 (value 1) and is stored back as
    // 1.
    const auto notZeroIsOne = [](int v) { return v != 0 ? 1 : 0; };
    // In the fallback case, an unknown 7 checks radio 11 and stores its value 1. With only
    // noneChecked, it checks no radio and the store writes 5. The -3 case shows the load fallback
    // wins over noneChecked on load: radio 10 is checked and 0 stored.
    const RadioCase cases[] = {
        {"a value of a choice", 2, {}, 12, 2},
        {"the first choice", 0, {}, 10, 0},
        {"an unknown value checks the fallback", 7, {.loadFallback = 11}, 11, 1},
        {"an unknown value without fallback checks none", 7, {.noneChecked = 5}, 0, 5},
        {"a pre-map folds every other value into one", 2, {.preMap = notZeroIsOne}, 11, 1},
        {"the pre-map keeps 0", 0, {.preMap = notZeroIsOne}, 10, 0},
        {"a negative value", -3, {.loadFallback = 10, .noneChecked = 9}, 10, 0},
    };
    for (const RadioCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop reuses kItemA, so the tables are reset per case.
        ResetSettingTablesToDefaults();
        m_controls = FakePageControls();
        m_controls.AddRadioGroup({10, 11, 12});
        // Starting with 12 checked proves the load clears a stale check; in the none case no radio
        // stays checked.
        m_controls.At(12).checked = true;  // left over from an earlier load
        const BindingTable table{kSection, {Radios(kItemA, {{10, 0}, {11, 1}, {12, 2}}, c.options)}};
        Store(kItemA, c.stored);
        BindingState state;
        LoadBindings(table, m_controls, Variant(0x400), &state);
        for (const int id : {10, 11, 12})
            EXPECT_EQ(m_controls.IsChecked(id), id == c.checked) << id;
        // loadedValues holds the raw stored value before any pre-map or fallback: the unknown 7 is
        // recorded as 7, the pre-mapped 2 as 2.
        EXPECT_EQ(state.loadedValues.at(0), c.stored);
        StoreBindings(table, m_controls, Variant(0x400), &state);
        EXPECT_EQ(Stored(kItemA), c.storedBack);
    }
}

TEST_F(BindingTableTest, RadioGroupWithNoneCheckedStoresItsNoneValue)
{
    m_controls.AddRadioGroup({10, 11});
    const Binding row = Radios(kItemA, {{10, 0}, {11, 1}}, {.loadFallback = 10, .noneChecked = 5});
    const BindingTable table{kSection, {row}};
    Store(kItemA, 1);
    // Called without a state; the radio tests below need none.
    LoadBindings(table, m_controls, Variant(0x400));
    EXPECT_TRUE(m_controls.IsChecked(11));
    // With no radio checked, BoundValue gives the noneChecked value 5 even though a loadFallback
    // exists, so the fallback acts only on load.
    m_controls.SetChecked(11, false);
    EXPECT_EQ(BoundValue(table.rows[0], m_controls), 5);
    StoreBindings(table, m_controls, Variant(0x400));
    EXPECT_EQ(Stored(kItemA), 5);
    // Clicking 11 checks it again, and BoundValue reads its value 1 straight from the controls.
    m_controls.Click(11);
    EXPECT_EQ(BoundValue(table.rows[0], m_controls), 1);
    // In the fake's radio group, clicking 10 unchecks 11, so the store writes 10's value 0.
    m_controls.Click(10);
    StoreBindings(table, m_controls, Variant(0x400));
    EXPECT_EQ(Stored(kItemA), 0);
}

// ---- check box --------------------------------------------------------------------------------

struct CheckCase {
    const char* name;
    // Selects the load rule and the on and off values written back.
    CheckOptions options;
    int stored;
    bool checked;
    int storedBack;
};

// Under the default rule, any non-zero value checks the box and the store writes 1 or 0. ExactlyOn
// checks it only for the on value, so 2 stores 0. With on 3 and off 7, a loaded 1 is off and
// stores 7. UnlessOff with on 0 and off 1 checks for anything but 1, so a stray 5 stores the on
// value 0.
TEST_F(BindingTableTest, CheckBoxLoadsByItsRuleAndStoresOnOrOff)
{
    const CheckCase cases[] = {
        {"non-zero: 1", {}, 1, true, 1},
        {"non-zero: 2 is on and stored as 1", {}, 2, true, 1},
        {"non-zero: -1 is on", {}, -1, true, 1},
        {"non-zero: 0", {}, 0, false, 0},
        {"exactly on: 1", {.load = CheckLoad::ExactlyOn}, 1, true, 1},
        {"exactly on: 2 is off and stored as 0", {.load = CheckLoad::ExactlyOn}, 2, false, 0},
        {"own values: on", {.load = CheckLoad::ExactlyOn, .onValue = 3, .offValue = 7}, 3, true, 3},
        {"own values: anything else is off", {.load = CheckLoad::ExactlyOn, .onValue = 3, .offValue = 7}, 1, false, 7},
        {"inverted: 0 is on", {.load = CheckLoad::UnlessOff, .onValue = 0, .offValue = 1}, 0, true, 0},
        {"inverted: 1 is off", {.load = CheckLoad::UnlessOff, .onValue = 0, .offValue = 1}, 1, false, 1},
        {"inverted: a stray 5 is on and stored as 0", {.load = CheckLoad::UnlessOff, .onValue = 0, .offValue = 1}, 5, true, 0},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_controls = FakePageControls();
        m_controls.Add(20, FakeKind::Check);
        // Starting opposite to the expected state proves the load really sets the box.
        m_controls.At(20).checked = !c.checked;
        // Each case stores before loading, so no reset between cases is needed.
        Store(kItemA, c.stored);
        const BindingTable table{kSection, {CheckBox(kItemA, 20, c.options)}};
        BindingState state;
        LoadBindings(table, m_controls, Variant(0x400), &state);
        EXPECT_EQ(m_controls.IsChecked(20), c.checked);
        StoreBindings(table, m_controls, Variant(0x400), &state);
        EXPECT_EQ(Stored(kItemA), c.storedBack);
    }
}

// ---- combo ------------------------------------------------------------------------------------

const ComboValueItem kChoices[] = {
    {0x400, "STR_T_ALPHA", 0, 10},
    {0x400, "STR_T_BETA", 1, 11},
    {0x100, "STR_T_GAMMA", 2, 12},
    {0xFFFF, "STR_T_ALPHA", 5, 15},
    {kComboTableEnd, "", 0, 0},
};

// Columns as used here: a mask, a text key, the value and an extra value read when valueFromExtra
// is set; each table ends with a kComboTableEnd row. A row whose value is -1 yields an item with
// empty text and data -1.
const ComboValueItem kChoicesWithSeparator[] = {
    {0x400, "STR_T_ALPHA", 0, 0},
    {0x400, "STR_T_BETA", -1, 0},
    {0x400, "STR_T_GAMMA", 2, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

struct ComboCase {
    const char* name;
    // The expectations fit a row being offered when its mask shares a bit with this mask: 0xFFFF
    // matches 0x400, 0x100 and 0x800 but not 0x10000.
    std::uint32_t mask;
    ComboOptions options;
    int stored;
    std::vector<int> offered;  // the items' data
    // The selected index after the load, -1 for none.
    int index;
    // What the store writes when nothing is changed after the load.
    int storedBack;
};

TEST_F(BindingTableTest, ComboOffersTheApplyingChoicesAndStoresTheSelectedValue)
{
    // Accepts only even values; with a filter, the 0x400 context offers values 0 and 2 (the 0x100
    // row) and drops 1 and 5.
    const auto evenOnly = [](const ComboValueItem& row, const BindContext&) { return row.value % 2 == 0; };
    // Under 0x400, a stored 2 is not offered, so the first row (index 0, value 0) is selected and
    // stored. A fallback value of 5 selects index 2. A fallback value of 3 that no row has gives
    // the first row. ComboFallback::None selects nothing, and the store then writes -1. With
    // valueFromExtra, the items carry 10, 11 and 15, and 11 selects index 1.
    const ComboCase cases[] = {
        {"a stored value", 0x400, {.rows = kChoices}, 1, {0, 1, 5}, 1, 1},
        {"a row of another variant is not offered", 0x400, {.rows = kChoices}, 2, {0, 1, 5}, 0, 0},
        {"the rows of the other variant", 0x100, {.rows = kChoices}, 2, {2, 5}, 0, 2},
        {"unknown value: first row", 0x400, {.rows = kChoices}, 9, {0, 1, 5}, 0, 0},
        {"unknown value: the fallback value's row", 0x400,
         {.rows = kChoices, .fallback = ComboFallback::Value, .fallbackValue = 5}, 9, {0, 1, 5}, 2, 5},
        {"unknown value: a fallback value no row has is the first row", 0x400,
         {.rows = kChoices, .fallback = ComboFallback::Value, .fallbackValue = 3}, 9, {0, 1, 5}, 0, 0},
        {"unknown value: nothing selected stores -1", 0x400,
         {.rows = kChoices, .fallback = ComboFallback::None}, 9, {0, 1, 5}, -1, -1},
        {"the value column is the extra column", 0x400, {.rows = kChoices, .valueFromExtra = true}, 11,
         {10, 11, 15}, 1, 11},
        {"a row filter replaces the mask", 0x400, {.rows = kChoices, .rowFilter = evenOnly}, 2, {0, 2}, 1, 2},
        {"only the row for every variant", 0x800, {.rows = kChoices}, 5, {5}, 0, 5},
        {"no row offered: nothing selected", 0x10000, {.rows = kChoices}, 5, {}, -1, -1},
        {"a null table offers nothing", 0x400, {.rows = nullptr}, 1, {}, -1, -1},
    };
    for (const ComboCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_controls = FakePageControls();
        m_controls.Add(30, FakeKind::Combo);
        Store(kItemA, c.stored);
        const BindingTable table{kSection, {Combo(kItemA, 30, c.options)}};
        // Loads and stores under the case's mask with no change in between, so storedBack is the
        // normalised loaded value.
        RoundTrip(table, Variant(c.mask));
        // Item data holds the value column, or the extra column when asked, so collecting it shows
        // which rows were offered.
        const auto& items = m_controls.At(30).items;
        std::vector<int> offered;
        for (const ComboItem& item : items)
            offered.push_back(item.data);
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(m_controls.ComboIndex(30), c.index);
        EXPECT_EQ(Stored(kItemA), c.storedBack);
    }
}

TEST_F(BindingTableTest, ComboItemsCarryTheirTextsAndSeparatorsAreEmpty)
{
    m_controls.Add(30, FakeKind::Combo);
    Store(kItemA, 2);
    // The stored value 2 belongs to the third row.
    LoadBindings({kSection, {Combo(kItemA, 30, {.rows = kChoicesWithSeparator})}}, m_controls, Variant(0x400));
    const auto& items = m_controls.At(30).items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, QStringLiteral("Alpha"));
    // The separator row's key is not shown: its item gets empty text and data -1.
    EXPECT_EQ(items[1].text, QString());
    EXPECT_EQ(items[1].data, -1);
    EXPECT_EQ(items[2].text, QStringLiteral("Gamma"));
    // The separator takes index 1, so the value-2 row sits at index 2.
    EXPECT_EQ(m_controls.ComboIndex(30), 2);
}

TEST_F(BindingTableTest, ComboWithNothingSelectedStoresMinusOne)
{
    m_controls.Add(30, FakeKind::Combo);
    Store(kItemA, 1);
    const BindingTable table{kSection, {Combo(kItemA, 30, {.rows = kChoices})}};
    LoadBindings(table, m_controls, Variant(0x400));
    // Clearing the selection after a load makes the store write -1 even though a fallback exists
    // for loading.
    m_controls.SetComboIndex(30, -1);
    StoreBindings(table, m_controls, Variant(0x400));
    EXPECT_EQ(Stored(kItemA), -1);
}

// ---- slider -----------------------------------------------------------------------------------

struct SliderCase {
    const char* name;
    // The position range, value-to-position offset or own mapping, fallbacks, and an optional
    // label.
    SliderOptions options;
    int stored;
    int pos;
    int storedBack;
};

TEST_F(BindingTableTest, SliderMapsValueAndPositionWithItsFallbacks)
{
    // A contrast of 0-3 on the positions -1..2; anything else shows the middle and stores 1.
    const SliderOptions contrast{.minimum = -1, .maximum = 2, .offset = -1, .loadFallback = 0, .saveFallback = 0};
    // Without fallbacks, out-of-range values are clamped: 200 shows 120, and 1 shows 3.
    const SliderOptions minutes{.minimum = 3, .maximum = 120};
    // Position is value plus offset: 2 shows at 3. A stored 9 would be 10, is clamped to 5, and is
    // stored back as 5 - 1 = 4.
    const SliderOptions rings{.minimum = 1, .maximum = 5, .offset = 1};
    // Integer division maps 7 to position 3, which maps back to 6, so odd values are not kept.
    const SliderOptions doubled{.minimum = 0, .maximum = 10,
                                .toPosition = [](int v) { return v / 2; },
                                .toValue = [](int p) { return p * 2; }};
    // For contrast, position is value + offset (-1): 3 shows at 2 and 0 at -1. A 9 would land at
    // 8, so it shows at loadFallback position 0, and the store writes 0 - (-1) = 1. A -2 below the
    // range is handled the same way.
    const SliderCase cases[] = {
        {"offset: the top", contrast, 3, 2, 3},
        {"offset: the bottom", contrast, 0, -1, 0},
        {"outside the values: the load fallback", contrast, 9, 0, 1},
        {"below the values: the load fallback", contrast, -2, 0, 1},
        {"no fallback: clamped from above", minutes, 200, 120, 120},
        {"no fallback: clamped from below", minutes, 1, 3, 3},
        {"inside the range", minutes, 45, 45, 45},
        {"a positive offset", rings, 2, 3, 2},
        {"a positive offset, clamped", rings, 9, 5, 4},
        {"own mapping", doubled, 8, 4, 8},
        {"own mapping, odd value", doubled, 7, 3, 6},
    };
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_controls = FakePageControls();
        m_controls.Add(40, FakeKind::Slider);
        Store(kItemA, c.stored);
        const BindingTable table{kSection, {Slider(kItemA, 40, c.options)}};
        BindingState state;
        LoadBindings(table, m_controls, Variant(0x400), &state);
        // The load sets the slider's range from the options before placing it.
        EXPECT_EQ(m_controls.At(40).minimum, c.options.minimum);
        EXPECT_EQ(m_controls.At(40).maximum, c.options.maximum);
        EXPECT_EQ(m_controls.SliderPos(40), c.pos);
        StoreBindings(table, m_controls, Variant(0x400), &state);
        EXPECT_EQ(Stored(kItemA), c.storedBack);
    }
}

TEST_F(BindingTableTest, SliderPositionOutsideTheRangeStoresTheSaveFallbackOrIsClamped)
{
    m_controls.Add(40, FakeKind::Slider);
    const Binding withFallback = Slider(kItemA, 40, {.minimum = -1, .maximum = 2, .offset = -1, .saveFallback = 0});
    const Binding clamped = Slider(kItemA, 40, {.minimum = 3, .maximum = 120});
    m_controls.At(40).pos = 7;  // a range changed behind the row's back
    // With the position outside -1..2, BoundValue returns saveFallback 0 as the value itself, not
    // shifted by the offset.
    EXPECT_EQ(BoundValue(withFallback, m_controls), 0);
    // Without a save fallback, the position is clamped to 3..120 and then mapped: 7 stays 7, 500
    // gives 120, and -500 gives 3.
    EXPECT_EQ(BoundValue(clamped, m_controls), 7);
    m_controls.At(40).pos = 500;
    EXPECT_EQ(BoundValue(clamped, m_controls), 120);
    m_controls.At(40).pos = -500;
    EXPECT_EQ(BoundValue(clamped, m_controls), 3);
}

TEST_F(BindingTableTest, SliderLabelShowsThePositionWithSuffixOrFormat)
{
    // Add takes a list of ids and returns the fake, so the calls chain.
    m_controls.Add({40, 42}, FakeKind::Slider).Add({41, 43}, FakeKind::Label);
    Store(kItemA, 30);
    Store(kItemB, 2);
    // Labels show the slider position, not the stored value. The first appends the STR_T_MIN text
    // to the number. The second fills the STR_T_RINGS format, so a stored 2 with offset 1 reads "3
    // rings at most".
    const BindingTable table{kSection, {
        Slider(kItemA, 40, {.minimum = 3, .maximum = 120, .labelCtrl = 41, .suffixKey = "STR_T_MIN"}),
        Slider(kItemB, 42, {.minimum = 1, .maximum = 9, .offset = 1, .labelCtrl = 43, .formatKey = "STR_T_RINGS"}),
    }};
    LoadBindings(table, m_controls, Variant(0x400));
    EXPECT_EQ(m_controls.Text(41), QStringLiteral("30 min"));
    EXPECT_EQ(m_controls.Text(43), QStringLiteral("3 rings at most"));
    m_controls.Move(40, 77);
    m_controls.Move(42, 1);
    // Refreshes the labels from the current positions without reloading any value.
    UpdateSliderLabels(table, m_controls, Variant(0x400));
    EXPECT_EQ(m_controls.Text(41), QStringLiteral("77 min"));
    EXPECT_EQ(m_controls.Text(43), QStringLiteral("1 rings at most"));
}

// ---- number edit ------------------------------------------------------------------------------

struct NumberCase {
    const char* name;
    // Width, zero or blank padding, and whether an empty edit means -1.
    NumberOptions options;
    int stored;
    // The edit text after the load.
    const char* shown;
    const char* typed;  // null: store what the load showed
    int storedBack;
};

// The width is a minimum and counts the sign: -42 in six places is "-00042", and 1234567 shows all
// seven digits. The store parses leading digits and stops at the first other character, so "12ab"
// gives 12 and "abc" gives 0. Numbers beyond int saturate at INT_MAX or INT_MIN. Only
// emptyIsMinusOne shows -1 as empty; otherwise an empty edit stores 0.
TEST_F(BindingTableTest, NumberEditShowsItsFormatAndStoresTheParsedNumber)
{
    const NumberOptions six{.width = 6, .zeroPad = true};
    const NumberOptions two{.width = 2, .zeroPad = true};
    const NumberOptions plain{};
    const NumberOptions spaced{.width = 3};
    const NumberOptions optional{.emptyIsMinusOne = true};
    const NumberCase cases[] = {
        {"six digits with zeros", six, 42, "000042", nullptr, 42},
        {"zero", six, 0, "000000", nullptr, 0},
        {"more digits than the width are all shown", six, 1234567, "1234567", nullptr, 1234567},
        {"a negative number keeps its sign in front", six, -42, "-00042", nullptr, -42},
        {"two digits", two, 5, "05", nullptr, 5},
        {"plain", plain, 17, "17", nullptr, 17},
        {"padded with blanks", spaced, 5, "  5", nullptr, 5},
        {"the largest number", plain, INT_MAX, "2147483647", nullptr, INT_MAX},
        {"the smallest number", six, INT_MIN, "-2147483648", nullptr, INT_MIN},
        {"-1 is empty", optional, -1, "", nullptr, -1},
        {"empty is -1 only where asked", plain, -1, "-1", "", 0},
        {"typed leading zeros are dropped", six, 0, "000000", "000123", 123},
        {"typed text without digits", plain, 3, "3", "abc", 0},
        {"typed digits then text", plain, 3, "3", "12ab", 12},
        {"typed beyond the int range saturates", plain, 3, "3", "99999999999", INT_MAX},
        {"typed below the int range saturates", plain, 3, "3", "-99999999999", INT_MIN},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_controls = FakePageControls();
        m_controls.Add(50, FakeKind::Edit);
        Store(kItemA, c.stored);
        const BindingTable table{kSection, {NumberEdit(kItemA, 50, c.options)}};
        LoadBindings(table, m_controls, Variant(0x400));
        EXPECT_EQ(m_controls.Text(50), QString::fromLatin1(c.shown));
        // With no typed text, the store reads back what the load showed, so the case checks the
        // format round-trips.
        if (c.typed)
            m_controls.SetText(50, QString::fromLatin1(c.typed));
        StoreBindings(table, m_controls, Variant(0x400));
        EXPECT_EQ(Stored(kItemA), c.storedBack);
    }
}

// ---- text edit --------------------------------------------------------------------------------

TEST_F(BindingTableTest, TextEditStoresWhatTheDeviceCharacterSetKeeps)
{
    struct Case {
        const char* name;
        // Passed as deviceChars: 0 leaves the length open, and a positive count keeps that many
        // characters, so 4 turns "abcdefgh" into "abcd".
        int deviceChars;
        QString typed;
        // In the last case, only the characters before the one the device lacks are kept.
        QString storedBack;
    };
    const Case cases[] = {
        {"plain text", 0, QStringLiteral("public"), QStringLiteral("public")},
        {"empty", 0, QString(), QString()},
        {"the device field's length", 4, QStringLiteral("abcdefgh"), QStringLiteral("abcd")},
        {"shorter than the field", 8, QStringLiteral("abc"), QStringLiteral("abc")},
        {"a character the device lacks ends the text", 0, QStringLiteral("ab") + QChar(0x4E2D) + QStringLiteral("cd"),
         QStringLiteral("ab")},
    };
    // The same edit serves every case; each load overwrites its text.
    m_controls.Add(60, FakeKind::Edit);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Re-seeding per case makes every load show "loaded" before the typed text replaces it.
        SetSettingString(QString::fromLatin1(kTextSection), QString::fromLatin1(kTextItem), QStringLiteral("loaded"));
        const BindingTable table{kTextSection, {TextEdit(kTextItem, 60, {.deviceChars = c.deviceChars})}};
        BindingState state;
        LoadBindings(table, m_controls, Variant(0x400), &state);
        EXPECT_EQ(m_controls.Text(60), QStringLiteral("loaded"));
        // The state records the loaded text per row index, as loadedValues does for numbers.
        EXPECT_EQ(state.loadedTexts.at(0), QStringLiteral("loaded"));
        m_controls.SetText(60, c.typed);
        // BoundText gives the same text the store then writes, truncated or cut off as above.
        EXPECT_EQ(BoundText(table.rows[0], m_controls), c.storedBack);
        StoreBindings(table, m_controls, Variant(0x400), &state);
        EXPECT_EQ(GetSettingString(QString::fromLatin1(kTextSection), QString::fromLatin1(kTextItem)), c.storedBack);
    }
}

// ---- custom rows, sections, masks, order ------------------------------------------------------

TEST_F(BindingTableTest, CustomRowGetsTheStoredValueAndStoresFromWhatWasLoaded)
{
    // A custom row gets the stored value on load, and on store returns a value from the controls
    // and the value recorded at load.
    m_controls.Add(70, FakeKind::Check);
    int seen = 0;
    // Stores the loaded value while the box is off, 99 while it is on.
    const BindingTable table{kSection, {CustomItem(kItemA, 70, {
        .load = [&seen](PageControls& controls, int value) {
            // Records the value handed to load, so the test can check it was the stored 33.
            seen = value;
            // The load forces the box off, so the first store falls back to the loaded value.
            controls.SetChecked(70, false);
        },
        .store = [](const PageControls& controls, int loaded) { return controls.IsChecked(70) ? 99 : loaded; },
    })}};
    Store(kItemA, 33);
    BindingState state;
    LoadBindings(table, m_controls, Variant(0x400), &state);
    EXPECT_EQ(seen, 33);
    // The store's second argument is the value recorded in the state, not the store's current 0,
    // so 33 comes back.
    Store(kItemA, 0);  // changed elsewhere since the load
    StoreBindings(table, m_controls, Variant(0x400), &state);
    EXPECT_EQ(Stored(kItemA), 33);
    // With the box on, the store callback returns 99.
    m_controls.Click(70);
    StoreBindings(table, m_controls, Variant(0x400), &state);
    EXPECT_EQ(Stored(kItemA), 99);
}

TEST_F(BindingTableTest, RowsForSomeVariantsAreNeitherLoadedNorStoredForOthers)
{
    // Row 81 applies only to variants whose mask matches 0x100.
    m_controls.Add({80, 81}, FakeKind::Edit);
    const BindingTable table{kSection, {
        NumberEdit(kItemA, 80),
        NumberEdit(kItemB, 81).When(WhenMask(0x100)),
    }};
    Store(kItemA, 1);
    Store(kItemB, 2);
    // Set directly on the fake, so it does not count as a SetText.
    m_controls.At(81).text = QStringLiteral("55");

    RoundTrip(table, Variant(0x400));
    EXPECT_EQ(m_controls.Text(81), QStringLiteral("55"));
    // textSets stays 0, proving the load never touched control 81 under 0x400.
    EXPECT_EQ(m_controls.At(81).textSets, 0);
    m_controls.SetText(80, QStringLiteral("11"));
    m_controls.SetText(81, QStringLiteral("22"));
    // Under 0x400 the second row is skipped on store too, so its typed 22 is lost and kItemB keeps
    // 2.
    StoreBindings(table, m_controls, Variant(0x400));
    EXPECT_EQ(Stored(kItemA), 11);
    EXPECT_EQ(Stored(kItemB), 2);

    // 0x300 shares the 0x100 bit, so the row now loads 2 and later stores 22.
    LoadBindings(table, m_controls, Variant(0x300));
    EXPECT_EQ(m_controls.Text(81), QStringLiteral("2"));
    m_controls.SetText(81, QStringLiteral("22"));
    StoreBindings(table, m_controls, Variant(0x300));
    EXPECT_EQ(Stored(kItemB), 22);
}

TEST_F(BindingTableTest, WhenConditionsCombine)
{
    // Each When adds a condition, and the row applies only when all hold. Here, 0x100 with
    // knownModel set applies; either part alone does not.
    const Binding row = NumberEdit(kItemA, 80).When(WhenMask(0x300)).When(
        [](const BindContext& context) { return context.knownModel; });
    BindContext known = Variant(0x100);
    known.knownModel = true;
    EXPECT_TRUE(row.applies(known));
    EXPECT_FALSE(row.applies(Variant(0x100)));
    known.variantMask = 0x400;
    EXPECT_FALSE(row.applies(known));
}

// Rows are stored in table order, so when both rows apply the later one's value replaces the
// earlier.
TEST_F(BindingTableTest, LaterRowOfTheSameItemOverwritesTheEarlier)
{
    m_controls.Add(90, FakeKind::Check).Add(91, FakeKind::Edit);
    const BindingTable table{kSection, {
        CheckBox(kItemA, 90),
        NumberEdit(kItemA, 91).When(WhenMask(0x100)),
    }};
    Store(kItemA, 1);
    // The load leaves box 90 checked from the stored 1.
    LoadBindings(table, m_controls, Variant(0x100));
    m_controls.SetText(91, QStringLiteral("7"));
    // Under 0x100 the box writes 1, then the edit writes 7 over it.
    StoreBindings(table, m_controls, Variant(0x100));
    EXPECT_EQ(Stored(kItemA), 7);
    // Where the later row does not apply, the earlier one stands.
    StoreBindings(table, m_controls, Variant(0x400));
    // Only the check box applies under 0x400; it is still checked, so it writes 1.
    EXPECT_EQ(Stored(kItemA), 1);
}

// Hidden and disabled controls still load and store, and a round trip writes the normalised value
// rather than the raw stored one.
TEST_F(BindingTableTest, HiddenAndDisabledControlsStoreTheirNormalisedLoadedValues)
{
    m_controls.AddRadioGroup({10, 11}).Add(20, FakeKind::Check).Add(30, FakeKind::Combo).Add(40, FakeKind::Slider);
    for (const int id : {10, 11, 20, 30, 40}) {
        m_controls.Show(id, false);
        m_controls.Enable(id, false);
    }
    const BindingTable table{kSection, {
        Radios(kItemA, {{10, 0}, {11, 1}}, {.preMap = [](int v) { return v != 0 ? 1 : 0; }}),
        CheckBox(kItemB, 20),
        Combo(kItemC, 30, {.rows = kChoices}),
        Slider("SOUND_COMP_PRINT", 40, {.minimum = -1, .maximum = 2, .offset = -1, .loadFallback = 0}),
    }};
    // Radio 2 pre-maps to 1. Check 5 is on and stores 1. Combo 9 is unknown, so the first row
    // stores 0. Slider 9 takes load position 0, which stores 1.
    Store(kItemA, 2);
    Store(kItemB, 5);
    Store(kItemC, 9);
    Store("SOUND_COMP_PRINT", 9);
    RoundTrip(table);
    EXPECT_EQ(Stored(kItemA), 1);
    EXPECT_EQ(Stored(kItemB), 1);
    EXPECT_EQ(Stored(kItemC), 0);
    EXPECT_EQ(Stored("SOUND_COMP_PRINT"), 1);
}

TEST_F(BindingTableTest, RowsOfAnotherSectionUseTheirOwn)
{
    m_controls.Add({80, 81}, FakeKind::Edit);
    // InSection moves one row to another section while the other rows keep the table's section.
    const BindingTable table{kSection, {
        NumberEdit(kItemA, 80),
        NumberEdit("SNMP_UDP_PORT", 81).InSection(kTextSection),
    }};
    LoadBindings(table, m_controls, Variant(0x400));
    // The reset tables' value for that item, read from its own section.
    EXPECT_EQ(m_controls.Text(81), QStringLiteral("161"));
    m_controls.SetText(81, QStringLiteral("162"));
    StoreBindings(table, m_controls, Variant(0x400));
    // Read back from kTextSection, confirming the row stored there.
    EXPECT_EQ(Stored("SNMP_UDP_PORT", kTextSection), 162);

    // BoundKeys lists the section and item of each row, in table order.
    const std::vector<BoundKey> keys = BoundKeys(table);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].section, QString::fromLatin1(kSection));
    EXPECT_EQ(keys[0].item, QString::fromLatin1(kItemA));
    EXPECT_EQ(keys[1].section, QString::fromLatin1(kTextSection));
    EXPECT_EQ(keys[1].item, QStringLiteral("SNMP_UDP_PORT"));
}

TEST_F(BindingTableTest, CustomRowWithoutItemLoadsAndStoresNothing)
{
    m_controls.Add(70, FakeKind::Label);
    int loads = 0;
    // A null item still runs the load callback, with value 0, and a null store is accepted.
    const BindingTable table{kSection, {CustomItem(nullptr, 70, {
        .load = [&loads](PageControls& controls, int value) {
            ++loads;
            controls.SetText(70, QString::number(value));
        },
        .store = nullptr,
    })}};
    RoundTrip(table);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(m_controls.Text(70), QStringLiteral("0"));
    // A row without an item contributes no key.
    EXPECT_TRUE(BoundKeys(table).empty());
}

// ---- validation -------------------------------------------------------------------------------

TEST_F(BindingTableTest, ValidationReportsTheFirstFailingCheckInTableOrder)
{
    // Each row's checks run in the order they were added, and rows run in table order; the first
    // failure decides the code and the control.
    m_controls.Add({100, 101, 102, 103}, FakeKind::Edit);
    // The third row's check names control 103 as the control to report. The fourth row applies
    // only to masks matching 0x100, so under 0x400 its failing check is skipped.
    const BindingTable table{kSection, {
        NumberEdit(kItemA, 100).Checked(MinLengthCheck(6, 4, kCodeA)),
        NumberEdit(kItemB, 101).Checked(RangeCheck(1, 99, kCodeB)).Checked(RangeCheck(1, 9, kCodeA)),
        NumberEdit(kItemC, 102).Checked({RangeCheck(0, 5, kCodeB).check, 103}),
        NumberEdit("SOUND_COMP_PRINT", 103).Checked(RangeCheck(0, 0, kCodeA)).When(WhenMask(0x100)),
    }};
    struct Case {
        const char* name;
        const char* a;
        const char* b;
        const char* c;
        QnkResult code;
        // The control id reported back, -1 when every check passes.
        int failCtrl;
    };
    // "500" fails the 1..99 check first, giving kCodeB. "50" passes that but fails 1..9, giving
    // kCodeA. "9" fails 0..5, and the reported control is 103, not 102.
    const Case cases[] = {
        {"every field passes", "123456", "5", "0", QNK_OK, -1},
        {"the first row fails first", "12345", "500", "9", kCodeA, 100},
        {"then the second row", "123456", "500", "9", kCodeB, 101},
        {"a second check of the same row", "123456", "50", "9", kCodeA, 101},
        {"a check that names another control", "123456", "5", "9", kCodeB, 103},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_controls.SetText(100, QString::fromLatin1(c.a));
        m_controls.SetText(101, QString::fromLatin1(c.b));
        m_controls.SetText(102, QString::fromLatin1(c.c));
        m_controls.SetText(103, QStringLiteral("1"));  // would fail, but its row does not apply
        // Set to 0 before the call so the expected -1 on success shows the call wrote it.
        int failCtrl = 0;
        EXPECT_EQ(ValidateBindings(table, m_controls, Variant(0x400), failCtrl), c.code);
        EXPECT_EQ(failCtrl, c.failCtrl);
    }
    int failCtrl = 0;
    // With row C fixed and A and B still passing from the last case, under 0x100 only the fourth
    // row's 0..0 check fails.
    m_controls.SetText(102, QStringLiteral("0"));
    EXPECT_EQ(ValidateBindings(table, m_controls, Variant(0x100), failCtrl), kCodeA);
    EXPECT_EQ(failCtrl, 103);
}

TEST_F(BindingTableTest, ValidationRefusesATypedTextTheDeviceCannotHold)
{
    // Text rows before a number row whose own check would fail: the text test comes in table order.
    m_controls.Add({110, 111, 112}, FakeKind::Edit);
    // 110 is a text row with no check, 111 has a digits check, and 112 applies only to masks
    // matching 0x100.
    const BindingTable table{kTextSection, {
        TextEdit(kTextItem, 110),
        TextEdit("SNMP_READ_COMMUNITY_NAME", 111).Checked(InputTextCheck(4, 0, kCodeB)),
        TextEdit("SNMP_WRITE_COMMUNITY_NAME", 112).When(WhenMask(0x100)),
    }};
    struct Case {
        const char* name;
        // Seeded before the load, so the state records it.
        QString loaded;  // the first row's stored text
        QString typed;   // its edit's text at the check
        // When false, the call gets no state, so the loaded text is unknown to it.
        bool withState;
        QnkResult code;
        int failCtrl;
    };
    const QString macron = QStringLiteral("\u01009");  // a letter the device set has no place for
    // A text the device cannot hold is refused with kTextRefusedCode unless it equals the text the
    // state recorded at load. The same text with no state is refused, and any edit to it is
    // refused.
    const Case cases[] = {
        {"plain text", QString(), QStringLiteral("public"), true, QNK_OK, -1},
        {"empty", QStringLiteral("x"), QString(), true, QNK_OK, -1},
        {"letters of the device set", QString(), QStringLiteral("\u00c4\u20ac\u00e9"), true, QNK_OK, -1},
        {"a letter it lacks at the start", QString(), macron, true, kTextRefusedCode, 110},
        {"... at the end", QString(), QStringLiteral("9") + QChar(0x0100), true, kTextRefusedCode, 110},
        {"a wide character", QString(), QStringLiteral("ab\u4e2dcd"), true, kTextRefusedCode, 110},
        {"outside the basic plane", QString(), QStringLiteral("a\U0001F600"), true, kTextRefusedCode, 110},
        {"a loaded text left as it was", macron, macron, true, QNK_OK, -1},
        {"... is still refused where the load is unknown", macron, macron, false, kTextRefusedCode, 110},
        {"a loaded text changed by the user", macron, macron + QStringLiteral("1"), true, kTextRefusedCode, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSettingString(QString::fromLatin1(kTextSection), QString::fromLatin1(kTextItem), c.loaded);
        // Loads "12" into edit 111 so its digits check passes in every case.
        SetSettingString(QString::fromLatin1(kTextSection), QStringLiteral("SNMP_READ_COMMUNITY_NAME"), QStringLiteral("12"));
        BindingState state;
        LoadBindings(table, m_controls, Variant(0x400), &state);
        m_controls.SetText(110, c.typed);
        // Ignored under 0x400 because its row does not apply.
        m_controls.SetText(112, macron);  // its row does not apply to the variant
        int failCtrl = 0;
        EXPECT_EQ(ValidateBindings(table, m_controls, Variant(0x400), failCtrl, c.withState ? &state : nullptr), c.code);
        EXPECT_EQ(failCtrl, c.failCtrl);
    }
    // The text test goes before the row's own checks, and a later row's text counts as well.
    m_controls.SetText(110, QString());
    m_controls.SetText(111, macron);
    int failCtrl = 0;
    // No state is passed. Edit 110's empty text passes, and 111's text is refused before its
    // digits check runs, so 111 is reported.
    EXPECT_EQ(ValidateBindings(table, m_controls, Variant(0x400), failCtrl), kTextRefusedCode);
    EXPECT_EQ(failCtrl, 111);
    m_controls.SetText(111, QStringLiteral("ab"));
    // "ab" is held by the device but fails the digits check, giving kCodeB.
    EXPECT_EQ(ValidateBindings(table, m_controls, Variant(0x400), failCtrl), kCodeB);
    EXPECT_EQ(failCtrl, 111);
    // Under 0x100 row 111 still fails first, since it precedes row 112.
    EXPECT_EQ(ValidateBindings(table, m_controls, Variant(0x100), failCtrl), kCodeB);
    m_controls.SetText(111, QStringLiteral("12"));
    // With 111 passing, row 112 now applies and its unholdable text is refused.
    EXPECT_EQ(ValidateBindings(table, m_controls, Variant(0x100), failCtrl), kTextRefusedCode);
    EXPECT_EQ(failCtrl, 112);
}

struct CheckTextCase {
    const char* name;
    // A check function plus an optional control id to report instead of the row's own.
    BindCheck check;
    QString text;
    bool passes;
};

// Each check reads the given control's text and returns QNK_OK or its code. Range checks are
// inclusive, and saturated input counts as INT_MAX. An empty text fails a range check unless its
// last argument is true. Empty passes the input check unless its last argument is false. 'P' is
// accepted only with mode argument 2.
TEST_F(BindingTableTest, SharedChecksJudgeTheControlsText)
{
    const CheckTextCase cases[] = {
        {"six digits", MinLengthCheck(6, 4, kCodeA), QStringLiteral("000042"), true},
        {"seven digits", MinLengthCheck(6, 4, kCodeA), QStringLiteral("1234567"), true},
        {"five digits", MinLengthCheck(6, 4, kCodeA), QStringLiteral("12345"), false},
        {"a letter among the digits", MinLengthCheck(6, 4, kCodeA), QStringLiteral("12a456"), false},
        {"a blank among the digits", MinLengthCheck(6, 4, kCodeA), QStringLiteral("12 456"), false},
        {"empty", MinLengthCheck(6, 4, kCodeA), QString(), false},
        {"range: inside", RangeCheck(1, 99, kCodeA), QStringLiteral("50"), true},
        {"range: the ends", RangeCheck(1, 99, kCodeA), QStringLiteral("99"), true},
        {"range: below", RangeCheck(1, 99, kCodeA), QStringLiteral("0"), false},
        {"range: above", RangeCheck(1, 99, kCodeA), QStringLiteral("100"), false},
        {"range: saturated far above", RangeCheck(1, INT_MAX - 1, kCodeA), QStringLiteral("99999999999"), false},
        {"range: empty fails", RangeCheck(0, 99, kCodeA), QString(), false},
        {"range: empty passes where allowed", RangeCheck(1, 99, kCodeA, true), QString(), true},
        {"input: digits", InputTextCheck(4, 0, kCodeA), QStringLiteral("0123"), true},
        {"input: a letter", InputTextCheck(4, 0, kCodeA), QStringLiteral("01x3"), false},
        {"input: empty passes", InputTextCheck(4, 0, kCodeA), QString(), true},
        {"input: empty fails where asked", InputTextCheck(4, 0, kCodeA, false), QString(), false},
        {"input: a pause only with its mode", InputTextCheck(4, 0, kCodeA), QStringLiteral("12P3"), false},
        {"input: a pause with its mode", InputTextCheck(4, 2, kCodeA), QStringLiteral("12P3"), true},
    };
    m_controls.Add(100, FakeKind::Edit);
    for (const CheckTextCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_controls.SetText(100, c.text);
        // The shared checks leave failCtrl at 0; in the validation test such rows reported their
        // own control.
        EXPECT_EQ(c.check.check(m_controls, 100), c.passes ? QNK_OK : kCodeA);
        EXPECT_EQ(c.check.failCtrl, 0);
    }
}

// ---- rules and text policies ------------------------------------------------------------------

TEST_F(BindingTableTest, VariantRulesShowAndEnableByThePredicate)
{
    m_controls.Add({1, 2, 3}, FakeKind::Edit);
    // The first rule keeps its defaults; when its predicate fails, control 1 was hidden and
    // control 2 disabled. The second, with show false and enable true, only disables 3 and leaves
    // it shown.
    const std::vector<VariantRule> rules = {
        {{1, 2}, WhenMask(0x100)},
        {{3}, WhenMask(0x100), /*show=*/false, /*enable=*/true},
    };
    ApplyVariantRules(rules, m_controls, Variant(0x400));
    EXPECT_FALSE(m_controls.IsShown(1));
    EXPECT_FALSE(m_controls.IsEnabled(2));
    EXPECT_TRUE(m_controls.IsShown(3));
    EXPECT_FALSE(m_controls.IsEnabled(3));
    // A matching variant shows and enables every control again, so the rules also undo themselves.
    ApplyVariantRules(rules, m_controls, Variant(0x100));
    for (const int id : {1, 2, 3}) {
        EXPECT_TRUE(m_controls.IsShown(id)) << id;
        EXPECT_TRUE(m_controls.IsEnabled(id)) << id;
    }
}

TEST_F(BindingTableTest, ControlRulesFollowTheControls)
{
    m_controls.Add(10, FakeKind::Check).Add({11, 12}, FakeKind::Edit).Add(13, FakeKind::Label);
    // The first rule enables 11 and 12 only while box 10 is checked. With show set, the second
    // shows or hides 13 instead, leaving it enabled.
    const std::vector<ControlRule> rules = {
        {{10}, {11, 12}, [](const PageControls& c) { return c.IsChecked(10); }},
        {{10}, {13}, [](const PageControls& c) { return !c.IsChecked(10); }, /*show=*/true},
    };
    ApplyControlRules(rules, m_controls);
    EXPECT_FALSE(m_controls.IsEnabled(11));
    EXPECT_FALSE(m_controls.IsEnabled(12));
    EXPECT_TRUE(m_controls.IsShown(11));
    EXPECT_TRUE(m_controls.IsShown(13));
    EXPECT_TRUE(m_controls.IsEnabled(13));
    // A click alone changes nothing; the rules take effect only when applied again.
    m_controls.Click(10);
    ApplyControlRules(rules, m_controls);
    EXPECT_TRUE(m_controls.IsEnabled(11));
    EXPECT_TRUE(m_controls.IsEnabled(12));
    EXPECT_FALSE(m_controls.IsShown(13));
}

TEST_F(BindingTableTest, ControlRuleTriggersAreEachTakenOnce)
{
    // The trigger lists overlap on 11 and one is empty; null predicates are fine for collecting
    // triggers.
    const std::vector<ControlRule> rules = {
        {{10, 11}, {20}, nullptr},
        {{}, {21}, nullptr},
        {{11, 12}, {22}, nullptr, /*show=*/true},
    };
    // The result is the set union of all trigger ids, each once.
    EXPECT_EQ(ControlRuleTriggers(rules), (std::set<int>{10, 11, 12}));
    EXPECT_TRUE(ControlRuleTriggers({}).empty());
}

TEST_F(BindingTableTest, ControlRulesByMaskAreBuiltOncePerMask)
{
    int builds = 0;
    // Counts builds, and puts the mask into the built rule's ids so each result shows which mask
    // built it.
    const ControlRulesByMask byMask([&builds](std::uint32_t mask) {
        ++builds;
        return std::vector<ControlRule>{{{10}, {static_cast<int>(mask)}, nullptr}};
    });
    struct Step {
        std::uint32_t mask;
        int builds;  // after the step
    };
    // The first ask builds even for mask 0; the same mask again is served from the cache.
    const Step steps[] = {{0, 1}, {0, 1}, {0x400, 2}, {0x400, 2}, {0x01, 3}, {0x400, 4}};
    for (const Step& step : steps) {
        const std::vector<ControlRule>& rules = byMask.For(step.mask);
        ASSERT_EQ(rules.size(), 1u);
        EXPECT_EQ(rules[0].ctrlIds, std::vector<int>{static_cast<int>(step.mask)}) << step.mask;
        EXPECT_EQ(builds, step.builds) << step.mask;
    }
}

// Columns as used here: a mask, the control id and a text key; a kDlgTextEnd row ends the table.
// Under 0x400, rows 1, 3 and 5 match. Row 3's key is empty and leaves its control's text alone.
const DlgTextItem kTexts[] = {
    {0x400, 1, "STR_T_ALPHA"},
    {0x100, 2, "STR_T_BETA"},
    {0x400, 3, ""},
    {0, 4, "STR_T_GAMMA"},
    {0xFFFF, 5, "STR_T_LABEL"},
    {0, kDlgTextEnd, nullptr},
};

struct PolicyCase {
    const char* name;
    TextPolicy policy;
    std::vector<QString> texts;  // of controls 1-5; "-" never set
    // Checked only under hideUnmatched, where a control is enabled exactly when it is shown.
    std::vector<bool> shown;
};

TEST_F(BindingTableTest, TextPoliciesSetTextsAndHideUnmatchedRows)
{
    const QString unset = QStringLiteral("-");
    // Drops control 5's row on top of the mask test.
    const auto notFive = [](const DlgTextItem& row, const BindContext&) { return row.ctrlId != 5; };
    // hideUnmatched hides and disables 2 and 4. noMaskColumn applies every row, so Beta and Gamma
    // are set, yet 3 keeps "-" for its empty key. The extra predicate also leaves 5 unset and
    // hidden.
    const PolicyCase cases[] = {
        {"texts only", {}, {"Alpha", unset, unset, unset, "Label"}, {true, true, true, true, true}},
        {"hide unmatched", {.hideUnmatched = true}, {"Alpha", unset, unset, unset, "Label"},
         {true, false, true, false, true}},
        {"no mask column", {.noMaskColumn = true}, {"Alpha", "Beta", unset, "Gamma", "Label"},
         {true, true, true, true, true}},
        {"an extra row predicate", {.hideUnmatched = true, .extra = notFive}, {"Alpha", unset, unset, unset, unset},
         {true, false, true, false, false}},
    };
    for (const PolicyCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_controls = FakePageControls();
        m_controls.Add({1, 2, 3, 4, 5}, FakeKind::Label);
        for (const int id : {1, 2, 3, 4, 5}) {
            m_controls.At(id).text = unset;
            // Control 1 starts hidden, so under hideUnmatched the matched row must show it again;
            // otherwise the shown states stay as set here.
            m_controls.At(id).shown = id != 1;  // a matched row is shown again
        }
        // The look-up turns a key into text through the scratch table.
        ApplyTextTable(kTexts, c.policy, m_controls, Variant(0x400),
                       [](const QString& key) { return StringByKey(key); });
        for (int id = 1; id <= 5; ++id) {
            const std::size_t i = static_cast<std::size_t>(id - 1);
            EXPECT_EQ(m_controls.Text(id), c.texts[i]) << id;
            if (c.policy.hideUnmatched) {
                EXPECT_EQ(m_controls.IsShown(id), c.shown[i]) << id;
                EXPECT_EQ(m_controls.IsEnabled(id), c.shown[i]) << id;
            } else {
                EXPECT_EQ(m_controls.IsShown(id), id != 1) << id;
            }
        }
    }
}

TEST_F(BindingTableTest, TextTableKeepsAControlsTextWhenTheLookUpHasNone)
{
    m_controls.Add(1, FakeKind::Label);
    m_controls.At(1).text = QStringLiteral("kept");
    // An empty look-up result leaves the control's text unchanged.
    ApplyTextTable(kTexts, {}, m_controls, Variant(0x400), [](const QString&) { return QString(); });
    EXPECT_EQ(m_controls.Text(1), QStringLiteral("kept"));
    // A null table with a null look-up changes nothing, even under hideUnmatched.
    ApplyTextTable(nullptr, {.hideUnmatched = true}, m_controls, Variant(0x400), nullptr);
    EXPECT_TRUE(m_controls.IsShown(1));
}

// ---- the fake itself --------------------------------------------------------------------------

TEST_F(BindingTableTest, FakeControlsKeepTheRulesOfRealOnes)
{
    // Two separate groups: clicking 2 unchecks 1 but leaves 3 checked.
    m_controls.AddRadioGroup({1, 2}).AddRadioGroup({3, 4}).Add(5, FakeKind::Slider).Add(6, FakeKind::Combo);
    m_controls.Click(1);
    m_controls.Click(3);
    m_controls.Click(2);
    EXPECT_FALSE(m_controls.IsChecked(1));
    EXPECT_TRUE(m_controls.IsChecked(2));
    EXPECT_TRUE(m_controls.IsChecked(3));
    m_controls.SetSliderRange(5, 0, 10);
    // The fake clamps a move to the range, so 20 lands at 10.
    m_controls.Move(5, 20);
    EXPECT_EQ(m_controls.SliderPos(5), 10);
    m_controls.SetComboItems(6, {{QStringLiteral("a"), 4}, {QStringLiteral("b"), 8}});
    // New items leave nothing selected.
    EXPECT_EQ(m_controls.ComboIndex(6), -1);
    // Choose selects by item data, so 8 picks index 1.
    m_controls.Choose(6, 8);
    EXPECT_EQ(m_controls.ComboIndex(6), 1);
    // Data of an index past the items reads -1.
    EXPECT_EQ(m_controls.ComboItemData(6, 2), -1);
    // An out-of-range index clears the selection to -1.
    m_controls.SetComboIndex(6, 5);
    EXPECT_EQ(m_controls.ComboIndex(6), -1);
    // Undeclared ids read as empty and take nothing.
    m_controls.SetText(99, QStringLiteral("x"));
    EXPECT_FALSE(m_controls.Has(99));
    EXPECT_EQ(m_controls.Text(99), QString());
    EXPECT_FALSE(m_controls.IsShown(99));
    EXPECT_EQ(m_controls.ComboIndex(99), -1);
    // The SetText on 99 and the later reads are missing from the log, so its last entry is still
    // the SetComboIndex call.
    EXPECT_EQ(m_controls.Log().back(), QStringLiteral("SetComboIndex 6 5"));
}

}  // namespace
