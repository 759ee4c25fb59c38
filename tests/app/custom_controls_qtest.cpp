// The custom controls driven as the user drives them: typed characters against masks, modes and
// the device language, pasted text left to the dialog's validation, the sign rule, refused copying, Tab, Enter and Esc handed to
// the dialog, the value combo box over the shared item list, the IPv4 address control and the
// server address edit. The controls come from a template by promotion, as in the program.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include "app/combo_items.h"
#include "app/input_check.h"
#include "app/ip_address_ctrl.h"
#include "app/combo_separator_delegate.h"
#include "app/my_combo_box.h"
#include "app/my_edit.h"
#include "app/net_address_ctrl.h"
#include "core/text_table.h"
#include "model/setting_store.h"
#include "platform/widgets/dialog_base.h"
#include "platform/widgets/limit_text.h"
#include "platform/widgets/message_box.h"
#include "platform/win_types.h"
#include "support/scratch_text_table.h"
#include "ui_custom_controls_sample.h"

namespace {

// Control identifiers used both by the handlers in DeclareHandlers and by GetDlgItemAs lookups.
// The tests expect each identifier to resolve to the matching ui member: IDC_VALUE to editValue,
// IDC_LEVEL to comboLevel, IDC_ADDRESS to ipAddress and IDC_SERVER to editServer.
enum SampleId { IDC_VALUE = 1101, IDC_OTHER = 1102, IDC_LEVEL = 1103, IDC_ADDRESS = 1104, IDC_SERVER = 1105 };

// A dialog that records what its controls report, as counters and as an ordered event list. The
// tests then assert how many notifications arrived and in which order, instead of only checking
// the final control state.
class ControlsDialog : public qnk::DialogBase {
public:
    // Building from the template in the constructor means the controls exist right after
    // construction. Several tests use ui without ever calling Initialise.
    ControlsDialog() { SetupTemplate(ui); }

    Ui::CustomControlsSample ui;
    // Counts change notifications from IDC_VALUE. Tests that set text beforehand reset it to zero
    // so only the action under test is counted.
    int changes = 0;
    // The edit's text at the moment of each change notification, which shows what the control held
    // when it reported, not just what it holds afterwards.
    QStringList changedTexts;
    // Counts selection changes of the level combo. The tests expect programmatic selection
    // (SelectByItemData, FillCombo) not to add to it, only user steps by key or wheel.
    int selChanges = 0;
    // Kill-focus entries carry the edit's text, so "left 5" records both the loss and the value at
    // that moment.
    QStringList events;     // focus losses and OK commands, in order
    // When true, the OK handler still records "ok" but leaves the dialog open, so a test can check
    // where focus lands after Enter.
    bool keepOpenOnOk = false;

protected:
    // Handlers are registered by control identifier and capture this, so they can only run while
    // the dialog object is alive.
    void DeclareHandlers() override
    {
        OnChange(IDC_VALUE, [this] {
            ++changes;
            changedTexts << ui.editValue->text();
        });
        // Recording the text at the moment focus is lost is what lets the Enter test tell a focus
        // loss with the typed value from the OK command that follows it.
        OnKillFocus(IDC_VALUE, [this] { events << QStringLiteral("left %1").arg(ui.editValue->text()); });
        OnSelChange(IDC_LEVEL, [this] { ++selChanges; });
        // Esc is not handled here; the tests expect the dialog to end with IDCANCEL on its own.
        OnCommand(IDOK, [this] {
            events << QStringLiteral("ok");
            if (!keepOpenOnOk)
                EndDialog(IDOK);
        });
    }
};

// The language-dependent character rows rely on the edit reading this setting when it filters.
// Because init resets the setting tables before every test, each row must set the language again
// through configure.
void SetLanguage(int language)
{
    SetSettingInt(QStringLiteral("MACHINE_SET_DLG"), QStringLiteral("Machine_Language"), language);
}

// Types each character as a key press: ASCII through QTest's key mapping, anything else as a key
// event carrying the character, as an input method or a keyboard layout delivers it.
void Type(QWidget* widget, const QString& text)
{
    // Only printable ASCII, 0x20 up to 0x7e, goes through QTest's key mapping. Control characters
    // such as tab and newline take the other branch as text-only events with Key_unknown. A tab
    // therefore reaches the edit's filter as a character rather than moving focus.
    for (QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            // The press carries the character as its text, which is what the edit's filter
            // inspects. The release is sent only so the sequence looks like a real key stroke.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &release);
        }
    }
}

// Types into whatever has the focus at each character (the address control moves it on).
void TypeFocused(const QString& text)
{
    // The focus widget is asked for again before every character, because the address control
    // moves focus to the next field after a dot or three digits.
    for (QChar c : text)
        Type(QApplication::focusWidget(), QString(c));
}

// Pasting with Ctrl+V, rather than calling paste() directly, sends the paste through the control's
// key handling and through any event filter installed on it, such as the one LimitText adds.
void Paste(QWidget* widget, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

// Finds a context-menu action by looking for the shortcut's native text inside the action's label.
// Returns nullptr when no label contains it, and every caller checks the result with QVERIFY
// before using it.
QAction* ActionFor(QMenu* menu, QKeySequence::StandardKey key)
{
    for (QAction* action : menu->actions()) {
        if (action->text().contains(QKeySequence(key).toString(QKeySequence::NativeText)))
            return action;
    }
    return nullptr;
}

// A scratch string table loaded once for the whole run. The tests expect an item whose data is -1
// to show empty text even though STR_T_LEVEL_SEP has text of its own here.
const char* const kTable =
    "; test table\n"
    "STR_T_LEVEL_OFF=Off\n"
    "STR_T_LEVEL_LOW=Low\n"
    "STR_T_LEVEL_HIGH=High\n"
    "STR_T_LEVEL_SEP=(none)\n"
    "STR_T_LEVEL_MAX=Maximum \xE2\x82\xAC \xCE\xA9\n";

// Choices for FillCombo, ending at the kComboTableEnd row. The expected rows take an entry when
// its first field shares a bit with the variant. For example, 0x400 takes Off, the separator, High
// (0xC00) and Maximum, while 0x800 takes Low and High.
const ComboValueItem kLevelChoices[] = {
    {0x400, "STR_T_LEVEL_OFF", 0, -1},
    {0x800, "STR_T_LEVEL_LOW", 1, -1},
    {0x400, "STR_T_LEVEL_SEP", -1, -1},
    {0xC00, "STR_T_LEVEL_HIGH", 2, -1},
    {0x400, "STR_T_LEVEL_MAX", 3, -1},
    {kComboTableEnd, "", 0, 0},
};

}  // namespace

