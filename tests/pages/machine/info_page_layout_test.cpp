// The information pages' geometry and line rules without widgets: the stacking of groups, the
// value controls of a label, which lines each variant and device shows (read from the pages' real
// templates), and the values the configuration page builds.
#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>
#include <set>

#include "core/text_table.h"
#include "model/machine_info_tables.h"
#include "model/mic_tray_tables.h"
#include "model/setting_store.h"
#include "pages/machine/info_page_layout.h"
#include "pages/machine/info_row_rules.h"
#include "pages/machine/machine_conf_values.h"

using namespace qnk::info;

namespace {

// A label and its value on one line, pitch 20, as the templates draw them.
std::vector<TemplateControl> Lines(std::initializer_list<int> labelIds, int top = 8)
{
    std::vector<TemplateControl> controls;
    int y = top;
    for (int id : labelIds) {
        controls.push_back({id, QRect(20, y, 200, 16)});
        // Each value control takes the label's id plus one and the label's top, so labels 1, 3 and
        // 5 give controls 1 and 2 at 8, 3 and 4 at 28, and 5 and 6 at 48.
        controls.push_back({id + 1, QRect(230, y, 200, 16)});
        y += 20;
    }
    return controls;
}

// The lookup treats every odd id as a label and every even id as not a label; the hidden set is
// captured by copy, so the returned lookup stays valid after the default argument is gone.
LabelLookup EveryOddIdIsALabel(std::set<int> hidden = {})
{
    return [hidden](int id) -> std::optional<LabelInfo> {
        // No label info makes BuildLayout classify the control as a non-label row, with a section
        // id of -1.
        if (id % 2 == 0)
            return std::nullopt;
        // The second field is true unless the id is in hidden; this is what ShownTops later sees
        // as a present or absent rect.
        return LabelInfo{0, !hidden.count(id)};
    };
}

// Gives one entry per control, in template order, with -1 where StackGroups left the control
// without a rect.
std::vector<int> ShownTops(const Placement& p)
{
    std::vector<int> tops;
    for (const auto& rect : p.rects)
        tops.push_back(rect ? rect->top() : -1);
    return tops;
}

}  // namespace

TEST(InfoPageLayout, GapsAreMeasuredFromTheBottomOfTheGroupAbove)
{
    // Line 1 at 8, line 2 at 28 (4 below the first line's bottom 24), a tall value on line 2.
    std::vector<TemplateControl> controls = {
        {1, QRect(20, 8, 200, 16)}, {2, QRect(230, 8, 200, 16)},
        {3, QRect(20, 28, 200, 16)}, {4, QRect(230, 26, 200, 30)},
        {5, QRect(20, 60, 200, 16)},
    };
    // BuildLayout keeps one row per control, in template order.
    const std::vector<LayoutRow> rows = BuildLayout(controls, EveryOddIdIsALabel());
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].kind, RowKind::Label);
    EXPECT_EQ(rows[1].kind, RowKind::Other);
    EXPECT_EQ(rows[1].sectionId, -1);
    const int gaps[] = {8, 8, 4, 2, 4};  // line 3 starts 4 below the tall value's bottom 56
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].gap, gaps[i]) << i;
}

TEST(InfoPageLayout, StackingTable)
{
    struct Case {
        const char* what;
        std::set<int> hidden;
        std::vector<int> tops;  // per control, -1 hidden
        int height;
    };
    // Three lines at 8, 28, 48 (bottoms 24, 44, 64); the margin of 8 comes back at the bottom.
    const Case cases[] = {
        {"all shown keep the template", {}, {8, 8, 28, 28, 48, 48}, 72},
        {"a hidden middle line takes no room", {3}, {8, 8, -1, -1, 28, 28}, 52},
        // The first line's own margin goes with it; the next keeps only its gap.
        {"a hidden first line moves all up", {1}, {-1, -1, 4, 4, 24, 24}, 48},
        {"a hidden last line shortens the page", {5}, {8, 8, 28, 28, -1, -1}, 52},
        {"nothing shown leaves the margin", {1, 3, 5}, {-1, -1, -1, -1, -1, -1}, 8},
    };
    // Each case builds its layout afresh, because visibility comes from the lookup at build time.
    for (const Case& c : cases) {
        const std::vector<LayoutRow> rows = BuildLayout(Lines({1, 3, 5}), EveryOddIdIsALabel(c.hidden));
        const Placement p = StackGroups(rows);
        EXPECT_EQ(ShownTops(p), c.tops) << c.what;
        EXPECT_EQ(p.contentHeight, c.height) << c.what;
    }
}

