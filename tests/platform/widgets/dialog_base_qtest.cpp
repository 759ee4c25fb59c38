// The dialog base against the Win32 behaviour the dialogs are written for: controls by id in
// template order, "shown", radio groups with none checked, which notifications the program's own
// changes raise, the edit limit, the wheel guard, posted messages, the modal flow with
// theApp.m_pModalWnd, scaling by the text table, plain-text labels and the page variant.
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QtTest>
#include <map>
#include <memory>
#include <thread>

#include "app/modal_scope.h"
#include "app/page_helpers.h"
#include "core/app.h"
#include "core/text_table.h"
#include "platform/widgets/dialog_base.h"
#include "platform/widgets/dlg_item.h"
#include "platform/widgets/limit_text.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/page_base.h"
#include "platform/widgets/posted_message.h"
#include "platform/reentry_guard.h"
#include "platform/win_types.h"
#include "support/scratch_text_table.h"
#include "ui_dialog_base_sample.h"
#include "ui_page_base_sample.h"

namespace {

// The ids of the sample template: a group box and three mode radios from 1000, two speed radios
// with the speed edit between them from 1011, then a label, the name edit, a combo box, a slider
// and a device label from 1020.
enum SampleId {
    IDC_GROUP_MODE = 1000,
    IDC_MODE_A = 1001,
    IDC_MODE_B = 1002,
    IDC_MODE_C = 1003,
    IDC_SPEED_FIXED = 1011,
    IDC_SPEED_VALUE = 1012,
    IDC_SPEED_AUTO = 1013,
    IDC_NAME_LABEL = 1020,
    IDC_NAME = 1021,
    IDC_SIZE = 1022,
    IDC_LEVEL = 1023,
    IDC_DEVICE_TEXT = 1024,
};

// A message number above WM_USER_BASE, which PostMessage accepts; the test near the end shows a
// plain event type refused.
constexpr int WM_SAMPLE = WM_USER_BASE + 7;

// A dialog built from the sample template whose handlers write what they see into the lists below,
// so each test compares those lists with the notifications it expects.
class SampleDialog : public qnk::DialogBase {
public:
    // The controls and their ids come from the form in the order of the template, before any
    // handler is declared.
    SampleDialog() { SetupTemplate(ui); }

    Ui::DialogBaseSample ui;
    QStringList log;
    // Raised by each OnInitDialog run; the modal tests expect 1 after two DoModal calls on one
    // dialog.
    int initCount = 0;
    bool refuseCancel = false;
    // Read in DeclareHandlers, so it has to be set before the handlers are declared, as the Enter
    // test does before DoModal.
    bool mapOk = false;
    bool upperCaseName = false;
    // Active while OnNameChange writes its own upper-cased text, so the change that write raises
    // returns early instead of writing again.
    qnk::ReentryGuard nameGuard;
    // Set from theApp.m_pModalWnd during OnInitDialog, for the modal-scope test to check that the
    // app already pointed at this dialog.
    QWidget* modalWndDuringInit = nullptr;
    QStringList focusLog;             // the focus-loss notifications, with the edit's text then
    int* focusLossCount = nullptr;    // outlives the dialog
    QStringList speedLog;             // the texts the speed edit's change handler saw
    QString lastValidSpeed;
    QList<int> scrollPositions;       // what the slider's handler was given ...
    QList<int> scrollValues;          // ... and what it read from the slider

    using DialogCore::AdoptTemplate;

protected:
    // Each call ties one control id or message to a handler; a second handler for the same id or
    // an id of the wrong kind of control is refused, as the tests further down show.
    void DeclareHandlers() override
    {
        OnCommand(IDC_MODE_B, [this] { log << QStringLiteral("clicked B"); });
        OnChange(IDC_NAME, &SampleDialog::OnNameChange);
        OnChange(IDC_SPEED_VALUE, &SampleDialog::OnSpeedChange);
        // Goes through LostFocus, so both the name edit and the speed edit leave the same kind of
        // record.
        OnKillFocus(IDC_NAME, [this] { LostFocus(ui.editName); });
        OnKillFocus(IDC_SPEED_VALUE, &SampleDialog::OnSpeedKillFocus);
        OnSelChange(IDC_SIZE, [this] { log << QStringLiteral("selchange %1").arg(ui.comboSize->currentIndex()); });
        // Records both the position the notification carries and the slider's own value, so a test
        // can check that the value is already set when the handler runs.
        OnScroll(IDC_LEVEL, [this](int pos) {
            log << QStringLiteral("scroll %1").arg(pos);
            scrollPositions << pos;
            scrollValues << ui.sliderLevel->value();
        });
        // The returned 42 is what SendMessage hands back; for a posted message the return value
        // goes nowhere.
        OnMessage(WM_SAMPLE, [this](quintptr w, qintptr l) {
            log << QStringLiteral("message %1 %2").arg(w).arg(l);
            return qintptr(42);
        });
        // Declared only on request, so the other tests keep the default OK behaviour.
        if (mapOk)
            OnCommand(IDOK, [this] { log << QStringLiteral("mapped ok"); EndDialog(77); });
    }

    bool OnInitDialog() override
    {
        // The base runs first so its set-up is done before this dialog counts the run and fills
        // the combo box.
        DialogBase::OnInitDialog();
        ++initCount;
        modalWndDuringInit = theApp.m_pModalWnd;
        // The combo box stays empty until the dialog is initialised, so tests that use its items
        // call Initialise or DoModal first.
        ui.comboSize->addItems({QStringLiteral("A4"), QStringLiteral("Letter"), QStringLiteral("Legal")});
        return true;
    }

    void OnCancel() override
    {
        // Logged even when refused, so a test can tell the close box reached OnCancel.
        log << QStringLiteral("cancel");
        // Skipping the base call leaves the dialog open; the refusing test then ends it with
        // EndDialog.
        if (!refuseCancel)
            DialogBase::OnCancel();
    }

private:
    void OnNameChange()
    {
        log << QStringLiteral("change %1").arg(ui.editName->text());
        // Returns when upper-casing is off or when this is the change raised by the write below.
        if (!upperCaseName || nameGuard.Active())
            return;
        qnk::ReentryGuard::Scope scope(nameGuard);
        // Typing "ab" logs "change ab", writes "AB", which runs this handler again and logs
        // "change AB", then stops at the guard.
        SetDlgItemText(IDC_NAME, ui.editName->text().toUpper());
    }

    // The speed takes up to two digits; anything else puts the last valid text back, which runs
    // this handler again with that text.
    void OnSpeedChange()
    {
        // Example: typing "123" shows the handler "1", "12" and "123"; the third fails the
        // pattern, "12" is set back and seen once more, giving the four entries in the test's
        // first row.
        const QString text = ui.editSpeedValue->text();
        speedLog << text;
        // Built once for all calls; it allows zero to two digits, so an emptied edit also counts
        // as valid.
        static const QRegularExpression valid(QStringLiteral("^[0-9]{0,2}$"));
        if (valid.match(text).hasMatch()) {
            lastValidSpeed = text;
            return;
        }
        // Setting the text raises another change; that text passed the pattern before, so the
        // second run stores it and returns.
        SetDlgItemText(IDC_SPEED_VALUE, lastValidSpeed);
    }

    // A single digit is padded to two when the edit is left.
    void OnSpeedKillFocus()
    {
        // Logged before any padding, so a loss from "7" is recorded as "1012 7".
        LostFocus(ui.editSpeedValue);
        // The padded text goes through SetDlgItemText, so the change handler sees "07", finds it
        // valid and stores it.
        if (ui.editSpeedValue->text().size() == 1)
            SetDlgItemText(IDC_SPEED_VALUE, QLatin1Char('0') + ui.editSpeedValue->text());
    }

    void LostFocus(QLineEdit* edit)
    {
        // Each record is the control id and the text the edit held, e.g. "1021 abc".
        focusLog << QStringLiteral("%1 %2").arg(qnk::CtrlId(edit)).arg(edit->text());
        // Points to a counter outside the dialog, so a test can still read it after the dialog is
        // destroyed.
        if (focusLossCount)
            ++*focusLossCount;
    }
};

// The page variant: a template whose handlers work as in a dialog but which is created inside a
// host window.
class SamplePage : public qnk::PageBase {
public:
    SamplePage() { SetupTemplate(ui); }
    Ui::PageBaseSample ui;
    int initCount = 0;
    QStringList log;

protected:
    void DeclareHandlers() override
    {
        // Lets the page test check that a posted message reaches a page's own handler.
        OnMessage(WM_WIZARD_STEP, [this](quintptr, qintptr) { log << QStringLiteral("step"); return qintptr(0); });
    }
    // Counts its runs without calling the base, so the page test can expect exactly one run from
    // two Create calls.
    bool OnInitDialog() override
    {
        ++initCount;
        return true;
    }
};

// A control of several fields that reports its change as a whole, as the IPv4 address control does.
class FieldGroup : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

Q_SIGNALS:
    // The only notification the control gives, raised as a whole rather than per field.
    void changed();
};

