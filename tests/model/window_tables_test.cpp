// The main window's description tables and the rules that decide which of their rows apply.
#include <gtest/gtest.h>

#include <QString>
#include <set>
#include <vector>

#include "model/window_tables.h"

namespace {

// State bits passed as the window state to the menu, toolbar and layout rules; the cases combine
// them, and kServiceMan adds the service-man rows.
constexpr std::uint32_t kConnected = 0x10;
constexpr std::uint32_t kCsv = 0x20;
constexpr std::uint32_t kDevice = 0x40;
constexpr std::uint32_t kDat = 0x80;
constexpr std::uint32_t kServiceMan = 0x1000;

// The rows PlanTree inserts, numbered from 1 down the full tree.
std::vector<int> ShownTreeRows(std::uint32_t variantMask, bool serviceMan) {
    std::vector<int> rows;
    // Plan rows are 0-based table indices; adding 1 makes them match the 1-based numbering used in
    // the cases.
    for (const TreeNodePlan& node : PlanTree(variantMask, serviceMan)) rows.push_back(node.row + 1);
    return rows;
}

// Inclusive at both ends: Range(32, 34) gives 32, 33, 34, and a first value greater than the last
// gives an empty vector.
std::vector<int> Range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}

// Concatenates the parts in the order given, so joined lists keep table order like the plan does.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// The tables are reset before and after each test, because several tests write run-time fields of
// the global tables directly.
class WindowTablesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetUiTableRuntimeFields(); }
    void TearDown() override { ResetUiTableRuntimeFields(); }
};

// ---- shape of the tables ----

TEST_F(WindowTablesTest, RowCountsAndEndRows) {
    // Each Rows() view stops before the closing row, which still sits in the global array at the
    // row-count index. That row marks the end with a value no real row uses: flags 0 for the tree,
    // MENU_END and command -1 for the menu, and -1 in the checked id or mask of the others.
    EXPECT_EQ(TreeTableRows().size(), 34u);
    EXPECT_EQ(g_TreeTable[kTreeTableRowCount].flags, 0);
    for (const TreeTableItem& row : TreeTableRows()) EXPECT_NE(row.flags, 0) << row.textKey;

    EXPECT_EQ(MenuTableRows().size(), 13u);
    EXPECT_EQ(g_MenuTable[kMenuTableRowCount].menuIndex, MENU_END);
    EXPECT_EQ(g_MenuTable[kMenuTableRowCount].commandId, -1);
    for (const MenuTableItem& row : MenuTableRows()) {
        EXPECT_NE(row.menuIndex, MENU_END);
        EXPECT_NE(row.commandId, -1);
        // Every menu row is present in the reset table; absence is only computed later, per state.
        EXPECT_EQ(row.presence, MENU_PRESENT);
    }

    EXPECT_EQ(ToolbarButtonRows().size(), 10u);
    EXPECT_EQ(g_ToolbarButtons[kToolbarButtonRowCount].commandId, -1);
    EXPECT_EQ(DialRegLayoutRows().size(), 14u);
    EXPECT_EQ(g_DialRegLayout[kDialRegLayoutRowCount].controlId, -1);
    EXPECT_EQ(DialListColumnRows().size(), 3u);
    EXPECT_EQ(g_DialListColumns[kDialListColumnRowCount].pageMask, -1);
    EXPECT_EQ(ButtonBitmapRows().size(), 3u);
    EXPECT_EQ(g_ButtonBitmaps[kButtonImageRowCount].controlId, -1);
    EXPECT_EQ(ButtonImageListRows().size(), 3u);
    EXPECT_EQ(g_ButtonImageLists[kButtonImageRowCount].controlId, -1);
}

TEST_F(WindowTablesTest, IdsAreUnique) {
    std::set<int> nodes;
    // Node ids must differ so that a lookup by node id can return a single row.
    for (const TreeTableItem& row : TreeTableRows()) EXPECT_TRUE(nodes.insert(row.nodeId).second) << std::hex << row.nodeId;
    std::set<int> commands;
    for (const MenuTableItem& row : MenuTableRows()) {
        // Command id 0 is exempt, so several rows may carry it; every other menu command must be
        // unique.
        if (row.commandId != 0) {
            EXPECT_TRUE(commands.insert(row.commandId).second) << row.commandId;
        }
    }
    std::set<int> buttons;
    for (const ToolbarButtonItem& row : ToolbarButtonRows()) EXPECT_TRUE(buttons.insert(row.commandId).second);
    std::set<int> controls;
    // Layout control ids must be unique, so a lookup by control id finds one row.
    for (const DialRegLayoutItem& row : DialRegLayoutRows()) EXPECT_TRUE(controls.insert(row.controlId).second);
}

