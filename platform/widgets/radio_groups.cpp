#include "platform/widgets/radio_groups.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>
#include <QVariant>

namespace qnk {

bool StartsGroup(const QWidget* control)
{
    return control && control->property(kGroupProperty).toBool();
}

namespace {

// Tab enters a radio group at its checked radio, or at its first one while none is checked; the
// arrow keys move within the group. Qt would enter it at the radio that last had the focus.
void MakeTabStop(QButtonGroup* group, QAbstractButton* stop)
{
    for (QAbstractButton* button : group->buttons()) {
        const Qt::FocusPolicy policy = button->focusPolicy();
        button->setFocusPolicy(button == stop ? Qt::FocusPolicy(policy | Qt::TabFocus) : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

void KeepCheckedRadioTheTabStop(QButtonGroup* group)
{
    if (group->buttons().isEmpty())
        return;
    MakeTabStop(group, group->checkedButton() ? group->checkedButton() : group->buttons().front());
    QObject::connect(group, &QButtonGroup::buttonToggled, group, [group](QAbstractButton* button, bool checked) {
        if (checked)
            MakeTabStop(group, button);
        else if (!group->checkedButton())
            MakeTabStop(group, group->buttons().front());
    });
}

// +1 for the keys that go on through a group, -1 for those that go back, 0 for any other key.
int GroupStep(int key)
{
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        return 1;
    case Qt::Key_Up:
    case Qt::Key_Left:
        return -1;
    default:
        return 0;
    }
}

bool TakesArrowKeys(const QAbstractButton* button)
{
    return button->isEnabled() && !button->isHidden();
}

// The radio an arrow key goes to from index at of buttons, or null when no other one can take it.
QAbstractButton* StepThroughGroup(const QList<QAbstractButton*>& buttons, qsizetype at, int step)
{
    const qsizetype count = buttons.size();
    for (qsizetype distance = 1; distance < count; ++distance) {
        QAbstractButton* candidate = buttons.at(((at + step * distance) % count + count) % count);
        if (TakesArrowKeys(candidate))
            return candidate;
    }
    return nullptr;
}

}  // namespace

bool MoveInRadioGroup(QObject* target, const QKeyEvent* key)
{
    auto* radio = qobject_cast<QRadioButton*>(target);
    const int step = key ? GroupStep(key->key()) : 0;
    if (!radio || step == 0 || !radio->group())
        return false;
    const QList<QAbstractButton*> buttons = radio->group()->buttons();  // template order
    const qsizetype at = buttons.indexOf(radio);
    if (at < 0)
        return false;
    QPointer<QAbstractButton> next = StepThroughGroup(buttons, at, step);
    if (!next)
        return true;
    next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Whatever the focus change ran may have hidden, disabled or deleted it.
    if (next && TakesArrowKeys(next))
        next->click();
    return true;
}

std::vector<QButtonGroup*> BuildRadioGroups(const std::vector<QWidget*>& templateOrder, QObject* owner)
{
    std::vector<QButtonGroup*> groups;
    QButtonGroup* current = nullptr;
    for (QWidget* control : templateOrder) {
        if (StartsGroup(control))
            current = nullptr;
        auto* radio = qobject_cast<QRadioButton*>(control);
        if (!radio)
            continue;
        if (!current) {
            current = new QButtonGroup(owner);
            current->setExclusive(true);
            groups.push_back(current);
        }
        current->addButton(radio);
    }
    for (QButtonGroup* group : groups)
        KeepCheckedRadioTheTabStop(group);
    return groups;
}

void SetButtonChecked(QAbstractButton* button, bool checked)
{
    if (!button || button->isChecked() == checked)
        return;
    QButtonGroup* group = button->group();
    if (!checked && group && group->exclusive()) {
        group->setExclusive(false);
        button->setChecked(false);
        group->setExclusive(true);
        return;
    }
    if (!checked && !group && button->autoExclusive()) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
        return;
    }
    button->setChecked(checked);
}

}  // namespace qnk