class FieldGroupDialog : public qnk::DialogBase {
public:
    static constexpr int kFieldsId = 1030;

    // The control is made a child and given its id before AdoptTemplate, so it becomes one of the
    // template's controls.
    FieldGroupDialog() : fields(new FieldGroup(this))
    {
        qnk::SetCtrlId(fields, kFieldsId);
        AdoptTemplate();
    }

    FieldGroup* fields;
    bool handlerTaken = false;
    int changes = 0;

protected:
    // Stores whether OnChange took a control that is not an edit but has a changed signal.
    void DeclareHandlers() override { handlerTaken = OnChange(kFieldsId, [this] { ++changes; }); }
};

// One edit of a given kind, added after the template as a custom control would be.
class OneEditDialog : public qnk::DialogBase {
public:
    static constexpr int kEditId = 1040;

    // The edit is given a parent and id before AdoptTemplate, so an edit made without a parent
    // joins the template after the fact.
    explicit OneEditDialog(QWidget* edit) : edit(edit)
    {
        edit->setParent(this);
        qnk::SetCtrlId(edit, kEditId);
        AdoptTemplate();
    }

    QWidget* edit;
    QStringList texts;

protected:
    // Reads the text back through GetDlgItemText, so one handler covers line, plain and rich edits
    // alike.
    void DeclareHandlers() override { OnChange(kEditId, [this] { texts << GetDlgItemText(kEditId); }); }
};

// A template of a label, the control it names and a group box framing a radio and a check box, in
// that order, with no texts yet: the program gives them their texts after the template is made.
// Without the label, the control lies in the group box.
enum class NamedKind { Edit, Password, Combo, Slider, List, Spin, Fields };

class LabelledControlDialog : public qnk::DialogBase {
public:
    // Consecutive ids: the label 1050, the control 1051, the group box 1052, the radio 1053 and
    // the check box 1054.
    enum { kLabel = 1050, kControl, kGroup, kRadio, kCheck };

    explicit LabelledControlDialog(NamedKind kind, bool labelled = true)
    {
        // Gives a child its id and its place; the order of these calls is the order the template
        // is adopted in.
        auto add = [this](QWidget* widget, int id, QRect where) {
            qnk::SetCtrlId(widget, id);
            widget->setGeometry(where);
            return widget;
        };
        if (labelled)
            add(new QLabel(this), kLabel, {8, 8, 60, 20});
        // Without the label the control sits inside the group box: x 120 to 220 and y 60 to 84 lie
        // within the box's x 8 to 228 and y 40 to 110.
        control = add(Make(kind), kControl, labelled ? QRect(72, 8, 160, 24) : QRect(120, 60, 100, 24));
        add(new QGroupBox(this), kGroup, {8, 40, 220, 70});
        // The ampersand marks a mnemonic; the accessible name the test expects is "On" without it.
        add(new QRadioButton(QStringLiteral("O&n"), this), kRadio, {16, 60, 100, 20});
        add(new QCheckBox(QStringLiteral("Print"), this), kCheck, {16, 84, 100, 20});
        // Adopted only once every child exists, so the label comes right before the control it
        // names.
        AdoptTemplate();
    }

    QWidget* control;

private:
    // Each control holds a value different from any label, so a test can tell a name taken from
    // the label from one taken from the control's content.
    QWidget* Make(NamedKind kind)
    {
        switch (kind) {
        case NamedKind::Edit:
            return new QLineEdit(QStringLiteral("lp.example"), this);
        case NamedKind::Password: {
            auto* edit = new QLineEdit(QStringLiteral("secret"), this);
            edit->setEchoMode(QLineEdit::Password);
            return edit;
        }
        case NamedKind::Combo: {
            auto* combo = new QComboBox(this);
            combo->addItems({QStringLiteral("Low"), QStringLiteral("High")});
            return combo;
        }
        case NamedKind::Slider:
            return new QSlider(Qt::Horizontal, this);
        case NamedKind::List: {
            auto* list = new QTreeWidget(this);
            list->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("Branch Faxes")}));
            return list;
        }
        case NamedKind::Spin:
            return new QSpinBox(this);
        case NamedKind::Fields: {
            auto* fields = new FieldGroup(this);
            // Four fields, whose names the test expects to be the label's text numbered from 1.
            for (int i = 0; i < 4; ++i)
                new QLineEdit(QStringLiteral("192"), fields);
            return fields;
        }
        }
        return nullptr;
    }
};

// The text a screen reader would get for the widget; the fallback makes a widget with no
// accessible interface fail the comparison visibly.
QString Heard(QWidget* widget, QAccessible::Text text)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QStringLiteral("(no interface)");
}

enum class EditKind { Line, Plain, Rich };

// Returns an edit with no parent; OneEditDialog's constructor gives it one.
QWidget* MakeEdit(EditKind kind)
{
    switch (kind) {
    case EditKind::Line: return new QLineEdit;
    case EditKind::Plain: return new QPlainTextEdit;
    case EditKind::Rich: return new QTextEdit;
    }
    return nullptr;
}

// The controls the focus helpers tell apart, each with the text it shows.
enum class FocusKind { Line, Plain, Rich, Spin, EditableCombo, Combo, Button, ToggleButton, CheckBox };

// Each control gets a text or value, the one the data rows of the focus test expect to find
// selected.
QWidget* MakeFocusControl(FocusKind kind, QWidget* parent)
{
    switch (kind) {
    case FocusKind::Line: return new QLineEdit(QStringLiteral("line"), parent);
    case FocusKind::Plain: return new QPlainTextEdit(QStringLiteral("plain"), parent);
    case FocusKind::Rich: return new QTextEdit(QStringLiteral("rich"), parent);
    case FocusKind::Spin: {
        auto* spin = new QSpinBox(parent);
        spin->setValue(42);
        return spin;
    }
    case FocusKind::EditableCombo:
    case FocusKind::Combo: {
        auto* combo = new QComboBox(parent);
        combo->addItems({QStringLiteral("first"), QStringLiteral("second")});
        // Set after the items are added, so the editable and plain combo boxes hold the same list.
        combo->setEditable(kind == FocusKind::EditableCombo);
        // Index 1 makes "second" the text an editable combo box should show selected.
        combo->setCurrentIndex(1);
        return combo;
    }
    case FocusKind::Button:
    case FocusKind::ToggleButton: {
        auto* button = new QPushButton(QStringLiteral("button"), parent);
        button->setCheckable(kind == FocusKind::ToggleButton);
        // A dialog's auto-default button becomes the default on any focus by itself: without it
        // the default look shows only what the helper did.
        button->setAutoDefault(false);
        return button;
    }
    case FocusKind::CheckBox: return new QCheckBox(QStringLiteral("check"), parent);
    }
    return nullptr;
}

// The selected text, wherever the control keeps it (a spin box and an editable combo box type
// into a line edit of their own).
QString SelectedTextOf(QWidget* control)
{
    // The two text-document edits keep their selection in a cursor, so they are asked before the
    // plain line edit case.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return plain->textCursor().selectedText();
    if (auto* rich = qobject_cast<QTextEdit*>(control))
        return rich->textCursor().selectedText();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->selectedText();
    // Reaches the inner line edit of a spin box or an editable combo box; a plain combo box and
    // the buttons have none, giving the empty text their data rows expect.
    const auto* inner = control->findChild<QLineEdit*>();
    return inner ? inner->selectedText() : QString();
}

// How the focus leaves the name edit.
enum class FocusLoss { Tab, Click, SetFocus, Hide, Disable, OtherWindow, ContextMenu };

// Rebuilds by hand the style option the slider itself would draw with, so subControlRect gives the
// handle's place for the drag in the scroll test.
QRect SliderHandle(const QSlider* slider)
{
    QStyleOptionSlider opt;
    opt.initFrom(slider);
    opt.orientation = slider->orientation();
    opt.minimum = slider->minimum();
    opt.maximum = slider->maximum();
    opt.sliderPosition = slider->sliderPosition();
    opt.sliderValue = slider->value();
    opt.singleStep = slider->singleStep();
    opt.pageStep = slider->pageStep();
    opt.tickPosition = slider->tickPosition();
    opt.upsideDown = slider->invertedAppearance();
    // Without this state the style would lay the handle out for a vertical slider.
    if (slider->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    return slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider);
}

