#pragma once
// The main window's settings tree, menu, toolbar, dial-panel layout, dial-list columns and the
// images of the panel's New, Edit and Delete buttons, held as tables that the window walks.
// Each table keeps its closing end row; the *Rows() accessors give the rows without it.
// Text keys are plain constant data; the text, control, rectangle, show command and menu state
// fields are filled by the main window at run time.
#include <QRect>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class QWidget;

// ---- Tree ----------------------------------------------------------------------------------

// Place bits of TreeTableItem::flags.
inline constexpr int TREE_PLACE_MASK = 0x7;
inline constexpr int TREE_TOP_LEVEL = 3;                // a top-level node
inline constexpr int TREE_UNDER_TOP_WITH_CHILDREN = 6;  // under the last top-level node, has nodes of its own
inline constexpr int TREE_UNDER_TOP = 2;                // under the last top-level node
inline constexpr int TREE_UNDER_SECOND = 4;             // under the last node with 6
inline constexpr int TREE_SHOW_NORMAL = 0x20000;
inline constexpr int TREE_SHOW_SERVICE_MAN = 0x40000;

struct TreeTableItem {
    int flags;
    int image;   // index into the tree's image list
    int nodeId;  // the page type of the node
    int variantMask;
    const char* textKey;
    QString text;
};

inline constexpr std::size_t kTreeTableRowCount = 34;
extern TreeTableItem g_TreeTable[kTreeTableRowCount + 1];  // end row: flags 0
std::span<TreeTableItem> TreeTableRows();

// ---- Menu ----------------------------------------------------------------------------------

inline constexpr int MENU_FILE = 0;
inline constexpr int MENU_HELP = 1;
inline constexpr int MENU_END = -1;
inline constexpr int MENU_TITLE_POSITION = -1;
inline constexpr int MENU_SERVICE_MAN_ONLY = 0x1000;  // state-mask bit: exists only in service-man mode
inline constexpr int MENU_PRESENT = 5;
inline constexpr int MENU_ABSENT = 0;
inline constexpr int MENU_FLAG_SEPARATOR = 0x800;
inline constexpr int MENU_FLAG_ENABLED = 0x0;
inline constexpr int MENU_FLAG_GRAYED = 0x1;
inline constexpr int MENU_INSERT_BEFORE_COMMAND = 32793;  // service-man items go in before Import

struct MenuTableItem {
    const char* textKey;  // "" for a separator
    int menuIndex;
    int position;
    int commandId;
    int stateMask;
    int presence;  // MENU_PRESENT while the item is in the menu, MENU_ABSENT while removed
    // The flags the item is inserted with. Kept apart from the enable state so that a separator
    // inserted a second time is still a separator.
    int insertFlags;
    int enableState;  // the enable state last set (MENU_FLAG_ENABLED or MENU_FLAG_GRAYED)
    QString text;
};

inline constexpr std::size_t kMenuTableRowCount = 13;
extern MenuTableItem g_MenuTable[kMenuTableRowCount + 1];  // end row: menu -1, command -1
std::span<MenuTableItem> MenuTableRows();

// ---- Toolbar -------------------------------------------------------------------------------

inline constexpr int TB_KIND_BUTTON = 0;
inline constexpr int TB_KIND_SEPARATOR = 1;

inline constexpr int ID_TB_CONNECT = 32779;
inline constexpr int ID_TB_DISCONNECT = 32780;
inline constexpr int ID_TB_UPLOAD = 32782;
inline constexpr int ID_TB_DOWNLOAD = 32783;
inline constexpr int ID_TB_SM_OPEN = 32785;
inline constexpr int ID_TB_SM_SAVE = 32786;
inline constexpr int ID_TB_SM_SYSTEM = 32788;

// Toolbar button states (CMyToolBar::SetButtonState).
inline constexpr int TB_STATE_ENABLED = 0;
inline constexpr int TB_STATE_DISABLED = 1;
inline constexpr int TB_STATE_HIDDEN = 2;

struct ToolbarButtonItem {
    int commandId;  // -1 ends the table
    int kind;
    int width;            // 42 for a button, 20 for a separator (pixels at 96 dpi)
    const char* textKey;  // "" for a separator
    QString text;
};

inline constexpr std::size_t kToolbarButtonRowCount = 10;
extern ToolbarButtonItem g_ToolbarButtons[kToolbarButtonRowCount + 1];
std::span<ToolbarButtonItem> ToolbarButtonRows();

// ---- Dial-panel layout ---------------------------------------------------------------------

inline constexpr int LAYOUT_ANCHOR_LEFT = 1;    // the left column (the tree)
inline constexpr int LAYOUT_ANCHOR_RIGHT = 2;   // buttons and the group list
inline constexpr int LAYOUT_ANCHOR_MIDDLE = 3;
inline constexpr int LAYOUT_ANCHOR_PATH = 4;    // right end of the middle area
inline constexpr int LAYOUT_ALL_PAGES = -1;
inline constexpr int SW_HIDE_CMD = 0;
inline constexpr int SW_SHOW_CMD = 5;

