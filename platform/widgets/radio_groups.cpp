#include "platform/widgets/radio_groups.h"

#include <QAbstractButton>
#include <QButtonGroup>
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

}  // namespace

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
