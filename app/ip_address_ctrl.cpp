/*
 * Implements CMyIPAddressCtrl, an IPv4 entry built from four frameless line edits, with dot labels
 * between them, inside one frame the control paints itself. The control is the event filter of
 * each field. A key press is first sent back through the control so the window's key preview can
 * take it; then OnFieldKey filters digits, separators, navigation and paste, and OnFieldEdited
 * clamps the value to 255 and moves on after three digits. Fields take focus only by click and
 * focusInEvent passes the control's focus to a field, while Tab leaves the whole control. The
 * getters read each field's leading digits clamped to 255 and count the non-blank fields; the
 * setters write decimal text.
 */
#include "app/ip_address_ctrl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "app/dialog_key_edit.h"

namespace {

constexpr int kMaxOctet = 255;

// Reads leading decimal digits up to the first non-digit. The running value is capped at 1000 so a
// long text cannot overflow, then clamped to 255: "300" gives 255, "12a" gives 12 and "" gives 0.
int FieldValue(const QLineEdit* field)
{
    int value = 0;
    for (QChar c : field->text()) {
        if (c < u'0' || c > u'9')
            break;
        value = std::min(value * 10 + (c.unicode() - u'0'), 1000);
    }
    return std::min(value, kMaxOctet);
}

// Tests the usual paste chords directly as well as the platform's Paste sequence.
bool IsPasteKey(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers mods = key->modifiers();
    if ((mods & Qt::ControlModifier) && key->key() == Qt::Key_V)
        return true;
    if ((mods & Qt::ShiftModifier) && key->key() == Qt::Key_Insert)
        return true;
    return key->matches(QKeySequence::Paste);
}

}  // namespace

CMyIPAddressCtrl::CMyIPAddressCtrl(QWidget* parent) : QWidget(parent)
{
    // The control itself is the tab stop; focusInEvent then hands the focus to a field.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    for (int i = 0; i < kFields; ++i) {
        auto* field = new QLineEdit(this);
        field->setFrame(false);
        field->setAlignment(Qt::AlignCenter);
        field->setMaxLength(3);  // only the control sets longer texts than a user could type
        // Click-only focus on the fields makes Tab from outside land on the control, not on a
        // field.
        field->setFocusPolicy(Qt::ClickFocus);
        field->setContextMenuPolicy(Qt::NoContextMenu);
        field->setAcceptDrops(false);
        field->setAttribute(Qt::WA_InputMethodEnabled, false);
        // Every event of a field passes through eventFilter before the field sees it.
        field->installEventFilter(this);
        // textEdited fires only for user edits, so SetAddress and the clamping in OnFieldEdited do
        // not start another round of clamping or auto-advance.
        connect(field, &QLineEdit::textEdited, this, [this, i] { OnFieldEdited(i); });
        // changed is emitted for any text change, whether the user or SetAddress made it.
        connect(field, &QLineEdit::textChanged, this, &CMyIPAddressCtrl::changed);
        m_fields[static_cast<std::size_t>(i)] = field;
        // Three dots, one between each pair of neighbouring fields.
        if (i + 1 < kFields) {
            auto* dot = new QLabel(QStringLiteral("."), this);
            dot->setAlignment(Qt::AlignCenter);
            dot->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_dots[static_cast<std::size_t>(i)] = dot;
        }
    }
    // Filled with the Base role, as an edit is, because the fields have no frame of their own.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    LayoutFields();
}

QLineEdit* CMyIPAddressCtrl::Field(int field) const
{
    // An index out of range gives null, which IsFieldBlank treats as blank.
    return field >= 0 && field < kFields ? m_fields[static_cast<std::size_t>(field)] : nullptr;
}

CMyIPAddressCtrl* CMyIPAddressCtrl::ControlOf(QWidget* widget)
{
    // Takes the control itself or one of its direct children, such as a field, so code that only
    // holds a field can reach the control.
    if (auto* control = qobject_cast<CMyIPAddressCtrl*>(widget))
        return control;
    return widget ? qobject_cast<CMyIPAddressCtrl*>(widget->parentWidget()) : nullptr;
}

int CMyIPAddressCtrl::GetAddress(std::uint8_t& f0, std::uint8_t& f1, std::uint8_t& f2, std::uint8_t& f3) const
{
    std::array<std::uint8_t*, kFields> out{&f0, &f1, &f2, &f3};
    int filled = 0;
    for (int i = 0; i < kFields; ++i) {
        *out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(FieldValue(Field(i)));
        // A field counts as filled when its text is not empty, even when its value is 0.
        if (!IsFieldBlank(i))
            ++filled;
    }
    return filled;
}

int CMyIPAddressCtrl::GetAddress(std::uint32_t& address) const
{
    std::uint8_t f[kFields] = {};
    const int filled = GetAddress(f[0], f[1], f[2], f[3]);
    address = (std::uint32_t{f[0]} << 24) | (std::uint32_t{f[1]} << 16) | (std::uint32_t{f[2]} << 8) | f[3];
    return filled;
}