TEST_F(WindowTablesTest, TextKeysAreTextTableKeysAndEmptyOnlyWhereNoTextIsSet) {
    std::vector<QString> keys;
    for (const TreeTableItem& row : TreeTableRows()) keys.push_back(QString::fromLatin1(row.textKey));
    for (const MenuTableItem& row : MenuTableRows()) {
        // For menu rows, an empty text key goes with the separator flag and with nothing else, so
        // a separator never asks for text and every other item does.
        EXPECT_EQ(row.textKey[0] == '\0', row.insertFlags == MENU_FLAG_SEPARATOR) << row.position;
        if (row.textKey[0] != '\0') keys.push_back(QString::fromLatin1(row.textKey));
    }
    for (const ToolbarButtonItem& row : ToolbarButtonRows()) {
        EXPECT_EQ(row.textKey[0] == '\0', row.kind == TB_KIND_SEPARATOR) << row.commandId;
        // Separators are 20 wide and buttons 42, which ties the width to the kind.
        EXPECT_EQ(row.width, row.kind == TB_KIND_SEPARATOR ? 20 : 42);
        if (row.textKey[0] != '\0') keys.push_back(QString::fromLatin1(row.textKey));
    }
    for (const DialRegLayoutItem& row : DialRegLayoutRows()) {
        if (row.textKey[0] != '\0') keys.push_back(QString::fromLatin1(row.textKey));
    }
    for (const ListColumnItem& row : DialListColumnRows()) keys.push_back(QString::fromLatin1(row.textKey));
    for (const QString& key : keys) {
        // Every collected key starts with STR_ and holds no blank.
        EXPECT_TRUE(key.startsWith(QStringLiteral("STR_"))) << qPrintable(key);
        EXPECT_FALSE(key.contains(u' ')) << qPrintable(key);
    }
    // The layout sets no text on the tree, the line and the two lists.
    for (const int id : {301, 305, 308, 313}) EXPECT_STREQ(FindDialRegLayoutRow(id)->textKey, "") << id;
    // Control 0 carries the caption key, while 314, one past the last control, finds no row and
    // yields nullptr.
    EXPECT_STREQ(FindDialRegLayoutRow(0)->textKey, "STR_CAPTION");
    EXPECT_EQ(FindDialRegLayoutRow(314), nullptr);
}

TEST_F(WindowTablesTest, ButtonImageRowsNameTheirBitmaps) {
    struct Row { int control; int b0, b1, b2; int imageList; };
    // The bitmap and image-list tables list the same three controls in the same order, and in each
    // row the first two bitmap ids are equal.
    const Row expected[] = {{309, 110, 110, 123, 124}, {310, 117, 117, 121, 126}, {311, 120, 120, 122, 125}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ButtonBitmapItem& bitmaps = ButtonBitmapRows()[i];
        const ButtonImageItem& images = ButtonImageListRows()[i];
        EXPECT_EQ(bitmaps.controlId, expected[i].control);
        EXPECT_EQ(bitmaps.bitmapIds[0], expected[i].b0);
        EXPECT_EQ(bitmaps.bitmapIds[1], expected[i].b1);
        EXPECT_EQ(bitmaps.bitmapIds[2], expected[i].b2);
        EXPECT_EQ(images.controlId, expected[i].control);
        EXPECT_EQ(images.imageListBitmapId, expected[i].imageList);
    }
}

// ---- tree ----

struct TreeCase {
    // One tree case: the variant bits and mode fed to PlanTree, and the 1-based rows it must
    // return, in table order.
    const char* name;
    std::uint32_t variantMask;
    bool serviceMan;
    std::vector<int> rows;
};