TEST(InfoPageLayout, LabelsSideBySideTakeOneLine)
{
    // Column headings 1, 3, 5 on one line, then line 7: hiding the second heading moves nothing.
    std::vector<TemplateControl> controls = {
        {1, QRect(20, 8, 80, 16)}, {3, QRect(110, 8, 80, 16)}, {5, QRect(200, 8, 80, 16)},
        {7, QRect(20, 28, 80, 16)}, {8, QRect(110, 28, 80, 16)},
    };
    for (const std::set<int>& hidden : {std::set<int>{}, std::set<int>{3}}) {
        const Placement p = StackGroups(BuildLayout(controls, EveryOddIdIsALabel(hidden)));
        // Index 3 is the control with id 7, the label of the second line.
        ASSERT_TRUE(p.rects[3]);
        EXPECT_EQ(p.rects[3]->top(), 28);
        EXPECT_EQ(p.rects[0]->top(), 8);
        EXPECT_EQ(p.contentHeight, 52);
    }
}

// Control 10 comes before any label, so it is placed even though the only label is hidden. Its top
// margin is 0, so the content height is just its bottom, 10, with no extra margin.
TEST(InfoPageLayout, ControlsAheadOfTheFirstLabelAlwaysShow)
{
    std::vector<TemplateControl> controls = {{10, QRect(0, 0, 100, 10)}, {1, QRect(20, 14, 200, 16)}};
    const Placement p = StackGroups(BuildLayout(controls, [](int id) -> std::optional<LabelInfo> {
        if (id == 1)
            return LabelInfo{0, false};
        return std::nullopt;
    }));
    ASSERT_TRUE(p.rects[0]);
    EXPECT_FALSE(p.rects[1]);
    EXPECT_EQ(p.contentHeight, 10);
}

// Each call takes a row index and a cap on the number of ids. Value controls are the non-label
// controls that follow the label row before the next label row.
TEST(InfoPageLayout, ValueControlsAreTheOtherControlsOfTheLabelsOwnGroup)
{
    // 100 a heading whose id + 1 is the next line's label; 101 a line with a value; 103 a tray
    // line with size and type; 106 a label whose value control is missing, followed by 107 with
    // a value.
    std::vector<TemplateControl> controls = {
        {100, QRect(8, 8, 400, 18)},
        {101, QRect(20, 30, 200, 16)}, {102, QRect(230, 30, 200, 16)},
        {103, QRect(20, 50, 80, 16)}, {104, QRect(110, 50, 80, 16)}, {105, QRect(200, 50, 80, 16)},
        {106, QRect(20, 70, 80, 16)},
        {107, QRect(20, 90, 80, 16)}, {108, QRect(110, 90, 80, 16)},
    };
    const std::set<int> labels = {100, 101, 103, 106, 107};
    const std::vector<LayoutRow> rows = BuildLayout(controls, [&](int id) -> std::optional<LabelInfo> {
        if (labels.count(id))
            return LabelInfo{0, true};
        return std::nullopt;
    });
    EXPECT_EQ(ValueControlIds(rows, 0, 2), std::vector<int>{});  // 101 is a label, never a value
    EXPECT_EQ(ValueControlIds(rows, 1, 2), std::vector<int>{102});
    EXPECT_EQ(ValueControlIds(rows, 3, 2), (std::vector<int>{104, 105}));
    // The cap cuts the result: with 2 both of 103's values come back, with 1 only the first.
    EXPECT_EQ(ValueControlIds(rows, 3, 1), std::vector<int>{104});
    EXPECT_EQ(ValueControlIds(rows, 6, 2), std::vector<int>{});  // 107 is the next line's label
    EXPECT_EQ(ValueControlIds(rows, 7, 2), std::vector<int>{108});
    EXPECT_EQ(ValueControlIds(rows, 2, 2), std::vector<int>{});  // not a label row
}

