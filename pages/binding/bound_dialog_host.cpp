/*
 * Drives one dialog's load, validation and store over a binding table through a single
 * DialogCoreControls and BindingState. The context is taken at load, and the later walks reuse it.
 * Rule handlers registered here re-apply the rules before running the dialog's own reaction.
 */
#include "pages/binding/bound_dialog_host.h"

#include "app/refused_input.h"
#include "platform/widgets/dialog_core.h"

namespace qnk {

BoundDialogHost::BoundDialogHost(DialogCore& dialog, QWidget* owner)
    : m_dialog(dialog), m_owner(owner), m_controls(dialog)
{
}

void BoundDialogHost::Load(const BindingTable& table, const std::function<void()>& fill,
                           const std::function<void()>& more)
{
    // Restoring the earlier value rather than clearing it means a Load called from inside another
    // Load's hook ends with the flag still true.
    const bool before = m_loading;
    m_loading = true;
    // The only place the context is refreshed; Validate and Store use whatever the last Load took.
    m_context = BindContext::FromApp();
    if (fill)
        fill();
    LoadBindings(table, m_controls, m_context, &m_state);
    UpdateControlRules();
    if (more)
        more();
    m_loading = before;
}

void BoundDialogHost::DeclareControlRules(RuleSet rules, std::function<void(int)> changed)
{
    m_rules = std::move(rules);
    m_ruleTriggerChanged = std::move(changed);
    if (!m_rules)
        return;
    for (const int id : ControlRuleTriggers(m_rules())) {
        // The handler captures this, so the host must stay alive for as long as the dialog can
        // call it.
        OnControlChanged(m_dialog, id, [this, id] {
            UpdateControlRules();
            if (m_ruleTriggerChanged)
                m_ruleTriggerChanged(id);
        });
    }
}

void BoundDialogHost::UpdateControlRules()
{
    if (m_rules)
        ApplyControlRules(m_rules(), m_controls);
}

QnkResult BoundDialogHost::Validate(const BindingTable& table)
{
    int failCtrl = -1;
    const QnkResult code = ValidateBindings(table, m_controls, m_context, failCtrl, &m_state);
    // On failure the refusal is shown before the code is returned, so a caller only checks the
    // code.
    if (code != QNK_OK)
        RefuseAt(code, failCtrl);
    return code;
}

void BoundDialogHost::Store(const BindingTable& table) const
{
    StoreBindings(table, m_controls, m_context, &m_state);
}

bool BoundDialogHost::RefuseAt(QnkResult code, int ctrlId)
{
    ReportRefusedInput(m_owner, m_dialog.GetDlgItem(ctrlId), code);
    return true;
}

}  // namespace qnk