// Sent straight to the widget with sendEvent, so the drag needs no real pointer; a move carries no
// button of its own, only the buttons still held.
void SendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// On the indicator: a radio takes clicks only there and on its text.
void ClickButton(QAbstractButton* button)
{
    // x 6 falls on the indicator, whatever the button's width or text.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

// One wheel notch down, 120 units of angle delta with a negative y, aimed at the widget's centre.
QWheelEvent WheelDown(QWidget* target)
{
    const QPointF pos(target->width() / 2.0, target->height() / 2.0);
    return QWheelEvent(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
}

}  // namespace

// Registered so these enums can be used as QTest data columns.
Q_DECLARE_METATYPE(EditKind)
Q_DECLARE_METATYPE(NamedKind)
Q_DECLARE_METATYPE(FocusKind)
Q_DECLARE_METATYPE(FocusLoss)

class DialogBaseTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test function: the app's modal window, the string table, any scripted
    // modal runs and the page scroll totals are reset so no test sees another's state.
    void init()
    {
        theApp.ResetForTest();
        ClearStringTableForTest();
        qnk::DialogBase::ClearModalScriptsForTest();
        g_nPageScrollX = 0;
        g_nPageScrollY = 0;
    }

    // A screen reader names a control by the label before it, as the program words that label
    // at the time (not by the control's value), and a radio or check box by its own text,
    // described by its group's title.
    void controlsAreNamedByTheLabelBeforeThem_data()
    {
        // One row per kind of control the label can name, fields included.
        QTest::addColumn<NamedKind>("kind");
        QTest::newRow("edit") << NamedKind::Edit;
        QTest::newRow("password") << NamedKind::Password;
        QTest::newRow("combo box") << NamedKind::Combo;
        QTest::newRow("slider") << NamedKind::Slider;
        QTest::newRow("list") << NamedKind::List;
        QTest::newRow("spin box") << NamedKind::Spin;
        QTest::newRow("control of fields") << NamedKind::Fields;
    }
    void controlsAreNamedByTheLabelBeforeThem()
    {
        QFETCH(NamedKind, kind);
        LabelledControlDialog dlg(kind);
        auto* label = dlg.GetDlgItemAs<QLabel>(LabelledControlDialog::kLabel);
        // The texts are given after the template is made; the name is expected without the
        // mnemonic's ampersand, and the label becomes the control's buddy.
        dlg.SetDlgItemText(LabelledControlDialog::kLabel, QStringLiteral("&Quality:"));
        dlg.SetDlgItemText(LabelledControlDialog::kGroup, QStringLiteral("&Forwarding"));
        QCOMPARE(Heard(dlg.control, QAccessible::Name), QStringLiteral("Quality:"));
        QCOMPARE(label->buddy(), dlg.control);  // Alt+Q takes the focus there

        // Worded again later (another text table, a device's text): the name follows.
        dlg.SetDlgItemText(LabelledControlDialog::kLabel, QStringLiteral("Resolution && size"));
        QCOMPARE(Heard(dlg.control, QAccessible::Name), QStringLiteral("Resolution & size"));
        QCOMPARE(label->buddy(), nullptr);  // no mnemonic: the text shows as it is
        // For a combo box the value is still its current item, kept apart from the name.
        if (kind == NamedKind::Combo)
            QCOMPARE(Heard(dlg.control, QAccessible::Value), QStringLiteral("Low"));
        // Only direct children, the four fields, each expected to be named by the label with its
        // number.
        const QList<QLineEdit*> fields = dlg.control->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
        if (kind == NamedKind::Fields) {
            for (int i = 0; i < fields.size(); ++i)
                QCOMPARE(Heard(fields[i], QAccessible::Name), QStringLiteral("Resolution & size %1").arg(i + 1));
        }

        // Both the radio and the check box are described by their group box's title, again without
        // the ampersand.
        for (int id : {LabelledControlDialog::kRadio, LabelledControlDialog::kCheck})
            QCOMPARE(Heard(dlg.GetDlgItem(id), QAccessible::Description), QStringLiteral("Forwarding"));
        QCOMPARE(Heard(dlg.GetDlgItem(LabelledControlDialog::kRadio), QAccessible::Name), QStringLiteral("On"));
    }

    // A control with no label before it is named by the group box that frames it, else by its
    // window's title, whenever the program words them.
    void aControlWithoutALabelIsNamedByItsFrameOrItsWindow()
    {
        // Unlabelled, so the control lies inside the group box, whose text is still empty.
        LabelledControlDialog dlg(NamedKind::Combo, false);
        dlg.setWindowTitle(QStringLiteral("Transfer"));
        // With an empty group box the window title names the control; once the box has text that
        // text wins, and when it is emptied again the name follows the new title.
        QCOMPARE(Heard(dlg.control, QAccessible::Name), QStringLiteral("Transfer"));
        dlg.SetDlgItemText(LabelledControlDialog::kGroup, QStringLiteral("Forwarding"));
        QCOMPARE(Heard(dlg.control, QAccessible::Name), QStringLiteral("Forwarding"));
        dlg.SetDlgItemText(LabelledControlDialog::kGroup, QString());
        dlg.setWindowTitle(QStringLiteral("Transfer settings"));
        QCOMPARE(Heard(dlg.control, QAccessible::Name), QStringLiteral("Transfer settings"));

        // Moved out of its frame (a page closing up the rows of another variant): once the moves
        // are done, the name is what the control's new place gives.
        dlg.SetDlgItemText(LabelledControlDialog::kGroup, QStringLiteral("Forwarding"));
        // Moved to y 150, below the group box's bottom at 110, so the box no longer frames it.
        dlg.control->move(120, 150);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // Lets pending events settle, so the name is read once the move has been taken into
        // account.
        QCoreApplication::processEvents();
        QCOMPARE(Heard(dlg.control, QAccessible::Name), QStringLiteral("Transfer settings"));
    }

    void templateGivesControlsByIdInFileOrder()
    {
        SampleDialog dlg;
        std::vector<int> ids;
        // Each control's id is read from its "ctrlId" property.
        for (QWidget* control : dlg.TemplateControls())
            ids.push_back(control->property("ctrlId").toInt());
        // 1 and 2 come last although smaller, so the order is the template's and not one sorted by
        // id.
        const std::vector<int> expected{1000, 1001, 1002, 1003, 1011, 1012, 1013, 1020, 1021, 1022, 1023, 1024, 1, 2};
        QCOMPARE(ids, expected);
        QCOMPARE(dlg.GetDlgItem(IDC_NAME), dlg.ui.editName);
        QCOMPARE(dlg.GetDlgItemAs<QComboBox>(IDC_SIZE), dlg.ui.comboSize);
        QVERIFY(dlg.GetDlgItem(4242) == nullptr);
        // No layout: the controls keep the template's absolute geometry, which the scaling test
        // multiplies.
        QVERIFY(dlg.layout() == nullptr);
        QCOMPARE(dlg.ui.editName->geometry(), QRect(72, 102, 160, 22));
        QCOMPARE(dlg.ui.groupMode->parentWidget(), &dlg);  // a sibling of the radios it frames
        // Mouse clicks go through the group box to the radios lying under it.
        QVERIFY(dlg.ui.groupMode->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(dlg.DuplicateIds().empty());
    }

    void repeatedIdIsReportedAndFirstControlWins()
    {
        SampleDialog dlg;
        // The speed edit, earlier in template order, now carries the name edit's id; adopting
        // again reports the repeat, and the earlier control holds the id.
        dlg.ui.editSpeedValue->setProperty("ctrlId", IDC_NAME);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("repeats control id 1021"));
        dlg.AdoptTemplate();
        QCOMPARE(dlg.DuplicateIds(), std::vector<int>{IDC_NAME});
        QCOMPARE(dlg.GetDlgItem(IDC_NAME), dlg.ui.editSpeedValue);
    }

    void shownIsTheControlsOwnFlag()
    {
        SampleDialog dlg;
        // isVisible also needs the dialog shown, whereas IsShown reflects only the control's own
        // flag.
        QVERIFY(!dlg.ui.editName->isVisible());  // the dialog is not shown yet
        QVERIFY(dlg.IsShown(IDC_NAME));           // but the control is (WS_VISIBLE)
        dlg.ShowItem(IDC_NAME, false);
        QVERIFY(!dlg.IsShown(IDC_NAME));
        dlg.show();
        QVERIFY(!dlg.IsShown(IDC_NAME));
        QVERIFY(dlg.IsShown(IDC_SIZE));
        dlg.ShowItem(IDC_NAME, true);
        // Hiding the dialog leaves the control's own flag set.
        dlg.hide();
        QVERIFY(dlg.IsShown(IDC_NAME));
        // An unknown id counts as not shown.
        QVERIFY(!dlg.IsShown(4242));
    }

    void radioGroupsFollowTheGroupMarks()
    {
        SampleDialog dlg;
        // Two groups: the mode radios and the speed radios.
        QCOMPARE(dlg.RadioGroups().size(), std::size_t(2));
        QButtonGroup* mode = dlg.RadioGroupOf(IDC_MODE_A);
        QVERIFY(mode && mode->exclusive());
        QCOMPARE(mode->buttons().size(), 3);
        QCOMPARE(dlg.RadioGroupOf(IDC_MODE_C), mode);
        // The edit between the two speed radios does not end their group.
        QButtonGroup* speed = dlg.RadioGroupOf(IDC_SPEED_FIXED);
        QVERIFY(speed && speed != mode);
        QCOMPARE(dlg.RadioGroupOf(IDC_SPEED_AUTO), speed);

        dlg.show();
        // Clicking in one group leaves the choice in the other unchanged.
        ClickButton(dlg.ui.radioModeB);
        ClickButton(dlg.ui.radioSpeedAuto);
        QVERIFY(dlg.IsDlgButtonChecked(IDC_MODE_B));
        QVERIFY(dlg.IsDlgButtonChecked(IDC_SPEED_AUTO));  // the other group kept its choice
        ClickButton(dlg.ui.radioModeC);
        QVERIFY(!dlg.IsDlgButtonChecked(IDC_MODE_B));
        QVERIFY(dlg.IsDlgButtonChecked(IDC_SPEED_AUTO));
    }

    // Tab enters a group at its checked radio, however the radio was checked, and at its first
    // one while none is.
    void tabEntersARadioGroupAtItsCheckedRadio()
    {
        SampleDialog dlg;
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        // Shift+Tab from the speed group goes back into the mode group.
        const auto backFromSpeed = [&dlg] {
            dlg.ui.radioSpeedFixed->setFocus(Qt::TabFocusReason);
            QTest::keyClick(dlg.ui.radioSpeedFixed, Qt::Key_Backtab, Qt::ShiftModifier);
            QCoreApplication::processEvents();
            return QApplication::focusWidget();
        };
        // With no radio checked the group is entered at its first radio.
        QCOMPARE(backFromSpeed(), dlg.ui.radioModeA);
        dlg.CheckRadioButton(IDC_MODE_A, IDC_MODE_C, IDC_MODE_C);
        QCOMPARE(backFromSpeed(), dlg.ui.radioModeC);
        dlg.ui.radioModeA->setFocus(Qt::MouseFocusReason);  // Qt's own rule makes the focused radio the stop
        dlg.ui.radioModeC->setFocus(Qt::MouseFocusReason);
        QCOMPARE(backFromSpeed(), dlg.ui.radioModeC);
        // 0 lies outside the id range, so every mode radio is unchecked and the entry falls back
        // to the first.
        dlg.CheckRadioButton(IDC_MODE_A, IDC_MODE_C, 0);
        QCOMPARE(backFromSpeed(), dlg.ui.radioModeA);
    }

    // The arrow keys go through a group in template order as the dialog manager does, whatever the
    // radios' places on screen (here A, C, B from the top), round its ends and past radios that are
    // hidden or disabled; the radio reached has the focus when its click, the only one, arrives.
    void arrowKeysGoThroughARadioGroupInItsOrder_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("fromChecked");
        QTest::addColumn<int>("key");
        // A comma-separated list; a leading minus hides a radio, a bare name disables it.
        QTest::addColumn<QString>("outOfReach");  // radios hidden ("-B") or disabled ("B")
        QTest::addColumn<QString>("reached");     // empty: the focus stays and nothing is clicked
        QTest::newRow("down, template order") << "A" << true << int(Qt::Key_Down) << "" << "B";
        QTest::newRow("right, as down") << "A" << true << int(Qt::Key_Right) << "" << "B";
        QTest::newRow("left, back") << "C" << true << int(Qt::Key_Left) << "" << "B";
        QTest::newRow("up from the first, round to the last") << "A" << true << int(Qt::Key_Up) << "" << "C";
        QTest::newRow("down from the last, round to the first") << "C" << true << int(Qt::Key_Down) << "" << "A";
        QTest::newRow("past a hidden radio") << "A" << true << int(Qt::Key_Down) << "-B" << "C";
        QTest::newRow("past a disabled radio") << "A" << true << int(Qt::Key_Down) << "B" << "C";
        QTest::newRow("back past a disabled one, round") << "B" << true << int(Qt::Key_Up) << "A" << "C";
        QTest::newRow("none checked yet") << "A" << false << int(Qt::Key_Down) << "" << "B";
        QTest::newRow("no other radio to go to") << "A" << true << int(Qt::Key_Down) << "B,C" << "";
        QTest::newRow("the other group, past its edit") << "Fixed" << true << int(Qt::Key_Down) << "" << "Auto";
    }
    void arrowKeysGoThroughARadioGroupInItsOrder()
    {
        QFETCH(QString, from);
        QFETCH(bool, fromChecked);
        QFETCH(int, key);
        QFETCH(QString, outOfReach);
        QFETCH(QString, reached);
        SampleDialog dlg;
        // Initialised without being shown, so the handlers exist before the focus is set.
        dlg.Initialise();
        const std::map<QString, QRadioButton*> radios{{QStringLiteral("A"), dlg.ui.radioModeA},
                                                      {QStringLiteral("B"), dlg.ui.radioModeB},
                                                      {QStringLiteral("C"), dlg.ui.radioModeC},
                                                      {QStringLiteral("Fixed"), dlg.ui.radioSpeedFixed},
                                                      {QStringLiteral("Auto"), dlg.ui.radioSpeedAuto}};
        // B goes to y 66 and C to y 46, so on screen the order from the top is A, C, B while the
        // template order stays A, B, C.
        dlg.ui.radioModeB->move(dlg.ui.radioModeB->x(), 66);
        dlg.ui.radioModeC->move(dlg.ui.radioModeC->x(), 46);
        for (const QString& name : outOfReach.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (name.startsWith(QLatin1Char('-')))
                radios.at(name.mid(1))->hide();
            else
                radios.at(name)->setEnabled(false);
        }
        QStringList clicks;
        for (const auto& [name, radio] : radios) {
            // The names are copied into init-captures because a C++17 lambda cannot capture
            // structured bindings by name.
            connect(radio, &QAbstractButton::clicked, &dlg, [&clicks, name = name, radio = radio] {
                clicks << QStringLiteral("%1 checked %2, focus %3")
                              .arg(name)
                              .arg(radio->isChecked())
                              .arg(QApplication::focusWidget() == radio ? name : QStringLiteral("elsewhere"));
            });
        }
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        QRadioButton* start = radios.at(from);
        // The starting radio is checked or left unchecked as the row asks.
        dlg.CheckDlgButton(qnk::CtrlId(start), fromChecked);
        start->setFocus(Qt::TabFocusReason);
        // Cleared so only notifications caused by the arrow key are compared.
        dlg.log.clear();

        QTest::keyClick(start, Qt::Key(key));
        QCoreApplication::processEvents();

        // An empty target means the focus must stay on the starting radio.
        QRadioButton* target = reached.isEmpty() ? start : radios.at(reached);
        QCOMPARE(QApplication::focusWidget(), target);
        if (reached.isEmpty()) {
            QVERIFY(clicks.isEmpty());
            QCOMPARE(start->isChecked(), fromChecked);
            return;
        }
        // Exactly one click, arriving when the reached radio is already checked and already has
        // the focus.
        QCOMPARE(clicks, QStringList{QStringLiteral("%1 checked 1, focus %1").arg(reached)});
        // The reached radio is the only checked one in its group.
        for (QAbstractButton* other : target->group()->buttons())
            QCOMPARE(other->isChecked(), other == target);
        // The message map hears it as it hears a click (only B has a handler).
        QCOMPARE(dlg.log, reached == QLatin1String("B") ? QStringList{QStringLiteral("clicked B")} : QStringList());
    }

    void radioGroupCanHaveNoneChecked()
    {
        SampleDialog dlg;
        // 0 stands for no radio checked in the range.
        QCOMPARE(dlg.GetCheckedRadioButton(IDC_MODE_A, IDC_MODE_C), 0);
        dlg.CheckRadioButton(IDC_MODE_A, IDC_MODE_C, IDC_MODE_C);
        QCOMPARE(dlg.GetCheckedRadioButton(IDC_MODE_A, IDC_MODE_C), int(IDC_MODE_C));
        dlg.CheckRadioButton(IDC_MODE_A, IDC_MODE_C, IDC_MODE_A);
        QCOMPARE(dlg.GetCheckedRadioButton(IDC_MODE_A, IDC_MODE_C), int(IDC_MODE_A));
        QVERIFY(!dlg.IsDlgButtonChecked(IDC_MODE_C));
        dlg.CheckRadioButton(IDC_MODE_A, IDC_MODE_C, 0);  // outside the range: none stays checked
        QCOMPARE(dlg.GetCheckedRadioButton(IDC_MODE_A, IDC_MODE_C), 0);
        // Checking and then unchecking one radio of an exclusive group is expected to leave none
        // checked, without splitting the group or making it non-exclusive.
        dlg.CheckDlgButton(IDC_SPEED_FIXED, true);
        dlg.CheckDlgButton(IDC_SPEED_FIXED, false);
        QVERIFY(!dlg.IsDlgButtonChecked(IDC_SPEED_FIXED));
        QVERIFY(dlg.RadioGroupOf(IDC_SPEED_FIXED)->exclusive());  // still one group afterwards
    }

    void programSetTextNotifiesButProgramSelectionsDoNot()
    {
        SampleDialog dlg;
        dlg.Initialise();
        dlg.log.clear();
        // Only the text set through SetDlgItemText notifies; the checked state, selection and
        // slider value set directly do not.
        dlg.SetDlgItemText(IDC_NAME, QStringLiteral("abc"));
        dlg.ui.radioModeB->setChecked(true);
        dlg.ui.comboSize->setCurrentIndex(2);
        dlg.ui.sliderLevel->setValue(5);
        QCOMPARE(dlg.log, QStringList{QStringLiteral("change abc")});  // EN_CHANGE only

        dlg.show();
        dlg.log.clear();
        ClickButton(dlg.ui.radioModeB);
        dlg.ui.comboSize->setFocus();
        // Up on the combo box from index 2 gives "selchange 1", and Right on the slider from 5
        // gives "scroll 6".
        QTest::keyClick(dlg.ui.comboSize, Qt::Key_Up);
        dlg.ui.sliderLevel->setFocus();
        QTest::keyClick(dlg.ui.sliderLevel, Qt::Key_Right);
        QCOMPARE(dlg.log, (QStringList{QStringLiteral("clicked B"), QStringLiteral("selchange 1"), QStringLiteral("scroll 6")}));
    }

    void changeHandlerThatSetsTextBackRunsOnceMore()
    {
        SampleDialog dlg;
        dlg.upperCaseName = true;
        dlg.Initialise();
        dlg.log.clear();
        dlg.SetDlgItemText(IDC_NAME, QStringLiteral("ab"));
        QCOMPARE(dlg.ui.editName->text(), QStringLiteral("AB"));
        QCOMPARE(dlg.log, (QStringList{QStringLiteral("change ab"), QStringLiteral("change AB")}));
    }

    void programSetTextNotifiesEvenWhenEqual_data()
    {
        QTest::addColumn<EditKind>("kind");
        QTest::newRow("line edit") << EditKind::Line;
        QTest::newRow("plain text edit") << EditKind::Plain;
        QTest::newRow("rich text edit") << EditKind::Rich;
    }
    void programSetTextNotifiesEvenWhenEqual()
    {
        QFETCH(EditKind, kind);
        OneEditDialog dlg(MakeEdit(kind));
        dlg.Initialise();
        // Equal texts in a row, empty ones included, are each expected to notify once, for all
        // three edit kinds.
        for (const char* text : {"12", "12", "", ""})
            QVERIFY(dlg.SetDlgItemText(OneEditDialog::kEditId, QString::fromLatin1(text)));
        QCOMPARE(dlg.texts, (QStringList{"12", "12", "", ""}));
    }

    void changeHandlerPutsTheLastValidTextBack_data()
    {
        QTest::addColumn<QStringList>("programTexts");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("handlerSaw");
        QTest::newRow("third digit typed") << QStringList{} << "123" << "12" << QStringList{"1", "12", "123", "12"};
        QTest::newRow("letter typed") << QStringList{} << "1a" << "1" << QStringList{"1", "1a", "1"};
        QTest::newRow("letter set") << QStringList{"4", "4x"} << "" << "4" << QStringList{"4", "4x", "4"};
        QTest::newRow("valid text set twice") << QStringList{"12", "12"} << "" << "12" << QStringList{"12", "12"};
        // The program sets "3" twice, both seen; typing "x" makes "3x", which fails the pattern
        // and is put back to "3".
        QTest::newRow("last valid text set back by the program") << QStringList{"3", "3"} << "x" << "3"
                                                                  << QStringList{"3", "3", "3x", "3"};
    }
    void changeHandlerPutsTheLastValidTextBack()
    {
        QFETCH(QStringList, programTexts);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QStringList, handlerSaw);
        SampleDialog dlg;
        dlg.Initialise();
        dlg.show();
        // Program-set texts come first, so the handler's record starts with them.
        for (const QString& t : programTexts)
            dlg.SetDlgItemText(IDC_SPEED_VALUE, t);
        dlg.ui.editSpeedValue->setFocus();
        // Moves the cursor to the end without selecting, so typed text is appended rather than
        // replacing the whole.
        dlg.ui.editSpeedValue->end(false);
        QTest::keyClicks(dlg.ui.editSpeedValue, typed);
        QCOMPARE(dlg.ui.editSpeedValue->text(), text);
        QCOMPARE(dlg.speedLog, handlerSaw);  // each put-back ran the handler once more, no further
        QCOMPARE(dlg.lastValidSpeed, text);
    }

    void killFocusReportsTheEditLosingTheFocus_data()
    {
        QTest::addColumn<FocusLoss>("way");
        QTest::addColumn<bool>("reported");
        QTest::newRow("Tab") << FocusLoss::Tab << true;
        QTest::newRow("click on another control") << FocusLoss::Click << true;
        QTest::newRow("program moves the focus") << FocusLoss::SetFocus << true;
        QTest::newRow("edit hidden") << FocusLoss::Hide << true;
        QTest::newRow("edit disabled") << FocusLoss::Disable << true;
        QTest::newRow("another window activated") << FocusLoss::OtherWindow << true;
        QTest::newRow("context menu opened") << FocusLoss::ContextMenu << false;
    }
    void killFocusReportsTheEditLosingTheFocus()
    {
        QFETCH(FocusLoss, way);
        QFETCH(bool, reported);
        SampleDialog dlg;
        dlg.Initialise();
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        dlg.SetDlgItemText(IDC_NAME, QStringLiteral("abc"));
        dlg.ui.editName->setFocus();
        QTRY_VERIFY(dlg.ui.editName->hasFocus());
        QVERIFY(dlg.focusLog.isEmpty());  // gaining the focus is no focus loss

        // Declared outside the switch so it lives to the end of the test; only the other-window
        // case shows it.
        QWidget other;
        switch (way) {
        case FocusLoss::Tab:
            QTest::keyClick(dlg.ui.editName, Qt::Key_Tab);
            // The combo box is the next control in template order after the name edit.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.ui.comboSize));
            break;
        case FocusLoss::Click:
            QTest::mouseClick(dlg.ui.editSpeedValue, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.ui.editSpeedValue));
            break;
        case FocusLoss::SetFocus:
            dlg.ui.sliderLevel->setFocus();
            break;
        case FocusLoss::Hide:
            dlg.ShowItem(IDC_NAME, false);
            break;
        case FocusLoss::Disable:
            dlg.EnableItem(IDC_NAME, false);
            break;
        case FocusLoss::OtherWindow:
            other.show();
            QApplication::setActiveWindow(&other);
            break;
        case FocusLoss::ContextMenu: {
            // The context menu takes the focus only for its popup; once the popup closes and the
            // focus is back, no loss is expected to have been reported.
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), dlg.ui.editName->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(dlg.ui.editName, &menuEvent);
            QVERIFY(QApplication::activePopupWidget());
            QApplication::activePopupWidget()->close();
            QTRY_VERIFY(dlg.ui.editName->hasFocus());
            break;
        }
        }
        QCOMPARE(dlg.focusLog, reported ? QStringList{QStringLiteral("1021 abc")} : QStringList{});
        // The single change is the one from setting "abc" before the focus moved.
        QVERIFY(dlg.log.count(QStringLiteral("change abc")) == 1);  // the focus loss changed no text
    }

    void killFocusHandlerMaySetTheText()
    {
        SampleDialog dlg;
        dlg.Initialise();
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        dlg.ui.editSpeedValue->setFocus();
        QTest::keyClicks(dlg.ui.editSpeedValue, QStringLiteral("7"));
        QTest::keyClick(dlg.ui.editSpeedValue, Qt::Key_Tab);
        // "7" padded on the way out gives "07".
        QCOMPARE(dlg.ui.editSpeedValue->text(), QStringLiteral("07"));
        QCOMPARE(dlg.focusLog, QStringList{QStringLiteral("1012 7")});
        QCOMPARE(dlg.speedLog, (QStringList{"7", "07"}));  // the padding is a change like any other
        QCOMPARE(dlg.lastValidSpeed, QStringLiteral("07"));
        dlg.ui.editSpeedValue->setFocus();
        dlg.ui.editName->setFocus();
        // The second loss records "1012 07"; the text has two characters, so it is not padded
        // again.
        QCOMPARE(dlg.focusLog.filter(QStringLiteral("1012 ")).size(), 2);  // one notification per loss, a padded text stays
        QCOMPARE(dlg.ui.editSpeedValue->text(), QStringLiteral("07"));
    }

    void killFocusNeedsAnEditAndReachesNoDialogBeingDestroyed()
    {
        int losses = 0;
        auto dlg = std::make_unique<SampleDialog>();
        dlg->focusLossCount = &losses;
        dlg->Initialise();
        // The combo box is not an edit, so the kill-focus handler is refused with a warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("OnKillFocus: no edit with id 1022"));
        QVERIFY(!dlg->OnKillFocus(IDC_SIZE, [] {}));
        // The name edit already has a handler from DeclareHandlers, so a second is refused.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("second handler of the notification for id 1021"));
        QVERIFY(!dlg->OnKillFocus(IDC_NAME, [] {}));

        dlg->show();
        QApplication::setActiveWindow(dlg.get());
        dlg->ui.editName->setFocus();
        QTRY_VERIFY(dlg->ui.editName->hasFocus());
        // The dialog is destroyed while its edit has the focus; the counter outside it stays 0, so
        // no kill-focus handler runs during destruction.
        dlg.reset();
        QCOMPARE(losses, 0);
    }

    void scrollHandlerReadsTheNewPositionFromTheSlider()
    {
        SampleDialog dlg;
        dlg.Initialise();
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        QSlider* slider = dlg.ui.sliderLevel;
        slider->setFocus();
        QTRY_VERIFY(slider->hasFocus());
        // Right gives 1, End the maximum 10, Page Down lowers a horizontal slider by its page step
        // back to 0, and Home is expected to notify although the value stays 0.
        QTest::keyClick(slider, Qt::Key_Right);
        QTest::keyClick(slider, Qt::Key_End);
        QTest::keyClick(slider, Qt::Key_PageDown);  // a page down from the end
        QTest::keyClick(slider, Qt::Key_Home);
        QCOMPARE(dlg.scrollPositions, (QList<int>{1, 10, 0, 0}));
        // Equal lists show the slider's value is already the notified position when the handler
        // runs.
        QCOMPARE(dlg.scrollValues, dlg.scrollPositions);

        dlg.scrollPositions.clear();
        dlg.scrollValues.clear();
        const QPoint grip = SliderHandle(slider).center();
        SendMouse(slider, QEvent::MouseButtonPress, grip, Qt::LeftButton);
        // Dragged half the width, then a full width past the end, and released there.
        SendMouse(slider, QEvent::MouseMove, grip + QPoint(slider->width() / 2, 0), Qt::LeftButton);
        SendMouse(slider, QEvent::MouseMove, grip + QPoint(slider->width(), 0), Qt::LeftButton);
        SendMouse(slider, QEvent::MouseButtonRelease, grip + QPoint(slider->width(), 0), Qt::NoButton);
        // A drag notifies several times, the last at the maximum.
        QVERIFY(dlg.scrollPositions.size() >= 2);
        QCOMPARE(dlg.scrollPositions.last(), 10);
        QCOMPARE(dlg.scrollValues, dlg.scrollPositions);
        QCOMPARE(slider->value(), 10);

        dlg.scrollPositions.clear();
        slider->setValue(3);  // the program's move is no notification
        QVERIFY(dlg.scrollPositions.isEmpty());
    }

    void sendCommandRunsTheHandlerOfTheId()
    {
        SampleDialog dlg;
        dlg.Initialise();
        QVERIFY(dlg.SendCommand(IDC_MODE_B));
        QCOMPARE(dlg.log.last(), QStringLiteral("clicked B"));
        // An id with no command handler gives false.
        QVERIFY(!dlg.SendCommand(4242));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("second command handler for id 1002"));
        // A second command handler for an id is refused.
        QVERIFY(!dlg.OnCommand(IDC_MODE_B, [] {}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("OnChange: no edit with id 1022"));
        // OnChange needs an edit or a control with a changed signal; a combo box is refused.
        QVERIFY(!dlg.OnChange(IDC_SIZE, [] {}));
    }

    void changedSignalOfAControlIsItsChangeNotification()
    {
        FieldGroupDialog dlg;
        dlg.Initialise();
        QVERIFY(dlg.handlerTaken);
        QCOMPARE(dlg.changes, 0);
        Q_EMIT dlg.fields->changed();
        Q_EMIT dlg.fields->changed();
        // Each emission is one change notification.
        QCOMPARE(dlg.changes, 2);
    }

    void limitTextBoundsTypingAndPastingOnly()
    {
        SampleDialog dlg;
        dlg.show();
        QVERIFY(dlg.LimitText(IDC_NAME, 5));
        QLineEdit* edit = dlg.ui.editName;
        QCOMPARE(edit->maxLength(), 32767);  // never setMaxLength

        dlg.SetDlgItemText(IDC_NAME, QStringLiteral("1234567890"));
        QCOMPARE(edit->text(), QStringLiteral("1234567890"));  // program-set text is whole
        edit->setFocus();
        edit->end(false);
        // At ten characters with a limit of 5, typing "x" at the end adds nothing.
        QTest::keyClicks(edit, QStringLiteral("x"));
        QCOMPARE(edit->text(), QStringLiteral("1234567890"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("123456789"));  // deleting still works

        edit->clear();
        // Of the eight typed characters only the first five are kept.
        QTest::keyClicks(edit, QStringLiteral("abcdefgh"));
        QCOMPARE(edit->text(), QStringLiteral("abcde"));
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("z"));  // replaces the selection: fits
        QCOMPARE(edit->text(), QStringLiteral("z"));

        QGuiApplication::clipboard()->setText(QStringLiteral("0123456789"));
        // After "z", four of the ten pasted characters fit.
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("z0123"));  // as much as fits

        edit->clear();
        // Pasting from the context menu is limited the same way: five of ten characters fit in the
        // emptied edit.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(edit, &menuEvent);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            // Matched by the start of the action's text, which relies on the untranslated menu.
            if (action->text().startsWith(QStringLiteral("&Paste")))
                paste = action;
        }
        QVERIFY(paste);
        paste->trigger();
        menu->close();
        QCOMPARE(edit->text(), QStringLiteral("01234"));

        QVERIFY(!dlg.LimitText(IDC_SIZE, 3));  // not an edit
        // A limit of 0 lifts the limit, so "56" is added to "01234" in full.
        qnk::LimitText(edit, 0);
        QTest::keyClicks(edit, QStringLiteral("56"));
        QCOMPARE(edit->text(), QStringLiteral("0123456"));
    }

    void wheelChangesCombosAndSlidersOnlyWithFocus()
    {
        SampleDialog dlg;
        dlg.Initialise();
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QComboBox* combo = dlg.ui.comboSize;
        QSlider* slider = dlg.ui.sliderLevel;
        // Strong focus means a wheel turn cannot give the combo box the focus.
        QCOMPARE(combo->focusPolicy(), Qt::StrongFocus);  // the wheel gives no focus either
        dlg.ui.editName->setFocus();

        // With the focus on the name edit, a wheel turn over the combo box changes nothing and the
        // event is left unaccepted.
        QWheelEvent overCombo = WheelDown(combo);
        QApplication::sendEvent(combo, &overCombo);
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(!overCombo.isAccepted());  // left for the page behind it
        QWheelEvent overSlider = WheelDown(slider);
        QApplication::sendEvent(slider, &overSlider);
        QCOMPARE(slider->value(), 0);

        combo->setFocus();
        QVERIFY(combo->hasFocus());
        // Once the combo box has the focus, one notch down moves it from index 0 to 1.
        QWheelEvent focused = WheelDown(combo);
        QApplication::sendEvent(combo, &focused);
        QCOMPARE(combo->currentIndex(), 1);
    }

    void postedMessagesArriveWithBothParameters()
    {
        SampleDialog dlg;
        dlg.Initialise();
        QVERIFY(qnk::PostMessage(&dlg, WM_SAMPLE, 11, -3));
        QVERIFY(dlg.log.isEmpty());  // posted, not sent
        QCoreApplication::processEvents();
        QCOMPARE(dlg.log, QStringList{QStringLiteral("message 11 -3")});

        // Posted from another thread; after the join, QTRY_COMPARE runs the event loop until the
        // message is delivered.
        std::thread poster([&dlg] { qnk::PostMessage(&dlg, WM_SAMPLE, 5, 6); });
        poster.join();
        QTRY_COMPARE(dlg.log.size(), 2);
        QCOMPARE(dlg.log.last(), QStringLiteral("message 5 6"));

        // Sent, not posted: the handler runs at once and its 42 comes back.
        QCOMPARE(qnk::SendMessage(&dlg, WM_SAMPLE, 1, 2), qintptr(42));
        QVERIFY(!qnk::PostMessage(&dlg, QEvent::MouseButtonPress, 0, 0));  // not a user message
        QVERIFY(!qnk::PostMessage(nullptr, WM_SAMPLE, 0, 0));
        // Accepted though no handler exists; after processing, the log holds only the two posted
        // messages and the sent one, three in all.
        QVERIFY(qnk::PostMessage(&dlg, WM_USER_BASE + 9, 0, 0));  // no handler: dropped quietly
        QCoreApplication::processEvents();
        QCOMPARE(dlg.log.size(), 3);
    }

    void modalScopePointsTheAppAtTheDialogAndBack()
    {
        QWidget outer;
        // Stands for a window already modal before the scopes below.
        theApp.m_pModalWnd = &outer;
        {
            SampleDialog dlg;
            qnk::ModalScope scope(&dlg);
            QCOMPARE(theApp.m_pModalWnd, static_cast<QWidget*>(&dlg));
            {
                SampleDialog inner;
                qnk::ModalScope innerScope(&inner);
                QCOMPARE(theApp.m_pModalWnd, static_cast<QWidget*>(&inner));
            }
            QCOMPARE(theApp.m_pModalWnd, static_cast<QWidget*>(&dlg));
        }
        QCOMPARE(theApp.m_pModalWnd, &outer);

        SampleDialog dlg;
        QWidget* during = nullptr;
        // The script runs inside the next modal run; here it records the app's modal window and
        // ends the dialog with IDOK.
        qnk::DialogBase::ScriptNextModalForTest([&during](qnk::DialogBase& d) {
            during = theApp.m_pModalWnd;
            d.SendCommand(IDOK);
        });
        QCOMPARE(qnk::RunModal(dlg), IDOK);
        QCOMPARE(during, static_cast<QWidget*>(&dlg));
        // The app points at the dialog already during OnInitDialog.
        QCOMPARE(dlg.modalWndDuringInit, static_cast<QWidget*>(&dlg));
        // After the modal run the app points back at the window that was modal before.
        QCOMPARE(theApp.m_pModalWnd, &outer);
    }

    void doModalReturnsTheEndDialogValue()
    {
        SampleDialog dlg;
        qnk::DialogBase::ScriptNextModalForTest([](qnk::DialogBase& d) {
            QVERIFY(d.isVisible());
            // Clicking OK ends the run with IDOK and hides the dialog.
            QTest::mouseClick(static_cast<SampleDialog&>(d).ui.buttonOk, Qt::LeftButton);
        });
        QCOMPARE(dlg.DoModal(), IDOK);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.initCount, 1);

        // Escape goes through OnCancel and ends the second run with IDCANCEL, without a second
        // OnInitDialog.
        qnk::DialogBase::ScriptNextModalForTest([](qnk::DialogBase& d) { QTest::keyClick(&d, Qt::Key_Escape); });
        QCOMPARE(dlg.DoModal(), IDCANCEL);
        QCOMPARE(dlg.initCount, 1);  // initialised once
        QCOMPARE(dlg.log.last(), QStringLiteral("cancel"));
    }

    void cancelThatRefusesKeepsTheDialogOpen()
    {
        SampleDialog dlg;
        dlg.refuseCancel = true;
        qnk::DialogBase::ScriptNextModalForTest([](qnk::DialogBase& d) {
            d.close();  // the close box goes to OnCancel
            QVERIFY(d.isVisible());
            // The refused close leaves the dialog unended until EndDialog gives IDNO.
            QVERIFY(!d.IsEnded());
            d.EndDialog(IDNO);
        });
        QCOMPARE(dlg.DoModal(), IDNO);
        QCOMPARE(dlg.log.count(QStringLiteral("cancel")), 1);
    }

    void enterPressesTheDefaultButtonOrTheMappedOk()
    {
        SampleDialog dlg;
        dlg.mapOk = true;
        qnk::DialogBase::ScriptNextModalForTest([](qnk::DialogBase& d) {
            auto& s = static_cast<SampleDialog&>(d);
            s.ui.editName->setFocus();
            // Enter in the edit reaches the handler mapped to IDOK, which ends with 77.
            QTest::keyClick(s.ui.editName, Qt::Key_Return);
        });
        QCOMPARE(dlg.DoModal(), 77);  // OnCommand(IDOK) replaced OnOK
        QVERIFY(dlg.log.contains(QStringLiteral("mapped ok")));
    }

    void enterPostsOkExceptOnCancel()
    {
        SampleDialog dlg;
        // Enter on the Cancel button presses Cancel at once; Enter on any other control posts OK,
        // which only runs when events are processed.
        dlg.SetEnterPostsOk(IDOK, IDCANCEL);
        qnk::DialogBase::ScriptNextModalForTest([](qnk::DialogBase& d) {
            auto& s = static_cast<SampleDialog&>(d);
            s.ui.buttonCancel->setFocus();
            QTest::keyClick(s.ui.buttonCancel, Qt::Key_Return);  // presses Cancel itself
            QVERIFY(d.IsEnded());
        });
        QCOMPARE(dlg.DoModal(), IDCANCEL);

        qnk::DialogBase::ScriptNextModalForTest([](qnk::DialogBase& d) {
            auto& s = static_cast<SampleDialog&>(d);
            s.ui.radioModeA->setFocus();
            QTest::keyClick(s.ui.radioModeA, Qt::Key_Return);
            QVERIFY(!d.IsEnded());  // posted, not yet run
            QCoreApplication::processEvents();
            QVERIFY(d.IsEnded());
        });
        QCOMPARE(dlg.DoModal(), IDOK);
    }

    void scalingMultipliesWindowAndDirectChildren()
    {
        QTemporaryDir dir;
        // A scratch table with a ratio of 1.5 and an entry that is not a number; the loader is
        // expected to return 0.
        QCOMPARE(qnk::test::LoadScratchTextTable(dir, "STR_RATIO_DLG_SAMPLE=1.5\nSTR_RATIO_DLG_LETTERS=abc\n"), 0);

        SampleDialog dlg;
        QCOMPARE(ScaleByTextTable(&dlg, DialogScaleKey(QStringLiteral("SAMPLE"))), 1.5);
        // 320 by 240 times 1.5 gives 480 by 360.
        QCOMPARE(dlg.size(), QSize(480, 360));
        // The name edit's 72, 102, 160, 22 times 1.5 gives 108, 153, 240, 33.
        QCOMPARE(dlg.ui.editName->geometry(), QRect(108, 153, 240, 33));
        QCOMPARE(dlg.ui.groupMode->geometry(), QRect(12, 12, 210, 126));
        QCOMPARE(dlg.ui.radioModeA->geometry(), QRect(24, 39, 180, 27));

        SampleDialog letters;
        // A value that is not a number leaves the ratio at 1.0 and the size unchanged.
        QCOMPARE(ScaleByTextTable(&letters, DialogScaleKey(QStringLiteral("LETTERS"))), 1.0);
        QCOMPARE(letters.size(), QSize(320, 240));

        // Records the message boxes shown while it lives: a missing key is expected to raise
        // exactly one.
        qnk::MessageBoxScript boxes;
        SampleDialog missing;
        QCOMPARE(ScaleByTextTable(&missing, DialogScaleKey(QStringLiteral("NONE"))), 1.0);
        QCOMPARE(missing.ui.editName->geometry(), QRect(72, 102, 160, 22));
        QCOMPARE(boxes.records().size(), std::size_t(1));
        QCOMPARE(boxes.records().front().text, QStringLiteral("Can not get StringTable."));
    }

    // A window manager asks a shown dialog to grow (maximise) and to shrink below its buttons:
    // the frame stays at the size the template and the dialog's set-up gave it, a scaled one too.
    void shownDialogKeepsItsTemplateSize_data()
    {
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QSize>("templateSize");
        QTest::newRow("as drawn") << QStringLiteral("1") << QSize(320, 240);
        QTest::newRow("scaled by the text table") << QStringLiteral("1.5") << QSize(480, 360);
    }
    void shownDialogKeepsItsTemplateSize()
    {
        QFETCH(QString, ratio);
        QFETCH(QSize, templateSize);
        QTemporaryDir dir;
        // The ratio is written into the scratch table as text, "1" or "1.5".
        QCOMPARE(qnk::test::LoadScratchTextTable(dir, "STR_RATIO_DLG_SAMPLE=" + ratio.toLatin1() + "\n"), 0);
        SampleDialog dlg;
        ScaleByTextTable(&dlg, DialogScaleKey(QStringLiteral("SAMPLE")));
        qnk::DialogBase::ScriptNextModalForTest([templateSize](qnk::DialogBase& d) {
            // Minimum and maximum both equal the template size, so a request to grow or shrink
            // leaves the frame as it is.
            QCOMPARE(d.minimumSize(), templateSize);
            QCOMPARE(d.maximumSize(), templateSize);
            // One size far larger and one far smaller than the template.
            for (const QSize asked : {QSize(2560, 1421), QSize(120, 60)}) {
                d.resize(asked);
                QCOMPARE(d.size(), templateSize);
            }
            d.EndDialog(IDOK);
        });
        QCOMPARE(dlg.DoModal(), IDOK);
    }

    void labelsShowDeviceTextAsPlainText()
    {
        SampleDialog dlg;
        QCOMPARE(dlg.ui.labelDevice->textFormat(), Qt::PlainText);
        // Text that looks like markup is kept literal and read back unchanged.
        const QString name = QStringLiteral("<b>Office</b> &amp; <img src=x>");
        dlg.SetDlgItemText(IDC_DEVICE_TEXT, name);
        QCOMPARE(dlg.GetDlgItemText(IDC_DEVICE_TEXT), name);
        QCOMPARE(dlg.ui.labelDevice->textFormat(), Qt::PlainText);
    }

    void tabOrderFollowsAGivenIdList()
    {
        SampleDialog dlg;
        const int order[] = {IDC_NAME, IDC_SPEED_VALUE, IDC_SIZE};
        // The given order of ids becomes the focus chain.
        dlg.SetTabOrder(order);
        QCOMPARE(dlg.ui.editName->nextInFocusChain(), static_cast<QWidget*>(dlg.ui.editSpeedValue));
        QCOMPARE(dlg.ui.editSpeedValue->nextInFocusChain(), static_cast<QWidget*>(dlg.ui.comboSize));
    }

    void pageIsCreatedOnceAndKeepsEnterAndEscToItself()
    {
        QDialog host;
        host.resize(400, 300);
        SamplePage page;
        QVERIFY(page.Create(&host));
        // A second Create succeeds without initialising again.
        QVERIFY(page.Create(&host));
        QCOMPARE(page.initCount, 1);
        QCOMPARE(page.parentWidget(), static_cast<QWidget*>(&host));
        QVERIFY(page.isHidden());  // the host shows it
        host.show();
        page.show();
        page.ui.editFirst->setFocus();
        QTest::keyClick(page.ui.editFirst, Qt::Key_Escape);
        QTest::keyClick(page.ui.editFirst, Qt::Key_Return);
        // Esc and Return pressed in the page are kept from the host dialog, which stays open.
        QVERIFY(host.isVisible());  // Esc did not reach the host dialog
        QVERIFY(qnk::PostMessage(&page, WM_WIZARD_STEP, 0, 0));
        QCoreApplication::processEvents();
        QCOMPARE(page.log, QStringList{QStringLiteral("step")});
        // Two radios of the page template are expected to form one group.
        QVERIFY(page.RadioGroupOf(2002) == page.RadioGroupOf(2003));
    }

    void pageScrollsItsControlsAndKeepsTheTotals()
    {
        QWidget host;
        SamplePage page;
        page.Create(&host);
        host.show();
        page.show();
        qnk::PageScroller scroller(&page);
        // The bars start from the page's full 300 by 300, and the page then shrinks to 270 high,
        // leaving 30 pixels to scroll.
        scroller.InitBars(page.size());  // 300 x 300
        page.resize(300, 270);
        UpdatePageScrollRange(QSize(300, 270), scroller);
        QCOMPARE(page.ui.editLast->y(), 270);

        // A page down scrolls only the 30 pixels there are, and the total follows as -30.
        ScrollPage(scroller, Qt::Vertical, qnk::SB_PAGEDOWN, 0);
        QCOMPARE(page.ui.editLast->y(), 240);  // 30 pixels, no more
        QCOMPARE(g_nPageScrollY, -30);
        // Home and End return 1 as handled keys; an unrelated key returns 0.
        QCOMPARE(HandlePageScrollKey(scroller, Qt::Key_Home, false), 1);
        QCOMPARE(page.ui.editLast->y(), 270);
        QCOMPARE(HandlePageScrollKey(scroller, Qt::Key_End, false), 1);
        QCOMPARE(g_nPageScrollY, -30);
        QCOMPARE(HandlePageScrollKey(scroller, Qt::Key_A, false), 0);

        ResetPageScroll(scroller);
        QCOMPARE(page.ui.editLast->y(), 270);
        QCOMPARE(g_nPageScrollY, 0);

        ScrollRectIntoView(scroller, page.ui.editLast->geometry());  // bottom 292 in a page of 270
        QCOMPARE(page.ui.editLast->y(), 240);
        // With 400 pixels of room nothing needs scrolling, so the offset and total go back to 0.
        UpdatePageScrollRange(QSize(300, 400), scroller);  // the host grew: everything fits again
        QCOMPARE(page.ui.editLast->y(), 270);
        QCOMPARE(g_nPageScrollY, 0);
    }

    void tabLeavesThePageAtItsEnds()
    {
        QWidget main;
        auto* tree = new QLineEdit(&main);
        SamplePage page;
        page.Create(&main);
        auto* after = new QPushButton(QStringLiteral("after"), &main);
        main.show();
        page.show();
        // The hidden control drops out, so the tab stops run from the first edit to the combo box.
        page.ShowItem(2005, false);  // a hidden control is no tab stop
        const int rows[] = {2001, 2002, 2003, 2004, 2005, -1};
        const qnk::TabStops stops = FindTabStops(&page, rows);
        QCOMPARE(stops.first, static_cast<QWidget*>(page.ui.editFirst));
        QCOMPARE(stops.last, static_cast<QWidget*>(page.ui.comboChoice));
        // Forward from the last stop and back from the first leave the page; forward from the
        // first stays inside, and entering backwards lands on the last stop.
        QCOMPARE(qnk::DecidePageTab(stops, page.ui.comboChoice, false), qnk::PageTabMove::OutNext);
        QCOMPARE(qnk::DecidePageTab(stops, page.ui.editFirst, true), qnk::PageTabMove::OutPrevious);
        QCOMPARE(qnk::DecidePageTab(stops, page.ui.editFirst, false), qnk::PageTabMove::Inside);
        QCOMPARE(qnk::PageTabEntry(stops, true), static_cast<QWidget*>(page.ui.comboChoice));

        QApplication::setActiveWindow(&main);
        page.ui.comboChoice->setFocus();
        // 1 moves forward out of the page to the button after it; 0 moves back from the first stop
        // to the edit before it.
        MoveToNextControl(&main, 1);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(after));
        page.ui.editFirst->setFocus();
        MoveToNextControl(&main, 0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tree));
    }

    void groupCheckListHasTwentyNumberedRows()
    {
        QTemporaryDir dir;
        // The row text has a %d for the number and %% for a literal percent sign.
        QCOMPARE(qnk::test::LoadScratchTextTable(dir, "STR_DR_LST_GROUP=Group\nSTR_DR_LST_ITEM_GROUP=Group %d (100%%)\n"), 0);
        QTreeWidget list;
        list.addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("old")}));
        // The old row is replaced: twenty rows numbered from 1, each checkable and unchecked.
        FillGroupCheckList(&list);
        QCOMPARE(list.topLevelItemCount(), 20);
        QCOMPARE(list.headerItem()->text(0), QStringLiteral("Group"));
        QCOMPARE(list.topLevelItem(0)->text(0), QStringLiteral("Group 1 (100%)"));
        QCOMPARE(list.topLevelItem(19)->text(0), QStringLiteral("Group 20 (100%)"));
        QVERIFY(list.topLevelItem(7)->flags() & Qt::ItemIsUserCheckable);
        QCOMPARE(list.topLevelItem(7)->checkState(0), Qt::Unchecked);
    }

    void focusDialogControlSelectsEditText()
    {
        SampleDialog dlg;
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        dlg.SetDlgItemText(IDC_NAME, QStringLiteral("hello"));
        FocusDialogControl(dlg.ui.editName);
        QVERIFY(dlg.ui.editName->hasFocus());
        // The whole text is selected along with the focus.
        QCOMPARE(dlg.ui.editName->selectedText(), QStringLiteral("hello"));
        FocusDialogControl(dlg.ui.buttonCancel);
        // Focusing a push button with this helper makes it the default, and ClearDefaultButton
        // takes that back.
        QVERIFY(dlg.ui.buttonCancel->isDefault());
        ClearDefaultButton(dlg.ui.buttonCancel);
        QVERIFY(!dlg.ui.buttonCancel->isDefault());
    }

    // Both focus helpers, on every kind of control: the focus, the whole text selected where text
    // is typed, and the default-button look only from the dialog helper and only on a push button.
    void focusHelpersSelectTheTextOfEveryTypedControl_data()
    {
        QTest::addColumn<FocusKind>("kind");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("becomesDefault");
        QTest::newRow("line edit") << FocusKind::Line << QStringLiteral("line") << false;
        QTest::newRow("plain text") << FocusKind::Plain << QStringLiteral("plain") << false;
        QTest::newRow("rich text") << FocusKind::Rich << QStringLiteral("rich") << false;
        QTest::newRow("spin box") << FocusKind::Spin << QStringLiteral("42") << false;
        QTest::newRow("editable combo") << FocusKind::EditableCombo << QStringLiteral("second") << false;
        QTest::newRow("combo") << FocusKind::Combo << QString() << false;
        QTest::newRow("push button") << FocusKind::Button << QString() << true;
        QTest::newRow("toggle button") << FocusKind::ToggleButton << QString() << false;
        QTest::newRow("check box") << FocusKind::CheckBox << QString() << false;
    }

    void focusHelpersSelectTheTextOfEveryTypedControl()
    {
        QFETCH(FocusKind, kind);
        QFETCH(QString, selected);
        QFETCH(bool, becomesDefault);
        // A fresh dialog on each pass, so a default button from the first helper cannot carry into
        // the second.
        for (const bool dialogHelper : {true, false}) {
            QDialog dlg;
            QWidget* control = MakeFocusControl(kind, &dlg);
            auto* other = new QLineEdit(QStringLiteral("other"), &dlg);
            other->move(0, 60);
            dlg.show();
            QApplication::setActiveWindow(&dlg);
            // The focus starts elsewhere, so the helper has to move it.
            other->setFocus();
            if (dialogHelper)
                FocusDialogControl(control);
            else
                FocusWithTextSelected(control);
            QVERIFY2(control->hasFocus(), dialogHelper ? "FocusDialogControl" : "FocusWithTextSelected");
            QCOMPARE(SelectedTextOf(control), selected);
            auto* button = qobject_cast<QPushButton*>(control);
            // Only the dialog helper on a push button that is not checkable is expected to set the
            // default look.
            QCOMPARE(button && button->isDefault(), dialogHelper && becomesDefault);
        }
    }
};

QTEST_MAIN(DialogBaseTest)
#include "dialog_base_qtest.moc"
