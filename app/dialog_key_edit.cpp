/*
 * Provides dialog-style focus stepping and a line edit that filters its input through two hooks.
 * Key presses first pass HandleDialogKey in event(), which turns Tab, Enter and Esc into posted
 * events for the dialog; keyPressEvent then asks CharTyped about editing keys and typed
 * characters. Any other user edit is caught in OnTextEdited, which compares the new text with
 * m_lastText and runs the inserted part through CharInserted. The flags m_unfiltered and m_pasting
 * are set only around a base-class call and then restored; they tell OnTextEdited to leave a
 * change alone or to drop only control codes.
 */
#include "app/dialog_key_edit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

#include "platform/widgets/limit_text.h"

namespace qnk {

// Walks the focus chain from the focus widget, or from dialog when the focus is outside it, and
// stops at the first visible, enabled widget that takes Tab focus; a full round back to the start
// leaves the focus where it was. Widgets with a focus proxy are skipped.
void NextDialogControl(QWidget* dialog, bool previous)
{
    if (!dialog)
        return;
    QWidget* focus = QApplication::focusWidget();
    QWidget* start = focus && dialog->isAncestorOf(focus) ? focus : dialog;
    for (QWidget* w = previous ? start->previousInFocusChain() : start->nextInFocusChain(); w && w != start;
         w = previous ? w->previousInFocusChain() : w->nextInFocusChain()) {
        if (!dialog->isAncestorOf(w) || w->isAncestorOf(start) || w->focusProxy())
            continue;
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(previous ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return;
        }
    }
}

void PostNextDialogControl(QWidget* dialog, bool previous)
{
    if (!dialog)
        return;
    // Queued, the step runs after the current event has been handled; dialog is the call's context
    // object.
    QMetaObject::invokeMethod(dialog, [dialog, previous] { NextDialogControl(dialog, previous); }, Qt::QueuedConnection);
}

}  // namespace qnk

namespace {

// A one-line field holds no line breaks, tabs or other control codes, whatever it is pasted.
bool IsLineChar(QChar c)
{
    // Tab (0x09), line feed (0x0A) and DEL (0x7F) fail; any character from space up passes,
    // non-ASCII included.
    return c.unicode() >= 0x20 && c.unicode() != 0x7f;
}

// Middle click pastes the selection where the system has one.
bool PastesSelection(const QMouseEvent* mouse)
{
    return mouse->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection();
}

// Puts the edit's own context menu in front of every event filter installed after the edit was
// made (the edit limit's among them), so that Copy and Cut stay refused where the edit refuses them
// and pasted text is inserted as pasted, not sent through the character rules.
class ContextMenuFront : public QObject {
public:
    explicit ContextMenuFront(CDialogKeyEdit* edit) : QObject(edit), m_edit(edit) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_edit)
            return false;
        if (event->type() == QEvent::ContextMenu) {
            m_edit->ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
            m_edit->PasteKey();
            return true;
        }
        // The selection is dropped first because insert replaces selected text; the middle-click
        // paste then goes in at the cursor.
        if (event->type() == QEvent::MouseButtonRelease && !m_edit->isReadOnly() &&
            PastesSelection(static_cast<QMouseEvent*>(event))) {
            m_edit->deselect();
            m_edit->PasteWithinLimit(QClipboard::Selection);
            return true;
        }
        return false;
    }

private:
    CDialogKeyEdit* m_edit;
};

bool IsUndoKey(const QKeyEvent* key)
{
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo);
}

}  // namespace

CDialogKeyEdit::CDialogKeyEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &CDialogKeyEdit::OnTextEdited);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { m_lastText = text; });
}

CDialogKeyEdit::~CDialogKeyEdit() = default;

QWidget* CDialogKeyEdit::Owner() const
{
    return parentWidget();
}

