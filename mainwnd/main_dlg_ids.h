#pragma once
// The main window's control and command ids and the data its tree items carry: what the window
// and the features beside it (the dial panel, the tests) name in common.
#include <QtCore/qnamespace.h>

// Control ids of the main window.
inline constexpr int IDC_TREE = 301;
inline constexpr int IDC_DIAL_KIND_FRAME = 302;
inline constexpr int IDC_RADIO_FAX_EMAIL = 303;
inline constexpr int IDC_RADIO_SCAN_TO_SERVER = 304;
inline constexpr int IDC_DIAL_LIST = 308;
inline constexpr int IDC_BUTTON_NEW = 309;
inline constexpr int IDC_BUTTON_EDIT = 310;
inline constexpr int IDC_BUTTON_DELETE = 311;
inline constexpr int IDC_GROUP_LIST_CAPTION = 312;
inline constexpr int IDC_GROUP_LIST = 313;

// Command ids of the menu, toolbar and accelerators.
inline constexpr int ID_FILE_OPEN = 32789;
inline constexpr int ID_FILE_SAVE = 32791;
inline constexpr int ID_FILE_SAVE_AS = 32792;
inline constexpr int ID_DIAL_IMPORT = 32793;
inline constexpr int ID_DIAL_EXPORT = 32794;
inline constexpr int ID_FILE_PRINT = 32795;
inline constexpr int ID_APP_EXIT = 32796;
inline constexpr int ID_HELP_TOPICS = 32797;
inline constexpr int IDM_ABOUTBOX = 16;  // the About command (the system menu's on Windows)

// The role under which every tree item holds its data (a page type, or a dial item's kind and
// number); the dial panel's items use it too.
inline constexpr int kTreeItemDataRole = Qt::UserRole;

// Item data kinds of the dial sub-items of the tree.
inline constexpr int DIAL_ITEM_KIND_MASK = 0xF00000;
inline constexpr int DIAL_ITEM_FAVORITE = 0x100000;
inline constexpr int DIAL_ITEM_SPEED_DIAL = 0x200000;
inline constexpr int DIAL_ITEM_GROUP = 0x400000;

// A dial item's data: its kind, the group (of a group or a member) in the second byte, the
// number in the first.
constexpr int DialItemKind(int itemData) { return itemData & DIAL_ITEM_KIND_MASK; }
constexpr int DialItemNumber(int itemData) { return itemData & 0xFF; }
constexpr int DialItemGroup(int itemData) { return (itemData >> 8) & 0xFF; }
constexpr int GroupItemData(int group) { return DIAL_ITEM_GROUP + group * 256; }
constexpr int MemberItemData(int group, int number) { return GroupItemData(group) + number; }