namespace {

// The controls of a page template, read from the .ui file in template order.
std::vector<TemplateControl> TemplateControls(const char* file)
{
    // Reads a template by walking the XML. Only widgets directly inside the top widget (depth 2)
    // count. A control is recorded when its ctrlId number is read, using the geometry values read
    // last, so each widget's geometry must come before its ctrlId.
    std::vector<TemplateControl> controls;
    QFile f(QStringLiteral(QNK_SOURCE_DIR "/resources/ui/") + QString::fromLatin1(file));
    // A failed open is reported but does not stop the function; the reader then finds no controls.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file;
    QXmlStreamReader xml(&f);
    int depth = 0;
    QRect rect;
    int x = 0, y = 0, w = 0, h = 0;
    QString field;
    bool inGeometry = false, inCtrlId = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // depth counts open widget elements: 1 is the page itself, 2 its direct children, and
            // deeper widgets are ignored.
            if (xml.name() == QLatin1String("widget"))
                ++depth;
            const QString name = xml.attributes().value(QLatin1String("name")).toString();
            if (depth == 2 && xml.name() == QLatin1String("property")) {
                inGeometry = name == QLatin1String("geometry");
                inCtrlId = name == QLatin1String("ctrlId");
            }
            // The name of the latest start element is kept, so the text that follows can be
            // matched to x, y, width, height or number.
            field = xml.name().toString();
        } else if (xml.isCharacters() && !xml.isWhitespace() && depth == 2) {
            const int v = xml.text().toInt();
            if (inGeometry) {
                if (field == QLatin1String("x")) x = v;
                if (field == QLatin1String("y")) y = v;
                if (field == QLatin1String("width")) w = v;
                if (field == QLatin1String("height")) h = v;
            } else if (inCtrlId && field == QLatin1String("number")) {
                // Pairs the id with x, y, w and h as they stand at this point. A widget without
                // its own geometry would reuse the previous widget's values.
                controls.push_back({v, QRect(x, y, w, h)});
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("widget"))
                --depth;
            // Leaving any property clears both flags, so numbers in later properties are never
            // taken as geometry or ids.
            if (xml.name() == QLatin1String("property"))
                inGeometry = inCtrlId = false;
        }
    }
    EXPECT_FALSE(xml.hasError()) << file << ": " << qPrintable(xml.errorString());
    return controls;
}

// Stacks the rows and keeps only label rows that received a rect; value controls never enter the
// set.
std::set<int> ShownLabels(const std::vector<LayoutRow>& rows)
{
    std::set<int> shown;
    const Placement p = StackGroups(rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].kind == RowKind::Label && p.rects[i])
            shown.insert(rows[i].ctrlId);
    }
    return shown;
}

std::set<int> AllLabels(const std::vector<InfoLabel>& labels)
{
    std::set<int> ids;
    for (const InfoLabel& l : labels)
        ids.insert(l.ctrlId);
    return ids;
}

// Ids in hidden that are not in all are ignored; the copy taken by value is returned.
std::set<int> Without(std::set<int> all, const std::set<int>& hidden)
{
    for (int id : hidden)
        all.erase(id);
    return all;
}

const std::set<int> kNetworkLines = {2511, 2526, 2527, 2529, 2531, 2533, 2535};
const std::set<int> kCounter300Lines = {2305, 2307, 2342, 2377};
const std::set<int> kCounterC00Lines = {2286, 2264, 2266, 2268, 2270, 2272, 2274, 2303, 2348, 2350, 2381, 2382,
                                        2384, 2386, 2388, 2390, 2392, 2394, 2396, 2398, 2400, 2402, 2404, 2406, 2408};

