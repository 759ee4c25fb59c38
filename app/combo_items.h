#pragma once
// The shared item list that fills the program's combo boxes, and the choice tables the pages fill
// it from. A page adds its choices (the first with keep 0), moves them into the combo box with
// CMyComboBox::FillFromItemList and selects the stored value with SelectByItemData; FillCombo
// does the three steps over a choice table (ComboValueItem rows).
#include <QString>
#include <cstdint>
#include <vector>

#include "model/dialog_rows.h"

class CMyComboBox;

struct ComboItem {
    QString text;
    int data = 0;
};

// Process-wide, user-interface thread only.
extern std::vector<ComboItem> g_ComboItemList;

// keep 0 empties the list first. Texts pass through the ANSI code page (Windows-1252): characters
// outside it arrive as "?".
void AddComboItem(const QString& text, int keep, int data);
// data -1: an item with an empty text (a separator that the arrow keys skip); otherwise the UI
// text of key.
void AddComboItemByKey(int keep, const QString& key, int data);
void ClearComboItemList();

// Adds every row whose mask shares a bit with mask, in table order (the first added with keep 0),
// fills the combo box and selects storedValue (the first item when no row has it). Returns what
// SelectByItemData returns.
int FillCombo(CMyComboBox& combo, const ComboValueItem* rows, std::uint32_t mask, int storedValue);
// The same for a table without masks: every row until the end row.
int FillComboAllRows(CMyComboBox& combo, const ComboValueItem* rows, int storedValue);
