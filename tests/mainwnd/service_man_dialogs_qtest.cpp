// The service-man password dialog, the password change and the about box, each driven as the user
// drives it: the password check over every stored form, the six change checks one failing at a
// time, the stored form after a change, and the about box's texts by variant and model.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "app/my_edit.h"
#include "app/page_scaling.h"
#include "core/app.h"
#include "core/password_hash.h"
#include "core/text_table.h"
#include "core/variant_names.h"
#include "main_window_rig.h"
#include "mainwnd/change_pass_dlg.h"
#include "mainwnd/pass_dlg.h"
#include "mainwnd/service_man_password.h"
#include "mainwnd/version_dlg.h"
#include "platform/widgets/dlg_item.h"
#include "platform/widgets/message_box.h"
#include "platform/win_types.h"

using namespace qnk::test;

namespace {

// Each test sets up the shared theApp object (known-model flag, in-memory stored password,
// registry key), builds one dialog, fills its fields and then reads back what happened: the result
// code, the message boxes that MessageBoxScript recorded, focus and selection, and the stored
// password. init resets program state and loads the shipped string table before every test, and
// Message looks its texts up at call time, so expected texts follow whichever table is loaded.
// Modal runs are driven by a callback registered with ScriptNextModalForTest before DoModal.
// kStoredPlain is an unhashed stored value, which the check compares case-sensitively.
const QString kStoredPlain = QStringLiteral("legacy7");

// Maps a result code to the string-table text its box should carry; codes without a case give an
// empty QString.
QString Message(QnkResult code)
{
    // The texts of the codes these dialogs show.
    switch (code) {
    case E_INVALID_RANGE_VALUE:
        return StringByKey(QStringLiteral("STR_MSG_INVALID_RANGE_VALUE"));
    case E_SM_PASSWORD:
        return StringByKey(QStringLiteral("STR_MSG_SM_PASSWORD_ERR"));
    case E_CURRENT_PASSWORD:
        return StringByKey(QStringLiteral("STR_MSG_CURRENT_PASSWORD_ERR"));
    case E_NEW_PASSWORD:
        return StringByKey(QStringLiteral("STR_MSG_NEW_PASSWORD_ERR"));
    case E_RETYPE_PASSWORD:
        return StringByKey(QStringLiteral("STR_MSG_RETYPE_PASSWORD_ERR"));
    case E_WRITE_FILE:
        return StringByKey(QStringLiteral("STR_MSG_WRITE_FILE_ERROR"));
    default:
        return {};
    }
}

// Puts text into a field as if nothing had filtered it (what a check must still refuse).
void ForceText(QLineEdit* edit, const QString& text)
{
    // While the blocker lives, no handler connected to the edit's signals runs, so disallowed text
    // stays in the field instead of being reverted as at the SetWindowText step below.
    const QSignalBlocker block(edit);
    edit->setText(text);
}

void UseRegistry()
{
    // Points the registry at the model's current-user key; tests that skip this have no key, so a
    // password write fails.
    theApp.m_registry.SetKey(RegistryRoot::CurrentUser, qnk::RegistryKeyPathForModel(theApp.m_wModelCode));
}

QString StoredPasswordValue()
{
    QString value;
    // An empty default means a value that was never written reads back as an empty QString.
    theApp.m_registry.ReadString(QStringLiteral("ServiceManPass"), value, QString(), RegistryValueType::String);
    return value;
}

QString ScreenshotPath(const char* name)
{
    // QNK_BINARY_DIR is fixed at build time, so screenshots land in the build tree and are
    // overwritten on each run.
    return QString::fromUtf8(QNK_BINARY_DIR) + QLatin1Char('/') + QString::fromLatin1(name);
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, calls init and cleanup around
// each test, and feeds each test one row at a time from its _data slot.
class ServiceManDialogsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Passwords are hashed at the lowest cost (same code, same form), the data functions'
    // included, except in the one case about the stored form, which hashes at the program's cost.
    void initTestCase() { SetLowestServiceManPasswordCostForTest(true); }
    // Puts the program's hashing cost back once all tests are done.
    void cleanupTestCase() { SetLowestServiceManPasswordCostForTest(false); }
    void init()
    {
        ResetProgramState();
        // A table that fails to load fails the test here, before any text comparison could
        // mislead.
        QVERIFY(LoadShippedTable());
    }
    void cleanup()
    {
        // The test's registry values must not reach the next test.
        ClearRegistryValues({"ServiceManPass"});
        ResetProgramState();
        // Lowered again here because changedPasswordIsStoredAsAFreshSaltedHash raises the cost for
        // its own run.
        SetLowestServiceManPasswordCostForTest(true);
    }

    void checkPassword_data()
    {
        QTest::addColumn<bool>("missing");  // no stored value: the main window loads the default
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("knownModel");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("input");
        QTest::addColumn<uint>("code");
        // Hashed once per data run at the lowest cost; each row that uses it gets the same text.
        const QString hashed = HashServiceManPassword(QStringLiteral("secret12"));
        const QString none;
        // Nothing stored: the build's default password of the model class.
        QTest::newRow("missing, default") << true << none << 1 << none << "quintoberalsk" << uint(QNK_OK);
        QTest::newRow("missing, other default") << true << none << 1 << none << "pobruk" << uint(E_SM_PASSWORD);
        // The same input that fails with knownModel 1 passes with 0, so the loaded default depends
        // on m_bKnownModel.
        QTest::newRow("missing, unknown model") << true << none << 0 << none << "pobruk" << uint(QNK_OK);
        QTest::newRow("missing, empty") << true << none << 1 << none << "" << uint(E_SM_PASSWORD);
        // The hyphen gives the range error rather than the password error, so the character check
        // comes before any comparison.
        QTest::newRow("missing, not letters") << true << none << 1 << none << "quinto-beralsk" << uint(E_INVALID_RANGE_VALUE);
        QTest::newRow("hashed, right") << false << hashed << 1 << none << "secret12" << uint(QNK_OK);
        QTest::newRow("hashed, default") << false << hashed << 1 << none << "quintoberalsk" << uint(E_SM_PASSWORD);
        QTest::newRow("hashed, one short") << false << hashed << 1 << none << "secret1" << uint(E_SM_PASSWORD);
        // Stored and empty: the empty password, not the default.
        QTest::newRow("stored empty, empty") << false << none << 1 << none << "" << uint(QNK_OK);
        QTest::newRow("stored empty, default") << false << none << 1 << none << "quintoberalsk"
                                                << uint(E_SM_PASSWORD);
        QTest::newRow("plain, right") << false << kStoredPlain << 1 << none << "legacy7" << uint(QNK_OK);
        QTest::newRow("plain, other case") << false << kStoredPlain << 1 << none << "Legacy7" << uint(E_SM_PASSWORD);
        // With an expected code only that code counts, whatever is stored.
        QTest::newRow("code, right") << false << hashed << 1 << "4711" << "4711" << uint(QNK_OK);
        QTest::newRow("code, password") << false << hashed << 1 << "4711" << "secr" << uint(E_SM_PASSWORD);
        // An expected code is checked even when no password is stored: the default password's
        // prefix is refused.
        QTest::newRow("code, default") << true << none << 1 << "4711" << "quin" << uint(E_SM_PASSWORD);
        QTest::newRow("code, not letters") << true << none << 1 << "4711" << "47-1" << uint(E_INVALID_RANGE_VALUE);
    }
    void checkPassword()
    {
        QFETCH(bool, missing);
        QFETCH(QString, stored);
        QFETCH(int, knownModel);
        QFETCH(QString, expected);
        QFETCH(QString, input);
        QFETCH(uint, code);
        theApp.m_bKnownModel = knownModel;
        if (missing) {
            // Removing the value and then loading runs the main window's default path, so the
            // row's stored column is ignored.
            ClearRegistryValues({"ServiceManPass"});
            LoadServiceManPassword();
        } else {
            theApp.m_strServiceManPass = stored;
        }
        // Created before the dialog, so every box the dialog raises is recorded with its text and
        // owner.
        qnk::MessageBoxScript boxes;
        CPassDlg dlg;
        // Set before Initialise, which sizes the field from it (see
        // passwordFieldsTakeLettersAndDigitsOnlyAndCopyNothing).
        dlg.m_strExpected = expected;
        dlg.Initialise();
        dlg.show();
        auto* edit = dlg.GetDlgItemAs<CMyEdit>(IDC_PASS_EDIT);
        // Bypasses the field's filter so that rows with invalid characters reach CheckPassword.
        ForceText(edit, input);
        // Called directly rather than through OK, so the dialog stays open whatever the result.
        QCOMPARE(uint(dlg.CheckPassword()), code);
        if (code == QNK_OK) {
            QVERIFY(boxes.records().empty());
            return;
        }
        QCOMPARE(boxes.records().size(), std::size_t(1));
        QCOMPARE(boxes.records()[0].text, Message(code));
        QCOMPARE(boxes.records()[0].owner, &dlg);
        // After a failure focus returns to the field with all of its text selected, so the user
        // can simply type over it.
        QCOMPARE(dlg.focusWidget(), edit);
        QCOMPARE(edit->selectedText(), input);
    }

    void passwordDialogRunsUntilThePasswordIsRight()
    {
        ClearRegistryValues({"ServiceManPass"});
        LoadServiceManPassword();
        qnk::MessageBoxScript boxes;
        CPassDlg dlg;
        // The callback runs inside the next DoModal; the first OK with a wrong password must leave
        // the dialog running.
        qnk::DialogBase::ScriptNextModalForTest([&](qnk::DialogBase& d) {
            auto* edit = d.GetDlgItemAs<CMyEdit>(IDC_PASS_EDIT);
            QTest::keyClicks(edit, QStringLiteral("wrong"));
            d.SendCommand(IDC_PASS_OK);
            QVERIFY(!d.IsEnded());
            edit->clear();
            QTest::keyClicks(edit, QStringLiteral("quintoberalsk"));
            QTest::keyClick(edit, Qt::Key_Return);  // Enter posts the OK command
            // Enter only posts the command, so the pending events must be processed here for the
            // modal loop to end with IDOK.
            QCoreApplication::processEvents();
        });
        QCOMPARE(dlg.DoModal(), IDOK);
        // Only the wrong attempt raised a box; the right one shows none.
        QCOMPARE(boxes.records().size(), std::size_t(1));
        QCOMPARE(boxes.records()[0].text, Message(E_SM_PASSWORD));
    }

    void passwordFieldsTakeLettersAndDigitsOnlyAndCopyNothing()
    {
        CPassDlg dlg;
        dlg.Initialise();
        dlg.show();
        auto* edit = dlg.GetDlgItemAs<CMyEdit>(IDC_PASS_EDIT);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QTest::keyClicks(edit, QStringLiteral("ab-c1"));
        // The hyphen is dropped as it is typed.
        QCOMPARE(edit->text(), QStringLiteral("abc1"));
        // A paste keeps only its letters and digits.
        QApplication::clipboard()->setText(QStringLiteral("x-y"));
        edit->paste();
        QCOMPARE(edit->text(), QStringLiteral("abc1xy"));
        // Text that reaches the field past its filter is replaced by the last valid text.
        qnk::SetWindowText(edit, QStringLiteral("ab-cd"));
        QCOMPARE(edit->text(), QStringLiteral("abc1xy"));
        QApplication::clipboard()->setText(QStringLiteral("keep"));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        // The clipboard still holds "keep" after Ctrl+C over a selection, so copying from the
        // field does nothing.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("keep"));
        // 16 characters for the service-man password, 4 for a code.
        edit->clear();
        // Nineteen letters are typed and sixteen are kept.
        QTest::keyClicks(edit, QStringLiteral("abcdefghijklmnopqrs"));
        QCOMPARE(edit->text(), QStringLiteral("abcdefghijklmnop"));
        CPassDlg codeDlg;
        codeDlg.m_strExpected = QStringLiteral("4711");
        codeDlg.Initialise();
        auto* codeEdit = codeDlg.GetDlgItemAs<CMyEdit>(IDC_PASS_EDIT);
        // With the four-character code "4711" expected, "471199" is cut to "4711"; with the
        // six-character "123456" below, eight digits are cut to six.
        QTest::keyClicks(codeEdit, QStringLiteral("471199"));
        QCOMPARE(codeEdit->text(), QStringLiteral("4711"));
        // A longer code the device holds can still be typed whole, and no more.
        CPassDlg longCodeDlg;
        longCodeDlg.m_strExpected = QStringLiteral("123456");
        longCodeDlg.Initialise();
        auto* longEdit = longCodeDlg.GetDlgItemAs<CMyEdit>(IDC_PASS_EDIT);
        QTest::keyClicks(longEdit, QStringLiteral("12345678"));
        QCOMPARE(longEdit->text(), QStringLiteral("123456"));
        // Saves the first dialog, whose field holds the sixteen masked characters.
        QVERIFY(dlg.grab().save(ScreenshotPath("pass_dlg.png")));
    }

    void changeChecks_data()
    {
        QTest::addColumn<int>("knownModel");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<QString>("retype");
        QTest::addColumn<uint>("code");
        QTest::addColumn<int>("field");
        // Rows 1 to 6 follow the dialog's check order; each row passes every earlier check, so
        // exactly the named check fails and field names the control it blames.
        QTest::newRow("1 current not letters") << 1 << "old-pass1" << "newpass2" << "newpass2"
                                               << uint(E_INVALID_RANGE_VALUE) << IDC_CHANGE_PASS_CURRENT;
        QTest::newRow("2 current wrong") << 1 << "oldpass9" << "newpass2" << "newpass2" << uint(E_CURRENT_PASSWORD)
                                         << IDC_CHANGE_PASS_CURRENT;
        QTest::newRow("3 new not letters") << 1 << "oldpass1" << "new-pass2" << "newpass2"
                                           << uint(E_INVALID_RANGE_VALUE) << IDC_CHANGE_PASS_NEW;
        // Uses knownModel 0, where three characters fall short of the four required; field stays 0
        // in passing rows, which never read it.
        QTest::newRow("4 new too short") << 0 << "oldpass1" << "abc" << "abc" << uint(E_NEW_PASSWORD)
                                         << IDC_CHANGE_PASS_NEW;
        QTest::newRow("5 retype not letters") << 1 << "oldpass1" << "newpass2" << "new-pass2"
                                              << uint(E_INVALID_RANGE_VALUE) << IDC_CHANGE_PASS_RETYPE;
        QTest::newRow("6 retype differs") << 1 << "oldpass1" << "newpass2" << "newpass3" << uint(E_RETYPE_PASSWORD)
                                          << IDC_CHANGE_PASS_RETYPE;
        // The known model takes an empty new password; another model wants four characters.
        QTest::newRow("empty new, known model") << 1 << "oldpass1" << "" << "" << uint(QNK_OK) << 0;
        QTest::newRow("four, other model") << 0 << "oldpass1" << "abcd" << "abcd" << uint(QNK_OK) << 0;
    }
    void changeChecks()
    {
        QFETCH(int, knownModel);
        QFETCH(QString, current);
        QFETCH(QString, newText);
        QFETCH(QString, retype);
        QFETCH(uint, code);
        QFETCH(int, field);
        // A registry key is set so passing rows can write, which makes the empty read-back in
        // failing rows meaningful.
        UseRegistry();
        theApp.m_bKnownModel = knownModel;
        // The current password is stored as a hash of "oldpass1", so row 2's "oldpass9" fails
        // against the hashed form.
        const QString before = HashServiceManPassword(QStringLiteral("oldpass1"));
        theApp.m_strServiceManPass = before;
        qnk::MessageBoxScript boxes;
        CChangePassDlg dlg;
        dlg.Initialise();
        dlg.show();
        ForceText(dlg.GetDlgItemAs<QLineEdit>(IDC_CHANGE_PASS_CURRENT), current);
        ForceText(dlg.GetDlgItemAs<QLineEdit>(IDC_CHANGE_PASS_NEW), newText);
        ForceText(dlg.GetDlgItemAs<QLineEdit>(IDC_CHANGE_PASS_RETYPE), retype);
        // The OK command runs every check synchronously before returning.
        dlg.SendCommand(IDC_CHANGE_PASS_OK);
        if (code == QNK_OK) {
            QVERIFY(boxes.records().empty());
            QVERIFY(dlg.IsEnded());
            QCOMPARE(dlg.ModalResult(), IDOK);
            // The new in-memory form must verify against the new text, including an empty new
            // password.
            QVERIFY(CheckServiceManPassword(theApp.m_strServiceManPass, newText));
            return;
        }
        QCOMPARE(boxes.records().size(), std::size_t(1));
        QCOMPARE(boxes.records()[0].text, Message(code));
        QCOMPARE(boxes.records()[0].owner, &dlg);
        QVERIFY(!dlg.IsEnded());
        QCOMPARE(dlg.focusWidget(), dlg.GetDlgItem(field));
        // The failing field gets focus with its whole text selected.
        QCOMPARE(dlg.GetDlgItemAs<QLineEdit>(field)->selectedText(), dlg.GetDlgItemText(field));
        // Nothing stored before every check passed.
        QCOMPARE(theApp.m_strServiceManPass, before);
        QCOMPARE(StoredPasswordValue(), QString());
    }

    void changedPasswordIsStoredAsAFreshSaltedHash()
    {
        // Raised so the hash carries the program's real parameters for the prefix check; cleanup
        // lowers it again.
        SetLowestServiceManPasswordCostForTest(false);
        UseRegistry();
        theApp.m_strServiceManPass = kStoredPlain;  // stored before passwords were hashed
        qnk::MessageBoxScript boxes;
        QStringList stored;
        // The first round proves that a plain stored value is accepted as the current password;
        // the second proves that the new hash is, with the same new password both times.
        for (const QString& current : {kStoredPlain, QStringLiteral("newpass2")}) {
            CChangePassDlg dlg;
            qnk::DialogBase::ScriptNextModalForTest([&](qnk::DialogBase& d) {
                // Typed through the real key filter; every character here is allowed.
                QTest::keyClicks(d.GetDlgItem(IDC_CHANGE_PASS_CURRENT), current);
                QTest::keyClicks(d.GetDlgItem(IDC_CHANGE_PASS_NEW), QStringLiteral("newpass2"));
                QTest::keyClicks(d.GetDlgItem(IDC_CHANGE_PASS_RETYPE), QStringLiteral("newpass2"));
                d.SendCommand(IDC_CHANGE_PASS_OK);
            });
            QCOMPARE(dlg.DoModal(), IDOK);
            stored << theApp.m_strServiceManPass;
            QVERIFY(IsHashedServiceManPassword(theApp.m_strServiceManPass));
            // Argon2id at the program's own cost, which the string names.
            QVERIFY2(theApp.m_strServiceManPass.startsWith(QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$")),
                     qPrintable(theApp.m_strServiceManPass));
            QVERIFY(!theApp.m_strServiceManPass.contains(QStringLiteral("newpass2")));
            QVERIFY(CheckServiceManPassword(theApp.m_strServiceManPass, QStringLiteral("newpass2")));
            // The registry and in-memory copies must match after each change.
            QCOMPARE(StoredPasswordValue(), theApp.m_strServiceManPass);
        }
        QVERIFY(boxes.records().empty());
        // The same password again: a new salt, so another stored text.
        QVERIFY(stored[0] != stored[1]);
    }

    void failedWriteKeepsTheOldPasswordAndTheDialogOpen()
    {
        // No registry key: the write fails.
        theApp.m_strServiceManPass = kStoredPlain;
        qnk::MessageBoxScript boxes;
        CChangePassDlg dlg;
        dlg.Initialise();
        dlg.show();
        // The plain stored value is accepted as current, so only the write can fail.
        QTest::keyClicks(dlg.GetDlgItem(IDC_CHANGE_PASS_CURRENT), kStoredPlain);
        QTest::keyClicks(dlg.GetDlgItem(IDC_CHANGE_PASS_NEW), QStringLiteral("newpass2"));
        QTest::keyClicks(dlg.GetDlgItem(IDC_CHANGE_PASS_RETYPE), QStringLiteral("newpass2"));
        dlg.SendCommand(IDC_CHANGE_PASS_OK);
        QCOMPARE(boxes.records().size(), std::size_t(1));
        QCOMPARE(boxes.records()[0].text, Message(E_WRITE_FILE));
        QVERIFY(!dlg.IsEnded());
        // The in-memory password is replaced only after a successful write.
        QCOMPARE(theApp.m_strServiceManPass, kStoredPlain);
        // Cancel leaves it as it was too.
        dlg.SendCommand(IDC_CHANGE_PASS_CANCEL);
        // Cancel ends the dialog with IDCANCEL and writes nothing.
        QCOMPARE(dlg.ModalResult(), IDCANCEL);
        QCOMPARE(theApp.m_strServiceManPass, kStoredPlain);
        QCOMPARE(dlg.GetDlgItemText(IDC_CHANGE_PASS_OK), StringByKey(QStringLiteral("STR_DLG_BTN_SM_OK")));
        QCOMPARE(dlg.windowTitle(), StringByKey(QStringLiteral("STR_DLG_SM_CHAMGE_PASSWORD")));
        QVERIFY(dlg.grab().save(ScreenshotPath("change_pass_dlg.png")));
    }

    void aboutBox_data()
    {
        QTest::addColumn<uint>("model");
        // Each row sets the model and mask; the version text depends on the model (0x3A51 and
        // 0x3A73 give V1.00, 0x3A61 and 0x3A62 give V1.05).
        QTest::addColumn<uint>("mask");
        QTest::addColumn<QString>("productKey");  // empty: no product text
        QTest::addColumn<bool>("notice");
        QTest::addColumn<QString>("version");
        QTest::newRow("shipped") << 0x3A51u << 0x800u << "STR_DLG_ABOUT_QT52_TXT_AIO" << false << "V1.00";
        QTest::newRow("0x200") << 0x3A62u << 0x200u << "STR_DLG_ABOUT_W71_TXT_AIO" << true << "V1.05";
        QTest::newRow("0x400") << 0x3A73u << 0x400u << "STR_DLG_ABOUT_W76_TXT_AIO" << true << "V1.00";
        QTest::newRow("0x100") << 0x3A62u << 0x100u << "" << true << "V1.05";
        // The same product text as the 0x400 row but a different model, so the product text
        // follows the mask.
        QTest::newRow("0x400 other model") << 0x3A62u << 0x400u << "STR_DLG_ABOUT_W76_TXT_AIO" << true << "V1.05";
        QTest::newRow("generic") << 0x3A61u << 0x01u << "" << false << "V1.05";
        // Model 0x3A51 with a different mask shows neither product text nor notice, so the shipped
        // row's texts come from its mask.
        QTest::newRow("generic, 0x3A51") << 0x3A51u << 0x08u << "" << false << "V1.00";
    }
    void aboutBox()
    {
        QFETCH(uint, model);
        QFETCH(uint, mask);
        QFETCH(QString, productKey);
        QFETCH(bool, notice);
        QFETCH(QString, version);
        theApp.SetIdentityForTest(static_cast<std::uint16_t>(model), mask);
        ClearStringTableForTest();
        // Replaces the table init loaded with the one built into the bin directory; a return of 0
        // is taken as success.
        QCOMPARE(LoadStringTableFromFileForTest(QString::fromUtf8(QNK_BINARY_DIR "/bin/RN-QT52QNRSTR.tbl")), 0);
        CVersionDlg dlg;
        // Both heights are read before Initialise, while they are still the template's unscaled
        // sizes.
        const int templateHeight = dlg.height();
        const int noticeHeight = dlg.GetDlgItem(IDC_VERSION_NOTICE)->height();
        dlg.Initialise();
        QCOMPARE(dlg.windowTitle(), StringByKey(QStringLiteral("STR_DLG_ABOUT")));
        QCOMPARE(dlg.IsShown(IDC_VERSION_PRODUCT), !productKey.isEmpty());
        // The product item is shown and enabled together, or neither.
        QCOMPARE(dlg.IsItemEnabled(IDC_VERSION_PRODUCT), !productKey.isEmpty());
        if (!productKey.isEmpty())
            QCOMPARE(dlg.GetDlgItemText(IDC_VERSION_PRODUCT), StringByKey(productKey));
        QCOMPARE(dlg.IsShown(IDC_VERSION_NOTICE), notice);
        if (notice)
            QCOMPARE(dlg.GetDlgItemText(IDC_VERSION_NOTICE), StringByKey(QStringLiteral("STR_DLG_ABOUT_TXT_COPYRIGHT")));
        QCOMPARE(dlg.GetDlgItemText(IDC_VERSION_NUMBER), version);
        QCOMPARE(dlg.GetDlgItemText(IDC_VERSION_OK), StringByKey(QStringLiteral("STR_DLG_BTN_OK")));
        const double ratio = dlg.RatioForTest();
        const int scaled = qnk::ScaleCoordinate(templateHeight, ratio);
        // With the notice the dialog is the scaled template height; without it the notice's
        // separately scaled height is taken off.
        QCOMPARE(dlg.height(), notice ? scaled : scaled - qnk::ScaleCoordinate(noticeHeight, ratio));
        dlg.show();
        // Hex in lowercase, so mask 0x200 with model 0x3A62 saves "version_dlg_200_3a62.png".
        const QByteArray name = "version_dlg_" + QByteArray::number(mask, 16) + "_" + QByteArray::number(model, 16) + ".png";
        QVERIFY(dlg.grab().save(ScreenshotPath(name.constData())));
    }
};

// Generates main, which creates the application object the widgets need and runs the slots; the
// moc include supplies the Q_OBJECT code for this class.
QTEST_MAIN(ServiceManDialogsTest)
#include "service_man_dialogs_qtest.moc"