// mask is the variant passed to LookUpLabel. The two sets are the label ids expected to be hidden
// on each page for that variant while tray 3 is present.
struct VariantCase {
    std::uint32_t mask;
    std::set<int> configHidden;   // with tray 3
    std::set<int> counterHidden;  // with tray 3
};

// The first two masks share one pair of hidden sets, and the last two share the other. The 0x200
// and 0x100 configuration sets add 2524 to the network lines.
std::vector<VariantCase> VariantCases()
{
    std::set<int> named300 = kNetworkLines;
    named300.insert(2524);  // CPLD: only the 0xC00 variants
    return {
        {0x800, kNetworkLines, kCounter300Lines},
        {0x400, kNetworkLines, kCounter300Lines},
        {0x200, named300, kCounterC00Lines},
        {0x100, named300, kCounterC00Lines},
    };
}

}  // namespace

namespace {

// One page's lines for every variant, with and without tray 3: shown is every label but the
// variant's hidden ones and, without tray 3, the page's tray-3 line.
void ExpectLinesByVariant(const char* file, const std::vector<InfoLabel>& labels,
                          void (*apply)(std::vector<LayoutRow>&, bool), std::set<int> VariantCase::*hiddenOf, int tray3Line)
{
    // The template is read once. Rows are rebuilt for each of the four variants, both with and
    // without tray 3, because apply changes the rows in place.
    const std::vector<TemplateControl> controls = TemplateControls(file);
    for (const VariantCase& c : VariantCases()) {
        for (bool tray3 : {true, false}) {
            // The variant mask fixes each label's initial visibility; apply then adjusts the rows
            // for tray 3.
            std::vector<LayoutRow> rows = BuildLayout(controls, [&](int id) { return LookUpLabel(labels, c.mask, id); });
            apply(rows, tray3);
            // hiddenOf picks configHidden or counterHidden through a pointer to member, so one
            // helper serves both pages.
            std::set<int> hidden = c.*hiddenOf;
            if (!tray3)
                hidden.insert(tray3Line);
            // Comparing against every label minus the hidden ones catches both a line wrongly
            // shown and a line wrongly hidden.
            EXPECT_EQ(ShownLabels(rows), Without(AllLabels(labels), hidden))
                << file << " " << std::hex << c.mask << " tray3 " << tray3;
        }
    }
}

}  // namespace

TEST(InfoPageLines, EveryConfigurationLineByVariantAndTray3)
{
    const std::vector<InfoLabel> labels = MachineInfoLabels();
    EXPECT_EQ(labels.size(), 43u);  // 47 rows; the storage lines carry two more values each
    ExpectLinesByVariant("machine_conf_dlg.ui", labels, ApplyConfigRowVisibility, &VariantCase::configHidden, IDC_MIC_TRAY3);
}

TEST(InfoPageLines, EveryCounterLineByVariantAndTray3)
{
    const std::vector<InfoLabel> labels = CounterLabels();
    EXPECT_EQ(labels.size(), 85u);
    // Without tray 3 only its line goes: the tray section itself stays.
    ExpectLinesByVariant("total_count_dlg.ui", labels, ApplyCounterRowVisibility, &VariantCase::counterHidden, IDC_TC_TRAY3);
}