void CMyIPAddressCtrl::SetAddress(std::uint8_t f0, std::uint8_t f1, std::uint8_t f2, std::uint8_t f3)
{
    const std::array<std::uint8_t, kFields> values{f0, f1, f2, f3};
    // setText emits textChanged, and so changed, but not textEdited.
    for (int i = 0; i < kFields; ++i)
        Field(i)->setText(QString::number(values[static_cast<std::size_t>(i)]));
}

void CMyIPAddressCtrl::SetAddress(std::uint32_t address)
{
    // The reverse of the packing in GetAddress; each cast keeps the low 8 bits of its shift.
    SetAddress(static_cast<std::uint8_t>(address >> 24), static_cast<std::uint8_t>(address >> 16),
               static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address));
}

bool CMyIPAddressCtrl::IsFieldBlank(int field) const
{
    const QLineEdit* edit = Field(field);
    return !edit || edit->text().isEmpty();
}

bool CMyIPAddressCtrl::IsBlank() const
{
    for (int i = 0; i < kFields; ++i) {
        if (!IsFieldBlank(i))
            return false;
    }
    return true;
}

void CMyIPAddressCtrl::ClearAddress()
{
    for (QLineEdit* field : m_fields)
        field->clear();
}

void CMyIPAddressCtrl::SetFieldFocus(int field)
{
    // A negative index goes to the first field. An index past the last picks the first blank
    // field, or field 0 when every field is filled.
    if (field < 0)
        field = 0;
    if (field >= kFields) {
        field = 0;
        for (int i = 0; i < kFields; ++i) {
            if (IsFieldBlank(i)) {
                field = i;
                break;
            }
        }
    }
    FocusField(field, true);
}

void CMyIPAddressCtrl::FocusField(int field, bool selectAll)
{
    QLineEdit* edit = Field(field);
    if (!edit)
        return;
    edit->setFocus(Qt::OtherFocusReason);
    if (selectAll)
        edit->selectAll();
}

void CMyIPAddressCtrl::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    FocusField(0, true);  // the control's focus lives in its fields
}

int CMyIPAddressCtrl::FieldIndex(const QObject* object) const
{
    for (int i = 0; i < kFields; ++i) {
        if (m_fields[static_cast<std::size_t>(i)] == object)
            return i;
    }
    return -1;
}

void CMyIPAddressCtrl::LeaveControl(bool previous)
{
    // As the dialog manager does for the control's fields: the next (previous) tab stop of the
    // window around the control.
    qnk::NextDialogControl(parentWidget() ? parentWidget() : window(), previous);
}

bool CMyIPAddressCtrl::eventFilter(QObject* watched, QEvent* event)
{
    // Events of objects that are not fields go to the base filter.
    const int field = FieldIndex(watched);
    if (field < 0)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // No context menu, and no paste of the selection by the middle button.
        return mouse->button() == Qt::RightButton || mouse->button() == Qt::MiddleButton;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        update();  // the frame shows where the focus is
        return false;
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::DragEnter:
    case QEvent::InputMethod:
        // Context menus, drops, drags and input-method text are all swallowed, so only filtered
        // keys can change a field.
        return true;
    case QEvent::ShortcutOverride:
        if (IsPasteKey(static_cast<QKeyEvent*>(event))) {
            event->accept();  // the paste key stays with the field, which then refuses it
            return true;
        }
        return false;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // m_forwarding blocks re-entry. The re-sent key reaches event() below, which sets
        // m_reachedSelf and stops the key there. If a filter in front of the control takes the key
        // first, m_reachedSelf stays false and the key is dropped.
        if (!m_forwarding) {
            // The window's key preview sees the key with the control as its target first.
            m_forwarding = true;
            m_reachedSelf = false;
            QCoreApplication::sendEvent(this, key);
            m_forwarding = false;
            if (!m_reachedSelf)
                return true;  // consumed by the window
        }
        return OnFieldKey(field, key);
    }
    default:
        return false;
    }
}

bool CMyIPAddressCtrl::event(QEvent* e)
{
    // Only while forwarding; at any other time key presses go to the base class.
    if (m_forwarding && e->type() == QEvent::KeyPress) {
        m_reachedSelf = true;  // nothing in front of the control took the key
        return true;
    }
    return QWidget::event(e);
}

void CMyIPAddressCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    // Drawn as a line-edit frame around all four frameless fields.
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    // The focus is in one of the fields; the frame around them all shows it.
    if (const QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        frame.state |= QStyle::State_HasFocus;
    style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &painter, this);
}

void CMyIPAddressCtrl::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // A disabled control takes the window colour, as a disabled edit does.
    if (e->type() == QEvent::EnabledChange)
        setBackgroundRole(isEnabled() ? QPalette::Base : QPalette::Window);
}

