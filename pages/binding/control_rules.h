#pragma once
// Controls enabled or shown while a condition over other controls holds, declared by a settings
// page or a dialog instead of written into its handlers. The page or dialog host registers one
// handler per trigger control (ControlRuleTriggers, OnControlChanged) and applies the rules after
// every load and after each change of a trigger.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "pages/binding/page_controls.h"

namespace qnk {

class DialogCore;

// Controls enabled (or shown) while a condition over the controls holds: applied after every load
// and whenever one of the trigger controls changes by the user's hand.
struct ControlRule {
    std::vector<int> triggers{};  // controls whose change re-applies the rule
    std::vector<int> ctrlIds{};   // the controls it enables or shows
    std::function<bool(const PageControls&)> when{};
    bool show = false;  // false: enable/disable; true: show/hide
};
// In order: a later rule over the same control has the last word.
void ApplyControlRules(const std::vector<ControlRule>& rules, PageControls& controls);

// Every trigger of the rules, each once.
std::set<int> ControlRuleTriggers(const std::vector<ControlRule>& rules);

// Registers changed as the handler of the control's user change, by the kind of control: a
// slider's move, a combo box's choice, an edit's text (also one the program sets), else a click.
void OnControlChanged(DialogCore& dialog, int ctrlId, const std::function<void()>& changed);

// The rules of a page or dialog whose controls depend on the variant it is built for: built once
// per variant mask and kept until the mask changes. The triggers must not depend on the mask:
// their handlers are registered once, before the first load knows the variant.
class ControlRulesByMask {
public:
    using Builder = std::function<std::vector<ControlRule>(std::uint32_t variantMask)>;
    explicit ControlRulesByMask(Builder build) : m_build(std::move(build)) {}

    const std::vector<ControlRule>& For(std::uint32_t variantMask) const;

private:
    Builder m_build;
    mutable std::optional<std::uint32_t> m_mask;
    mutable std::vector<ControlRule> m_rules;
};

}  // namespace qnk
