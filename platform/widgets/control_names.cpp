#include "platform/widgets/control_names.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QToolBar>
#include <QVariant>

#include "platform/widgets/combo_accessible.h"
#include "platform/widgets/dlg_item.h"

namespace qnk {
namespace {

// The label just before a control in template order, on the control, and the control on the label.
constexpr const char* kNamingLabel = "qnkNamingLabel";
constexpr const char* kNamedControl = "qnkNamedControl";
// On a control that its label does not name, and on its parent: other texts may give its name.
constexpr const char* kNamedOtherwise = "qnkNamedOtherwise";
// On a control that nothing but its window's title names.
constexpr const char* kNamedByTitle = "qnkNamedByTitle";

QWidget* Linked(const QWidget* widget, const char* property)
{
    return widget->property(property).value<QPointer<QWidget>>().data();
}

void Link(QWidget* from, const char* property, QWidget* to)
{
    from->setProperty(property, QVariant::fromValue(QPointer<QWidget>(to)));
}

QLabel* LabelBefore(const QWidget* control)
{
    return qobject_cast<QLabel*>(Linked(control, kNamingLabel));
}

// The text as read out: each '&' that marks a mnemonic dropped, "&&" read as one '&'.
QString WithoutMnemonics(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 >= text.size())
                break;
            ++i;
        }
        out += text[i];
    }
    return out;
}

bool HasMnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&'))
                return true;
            ++i;
        }
    }
    return false;
}

// A label that shows text (not a picture) names the control after it.
bool IsTextLabel(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label && label->pixmap().isNull();
}

// Buttons and group boxes show their own text, which is their name; a tool bar's buttons carry
// names of their own.
bool ShowsOwnText(const QWidget* control)
{
    return qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QGroupBox*>(control) ||
           qobject_cast<const QLabel*>(control) || qobject_cast<const QToolBar*>(control);
}

// A control of the template (not a part the program added, such as a page's scroll bar).
QWidget* TemplateControl(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && !widget->isWindow() && CtrlId(widget) != 0 ? widget : nullptr;
}

// The innermost group box among the control's siblings whose frame holds the whole control.
QGroupBox* FramingGroup(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    if (!parent)
        return nullptr;
    QGroupBox* framing = nullptr;
    for (QObject* child : parent->children()) {
        auto* group = qobject_cast<QGroupBox*>(child);
        if (!group || group == control || group->isWindow() || group->isHidden() ||
            !group->geometry().contains(control->geometry()))
            continue;
        if (!framing || framing->geometry().contains(group->geometry()))
            framing = group;
    }
    return framing;
}

// The fields of a control made of several (the address control): its own edits.
std::vector<QWidget*> FieldsOf(QWidget* control)
{
    std::vector<QWidget*> fields;
    if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractSpinBox*>(control) ||
        qobject_cast<QAbstractScrollArea*>(control))
        return fields;
    // A container of template controls (a wizard's page) is no control of fields.
    for (QObject* child : control->children()) {
        if (auto* field = qobject_cast<QLineEdit*>(child); field && CtrlId(field) == 0)
            fields.push_back(field);
    }
    return fields;
}

void SetName(QWidget* control, const QString& name)
{
    control->setAccessibleName(name);
    const std::vector<QWidget*> fields = FieldsOf(control);
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i]->setAccessibleName(name.isEmpty() ? name : QStringLiteral("%1 %2").arg(name).arg(i + 1));
}

// Whether a label lies before a control in reading order: on its row to its left, or above it.
bool ReadsBefore(const QWidget* label, const QWidget* control)
{
    const QRect at = label->geometry();
    const QRect area = control->geometry();
    return at.left() < area.left() && at.top() <= area.top() + area.height() / 2;
}

// Where no label lies just before it: the label nearest before it in reading order (on its row
// to its left, else on the nearest row above, left of it), within the same frame.
QLabel* LabelInReadingOrder(const QWidget* control)
{
    const QGroupBox* frame = FramingGroup(control);
    QLabel* nearest = nullptr;
    for (QObject* child : control->parentWidget()->children()) {
        auto* label = qobject_cast<QLabel*>(TemplateControl(child));
        if (!label || label->isHidden() || !IsTextLabel(label) || label->text().isEmpty() || !ReadsBefore(label, control))
            continue;
        const QRect at = label->geometry();
        if (FramingGroup(label) != frame)
            continue;
        if (!nearest || at.top() > nearest->geometry().top() ||
            (at.top() == nearest->geometry().top() && at.right() > nearest->geometry().right()))
            nearest = label;
    }
    return nearest;
}