TEST(InfoPageLines, TheTemplatesHoldEveryLabelOnceWithItsValueControls)
{
    struct Page {
        const char* file;
        std::vector<InfoLabel> labels;
        std::set<int> twoValues;
    };
    const Page pages[] = {
        {"machine_conf_dlg.ui", MachineInfoLabels(), {2541, 2544, 2547}},
        {"total_count_dlg.ui", CounterLabels(), {}},
    };
    for (const Page& page : pages) {
        const std::vector<TemplateControl> controls = TemplateControls(page.file);
        std::multiset<int> ids;
        for (const TemplateControl& c : controls)
            ids.insert(c.ctrlId);
        const std::vector<LayoutRow> rows =
            BuildLayout(controls, [&](int id) { return LookUpLabel(page.labels, 0xFFFF, id); });
        for (const InfoLabel& label : page.labels) {
            // Counting in a multiset catches a label id that appears twice in the template as well
            // as one that is missing.
            EXPECT_EQ(ids.count(label.ctrlId), 1u) << page.file << " " << label.ctrlId;
            const auto it = std::find_if(rows.begin(), rows.end(), [&](const LayoutRow& r) { return r.ctrlId == label.ctrlId; });
            ASSERT_NE(it, rows.end());
            // A cap of 2 matches the most value controls any label here expects.
            const std::size_t values = ValueControlIds(rows, static_cast<std::size_t>(it - rows.begin()), 2).size();
            const bool heading = label.sectionId == 0 || (label.ctrlId >= 2538 && label.ctrlId <= 2540);
            // Headings expect no values, labels in twoValues expect 2, and all others expect 1.
            const std::size_t expected = heading ? 0 : page.twoValues.count(label.ctrlId) ? 2 : 1;
            EXPECT_EQ(values, expected) << page.file << " " << label.ctrlId;
        }
        EXPECT_LE(controls.size(), 162u) << page.file;
    }
}

TEST(InfoPageLines, ACounterHeadingShowsOnlyWhileItsSectionHasALine)
{
    const std::vector<InfoLabel> labels = CounterLabels();
    // Starts from variant 0x800 with tray 3, then hides 2296 and 2298 by hand.
    std::vector<LayoutRow> rows = BuildLayout(TemplateControls("total_count_dlg.ui"),
                                              [&](int id) { return LookUpLabel(labels, 0x800, id); });
    for (int fax : {2296, 2298})
        SetRowVisible(rows, fax, false);
    // Heading visibility is worked out by ApplyCounterRowVisibility, so it is called again after
    // each change to the lines.
    ApplyCounterRowVisibility(rows, true);
    std::set<int> shown = ShownLabels(rows);
    // With 2296 and 2298 hidden, 2295 is hidden too, while 2300 stays shown.
    EXPECT_FALSE(shown.count(2295));
    EXPECT_TRUE(shown.count(2300));
    // Showing 2298 alone is enough for 2295 to come back once visibility is applied again.
    SetRowVisible(rows, 2298, true);
    ApplyCounterRowVisibility(rows, true);
    shown = ShownLabels(rows);
    EXPECT_TRUE(shown.count(2295));
    EXPECT_TRUE(shown.count(2298));
}

TEST(InfoPageLines, WithoutTray3TheLinesBelowMoveUpByItsLine)
{
    const std::vector<InfoLabel> labels = MachineInfoLabels();
    const std::vector<TemplateControl> controls = TemplateControls("machine_conf_dlg.ui");
    auto placed = [&](bool tray3) {
        std::vector<LayoutRow> rows = BuildLayout(controls, [&](int id) { return LookUpLabel(labels, 0x800, id); });
        ApplyConfigRowVisibility(rows, tray3);
        return std::make_pair(rows, StackGroups(rows));
    };
    // Both layouts come from the same controls, so index i names the same control in rows, with
    // and without.
    const auto [rows, with] = placed(true);
    const Placement without = placed(false).second;
    const int pitch = 20;
    // Dropping tray 3 removes one line of pitch 20 from the content height.
    EXPECT_EQ(with.contentHeight - without.contentHeight, pitch);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!with.rects[i])
            continue;
        // Only ids 2547 to 2549 may lose their rect; every other shown control must stay placed
        // without tray 3.
        ASSERT_TRUE(without.rects[i] || (rows[i].ctrlId >= 2547 && rows[i].ctrlId < 2550)) << rows[i].ctrlId;
        if (rows[i].ctrlId < 2547) {
            EXPECT_EQ(with.rects[i]->top(), without.rects[i]->top()) << rows[i].ctrlId;
        } else if (rows[i].ctrlId >= 2550) {
            EXPECT_EQ(with.rects[i]->top() - without.rects[i]->top(), pitch) << rows[i].ctrlId;
        }
    }
}

