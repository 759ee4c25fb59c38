#pragma once
// A settings page whose load, validation and store walk its binding table: a page lists its items
// (Bindings()) and its rules, and overrides only the hooks that are really its own.
//
//   class CAddminMode : public CBoundPage {
//   public:
//       CAddminMode() { SetupTemplate(m_ui); }
//   protected:
//       const qnk::BindingTable& Bindings() const override { return AdminNumberBindings(); }
//       const DlgTextItem* TextItems() const override { return g_AdminNumberText; }
//       QString ScaleFactorKey() const override { return "STR_RATIO_TREE_AM_ADMINISTRATOR_NO"; }
//       void InitPageControls() override;   // edit limits and masks
//   private:
//       Ui::AdminNumberDlg m_ui;
//   };
//
// LoadSettings: BeforeLoad, the table, the control rules, AfterLoad - all with IsLoading() true.
// ValidateSettings: the table's checks, then ValidateMore. WriteSettings: the table, then
// AfterStore. Handlers of user-only side effects test IsLoading() (a program-set text notifies
// OnChange like a typed one).
#include <vector>

#include "mainwnd/tree_page.h"
#include "pages/binding/hidden_row_layout.h"
#include "pages/binding/page_binding.h"
#include "pages/binding/page_controls.h"

class CBoundPage : public CTreePage {
    Q_OBJECT

public:
    explicit CBoundPage(QWidget* parent = nullptr);
    ~CBoundPage() override;

    void LoadSettings() override;
    QnkResult ValidateSettings() override;

    bool IsLoading() const { return m_loading; }
    qnk::PageControls& Controls() { return m_controls; }
    const qnk::PageControls& Controls() const { return m_controls; }
    // The context the rows were last loaded under (the build's identity when the page loads).
    const qnk::BindContext& Context() const { return m_context; }

    // The page's rows and rules.
    virtual const qnk::BindingTable& Bindings() const = 0;
    virtual const std::vector<qnk::VariantRule>& VariantRules() const;
    virtual const std::vector<qnk::ControlRule>& ControlRules() const;
    virtual qnk::TextPolicy PageTextPolicy() const { return {}; }

    // Re-applies the control rules and the sliders' value labels (the rule handlers call it; a
    // page's own handler of a trigger control calls it too).
    void UpdateControlRules();

protected:
    // The hooks around the table; the base does nothing.
    virtual void BeforeLoad() {}
    virtual void AfterLoad() {}
    virtual QnkResult ValidateMore() { return QNK_OK; }  // sets m_nFailCtrlId on a code
    virtual void AfterStore() {}
    // A trigger control of a control rule, or a slider with a value label, changed (clicked,
    // chosen, moved; an edit's text changed, also by the program): the rules and labels are
    // already applied. The place for a page's own reaction to such a control, since the base owns
    // its handler.
    virtual void OnBoundControlChanged(int /*ctrlId*/) {}

    // Texts through the page's text policy, then the variant rules.
    bool OnInitDialog() override;
    // Registers a handler for each control rule's trigger and each slider with a value label; a
    // page that declares its own handlers calls this first (a page's own reaction to one of those
    // controls goes in OnBoundControlChanged).
    void DeclareHandlers() override;
    void WriteSettings() final;
    // Lays the controls out again for the rows shown now, from their template places: the bands
    // of hidden rows close and the page's extent follows. A page calls it after it showed or hid
    // rows (the first call takes the template's places).
    void CloseHiddenRows();

private:
    qnk::HiddenRowLayout m_hiddenRows;
    qnk::DialogCoreControls m_controls{*this};
    qnk::BindContext m_context;
    qnk::BindingState m_state;
    bool m_loading = false;
};
