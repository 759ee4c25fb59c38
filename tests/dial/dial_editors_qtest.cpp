// The dial editors driven as a user drives them, without a modal loop: the fax and e-mail
// speed-dial editor (its checks, what it keeps of speed and batch time, its group clicks tried on
// a trial copy), the detail dialog's typing rules, the group name editor and the address-book
// slot dialog; a screenshot of each, checked for what it shows, goes to the build folder.
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "app/input_check.h"
#include "app/my_edit.h"
#include "app/page_helpers.h"
#include "core/app.h"
#include "core/text_table.h"
#include "dial/ab_del_dlg.h"
#include "dial/dial_panel.h"
#include "dial/group_check_list.h"
#include "dial/group_name_edit_dlg.h"
#include "dial/sd_fax_mail_detail_dlg.h"
#include "dial/sd_fax_mail_regist_dlg.h"
#include "mainwnd/main_window_rig.h"
#include "model/dial_dialog_texts.h"
#include "platform/win_types.h"
#include "support/scratch_text_table.h"
#include "support/page_screenshot.h"
#include "support/readability.h"

using namespace qnk::test;

namespace {

// A fixed date that init installs, so an accepted entry's m_wDate can be compared with it exactly.
const std::uint16_t kToday = PackDate(2026, 12, 15);

// Kind 0 is fax. Speed defaults to 3, and hour and minute of -1 mean no batch time, the values the
// tests expect for a new fax. Name and address go into their fixed-size buffers through
// SetDialFieldText.
CSpeedDialEntry Fax(int number, const char* name, const char* digits, int speed = 3, int hour = -1, int minute = -1)
{
    CSpeedDialEntry e;
    e.m_nNumber = number;
    e.m_nKind = 0;
    e.m_nSpeed = speed;
    e.m_nBatchHour = hour;
    e.m_nBatchMinute = minute;
    SetDialFieldText(e.m_szName, kDialNameSize, QString::fromLatin1(name));
    SetDialFieldText(e.m_szAddress, kDialAddressSize, QString::fromLatin1(digits));
    return e;
}

// Reuses Fax with speed 0, then sets kind 1; the tests expect an e-mail entry to carry speed 0.
CSpeedDialEntry Mail(int number, const char* name, const char* address)
{
    CSpeedDialEntry e = Fax(number, name, address, 0);
    e.m_nKind = 1;
    return e;
}

// Members fill m_anMembers from its start in the order given, and the remaining slots keep their
// default value.
CGroupDialEntry Group(int number, const char* name, std::initializer_list<int> members, int kind)
{
    CGroupDialEntry g;
    g.m_nNumber = number;
    g.m_nKind = kind;
    int i = 0;
    for (int m : members)
        g.m_anMembers[i++] = m;
    SetDialFieldText(g.m_szName, kDialNameSize, QString::fromLatin1(name));
    return g;
}

// Fax 1, 2, 12 in group 1; e-mail 5, 6 in group 2; fax 3 alone.
DialLists SampleLists()
{
    DialLists lists;
    lists.m_vecSpeedDial = {Fax(1, "Sales", "2125550143"), Fax(2, "Accounts", "2125550178", 2, 10, 30),
                            Fax(3, "Head Office", "9P18005550100"), Mail(5, "John", "j.doe@example.com"),
                            Mail(6, "Mary", "m.smith@example.com"), Fax(12, "Warehouse", "3125550199")};
    // Group 1 holds the faxes 1, 2 and 12 as kind 0, and group 2 holds the e-mails 5 and 6 as kind
    // 1, so the kind of a group follows the kind of its members.
    lists.m_vecGroupDial = {Group(1, "Branch Faxes", {1, 2, 12}, 0), Group(2, "Team Mail", {5, 6}, 1)};
    // Slot 1 names speed dial 5 through kind 1; the slot dialog test treats kind 0 as naming a
    // group.
    lists.m_vecFavorite = {{1, 1, 5}};
    return lists;
}

template <class Dialog>
void Open(Dialog& dlg)
{
    // Initialise fills the controls before show, so a test reads the same texts a user would see
    // first.
    dlg.Initialise();
    dlg.show();
}

QString BoxText(const qnk::MessageBoxScript& boxes, std::size_t i = 0)
{
    // Returns an empty text when there is no i-th box, so an expectation fails on the text instead
    // of indexing past the recorded boxes.
    return i < boxes.records().size() ? boxes.records()[i].text : QString();
}

// Looks the message up by its string-table key, so expectations follow whichever table is loaded.
QString MessageOf(const char* key) { return StringByKey(QString::fromLatin1(key)); }

// A control's text as the dialog shows it, by control id.
struct ShownText {
    int id;
    QString text;
};

// The dialog shows each text, has each radio of checked checked, and shows none of hidden.
void ExpectShows(const qnk::DialogCore& dlg, std::initializer_list<ShownText> texts, std::initializer_list<int> checked,
                 std::initializer_list<int> hidden)
{
    for (const ShownText& row : texts) {
        // Visibility is checked before the text, so a hidden control with the right text still
        // fails; the control id is the failure message.
        QVERIFY2(dlg.IsShown(row.id), qPrintable(QString::number(row.id)));
        QCOMPARE(dlg.GetDlgItemText(row.id), row.text);
    }
    for (int id : checked)
        QVERIFY2(dlg.IsShown(id) && dlg.IsDlgButtonChecked(id), qPrintable(QString::number(id)));
    for (int id : hidden)
        QVERIFY2(!dlg.IsShown(id), qPrintable(QString::number(id)));
}

// A list's rows as they read, "*" before the selected ones.
QStringList ListRows(const QTreeWidget* list)
{
    QStringList rows;
    // A null list yields no rows instead of crashing.
    for (int row = 0; list && row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list->topLevelItem(row);
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column)
            cells << item->text(column);
        // Cells are joined by single spaces, for example "* 001 Sales" for a selected first row.
        rows << (item->isSelected() ? QStringLiteral("* ") : QString()) + cells.join(QLatin1Char(' '));
    }
    return rows;
}