TEST_F(WindowTablesTest, TreeRowsPerVariantAndMode) {
    // Normal mode shows rows 1 to 6 and 32 to 34, the same nine rows for each variant tried here.
    const std::vector<int> normal = Join({Range(1, 6), Range(32, 34)});
    const TreeCase cases[] = {
        {"build 0x800, normal mode: no machine-settings pages", 0x800, false, normal},
        {"variant 0x400, normal mode", 0x400, false, normal},
        {"generic variant, normal mode", 0x1, false, normal},
        {"build 0x800, service-man mode", 0x800, true, Join({Range(1, 7), Range(12, 16), Range(22, 30), Range(32, 34)})},
        {"variant 0x400, service-man mode", 0x400, true, Join({Range(1, 16), {20}, Range(22, 30), Range(32, 34)})},
        {"generic variant with network, service-man mode", 0x1, true, Join({Range(1, 7), Range(12, 19), Range(23, 30), Range(32, 34)})},
        {"generic variant without network, service-man mode", 0x2, true, Join({Range(1, 7), Range(12, 16), Range(23, 30), Range(32, 34)})},
        {"camera variant 0x100, service-man mode", 0x100, true, Join({Range(1, 7), Range(12, 16), Range(21, 31), Range(32, 34)})},
        {"no variant bit at all", 0x0, true, {}},
        {"a bit no row names", 0x10000, false, {}},
    };
    // A mask of 0, or only bit 0x10000, yields an empty plan, because a row is planned only when
    // it shares a variant bit with the mask.
    for (const TreeCase& c : cases) EXPECT_EQ(ShownTreeRows(c.variantMask, c.serviceMan), c.rows) << c.name;
}

// Rows 17 to 19 appear exactly when service-man mode is on and bit 0x1 is set; 0x3, 0x801 and
// 0xffff show that other bits neither add nor remove them.
TEST_F(WindowTablesTest, NetworkNodesOnlyWithBitOneInServiceManMode) {
    for (const std::uint32_t variant : {0x1u, 0x3u, 0x801u, 0x2u, 0x800u, 0x400u, 0xffffu}) {
        for (const bool serviceMan : {false, true}) {
            const auto rows = ShownTreeRows(variant, serviceMan);
            for (const int networkRow : {17, 18, 19}) {
                const bool shown = std::find(rows.begin(), rows.end(), networkRow) != rows.end();
                EXPECT_EQ(shown, serviceMan && (variant & 0x1)) << std::hex << variant << " row " << networkRow;
            }
        }
    }
}

TEST_F(WindowTablesTest, TreeRowWithoutSharedVariantBitIsNeverShown) {
    for (const TreeTableItem& row : TreeTableRows()) {
        // The complement of a row's own mask shares no bit with it, so the row must stay hidden in
        // both modes.
        const std::uint32_t other = ~static_cast<std::uint32_t>(row.variantMask);
        EXPECT_FALSE(TreeRowShown(row, other, false)) << row.textKey;
        EXPECT_FALSE(TreeRowShown(row, other, true)) << row.textKey;
    }
}

TEST_F(WindowTablesTest, TreeParentsFollowThePlaceBits) {
    // Row -> parent row (1-based; 0 the root) in service-man mode with every variant bit.
    const std::pair<int, int> expected[] = {
        {1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 1}, {6, 1}, {7, 0}, {8, 7}, {9, 8}, {11, 8}, {12, 7},
        {14, 7}, {15, 14}, {22, 14}, {25, 14}, {26, 7}, {31, 7}, {32, 0}, {33, 32}, {34, 32},
    };
    // With every variant bit set in service-man mode, all 34 rows are planned, so each expected
    // row can be found.
    const auto plan = PlanTree(0xffff, true);
    ASSERT_EQ(plan.size(), 34u);
    for (const auto& [row, parent] : expected) {
        // Plan rows and parents are 0-based, and a top-level node has parent -1, which parent + 1
        // turns into the 0 used for the root above.
        const auto it = std::find_if(plan.begin(), plan.end(), [row = row](const TreeNodePlan& n) { return n.row + 1 == row; });
        ASSERT_NE(it, plan.end()) << row;
        EXPECT_EQ(it->parent + 1, parent) << "row " << row;
    }
    // Normal mode: the speed-dial node still parents its two lists.
    const auto normal = PlanTree(0x800, false);
    ASSERT_EQ(normal.size(), 9u);
    // Parents are table indices, not plan positions: plan entry 2 is row 3 with parent index 1
    // (row 2), and entry 7 is row 33 with parent index 31 (row 32), although only nine rows are
    // planned.
    EXPECT_EQ(normal[2].parent, 1);
    EXPECT_EQ(normal[7].parent, 31);
}

