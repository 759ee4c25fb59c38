// The print selection dialog driven as the user drives it: what it loads from the setting
// section, which controls each choice enables, the checks of the number lists (each refusal at
// its edit, nothing stored), and what OK stores.
#include <QAbstractButton>
#include <QLineEdit>
#include <QtTest>

#include "core/app.h"
#include "core/text_table.h"
#include "dial/select_pri_item_dlg.h"
#include "model/setting_store.h"
#include "platform/widgets/message_box.h"
#include "platform/win_types.h"

namespace {

// Setting section that the dialog loads its choices from and that OK stores them into. The tests
// set and read its items by this name to drive the dialog and check it.
const QString kSection = QStringLiteral("SELECT_PRINT_ITEM_DLG");

// Clicks the control with this id as the user would, so the dialog's own click handling runs.
// QVERIFY returns only from this helper, so the calling test goes on after a missing control.
void Click(qnk::DialogBase& dlg, int id)
{
    auto* button = dlg.GetDlgItemAs<QAbstractButton>(id);
    QVERIFY(button);
    button->click();
}

}  // namespace

// Every test builds its own dialog with no parent and reads the setting section afterwards.
// Because init resets the setting tables, each test starts from the defaults, where the three
// print items read 0.
class SelectPrintItemsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The title and message texts are compared with StringByKey, so the string table from
    // QNK_SYSTEM_DIR must load once before any test; a return of 0 is taken as success.
    void initTestCase()
    {
        QCOMPARE(LoadStringTableFromFileForTest(qEnvironmentVariable("QNK_SYSTEM_DIR") +
                                                QStringLiteral("/RN-QT52QNRSTR.tbl")),
                 0);
    }

    void init() { ResetSettingTablesToDefaults(); }

    void cleanupTestCase() { ClearStringTableForTest(); }

    // Stores a choice for two lists and checks that Initialise shows it. PRINT_ADDRESS_BOOK keeps
    // its default, so that list is unchecked while its stored mode 1 still selects its select
    // radio. The group list's mode stays at its default, which shows All.
    void loadsTheStoredChoiceAndEnablesByIt()
    {
        SetSettingInt(kSection, QStringLiteral("PRINT_SPEED_DIAL"), 1);
        SetSettingInt(kSection, QStringLiteral("PRINT_SPEED_DIAL_LIST_MODE"), 1);
        SetSettingString(kSection, QStringLiteral("PRINT_SPEED_DIAL_SELECT_NO"), QStringLiteral("1,3,5-8"));
        SetSettingInt(kSection, QStringLiteral("PRINT_GROUP_DIAL"), 1);
        SetSettingInt(kSection, QStringLiteral("PRINT_ADDRESS_BOOK_LIST_MODE"), 1);
        CSelectPriItemDlg dlg(nullptr);
        QVERIFY(dlg.Initialise());
        QCOMPARE(dlg.windowTitle(), StringByKey(QStringLiteral("STR_DLG_SELECT_PRINT_ITEMS")));
        QVERIFY(dlg.IsDlgButtonChecked(IDC_SPI_PRINT_SPEED_DIAL));
        QVERIFY(dlg.IsDlgButtonChecked(IDC_SPI_SPEED_DIAL_SELECT));
        QCOMPARE(dlg.GetDlgItemText(IDC_SPI_SPEED_DIAL_NUMBERS), QStringLiteral("1,3,5-8"));
        QVERIFY(dlg.IsDlgButtonChecked(IDC_SPI_GROUP_DIAL_ALL));
        QVERIFY(!dlg.IsDlgButtonChecked(IDC_SPI_PRINT_ADDRESS_BOOK));
        QVERIFY(dlg.IsDlgButtonChecked(IDC_SPI_ADDRESS_BOOK_SELECT));

        struct Expect {
            int id;
            bool enabled;
        };
        // Speed dials are checked and in select mode, so their radios, number edit and range are
        // all enabled. Group dials are checked but in All mode, so their number edit and range
        // stay grey. The unchecked address book greys all four of its controls.
        const Expect expected[] = {
            {IDC_SPI_SPEED_DIAL_ALL, true},      {IDC_SPI_SPEED_DIAL_SELECT, true},
            {IDC_SPI_SPEED_DIAL_NUMBERS, true},  {IDC_SPI_SPEED_DIAL_RANGE, true},
            {IDC_SPI_GROUP_DIAL_ALL, true},      {IDC_SPI_GROUP_DIAL_SELECT, true},
            {IDC_SPI_GROUP_DIAL_NUMBERS, false}, {IDC_SPI_GROUP_DIAL_RANGE, false},
            {IDC_SPI_ADDRESS_BOOK_ALL, false},   {IDC_SPI_ADDRESS_BOOK_SELECT, false},
            {IDC_SPI_ADDRESS_BOOK_NUMBERS, false}, {IDC_SPI_ADDRESS_BOOK_RANGE, false},
            {IDC_SPI_OK, true},
        };
        for (const Expect& e : expected)
            QVERIFY2(dlg.IsItemEnabled(e.id) == e.enabled, qPrintable(QString::number(e.id)));

        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QVERIFY(dlg.grab().save(QString::fromUtf8(QNK_BINARY_DIR) + QStringLiteral("/select_print_items.png")));

        // Unchecking every list leaves nothing to print: OK goes grey.
        Click(dlg, IDC_SPI_PRINT_SPEED_DIAL);
        // Unchecking speed dials greys their number edit, yet OK stays on because group dials are
        // still checked. Unchecking those too leaves no list and greys OK. Checking the address
        // book brings OK back, and its number edit is enabled because its mode is select.
        QVERIFY(!dlg.IsItemEnabled(IDC_SPI_SPEED_DIAL_NUMBERS));
        QVERIFY(dlg.IsItemEnabled(IDC_SPI_OK));
        Click(dlg, IDC_SPI_PRINT_GROUP_DIAL);
        QVERIFY(!dlg.IsItemEnabled(IDC_SPI_OK));
        Click(dlg, IDC_SPI_PRINT_ADDRESS_BOOK);
        QVERIFY(dlg.IsItemEnabled(IDC_SPI_OK));
        QVERIFY(dlg.IsItemEnabled(IDC_SPI_ADDRESS_BOOK_NUMBERS));
    }

    // Rows give only the print check id. The test reaches the select radio at checkId + 2 and the
    // number edit at checkId + 3. The limit is 250 for speed dials and 20 for groups and the
    // address book, so 21 passes only for speed dials.
    void numberListsAreCheckedAtTheirEdit_data()
    {
        QTest::addColumn<int>("checkId");  // the list printed by number
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("speed dials 1,3,5-8") << IDC_SPI_PRINT_SPEED_DIAL << "1,3,5-8" << true;
        QTest::newRow("speed dials 8-5") << IDC_SPI_PRINT_SPEED_DIAL << "8-5" << true;
        QTest::newRow("speed dials 21") << IDC_SPI_PRINT_SPEED_DIAL << "21" << true;
        QTest::newRow("speed dials 0") << IDC_SPI_PRINT_SPEED_DIAL << "0" << false;
        QTest::newRow("speed dials 251") << IDC_SPI_PRINT_SPEED_DIAL << "251" << false;
        QTest::newRow("speed dials 5-251") << IDC_SPI_PRINT_SPEED_DIAL << "5-251" << false;
        QTest::newRow("speed dials 1-2-3") << IDC_SPI_PRINT_SPEED_DIAL << "1-2-3" << false;
        QTest::newRow("speed dials empty") << IDC_SPI_PRINT_SPEED_DIAL << "" << false;
        QTest::newRow("speed dials overflow") << IDC_SPI_PRINT_SPEED_DIAL << "4294967297" << false;
        QTest::newRow("speed dials letters pasted") << IDC_SPI_PRINT_SPEED_DIAL << "1,a" << false;
        QTest::newRow("groups 21") << IDC_SPI_PRINT_GROUP_DIAL << "21" << false;
        QTest::newRow("groups 1-20") << IDC_SPI_PRINT_GROUP_DIAL << "1-20" << true;
        QTest::newRow("address book 21") << IDC_SPI_PRINT_ADDRESS_BOOK << "21" << false;
        QTest::newRow("address book 20,1") << IDC_SPI_PRINT_ADDRESS_BOOK << "20,1" << true;
    }

    void numberListsAreCheckedAtTheirEdit()
    {
        QFETCH(int, checkId);
        QFETCH(QString, numbers);
        QFETCH(bool, accepted);
        // Records each message box instead of showing it, so the test can count the boxes and read
        // their text and owner.
        qnk::MessageBoxScript boxes;
        CSelectPriItemDlg dlg(nullptr);
        QVERIFY(dlg.Initialise());
        dlg.show();
        // Made the active window so the focus check after a refusal can see the edit take focus.
        QApplication::setActiveWindow(&dlg);
        // The print check starts off after init's reset, so this click turns it on. The select
        // radio must be chosen as well, because in All mode the number text is not checked.
        Click(dlg, checkId);
        Click(dlg, checkId + 2);  // the select radio
        auto* edit = dlg.GetDlgItemAs<QLineEdit>(checkId + 3);
        edit->setText(numbers);  // as pasted: the check, not the typing filter, must catch it
        dlg.SendCommand(IDC_SPI_OK);
        if (accepted) {
            QVERIFY(boxes.records().empty());
            QCOMPARE(dlg.ModalResult(), IDOK);
            int count = 0;
            // PrintListChoices gives each list's check id and the names of its print, mode and
            // numbers items. Only the row of the list under test is compared: print and mode
            // stored as 1, and the text stored as typed.
            const PrintListChoice* choices = PrintListChoices(count);
            for (int i = 0; i < count; ++i) {
                if (choices[i].checkId != checkId)
                    continue;
                QCOMPARE(GetSettingInt(kSection, QString::fromLatin1(choices[i].printItem)), 1);
                QCOMPARE(GetSettingInt(kSection, QString::fromLatin1(choices[i].modeItem)), 1);
                QCOMPARE(GetSettingString(kSection, QString::fromLatin1(choices[i].numbersItem)), numbers);
            }
        } else {
            // A refusal shows exactly one message, owned by the dialog. The dialog stays open, and
            // focus goes to the edit with its whole text selected.
            QCOMPARE(boxes.records().size(), std::size_t{1});
            QCOMPARE(boxes.records()[0].text, StringByKey(QStringLiteral("STR_MSG_INVALID_RANGE_VALUE_THIS_LANG")));
            QCOMPARE(boxes.records()[0].owner, &dlg);
            QVERIFY(!dlg.IsEnded());
            QCOMPARE(QApplication::focusWidget(), edit);
            QCOMPARE(edit->selectedText(), numbers);
            // Nothing stored while a check fails.
            QCOMPARE(GetSettingInt(kSection, QStringLiteral("PRINT_SPEED_DIAL")), 0);
            QCOMPARE(GetSettingInt(kSection, QStringLiteral("PRINT_GROUP_DIAL")), 0);
            QCOMPARE(GetSettingInt(kSection, QStringLiteral("PRINT_ADDRESS_BOOK")), 0);
        }
    }

    // With All chosen, the number text is not checked, so 99, beyond the group limit of 20, raises
    // no message. OK stores list mode 0 and still keeps the text.
    void allEntriesSkipsTheCheckAndStillStoresTheText()
    {
        qnk::MessageBoxScript boxes;
        CSelectPriItemDlg dlg(nullptr);
        QVERIFY(dlg.Initialise());
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        Click(dlg, IDC_SPI_PRINT_GROUP_DIAL);
        Click(dlg, IDC_SPI_GROUP_DIAL_SELECT);
        dlg.GetDlgItemAs<QLineEdit>(IDC_SPI_GROUP_DIAL_NUMBERS)->setText(QStringLiteral("99"));
        Click(dlg, IDC_SPI_GROUP_DIAL_ALL);
        dlg.SendCommand(IDC_SPI_OK);
        QVERIFY(boxes.records().empty());
        QCOMPARE(dlg.ModalResult(), IDOK);
        QCOMPARE(GetSettingInt(kSection, QStringLiteral("PRINT_GROUP_DIAL_LIST_MODE")), 0);
        QCOMPARE(GetSettingString(kSection, QStringLiteral("PRINT_GROUP_DIAL_SELECT_NO")), QStringLiteral("99"));
    }

    // Typed keys pass the edit's filter one at a time. From -1,,3x-5 the leading minus, the second
    // comma and the letter are dropped, leaving 1,3-5.
    void typingKeepsToDigitsAndTheSignRule()
    {
        CSelectPriItemDlg dlg(nullptr);
        QVERIFY(dlg.Initialise());
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        Click(dlg, IDC_SPI_PRINT_SPEED_DIAL);
        Click(dlg, IDC_SPI_SPEED_DIAL_SELECT);
        auto* edit = dlg.GetDlgItemAs<QLineEdit>(IDC_SPI_SPEED_DIAL_NUMBERS);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("-1,,3x-5"));
        QCOMPARE(edit->text(), QStringLiteral("1,3-5"));
    }

    void cancelStoresNothing()
    {
        CSelectPriItemDlg dlg(nullptr);
        QVERIFY(dlg.Initialise());
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        Click(dlg, IDC_SPI_PRINT_SPEED_DIAL);
        dlg.SendCommand(IDC_SPI_CANCEL);
        QCOMPARE(dlg.ModalResult(), IDCANCEL);
        QCOMPARE(GetSettingInt(kSection, QStringLiteral("PRINT_SPEED_DIAL")), 0);
    }
};

QTEST_MAIN(SelectPrintItemsTest)
#include "select_print_items_qtest.moc"