// The group list of the speed-dial editor, "x" before a group the entry is in, "-" before one
// it is not in; the rows past the groups there are (default texts) are left out.
QStringList GroupRows(const CSdFaxMailRegistDlg& dlg)
{
    QStringList rows;
    const auto* list = dlg.GetDlgItemAs<QTreeWidget>(IDC_RSDFE_GROUPS);
    // Only the first two rows are read, the two groups of the sample lists.
    for (int row = 0; list && row < 2; ++row) {
        const QTreeWidgetItem* item = list->topLevelItem(row);
        rows << (item->checkState(0) == Qt::Checked ? QStringLiteral("x ") : QStringLiteral("- ")) + item->text(0);
    }
    return rows;
}

}  // namespace

class DialEditorsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Every test starts from reset program state, the shipped string table and the fixed date.
        ResetProgramState();
        QVERIFY(LoadShippedTable());
        SetPackedDateForTest(kToday);
        // A fresh MessageBoxScript per test; the tests read the message boxes it records instead
        // of showing them.
        m_boxes = std::make_unique<qnk::MessageBoxScript>();
    }

    void cleanup()
    {
        // The script goes before the date is cleared, so nothing recorded outlives the test.
        m_boxes.reset();
        SetPackedDateForTest(0);
    }

    // ---- the speed-dial editor ----

    void editorChecksItsInput_data()
    {
        QTest::addColumn<bool>("fax");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("messageKey");  // empty: accepted
        QTest::addColumn<int>("failingId");
        // failingId is the control whose whole text the dialog must select after refusing it; 0 on
        // the rows that are accepted.
        const int number = IDC_RSDFE_NUMBER;
        const int mail = IDC_RSDFE_ADDRESS;
        QTest::newRow("fax ok") << true << "Lab" << "12 34#*-" << "" << 0;
        QTest::newRow("fax with a pause further on") << true << "" << "12P3" << "" << 0;
        QTest::newRow("fax empty") << true << "Lab" << "" << "STR_MSG_NUMBER_ERR" << number;
        QTest::newRow("fax begins with P") << true << "Lab" << "P123" << "STR_MSG_NUMBER_ERR" << number;
        QTest::newRow("fax letter") << true << "Lab" << "12a" << "STR_MSG_INVALID_RANGE_VALUE_THIS_LANG" << number;
        // The name is refused and the number is empty, yet the name's message comes, so the name
        // is checked before the address.
        QTest::newRow("name refused first") << true << QString(QChar(0x263A)) << "" << "STR_MSG_INVALID_RANGE_VALUE_THIS_LANG"
                                            << int(IDC_RSDFE_NAME);
        QTest::newRow("mail ok") << false << "Lab" << "a@b" << "" << 0;
        QTest::newRow("mail empty") << false << "Lab" << "" << "STR_MSG_E_MAIL_ADDRESS_ERR" << mail;
        QTest::newRow("mail without at-sign") << false << "Lab" << "ab" << "STR_MSG_E_MAIL_ADDRESS_ERR" << mail;
        QTest::newRow("mail begins with at-sign") << false << "Lab" << "@b" << "STR_MSG_E_MAIL_ADDRESS_ERR" << mail;
        QTest::newRow("mail ends with at-sign") << false << "Lab" << "a@" << "STR_MSG_E_MAIL_ADDRESS_ERR" << mail;
        // A quote is refused with the character-range message, not with the e-mail format message.
        QTest::newRow("mail with a quote") << false << "Lab" << "a\"b@c" << "STR_MSG_INVALID_RANGE_VALUE_THIS_LANG"
                                           << mail;
    }

    void editorChecksItsInput()
    {
        QFETCH(bool, fax);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, messageKey);
        QFETCH(int, failingId);
        DialLists lists = SampleLists();
        // Number 4 is not in the sample lists, so the editor opens a new entry.
        CSdFaxMailRegistDlg dlg(nullptr, lists, 4);
        Open(dlg);
        if (!fax)
            dlg.GetDlgItemAs<QRadioButton>(IDC_RSDFE_RADIO_EMAIL)->click();
        dlg.SetDlgItemText(IDC_RSDFE_NAME, name);
        dlg.SetDlgItemText(fax ? IDC_RSDFE_NUMBER : IDC_RSDFE_ADDRESS, address);
        dlg.SendCommand(IDC_RSDFE_OK);
        if (messageKey.isEmpty()) {
            QVERIFY2(m_boxes->records().empty(), qPrintable(BoxText(*m_boxes)));
            QCOMPARE(dlg.ModalResult(), int(IDOK));
            // An accepted entry takes its kind from the radio, keeps the typed address and is
            // stamped with kToday.
            QCOMPARE(dlg.entry().m_nKind, fax ? 0 : 1);
            QCOMPARE(DialFieldText(dlg.entry().m_szAddress, kDialAddressSize), address);
            QCOMPARE(dlg.entry().m_wDate, kToday);
            return;
        }
        // A refused OK leaves the dialog open, owning the box, with the failing edit's whole text
        // selected.
        QVERIFY(!dlg.IsEnded());
        QCOMPARE(BoxText(*m_boxes), MessageOf(messageKey.toLatin1().constData()));
        QCOMPARE(m_boxes->records()[0].owner, &dlg);
        auto* failing = dlg.GetDlgItemAs<CMyEdit>(failingId);
        // Whole text selected means the selection equals the text.
        QCOMPARE(failing->selectedText(), failing->text());
    }

    void editorKeepsOrSetsSpeedAndBatchTime_data()
    {
        QTest::addColumn<int>("number");      // 2: fax 14.4k at 10:30; 5: e-mail; 4: new
        QTest::addColumn<bool>("toMail");
        QTest::addColumn<int>("detailSpeed");  // 0: Detail not opened
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        // Entry 2 keeps its speed 2 and its 10:30 batch time when Detail is never opened.
        QTest::newRow("fax kept without Detail") << 2 << false << 0 << 2 << 10 << 30;
        QTest::newRow("new fax") << 4 << false << 0 << 3 << -1 << -1;
        // Entry 5 is e-mail in the sample; once switched to fax it gets the new-fax defaults,
        // speed 3 and no batch time.
        QTest::newRow("e-mail becomes fax") << 5 << false << 0 << 3 << -1 << -1;
        // Switching a fax to e-mail drops its speed to 0 and clears its batch time.
        QTest::newRow("fax becomes e-mail") << 2 << true << 0 << 0 << -1 << -1;
        // In the detail dialog the 9.6k radio becomes speed 1, and "07" and "05" become hour 7 and
        // minute 5.
        QTest::newRow("Detail accepted") << 2 << false << 1 << 1 << 7 << 5;
    }

    void editorKeepsOrSetsSpeedAndBatchTime()
    {
        QFETCH(int, number);
        QFETCH(bool, toMail);
        QFETCH(int, detailSpeed);
        QFETCH(int, speed);
        QFETCH(int, hour);
        QFETCH(int, minute);
        DialLists lists = SampleLists();
        CSdFaxMailRegistDlg dlg(nullptr, lists, number);
        Open(dlg);
        const bool mail = toMail;
        // Number 5 is an e-mail entry, so the fax radio is clicked to reach the "e-mail becomes
        // fax" case.
        if (number == 5)
            dlg.GetDlgItemAs<QRadioButton>(IDC_RSDFE_RADIO_FAX)->click();
        if (toMail)
            dlg.GetDlgItemAs<QRadioButton>(IDC_RSDFE_RADIO_EMAIL)->click();
        // A valid address for the chosen kind lets OK pass its checks, so only speed and batch
        // time are under test.
        dlg.SetDlgItemText(mail ? IDC_RSDFE_ADDRESS : IDC_RSDFE_NUMBER, mail ? QStringLiteral("x@y") : QStringLiteral("555"));
        if (detailSpeed != 0) {
            // The script is installed before Details is sent; it runs on the next modal dialog,
            // the detail dialog, in place of a user and closes it with OK.
            qnk::DialogBase::ScriptNextModalForTest([](qnk::DialogBase& detail) {
                detail.CheckRadioButton(IDC_DETAIL_SPEED_9_6K, IDC_DETAIL_SPEED_33_6K, IDC_DETAIL_SPEED_9_6K);
                detail.SetDlgItemText(IDC_DETAIL_HOUR, QStringLiteral("07"));
                detail.SetDlgItemText(IDC_DETAIL_MINUTE, QStringLiteral("05"));
                detail.SendCommand(IDC_DETAIL_OK);
            });
            dlg.SendCommand(IDC_RSDFE_DETAILS);
        }
        dlg.SendCommand(IDC_RSDFE_OK);
        // On failure the text of the first recorded box is printed, which shows why OK was
        // refused.
        QVERIFY2(dlg.IsEnded(), qPrintable(BoxText(*m_boxes)));
        QCOMPARE(dlg.entry().m_nSpeed, speed);
        QCOMPARE(dlg.entry().m_nBatchHour, hour);
        QCOMPARE(dlg.entry().m_nBatchMinute, minute);
    }

    // Wherever the focus is, the button drawn as the default is the one Enter runs: OK, except
    // on Cancel, which Enter presses.
    void editorDrawsTheButtonEnterRunsAsTheDefault_data()
    {
        QTest::addColumn<bool>("mail");
        QTest::newRow("fax") << false;
        QTest::newRow("e-mail") << true;
    }
    void editorDrawsTheButtonEnterRunsAsTheDefault()
    {
        QFETCH(bool, mail);
        DialLists lists = SampleLists();
        CSdFaxMailRegistDlg dlg(nullptr, lists, 2);
        Open(dlg);
        if (mail)
            dlg.GetDlgItemAs<QRadioButton>(IDC_RSDFE_RADIO_EMAIL)->click();
        dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        auto* ok = dlg.GetDlgItemAs<QPushButton>(IDC_RSDFE_OK);
        // Collects the visible buttons drawn as the default; exactly one is expected at any time.
        const auto defaults = [&dlg] {
            QList<QPushButton*> drawn;
            for (QPushButton* b : dlg.findChildren<QPushButton*>()) {
                if (b->isDefault() && !b->isHidden())
                    drawn << b;
            }
            return drawn;
        };
        // With the focus where the dialog first puts it, only OK is drawn as the default.
        QCOMPARE(defaults(), QList<QPushButton*>{ok});
        // Every stop of the Tab chain once round: a focused push button is the default, else OK.
        QWidget* first = dlg.focusWidget();
        QVERIFY(first);
        int stops = 0;
        do {
            auto* focusedButton = qobject_cast<QPushButton*>(dlg.focusWidget());
            const QList<QPushButton*> expected{focusedButton ? focusedButton : ok};
            QVERIFY2(defaults() == expected, qPrintable(dlg.focusWidget()->objectName()));
            QTest::keyClick(dlg.focusWidget(), Qt::Key_Tab);
            QCoreApplication::processEvents();  // a dialog edit posts its Tab
        } while (dlg.focusWidget() != first && ++stops < 30);
        QVERIFY(stops < 30);
        if (!mail) {
            // Enter on the Details button presses Details: the detail dialog opens over the
            // editor, which stays open with nothing stored.
            dlg.SetDlgItemText(IDC_RSDFE_NUMBER, QStringLiteral("555"));
            auto* details = dlg.GetDlgItemAs<QPushButton>(IDC_RSDFE_DETAILS);
            details->setFocus();
            // Focusing Details makes it the default, so Return presses it rather than OK.
            QCOMPARE(defaults(), QList<QPushButton*>{details});
            QString opened;
            // The script only records which dialog opened and sends no command to it.
            qnk::DialogBase::ScriptNextModalForTest([&opened](qnk::DialogBase& d) { opened = d.metaObject()->className(); });
            QTest::keyClick(details, Qt::Key_Return);
            QCoreApplication::processEvents();
            QCOMPARE(opened, QStringLiteral("CSdFaxMailDetailDlg"));
            QVERIFY(!dlg.IsEnded());
            // No script is left pending, so the scripted modal really ran.
            QCOMPARE(qnk::DialogBase::PendingModalScriptsForTest(), std::size_t(0));
            QVERIFY(m_boxes->records().empty());
        }
    }

    // Names of 20 characters that differ only at their end each show whole in list 1942, and
    // a group kept with an empty name shows its default text.
    void editorGroupListShowsEveryNameWhole()
    {
        DialLists lists = SampleLists();
        // Two names of 20 characters that differ only in their last one.
        SetDialFieldText(lists.m_vecGroupDial[0].m_szName, kDialNameSize, QString(19, QLatin1Char('G')) + QLatin1Char('1'));
        SetDialFieldText(lists.m_vecGroupDial[1].m_szName, kDialNameSize, QString(19, QLatin1Char('G')) + QLatin1Char('2'));
        // Group 3 is stored with an empty name, so its row shows the default group text.
        lists.m_vecGroupDial.push_back(Group(3, "", {3}, 0));
        CSdFaxMailRegistDlg dlg(nullptr, lists, 2);
        Open(dlg);
        auto* list = dlg.GetDlgItemAs<QTreeWidget>(IDC_RSDFE_GROUPS);
        // TextCut returns the texts that do not fit; any it returns are printed on failure.
        QVERIFY2(ui::TextCut(list).isEmpty(), qPrintable(ui::TextCut(list)));
        QCOMPARE(list->topLevelItem(2)->text(0), DefaultGroupText(3));
        SaveShot(dlg, QStringLiteral("dial_editor_long_group_names"));
    }

    void captionAndGroupTextsGoThroughTheSafeFormatter()
    {
        QTemporaryDir dir;
        ClearStringTableForTest();
        // The test expects 0 back from loading this scratch table, which replaces the cleared
        // table.
        QCOMPARE(LoadScratchTextTable(dir, "STR_DLG_REGISTER_SPEED_DIAL_FAX_EMAIL=No. %d %n %s 100%%\n"
                                           "STR_DR_LST_ITEM_GROUP=%s%n group %d\n"),
                 0);
        DialLists lists = SampleLists();
        CSdFaxMailRegistDlg dlg(nullptr, lists, 4);
        Open(dlg);
        // Only the first specifier takes the number 4: "%n" and "%s" stay as text and "%%" becomes
        // "%".
        QCOMPARE(dlg.windowTitle(), QStringLiteral("No. 4 %n %s 100%"));
        auto* list = dlg.GetDlgItemAs<QTreeWidget>(IDC_RSDFE_GROUPS);
        // A group with a name shows that name, not the format.
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Branch Faxes"));
        // Row 2 is group 3, which is not in the sample lists; its first specifier "%s" takes 3 and
        // "%n" and "%d" stay as text.
        QCOMPARE(list->topLevelItem(2)->text(0), QStringLiteral("3%n group %d"));
    }

    // A downloaded address byte outside ASCII goes back to the device as it came.
    void anAddressOutsideAsciiSurvivesAnOk()
    {
        DialLists lists = SampleLists();
        CSpeedDialEntry& stored = lists.m_vecSpeedDial[3];  // e-mail 5
        // The sizeof minus one drops the terminator; the buffer was zeroed first, so the rest of
        // the address stays NUL.
        const char bytes[] = "j.d\xE9@example.com";
        std::memset(stored.m_szAddress, 0, kDialAddressSize);
        std::memcpy(stored.m_szAddress, bytes, sizeof bytes - 1);
        CSdFaxMailRegistDlg dlg(nullptr, lists, 5);
        Open(dlg);
        dlg.SetDlgItemText(IDC_RSDFE_NAME, QStringLiteral("John Doe"));
        dlg.SendCommand(IDC_RSDFE_OK);
        QVERIFY2(dlg.IsEnded(), qPrintable(BoxText(*m_boxes)));
        // The address bytes come back exactly, compared up to the first NUL.
        QCOMPARE(QByteArray(dlg.entry().m_szAddress), QByteArray(bytes));
        // Typed, the same character is refused.
        CSdFaxMailRegistDlg typed(nullptr, lists, 7);
        Open(typed);
        typed.GetDlgItemAs<QRadioButton>(IDC_RSDFE_RADIO_EMAIL)->click();
        typed.SetDlgItemText(IDC_RSDFE_ADDRESS, QStringLiteral("j.d\u00E9@example.com"));
        typed.SendCommand(IDC_RSDFE_OK);
        QVERIFY(!typed.IsEnded());
    }

    // Switching the kind clears the other kind's groups; the program's clearing reaches the
    // trial copy as a click would, and OK takes the number out of the group.
    void switchingTheKindLeavesTheOtherKindsGroups()
    {
        DialLists lists = SampleLists();
        CSdFaxMailRegistDlg dlg(nullptr, lists, 12);
        Open(dlg);
        // Row 0 is fax group 1, which holds entry 12.
        QVERIFY(dlg.GroupList()->IsChecked(0));
        dlg.GetDlgItemAs<QRadioButton>(IDC_RSDFE_RADIO_EMAIL)->click();
        QVERIFY(!dlg.GroupList()->IsChecked(0));
        QVERIFY(m_boxes->records().empty());  // without a message
        // The click takes 12 out of the trial copy of group 1, leaving 1 and 2.
        QCOMPARE(GroupMembers(dlg.TrialGroups()[0]), (std::vector<int>{1, 2}));
        // Checking the e-mail group is allowed now, the fax group is refused.
        dlg.GroupList()->SetChecked(1, true);
        // Checking the e-mail group adds 12 to the end of group 2's trial copy.
        QCOMPARE(GroupMembers(dlg.TrialGroups()[1]), (std::vector<int>{5, 6, 12}));
        dlg.GroupList()->SetChecked(0, true);
        QCOMPARE(BoxText(*m_boxes), MessageOf("STR_MSG_GROUP_E_MAIL_REGIST_ERR"));
        // The refused fax group stays unchecked after the message.
        QVERIFY(!dlg.GroupList()->IsChecked(0));
        dlg.SetDlgItemText(IDC_RSDFE_ADDRESS, QStringLiteral("w@h"));
        dlg.SendCommand(IDC_RSDFE_OK);
        QVERIFY(dlg.IsEnded());
        // ApplyTo writes the dialog's result into lists; DialListRules then looks the entries up
        // there.
        dlg.ApplyTo(lists);
        DialListRules rules(lists);
        QCOMPARE(GroupMembers(*rules.FindGroup(1)), (std::vector<int>{1, 2}));
        QCOMPARE(GroupMembers(*rules.FindGroup(2)), (std::vector<int>{5, 6, 12}));
        QCOMPARE(rules.FindSpeedDial(12)->m_nKind, 1);
        // Group 2 stays an e-mail group after gaining member 12.
        QCOMPARE(rules.FindGroup(2)->m_nKind, 1);
    }

    void groupClicksAreTriedOnTheTrialCopy_data()
    {
        // Each full group holds members 1 to kGroupMaxMembers; entry 60 is in none of them.
        QTest::addColumn<int>("fullGroups");  // groups 1..n hold 50 fax members
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("messageKey");
        // With no groups stored, row 6 is an empty group.
        QTest::newRow("new group") << 0 << 6 << "";
        QTest::newRow("full, others have room") << 1 << 0 << "STR_MSG_GROUP_OVER_50_ERR";
        QTest::newRow("every group full") << 20 << 0 << "STR_MSG_GROUP_NOT_ADD_ERR";
    }

    void groupClicksAreTriedOnTheTrialCopy()
    {
        QFETCH(int, fullGroups);
        QFETCH(int, row);
        QFETCH(QString, messageKey);
        DialLists lists;
        // Sixty faxes give enough entries to fill a group and leave entry 60 outside every group.
        for (int n = 1; n <= 60; ++n)
            lists.m_vecSpeedDial.push_back(Fax(n, "F", "1"));
        for (int g = 1; g <= fullGroups; ++g) {
            CGroupDialEntry group = Group(g, "Full", {}, 0);
            for (int m = 0; m < kGroupMaxMembers; ++m)
                group.m_anMembers[m] = m + 1;
            lists.m_vecGroupDial.push_back(group);
        }
        // A copy of the lists taken before any click, to show at the end that no click reached
        // them.
        const DialLists before = lists;
        CSdFaxMailRegistDlg dlg(nullptr, lists, 60);
        Open(dlg);
        dlg.GroupList()->SetChecked(row, true);
        if (messageKey.isEmpty()) {
            QVERIFY(m_boxes->records().empty());
            QCOMPARE(dlg.TrialGroups().size(), std::size_t(1));
            // Checking an empty group creates a trial group holding only entry 60.
            QCOMPARE(GroupMembers(dlg.TrialGroups()[0]), std::vector<int>{60});
            // Unchecked again: the trial group goes.
            dlg.GroupList()->SetChecked(row, false);
            // Unchecking its only member removes the trial group altogether.
            QVERIFY(dlg.TrialGroups().empty());
        } else {
            QCOMPARE(BoxText(*m_boxes), MessageOf(messageKey.toLatin1().constData()));
            QCOMPARE(m_boxes->records()[0].owner, &dlg);
            // The refused row stays unchecked.
            QVERIFY(!dlg.GroupList()->IsChecked(row));
            // The full group is left in the trial copy without entry 60.
            QCOMPARE(GroupMembers(dlg.TrialGroups()[0]).size(), std::size_t(kGroupMaxMembers));
        }
        QCOMPARE(lists.m_vecGroupDial.size(), before.m_vecGroupDial.size());  // the real lists wait for OK
    }

    // The list reports only real check changes: a text change, the program's own marks and a
    // mark set to what it was are no clicks.
    void theGroupListReportsOnlyRealCheckChanges()
    {
        QTreeWidget list;
        FillGroupCheckList(&list);
        CGroupCheckList checks(&list);
        QSignalSpy spy(&checks, &CGroupCheckList::checkChanged);
        // Changing a row's text directly on the widget is no check change.
        list.topLevelItem(3)->setText(0, QStringLiteral("Renamed"));
        checks.SetRowText(4, QStringLiteral("Other"));
        GroupChecks marks{};
        marks[2] = true;
        // Checks set quietly by the program emit nothing.
        checks.SetChecksQuietly(marks);
        // Row 2 is already checked by the quiet marks, so setting it again is no change.
        list.topLevelItem(2)->setCheckState(0, Qt::Checked);  // already checked
        QCOMPARE(spy.count(), 0);
        list.topLevelItem(2)->setText(0, QStringLiteral("Text of a checked row"));
        QCOMPARE(spy.count(), 0);
        // A check set on the widget, as a user click would, is reported, and so is SetChecked; the
        // spy records row and new state in order.
        list.topLevelItem(5)->setCheckState(0, Qt::Checked);
        checks.SetChecked(2, false);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0), (QList<QVariant>{5, true}));
        QCOMPARE(spy.at(1), (QList<QVariant>{2, false}));
        // Filled again (after a download) the marks are read again: a new check is reported.
        FillGroupCheckList(&list);
        list.topLevelItem(5)->setCheckState(0, Qt::Checked);
        QCOMPARE(spy.count(), 3);
    }

    // The name column follows the names shown: long names widen it (the list scrolls sideways),
    // and short names after them narrow it again to the width it was filled with, so no sideways
    // bar is left where every name fits.
    void theGroupNameColumnFollowsTheNamesShown()
    {
        QTreeWidget list;
        list.resize(200, 300);
        FillGroupCheckList(&list);
        // The width the list was filled with, the floor the column must not narrow below.
        const int filled = list.columnWidth(0);
        CGroupCheckList checks(&list);
        list.show();
        for (int row = 0; row < kGroupDialCount; ++row)
            checks.SetRowText(row, QString(60, QLatin1Char('W')));
        QCoreApplication::processEvents();
        QVERIFY(list.columnWidth(0) > list.viewport()->width());
        // A scroll bar maximum above 0 means the list can scroll sideways.
        QVERIFY(list.horizontalScrollBar()->maximum() > 0);
        for (int row = 0; row < kGroupDialCount; ++row)
            checks.SetRowText(row, QStringLiteral("G%1").arg(row + 1));
        QCoreApplication::processEvents();
        // The last column stretches to the list's width, no further.
        QVERIFY(list.columnWidth(0) >= filled);
        // Short names bring the column back to the viewport's width, where the last column
        // stretches.
        QCOMPARE(list.columnWidth(0), list.viewport()->width());
        QCOMPARE(list.horizontalScrollBar()->maximum(), 0);
    }

    // ---- the detail dialog ----

    void detailTypingRules_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // A typed digit that would make the hour over 23 is refused, so "30" keeps "3" and "24"
        // keeps "2".
        QTest::newRow("hour 30 keeps 3") << int(IDC_DETAIL_HOUR) << "30" << "3";
        QTest::newRow("hour 24 keeps 2") << int(IDC_DETAIL_HOUR) << "24" << "2";
        QTest::newRow("hour 23") << int(IDC_DETAIL_HOUR) << "23" << "23";
        // The letter is refused and the digit after it is taken.
        QTest::newRow("hour letters refused") << int(IDC_DETAIL_HOUR) << "a1" << "1";
        // Minutes stop at 59 the same way, so "60" keeps "6".
        QTest::newRow("minute 60 keeps 6") << int(IDC_DETAIL_MINUTE) << "60" << "6";
        QTest::newRow("minute 59") << int(IDC_DETAIL_MINUTE) << "59" << "59";
    }

    void detailTypingRules()
    {
        QFETCH(int, id);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // The arguments are speed, hour and minute; speed 2 is 14.4k, and -1 for hour and minute
        // means no batch time.
        CSdFaxMailDetailDlg dlg(nullptr, 2, -1, -1);
        Open(dlg);
        auto* edit = dlg.GetDlgItemAs<CMyEdit>(id);
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
    }

    void detailPadsAndMovesOn()
    {
        CSdFaxMailDetailDlg dlg(nullptr, -1, -1, -1);
        Open(dlg);
        QVERIFY(dlg.IsDlgButtonChecked(IDC_DETAIL_SPEED_33_6K));  // -1 counts as 33.6k
        auto* hour = dlg.GetDlgItemAs<CMyEdit>(IDC_DETAIL_HOUR);
        auto* minute = dlg.GetDlgItemAs<CMyEdit>(IDC_DETAIL_MINUTE);
        // Waiting for the active window makes the focus changes below take effect.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        hour->setFocus();
        QTest::keyClicks(hour, QStringLiteral("1"));
        minute->setFocus();
        // Leaving the hour with one digit pads it to two.
        QCOMPARE(hour->text(), QStringLiteral("01"));
        hour->setFocus();
        hour->clear();
        QTest::keyClicks(hour, QStringLiteral("12"));
        QVERIFY(minute->hasFocus());  // a full hour moves on to the minute
    }

    void detailChecksTheBatchTime_data()
    {
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minute");
        QTest::addColumn<int>("failingId");  // 0: accepted
        QTest::addColumn<int>("expectHour");
        QTest::addColumn<int>("expectMinute");
        // A batch time needs both hour and minute; failingId names the empty field, and expectHour
        // and expectMinute are unused on these rows.
        QTest::newRow("hour without minute") << "10" << "" << int(IDC_DETAIL_MINUTE) << 0 << 0;
        QTest::newRow("minute without hour") << "" << "30" << int(IDC_DETAIL_HOUR) << 0 << 0;
        // Clearing both fields removes the batch time, which reads back as -1 and -1.
        QTest::newRow("no batch time") << "" << "" << 0 << -1 << -1;
        QTest::newRow("both") << "07" << "05" << 0 << 7 << 5;
    }

    void detailChecksTheBatchTime()
    {
        QFETCH(QString, hour);
        QFETCH(QString, minute);
        QFETCH(int, failingId);
        QFETCH(int, expectHour);
        QFETCH(int, expectMinute);
        // The dialog opens on 22:30 at speed 2, which shows as 14.4k checked.
        CSdFaxMailDetailDlg dlg(nullptr, 2, 22, 30);
        Open(dlg);
        QCOMPARE(dlg.GetDlgItemText(IDC_DETAIL_HOUR), QStringLiteral("22"));
        QVERIFY(dlg.IsDlgButtonChecked(IDC_DETAIL_SPEED_14_4K));
        dlg.SetDlgItemText(IDC_DETAIL_HOUR, hour);
        dlg.SetDlgItemText(IDC_DETAIL_MINUTE, minute);
        dlg.SendCommand(IDC_DETAIL_OK);
        if (failingId != 0) {
            // A refused time keeps the dialog open with the batch-time message.
            QVERIFY(!dlg.IsEnded());
            QCOMPARE(BoxText(*m_boxes), MessageOf("STR_MSG_BATCHTIME_ERR"));
            return;
        }
        QCOMPARE(dlg.ModalResult(), int(IDOK));
        // The speed was not touched, so the opening speed 2 comes back.
        QCOMPARE(dlg.Speed(), 2);
        QCOMPARE(dlg.BatchHour(), expectHour);
        QCOMPARE(dlg.BatchMinute(), expectMinute);
    }

    // ---- the group name editor ----

    void groupNameEditor_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("messageKey");
        QTest::addColumn<bool>("changed");
        // Typing back the same name counts as no change.
        QTest::newRow("unchanged") << "Group 3" << "" << false;
        QTest::newRow("empty") << "" << "STR_MSG_GROUP_NAME_ERR" << false;
        QTest::newRow("twenty characters") << "12345678901234567890" << "" << true;
    }

    void groupNameEditor()
    {
        QFETCH(QString, typed);
        QFETCH(QString, messageKey);
        QFETCH(bool, changed);
        CGroupNameEditDlg dlg(nullptr, 3, QStringLiteral("Group 3"));
        Open(dlg);
        auto* edit = dlg.GetDlgItemAs<CMyEdit>(IDC_EGN_NAME);
        // The current name opens fully selected, so typing replaces it.
        QCOMPARE(edit->selectedText(), QStringLiteral("Group 3"));
        edit->clear();
        // The extra X goes past 20 characters only for the twenty-character name, where the length
        // limit refuses it; shorter names take the X and the backspace below removes it, so the
        // edit holds exactly the typed text in both cases.
        QTest::keyClicks(edit, typed + QStringLiteral("X"));  // the 21st character is not taken
        if (typed.size() < 20)
            edit->backspace();
        QCOMPARE(edit->text(), typed);
        dlg.SendCommand(IDC_EGN_OK);
        if (!messageKey.isEmpty()) {
            QVERIFY(!dlg.IsEnded());
            QCOMPARE(BoxText(*m_boxes), MessageOf(messageKey.toLatin1().constData()));
            return;
        }
        QCOMPARE(dlg.ModalResult(), int(IDOK));
        // NameChanged compares against the opening name, so retyping the same name is false.
        QCOMPARE(dlg.NameChanged(), changed);
        QCOMPARE(dlg.Name(), typed);
    }

    // The keys of a Japanese device enter half-width katakana, which the device text has no byte
    // for: a name of them is refused in the speed-dial and group name editors instead of being
    // cut to nothing when stored.
    void namesTheDeviceTextCannotHoldAreRefused()
    {
        // The device language is set before the editors open.
        SetSettingInt(QStringLiteral("MACHINE_SET_DLG"), QStringLiteral("Machine_Language"), DEVICE_LANGUAGE_JAPANESE);
        const QString katakana = QStringLiteral("\uff71\uff72");
        QVERIFY(IsValidInputText(katakana, INPUT_TYPE_LOCAL_CHARS));  // the keys' own check lets it through
        const QString refused = MessageOf("STR_MSG_INVALID_RANGE_VALUE_THIS_LANG");
        DialLists lists = SampleLists();
        CSdFaxMailRegistDlg editor(nullptr, lists, 4);
        Open(editor);
        editor.SetDlgItemText(IDC_RSDFE_NAME, katakana);
        editor.SetDlgItemText(IDC_RSDFE_NUMBER, QStringLiteral("123"));
        editor.SendCommand(IDC_RSDFE_OK);
        QVERIFY(!editor.IsEnded());
        QCOMPARE(BoxText(*m_boxes), refused);
        // The refused name is left selected in the editor.
        QCOMPARE(editor.GetDlgItemAs<CMyEdit>(IDC_RSDFE_NAME)->selectedText(), katakana);

        CGroupNameEditDlg group(nullptr, 3, QStringLiteral("Group 3"));
        Open(group);
        group.SetDlgItemText(IDC_EGN_NAME, katakana);
        group.SendCommand(IDC_EGN_OK);
        QVERIFY(!group.IsEnded());
        // The editor's box is first, so the group editor's box is the second one recorded.
        QCOMPARE(BoxText(*m_boxes, 1), refused);
    }

    // ---- the address-book slot dialog ----

    void slotDialogListsWhatNoSlotNames()
    {
        DialLists lists = SampleLists();
        // Slot 3 names destination 222, which is then not offered again.
        lists.m_vecFavorite = {{1, 1, 5}, {2, 0, 2}, {3, 1, 222}};
        CServerDestEntry dest;
        dest.m_nNumber = 221;
        lists.m_vecServerDest = {dest};
        dest.m_nNumber = 222;
        lists.m_vecServerDest.push_back(dest);
        // The dialog is for slot 4, which no favourite uses yet.
        CAbDelDlg dlg(nullptr, lists, 4);
        Open(dlg);
        auto* list = dlg.GetDlgItemAs<QTreeWidget>(IDC_RAB_LIST);
        QStringList numbers;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            numbers << list->topLevelItem(i)->text(0);
        // Speed dials and destinations are listed together, as three-digit numbers, without 5 and
        // 222, which slots already name.
        QCOMPARE(numbers, (QStringList{"001", "002", "003", "006", "012", "221"}));
        // The first row is selected from the start.
        QVERIFY(list->topLevelItem(0)->isSelected());
        dlg.GetDlgItemAs<QRadioButton>(IDC_RAB_RADIO_GROUP_DIAL)->click();
        // Group 2 is left out because slot 2 names it, so only group 1 remains.
        QCOMPARE(list->topLevelItemCount(), 1);  // group 2 is named by slot 2
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("Branch Faxes"));
        dlg.SendCommand(IDC_RAB_OK);
        QCOMPARE(dlg.ModalResult(), int(IDOK));
        // OK with the preselected group 1 makes a favourite for slot 4 of kind 0, group, number 1.
        QCOMPARE(dlg.favorite().m_nSlot, 4);
        QCOMPARE(dlg.favorite().m_nKind, 0);
        QCOMPARE(dlg.favorite().m_nNumber, 1);
    }

    void slotDialogRefusesOkWithoutASelection()
    {
        DialLists lists = SampleLists();
        // With no groups stored, the group list is empty and nothing can be selected.
        lists.m_vecGroupDial.clear();
        CAbDelDlg dlg(nullptr, lists, 2);
        Open(dlg);
        dlg.GetDlgItemAs<QRadioButton>(IDC_RAB_RADIO_GROUP_DIAL)->click();
        dlg.SendCommand(IDC_RAB_OK);
        QVERIFY(!dlg.IsEnded());
        QCOMPARE(BoxText(*m_boxes), MessageOf("STR_MSG_LIST_NOT_SELECTED_ERR"));
    }

    // ---- screenshots ----

    // Each editor as a user first sees it, pictured: every text whole, nothing lying over another,
    // and what it shows of the sample lists (speed dial 2 is the fax "Accounts" at 14.4k, batch time
    // 22:30 in the detail dialog, in group 1; speed dial 5 holds favourite 1).
    void screenshotsOfEachEditor()
    {
        DialLists lists = SampleLists();
        {
            CSdFaxMailRegistDlg dlg(nullptr, lists, 2);
            Open(dlg);
            ExpectReadableAndSave(dlg, QStringLiteral("dial_editor_fax"));
            ExpectShows(dlg, {{IDC_RSDFE_NAME, "Accounts"}, {IDC_RSDFE_NUMBER, "2125550178"},
                              {IDC_RSDFE_KIND_FRAME, MessageOf("STR_DLG_RSDFE_TXT_FAX")}},
                        {IDC_RSDFE_RADIO_FAX}, {IDC_RSDFE_ADDRESS_LABEL, IDC_RSDFE_ADDRESS});
            QCOMPARE(GroupRows(dlg), QStringList({"x Branch Faxes", "- Team Mail"}));
            // Switching to e-mail empties the address field, hides the number and Details, and
            // unchecks the fax group.
            dlg.GetDlgItemAs<QRadioButton>(IDC_RSDFE_RADIO_EMAIL)->click();
            ExpectReadableAndSave(dlg, QStringLiteral("dial_editor_mail"));
            ExpectShows(dlg, {{IDC_RSDFE_NAME, "Accounts"}, {IDC_RSDFE_ADDRESS, ""},
                              {IDC_RSDFE_KIND_FRAME, MessageOf("STR_DLG_RSDFE_TXT_E_MAIL")}},
                        {IDC_RSDFE_RADIO_EMAIL}, {IDC_RSDFE_NUMBER_LABEL, IDC_RSDFE_NUMBER, IDC_RSDFE_DETAILS});
            QCOMPARE(GroupRows(dlg), QStringList({"- Branch Faxes", "- Team Mail"}));
        }
        {
            CSdFaxMailDetailDlg dlg(nullptr, 2, 22, 30);
            Open(dlg);
            ExpectReadableAndSave(dlg, QStringLiteral("dial_editor_detail"));
            ExpectShows(dlg, {{IDC_DETAIL_HOUR, "22"}, {IDC_DETAIL_MINUTE, "30"}}, {IDC_DETAIL_SPEED_14_4K}, {});
        }
        {
            CGroupNameEditDlg dlg(nullptr, 1, QStringLiteral("Branch Faxes"));
            Open(dlg);
            ExpectReadableAndSave(dlg, QStringLiteral("dial_editor_group_name"));
            ExpectShows(dlg, {{IDC_EGN_NAME, "Branch Faxes"}}, {}, {});
        }
        {
            // Slot 2 opens on the speed dial radio.
            CAbDelDlg dlg(nullptr, lists, 2);
            Open(dlg);
            ExpectReadableAndSave(dlg, QStringLiteral("dial_editor_address_book"));
            ExpectShows(dlg, {}, {IDC_RAB_RADIO_SPEED_DIAL}, {});
            // Every speed dial but the one a favourite already names, the first chosen.
            QCOMPARE(ListRows(dlg.GetDlgItemAs<QTreeWidget>(IDC_RAB_LIST)),
                     QStringList({"* 001 Sales", "002 Accounts", "003 Head Office", "006 Mary", "012 Warehouse"}));
        }
    }

private:
    // Created in init and reset in cleanup, so each test reads only the boxes its own dialogs
    // raised.
    std::unique_ptr<qnk::MessageBoxScript> m_boxes;
};

// Creates the application object that the dialogs need and runs every private slot of
// DialEditorsTest as a test, with init before and cleanup after each.
QTEST_MAIN(DialEditorsTest)
#include "dial_editors_qtest.moc"
