/*
 * Supports dialog pages that keep their own tab order inside the main window. FindTabStops turns a
 * page's control-id table into its first and last tab stops, and DecidePageTab and PageTabEntry
 * use those to say whether Tab leaves the page and where it enters it; MoveToNextControl then
 * walks the window's focus chain past the page. The remaining functions scale pixel sizes by the
 * screen's DPI, give a push button its default look while focusing it, and fill a check list with
 * twenty numbered group names.
 */
#include "app/page_helpers.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTreeWidget>

#include "core/text_format.h"
#include "core/text_table.h"
#include "platform/widgets/dlg_item.h"
#include "platform/widgets/list_refill.h"

namespace qnk {

// Integer scaling against 96 DPI, widened to long long so large values do not overflow before the
// division; 100 at 144 DPI gives 150, and the result truncates toward zero.
int ScaleByDpiValue(int v, int dotsPerInch)
{
    return static_cast<int>(static_cast<long long>(v) * dotsPerInch / 96);
}

// A null control, a hidden one, one disabled on itself or one without Tab focus is no stop.
bool IsTabStop(const QWidget* control)
{
    return control && !control->isHidden() && !control->testAttribute(Qt::WA_ForceDisabled) &&
           (control->focusPolicy() & Qt::TabFocus) != 0;
}

// No focus keeps the move inside; Tab leaves only from the last stop, Shift+Tab only from the
// first.
PageTabMove DecidePageTab(const TabStops& stops, const QWidget* focus, bool shift)
{
    if (!focus)
        return PageTabMove::Inside;
    if (!shift && focus == stops.last)
        return PageTabMove::OutNext;
    if (shift && focus == stops.first)
        return PageTabMove::OutPrevious;
    return PageTabMove::Inside;
}

QWidget* PageTabEntry(const TabStops& stops, bool shift)
{
    return shift ? stops.last : stops.first;
}

}  // namespace qnk

int ScaleByDpi(int v)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return v;
    return qnk::ScaleByDpiValue(v, static_cast<int>(screen->logicalDotsPerInchX()));
}

qnk::TabStops FindTabStops(const QWidget* page, std::span<const int> ctrlIds)
{
    qnk::TabStops stops;
    for (int id : ctrlIds) {
        if (id == -1)
            break;  // a table's end row
        QWidget* control = qnk::GetDlgItem(page, id);
        if (!qnk::IsTabStop(control))
            continue;
        if (!stops.first)
            stops.first = control;
        stops.last = control;
    }
    return stops;
}

void MoveToNextControl(QWidget* mainWnd, int direction)
{
    if (!mainWnd)
        return;
    const bool next = direction == 1;
    QWidget* focus = mainWnd->window()->focusWidget();
    QWidget* from = focus && mainWnd->isAncestorOf(focus) ? focus : mainWnd;
    // The page is the focus widget's parent unless that is the main window itself; its descendants
    // are skipped so the move leaves the page.
    QWidget* page = from != mainWnd ? from->parentWidget() : nullptr;
    if (page == mainWnd)
        page = nullptr;
    // The loop ends when the chain comes back to from, so a chain with no other focusable control
    // leaves the focus where it is.
    for (QWidget* w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (!mainWnd->isAncestorOf(w) || (page && (w == page || page->isAncestorOf(w))))
            continue;
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void ClearDefaultButton(QWidget* window)
{
    auto* button = qobject_cast<QPushButton*>(window);
    if (!button || button->isCheckable())
        return;
    button->setDefault(false);
    button->update();
}

void FocusWithTextSelected(QWidget* control)
{
    if (!control)
        return;
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->selectAll();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        plain->selectAll();
        plain->ensureCursorVisible();
    } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
        rich->selectAll();
        rich->ensureCursorVisible();
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
        spin->selectAll();
    } else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit()) {
        combo->lineEdit()->selectAll();
    }
}

void FocusDialogControl(QWidget* window)
{
    if (auto* button = qobject_cast<QPushButton*>(window); button && !button->isCheckable()) {
        button->setDefault(true);
        button->repaint();
    }
    FocusWithTextSelected(window);
}

QString DefaultGroupText(int group)
{
    // Fills the group number into the STR_DR_LST_ITEM_GROUP text and cuts it to 127 characters.
    constexpr int kMaxItemChars = 127;
    return qnk::FillPlaceholder(StringByKey(QStringLiteral("STR_DR_LST_ITEM_GROUP")), group).left(kMaxItemChars);
}

void FillGroupCheckList(QTreeWidget* list)
{
    if (!list)
        return;
    constexpr int kGroups = 20;
    qnk::ClearListForRefill(list);
    list->setColumnCount(1);
    list->setRootIsDecorated(false);
    list->setHeaderLabels({StringByKey(QStringLiteral("STR_DR_LST_GROUP"))});
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, 96 is used, so the column is 100 pixels wide.
    const int dpiY = screen ? static_cast<int>(screen->logicalDotsPerInchY()) : 96;
    list->setColumnWidth(0, qnk::ScaleByDpiValue(100, dpiY));
    // Groups are numbered 1-20, each unchecked.
    for (int i = 0; i < kGroups; ++i) {
        auto* item = new QTreeWidgetItem(list);
        item->setText(0, DefaultGroupText(i + 1));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
}
