// Which rows of the main window's tables apply in a given state, variant and page.
#include <algorithm>

#include "model/window_tables.h"

namespace {

constexpr std::uint32_t kStateConnected = 0x10;
// Any one of 0x20, 0x40 or 0x80 counts as data present; the toolbar does not tell them apart.
constexpr std::uint32_t kStateAnyData = 0xe0;
// The same bit as MENU_SERVICE_MAN_ONLY.
constexpr std::uint32_t kStateServiceMan = 0x1000;
// The page bits; LayoutPageMaskApplies compares the top byte as a whole.
constexpr std::uint32_t kLow24 = 0xffffff;
// The group-list caption and list rows of g_DialRegLayout, whose show command the caller chooses.
constexpr int kGroupListCaption = 312;
constexpr int kGroupList = 313;

// Unsigned, so -1 becomes 0xffffffff and the right shift in LayoutPageMaskApplies fills with
// zeros.
std::uint32_t Bits(int mask) { return static_cast<std::uint32_t>(mask); }

}  // namespace

bool VariantMaskApplies(int rowMask, std::uint32_t variantMask) { return (Bits(rowMask) & variantMask) != 0; }

bool StateMaskApplies(int rowMask, std::uint32_t state) { return (Bits(rowMask) & state) != 0; }

bool LayoutPageMaskApplies(int pageMask, int pageType) {
    // Tested first because, as 0xffffffff, the mask would otherwise demand a top byte of 0xff from
    // the page.
    if (pageMask == LAYOUT_ALL_PAGES) return true;
    const std::uint32_t mask = Bits(pageMask);
    const std::uint32_t page = Bits(pageType);
    // Example: mask 0x1ffffff and page 0x1000004 share top byte 1 and bit 4, so this is true; page
    // 0x2000004 fails on the top byte.
    return (mask >> 24) == (page >> 24) && (mask & page & kLow24) != 0;
}

bool ListColumnPageMaskApplies(int pageMask, int pageType) {
    // There is no top-byte test, so mask 0x100001f also matches page 0x2000001.
    return (Bits(pageMask) & Bits(pageType) & kLow24) != 0;
}

bool TreeRowShown(const TreeTableItem& row, std::uint32_t variantMask, bool serviceMan) {
    if (!VariantMaskApplies(row.variantMask, variantMask)) return false;
    // The mode picks which show bit is needed; a row with both bits shows in either mode.
    return (row.flags & (serviceMan ? TREE_SHOW_SERVICE_MAN : TREE_SHOW_NORMAL)) != 0;
}

int TreeRowLevel(int flags) {
    // Bit 1 is tested first, so place 3 gives 1 and place 6 gives 2.
    if (flags & 1) return 1;
    if (flags & 2) return 2;
    if (flags & 4) return 3;
    return 0;
}

bool TreeRowHasChildren(int flags) {
    const int place = flags & TREE_PLACE_MASK;
    return place == TREE_TOP_LEVEL || place == TREE_UNDER_TOP_WITH_CHILDREN;
}

std::vector<TreeNodePlan> PlanTree(std::uint32_t variantMask, bool serviceMan) {
    std::vector<TreeNodePlan> plan;
    const auto rows = TreeTableRows();
    // The parents are the last inserted nodes of their kind, as the tree is built in one pass.
    int levelOneParent = -1;
    int levelTwoParent = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TreeTableItem& row = rows[i];
        if (!TreeRowShown(row, variantMask, serviceMan)) continue;
        const int index = static_cast<int>(i);
        const int flags = row.flags;
        // Bits 1 and 2 (place 3): a root node that later bit-2 and place-6 rows hang under.
        if ((flags & 1) && (flags & 2)) {
            plan.push_back({index, -1});
            levelOneParent = index;
        } else if ((flags & 2) && (flags & 4)) {
            plan.push_back({index, levelOneParent});
            levelTwoParent = index;
        } else if (flags & 1) {
            plan.push_back({index, -1});
        } else if (flags & 2) {
            plan.push_back({index, levelOneParent});
        } else {
            plan.push_back({index, levelTwoParent});
        }
    }
    return plan;
}

const TreeTableItem* FindTreeRowByNodeId(int nodeId) {
    for (const TreeTableItem& row : TreeTableRows()) {
        if (row.nodeId == nodeId) return &row;
    }
    return nullptr;
}