class CustomControlsTest : public QObject {
    Q_OBJECT

private:
    // Holds the scratch text table's folder. As a member it lives as long as the test object, past
    // the clearing done in cleanupTestCase.
    QTemporaryDir m_dir;
    // Replaced with a fresh script before every test. cleanup then fails the test if any control
    // showed a message box while it ran.
    std::unique_ptr<qnk::MessageBoxScript> m_boxes;

    // The typed and pasted tests share these columns, so every character row runs through both
    // paths.
    void addCharColumns()
    {
        QTest::addColumn<quint32>("mask");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("localChars");
        QTest::addColumn<bool>("signRule");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
    }

    void addCharRows()
    {
        // Pasted text arrives whole (the dialog's validation tests it) unless told otherwise.
        const auto row = [](const char* name, quint32 mask, int mode, int language, bool local, bool sign,
                            const QString& input, const QString& typed, const QString& pasted = QString()) {
            // A null pasted argument means the pasted text is expected to arrive whole. Because
            // the check is isNull and not isEmpty, an explicitly empty string would still be kept
            // as the expected paste.
            QTest::newRow(name) << mask << mode << language << local << sign << input << typed
                                << (pasted.isNull() ? input : pasted);
        };
        // A character whose low byte is 0.
        const QString u0100 = QString(QChar(0x0100));
        // Trace: from "12a-3 " the letter, hyphen and space are refused, leaving "123".
        row("digits", 0x40000000, 0, 0, false, false, "12a-3 ", "123");
        row("digits and hyphen", 0x40001000, 0, 0, false, false, "1-2+3", "1-23");
        // The mode admits the uppercase P but not the lowercase p, so "1 P#*-p" becomes "1 P#*-".
        row("dial pause allowed by mode 2", 0x40001209, CHARMODE_ALLOW_PAUSE, 0, false, false, "1 P#*-p", "1 P#*-");
        row("dial pause refused without mode", 0x40001209, 0, 0, false, false, "1P2", "12");
        // This row and the next share mask and mode and differ only in language. Language 11 drops
        // the tilde, giving "ab", while language 0 keeps "a~b".
        row("tilde refused for language 11 by mode 1", 0x7FBCFFFB, CHARMODE_NO_TILDE_JAPANESE, 11, false, false, "a~b", "ab");
        row("tilde kept for language 0", 0x7FBCFFFB, CHARMODE_NO_TILDE_JAPANESE, 0, false, false, "a~b", "a~b");
        row("type 7 refuses quote ; < > backslash", 0x7FBCFFFB, 1, 0, false, false, "a\"b;c<d>e\\f", "abcdef");
        row("letters", 0x20000000, 0, 0, false, false, "aZ1-", "aZ");
        row("hexadecimal digits", 0x80000000, 0, 0, false, false, "0fg:A", "0fA");
        row("nothing allowed", 0, 0, 0, false, false, "a1 ", "");
        // Even with every mask bit from 0 to 30 set, the non-ASCII character is refused and "ab"
        // remains.
        row("non-ASCII never by mask", 0x7FFFFFFF, 0, 0, false, false, QString::fromUtf8("a\xC3\xA9" "b"), "ab");
        // Trace: the first character is refused and the "1" after it is lost as well, so only "2"
        // is left.
        row("low byte 0 drops the next typed character too", 0x7FFFFFFF, 0, 0, false, false, u0100 + "12", "2");
        // A one-line field holds no control codes, pasted or not.
        row("control characters never pasted", 0x7FFFFFFF, 0, 0, false, false, "a\tb\nc", "abc", "abc");
        // Trace: both hyphens and the second of the two commas are refused, so "-1,-2,,3" becomes
        // "1,2,3".
        row("sign rule", 0x40001800, 0, 0, false, true, "-1,-2,,3", "1,2,3");
        // The same mask as the row above, but with the rule off nothing is refused.
        row("no sign rule", 0x40001800, 0, 0, false, false, "-1,-2", "-1,-2");
        // The comma right after a hyphen is refused, so "1-,2" becomes "1-2".
        row("sign rule after a hyphen", 0x40001800, 0, 0, false, true, "1-,2", "1-2");
        // The mask is 0, so every character kept here is admitted only by local-character mode.
        // The input's fourth character is refused.
        row("local Latin", 0, 0, 0, true, false, QString::fromUtf8("A \xC3\x84\xC4\x80z"), QString::fromUtf8("A \xC3\x84z"));
        row("local Cyrillic takes Б, refuses the look-alike А", 0, 0, 6, true, false, QString::fromUtf8("\xD0\x91\xD0\x90" "A"),
            QString::fromUtf8("\xD0\x91" "A"));
        row("local Japanese refuses backslash and tilde", 0, 0, 11, true, false, QString::fromUtf8("a\\~\xEF\xBD\xB1"),
            QString::fromUtf8("a\xEF\xBD\xB1"));
        // For a language outside the known set, only the space survives: "ab c" becomes " ".
        row("local mode outside the languages", 0, 0, 40, true, false, "ab c", " ");
    }

