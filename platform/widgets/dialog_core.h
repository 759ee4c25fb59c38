#pragma once
// What every dialog and page of the program shares, over the widgets its template created:
// controls by id in template order, radio groups, the Win32 meaning of "shown", checked and
// enabled, the edit limit, the wheel guard, and the message map that routes the controls'
// notifications and the posted user messages to the class's handlers.
//
// Templates are Qt Designer .ui files compiled by uic: absolute geometry, no layouts, every control
// a direct child of the dialog (group boxes are siblings of what they frame), the Win32 id in the
// dynamic property "ctrlId", "group" = true on the control that starts a radio group (WS_GROUP),
// a focus policy without Qt::TabFocus for a control that is no tab stop. The file order of the
// widgets is the template order (Z order and tab order).
//
// DialogBase (a QDialog, modal dialogs) and PageBase (a QWidget, child pages) carry this.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <functional>
#include <map>
#include <span>
#include <vector>

#include "platform/message_map.h"

class QButtonGroup;
class QEvent;
class QPushButton;
class QKeyEvent;
class QObject;
class QWidget;

namespace qnk {

class DialogCore {
public:
    using Handler = MessageMap::Handler;
    using ScrollHandler = MessageMap::ScrollHandler;
    using MessageHandler = MessageMap::MessageHandler;

    explicit DialogCore(QWidget* self);
    virtual ~DialogCore();
    DialogCore(const DialogCore&) = delete;
    DialogCore& operator=(const DialogCore&) = delete;

    // ---- controls --------------------------------------------------------------------------
    // The control with this id (the first in template order when a template repeats an id), or
    // nullptr. Controls added after the template are found by their "ctrlId" too.
    QWidget* GetDlgItem(int id) const;
    template <class T>
    T* GetDlgItemAs(int id) const { return qobject_cast<T*>(GetDlgItem(id)); }
    // Every control that has an id, in template order.
    const std::vector<QWidget*>& TemplateControls() const { return m_controls; }
    // Ids that more than one control of the template carries (a template fault).
    const std::vector<int>& DuplicateIds() const { return m_duplicateIds; }

    // WS_VISIBLE: the control's own show state (!isHidden()), true even before the dialog itself
    // is shown and while its page is hidden. Never isVisible().
    static bool IsShown(const QWidget* control);
    bool IsShown(int id) const;
    // ShowWindow(SW_SHOW / SW_HIDE) and EnableWindow; false when there is no such control.
    bool ShowItem(int id, bool show);
    bool EnableItem(int id, bool enable);
    // WS_DISABLED: the control's own state, whatever its parents'.
    bool IsItemEnabled(int id) const;

    // GetDlgItemText / SetDlgItemText (a label shows the text as plain text, never as markup).
    QString GetDlgItemText(int id) const;
    bool SetDlgItemText(int id, const QString& text);
    // GetDlgItemInt-style read is left to the callers' checked parsers.

    // ---- buttons ---------------------------------------------------------------------------
    // Checks checkId and unchecks every other button whose id lies in first..last; with checkId
    // outside the range no button stays checked.
    void CheckRadioButton(int firstId, int lastId, int checkId);
    // The lowest id in first..last whose button is checked, or 0.
    int GetCheckedRadioButton(int firstId, int lastId) const;
    // Check boxes and radios; unchecking a radio leaves its group with none checked.
    bool CheckDlgButton(int id, bool checked);
    bool IsDlgButtonChecked(int id) const;
    // The exclusive group of a radio (built from the template), or nullptr.
    QButtonGroup* RadioGroupOf(int id) const;
    const std::vector<QButtonGroup*>& RadioGroups() const { return m_radioGroups; }

    // ---- edits, tab order ------------------------------------------------------------------
    // EM_LIMITTEXT: limits typing and pasting only (see platform/widgets/limit_text.h); false when id is
    // not a line edit.
    bool LimitText(int id, int maxChars);
    // Sets the Tab order to these controls in this order (missing ids are skipped).
    void SetTabOrder(std::span<const int> ids);

    // ---- message map -----------------------------------------------------------------------
    // Register in DeclareHandlers(). Each returns false, and warns, when the template has no
    // control of the id that sends this notification (OnCommand still registers the handler, for
    // menu commands and commands sent by id), or when the id already has a handler.
    //
    // What raises each notification, as the dialogs are written for Win32:
    // - OnCommand: a click on the button (never setChecked), an arrow key that moves to a radio
    //   of its group (the radio has the focus by then), SendCommand, PostCommand.
    // - OnChange: every change of an edit's text, typed or set, and every text the program sets
    //   through SetDlgItemText or qnk::SetWindowText, even one equal to the text already there.
    //   A handler that sets its own edit's text therefore runs again inside itself: it returns
    //   early when the text is already what it wants (the usual "put back the last valid text"
    //   handler does, since the text it puts back is valid), or uses a ReentryGuard. Text set
    //   with QLineEdit::setText directly notifies only when it differs.
    // - OnKillFocus: the edit lost the keyboard focus - to another control (Tab, a click, the
    //   program's setFocus, a control hidden or disabled while it had the focus), or to another
    //   window (a message box, the user switching windows); also the focus loss an Enter in the
    //   program's filtering edits stands for. Not when a popup opens over the edit (its context
    //   menu), as a menu never takes the focus from a Win32 edit. The handler runs before the edit
    //   does its own focus-out handling, and never while the dialog is being destroyed.
    // - OnSelChange: the user chose an item (click, keys, wheel); never setCurrentIndex.
    // - OnScroll: the user moved the slider (drag, keys, wheel, groove clicks); never setValue.
    //   The slider's value() is already the new position when the handler runs.
    bool OnCommand(int id, Handler handler);
    bool OnChange(int id, Handler handler);
    bool OnKillFocus(int id, Handler handler);
    bool OnSelChange(int id, Handler handler);
    bool OnScroll(int id, ScrollHandler handler);
    // A posted or sent user message (QEvent::User + n, see platform/widgets/posted_message.h).
    bool OnMessage(int msg, MessageHandler handler);

