#include "platform/widgets/dialog_base.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include "platform/widgets/dlg_item.h"
#include "platform/win_types.h"

namespace qnk {

DialogBase::DialogBase(QWidget* parent) : QDialog(parent), DialogCore(this) {}

DialogBase::~DialogBase() = default;

std::deque<DialogBase::ModalScript>& DialogBase::ModalScripts()
{
    static std::deque<ModalScript> scripts;
    return scripts;
}

int DialogBase::DoModal()
{
    m_ended = false;
    m_modalResult = IDCANCEL;
    Initialise();
    if (m_ended)
        return m_modalResult;
    if (!ModalScripts().empty()) {
        ModalScript script = std::move(ModalScripts().front());
        ModalScripts().pop_front();
        show();
        script(*this);
        if (!m_ended)
            EndDialog(IDCANCEL);
        hide();
        return m_modalResult;
    }
    exec();
    return m_modalResult;
}

void DialogBase::EndDialog(int result)
{
    m_modalResult = result;
    m_ended = true;
    done(result);
}

void DialogBase::SetOkButton(int okId)
{
    m_okId = okId;
}

void DialogBase::SetEnterPostsOk(int okId, int cancelId)
{
    m_enterOkId = okId;
    m_enterCancelId = cancelId;
}

void DialogBase::setVisible(bool visible)
{
    // Before the window exists, so that the window manager gets the fixed size with it.
    if (visible && m_fixedFrame)
        setFixedSize(size());
    QDialog::setVisible(visible);
}

void DialogBase::accept()
{
    SendCommand(IDOK);
}

void DialogBase::reject()
{
    SendCommand(IDCANCEL);
}

bool DialogBase::OnInitDialog()
{
    return true;
}

void DialogBase::OnOK()
{
    EndDialog(IDOK);
}

void DialogBase::OnCancel()
{
    EndDialog(IDCANCEL);
}

bool DialogBase::DefaultCommand(int id)
{
    if (id == IDOK) {
        OnOK();
        return true;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

bool DialogBase::PreTranslateKey(QObject*, QKeyEvent* key)
{
    if (m_enterOkId == 0 || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
        return false;
    QWidget* focus = focusWidget();
    if (m_enterCancelId != 0 && focus && focus == GetDlgItem(m_enterCancelId))
        return false;  // Enter on Cancel presses Cancel
    PostCommand(m_enterOkId);
    return true;
}

bool DialogBase::event(QEvent* e)
{
    if (DispatchEvent(e))
        return true;
    return QDialog::event(e);
}

namespace {

// A multi-line edit keeps Enter for a new line.
bool TakesEnterItself(const QWidget* focus)
{
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(focus))
        return !plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(focus))
        return !rich->isReadOnly();
    return false;
}

QPushButton* Pressable(QWidget* control)
{
    auto* button = qobject_cast<QPushButton*>(control);
    return button && DialogCore::IsShown(button) && button->isEnabled() ? button : nullptr;
}

}  // namespace

QPushButton* DialogBase::EnterButton(QWidget* focus) const
{
    if (m_enterOkId != 0) {
        // Enter posts OK from everywhere but the Cancel button, which it presses.
        QWidget* cancel = m_enterCancelId != 0 ? GetDlgItem(m_enterCancelId) : nullptr;
        return qobject_cast<QPushButton*>(focus && focus == cancel ? cancel : GetDlgItem(m_enterOkId));
    }
    if (QPushButton* button = Pressable(focus))
        return button;
    if (TakesEnterItself(focus))
        return nullptr;
    if (QPushButton* button = Pressable(TemplateDefaultButton()))
        return button;
    return Pressable(GetDlgItem(m_okId != 0 ? m_okId : IDOK));
}

void DialogBase::keyPressEvent(QKeyEvent* key)
{
    // Keys the focused control left alone. Enter: the button EnterButton names, which is the one
    // drawn as the default, or nothing (never the base's OnOK past the dialog's own OK button,
    // which would end the dialog without its checks and store); Esc: the Cancel command.
    if (key->modifiers() == Qt::NoModifier || (key->modifiers() == Qt::KeypadModifier && key->key() == Qt::Key_Enter)) {
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (QPushButton* button = Pressable(EnterButton(focusWidget())))
                button->click();
            return;
        }
        if (key->key() == Qt::Key_Escape) {
            SendCommand(IDCANCEL);
            return;
        }
    }
    QDialog::keyPressEvent(key);
}

}  // namespace qnk