    // QFETCH reads the current data row, so this helper works only when it is called from inside a
    // data-driven test function. The language is stored first, then the edit's fields are set,
    // before any typing happens.
    void configure(CMyEdit* edit)
    {
        QFETCH(quint32, mask);
        QFETCH(int, mode);
        QFETCH(int, language);
        QFETCH(bool, localChars);
        QFETCH(bool, signRule);
        SetLanguage(language);
        edit->m_dwCharMask = mask;
        edit->m_nCharMode = mode;
        edit->m_bLocalChars = localChars ? 1 : 0;
        edit->m_bSignRule = signRule ? 1 : 0;
    }

private Q_SLOTS:
    // The scratch table is loaded once for all tests. A return of 0 means it loaded.
    void initTestCase()
    {
        QCOMPARE(qnk::test::LoadScratchTextTable(m_dir, kTable), 0);
    }

    // Resetting the settings puts the language back to its default. Clearing the shared combo item
    // list stops leftovers from one test, including a failed one, from feeding the next test's
    // FillFromItemList.
    void init()
    {
        ResetSettingTablesToDefaults();
        ClearComboItemList();
        m_boxes = std::make_unique<qnk::MessageBoxScript>();
    }

    // Runs after every test, so a message box from any control fails the test that caused it.
    void cleanup()
    {
        QVERIFY2(m_boxes->records().empty(), "no control shows a message box");
        m_boxes.reset();
    }

    void cleanupTestCase() { ClearStringTableForTest(); }

    // The controls are created through promotion from the template. The fields checked here are
    // their defaults before anything configures them.
    void templateMakesTheCustomControls()
    {
        ControlsDialog dlg;
        QVERIFY(dlg.GetDlgItemAs<CMyEdit>(IDC_VALUE));
        QVERIFY(dlg.GetDlgItemAs<CMyComboBox>(IDC_LEVEL));
        QVERIFY(dlg.GetDlgItemAs<CMyIPAddressCtrl>(IDC_ADDRESS));
        QVERIFY(dlg.GetDlgItemAs<CMyNetAddressCtrl>(IDC_SERVER));
        const CMyEdit* edit = dlg.ui.editValue;
        QCOMPARE(edit->m_bLocalChars, 0);
        QCOMPARE(edit->m_bNoCopy, 0);
        QCOMPARE(edit->m_bSignRule, 0);
        QCOMPARE(edit->m_pTabTarget, nullptr);
        QCOMPARE(dlg.ui.comboLevel->m_nLastSel, -1);
        QCOMPARE(dlg.ui.editServer->m_nMatchedForm, 8);
        QCOMPARE(dlg.ui.editServer->m_nAllowedForms, 0);
    }

    void typedCharacters_data() { addCharColumns(); addCharRows(); }
    // Expects the typed column, filtered character by character.
    void typedCharacters()
    {
        QFETCH(QString, input);
        QFETCH(QString, typed);
        ControlsDialog dlg;
        configure(dlg.ui.editValue);
        Type(dlg.ui.editValue, input);
        QCOMPARE(dlg.ui.editValue->text(), typed);
    }

    void pastedCharacters_data() { addCharColumns(); addCharRows(); }
    // The same rows as typedCharacters, but the expectation comes from the pasted column: whole
    // input, unless a row says otherwise.
    void pastedCharacters()
    {
        QFETCH(QString, input);
        QFETCH(QString, pasted);
        ControlsDialog dlg;
        configure(dlg.ui.editValue);
        Paste(dlg.ui.editValue, input);
        QCOMPARE(dlg.ui.editValue->text(), pasted);
    }

    void pasteThroughEveryPathArrivesWithinTheLimit()
    {
        ControlsDialog dlg;
        dlg.Initialise();
        CMyEdit* edit = dlg.ui.editValue;
        // The digit mask is set so the test can show below that pasted text is not held to it.
        edit->m_dwCharMask = CHARMASK_DIGITS;
        edit->setText(QStringLiteral("12"));
        // setText has already fired a change notification, so both records are cleared before
        // measuring the paste.
        dlg.changes = 0;
        dlg.changedTexts.clear();
        // With the edit limit, whose filter sees the paste key first.
        qnk::LimitText(edit, 6);
        QCoreApplication::processEvents();
        Paste(edit, QStringLiteral("3a4b5c6d7"));
        // Not held to the mask, only cut to the room the limit leaves.
        QCOMPARE(edit->text(), QStringLiteral("123a4b"));
        QCOMPARE(dlg.changes, 1);  // one change, reporting the pasted text
        QCOMPARE(dlg.changedTexts, QStringList{QStringLiteral("123a4b")});
        // The field is full, so nothing is inserted.
        Paste(edit, QStringLiteral("8"));
        QCOMPARE(edit->text(), QStringLiteral("123a4b"));  // no room left
        // The context menu's Paste.
        edit->setText(QString());
        QGuiApplication::clipboard()->setText(QStringLiteral("9x8"));
        // CreateContextMenu hands over a menu that unique_ptr deletes at the end of the scope.
        std::unique_ptr<QMenu> menu(edit->CreateContextMenu());
        QAction* paste = ActionFor(menu.get(), QKeySequence::Paste);
        QVERIFY(paste);
        paste->trigger();
        // The menu's Paste ignores the digit mask, just like the key paste.
        QCOMPARE(edit->text(), QStringLiteral("9x8"));
        // A drop (the limit lets it through when it fits).
        edit->setText(QStringLiteral("1"));
        // Moves the cursor to the end, next to where the drop below lands.
        edit->end(false);
        QMimeData mime;
        mime.setText(QStringLiteral("y\t2"));
        // A point near the right edge, so the drop lands after the "1".
        const QPoint at(edit->width() - 2, edit->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        // The tab is dropped from "y\t2", and the remaining "y2" fits within the limit of 6,
        // giving "1y2".
        QCOMPARE(edit->text(), QStringLiteral("1y2"));
        // Undo brings back what was there before, filtered or not.
        edit->setText(QString::fromUtf8("\xC3\x9C;"));
        edit->selectAll();
        Type(edit, QStringLiteral("5"));
        QCOMPARE(edit->text(), QStringLiteral("5"));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString::fromUtf8("\xC3\x9C;"));
    }

