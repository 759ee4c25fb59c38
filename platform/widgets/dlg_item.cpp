#include "platform/widgets/dlg_item.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

#include "platform/widgets/control_names.h"
#include "platform/widgets/dialog_core.h"

namespace qnk {

int CtrlId(const QWidget* control)
{
    if (!control)
        return 0;
    const QVariant v = control->property(kCtrlIdProperty);
    return v.isValid() ? v.toInt() : 0;
}

void SetCtrlId(QWidget* control, int id)
{
    if (control)
        control->setProperty(kCtrlIdProperty, id);
}

QWidget* GetDlgItem(const QWidget* dialog, int id)
{
    if (!dialog || id == 0)
        return nullptr;
    // Pages look their labels up by id one at a time: the table spares a walk over every child
    // (and a property read of each) per look-up.
    if (const auto* core = dynamic_cast<const DialogCore*>(dialog))
        return core->GetDlgItem(id);
    return FindChildWithId(dialog, id);
}

QWidget* FindChildWithId(const QWidget* parent, int id)
{
    if (!parent || id == 0)
        return nullptr;
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isWindow() && CtrlId(w) == id)
            return w;
    }
    return nullptr;
}

bool SetWindowText(QWidget* widget, const QString& text)
{
    if (!widget)
        return false;
    if (widget->isWindow()) {
        widget->setWindowTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        // Texts come from the device, files and the text table: never read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        NameFollowsText(label);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(text);
        NameFollowsText(group);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // A Win32 edit reports every text set into it, also one equal to its text; QLineEdit
        // reports changes only. The caret and selection are reset either way: the caret goes to
        // the start, so that a text longer than the field shows from where a reader starts
        // (QLineEdit leaves it at the end, showing the text's end).
        const bool same = edit->text() == text;
        edit->setText(text);
        edit->setCursorPosition(0);
        if (same)
            Q_EMIT edit->textChanged(edit->text());
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        plain->setPlainText(text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
        rich->setPlainText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->isEditable()) {
        combo->setEditText(text);
    } else {
        widget->setWindowTitle(text);
    }
    return true;
}

QString GetWindowText(const QWidget* widget)
{
    if (!widget)
        return {};
    if (widget->isWindow())
        return widget->windowTitle();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return plain->toPlainText();
    if (auto* rich = qobject_cast<const QTextEdit*>(widget))
        return rich->toPlainText();
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    return widget->windowTitle();
}

}  // namespace qnk
