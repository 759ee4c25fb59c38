// The admin number page: the two numbers shown as six digits and stored as numbers (a longer
// stored number shown and stored whole), the five restrictions with their normalisation, the two
// checks with their code and failing control (nothing stored then), the edits' typing rules, and
// the texts per variant.
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <array>

#include "app/my_edit.h"
#include "core/app.h"
#include "core/text_table.h"
#include "mainwnd/tree_page_registry.h"
#include "model/page_types.h"
#include "model/setting_store.h"
#include "pages/machine/admin_number_dlg.h"
#include "pages/machine/admin_number_tables.h"
#include "pages/machine/machine_pages_registration.h"
#include "platform/widgets/message_box.h"

namespace {

// Every item the tests seed or read back lives in this one section, so the page must read and
// write the same section name, spelled as it stands, for any check to pass.
const QString kSection = QStringLiteral("ADMINSTRATOR_NO_DLG");
// Parallel to kRestrictionLabels: entry i here is the stored item whose radio pair follows label
// kRestrictionLabels[i].
const std::array<const char*, 5> kRestrictions = {
    "ADM_NO_RESTRICT_COLOR_COPY", "ADM_NO_RESTRICT_FAX_TX", "ADM_NO_RESTRICT_SCAN_TO_EMAIL",
    "ADM_NO_RESTRICT_SCAN_TO_USB", "ADM_NO_RESTRICT_SCAN_TO_SERVER",
};
// Each id is a label; the allow radio of its pair is id + 1 and the restrict radio is id + 2, as
// the checks in loadThenStoreEveryItem use them.
const std::array<int, 5> kRestrictionLabels = {
    IDC_AN_COLOR_COPY, IDC_AN_FAX_TX, IDC_AN_SCAN_TO_EMAIL, IDC_AN_SCAN_TO_USB, IDC_AN_SCAN_TO_SERVER,
};

int Stored(const char* item)
{
    return GetSettingInt(kSection, QString::fromLatin1(item));
}

void Store(const char* item, int value)
{
    SetSettingInt(kSection, QString::fromLatin1(item), value);
}

// The tests dereference the result at once, so the id must name an edit on the page.
QLineEdit* Edit(CAddminMode& page, int id)
{
    return page.GetDlgItemAs<QLineEdit>(id);
}

}  // namespace

using Restrictions = std::array<int, 5>;
// Registers the five-value array with Qt's meta-type system so addColumn and QFETCH accept it as a
// data column.
Q_DECLARE_METATYPE(Restrictions)

class AdminNumberTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before every case: the app state, the variant mask, the setting tables, the page
    // factories, the string table and the recorded boxes all start fresh, so no case sees
    // another's changes.
    void init()
    {
        theApp.ResetForTest();
        theApp.SetIdentityForTest(theApp.m_wModelCode, 0x400);
        ResetSettingTablesToDefaults();
        ClearTreePageFactoriesForTest();
        // A result of 0 is required here, since a text key the page cannot find would show a
        // message box that cleanup then fails on.
        QCOMPARE(LoadStringTableFromFileForTest(QStringLiteral(QNK_BINARY_DIR "/bin/RN-QT52QNRSTR.tbl")), 0);
        m_boxes.clear();
    }

    void cleanup()
    {
        // Each case must end with no message box recorded; m_boxes is cleared in init, so only
        // boxes raised during the case count.
        QVERIFY2(m_boxes.records().empty(), "no message box (a missing text key shows one)");
        ClearTreePageFactoriesForTest();
        theApp.ResetForTest();
    }

    void loadThenStoreEveryItem_data()
    {
        QTest::addColumn<int>("admin");
        QTest::addColumn<int>("user");
        QTest::addColumn<Restrictions>("restrictions");
        QTest::addColumn<QString>("adminShown");
        QTest::addColumn<QString>("userShown");
        // restrictChecked is checked against both radios of each pair, so exactly one radio per
        // pair must be checked after the load.
        QTest::addColumn<Restrictions>("restrictChecked");  // 1: the restrict radio, 0: allow
        QTest::addColumn<Restrictions>("storedBack");
        QTest::newRow("leading zeros") << 42 << 7 << Restrictions{0, 1, 0, 1, 0} << "000042" << "000007"
                                       << Restrictions{0, 1, 0, 1, 0} << Restrictions{0, 1, 0, 1, 0};
        QTest::newRow("six digits") << 123456 << 999999 << Restrictions{1, 1, 1, 1, 1} << "123456" << "999999"
                                    << Restrictions{1, 1, 1, 1, 1} << Restrictions{1, 1, 1, 1, 1};
        QTest::newRow("zero") << 0 << 0 << Restrictions{0, 0, 0, 0, 0} << "000000" << "000000"
                              << Restrictions{0, 0, 0, 0, 0} << Restrictions{0, 0, 0, 0, 0};
        // A number the program sets is never cut by the typing limit of six.
        QTest::newRow("seven digits stay whole") << 1234567 << 7654321 << Restrictions{0, 0, 0, 0, 0} << "1234567"
                                                 << "7654321" << Restrictions{0, 0, 0, 0, 0}
                                                 << Restrictions{0, 0, 0, 0, 0};
        // Traced: the stored values 2, -1, 7, 1 and 100 give only the fourth item the value 1, so
        // only scan to USB loads its restrict radio; the other four load as allow and are written
        // back as 0.
        QTest::newRow("a restriction other than 1 allows and is stored as 0")
            << 1 << 2 << Restrictions{2, -1, 7, 1, 100} << "000001" << "000002" << Restrictions{0, 0, 0, 1, 0}
            << Restrictions{0, 0, 0, 1, 0};
    }

    void loadThenStoreEveryItem()
    {
        QFETCH(int, admin);
        QFETCH(int, user);
        QFETCH(Restrictions, restrictions);
        QFETCH(QString, adminShown);
        QFETCH(QString, userShown);
        QFETCH(Restrictions, restrictChecked);
        QFETCH(Restrictions, storedBack);
        // The store is seeded before Create because the edits and radios are read right after
        // Create without any further load call.
        Store("ADMINSTRATOR_NO", admin);
        Store("ADM_NO_USER_NO", user);
        for (std::size_t i = 0; i < kRestrictions.size(); ++i)
            Store(kRestrictions[i], restrictions[i]);

        CAddminMode page;
        QVERIFY(page.Create(nullptr));
        QCOMPARE(Edit(page, IDC_AN_ADMIN_NO)->text(), adminShown);
        QCOMPARE(Edit(page, IDC_AN_USER_NO)->text(), userShown);
        for (std::size_t i = 0; i < kRestrictions.size(); ++i) {
            QCOMPARE(page.IsDlgButtonChecked(kRestrictionLabels[i] + 2), restrictChecked[i] == 1);
            QCOMPARE(page.IsDlgButtonChecked(kRestrictionLabels[i] + 1), restrictChecked[i] == 0);
        }

        // Everything changed elsewhere after the load: the store writes every item again.
        ResetSettingTablesToDefaults();
        // A value the load never saw; reading admin back afterwards proves SaveSettings writes the
        // admin number again instead of keeping the store's value.
        Store("ADMINSTRATOR_NO", -5);
        // failing starts pointing at the page, not at null; on success the test checks only
        // m_nFailCtrlId, where -1 means no control failed.
        QWidget* failing = &page;
        QCOMPARE(page.SaveSettings(&failing), QNK_OK);
        QCOMPARE(page.m_nFailCtrlId, -1);
        QCOMPARE(Stored("ADMINSTRATOR_NO"), admin);
        QCOMPARE(Stored("ADM_NO_USER_NO"), user);
        for (std::size_t i = 0; i < kRestrictions.size(); ++i)
            QCOMPARE(Stored(kRestrictions[i]), storedBack[i]);
    }

    // The store holds its defaults here, since init reset it and nothing seeds it before Create.
    void restrictionPairsStoreTheCheckedRadio()
    {
        CAddminMode page;
        QVERIFY(page.Create(nullptr));
        page.GetDlgItemAs<QRadioButton>(IDC_AN_FAX_TX + 2)->click();
        page.GetDlgItemAs<QRadioButton>(IDC_AN_SCAN_TO_USB + 2)->click();
        // The allow click undoes the earlier restrict click in the same pair, so scan to USB must
        // be stored as 0.
        page.GetDlgItemAs<QRadioButton>(IDC_AN_SCAN_TO_USB + 1)->click();
        // With neither radio of the colour copy pair checked, the stored 0 shows that only a
        // checked restrict radio stores 1.
        page.CheckDlgButton(IDC_AN_COLOR_COPY + 1, false);  // neither radio of the pair checked
        QVERIFY(!page.IsDlgButtonChecked(IDC_AN_COLOR_COPY + 2));
        QWidget* failing = nullptr;
        QCOMPARE(page.SaveSettings(&failing), QNK_OK);
        QCOMPARE(Stored("ADM_NO_RESTRICT_COLOR_COPY"), 0);
        QCOMPARE(Stored("ADM_NO_RESTRICT_FAX_TX"), 1);
        QCOMPARE(Stored("ADM_NO_RESTRICT_SCAN_TO_USB"), 0);
    }

    // Each number must be exactly six digits. In the row with "1" and "2", both numbers are
    // invalid, but the admin edit is the one named.
    void refusedNumbersStoreNothing_data()
    {
        QTest::addColumn<QString>("admin");
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("failCtrl");
        QTest::newRow("five admin digits") << "12345" << "123456" << IDC_AN_ADMIN_NO;
        QTest::newRow("admin empty") << "" << "123456" << IDC_AN_ADMIN_NO;
        QTest::newRow("a letter in the admin number") << "12a456" << "123456" << IDC_AN_ADMIN_NO;
        QTest::newRow("a sign in the admin number") << "-12345" << "123456" << IDC_AN_ADMIN_NO;
        QTest::newRow("a blank in the admin number") << "123 456" << "123456" << IDC_AN_ADMIN_NO;
        QTest::newRow("the admin number is checked first") << "1" << "2" << IDC_AN_ADMIN_NO;
        QTest::newRow("five user digits") << "123456" << "12345" << IDC_AN_USER_NO;
        QTest::newRow("a letter in the user number") << "000000" << "00000x" << IDC_AN_USER_NO;
    }

    void refusedNumbersStoreNothing()
    {
        QFETCH(QString, admin);
        QFETCH(QString, user);
        QFETCH(int, failCtrl);
        CAddminMode page;
        QVERIFY(page.Create(nullptr));
        Edit(page, IDC_AN_ADMIN_NO)->setText(admin);
        Edit(page, IDC_AN_USER_NO)->setText(user);
        page.GetDlgItemAs<QRadioButton>(IDC_AN_FAX_TX + 2)->click();
        QWidget* failing = nullptr;
        // The fax restrict click before this call is never stored. The store keeps its defaults of
        // 0 for both numbers and the restriction when a check fails.
        QCOMPARE(page.SaveSettings(&failing), kAdminNumberInvalid);
        QCOMPARE(page.m_nFailCtrlId, failCtrl);
        // The out parameter receives the failing edit's widget, which is the same control that
        // m_nFailCtrlId names.
        QCOMPARE(failing, page.GetDlgItem(failCtrl));
        QCOMPARE(Stored("ADMINSTRATOR_NO"), 0);
        QCOMPARE(Stored("ADM_NO_USER_NO"), 0);
        QCOMPARE(Stored("ADM_NO_RESTRICT_FAX_TX"), 0);
    }

    void editsTakeSixTypedDigits()
    {
        CAddminMode page;
        QVERIFY(page.Create(nullptr));
        for (const int id : {IDC_AN_ADMIN_NO, IDC_AN_USER_NO}) {
            auto* edit = page.GetDlgItemAs<CMyEdit>(id);
            QVERIFY(edit);
            // Both edits use kAdminNumberInputType, and the typing filter below comes with it.
            QCOMPARE(edit->m_nInputType, kAdminNumberInputType);
            edit->clear();
            edit->setFocus();
            // Traced: from "12a3-4 5678" the letter, the sign and the blank are dropped, leaving
            // 12345678, and the six-digit limit keeps only "123456".
            QTest::keyClicks(edit, QStringLiteral("12a3-4 5678"));
            QCOMPARE(edit->text(), QStringLiteral("123456"));
        }
        QWidget* failing = nullptr;
        // The typed texts are valid six-digit numbers, so the save succeeds and stores the value
        // 123456 in both items.
        QCOMPARE(page.SaveSettings(&failing), QNK_OK);
        QCOMPARE(Stored("ADMINSTRATOR_NO"), 123456);
        QCOMPARE(Stored("ADM_NO_USER_NO"), 123456);
    }

    void textsFollowTheVariantAndNothingIsHidden()
    {
        // Under this mask the user label and the fax allow radio get empty texts while the admin
        // texts stay. The loop below shows that every template control is still shown, so these
        // rows lose their text but stay visible.
        theApp.SetIdentityForTest(theApp.m_wModelCode, 0x800);
        CAddminMode page;
        QVERIFY(page.Create(nullptr));
        QVERIFY(!page.GetDlgItemText(IDC_AN_ADMIN_LABEL).isEmpty());
        QVERIFY(!page.GetDlgItemText(IDC_AN_ADMIN_RANGE).isEmpty());
        QVERIFY(page.GetDlgItemText(IDC_AN_USER_LABEL).isEmpty());
        QVERIFY(page.GetDlgItemText(IDC_AN_FAX_TX + 1).isEmpty());
        for (const QWidget* control : page.TemplateControls())
            QVERIFY(qnk::DialogCore::IsShown(control));

        // Switching back to 0x400 and building a second page shows the same ids filled straight
        // from the string table.
        theApp.SetIdentityForTest(theApp.m_wModelCode, 0x400);
        CAddminMode full;
        QVERIFY(full.Create(nullptr));
        QCOMPARE(full.GetDlgItemText(IDC_AN_FAX_TX + 1), StringByKey(QStringLiteral("STR_AM_AN_RAD_RESTRICT_ALLOW")));
        QCOMPARE(full.GetDlgItemText(IDC_AN_SCAN_TO_SERVER),
                 StringByKey(QStringLiteral("STR_AM_AN_TXT_RESTRICT_SCAN_TO_SERVER")));
    }

    void registrationMakesThePage()
    {
        // init and cleanup clear the page factories, so registration must happen inside this case
        // before MakeTreePage can build the page.
        RegisterMachinePages();
        QVERIFY(dynamic_cast<CAddminMode*>(MakeTreePage(PAGE_TYPE_ADMIN_NUMBER).get()));
    }

private:
    // Records every message box that the page raises during a case; cleanup requires it to be
    // empty.
    qnk::MessageBoxScript m_boxes;
};

QTEST_MAIN(AdminNumberTest)
#include "admin_number_qtest.moc"