    // Typing refuses the letter, but pasting lets it in. It is then IsValidInputText, standing in
    // for the dialog's validation, that rejects "1a2".
    void pastedRefusedCharacterIsLeftToTheDialogsValidation()
    {
        ControlsDialog dlg;
        dlg.Initialise();
        CMyEdit* edit = dlg.ui.editValue;
        edit->m_nInputType = INPUT_TYPE_DIGITS;
        edit->m_dwCharMask = GetInputTypeCharMask(INPUT_TYPE_DIGITS);
        Type(edit, QStringLiteral("1a"));
        QCOMPARE(edit->text(), QStringLiteral("1"));
        QVERIFY(IsValidInputText(edit->text(), edit->m_nInputType));
        Paste(edit, QStringLiteral("a2"));
        QCOMPARE(edit->text(), QStringLiteral("1a2"));
        QVERIFY(!IsValidInputText(edit->text(), edit->m_nInputType));
    }

    // Text set by the program passes unfiltered and reports one change. Later typing is still
    // filtered: "x2" only appends "2".
    void programSetTextIsNeverFiltered()
    {
        ControlsDialog dlg;
        dlg.Initialise();
        dlg.ui.editValue->m_dwCharMask = CHARMASK_DIGITS;
        dlg.SetDlgItemText(IDC_VALUE, QString::fromUtf8("M\xC3\xBCller;1"));
        QCOMPARE(dlg.ui.editValue->text(), QString::fromUtf8("M\xC3\xBCller;1"));
        QCOMPARE(dlg.changes, 1);  // EN_CHANGE for program-set text
        // Puts the cursor at the end so the typed characters are appended.
        dlg.ui.editValue->end(false);
        Type(dlg.ui.editValue, QStringLiteral("x2"));
        QCOMPARE(dlg.ui.editValue->text(), QString::fromUtf8("M\xC3\xBCller;12"));
    }

    void copyRefusal_data()
    {
        QTest::addColumn<bool>("noCopy");
        QTest::addColumn<bool>("localChars");
        QTest::newRow("copy allowed") << false << false;
        QTest::newRow("no copy") << true << false;
        QTest::newRow("no copy in local-character mode") << true << true;
    }
    void copyRefusal()
    {
        QFETCH(bool, noCopy);
        QFETCH(bool, localChars);
        ControlsDialog dlg;
        CMyEdit* edit = dlg.ui.editValue;
        edit->m_dwCharMask = 0x7FFFFFFF;
        edit->m_bLocalChars = localChars ? 1 : 0;
        edit->m_bNoCopy = noCopy ? 1 : 0;
        edit->setText(QStringLiteral("secret"));
        QClipboard* clipboard = QGuiApplication::clipboard();
        const QString expectedClip = noCopy ? QStringLiteral("before") : QStringLiteral("secret");
        // Both Ctrl+C and Ctrl+Insert are tried. Setting the clipboard to "before" first means a
        // refused copy shows as the clipboard staying unchanged.
        for (auto [key, mods] : {std::pair{Qt::Key_C, Qt::ControlModifier}, std::pair{Qt::Key_Insert, Qt::ControlModifier}}) {
            clipboard->setText(QStringLiteral("before"));
            edit->selectAll();
            QTest::keyClick(edit, key, mods);
            QCOMPARE(clipboard->text(), expectedClip);
        }
        // Ctrl+X and Shift+Delete cut. When copying is refused, the whole cut is refused, so the
        // text stays as well as the clipboard.
        for (auto [key, mods] : {std::pair{Qt::Key_X, Qt::ControlModifier}, std::pair{Qt::Key_Delete, Qt::ShiftModifier}}) {
            edit->setText(QStringLiteral("secret"));
            clipboard->setText(QStringLiteral("before"));
            edit->selectAll();
            QTest::keyClick(edit, key, mods);
            QCOMPARE(clipboard->text(), expectedClip);
            QCOMPARE(edit->text(), noCopy ? QStringLiteral("secret") : QString());
        }
        edit->setText(QStringLiteral("secret"));
        edit->selectAll();
        std::unique_ptr<QMenu> menu(edit->CreateContextMenu());
        QAction* copy = ActionFor(menu.get(), QKeySequence::Copy);
        QAction* cut = ActionFor(menu.get(), QKeySequence::Cut);
        QVERIFY(copy && cut);
        // With copying refused, both menu entries are shown but disabled.
        QCOMPARE(copy->isEnabled(), !noCopy);
        QCOMPARE(cut->isEnabled(), !noCopy);
        // Pasting still works.
        edit->setText(QString());
        // Refusing copy must not block pasting.
        Paste(edit, QStringLiteral("pasted"));
        QCOMPARE(edit->text(), QStringLiteral("pasted"));
    }

