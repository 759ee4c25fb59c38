// Keyboard and mouse routing of the main window: Esc never closes it, Enter only presses the
// panel's New, Edit and Delete buttons, Tab from the tree enters the current page, and a right
// click on the tree selects the item under the pointer.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>

#include "mainwnd/main_dlg.h"
#include "platform/widgets/dlg_item.h"

namespace {

bool IsEnterKey(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

bool IsTabKey(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
}

bool IsWithin(const QWidget* widget, const QWidget* container)
{
    return widget && container && (widget == container || container->isAncestorOf(widget));
}

// Where Tab (next) or Shift+Tab would move the focus from `from` in its window: the nearest widget
// along the focus chain that is shown, enabled and takes the focus from Tab.
QWidget* TabTarget(QWidget* from, bool next)
{
    if (!from)
        return nullptr;
    QWidget* window = from->window();
    for (QWidget* w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (w->window() == window && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            return w;
    }
    return nullptr;
}

}  // namespace

bool CQNKDlg::PreTranslateKey(QObject* target, QKeyEvent* key)
{
    if (key->key() == Qt::Key_Escape)
        return true;
    if (IsEnterKey(key)) {
        if (QPushButton* button = EnterButton(QApplication::focusWidget()))
            button->click();
        return true;
    }
    if (IsTabKey(key))
        return RouteTab(target, key);
    return false;
}

QPushButton* CQNKDlg::EnterButton(QWidget* focus) const
{
    // Only a push button of the window takes Enter (and is pressed by it); the radios and every
    // other control swallow it.
    auto* button = qobject_cast<QPushButton*>(focus);
    const int id = button ? qnk::CtrlId(button) : 0;
    if (button && button->parentWidget() == this && id != IDC_RADIO_FAX_EMAIL && id != IDC_RADIO_SCAN_TO_SERVER &&
        button->isEnabled())
        return button;
    return nullptr;
}

bool CQNKDlg::RouteTab(QObject* target, QKeyEvent* key)
{
    const bool shift = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
    QWidget* focus = QApplication::focusWidget();
    // A Tab that would bring the focus into the page from outside it, from whichever control, lets
    // the page take it at its first stop (Tab) or its last (Shift+Tab); Tab from the tree goes to
    // the page also when it has no stop of its own (it takes the focus itself).
    const bool entersPage = IsWithin(TabTarget(focus, !shift), &m_pageHost) || (!shift && focus && focus == m_pTree);
    if (m_pageHost.isEnabled() && !m_pageHost.isHidden() && !IsWithin(focus, &m_pageHost) && entersPage &&
        m_pageHost.PreTranslateKey(target, key))
        return true;
    focusNextPrevChild(!shift);
    return true;  // the key is consumed in every case
}

bool CQNKDlg::TurnRightClickIntoLeft(QObject* viewport, QEvent* event)
{
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::RightButton)
        return false;
    // The right button acts as the left one on the tree: the item under the pointer is selected.
    const Qt::MouseButtons buttons = (mouse->buttons() & ~Qt::MouseButtons(Qt::RightButton)) |
                                     (event->type() == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton);
    QMouseEvent left(event->type(), mouse->position(), mouse->scenePosition(), mouse->globalPosition(),
                     Qt::LeftButton, buttons, mouse->modifiers());
    QCoreApplication::sendEvent(viewport, &left);
    return true;
}

bool CQNKDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pTree && watched == m_pTree->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (TurnRightClickIntoLeft(watched, event))
                return true;
            break;
        case QEvent::ContextMenu:
            return true;
        default:
            break;
        }
    }
    if (watched->isWidgetType() && IsWithin(static_cast<QWidget*>(watched), &m_toolBar) && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsTabKey(key))
            return RouteTab(watched, key);
    }
    return DialogBase::eventFilter(watched, event);
}
