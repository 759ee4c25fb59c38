/*
 * Applies enable or show rules in order, collects each trigger once, and registers a change
 * handler chosen by widget kind. It also caches rule lists built for one variant mask.
 */
#include "pages/binding/control_rules.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>

#include "platform/widgets/dialog_core.h"

namespace qnk {

void ApplyControlRules(const std::vector<ControlRule>& rules, PageControls& controls)
{
    for (const ControlRule& rule : rules) {
        // A rule without a condition always holds, so its controls are always enabled or shown.
        const bool holds = !rule.when || rule.when(controls);
        for (const int id : rule.ctrlIds) {
            if (rule.show)
                controls.Show(id, holds);
            else
                controls.Enable(id, holds);
        }
    }
}

std::set<int> ControlRuleTriggers(const std::vector<ControlRule>& rules)
{
    std::set<int> ids;
    for (const ControlRule& rule : rules)
        ids.insert(rule.triggers.begin(), rule.triggers.end());
    return ids;
}

void OnControlChanged(DialogCore& dialog, int ctrlId, const std::function<void()>& changed)
{
    QWidget* control = dialog.GetDlgItem(ctrlId);
    // Sliders, combo boxes and line edits are tested first; buttons, check boxes and any other
    // widget fall through to OnCommand. The scroll position passed to the slider handler is
    // dropped.
    if (qobject_cast<QAbstractSlider*>(control))
        dialog.OnScroll(ctrlId, [changed](int) { changed(); });
    else if (qobject_cast<QComboBox*>(control))
        dialog.OnSelChange(ctrlId, changed);
    else if (qobject_cast<QLineEdit*>(control))
        dialog.OnChange(ctrlId, changed);
    else
        dialog.OnCommand(ctrlId, changed);
}

const std::vector<ControlRule>& ControlRulesByMask::For(std::uint32_t variantMask) const
{
    // m_mask starts empty, so the first call builds even for mask 0. For(3) builds, a second
    // For(3) returns the cache, and For(5) rebuilds. A rebuild replaces m_rules, so a reference
    // returned earlier then sees the new list.
    if (m_mask != variantMask) {
        m_rules = m_build ? m_build(variantMask) : std::vector<ControlRule>{};
        m_mask = variantMask;
    }
    return m_rules;
}

}  // namespace qnk