    void tabEnterAndEscGoToTheDialog()
    {
        ControlsDialog dlg;
        dlg.Initialise();
        dlg.show();
        // The dialog is made the active window so setFocus takes effect. QTRY waits for focus to
        // arrive.
        QApplication::setActiveWindow(&dlg);
        dlg.ui.editValue->setFocus();
        QTRY_VERIFY(dlg.ui.editValue->hasFocus());
        QTest::keyClick(dlg.ui.editValue, Qt::Key_Tab);
        QTRY_VERIFY(dlg.ui.editOther->hasFocus());
        // Backtab is the key Qt reports for Shift+Tab.
        QTest::keyClick(dlg.ui.editOther, Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(dlg.ui.editValue->hasFocus());
        QCOMPARE(dlg.ui.editValue->text(), QString());  // Tab is no character

        // Esc in the edit must reach the dialog, which ends with IDCANCEL.
        QTest::keyClick(dlg.ui.editValue, Qt::Key_Escape);
        QTRY_VERIFY(dlg.IsEnded());
        QCOMPARE(dlg.ModalResult(), IDCANCEL);
    }

    void enterGoesToTheDialog()
    {
        ControlsDialog dlg;
        dlg.Initialise();
        dlg.show();
        dlg.ui.editServer->setFocus();
        QSignalSpy finished(dlg.ui.editServer, &QLineEdit::editingFinished);
        // Letters are allowed, so "host" is typed in before Enter.
        dlg.ui.editServer->m_dwClassMask = CHARMASK_LETTERS;
        Type(dlg.ui.editServer, QStringLiteral("host"));
        QTest::keyClick(dlg.ui.editServer, Qt::Key_Return);
        QTRY_VERIFY(dlg.IsEnded());
        QCOMPARE(dlg.ModalResult(), IDOK);
        QCOMPARE(finished.count(), 1);  // left and entered again before Enter reaches the dialog
    }

    // With a mask set, Enter first produces a focus loss that carries the text, and only then the
    // OK command. keepOpenOnOk keeps the dialog up so the order and the returned focus can be
    // checked.
    void enterInAFilteringEditIsAFocusLossBeforeTheDialogsEnter()
    {
        ControlsDialog dlg;
        dlg.keepOpenOnOk = true;
        dlg.Initialise();
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        dlg.ui.editValue->m_dwCharMask = CHARMASK_DIGITS;
        dlg.ui.editValue->setFocus();
        QTRY_VERIFY(dlg.ui.editValue->hasFocus());
        Type(dlg.ui.editValue, QStringLiteral("5"));
        QTest::keyClick(dlg.ui.editValue, Qt::Key_Return);
        // QTRY_COMPARE waits because the loss and the command may arrive after keyClick returns.
        QTRY_COMPARE(dlg.events, (QStringList{"left 5", "ok"}));
        QVERIFY(dlg.ui.editValue->hasFocus());  // entered again: the next Enter is one more loss
    }

    // The Tab target is a separate window. Tab sends focus to its first tab stop, while the
    // dialog's own focus stays on the edit.
    void tabTargetReceivesTab()
    {
        ControlsDialog dlg;
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        QWidget other;
        // Qt's focus chain follows creation order, so the first line edit created is the first tab
        // stop.
        auto* first = new QLineEdit(&other);
        new QLineEdit(&other);
        other.show();
        dlg.ui.editValue->m_pTabTarget = &other;
        dlg.ui.editValue->setFocus();
        QTest::keyClick(dlg.ui.editValue, Qt::Key_Tab);
        // The request went to the target: its first tab stop, not the dialog's next control.
        QTRY_COMPARE(other.focusWidget(), first);
        QCOMPARE(dlg.focusWidget(), dlg.ui.editValue);
    }

    void comboFillsFromTheChoiceTable_data()
    {
        // Each row gives the variant and the texts and data expected in order. An empty list means
        // nothing matched.
        QTest::addColumn<quint32>("variant");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("data");
        QTest::newRow("0x400") << quint32{0x400} << QStringList{"Off", "", "High", QString::fromUtf8("Maximum \xE2\x82\xAC ?")}
                               << QList<int>{0, -1, 2, 3};
        QTest::newRow("0x800") << quint32{0x800} << QStringList{"Low", "High"} << QList<int>{1, 2};
        QTest::newRow("no match") << quint32{0x1} << QStringList{} << QList<int>{};
    }
    void comboFillsFromTheChoiceTable()
    {
        QFETCH(quint32, variant);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, data);
        ControlsDialog dlg;
        CMyComboBox* combo = dlg.ui.comboLevel;
        // The last argument is the data value to select. The tests expect the item count back, or
        // -1 when nothing matched, and the shared item list emptied afterwards.
        const int result = FillCombo(*combo, kLevelChoices, variant, 2);
        QStringList gotTexts;
        QList<int> gotData;
        for (int i = 0; i < combo->count(); ++i) {
            gotTexts << combo->itemText(i);
            gotData << combo->ItemData(i);
        }
        QCOMPARE(gotTexts, texts);
        QCOMPARE(gotData, data);
        // Filling consumes the shared item list.
        QVERIFY(g_ComboItemList.empty());
        if (texts.isEmpty()) {
            QCOMPARE(result, -1);
            return;
        }
        QCOMPARE(result, static_cast<int>(texts.size()));
        QCOMPARE(combo->ItemData(combo->currentIndex()), 2);
        // m_nLastSel follows the selection that FillCombo made.
        QCOMPARE(combo->m_nLastSel, combo->currentIndex());
    }

    void comboSelectionByValue()
    {
        ControlsDialog dlg;
        CMyComboBox* combo = dlg.ui.comboLevel;
        // With no items, -1 is returned.
        QCOMPARE(combo->SelectByItemData(0), -1);  // no items yet
        // A second argument of 0 empties the list before adding, so "a" starts a fresh list.
        AddComboItem(QStringLiteral("a"), 0, 10);
        AddComboItem(QStringLiteral("b"), 1, 20);
        AddComboItem(QStringLiteral("c"), 1, 20);
        // 1 means the box was refilled. Nothing is selected afterwards.
        QCOMPARE(combo->FillFromItemList(), 1);
        QCOMPARE(combo->currentIndex(), -1);
        // Trace: both "b" and "c" carry 20. The first, at index 1, is selected, and the item
        // count, 3, is returned.
        QCOMPARE(combo->SelectByItemData(20), 3);
        QCOMPARE(combo->currentIndex(), 1);  // the first item with the value
        // No match returns -1 and falls back to index 0, which m_nLastSel records.
        QCOMPARE(combo->SelectByItemData(99), -1);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->m_nLastSel, 0);