TEST_F(WindowTablesTest, TreeLevelsAndNodeLookup) {
    // Level and child tests read the place value alone, without a table row; a place value of 0
    // gives level 0.
    EXPECT_EQ(TreeRowLevel(0x60003), 1);
    EXPECT_EQ(TreeRowLevel(0x60006), 2);
    EXPECT_EQ(TreeRowLevel(0x40002), 2);
    EXPECT_EQ(TreeRowLevel(0x40004), 3);
    EXPECT_EQ(TreeRowLevel(0), 0);
    EXPECT_TRUE(TreeRowHasChildren(0x60003));
    EXPECT_TRUE(TreeRowHasChildren(0x40006));
    EXPECT_FALSE(TreeRowHasChildren(0x40002));
    EXPECT_FALSE(TreeRowHasChildren(0x40004));

    // The lookup returns the table row itself, so the text key and the image come straight from
    // g_TreeTable.
    const TreeTableItem* page = FindTreeRowByNodeId(0x2000001);
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->textKey, "STR_TREE_MACHINE_SETTING");
    EXPECT_EQ(page->image, 12);
    EXPECT_STREQ(FindTreeRowByNodeId(0x2004000)->textKey, "STR_TREE_FAX_TX_OPERATIOIN");  // the key as shipped
    EXPECT_EQ(FindTreeRowByNodeId(0x200001), nullptr);  // a dial item's data is no node
    EXPECT_EQ(FindTreeRowByNodeId(0), nullptr);
}

// ---- menu ----

struct MenuCase {
    // One menu case: the state bits and, for each table row in order, the expected presence and
    // enabled flag.
    const char* name;
    std::uint32_t state;
    // per row (13): presence, then enable state
    std::vector<int> presence;
    std::vector<int> enabled;  // 1 enabled, 0 greyed
};

