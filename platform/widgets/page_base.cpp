/*
 * Each event goes to DialogCore's DispatchEvent first and reaches QWidget::event only when that
 * declines it; Create re-parents the page before running Initialise.
 */
#include "platform/widgets/page_base.h"

#include <QKeyEvent>

namespace qnk {

PageBase::PageBase(QWidget* parent) : QWidget(parent), DialogCore(this) {}

PageBase::~PageBase() = default;

bool PageBase::Create(QWidget* parent)
{
    if (parent != parentWidget()) {
        setParent(parent);
        // Kept hidden after re-parenting, so the page appears only when its host shows it.
        hide();
    }
    return Initialise();
}

bool PageBase::event(QEvent* e)
{
    if (DispatchEvent(e))
        return true;
    return QWidget::event(e);
}

void PageBase::keyPressEvent(QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        key->accept();
        return;
    default:
        QWidget::keyPressEvent(key);
    }
}

}  // namespace qnk
