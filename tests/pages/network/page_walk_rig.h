#pragma once
// The faults a user meets that the whole-window checks find (keyboard walk from the first tab stop,
// overlapping controls, cut texts), on a shown dialog, or on a tree page of the e-mail or LDAP kind
// held between two controls of its host, as the page host holds it, so that Tab can leave the
// page at either end.
#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <QtTest>

#include "support/shown_page.h"
#include "support/window_checks.h"

namespace qnk::test::net {

// Every fault, one a line; the walk starts at first, or else at the first control of the focus
// chain that Tab stops at.
inline QStringList WindowFaults(QWidget& window, QWidget* first = nullptr)
{
    QApplication::setActiveWindow(window.window());
    for (QWidget* w = window.nextInFocusChain(); !first && w && w != &window; w = w->nextInFocusChain()) {
        if (window.isAncestorOf(w) && w->isVisibleTo(&window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            first = w;
    }
    if (first)
        first->setFocus(Qt::TabFocusReason);
    QStringList faults = qnk::test::ui::TabFaults(window, QApplication::focusWidget());
    faults << qnk::test::ui::Unreadable(window);
    return faults;
}

// Every fault of the three checks on a page shown with kPageHostWindow, one a line: the walk
// enters the page with Tab from the edit above it.
template <class Page>
QStringList WalkFaults(ShownPage<Page>& shown)
{
    shown.before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(&shown.page, Qt::Key_Tab);
    QStringList faults = qnk::test::ui::TabFaults(shown.page, QApplication::focusWidget());
    faults << qnk::test::ui::Unreadable(shown.page, false);
    return faults;
}

}  // namespace qnk::test::net
