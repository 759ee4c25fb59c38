/*
 * Builds LDAP checks out of other BindCheck values: a wrapper that gates a check on a switch, an
 * empty-text check, and the pair of port checks. Each is a callable taking PageControls and a
 * control id that returns QNK_OK or a failure code.
 */
#include "pages/network/ldap_set_rules.h"

#include <utility>

#include "app/input_check.h"
#include "pages/binding/page_controls.h"

namespace qnk::ldap {

BindCheck WhileChecked(int switchId, BindCheck check)
{
    // A check with no callable also passes. The wrapper keeps the original failCtrl, so a failure
    // is reported at the same control.
    return {[switchId, inner = std::move(check.check)](const PageControls& controls, int ctrlId) -> QnkResult {
                if (!controls.IsChecked(switchId) || !inner)
                    return QNK_OK;
                return inner(controls, ctrlId);
            },
            check.failCtrl};
}

BindCheck NotEmptyCheck(QnkResult code)
{
    return {[code](const PageControls& controls, int ctrlId) -> QnkResult {
                return controls.Text(ctrlId).isEmpty() ? code : QNK_OK;
            },
            0};
}

std::vector<BindCheck> PortChecks(QnkResult code)
{
    // The digit check comes before the range check, and both fail with the same code.
    return {InputTextCheck(INPUT_TYPE_DIGITS, 0, code, false), RangeCheck(1, 65535, code)};
}

}  // namespace qnk::ldap
