#pragma once
// The items of the program's combo boxes, and the choice tables the pages fill them from. A caller
// that holds the combo box builds its items (ComboItemOfKey, ComboItemOfText), puts them in with
// CMyComboBox::FillFromItems and selects the stored value with SelectByItemData; FillCombo does
// the three steps over a choice table (ComboValueItem rows). The shared item list is the older
// way there: choices added to it (the first with keep 0) and moved in with FillFromItemList.
#include <QString>
#include <cstdint>
#include <vector>

#include "model/dialog_rows.h"

class CMyComboBox;

struct ComboItem {
    QString text;
    int data = 0;
};

// The item of a text: it passes through the ANSI code page (Windows-1252), so characters outside
// it arrive as "?".
ComboItem ComboItemOfText(const QString& text, int data);
// data -1: an item with an empty text (a separator that the arrow keys skip); otherwise the item
// of the UI text of key.
ComboItem ComboItemOfKey(const QString& key, int data);

// Process-wide, user-interface thread only.
extern std::vector<ComboItem> g_ComboItemList;

// keep 0 empties the list first; then the item of ComboItemOfText, or of ComboItemOfKey, is added.
void AddComboItem(const QString& text, int keep, int data);
void AddComboItemByKey(int keep, const QString& key, int data);
void ClearComboItemList();

// Adds every row whose mask shares a bit with mask, in table order (the first added with keep 0),
// fills the combo box and selects storedValue (the first item when no row has it). Returns what
// SelectByItemData returns.
int FillCombo(CMyComboBox& combo, const ComboValueItem* rows, std::uint32_t mask, int storedValue);
// The same for a table without masks: every row until the end row.
int FillComboAllRows(CMyComboBox& combo, const ComboValueItem* rows, int storedValue);
