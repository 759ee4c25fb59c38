/*
 * MessageBox first offers the box to the weak ScriptedMessageBoxAnswer hook, then gives the escape
 * answer when no modal dialog can be shown. Otherwise ShowBox builds and runs a QMessageBox. The
 * style's low four bits choose the buttons and the next four choose the icon. ShowBox maps the
 * clicked standard button back to its ID* answer.
 */
#include "platform/widgets/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QtGlobal>

#include "platform/win_types.h"

namespace qnk {

namespace {

enum class Buttons { Ok, OkCancel, YesNoCancel, YesNo };

Buttons ButtonsOf(unsigned style)
{
    switch (style & 0x0Fu) {
    case MB_OKCANCEL: return Buttons::OkCancel;
    case MB_YESNOCANCEL: return Buttons::YesNoCancel;
    case MB_YESNO: return Buttons::YesNo;
    default: return Buttons::Ok;  // MB_OK and the kinds this program never asks for
    }
}

int DefaultAnswer(Buttons b)
{
    // This matches ShowBox, whose first choice is the default button: Yes for the yes/no kinds and
    // OK for the others.
    return (b == Buttons::YesNoCancel || b == Buttons::YesNo) ? IDYES : IDOK;
}

// The answer a box gives when it is dismissed without a button (Esc, close box).
int EscapeAnswer(Buttons b)
{
    switch (b) {
    case Buttons::Ok: return IDOK;
    // A Yes/No box has no Cancel, so Esc answers No.
    case Buttons::YesNo: return IDNO;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel: return IDCANCEL;
    }
    // Reached only for a value outside the enum.
    return IDCANCEL;
}

QMessageBox::Icon IconOf(unsigned style)
{
    switch (style & 0xF0u) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int ShowBox(QWidget* owner, const QString& text, const QString& caption, unsigned style)
{
    const Buttons kind = ButtonsOf(style);
    QMessageBox box(owner);
    box.setTextFormat(Qt::PlainText);  // device and table texts are never markup
    box.setText(text);
    box.setWindowTitle(caption);
    box.setIcon(IconOf(style));

    struct Choice { QMessageBox::StandardButton button; int answer; };
    // There are at most three buttons, and choices[0] becomes the default.
    Choice choices[3];
    int count = 0;
    switch (kind) {
    case Buttons::Ok:
        choices[count++] = {QMessageBox::Ok, IDOK};
        break;
    case Buttons::OkCancel:
        choices[count++] = {QMessageBox::Ok, IDOK};
        choices[count++] = {QMessageBox::Cancel, IDCANCEL};
        break;
    case Buttons::YesNoCancel:
        choices[count++] = {QMessageBox::Yes, IDYES};
        choices[count++] = {QMessageBox::No, IDNO};
        choices[count++] = {QMessageBox::Cancel, IDCANCEL};
        break;
    case Buttons::YesNo:
        choices[count++] = {QMessageBox::Yes, IDYES};
        choices[count++] = {QMessageBox::No, IDNO};
        break;
    }
    QMessageBox::StandardButtons buttons;
    for (int i = 0; i < count; ++i)
        buttons |= choices[i].button;
    box.setStandardButtons(buttons);
    box.setDefaultButton(choices[0].button);
    const int escape = EscapeAnswer(kind);
    // Each kind has a choice whose answer equals its escape answer, so Esc always maps to a
    // button; for an OK box Esc answers OK.
    for (int i = 0; i < count; ++i) {
        if (choices[i].answer == escape)
            box.setEscapeButton(choices[i].button);
    }

    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    for (int i = 0; i < count; ++i) {
        if (clicked && clicked == box.button(choices[i].button))
            return choices[i].answer;
    }
    // A box that ended with no clicked button gives the escape answer.
    return escape;
}

}  // namespace

// A strong definition linked in elsewhere takes this one's place; this one never answers, so every
// box is shown.
__attribute__((weak)) std::optional<int> ScriptedMessageBoxAnswer(const MessageBoxRecord&, int)
{
    return std::nullopt;
}

int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned style)
{
    const Buttons kind = ButtonsOf(style);
    // The hook runs before the interface check, so a script answers even where no dialog could be
    // shown.
    if (std::optional<int> scripted = ScriptedMessageBoxAnswer({owner, text, caption, style}, DefaultAnswer(kind)))
        return *scripted;
    // A box needs the widget application and its thread; anywhere else nobody can answer, so
    // the box counts as dismissed rather than confirmed.
    if (!CanShowModalDialogs()) {
        qWarning("MessageBox without a user interface: %s", qUtf8Printable(text));
        // For example, a Yes/No box here answers IDNO and an OK/Cancel box answers IDCANCEL.
        return EscapeAnswer(kind);
    }
    return ShowBox(owner, text, caption, style);
}

}  // namespace qnk
