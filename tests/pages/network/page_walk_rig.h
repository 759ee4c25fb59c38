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
    faults << qnk::test::ui::OverlappingControls(window) << qnk::test::ui::CutTexts(window);
    return faults;
}

template <class Page>
struct WalkedPage {
    QWidget host;
    QLineEdit before{&host};
    Page page;
    QLineEdit after{&host};

    WalkedPage()
    {
        host.resize(1000, 1200);
        before.setGeometry(0, 0, 4, 4);
        page.Create(&host);
        page.move(0, 10);
        after.setGeometry(0, 1190, 4, 4);
        after.raise();
        page.show();
        host.show();
        QCoreApplication::processEvents();
    }

    // Every fault of the three checks, one a line.
    QStringList Faults()
    {
        before.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&page, Qt::Key_Tab);
        QStringList faults = qnk::test::ui::TabFaults(page, QApplication::focusWidget());
        faults << qnk::test::ui::OverlappingControls(page) << qnk::test::ui::CutTexts(page, false);
        return faults;
    }
};

}  // namespace qnk::test::net
