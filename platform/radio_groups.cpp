/*
 * Puts radio buttons into exclusive button groups by their order in a template. Also sets a
 * button's checked state in a way that still allows unchecking inside an exclusive set.
 */
#include "platform/radio_groups.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVariant>

namespace qnk {

bool StartsGroup(const QWidget* control)
{
    return control && control->property(kGroupProperty).toBool();
}

std::vector<QButtonGroup*> BuildRadioGroups(const std::vector<QWidget*>& templateOrder, QObject* owner)
{
    std::vector<QButtonGroup*> groups;
    QButtonGroup* current = nullptr;
    for (QWidget* control : templateOrder) {
        // A marked control closes the current group even when it is not a radio, so the order A,
        // B, marked label, C gives groups {A, B} and {C}.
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
    return groups;
}

void SetButtonChecked(QAbstractButton* button, bool checked)
{
    if (!button || button->isChecked() == checked)
        return;
    QButtonGroup* group = button->group();
    // An exclusive group ignores unchecking its checked button, so exclusivity is lifted just for
    // this change.
    if (!checked && group && group->exclusive()) {
        group->setExclusive(false);
        button->setChecked(false);
        group->setExclusive(true);
        return;
    }
    // Auto-exclusive buttons without a group refuse unchecking in the same way among their
    // siblings.
    if (!checked && !group && button->autoExclusive()) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
        return;
    }
    button->setChecked(checked);
}

}  // namespace qnk
