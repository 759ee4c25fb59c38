#include "platform/widgets/dialog_core.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTreeView>
#include <QWidget>
#include <QtDebug>

#include "platform/widgets/control_names.h"
#include "platform/widgets/current_row_reports.h"
#include "platform/widgets/default_button.h"
#include "platform/widgets/dlg_item.h"
#include "platform/widgets/limit_text.h"
#include "platform/widgets/posted_message.h"
#include "platform/widgets/radio_groups.h"
#include "platform/thread_handover.h"
#include "platform/widgets/wheel_guard.h"

namespace qnk {
namespace {

// The event type of a posted command (PostCommand); outside the user-message range.
QEvent::Type PostedCommandType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

class PostedCommand : public QEvent {
public:
    explicit PostedCommand(int id) : QEvent(PostedCommandType()), m_id(id) {}
    int id() const { return m_id; }

private:
    int m_id;
};

// A control made of several fields (the IPv4 address control) reports its change as a whole
// through a changed() signal of its own.
constexpr const char* kChangedSignal = "changed()";

bool HasChangedSignal(const QWidget* control)
{
    return control && control->metaObject()->indexOfSignal(kChangedSignal) >= 0;
}

bool IsTextEdit(const QWidget* control)
{
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control) ||
           qobject_cast<const QTextEdit*>(control);
}

bool SendsChange(const QWidget* control)
{
    return IsTextEdit(control) || HasChangedSignal(control);
}

// Receives a changed() signal known only by name; a lambda cannot be connected to one.
class ChangeRelay : public QObject {
    Q_OBJECT

public:
    ChangeRelay(QObject* parent, std::function<void()> notify) : QObject(parent), m_notify(std::move(notify)) {}

public Q_SLOTS:
    void Relay() { m_notify(); }

private:
    std::function<void()> m_notify;
};

void ConnectChangedSignal(QWidget* control, QObject* context, std::function<void()> notify)
{
    const QMetaMethod signal = control->metaObject()->method(control->metaObject()->indexOfSignal(kChangedSignal));
    auto* relay = new ChangeRelay(context, std::move(notify));
    const QMetaMethod slot = relay->metaObject()->method(relay->metaObject()->indexOfSlot("Relay()"));
    QObject::connect(control, signal, relay, slot);
}

// The widgets of a template that carry an id, in template order.
std::vector<QWidget*> ControlsOf(const QWidget* self)
{
    std::vector<QWidget*> controls;
    for (QObject* child : self->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control && !control->isWindow() && CtrlId(control) != 0)
            controls.push_back(control);
    }
    return controls;
}

}  // namespace

std::vector<int>*& CommandSink()
{
    static std::vector<int>* sink = nullptr;
    return sink;
}

// Hands every key press of the dialog's controls to PreTranslateKey before the control sees it
// (then the arrow keys of a radio to its group), and reports every focus loss of a control.
class ControlEventFilter : public QObject {
public:
    ControlEventFilter(DialogCore* core, QObject* parent) : QObject(parent), m_core(core) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        HandOverAcquire(event);  // a message posted by the sense thread comes through here first
        switch (event->type()) {
        case QEvent::KeyPress: {
            // The dialog's own key handling first, then the dialog manager's arrows in a radio group.
            auto* key = static_cast<QKeyEvent*>(event);
            return m_core->PreTranslateKey(watched, key) || MoveInRadioGroup(watched, key);
        }
        case QEvent::Show:
            // A window shown with its focus set before it was active had no focus change yet.
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
                UpdateDefaultButton(static_cast<QWidget*>(watched));
                NameFollowsText(static_cast<QWidget*>(watched));  // its pages may have come after its title
            }
            return false;
        case QEvent::Move:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            // Which frame holds a control, and which label comes before it on the screen.
            if (watched != m_core->m_self)
                m_core->RenameControlsLater();
            return false;
        case QEvent::WindowTitleChange:
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
                NameFollowsText(static_cast<QWidget*>(watched));
            return false;
        case QEvent::FocusOut:
            if (watched->isWidgetType())
                m_core->ControlLostFocus(static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(event)->reason());
            return false;  // the control still does its own focus-out handling
        default:
            return false;
        }
    }