int MenuItemPresence(const MenuTableItem& row, std::uint32_t state) {
    // Only the service-man bit decides presence; the other mask bits can only gray an item.
    if ((row.stateMask & MENU_SERVICE_MAN_ONLY) && !(state & kStateServiceMan)) return MENU_ABSENT;
    return MENU_PRESENT;
}

int MenuItemEnableState(const MenuTableItem& row, std::uint32_t state) {
    // Dropping the service-man bit keeps a mask of 0x1000 alone (Open) from being grayed; 0x10e0
    // (Save) grays when the state has none of 0xe0.
    const int mask = row.stateMask & ~MENU_SERVICE_MAN_ONLY;
    if (mask != 0 && !StateMaskApplies(mask, state)) return MENU_FLAG_GRAYED;
    return MENU_FLAG_ENABLED;
}

int ToolbarButtonState(int commandId, std::uint32_t state) {
    const bool connected = (state & kStateConnected) != 0;
    const bool anyData = (state & kStateAnyData) != 0;
    const bool serviceMan = (state & kStateServiceMan) != 0;
    switch (commandId) {
    case ID_TB_CONNECT:
        return connected ? TB_STATE_DISABLED : TB_STATE_ENABLED;
    case ID_TB_DISCONNECT:
    case ID_TB_DOWNLOAD:
        return connected ? TB_STATE_ENABLED : TB_STATE_DISABLED;
    case ID_TB_UPLOAD:
        return connected && anyData ? TB_STATE_ENABLED : TB_STATE_DISABLED;
    case ID_TB_SM_OPEN:
    case ID_TB_SM_SYSTEM:
        return serviceMan ? TB_STATE_ENABLED : TB_STATE_HIDDEN;
    case ID_TB_SM_SAVE:
        // Outside service-man mode the button is hidden before the data test is made.
        if (!serviceMan) return TB_STATE_HIDDEN;
        return anyData ? TB_STATE_ENABLED : TB_STATE_DISABLED;
    default:
        return TB_STATE_ENABLED;
    }
}

std::vector<int> ToolbarRowStates(std::uint32_t state) {
    const auto rows = ToolbarButtonRows();
    // Separators are set in a second pass because each one depends on the button states after it.
    std::vector<int> states(rows.size(), TB_STATE_ENABLED);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].kind == TB_KIND_BUTTON) states[i] = ToolbarButtonState(rows[i].commandId, state);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].kind != TB_KIND_SEPARATOR) continue;
        bool allHidden = true;
        // The run ends at the next separator or at the end; an empty run leaves allHidden true, so
        // a separator with no buttons after it hides.
        for (std::size_t j = i + 1; j < rows.size() && rows[j].kind != TB_KIND_SEPARATOR; ++j) {
            if (states[j] != TB_STATE_HIDDEN) allHidden = false;
        }
        states[i] = allHidden ? TB_STATE_HIDDEN : TB_STATE_ENABLED;
    }
    return states;
}

int DialLayoutShowCommand(const DialRegLayoutItem& row, std::uint32_t state, int pageType,
                          int groupListCommand) {
    if (!StateMaskApplies(row.stateMask, state) || !LayoutPageMaskApplies(row.pageMask, pageType))
        return SW_HIDE_CMD;
    // Reached only after both masks pass, so the caller's command can hide the group list but
    // cannot show it where the masks fail.
    if (row.controlId == kGroupListCaption || row.controlId == kGroupList) return groupListCommand;
    return SW_SHOW_CMD;
}

void ResetUiTableRuntimeFields() {
    // These loops cover whole arrays, end rows included, unlike the *Rows() spans.
    for (TreeTableItem& row : g_TreeTable) row.text.clear();
    for (MenuTableItem& row : g_MenuTable) {
        row.presence = MENU_PRESENT;
        row.enableState = MENU_FLAG_ENABLED;
        row.text.clear();
    }
    for (ToolbarButtonItem& row : g_ToolbarButtons) row.text.clear();
    for (DialRegLayoutItem& row : g_DialRegLayout) {
        row.control = nullptr;
        row.rect = QRect();
        row.showCommand = SW_HIDE_CMD;
        row.text.clear();
    }
    for (ListColumnItem& row : g_DialListColumns) row.text.clear();
    for (ButtonBitmapItem& row : g_ButtonBitmaps) row.text.clear();
    for (ButtonImageItem& row : g_ButtonImageLists) {
        std::fill(std::begin(row.work), std::end(row.work), 0);
        row.text.clear();
    }
}