struct DialRegLayoutItem {
    int controlId;        // 0 the main window itself, -1 ends the table
    const char* textKey;  // "" when the table does not set the control's text
    QWidget* control;     // found when the main window starts; not owned
    QRect rect;
    int anchor;
    int stretch;
    int stateMask;
    int pageMask;
    int showCommand;
    QString text;
};

inline constexpr std::size_t kDialRegLayoutRowCount = 14;
extern DialRegLayoutItem g_DialRegLayout[kDialRegLayoutRowCount + 1];
std::span<DialRegLayoutItem> DialRegLayoutRows();
DialRegLayoutItem* FindDialRegLayoutRow(int controlId);  // nullptr when no row has it

// ---- Dial-list columns ---------------------------------------------------------------------

struct ListColumnItem {
    int pageMask;  // -1 ends the table
    int width;     // pixels at 96 dpi
    const char* textKey;
    QString text;
};

inline constexpr std::size_t kDialListColumnRowCount = 3;
extern ListColumnItem g_DialListColumns[kDialListColumnRowCount + 1];
std::span<ListColumnItem> DialListColumnRows();

// ---- Button images -------------------------------------------------------------------------
// The bitmaps and image lists built from these ids are widget-side objects: the main window
// owns them and keeps them beside the rows.

struct ButtonBitmapItem {
    int controlId;     // -1 ends the table
    int bitmapIds[3];  // normal, disabled, third state
    int reserved;
    QString text;
};

struct ButtonImageItem {
    int controlId;  // -1 ends the table
    int imageListBitmapId;
    int work[6];
    QString text;
};

inline constexpr std::size_t kButtonImageRowCount = 3;
extern ButtonBitmapItem g_ButtonBitmaps[kButtonImageRowCount + 1];
extern ButtonImageItem g_ButtonImageLists[kButtonImageRowCount + 1];
std::span<ButtonBitmapItem> ButtonBitmapRows();
std::span<ButtonImageItem> ButtonImageListRows();

// Every run-time field of every table back to its start value: empty texts, no controls, zero
// rectangles, show command 0, every menu item present and enabled, work space 0. The main window
// calls it when it goes, so that no row keeps a pointer to a destroyed control; tests call it too.
void ResetUiTableRuntimeFields();

// ---- Mask rules ----------------------------------------------------------------------------
// Pure: every input is an argument, so the rules are tested without the application object.

// A variant mask applies when it shares a bit with the build's variant mask.
bool VariantMaskApplies(int rowMask, std::uint32_t variantMask);
// A state mask applies when it shares a bit with the state word.
bool StateMaskApplies(int rowMask, std::uint32_t state);
// Layout page mask: -1 every page; otherwise the same top byte and a shared bit in the low 24 bits.
bool LayoutPageMaskApplies(int pageMask, int pageType);
// List-column page mask: a shared bit in the low 24 bits.
bool ListColumnPageMaskApplies(int pageMask, int pageType);

// Tree.
bool TreeRowShown(const TreeTableItem& row, std::uint32_t variantMask, bool serviceMan);
// 1, 2 or 3 by the row's place bit 1, 2 or 4 (checked in that order); 0 for none.
int TreeRowLevel(int flags);
// Whether the walk that measures the tree descends into the row's children (place bits 3 or 6).
bool TreeRowHasChildren(int flags);
struct TreeNodePlan {
    int row;     // index into TreeTableRows()
    int parent;  // index of the parent's row, -1 for the root
};
// The nodes BuildTree inserts, in insertion order, with their parents.
std::vector<TreeNodePlan> PlanTree(std::uint32_t variantMask, bool serviceMan);
// The tree row whose node id equals nodeId, or nullptr.
const TreeTableItem* FindTreeRowByNodeId(int nodeId);

// Menu.
// MENU_PRESENT when the item belongs in the menu in this state, else MENU_ABSENT.
int MenuItemPresence(const MenuTableItem& row, std::uint32_t state);
// MENU_FLAG_GRAYED when the state mask without MENU_SERVICE_MAN_ONLY is non-zero and shares no bit
// with the state, else MENU_FLAG_ENABLED.
int MenuItemEnableState(const MenuTableItem& row, std::uint32_t state);

// Toolbar.
// The state of a button command (TB_STATE_*); separators and unknown commands give
// TB_STATE_ENABLED.
int ToolbarButtonState(int commandId, std::uint32_t state);
// One state per toolbar row: buttons by ToolbarButtonState, a separator TB_STATE_HIDDEN when every
// button between it and the next separator (or the end) is hidden, else TB_STATE_ENABLED.
std::vector<int> ToolbarRowStates(std::uint32_t state);

// Dial layout: SW_SHOW_CMD when the row's state mask applies and its page mask applies to the
// page type, else SW_HIDE_CMD; the group-list controls 312 and 313 get groupListCommand in place
// of SW_SHOW_CMD.
int DialLayoutShowCommand(const DialRegLayoutItem& row, std::uint32_t state, int pageType,
                          int groupListCommand);