        // The same choices again: nothing is refilled, the selection stays.
        combo->setCurrentIndex(2);
        AddComboItem(QStringLiteral("a"), 0, 10);
        AddComboItem(QStringLiteral("b"), 1, 20);
        AddComboItem(QStringLiteral("c"), 1, 20);
        // Identical texts and data give 0 and no refill, yet the shared list is still emptied.
        QCOMPARE(combo->FillFromItemList(), 0);
        QCOMPARE(combo->currentIndex(), 2);
        QVERIFY(g_ComboItemList.empty());
        // One datum differs: refilled.
        AddComboItem(QStringLiteral("a"), 0, 10);
        AddComboItem(QStringLiteral("b"), 1, 20);
        AddComboItem(QStringLiteral("c"), 1, 21);
        QCOMPARE(combo->FillFromItemList(), 1);
        QCOMPARE(combo->ItemData(2), 21);
        // keep 0 empties the list first.
        AddComboItem(QStringLiteral("x"), 1, 1);
        AddComboItem(QStringLiteral("y"), 0, 2);
        QCOMPARE(g_ComboItemList.size(), std::size_t{1});
        QCOMPARE(g_ComboItemList[0].text, QStringLiteral("y"));
    }

    // The list is Off(0), separator, Low(1), separator. Down and Right step forward, Up and Left
    // step back, each over the empty items.
    void comboArrowKeysSkipEmptyItems()
    {
        ControlsDialog dlg;
        dlg.Initialise();
        CMyComboBox* combo = dlg.ui.comboLevel;
        // A first argument of 0 starts a new list. The separators get data -1 and, as checked
        // below, empty text.
        AddComboItemByKey(0, QStringLiteral("STR_T_LEVEL_OFF"), 0);
        AddComboItemByKey(1, QStringLiteral("STR_T_LEVEL_SEP"), -1);
        AddComboItemByKey(1, QStringLiteral("STR_T_LEVEL_LOW"), 1);
        AddComboItemByKey(1, QStringLiteral("STR_T_LEVEL_SEP"), -1);
        combo->FillFromItemList();
        QCOMPARE(combo->itemText(1), QString());
        combo->SelectByItemData(0);
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), 2);
        QCOMPARE(dlg.selChanges, 1);
        QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(combo->currentIndex(), 0);
        QTest::keyClick(combo, Qt::Key_Right);
        QCOMPARE(combo->currentIndex(), 2);
        QTest::keyClick(combo, Qt::Key_Left);
        QCOMPARE(combo->currentIndex(), 0);
        // A step that cannot move does not count as a selection change, so the count stays at 4.
        QTest::keyClick(combo, Qt::Key_Up);  // already first: nothing
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(dlg.selChanges, 4);
        // Nothing but a separator lies beyond the last choice: the key does nothing.
        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), 2);
        QCOMPARE(dlg.selChanges, 5);

        // Two separators in a row are stepped over together.
        AddComboItemByKey(0, QStringLiteral("STR_T_LEVEL_OFF"), 0);
        AddComboItemByKey(1, QStringLiteral("STR_T_LEVEL_SEP"), -1);
        AddComboItemByKey(1, QStringLiteral("STR_T_LEVEL_SEP"), -1);
        AddComboItemByKey(1, QStringLiteral("STR_T_LEVEL_LOW"), 1);
        combo->FillFromItemList();
        combo->SelectByItemData(0);
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), 3);
        QTest::keyClick(combo, Qt::Key_Left);
        QCOMPARE(combo->currentIndex(), 0);
    }

    void comboEmptyItemsAreSeparatorsTheOpenListCannotChoose()
    {
        ControlsDialog dlg;
        dlg.Initialise();
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        CMyComboBox* combo = dlg.ui.comboLevel;
        // The separator row is neither enabled nor selectable, while High is both.
        QCOMPARE(FillCombo(*combo, kLevelChoices, 0x400, 0), 4);  // Off, separator, High, Maximum
        QCOMPARE(combo->ItemData(1), -1);
        const Qt::ItemFlags choosable = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        auto* model = combo->model();
        QCOMPARE(model->flags(model->index(1, 0)) & choosable, Qt::ItemFlags{});
        QCOMPARE(model->flags(model->index(2, 0)) & choosable, choosable);

        combo->setFocus();
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        QTRY_VERIFY(list->isVisible());
        const QImage shot = list->viewport()->grab().toImage();
        // The screenshot is saved into the build folder so the drawn list can be inspected after a
        // run.
        QVERIFY(shot.save(QString::fromUtf8(QNK_BINARY_DIR) + QStringLiteral("/combo_separator.png")));
        const QRect row = list->visualRect(model->index(1, 0)) & list->viewport()->rect();
        QCOMPARE(row.height(), list->visualRect(model->index(2, 0)).height());  // a row like the others
        // A line across the middle of the row, where a blank row would be one colour throughout.
        const qreal ratio = shot.devicePixelRatio();
        auto pixel = [&](int x, int y) { return shot.pixel(qRound(x * ratio), qRound(y * ratio)); };
        // The background is sampled at the row's top left, one pixel in from the edge.
        const QRgb background = pixel(row.left() + 1, row.top());
        int lineRows = 0;
        // A pixel row counts as part of the line when every pixel across the middle half differs
        // from the background. Exactly one such pixel row is expected.
        for (int y = row.top(); y <= row.bottom(); ++y) {
            bool across = true;
            for (int x = row.left() + row.width() / 4; across && x <= row.left() + row.width() * 3 / 4; ++x)
                across = pixel(x, y) != background;
            lineRows += across ? 1 : 0;
        }
        QCOMPARE(lineRows, 1);

        // A click on the separator keeps the list open and the selection as it was.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        QVERIFY(list->isVisible());
        QCOMPARE(combo->currentIndex(), 0);
        // The list's own Down steps over it.
        list->setCurrentIndex(model->index(0, 0));
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex().row(), 2);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentIndex().row(), 0);
        // Escape closes the list with the selection unchanged, and the popup steps caused no
        // selection change.
        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(dlg.selChanges, 0);

        // The wheel over the focused box steps over it too.
        QTRY_VERIFY(combo->hasFocus());
        const QPoint centre = combo->rect().center();
        // An angle delta of -120 is one notch of the wheel, downward. It steps from index 0 past
        // the separator to index 2.
        QWheelEvent down(centre, combo->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &down);
        QCOMPARE(combo->currentIndex(), 2);
    }

    void comboReselectsAfterAnEmptySelection()
    {
        ControlsDialog dlg;
        dlg.show();
        CMyComboBox* combo = dlg.ui.comboLevel;
        FillCombo(*combo, kLevelChoices, 0x400, 2);
        QCOMPARE(combo->m_nLastSel, 2);
        // A -1 selection is forced. Showing and hiding the popup brings back the index m_nLastSel
        // remembered, 2.
        combo->setCurrentIndex(-1);
        combo->showPopup();
        combo->hidePopup();
        QCOMPARE(combo->currentIndex(), 2);
    }

    void comboIgnoresTheWheelWithoutFocus()
    {
        ControlsDialog dlg;
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        CMyComboBox* combo = dlg.ui.comboLevel;
        FillCombo(*combo, kLevelChoices, 0x400, 0);
        dlg.ui.editValue->setFocus();
        const QPoint centre = combo->rect().center();
        QWheelEvent down(centre, combo->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        // Sent while the edit holds the focus, so the combo must ignore it.
        QApplication::sendEvent(combo, &down);
        QCOMPARE(combo->currentIndex(), 0);
        combo->setFocus();
        QTRY_VERIFY(combo->hasFocus());
        QWheelEvent again(centre, combo->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // The same event after the combo takes focus must change the selection.
        QApplication::sendEvent(combo, &again);
        QVERIFY(combo->currentIndex() != 0);
    }

    void comboDroppedWidthFitsTheWidestItem()
    {
        ControlsDialog dlg;
        CMyComboBox* combo = dlg.ui.comboLevel;
        // 80 characters of 'W' make an item wider than the box, so the fitted list width must
        // exceed the box's own.
        AddComboItem(QString(80, QLatin1Char('W')), 0, 1);
        combo->FillFromItemList();
        QVERIFY(combo->view()->minimumWidth() > combo->width());
    }

    void comboListIsMadeOnFirstUse()
    {
        // A page holds many boxes that are never opened: filling, selecting and drawing one
        // leaves its list unmade, and the first opening makes it with every rule of the list
        // (the separator delegate, the fitted width) in place.
        ControlsDialog dlg;
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        CMyComboBox* combo = dlg.ui.comboLevel;
        AddComboItem(QString(30, QLatin1Char('W')), 0, 1);  // wider than the box, narrower than the screen
        AddComboItem(QString(), 1, 2);
        AddComboItem(QStringLiteral("High"), 1, 3);
        combo->FillFromItemList();
        combo->SelectByItemData(3);
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // No item view exists until the first opening.
        QCOMPARE(combo->findChild<QAbstractItemView*>(), nullptr);
        QVERIFY(!IsDropDownListOpen(combo));

        combo->showPopup();
        auto* list = combo->findChild<QAbstractItemView*>();
        QVERIFY(list);
        QTRY_VERIFY(IsDropDownListOpen(combo));
        // On first opening the list already has the separator delegate and the fitted width.
        QVERIFY(dynamic_cast<ComboSeparatorDelegate*>(list->itemDelegate()));
        QVERIFY(list->minimumWidth() > combo->width());
        combo->hidePopup();
        QTRY_VERIFY(!IsDropDownListOpen(combo));
    }

    void addressFieldsTakeDigitsAndMoveOn()
    {
        ControlsDialog dlg;
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        CMyIPAddressCtrl* ip = dlg.ui.ipAddress;
        QSignalSpy changed(ip, &CMyIPAddressCtrl::changed);
        QVERIFY(ip->IsBlank());
        ip->SetFieldFocus(0);
        // The letter is refused and each dot moves to the next field, so 192, 168, 1 and 20 fill
        // the four fields.
        TypeFocused(QStringLiteral("192.1a68.1.20"));
        std::uint8_t f[4] = {};
        // The tests expect the number of filled fields back.
        QCOMPARE(ip->GetAddress(f[0], f[1], f[2], f[3]), 4);
        QCOMPARE(int(f[0]), 192);
        QCOMPARE(int(f[1]), 168);
        QCOMPARE(int(f[2]), 1);
        QCOMPARE(int(f[3]), 20);
        QVERIFY(changed.count() > 0);
        std::uint32_t whole = 0;
        ip->GetAddress(whole);
        // The first field is the highest byte: 192 is 0xC0, 168 is 0xA8, 1 is 0x01 and 20 is 0x14,
        // giving 0xC0A80114.
        QCOMPARE(whole, 0xC0A80114u);
        // Above 255 becomes 255; three digits move on by themselves.
        ip->ClearAddress();
        QVERIFY(ip->IsBlank());
        ip->SetFieldFocus(0);
        // 300 is above 255 and is held to 255. The third digit moves focus to field 1.
        TypeFocused(QStringLiteral("300"));
        QCOMPARE(ip->Field(0)->text(), QStringLiteral("255"));
        QVERIFY(ip->Field(1)->hasFocus());
        TypeFocused(QStringLiteral("7"));
        // Only fields 0 and 1 are filled, so 2 is returned.
        QCOMPARE(ip->GetAddress(f[0], f[1], f[2], f[3]), 2);  // partly filled: not complete, not blank
        QVERIFY(!ip->IsBlank());
        QCOMPARE(int(f[2]), 0);  // a blank field reads as 0
        // Field 4: the first blank field.
        ip->SetFieldFocus(4);
        QVERIFY(ip->Field(2)->hasFocus());
        ip->SetAddress(10, 0, 0, 1);
        ip->SetFieldFocus(4);
        QVERIFY(ip->Field(0)->hasFocus());
        // 0x7F is 127 in the highest byte, and the lowest byte holds 1.
        ip->SetAddress(0x7F000001u);
        QCOMPARE(ip->Field(0)->text(), QStringLiteral("127"));
        QCOMPARE(ip->Field(3)->text(), QStringLiteral("1"));
        // Backspace in an empty field goes back into the one before.
        ip->ClearAddress();
        ip->SetFieldFocus(0);
        // "12." fills field 0 and the dot moves focus to field 1.
        TypeFocused(QStringLiteral("12."));
        QVERIFY(ip->Field(1)->hasFocus());
        // Backspace in the empty field 1 goes back into field 0 and deletes its last digit,
        // leaving "1".
        QTest::keyClick(ip->Field(1), Qt::Key_Backspace);
        QCOMPARE(ip->Field(0)->text(), QStringLiteral("1"));
    }

    void addressControlRefusesPasteAndTheRightButton()
    {
        ControlsDialog dlg;
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        CMyIPAddressCtrl* ip = dlg.ui.ipAddress;
        ip->SetFieldFocus(0);
        QLineEdit* field = ip->Field(0);
        QGuiApplication::clipboard()->setText(QStringLiteral("12"));
        // Ctrl+V, Shift+Insert and a middle click all try to paste. Each must leave the field
        // empty.
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(field->text(), QString());
        QTest::mouseClick(field, Qt::MiddleButton);
        QCOMPARE(field->text(), QString());
        // Right clicks and a context-menu event must open no popup and create no menu.
        QTest::mouseClick(field, Qt::RightButton);
        QTest::mouseDClick(field, Qt::RightButton);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(field, &menuEvent);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QVERIFY(field->findChildren<QMenu*>().isEmpty());
    }

    void addressControlIsOneTabStop()
    {
        ControlsDialog dlg;
        dlg.Initialise();
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        CMyIPAddressCtrl* ip = dlg.ui.ipAddress;
        ip->SetFieldFocus(2);
        // Tab from a middle field leaves the whole control for the next control, the server edit,
        // and Backtab goes to the level combo before it.
        QTest::keyClick(ip->Field(2), Qt::Key_Tab);
        QTRY_VERIFY(dlg.ui.editServer->hasFocus());
        ip->SetFieldFocus(2);
        QTest::keyClick(ip->Field(2), Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(dlg.ui.comboLevel->hasFocus());
        // Tab from the control before it enters at the first field.
        dlg.ui.comboLevel->setFocus();
        QTest::keyClick(dlg.ui.comboLevel, Qt::Key_Tab);
        QTRY_VERIFY(ip->Field(0)->hasFocus());
        // ControlOf maps a field back to the control that owns it.
        QCOMPARE(CMyIPAddressCtrl::ControlOf(ip->Field(0)), ip);
        // Esc in a field reaches the dialog.
        QTest::keyClick(ip->Field(0), Qt::Key_Escape);
        QTRY_VERIFY(dlg.IsEnded());
        QCOMPARE(dlg.ModalResult(), IDCANCEL);
    }

    void serverAddressCharacters_data()
    {
        QTest::addColumn<quint32>("mask");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // The slash, the spaces and the underscore are refused, giving "fe80::164ab.c-d".
        QTest::newRow("scan server mask") << quint32{0xE000B000} << "fe80::1/64 a_b.c-d" << "fe80::164ab.c-d";
        QTest::newRow("IPv4 digits and dots") << quint32{0x40002000} << "10.0.0.x1" << "10.0.0.1";
        QTest::newRow("nothing") << quint32{0} << "abc" << "";
        // Even with every mask bit set, the non-ASCII character is refused.
        QTest::newRow("non-ASCII") << quint32{0xFFFFFFFF} << QString::fromUtf8("h\xC3\xB6st") << "hst";
    }
    void serverAddressCharacters()
    {
        QFETCH(quint32, mask);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        ControlsDialog dlg;
        CMyNetAddressCtrl* edit = dlg.ui.editServer;
        edit->m_dwClassMask = mask;
        // Typing is filtered by m_dwClassMask. The paste below is not filtered at all.
        Type(edit, input);
        QCOMPARE(edit->text(), expected);
        // Pasted text arrives whole; ValidateServerAddress tests it.
        edit->clear();
        Paste(edit, input);
        QCOMPARE(edit->text(), input);
        edit->setText(expected);
        // Backspace and the editing keys always pass.
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Backspace removes the last character whatever the mask, even with mask 0, where expected
        // is empty and nothing changes.
        QCOMPARE(edit->text(), expected.left(expected.size() - 1));
    }

    void serverAddressValidation()
    {
        ControlsDialog dlg;
        CMyNetAddressCtrl* edit = dlg.ui.editServer;
        edit->m_nAllowedForms = ADDRESS_FORM_IPV4 | ADDRESS_FORM_IPV6 | ADDRESS_FORM_HOST_NAME;
        int holder = 0;
        // The tests expect false for an accepted address, which stores the matched form both in
        // the edit and in the holder.
        QVERIFY(!ValidateServerAddress(&holder, *edit, QStringLiteral("fe80::1")));
        QCOMPARE(edit->m_nMatchedForm, ADDRESS_FORM_IPV6);
        QCOMPARE(holder, ADDRESS_FORM_IPV6);
        // A rejected address returns true and leaves the earlier matched form as it was.
        QVERIFY(ValidateServerAddress(&holder, *edit, QStringLiteral("bad..name")));
        QCOMPARE(edit->m_nMatchedForm, ADDRESS_FORM_IPV6);
    }
};

// Creates the application object and runs every private slot as a test. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(CustomControlsTest)
#include "custom_controls_qtest.moc"