private:
    DialogCore* m_core;
};

DialogCore::DialogCore(QWidget* self) : m_self(self) {}

DialogCore::~DialogCore()
{
    // The controls outlive this part of the dialog: the focus control loses its focus while the
    // window deletes it, and that must reach no handler of a dialog that is half gone.
    delete m_controlFilter;
}

void DialogCore::AdoptTemplate()
{
    m_controls.clear();
    m_byId.clear();
    m_duplicateIds.clear();
    m_templateDefault = nullptr;
    FollowFocusWithDefaultButton();
    if (!m_controlFilter) {
        m_controlFilter = new ControlEventFilter(this, m_self);
        m_self->installEventFilter(m_controlFilter);
    }
    m_controls = ControlsOf(m_self);
    for (QWidget* control : m_controls) {
        const int id = CtrlId(control);
        if (!m_byId.emplace(id, control).second) {
            m_duplicateIds.push_back(id);
            Warn("template repeats control id", id);
        }
    }
    for (QWidget* control : m_controls) {
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setTextFormat(Qt::PlainText);
        if (auto* group = qobject_cast<QGroupBox*>(control); group && !group->isCheckable())
            group->setAttribute(Qt::WA_TransparentForMouseEvents);  // as HTTRANSPARENT: clicks reach the controls it frames
        if (NeedsWheelGuard(control))
            GuardWheel(control);
        if (auto* view = qobject_cast<QTreeView*>(control))
            ReportCurrentRowOnlyWithFocus(view);
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            if (button->isDefault() && !m_templateDefault)
                m_templateDefault = button;
            // The default follows the focus through EnterButton only.
            button->setAutoDefault(false);
        }
        control->installEventFilter(m_controlFilter);
    }
    m_radioGroups = BuildRadioGroups(m_controls, m_self);
    NameTemplateControls(m_controls);
    // The first control of each id is the one that notifies.
    for (const auto& [id, control] : m_byId)
        ConnectNotifications(control, id);
}

void DialogCore::RenameControlsLater()
{
    if (m_renamePending)
        return;
    m_renamePending = true;
    // Once for all the moves of a layout pass; dropped with the filter when the dialog goes.
    QMetaObject::invokeMethod(
        m_controlFilter,
        [this] {
            m_renamePending = false;
            // As they are now: the program may have deleted some.
            NameTemplateControls(ControlsOf(m_self));
        },
        Qt::QueuedConnection);
}

void DialogCore::ConnectNotifications(QWidget* control, int id)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QObject::connect(button, &QAbstractButton::clicked, m_self, [this, id] { SendCommand(id); });
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        QObject::connect(group, &QGroupBox::clicked, m_self, [this, id] { SendCommand(id); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        QObject::connect(edit, &QLineEdit::textChanged, m_self, [this, id] { m_map.Dispatch(Notification::Change, id); });
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        QObject::connect(plain, &QPlainTextEdit::textChanged, m_self, [this, id] { m_map.Dispatch(Notification::Change, id); });
    } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
        QObject::connect(rich, &QTextEdit::textChanged, m_self, [this, id] { m_map.Dispatch(Notification::Change, id); });
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // activated is the user's choice only; currentIndexChanged also fires for program-set
        // selections, which CBN_SELCHANGE never reports.
        QObject::connect(combo, &QComboBox::activated, m_self, [this, id] { m_map.Dispatch(Notification::SelChange, id); });
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
        // actionTriggered comes from the user's drag, keys, wheel and groove clicks, never from
        // setValue. It comes after the action moved the slider position but before the slider
        // takes that position as its value; the value is settled first, so that the handler reads
        // the new position from the control, as a trackbar's position reads inside WM_HSCROLL.
        QObject::connect(slider, &QAbstractSlider::actionTriggered, m_self, [this, id, slider] {
            slider->setValue(slider->sliderPosition());
            m_map.DispatchScroll(id, slider->value());
        });
    } else if (HasChangedSignal(control)) {
        ConnectChangedSignal(control, m_self, [this, id] { m_map.Dispatch(Notification::Change, id); });
    }
}