    template <class T>
    bool OnCommand(int id, void (T::*fn)()) { return OnCommand(id, BindMember(fn)); }
    template <class T>
    bool OnChange(int id, void (T::*fn)()) { return OnChange(id, BindMember(fn)); }
    template <class T>
    bool OnKillFocus(int id, void (T::*fn)()) { return OnKillFocus(id, BindMember(fn)); }
    template <class T>
    bool OnSelChange(int id, void (T::*fn)()) { return OnSelChange(id, BindMember(fn)); }

    // Runs the command of id now, as a click on its button would (a disabled or hidden button
    // does not stop it, as WM_COMMAND does not check either). True when something handled it.
    bool SendCommand(int id);
    // Queues the command of id for the event loop (PostMessage WM_COMMAND).
    void PostCommand(int id);

    // ---- Enter and the default button ------------------------------------------------------
    // The push button Enter presses while focus (a widget of this window or page, or null for
    // none) has the focus, or null when Enter presses none. The window draws exactly this button
    // as its default (platform/widgets/default_button.h). The base: none.
    virtual QPushButton* EnterButton(QWidget* focus) const;
    // The button the template marks as the default, or null.
    QPushButton* TemplateDefaultButton() const;

    // Tests: while a sink is set, SendCommand adds the id to it and runs nothing (null ends it),
    // so that a test can see which command a key gives without its effects. Defined in the
    // test-support library, which sets CommandSink(); the program never does.
    static void RecordCommandsForTest(std::vector<int>* sink);

    // ---- life cycle ------------------------------------------------------------------------
    // Runs DeclareHandlers() and OnInitDialog() once; the result of OnInitDialog.
    bool Initialise();
    bool IsInitialised() const { return m_initialised; }

protected:
    // Collects the template's controls (call right after ui.setupUi(this)); sets labels to plain
    // text, makes group boxes transparent to the mouse, guards the wheel of combo boxes, sliders
    // and spin boxes, builds the radio groups and connects every control's notification.
    void AdoptTemplate();

    // The class's message map: OnCommand / OnChange / ... calls, in one place. Runs before
    // OnInitDialog, so program-set texts of OnInitDialog already notify, as in Win32.
    virtual void DeclareHandlers() {}
    // Set-up after the template exists; the base does nothing and returns true.
    virtual bool OnInitDialog() { return true; }
    // A command with no handler of its own (DialogBase: IDOK, IDCANCEL); true when handled.
    virtual bool DefaultCommand(int id);
    // Every key press for one of the template's controls or the window itself comes here first
    // (PreTranslateMessage); true consumes it.
    virtual bool PreTranslateKey(QObject* target, QKeyEvent* key);

    // For event(): delivers posted user messages and posted commands; true when e was one.
    bool DispatchEvent(QEvent* e);

private:
    friend class ControlEventFilter;

    template <class T>
    Handler BindMember(void (T::*fn)())
    {
        T* object = dynamic_cast<T*>(this);
        Q_ASSERT(object);
        return [object, fn] { (object->*fn)(); };
    }

    bool HasNotifier(Notification kind, int id) const;
    bool AddHandler(Notification kind, int id, Handler handler, const char* noControl);
    void ConnectNotifications(QWidget* control, int id);
    void ControlLostFocus(QWidget* control, Qt::FocusReason reason);
    // Names the controls again from where they now lie, once the event loop runs.
    void RenameControlsLater();
    void Warn(const char* what, int id) const;

    QWidget* m_self;
    std::vector<QWidget*> m_controls;
    // Guarded: a control deleted by the program must not be handed out again.
    std::map<int, QPointer<QWidget>> m_byId;
    std::vector<int> m_duplicateIds;
    std::vector<QButtonGroup*> m_radioGroups;
    QPointer<QPushButton> m_templateDefault;
    MessageMap m_map;
    QObject* m_controlFilter = nullptr;  // key preview and focus loss of every control
    bool m_renamePending = false;
    bool m_initialised = false;
    bool m_initResult = false;
};

// Where SendCommand records command ids instead of running them (null: it runs them).
std::vector<int>*& CommandSink();

}  // namespace qnk