bool CDialogKeyEdit::HandleDialogKey(QKeyEvent* key)
{
    // The keypad flag is masked off so keypad Enter counts as Enter; any Ctrl, Alt or Meta leaves
    // the key to normal handling.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        qnk::PostNextDialogControl(m_pTabTarget ? m_pTabTarget : parentWidget(),
                                   key->key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // As if the field had been left and entered again (its focus-loss handling runs), then
        // Enter goes to the window around it.
        QCoreApplication::postEvent(this, new QFocusEvent(QEvent::FocusOut, Qt::OtherFocusReason));
        QCoreApplication::postEvent(this, new QFocusEvent(QEvent::FocusIn, Qt::OtherFocusReason));
        if (QWidget* owner = Owner())
            QCoreApplication::postEvent(owner, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
        return true;
    case Qt::Key_Escape:
        if (QWidget* owner = Owner())
            QCoreApplication::postEvent(owner, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        return true;
    default:
        return false;
    }
}

bool CDialogKeyEdit::event(QEvent* e)
{
    if (e->type() == QEvent::KeyPress && HandleDialogKey(static_cast<QKeyEvent*>(e)))
        return true;
    if (e->type() == QEvent::ChildAdded && !m_frontQueued) {
        // A filter object made for this edit (the edit limit's) is its child: once it is
        // installed, the context-menu filter goes before it again.
        m_frontQueued = true;
        QMetaObject::invokeMethod(this, [this] { m_frontQueued = false; BringContextMenuToFront(); }, Qt::QueuedConnection);
    }
    if (e->type() == QEvent::ShortcutOverride) {
        // Enter and Esc belong to the edit, before any shortcut of the window.
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Escape || k == Qt::Key_Return || k == Qt::Key_Enter) {
            // Accepting the override makes Qt deliver these keys to the edit as key presses
            // instead of firing a matching shortcut.
            e->accept();
            return true;
        }
    }
    return QLineEdit::event(e);
}

void CDialogKeyEdit::keyPressEvent(QKeyEvent* key)
{
    char16_t code = 0;
    if (key->matches(QKeySequence::Copy))
        code = kCharCopy;
    else if (key->matches(QKeySequence::Cut))
        code = kCharCut;
    else if (key->matches(QKeySequence::Paste))
        code = kCharPaste;
    else if (key->matches(QKeySequence::Undo))
        code = kCharUndo;
    else if (key->key() == Qt::Key_Backspace)
        code = kCharBackspace;
    // An editing key that CharTyped refuses is accepted and dropped, so neither the base class nor
    // the window sees it.
    if (code != 0) {
        if (!CharTyped(code)) {
            key->accept();
            return;
        }
        if (code == kCharPaste) {
            PasteWithinLimit();  // CharTyped has passed it
            key->accept();
            return;
        }
        const bool wasUnfiltered = m_unfiltered;
        m_unfiltered = code == kCharUndo;  // an undo brings back what was there, filtered or not
        QLineEdit::keyPressEvent(key);
        m_unfiltered = wasUnfiltered;
        return;
    }
    // Undo was mapped above, so what reaches here is a redo key; it runs unfiltered, without a
    // CharTyped test.
    if (IsUndoKey(key)) {
        const bool wasUnfiltered = m_unfiltered;
        m_unfiltered = true;
        QLineEdit::keyPressEvent(key);
        m_unfiltered = wasUnfiltered;
        return;
    }
    const QString text = key->text();
    // Ctrl or Meta chords and any text holding a control code are not typed characters.
    bool printable = !text.isEmpty() && !(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    for (QChar c : text)
        printable = printable && c.unicode() >= 0x20 && c.unicode() != 0x7f;
    if (!printable) {
        QLineEdit::keyPressEvent(key);  // moving, Delete, selecting: no character
        return;
    }
    QString accepted;
    for (QChar c : text) {
        if (CharTyped(c.unicode()))
            accepted += c;
    }
    // Example: a key press carries "a1" and CharTyped refuses "1": "a" is inserted by hand and the
    // key accepted, so "1" never arrives.
    if (accepted == text) {
        QLineEdit::keyPressEvent(key);
    } else {
        if (!accepted.isEmpty())
            insert(accepted);
        key->accept();
    }
}

QMenu* CDialogKeyEdit::CreateContextMenu()
{
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions()) {
        // Each standard action is recognised by the slot it was connected to; disconnect returns
        // true only where that connection existed, and the action is then reconnected or disabled.
        const bool copies = QObject::disconnect(action, SIGNAL(triggered()), this, SLOT(copy()));
        const bool cuts = QObject::disconnect(action, SIGNAL(triggered()), this, SLOT(cut()));
        if (copies || cuts) {
            if (AllowsCopy() && copies)
                QObject::connect(action, &QAction::triggered, this, &QLineEdit::copy);
            else if (AllowsCopy())
                QObject::connect(action, &QAction::triggered, this, &QLineEdit::cut);
            else
                action->setEnabled(false);
            continue;
        }
        const bool pastesByName = QObject::disconnect(action, SIGNAL(triggered()), this, SLOT(paste()));
        const bool pastesByPointer = QObject::disconnect(action, &QAction::triggered, this, &QLineEdit::paste);
        if (pastesByName || pastesByPointer) {
            // Paste from the menu goes through PasteWithinLimit, so the limit is kept and only
            // control codes are dropped.
            QObject::connect(action, &QAction::triggered, this, [this] { PasteWithinLimit(); });
            continue;
        }
        const bool undoes = QObject::disconnect(action, SIGNAL(triggered()), this, SLOT(undo()));
        const bool redoes = QObject::disconnect(action, SIGNAL(triggered()), this, SLOT(redo()));
        if (undoes || redoes) {
            QObject::connect(action, &QAction::triggered, this, [this, undoes] {
                const bool wasUnfiltered = m_unfiltered;
                m_unfiltered = true;
                if (undoes)
                    undo();
                else
                    redo();
                m_unfiltered = wasUnfiltered;
            });
        }
    }
    return menu;
}

