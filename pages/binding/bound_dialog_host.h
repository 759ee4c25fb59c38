#pragma once
// The binding table of a modal dialog or a wizard page, walked the one way every such dialog
// does: the controls are loaded from the setting store (under the build's identity at the time,
// which the later walks keep), checked before anything is stored - a refusal shows its message,
// owned by the dialog, and leaves the failing control focused with its text selected - and
// stored. A text still as it was loaded passes the device character-set test (the user did not
// type it and may not be able to), as on the bound pages.
//
//   class CFooDlg : public qnk::DialogBase {
//       qnk::BoundDialogHost m_bound{*this, this};
//       void OnOk() {
//           if (m_bound.Validate(FooBindings()) != QNK_OK) return;  // refused, shown
//           m_bound.Store(FooBindings());
//           EndDialog(IDOK);
//       }
//   };
#include <functional>
#include <vector>

#include "core/result_codes.h"
#include "pages/binding/page_binding.h"
#include "pages/binding/page_controls.h"

class QWidget;

namespace qnk {

class DialogCore;

class BoundDialogHost {
public:
    // owner: the window that owns the refusal's message (the dialog or page itself).
    BoundDialogHost(DialogCore& dialog, QWidget* owner);
    BoundDialogHost(const BoundDialogHost&) = delete;
    BoundDialogHost& operator=(const BoundDialogHost&) = delete;

    PageControls& Controls() { return m_controls; }
    const PageControls& Controls() const { return m_controls; }
    // The context of the last load.
    const BindContext& Context() const { return m_context; }
    // True while a load fills the controls: handlers of user-only reactions test it, since a
    // program-set text notifies like a typed one.
    bool IsLoading() const { return m_loading; }

    // The dialog's control rules, declared in its DeclareHandlers: each trigger gets a handler
    // that re-applies the rules and then runs changed(trigger), the dialog's own reaction (the
    // handler of a trigger is the host's). rules is asked again at every use, so it may depend
    // on the variant of the last load; the triggers are taken now.
    using RuleSet = std::function<const std::vector<ControlRule>&()>;
    void DeclareControlRules(RuleSet rules, std::function<void(int)> changed = {});
    // Applies the declared rules to the controls now (a dialog calls it after it changed a
    // trigger's state itself).
    void UpdateControlRules();

    // Fills the controls from the table; fill runs first, then the table, the control rules, and
    // more, all while IsLoading() (what the dialog sets up and loads on its own).
    void Load(const BindingTable& table, const std::function<void()>& fill = {},
              const std::function<void()>& more = {});
    // QNK_OK, or the first failing check's code after its refusal is reported.
    QnkResult Validate(const BindingTable& table);
    void Store(const BindingTable& table) const;

    // A refusal of the dialog's own checks: the message, then the control focused with its text
    // selected. Always true (the dialog stays open).
    bool RefuseAt(QnkResult code, int ctrlId);

private:
    DialogCore& m_dialog;
    QWidget* m_owner;
    DialogCoreControls m_controls;
    BindContext m_context;
    BindingState m_state;
    RuleSet m_rules;
    std::function<void(int)> m_ruleTriggerChanged;
    bool m_loading = false;
};

}  // namespace qnk