// Each of the three parts becomes "-" when empty or exactly "0", and is otherwise kept as it is.
// The unit follows after a space and the parts are joined by "/". For example, "0", "1024" and ""
// give "- MB/1024 MB/- MB".
TEST(MachineConfValues, StorageValueRule)
{
    struct Case {
        const char* a;
        const char* b;
        const char* c;
        const char* expected;
    };
    const Case cases[] = {
        {"0", "1024", "", "- MB/1024 MB/- MB"},
        {"2048", "512", "1536", "2048 MB/512 MB/1536 MB"},
        {"", "", "", "- MB/- MB/- MB"},
        {"00", "0 ", "-1", "00 MB/0  MB/-1 MB"},  // only an empty text or exactly "0" is none
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StorageValueText(QString::fromLatin1(c.a), QString::fromLatin1(c.b), QString::fromLatin1(c.c),
                                   QStringLiteral("MB")),
                  QString::fromLatin1(c.expected));
    }
}

namespace {

class MachineConfValuesWithTexts : public ::testing::Test {
protected:
    // Setting tables and machine info are reset before and after each test, so values set by one
    // test never reach the next. The string table is loaded from the build directory.
    void SetUp() override
    {
        ResetSettingTablesToDefaults();
        ResetMachineInfoAndCounters();
        // An ASSERT in SetUp stops the test when the string table fails to load, instead of
        // comparing against empty texts.
        ASSERT_EQ(LoadStringTableFromFileForTest(QStringLiteral(QNK_BINARY_DIR "/bin/RN-QT52QNRSTR.tbl")), 0);
    }
    void TearDown() override
    {
        ResetSettingTablesToDefaults();
        ResetMachineInfoAndCounters();
        ClearStringTableForTest();
    }
};

}  // namespace

TEST_F(MachineConfValuesWithTexts, TrayPaperTextsFollowVariantAndTray)
{
    struct Case {
        const ComboValueItem* table;
        std::uint32_t mask;
        int tray;
        int value;
        const char* expected;
    };
    const Case cases[] = {
        {g_MicPaperSizeTable, 0x800, 1, 12, "Letter"},
        {g_MicPaperSizeTable, 0x800, 2, 11, ""},       // Legal: trays 1 and 3 only
        {g_MicPaperSizeTable, 0x800, 3, 11, "Legal"},
        {g_MicPaperSizeTable, 0x200, 2, 11, "Legal"},
        {g_MicPaperSizeTable, 0x800, 2, 26, ""},       // Folio: tray 1 only
        {g_MicPaperSizeTable, 0x800, 3, 36, "Postcard"},
        {g_MicPaperSizeTable, 0x200, 3, 36, ""},
        {g_MicPaperSizeTable, 0x800, 1, 99, ""},       // no such size
        {g_MicPaperSizeTable, 0x800, 4, 12, ""},       // no such tray
        {g_MicPaperTypeTable, 0x800, 3, 0, "Plain paper"},
        {g_MicPaperTypeTable, 0x200, 1, 3, "Transparency"},
        {g_MicPaperTypeTable, 0x800, 1, 3, ""},
        {g_MicPaperTypeTable, 0x800, 3, 7, ""},        // thick: trays 1-2 in these variants
        {g_MicPaperTypeTable, 0x400, 3, 19, "Special paper"},
    };
    // The mask and tray are printed in hex, and std::dec switches back so that value prints in
    // decimal.
    for (const Case& c : cases)
        EXPECT_EQ(TrayPaperText(c.table, c.mask, c.tray, c.value), QString::fromLatin1(c.expected))
            << std::hex << c.mask << " tray " << c.tray << " value " << std::dec << c.value;
}