void CDialogKeyEdit::ShowContextMenu(const QPoint& globalPos)
{
    QMenu* menu = CreateContextMenu();
    if (!menu)
        return;
    // popup does not block; the menu deletes itself once it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

void CDialogKeyEdit::contextMenuEvent(QContextMenuEvent* e)
{
    ShowContextMenu(e->globalPos());
}

void CDialogKeyEdit::mouseReleaseEvent(QMouseEvent* e)
{
    const bool wasPasting = m_pasting;
    // Only a middle click that pastes the selection marks the change as pasted; the old value is
    // put back afterwards, so nested calls keep theirs.
    m_pasting = PastesSelection(e);
    QLineEdit::mouseReleaseEvent(e);
    m_pasting = wasPasting;
}

void CDialogKeyEdit::dropEvent(QDropEvent* e)
{
    const bool wasPasting = m_pasting;
    m_pasting = true;
    QLineEdit::dropEvent(e);
    m_pasting = wasPasting;
}

void CDialogKeyEdit::BringContextMenuToFront()
{
    if (!m_contextMenuFront)
        m_contextMenuFront = new ContextMenuFront(this);
    installEventFilter(m_contextMenuFront);  // a filter installed again moves to the front
}

void CDialogKeyEdit::PasteKey()
{
    if (CharTyped(kCharPaste))
        PasteWithinLimit();
}

void CDialogKeyEdit::PasteWithinLimit(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const QString clip = QGuiApplication::clipboard()->text(mode);
    // Pasted text is not held to the character rules: the dialog's validation tests the field.
    QString insertion;
    for (QChar c : clip) {
        if (IsLineChar(c))
            insertion += c;
    }
    // A limit of zero or less leaves the paste uncut. Example: limit 10, a text of 8 characters
    // with 3 selected: room is 10 - (8 - 3) = 5, so at most 5 characters go in; a text already
    // past the limit gives room below 0, clamped to 0.
    const int limit = qnk::TextLimit(this);
    if (limit > 0) {
        const qsizetype room = limit - (text().size() - selectedText().size());
        insertion = insertion.left(std::max<qsizetype>(room, 0));
    }
    if (insertion.isEmpty()) {
        // A clipboard whose text cannot go in at all beeps; an empty clipboard stays silent.
        if (!clip.isEmpty())
            QApplication::beep();
        return;
    }
    const bool wasUnfiltered = m_unfiltered;
    m_unfiltered = true;
    insert(insertion);
    m_unfiltered = wasUnfiltered;
}

void CDialogKeyEdit::OnTextEdited(const QString& text)
{
    if (m_unfiltered)
        return;
    // What the user's edit inserted: the text between the part both versions begin with and the
    // part both end with.
    const QString& before = m_lastText;
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(before.size(), text.size());
    while (prefix < shorter && before[prefix] == text[prefix])
        ++prefix;
    // The suffix may not reach into the prefix. Example: before "abc", after "aXYc": prefix 1,
    // suffix 1, inserted "XY".
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == text[text.size() - 1 - suffix])
        ++suffix;
    const QString inserted = text.mid(prefix, text.size() - prefix - suffix);
    // A pure deletion inserts nothing and is left as it is.
    if (inserted.isEmpty())
        return;
    QString kept = text.left(prefix);
    for (QChar c : inserted) {
        // Pasted or dropped text loses only control codes; typed or committed text is asked
        // character by character, each time with the text kept so far.
        if (m_pasting ? IsLineChar(c) : CharInserted(c.unicode(), kept))
            kept += c;
    }
    if (kept.size() == prefix + inserted.size())
        return;
    const int caret = static_cast<int>(kept.size());
    kept += text.right(suffix);
    // Blocked signals keep textChanged from updating m_lastText, so it is set by hand below;
    // setModified is needed because setText clears the modified flag.
    m_unfiltered = true;
    {
        // The change notification that follows this signal reports the corrected text once.
        const QSignalBlocker blocker(this);
        setText(kept);
        setCursorPosition(caret);
        setModified(true);
    }
    m_lastText = kept;
    m_unfiltered = false;
}
