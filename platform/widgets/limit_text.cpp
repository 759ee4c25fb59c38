/*
 * LimitText stores the limit as a dynamic property on the edit and installs one TextLimiter event
 * filter, which is parented to the edit and so is deleted with it. The filter catches the five
 * user input paths and works out the room left with Room. It then lets the event through when the
 * input fits, inserts the part that fits itself, or beeps and swallows the event. The paste paths
 * all end in PasteLimited, which inserts as much of the clipboard text as fits. A limit of 0 makes
 * the filter pass every event on, so removing the limit never uninstalls it.
 */
#include "platform/widgets/limit_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QVariant>

namespace qnk {
namespace {

// TextLimit reads the first property without the filter. The second property marks a filter as
// already installed, so a later LimitText call only changes the limit.
constexpr const char* kLimitProperty = "qnkTextLimit";
constexpr const char* kLimiterInstalledProperty = "qnkTextLimiter";

// How many more characters the user may insert, replacing the current selection when
// replacingSelection is set.
int Room(const QLineEdit* edit, bool replacingSelection)
{
    const int limit = TextLimit(edit);
    // For a limit of 10 and an 8-character text with 3 selected, the room is 10 - 5 = 5 when the
    // selection is replaced and 2 otherwise. The room is negative when program-set text already
    // exceeds the limit.
    const int kept = edit->text().size() - (replacingSelection ? edit->selectionLength() : 0);
    return limit - kept;
}

bool IsTypedText(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;  // Tab, Enter, Backspace and Ctrl+letter codes are keys, not text
    }
    return true;
}

void PasteLimited(QLineEdit* edit, QClipboard::Mode mode)
{
    // A read-only edit takes no paste and gives no beep.
    if (edit->isReadOnly())
        return;
    const QString text = QGuiApplication::clipboard()->text(mode);
    const int room = Room(edit, true);
    // An empty clipboard returns silently; a full edit beeps and inserts nothing.
    if (text.isEmpty() || room <= 0) {
        if (!text.isEmpty())
            QApplication::beep();
        return;
    }
    // insert replaces the selection, which is why Room counted the selection as freed.
    edit->insert(text.left(room));
}

bool IsLimitedEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::MouseButtonRelease:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

class TextLimiter : public QObject {
public:
    explicit TextLimiter(QLineEdit* edit) : QObject(edit), m_edit(edit) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The edit itself is only touched for the events it limits: while it is being destroyed
        // the filter still sees its last events, and by then it is no longer a line edit.
        if (watched != m_edit || !IsLimitedEvent(event->type()) || TextLimit(m_edit) <= 0 || m_edit->isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return OnKey(static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod:
            return OnInputMethod(static_cast<QInputMethodEvent*>(event));
        case QEvent::ContextMenu:
            return OnContextMenu(static_cast<QContextMenuEvent*>(event));
        case QEvent::MouseButtonRelease:
            return OnMouseRelease(static_cast<QMouseEvent*>(event));
        case QEvent::Drop:
            return OnDrop(static_cast<QDropEvent*>(event));
        default:
            return false;
        }
    }

private:
    bool OnKey(QKeyEvent* key)
    {
        if (key->matches(QKeySequence::Paste)) {
            PasteLimited(m_edit, QClipboard::Clipboard);
            return true;
        }
        // Shortcuts and non-text keys go to the edit unchanged, so keys such as select-all and
        // undo still work at the limit.
        if (!IsTypedText(key->text()) || (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        // A key that fits goes on to the edit; one that does not is refused whole.
        if (key->text().size() <= Room(m_edit, true))
            return false;
        QApplication::beep();
        return true;
    }

    bool OnInputMethod(QInputMethodEvent* im)
    {
        const QString commit = im->commitString();
        const int room = Room(m_edit, true);
        // A commit that fits passes on unchanged; a longer one is cut to the room and inserted
        // here in place of the event.
        if (commit.size() <= room)
            return false;
        if (room > 0)
            m_edit->insert(commit.left(room));
        else
            QApplication::beep();
        return true;
    }

    bool OnContextMenu(QContextMenuEvent* cm)
    {
        QMenu* menu = m_edit->createStandardContextMenu();
        if (!menu)
            return false;
        // The Paste entry is the action wired to QLineEdit::paste (Qt 6.4 wires it by name, later
        // versions may not); it pastes through the limit instead.
        QLineEdit* edit = m_edit;
        for (QAction* action : menu->actions()) {
            // A connection made by name is not removed by the pointer form, and the reverse also
            // holds, so both forms are tried. An action that had either connection is reconnected
            // to the limited paste.
            const bool byName = QObject::disconnect(action, SIGNAL(triggered()), edit, SLOT(paste()));
            const bool byPointer = QObject::disconnect(action, &QAction::triggered, edit, &QLineEdit::paste);
            if (byName || byPointer)
                QObject::connect(action, &QAction::triggered, edit, [edit] { PasteLimited(edit, QClipboard::Clipboard); });
        }
        // popup returns at once, so the menu frees itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(cm->globalPos());
        return true;
    }

    bool OnMouseRelease(QMouseEvent* mouse)
    {
        // Middle-click paste exists only where the clipboard supports a selection; elsewhere the
        // release goes to the edit.
        if (mouse->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        // Deselecting first makes the paste insert at the cursor, and Room then counts the whole
        // text as kept.
        m_edit->deselect();
        PasteLimited(m_edit, QClipboard::Selection);
        return true;
    }

    bool OnDrop(QDropEvent* drop)
    {
        const QMimeData* mime = drop->mimeData();
        // A drop inserts without replacing the selection. A drop that fits goes through; one that
        // does not is refused whole rather than cut.
        if (!mime || !mime->hasText() || mime->text().size() <= Room(m_edit, false))
            return false;
        // ignore leaves the drop unaccepted, so the drag source sees that nothing was taken.
        drop->ignore();
        QApplication::beep();
        return true;
    }

    QLineEdit* m_edit;
};

}  // namespace

void LimitText(QLineEdit* edit, int maxChars)
{
    if (!edit)
        return;
    // A negative limit is stored as 0, which the filter treats as no limit.
    edit->setProperty(kLimitProperty, maxChars > 0 ? maxChars : 0);
    if (maxChars > 0 && !edit->property(kLimiterInstalledProperty).toBool()) {
        edit->installEventFilter(new TextLimiter(edit));
        edit->setProperty(kLimiterInstalledProperty, true);
    }
}

int TextLimit(const QLineEdit* edit)
{
    // A null edit, or an edit that never got the property, gives 0 because toInt of an invalid
    // QVariant is 0.
    return edit ? edit->property(kLimitProperty).toInt() : 0;
}

}  // namespace qnk