QWidget* DialogCore::GetDlgItem(int id) const
{
    const auto it = m_byId.find(id);
    if (it != m_byId.end() && it->second && it->second->parentWidget() == m_self)
        return it->second;
    // A control made after the template (or while there is none).
    return FindChildWithId(m_self, id);
}

bool DialogCore::IsShown(const QWidget* control)
{
    return control && !control->isHidden();
}

bool DialogCore::IsShown(int id) const
{
    return IsShown(GetDlgItem(id));
}

bool DialogCore::ShowItem(int id, bool show)
{
    QWidget* control = GetDlgItem(id);
    if (!control)
        return false;
    control->setVisible(show);
    return true;
}

bool DialogCore::EnableItem(int id, bool enable)
{
    QWidget* control = GetDlgItem(id);
    if (!control)
        return false;
    control->setEnabled(enable);
    return true;
}

bool DialogCore::IsItemEnabled(int id) const
{
    const QWidget* control = GetDlgItem(id);
    return control && !control->testAttribute(Qt::WA_ForceDisabled);
}

QString DialogCore::GetDlgItemText(int id) const
{
    return GetWindowText(GetDlgItem(id));
}

bool DialogCore::SetDlgItemText(int id, const QString& text)
{
    QWidget* control = GetDlgItem(id);
    return control && SetWindowText(control, text);
}

void DialogCore::CheckRadioButton(int firstId, int lastId, int checkId)
{
    // Uncheck first, so that a group never holds two checked buttons on the way.
    for (QWidget* control : m_controls) {
        const int id = CtrlId(control);
        auto* button = qobject_cast<QAbstractButton*>(control);
        if (button && id >= firstId && id <= lastId && id != checkId)
            SetButtonChecked(button, false);
    }
    if (checkId >= firstId && checkId <= lastId)
        CheckDlgButton(checkId, true);
}

int DialogCore::GetCheckedRadioButton(int firstId, int lastId) const
{
    for (const auto& [id, control] : m_byId) {
        if (id < firstId || id > lastId)
            continue;
        auto* button = qobject_cast<QAbstractButton*>(control);
        if (button && button->isChecked())
            return id;
    }
    return 0;
}

bool DialogCore::CheckDlgButton(int id, bool checked)
{
    auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id));
    if (!button || !button->isCheckable())
        return false;
    SetButtonChecked(button, checked);
    return true;
}

bool DialogCore::IsDlgButtonChecked(int id) const
{
    auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id));
    return button && button->isChecked();
}

QButtonGroup* DialogCore::RadioGroupOf(int id) const
{
    auto* radio = qobject_cast<QRadioButton*>(GetDlgItem(id));
    return radio ? radio->group() : nullptr;
}

bool DialogCore::LimitText(int id, int maxChars)
{
    auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(id));
    if (!edit) {
        Warn("LimitText on a control that is no line edit", id);
        return false;
    }
    qnk::LimitText(edit, maxChars);
    return true;
}

