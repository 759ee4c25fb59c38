#pragma once
// The modal dialog of the program: a QDialog built from a template, with the Win32 command flow.
//
//   class CFooDlg : public qnk::DialogBase {
//   public:
//       explicit CFooDlg(QWidget* parent) : DialogBase(parent) { SetupTemplate(m_ui); }
//   protected:
//       void DeclareHandlers() override { OnCommand(IDC_BROWSE, &CFooDlg::OnBrowse); ... }
//       bool OnInitDialog() override { DialogBase::OnInitDialog(); ...; return true; }
//       void OnOK() override { if (Validate() != 0) return; Save(); DialogBase::OnOK(); }
//   private:
//       Ui::FooDlg m_ui;
//   };
//   ...  CFooDlg dlg(this); app::ModalScope scope(&dlg); if (dlg.DoModal() == IDOK) ...
//
// Commands: a click on the button of IDOK or IDCANCEL, Enter (default button) and Esc or the
// close box all go through the message map first (OnCommand(IDOK, ...) wins), then to the
// virtual OnOK / OnCancel. A dialog that does not call EndDialog stays open.
//
// Enter presses a button, through its command as a click does, and never ends a dialog by
// itself: a dialog whose OK button has an id of its own names it (SetOkButton), so that Enter
// runs that button's checks and store rather than the base's end of the dialog.
#include <QDialog>
#include <deque>
#include <functional>

#include "platform/widgets/dialog_core.h"

namespace qnk {

class DialogBase : public QDialog, public DialogCore {
    Q_OBJECT

public:
    explicit DialogBase(QWidget* parent = nullptr);
    ~DialogBase() override;

    // Initialises the dialog (message map, OnInitDialog) once, then runs it modally; returns the
    // value given to EndDialog (IDOK, IDCANCEL or the dialog's own). A dialog ended during
    // OnInitDialog returns at once without showing.
    int DoModal();
    // Ends the dialog with this result (closes it when it is running, else only records it).
    void EndDialog(int result);
    bool IsEnded() const { return m_ended; }
    int ModalResult() const { return m_modalResult; }

    // The dialog's own OK button, whose id is not IDOK: Enter presses it where it presses no
    // focused push button and no template default.
    void SetOkButton(int okId);
    // Enter goes to the OK command (posted, as PreTranslateMessage posts it), except while the
    // focus is on the Cancel button (cancelId 0: the dialog has none). Without this call Enter
    // presses the default button, as the Win32 dialog manager does.
    void SetEnterPostsOk(int okId, int cancelId);

    // Tests: the next DoModal runs script(dialog) instead of a modal loop (after OnInitDialog,
    // with the dialog shown); the script clicks and types and ends the dialog, or DoModal returns
    // IDCANCEL. Scripts are taken in order. The three are defined in the test-support library.
    using ModalScript = std::function<void(DialogBase&)>;
    static void ScriptNextModalForTest(ModalScript script);
    static void ClearModalScriptsForTest();
    static std::size_t PendingModalScriptsForTest();

    void setVisible(bool visible) override;

public Q_SLOTS:
    void accept() override;  // the IDOK command
    void reject() override;  // the IDCANCEL command (Esc, close box)

protected:
    template <class Ui>
    void SetupTemplate(Ui& ui)
    {
        ui.setupUi(this);
        AdoptTemplate();
    }

    bool OnInitDialog() override;
    virtual void OnOK();      // EndDialog(IDOK)
    virtual void OnCancel();  // EndDialog(IDCANCEL)

    // The frame of a dialog keeps the size its template and its set-up gave it, from when it is
    // shown: a window manager can neither maximise it nor shrink it over its buttons. A window
    // the user sizes (the main window) calls this and sets its own minimum.
    void LetFrameResize() { m_fixedFrame = false; }

    bool DefaultCommand(int id) override;
    // Enter presses the focused push button; else, unless a multi-line edit takes it, the
    // template's default button, else the OK button (SetOkButton's, or IDOK's); else none.
    // Under SetEnterPostsOk: OK, or Cancel while focused.
    QPushButton* EnterButton(QWidget* focus) const override;
    bool PreTranslateKey(QObject* target, QKeyEvent* key) override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* key) override;

private:
    static std::deque<ModalScript>& ModalScripts();

    int m_modalResult = 0;
    bool m_ended = false;
    int m_okId = 0;  // 0: the button of IDOK
    int m_enterOkId = 0;
    int m_enterCancelId = 0;
    bool m_fixedFrame = true;
};

}  // namespace qnk