TEST_F(MachineConfValuesWithTexts, BeforeAnyDownloadTheLinesShowTheDefaults)
{
    // The second argument says whether tray 3 is present; the list of trays on 2509 follows it, as
    // the call with false below shows.
    FillMachineInfoTexts(0x800, true);
    EXPECT_EQ(MachineInfoValueTexts(2501, 1), QStringList{QString()});
    EXPECT_EQ(MachineInfoValueTexts(2505, 1), QStringList{QString()});
    EXPECT_EQ(MachineInfoValueTexts(2507, 1), QStringList{QStringLiteral("128 MB")});
    EXPECT_EQ(MachineInfoValueTexts(2509, 1), QStringList{QStringLiteral("Tray 1,Tray 2,Tray 3")});
    // The three tray lines each return two texts, size then type, with Letter and Plain paper as
    // defaults.
    for (int tray : {2541, 2544, 2547})
        EXPECT_EQ(MachineInfoValueTexts(tray, 2), (QStringList{QStringLiteral("Letter"), QStringLiteral("Plain paper")}));
    EXPECT_EQ(MachineInfoValueTexts(2551, 1), QStringList{QStringLiteral("- MB/- MB/- MB")});
    FillMachineInfoTexts(0x800, false);
    EXPECT_EQ(MachineInfoValueTexts(2509, 1), QStringList{QStringLiteral("Tray 1,Tray 2")});
}

TEST_F(MachineConfValuesWithTexts, SettingsAndDownloadedTextsReachTheirLines)
{
    // The device name is passed through exactly as stored, markup included.
    SetSettingString(QStringLiteral("MACHINE_SET_DLG"), QStringLiteral("MACHINE_DEVICE_NAME_EDT"), QStringLiteral("<b>MFP</b>"));
    SetSettingInt(QStringLiteral("PAPER_SET_DLG"), QStringLiteral("PAPER_TRAY2_PAPER_SIZE"), 2);
    SetSettingInt(QStringLiteral("PAPER_SET_DLG"), QStringLiteral("PAPER_TRAY2_MEDIA_TYPE"), 9);
    for (int i = 1; i <= 4; ++i)
        SetSettingInt(QStringLiteral("TCP_IP_SET_DLG"), QStringLiteral("NETWORK_IP_ADD_%1").arg(i), i == 1 ? 448 : -1);
    MachineInfoRowOfCode(0x20907)->firstText = QStringLiteral("512 MB");
    MachineInfoRowOfCode(0x20919)->firstText = QStringLiteral("2048");
    // A downloaded "0" counts as none under the storage rule, so 2553's middle part shows "-".
    MachineInfoRowOfCode(0x2091A)->firstText = QStringLiteral("0");
    MachineInfoRowOfCode(0x2091B)->firstText = QStringLiteral("2048");
    FillMachineInfoTexts(0x800, true);
    EXPECT_EQ(MachineInfoValueTexts(2501, 1), QStringList{QStringLiteral("<b>MFP</b>")});
    EXPECT_EQ(MachineInfoValueTexts(2507, 1), QStringList{QStringLiteral("512 MB")});  // a download's value stays
    EXPECT_EQ(MachineInfoValueTexts(2544, 2), (QStringList{QStringLiteral("A4"), QStringLiteral("Letterhead")}));
    EXPECT_EQ(MachineInfoValueTexts(2553, 1), QStringList{QStringLiteral("2048 MB/- MB/2048 MB")});
    EXPECT_EQ(MachineInfoValueTexts(2527, 1), QStringList{QStringLiteral("192.255.255.255")});
    EXPECT_EQ(MachineInfoValueTexts(2511, 1), QStringList{QStringLiteral("Ethernet")});
}

TEST_F(MachineConfValuesWithTexts, CounterLinesShowTheirStoredCount)
{
    g_CounterTable[2].countText = QStringLiteral("18342");
    // The count is kept as text, so even a value this wide comes back unchanged.
    g_CounterTable[84].countText = QStringLiteral("18446744073709551615");  // wider than any integer of the page
    EXPECT_EQ(CounterValueText(2252), QStringLiteral("18342"));
    EXPECT_EQ(CounterValueText(2408), QStringLiteral("18446744073709551615"));
    // A line whose count was never set shows "0", while an id with no counter line gives an empty
    // string.
    EXPECT_EQ(CounterValueText(2254), QStringLiteral("0"));
    EXPECT_EQ(CounterValueText(9999), QString());
}