void DialogCore::SetTabOrder(std::span<const int> ids)
{
    QWidget* previous = nullptr;
    for (int id : ids) {
        QWidget* control = GetDlgItem(id);
        if (!control)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

bool DialogCore::HasNotifier(Notification kind, int id) const
{
    const QWidget* control = GetDlgItem(id);
    switch (kind) {
    case Notification::Command:
        return qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QGroupBox*>(control);
    case Notification::Change:
        return SendsChange(control);
    case Notification::KillFocus:
        return IsTextEdit(control);
    case Notification::SelChange:
        return qobject_cast<const QComboBox*>(control) != nullptr;
    case Notification::Scroll:
        return qobject_cast<const QAbstractSlider*>(control) != nullptr;
    }
    return false;
}

bool DialogCore::OnCommand(int id, Handler handler)
{
    if (!m_map.Add(Notification::Command, id, std::move(handler))) {
        Warn("second command handler for id", id);
        return false;
    }
    return true;  // commands need no control (menu commands, SendCommand)
}

bool DialogCore::AddHandler(Notification kind, int id, Handler handler, const char* noControl)
{
    if (!HasNotifier(kind, id)) {
        Warn(noControl, id);
        return false;
    }
    if (!m_map.Add(kind, id, std::move(handler))) {
        Warn("second handler of the notification for id", id);
        return false;
    }
    return true;
}

bool DialogCore::OnChange(int id, Handler handler)
{
    return AddHandler(Notification::Change, id, std::move(handler), "OnChange: no edit with id");
}

bool DialogCore::OnKillFocus(int id, Handler handler)
{
    return AddHandler(Notification::KillFocus, id, std::move(handler), "OnKillFocus: no edit with id");
}

bool DialogCore::OnSelChange(int id, Handler handler)
{
    return AddHandler(Notification::SelChange, id, std::move(handler), "OnSelChange: no combo box with id");
}

bool DialogCore::OnScroll(int id, ScrollHandler handler)
{
    if (!HasNotifier(Notification::Scroll, id)) {
        Warn("OnScroll: no slider with id", id);
        return false;
    }
    if (!m_map.AddScroll(id, std::move(handler))) {
        Warn("second scroll handler for id", id);
        return false;
    }
    return true;
}

bool DialogCore::OnMessage(int msg, MessageHandler handler)
{
    if (!IsUserMessage(msg) || !m_map.AddMessage(msg, std::move(handler))) {
        Warn("OnMessage: not a user message, or a second handler", msg);
        return false;
    }
    return true;
}

void DialogCore::ControlLostFocus(QWidget* control, Qt::FocusReason reason)
{
    // A popup (the edit's own context menu) does not take the focus from a Win32 edit.
    if (reason == Qt::PopupFocusReason)
        return;
    const int id = CtrlId(control);
    const auto it = m_byId.find(id);
    if (it != m_byId.end() && it->second == control)
        m_map.Dispatch(Notification::KillFocus, id);
}

bool DialogCore::SendCommand(int id)
{
    if (std::vector<int>* sink = CommandSink()) {
        sink->push_back(id);
        return true;
    }
    if (m_map.Dispatch(Notification::Command, id))
        return true;
    return DefaultCommand(id);
}

void DialogCore::PostCommand(int id)
{
    QCoreApplication::postEvent(m_self, new PostedCommand(id));
}

bool DialogCore::Initialise()
{
    if (m_initialised)
        return m_initResult;
    m_initialised = true;
    DeclareHandlers();
    m_initResult = OnInitDialog();
    return m_initResult;
}

bool DialogCore::DefaultCommand(int)
{
    return false;
}

bool DialogCore::PreTranslateKey(QObject*, QKeyEvent*)
{
    return false;
}

QPushButton* DialogCore::EnterButton(QWidget*) const
{
    return nullptr;
}

QPushButton* DialogCore::TemplateDefaultButton() const
{
    return m_templateDefault.data();
}

bool DialogCore::DispatchEvent(QEvent* e)
{
    HandOverAcquire(e);
    if (e->type() == PostedCommandType()) {
        SendCommand(static_cast<PostedCommand*>(e)->id());
        return true;
    }
    if (!IsUserMessage(e->type()))
        return false;
    auto* message = dynamic_cast<PostedMessage*>(e);
    if (!message)
        return false;
    qintptr result = 0;
    if (!m_map.DispatchMessage(message->message(), message->wParam(), message->lParam(), result))
        return false;
    message->setResult(result);
    return true;
}

void DialogCore::Warn(const char* what, int id) const
{
    qWarning("%s: %s %d", m_self ? qPrintable(m_self->objectName()) : "?", what, id);
}

}  // namespace qnk

#include "dialog_core.moc"
