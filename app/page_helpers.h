#pragma once
// What the tree pages and most dialogs share: scaling (app/page_scaling.h), scrolling
// (app/page_scroll.h), Tab walking into, through and out of a page, focus helpers and the fill of
// the group check list.
#include <span>

#include "app/page_scaling.h"
#include "app/page_scroll.h"

class QTreeWidget;
class QWidget;

// v x the screen's logical dots per inch / 96, truncated; v when there is no screen.
int ScaleByDpi(int v);

namespace qnk {

int ScaleByDpiValue(int v, int dotsPerInch);

// A control that Tab can reach: it exists, is shown (its own flag), enabled and a tab stop.
bool IsTabStop(const QWidget* control);

struct TabStops {
    QWidget* first = nullptr;
    QWidget* last = nullptr;
};

// Where Tab on a page goes: out of the page (MoveToNextControl with this direction) or on inside.
enum class PageTabMove { Inside, OutNext, OutPrevious };
PageTabMove DecidePageTab(const TabStops& stops, const QWidget* focus, bool shift);
// The control that Tab (shift false) or Shift+Tab entering the page from outside lands on.
QWidget* PageTabEntry(const TabStops& stops, bool shift);

}  // namespace qnk

// The first and last tab stop among the controls of ctrlIds (the page's text-item table, in its
// order); both null when none counts, first == last when one does.
qnk::TabStops FindTabStops(const QWidget* page, std::span<const int> ctrlIds);

// WM_NEXTDLGCTL to the main window: the focus moves from the focus control to the next (direction
// 1) or previous tab stop of mainWnd's Tab order that lies outside the focus control's page.
void MoveToNextControl(QWidget* mainWnd, int direction);

// A push button (not a toggle) loses the default-button look.
void ClearDefaultButton(QWidget* window);
// Focus with the whole text selected and the caret in view on every control text is typed into
// (edits, text boxes, spin boxes, editable combo boxes), so that typing replaces it; any other
// control is only focused.
void FocusWithTextSelected(QWidget* control);
// As FocusWithTextSelected; a push button (not a toggle) is made the default button first.
void FocusDialogControl(QWidget* window);

// The text of a group that has no name of its own: the text table's with its number, no longer
// than a list item's text may be.
QString DefaultGroupText(int group);

// The group check list of the dial panel: one column "STR_DR_LST_GROUP", 20 check-box rows of
// "STR_DR_LST_ITEM_GROUP" with the group number 1-20 (at most 127 characters each).
void FillGroupCheckList(QTreeWidget* list);