TEST_F(WindowTablesTest, MenuPresenceAndEnableStatePerState) {
    // Single-letter names keep each 13-entry list on one line under the column heading.
    const int P = MENU_PRESENT;
    const int A = MENU_ABSENT;
    //                 File SMOpen SMSave SMSaveAs sep Import Export sep Print sep Exit Help Topics
    const MenuCase cases[] = {
        {"no data, normal mode", 0, {P, A, A, A, A, P, P, P, P, P, P, P, P}, {1, 1, 0, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1}},
        {"connected only", kConnected, {P, A, A, A, A, P, P, P, P, P, P, P, P}, {1, 1, 0, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1}},
        {"CSV data", kCsv, {P, A, A, A, A, P, P, P, P, P, P, P, P}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"device data", kDevice | kConnected, {P, A, A, A, A, P, P, P, P, P, P, P, P}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"service man, no data", kServiceMan, {P, P, P, P, P, P, P, P, P, P, P, P, P}, {1, 1, 0, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1}},
        {"service man, settings file", kServiceMan | kDat, {P, P, P, P, P, P, P, P, P, P, P, P, P}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    // With no data, the two save rows, Export and Print are greyed. Any of the CSV, device or
    // settings-file bits enables them, but kConnected alone does not. Without kServiceMan, rows 2
    // to 5 are absent.
    for (const MenuCase& c : cases) {
        std::vector<int> presence;
        std::vector<int> enabled;
        for (const MenuTableItem& row : MenuTableRows()) {
            presence.push_back(MenuItemPresence(row, c.state));
            // Only MENU_FLAG_ENABLED counts as 1; any other enable state is recorded as greyed.
            enabled.push_back(MenuItemEnableState(row, c.state) == MENU_FLAG_ENABLED ? 1 : 0);
        }
        EXPECT_EQ(presence, c.presence) << c.name;
        EXPECT_EQ(enabled, c.enabled) << c.name;
    }
}

TEST_F(WindowTablesTest, ServiceManItemsAreInsertedBeforeImportAndKeepTheirSeparator) {
    std::vector<int> serviceManOnly;
    for (std::size_t i = 0; i < MenuTableRows().size(); ++i) {
        // Collects, numbered from 1, the rows whose state mask carries MENU_SERVICE_MAN_ONLY: the
        // three service-man file rows and their separator.
        if (MenuTableRows()[i].stateMask & MENU_SERVICE_MAN_ONLY) serviceManOnly.push_back(static_cast<int>(i) + 1);
    }
    EXPECT_EQ(serviceManOnly, (std::vector<int>{2, 3, 4, 5}));
    // The sixth row, Import, holds the command that the service-man rows are inserted before.
    EXPECT_EQ(MenuTableRows()[5].commandId, MENU_INSERT_BEFORE_COMMAND);
    // The enable state is kept apart, so a second insertion still makes a separator.
    MenuTableItem& separator = MenuTableRows()[4];
    separator.enableState = MenuItemEnableState(separator, kServiceMan);
    // Storing the computed enable state leaves insertFlags untouched, so the row still inserts as
    // a separator.
    EXPECT_EQ(separator.insertFlags, MENU_FLAG_SEPARATOR);
}

// ---- toolbar ----

struct ToolbarCase {
    // One toolbar case: the state bits and the expected state of each of the 10 rows, separators
    // included.
    const char* name;
    std::uint32_t state;
    // Connect, Disconnect, sep, Upload, Download, sep, SM Open, SM Save, sep, SM System
    std::vector<int> states;
};

TEST_F(WindowTablesTest, ToolbarStatesPerState) {
    // Connect is enabled only when not connected and Disconnect only when connected. Upload needs
    // both a connection and data, while Download needs only a connection. The last five rows are
    // hidden unless kServiceMan is set, and there SM Save still needs data.
    const int E = TB_STATE_ENABLED;
    const int D = TB_STATE_DISABLED;
    const int H = TB_STATE_HIDDEN;
    const ToolbarCase cases[] = {
        {"start", 0, {E, D, E, D, D, H, H, H, H, H}},
        {"connected, no data", kConnected, {D, E, E, D, E, H, H, H, H, H}},
        {"connected with device data", kConnected | kDevice, {D, E, E, E, E, H, H, H, H, H}},
        {"data without connection", kCsv, {E, D, E, D, D, H, H, H, H, H}},
        {"service man, no data", kServiceMan, {E, D, E, D, D, E, E, D, E, E}},
        {"service man, settings file", kServiceMan | kDat, {E, D, E, D, D, E, E, E, E, E}},
        {"service man, connected with data", kServiceMan | kConnected | kDevice, {D, E, E, E, E, E, E, E, E, E}},
    };
    for (const ToolbarCase& c : cases) EXPECT_EQ(ToolbarRowStates(c.state), c.states) << c.name;
    // A command id that no row holds reads as enabled.
    EXPECT_EQ(ToolbarButtonState(12345, kConnected), TB_STATE_ENABLED);
}

// ---- dial layout and list columns ----

TEST_F(WindowTablesTest, PageMaskRules) {
    // A mask of -1 applies to every page tried, node 0 included.
    EXPECT_TRUE(LayoutPageMaskApplies(-1, 0));
    EXPECT_TRUE(LayoutPageMaskApplies(-1, 0x2000001));
    // 0x1ffffff accepts dial pages 0x1000004 and 0x1000010. It rejects the group node 0x1000000
    // itself, pages of other groups, and 0.
    EXPECT_TRUE(LayoutPageMaskApplies(0x1ffffff, 0x1000004));
    EXPECT_TRUE(LayoutPageMaskApplies(0x1ffffff, 0x1000010));
    EXPECT_FALSE(LayoutPageMaskApplies(0x1ffffff, 0x1000000));  // the group node has no page bit
    EXPECT_FALSE(LayoutPageMaskApplies(0x1ffffff, 0x2000001));  // another group
    EXPECT_FALSE(LayoutPageMaskApplies(0x1ffffff, 0x4000002));
    EXPECT_FALSE(LayoutPageMaskApplies(0x1ffffff, 0));
    // The list-column mask accepts pages whose low bits fall inside 0x1f. It refuses 0x1000020,
    // whose low bit lies outside the mask, and also the bare group node.
    EXPECT_TRUE(ListColumnPageMaskApplies(0x100001f, 0x1000001));
    EXPECT_TRUE(ListColumnPageMaskApplies(0x100001f, 0x1000010));
    EXPECT_FALSE(ListColumnPageMaskApplies(0x100001f, 0x1000000));
    EXPECT_FALSE(ListColumnPageMaskApplies(0x100001f, 0x1000020));
}

TEST_F(WindowTablesTest, DialLayoutShowCommands) {
    // One layout case: state bits, the selected page, the show command for the group list, and the
    // control ids that must come out shown.
    struct Case { const char* name; std::uint32_t state; int page; int groupCmd; std::vector<int> shown; };
    const std::vector<int> all{0, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313};
    const std::vector<int> panelNoGroup{0, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311};
    const Case cases[] = {
        {"no data", kConnected, 0x1000004, SW_SHOW_CMD, {}},
        {"data, settings page", kDevice, 0x2000001, SW_SHOW_CMD, {0, 301}},
        {"data, dial group node", kCsv, 0x1000000, SW_SHOW_CMD, {0, 301}},
        {"data, fax and e-mail page", kDat, 0x1000004, SW_SHOW_CMD, all},
        {"data, address book without group list", kDevice, 0x1000001, SW_HIDE_CMD, panelNoGroup},
        {"data, machine information", kDevice, 0x4000001, SW_SHOW_CMD, {0, 301}},
    };
    for (const Case& c : cases) {
        std::vector<int> shown;
        for (const DialRegLayoutItem& row : DialRegLayoutRows()) {
            // Only SW_SHOW_CMD counts as shown, and rows are visited in table order to match the
            // expected lists.
            if (DialLayoutShowCommand(row, c.state, c.page, c.groupCmd) == SW_SHOW_CMD) shown.push_back(row.controlId);
        }
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

TEST_F(WindowTablesTest, ListColumnsOfTheDialList) {
    const int widths[] = {50, 100, 100};
    const char* keys[] = {"STR_DR_LST_NO", "STR_DR_LST_NAME", "STR_DR_LST_ADDRESS"};
    // All three columns apply on page 0x1000008, and their widths and text keys are fixed in table
    // order.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(DialListColumnRows()[i].width, widths[i]);
        EXPECT_STREQ(DialListColumnRows()[i].textKey, keys[i]);
        EXPECT_TRUE(ListColumnPageMaskApplies(DialListColumnRows()[i].pageMask, 0x1000008));
    }
}

TEST_F(WindowTablesTest, ResetClearsEveryRunTimeField) {
    // dummy only gives the control field a non-null address for the reset to clear.
    int dummy = 0;
    // One run-time field in each table is moved away from its reset value before calling the
    // reset.
    g_TreeTable[0].text = QStringLiteral("Dial");
    g_MenuTable[1].presence = MENU_ABSENT;
    g_MenuTable[2].enableState = MENU_FLAG_GRAYED;
    g_MenuTable[2].text = QStringLiteral("Save");
    g_ToolbarButtons[0].text = QStringLiteral("Connect");
    g_DialRegLayout[3].control = reinterpret_cast<QWidget*>(&dummy);
    g_DialRegLayout[3].rect = QRect(1, 2, 3, 4);
    g_DialRegLayout[3].showCommand = SW_SHOW_CMD;
    g_DialListColumns[1].text = QStringLiteral("Name");
    g_ButtonImageLists[2].work[5] = 7;
    ResetUiTableRuntimeFields();
    EXPECT_TRUE(g_TreeTable[0].text.isEmpty());
    EXPECT_EQ(g_MenuTable[1].presence, MENU_PRESENT);
    EXPECT_EQ(g_MenuTable[2].enableState, MENU_FLAG_ENABLED);
    EXPECT_TRUE(g_MenuTable[2].text.isEmpty());
    // insertFlags is table data, not a run-time field, so the separator keeps it through the
    // reset.
    EXPECT_EQ(g_MenuTable[4].insertFlags, MENU_FLAG_SEPARATOR);
    EXPECT_TRUE(g_ToolbarButtons[0].text.isEmpty());
    EXPECT_EQ(g_DialRegLayout[3].control, nullptr);
    EXPECT_TRUE(g_DialRegLayout[3].rect.isNull());
    // After the reset each layout row has no widget, a null rectangle and the hide command.
    EXPECT_EQ(g_DialRegLayout[3].showCommand, SW_HIDE_CMD);
    EXPECT_TRUE(g_DialListColumns[1].text.isEmpty());
    EXPECT_EQ(g_ButtonImageLists[2].work[5], 0);
}

}  // namespace