bool CMyIPAddressCtrl::OnFieldKey(int field, QKeyEvent* key)
{
    QLineEdit* edit = Field(field);
    // Paste is refused here as well, because the ShortcutOverride handling only keeps the key with
    // the field.
    if (IsPasteKey(key))
        return true;
    // The keypad modifier is removed so keypad keys compare like the main keys.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Ctrl or Alt with Tab is left to the field.
        if (mods & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        LeaveControl(key->key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Not the field's: the key goes to the window around the control.
        key->ignore();
        if (QWidget* owner = parentWidget())
            QCoreApplication::sendEvent(owner, key);
        return true;
    case Qt::Key_Backspace:
        // Backspace in an empty field deletes the last digit of the previous field and puts the
        // cursor there. With 192|168| and field 2 empty, 168 becomes 16.
        if (edit->text().isEmpty() && field > 0) {
            QLineEdit* previous = Field(field - 1);
            FocusField(field - 1, false);
            previous->end(false);
            previous->backspace();
            return true;
        }
        return false;
    case Qt::Key_Left:
        // Left at the very start of a field, with no selection and no modifiers, moves to the end
        // of the previous field; Shift+Left stays inside the field.
        if (mods == Qt::NoModifier && edit->cursorPosition() == 0 && !edit->hasSelectedText() && field > 0) {
            FocusField(field - 1, false);
            Field(field - 1)->end(false);
            return true;
        }
        return false;
    case Qt::Key_Right:
        // Right at the very end, with no selection and no modifiers, moves to the start of the
        // next field.
        if (mods == Qt::NoModifier && edit->cursorPosition() == edit->text().size() && !edit->hasSelectedText() &&
            field + 1 < kFields) {
            FocusField(field + 1, false);
            Field(field + 1)->home(false);
            return true;
        }
        return false;
    default:
        break;
    }
    const QString text = key->text();
    // Keys without text, keys with Ctrl or Meta, and control characters go to the field unchanged.
    if (text.isEmpty() || (mods & (Qt::ControlModifier | Qt::MetaModifier)) || text.at(0).unicode() < 0x20)
        return false;  // moving, selecting, deleting, copying
    const QChar c = text.at(0);
    // A dot or a space acts as the separator and is never typed. It moves to the next field,
    // selecting that field's text, but only from a non-empty field without a selection.
    if (c == u'.' || c == u' ') {
        if (!edit->text().isEmpty() && !edit->hasSelectedText() && field + 1 < kFields)
            FocusField(field + 1, true);
        return true;
    }
    // Any other non-digit, or a key that yields more than one character, is dropped.
    if (c < u'0' || c > u'9' || text.size() != 1)
        return true;  // nothing else belongs in an address
    // A full field takes no further digit unless a selection is there to be replaced.
    if (edit->text().size() >= 3 && !edit->hasSelectedText())
        return true;
    return false;
}

void CMyIPAddressCtrl::OnFieldEdited(int field)
{
    QLineEdit* edit = Field(field);
    const QString text = edit->text();
    int value = 0;
    // Capped at 1000 while accumulating, as FieldValue does, so a long text cannot overflow.
    for (QChar c : text)
        value = std::min(value * 10 + (c.unicode() - u'0'), 1000);
    // A value above 255 becomes 255 with a beep, so typing 300 leaves 255. setText does not emit
    // textEdited, so this does not re-enter.
    if (value > kMaxOctet) {
        edit->setText(QString::number(kMaxOctet));
        QApplication::beep();
    }
    // After the third digit, with the cursor at the end, focus moves to the next field with its
    // text selected, but only when this field has the focus.
    if (text.size() == 3 && edit->cursorPosition() == 3 && field + 1 < kFields && edit->hasFocus())
        FocusField(field + 1, true);
}

void CMyIPAddressCtrl::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    LayoutFields();
}

void CMyIPAddressCtrl::LayoutFields()
{
    // The dot's width follows the font but is at least 4 pixels.
    const int dotWidth = std::max(4, fontMetrics().horizontalAdvance(QLatin1Char('.')) + 2);
    // A 2-pixel inset keeps the fields inside the painted frame.
    const QRect inner = rect().adjusted(2, 2, -2, -2);
    // The rest is split evenly: an inner width of 120 with dots 6 wide gives (120 - 18) / 4 = 25
    // pixels per field. Pixels left over by the division stay empty at the right.
    const int fieldWidth = std::max(1, (inner.width() - dotWidth * (kFields - 1)) / kFields);
    int x = inner.left();
    for (int i = 0; i < kFields; ++i) {
        m_fields[static_cast<std::size_t>(i)]->setGeometry(x, inner.top(), fieldWidth, inner.height());
        x += fieldWidth;
        if (i + 1 < kFields) {
            m_dots[static_cast<std::size_t>(i)]->setGeometry(x, inner.top(), dotWidth, inner.height());
            x += dotWidth;
        }
    }
}
