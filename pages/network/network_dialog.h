#pragma once
// What the modal dialogs of the TCP/IP page share: texts and show state from their text table,
// scaling, the items of their binding table loaded at set-up and stored on OK after their own
// validation, Cancel and the close box storing nothing. (F1 does nothing in them: the program's
// help key belongs to the main window.)
//
//   class CRawPortSetDlg : public CNetworkDialog {
//   public:
//       explicit CRawPortSetDlg(QWidget* parent);
//   protected:
//       const qnk::BindingTable& Bindings() const override { return RawPortBindings(); }
//       DialogSetup Setup() const override { return {g_RawPortText, "STR_RATIO_DLG_RAW_PORT_SETTING", 1685, 1686}; }
//       bool Refused() override;   // true: the message was shown and the control focused
//   };
#include <QString>
#include <memory>
#include <vector>

#include "core/result_codes.h"
#include "model/dialog_rows.h"
#include "pages/binding/bound_dialog_host.h"
#include "platform/widgets/dialog_base.h"

// Moves the controls so that lines of hidden controls between shown lines close up (the dialog
// rule of qnk::CloseHiddenBands); returns how much less tall the window's content became.
int CloseUpHiddenLines(const std::vector<QWidget*>& controls);

class CNetworkDialog : public qnk::DialogBase {
    Q_OBJECT

public:
    explicit CNetworkDialog(QWidget* parent);
    ~CNetworkDialog() override;

    qnk::PageControls& Controls() { return m_bound.Controls(); }
    const qnk::PageControls& Controls() const { return m_bound.Controls(); }
    const qnk::BindContext& Context() const { return m_bound.Context(); }
    // True while the dialog fills its controls (set-up, the table, AfterLoad): handlers of
    // user-only reactions test it, since a program-set text notifies like a typed one.
    bool IsLoading() const { return m_bound.IsLoading(); }

protected:
    // How the dialog's rows show.
    enum class RowShow {
        TextOnly,    // the table sets texts; every control stays as the template has it
        ByMask,      // every row with a control is shown and enabled exactly when its mask matches
        HideByMask,  // ... shown or hidden by its mask (rows of mask 0 left as they are)
    };
    struct DialogSetup {
        const DlgTextItem* texts = nullptr;
        const char* scaleKey = nullptr;
        int okId = 0;
        int cancelId = 0;
        RowShow rows = RowShow::TextOnly;
        bool textsWhateverMask = false;  // every row with a key gets its text
    };
    virtual DialogSetup Setup() const = 0;
    virtual const qnk::BindingTable& Bindings() const = 0;
    // Controls enabled or shown by other controls' state: applied after the table loads and after
    // each change of a trigger (none by default).
    virtual const std::vector<qnk::ControlRule>& ControlRules() const;

    // The hooks; the base does nothing.
    virtual void SetUpControls() {}  // edit rules, before loading
    virtual void AfterLoad() {}      // what the table cannot load
    virtual void LayOut() {}         // compaction, after loading
    virtual bool Refused() { return false; }  // true: stays open (the message was shown)
    virtual void AfterStore() {}     // what the table cannot store

    // A LayOut for a dialog laid out in lines: lines its variant hides close up and the dialog
    // becomes that much less tall.
    void CloseUpHiddenRows();

    // Shows the code's message (owner: the dialog), focuses the edit and selects its text; true.
    bool RefuseAt(QnkResult code, int ctrlId);

    void DeclareHandlers() override;
    bool OnInitDialog() override;

private:
    void OnOk();
    void ApplyTexts(const DialogSetup& setup);

    qnk::BoundDialogHost m_bound{*this, this};
};
