#include "support/accessible_checks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

#include "support/focus_checks.h"
#include "support/window_checks.h"

namespace qnk::test::ui {

namespace {

QString Read(QWidget* widget, QAccessible::Text text)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QString();
}

// A label's text as a reader hears it (its mnemonic marks dropped).
QString Heard(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The template control just before control among its siblings (the file order of a template).
const QWidget* ControlBefore(const QWidget* control)
{
    const QWidget* before = nullptr;
    for (const QObject* child : control->parentWidget()->children()) {
        if (child == control)
            return before;
        if (child->isWidgetType() && child->property("ctrlId").isValid())
            before = static_cast<const QWidget*>(child);
    }
    return nullptr;
}

// The text of the label just before control, or nothing.
QString LabelBefore(const QWidget* control)
{
    if (qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QGroupBox*>(control))
        return {};
    const auto* label = qobject_cast<const QLabel*>(ControlBefore(control));
    return label && label->pixmap().isNull() ? Heard(label->text()) : QString();
}

// The title of the smallest group box among control's siblings that frames it, or nothing.
const QGroupBox* Frame(const QWidget* control)
{
    const QGroupBox* frame = nullptr;
    for (const QGroupBox* group : control->parentWidget()->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
        const QRect area = group->geometry();
        if (group != control && area.contains(control->geometry()) &&
            (!frame || area.width() * area.height() < frame->width() * frame->height()))
            frame = group;
    }
    return frame;
}

// What the control holds: a list's current row (Qt reads a list's name for all its texts).
QString ValueOf(QWidget* widget)
{
    if (const auto* list = qobject_cast<const QAbstractItemView*>(widget))
        return list->currentIndex().data().toString();
    return Read(widget, QAccessible::Value);
}

QStringList NameFaults(QWidget* widget, const QString& who)
{
    QStringList faults;
    const QString name = Read(widget, QAccessible::Name);
    const QString value = ValueOf(widget);
    if (name.trimmed().isEmpty())
        faults << who + QStringLiteral(": has no accessible name");
    else if (!value.isEmpty() && name == value)
        faults << who + QStringLiteral(": is named by its value \"%1\"").arg(value);
    return faults;
}

}  // namespace

QStringList UnnamedControls(const QWidget& window)
{
    QStringList faults;
    for (const FocusStop& stop : FocusStops(window)) {
        const QString who = ControlName(stop.control);
        // A tool bar is one stop whose buttons the arrow keys reach: the reader names the button.
        if (qobject_cast<QToolBar*>(stop.control)) {
            for (QToolButton* button : stop.control->findChildren<QToolButton*>()) {
                if (button->isVisibleTo(stop.control) && button->isEnabled() && button->defaultAction())
                    faults += NameFaults(button, who + QStringLiteral(" (its button ") + button->defaultAction()->toolTip() +
                                                     QLatin1Char(')'));
            }
            continue;
        }
        faults += NameFaults(stop.control, who);
        if (stop.target != stop.control)
            faults += NameFaults(stop.target, who + QStringLiteral(" (its field ") + stop.target->objectName() + QLatin1Char(')'));
        if (const QString label = LabelBefore(stop.control); !label.isEmpty()) {
            if (const QString name = Read(stop.control, QAccessible::Name); name != label)
                faults << who + QStringLiteral(": is named \"%1\", not by the label before it, \"%2\"").arg(name, label);
        }
        if (qobject_cast<QRadioButton*>(stop.control) || qobject_cast<QCheckBox*>(stop.control)) {
            if (const QGroupBox* frame = Frame(stop.control)) {
                const QString description = Read(stop.control, QAccessible::Description);
                if (description != Heard(frame->title()))
                    faults << who + QStringLiteral(": is described as \"%1\", not by its group's title \"%2\"")
                                        .arg(description, Heard(frame->title()));
            }
        }
    }
    return faults;
}

}  // namespace qnk::test::ui
