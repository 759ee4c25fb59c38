#pragma once
// The edit base of the program's filtering edits (CMyEdit, CMyNetAddressCtrl): it wants every
// key, so Tab, Enter and Esc reach it and are handed on to its dialog as the dialog manager would
// handle them, and it passes each typed character through CharTyped and each character an input
// method commits through CharInserted. Pasted and dropped text (the paste keys, the context menu's
// Paste, middle click, drops) is not held to the character rules - the dialog's validation tests
// it - and only loses what a one-line field cannot hold (line breaks, tabs, other control codes).
// Text the program sets (setText) is never filtered.
#include <QClipboard>
#include <QLineEdit>
#include <QString>

class QMenu;
class QPoint;

namespace qnk {

// WM_NEXTDLGCTL: the focus moves from the focus widget to the next (previous) tab stop among the
// descendants of dialog, wrapping round; a container of the focus widget never counts.
void NextDialogControl(QWidget* dialog, bool previous);
// The same, queued for the event loop (PostMessage); dropped when dialog is gone by then.
void PostNextDialogControl(QWidget* dialog, bool previous);

}  // namespace qnk

class CDialogKeyEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CDialogKeyEdit(QWidget* parent = nullptr);
    ~CDialogKeyEdit() override;

    // The edit's context menu (the standard one, Copy and Cut disabled where the edit refuses
    // copying, Undo and Redo unfiltered); the caller owns it.
    QMenu* CreateContextMenu();
    void ShowContextMenu(const QPoint& globalPos);
    // Pastes the clipboard's text, cut to the room the edit limit leaves; control codes are left
    // out, the character rules do not apply.
    void PasteWithinLimit(QClipboard::Mode mode = QClipboard::Clipboard);
    // The paste key as typed: the character test of the paste code first, then PasteWithinLimit.
    void PasteKey();

    // Receives the Tab request; null means the parent.
    QWidget* m_pTabTarget = nullptr;

    // The WM_CHAR codes of the editing keys, as the control sees them.
    static constexpr char16_t kCharCopy = 3;
    static constexpr char16_t kCharBackspace = 8;
    static constexpr char16_t kCharTab = 9;
    static constexpr char16_t kCharReturn = 13;
    static constexpr char16_t kCharPaste = 22;
    static constexpr char16_t kCharCut = 24;
    static constexpr char16_t kCharUndo = 26;

protected:
    // One typed character (or the code of an editing key above): true passes it to the edit.
    virtual bool CharTyped(char16_t ch) = 0;
    // One character of user-inserted text; textBefore is the field's text with what was accepted
    // so far. True keeps the character.
    virtual bool CharInserted(char16_t ch, const QString& textBefore) = 0;

    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* key) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dropEvent(QDropEvent* e) override;

    // False: Copy and Cut are unavailable (menu entries disabled, keys refused by CharTyped).
    virtual bool AllowsCopy() const { return true; }

private:
    void OnTextEdited(const QString& text);
    void BringContextMenuToFront();
    bool HandleDialogKey(QKeyEvent* key);
    QWidget* Owner() const;

    QString m_lastText;  // the text as of the last change, to find what a user edit inserted
    bool m_unfiltered = false;  // the change under way is left as it is (undo, redo, own paste)
    bool m_pasting = false;     // the change under way is pasted or dropped text
    bool m_frontQueued = false;
    QObject* m_contextMenuFront = nullptr;
};