// A control without text of its own: the label before it, else the label nearest before it in
// reading order, else the title of its frame, else its window's title.
void Rename(QWidget* control)
{
    QString name;
    if (QLabel* label = LabelBefore(control)) {
        name = WithoutMnemonics(label->text());
        // The label's mnemonic takes the focus to the control it names.
        label->setBuddy(HasMnemonic(label->text()) ? control : nullptr);
    }
    if (name.isEmpty()) {
        if (const QLabel* label = LabelInReadingOrder(control))
            name = WithoutMnemonics(label->text());
    }
    if (name.isEmpty()) {
        if (const QGroupBox* group = FramingGroup(control))
            name = WithoutMnemonics(group->title());
    }
    const bool otherwise = !LabelBefore(control) || LabelBefore(control)->text().isEmpty();
    control->setProperty(kNamedOtherwise, otherwise);
    if (otherwise)
        control->parentWidget()->setProperty(kNamedOtherwise, true);
    control->setProperty(kNamedByTitle, name.isEmpty());
    if (name.isEmpty())
        name = WithoutMnemonics(control->window()->windowTitle());
    SetName(control, name);
}

void Describe(QWidget* button)
{
    const QGroupBox* group = FramingGroup(button);
    button->setAccessibleDescription(group ? WithoutMnemonics(group->title()) : QString());
}

bool IsChoice(const QWidget* control)
{
    return qobject_cast<const QRadioButton*>(control) || qobject_cast<const QCheckBox*>(control);
}

// Whether the text of a label or group box may give control its name: the label before it, or,
// where that has no text, a label before it in reading order or the frame round it.
bool NamedBy(const QWidget* control, const QWidget* labelOrGroup)
{
    if (!control->property(kNamedOtherwise).toBool())
        return false;
    if (qobject_cast<const QGroupBox*>(labelOrGroup))
        return labelOrGroup->geometry().contains(control->geometry());
    return ReadsBefore(labelOrGroup, control);
}

// Every sibling of a label or group box whose name or description its text may give.
void FollowSiblingText(QWidget* labelOrGroup)
{
    const QWidget* parent = labelOrGroup->parentWidget();
    if (!parent)
        return;
    if (QWidget* named = Linked(labelOrGroup, kNamedControl))
        Rename(named);
    auto* group = qobject_cast<QGroupBox*>(labelOrGroup);
    // Most templates name every control by the label before it: nothing else to follow.
    if (!group && !parent->property(kNamedOtherwise).toBool())
        return;
    for (QObject* child : parent->children()) {
        QWidget* control = TemplateControl(child);
        if (!control || control == labelOrGroup)
            continue;
        if (group && IsChoice(control) && group->geometry().contains(control->geometry()) && FramingGroup(control) == group)
            Describe(control);
        else if (!ShowsOwnText(control) && NamedBy(control, labelOrGroup))
            Rename(control);
    }
}

}  // namespace

void NameTemplateControls(const std::vector<QWidget*>& controls)
{
    InstallComboAccessible();
    QLabel* before = nullptr;
    for (QWidget* control : controls) {
        if (IsTextLabel(control)) {
            before = static_cast<QLabel*>(control);
            continue;
        }
        if (before && !ShowsOwnText(control)) {
            Link(control, kNamingLabel, before);
            Link(before, kNamedControl, control);
        }
        before = nullptr;
    }
    for (QWidget* control : controls) {
        if (IsChoice(control))
            Describe(control);
        else if (!ShowsOwnText(control))
            Rename(control);
    }
}

void NameFollowsText(QWidget* widget)
{
    if (!widget)
        return;
    if (widget->isWindow()) {
        for (QWidget* control : widget->findChildren<QWidget*>()) {
            if (control->property(kNamedByTitle).toBool())
                Rename(control);
        }
        return;
    }
    if (qobject_cast<QLabel*>(widget) || qobject_cast<QGroupBox*>(widget))
        FollowSiblingText(widget);
}

}  // namespace qnk
