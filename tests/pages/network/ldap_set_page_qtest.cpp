// The LDAP page created directly with the variant set by the test: every item loaded and stored
// back for a generic and a named variant (stored values no control offers included), the server
// the named variants blank, validation with codes, failing controls and nothing stored, what the
// switches enable, the slider labels, the password edit, and screenshots.
#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QSlider>
#include <memory>

#include "app/my_edit.h"
#include "mainwnd/settings_snapshot.h"
#include "mainwnd/tree_page_registry.h"
#include "model/page_types.h"
#include "network_test_support.h"
#include "page_walk_rig.h"
#include "pages/network/ldap_set_dlg.h"
#include "pages/network/ldap_set_tables.h"

using namespace qnk::test;
using namespace qnk::test::net;

namespace {

// Settings section that every Store and Stored call in these tests reads and writes.
const char* const kSection = "LDAP_SET_DLG";

using PageRig = ShownPage<CLdapSetDlg>;

// An item as stored before the load and as the page stores it back.
struct RoundTrip {
    // Settings item name within kSection.
    const char* item;
    // Value written into the settings before the page is built, and written again after each check
    // so the closing snapshot comparison can only see changes to other items.
    QVariant stored;
    // Value the item must hold after SaveSettings; it differs from stored where the page
    // normalises on load, for example LDAP 5 coming back as 0.
    QVariant afterStore;
};

// Builds the failure label "case: item"; for example Name("named, LDAP on", "LDAP_SSL") gives
// "named, LDAP on: LDAP_SSL".
QString Name(const char* caseName, const char* item)
{
    return QString::fromLatin1(caseName) + QStringLiteral(": ") + QString::fromLatin1(item);
}

}  // namespace

// Qt Test runs each private slot as one test, calling init before it and cleanup after it.
class LdapSetPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UseProgramFont(); }
    // Each test gets a fresh message box script, and cleanup destroys it, so no scripted answer
    // carries over into the next test.
    void init() { m_boxes = std::make_unique<qnk::MessageBoxScript>(); }
    void cleanup() { m_boxes.reset(); }

    // The page registry must build a CLdapSetDlg for PAGE_TYPE_LDAP; qobject_cast returns null for
    // any other class, which fails the check.
    void isThePageOfItsType()
    {
        QVERIFY(StartCase(kNamed));
        const std::unique_ptr<CTreePage> page = MakeTreePage(PAGE_TYPE_LDAP);
        QVERIFY(qobject_cast<CLdapSetDlg*>(page.get()));
    }

    // Round trip per case: start the variant, write the stored values, snapshot every settings
    // table, build the page, save, then compare each item with afterStore.
    void storesEveryItemAsLoaded()
    {
        struct Case {
            const char* name;
            // Variant bits handed to StartCase; these cases use kGeneric or kNamed.
            std::uint32_t mask;
            std::vector<RoundTrip> items;
        };
        const QString server = QStringLiteral("ldap.example.org");
        // Worked numbers for the normalising cases: the timeout slider runs from 5 to 300, so 400
        // saves as 300 and -5 as 5; the result count runs from 5 to 100, so 2 saves as 5 and 1000
        // as 100; the named variants save an empty server name even though one was stored.
        const Case cases[] = {
            {"generic, LDAP on", kGeneric, {
                {"LDAP", 1, 1}, {"LDAP_SER_NAME", server, server}, {"LDAP_SER_PORT_NO", 389, 389},
                {"LDAP_SSL", 1, 1}, {"LDAP_SSL_PORT_NO", 636, 636},
                {"LDAP_SEARCH_ROOT", QStringLiteral("dc=example,dc=org"), QStringLiteral("dc=example,dc=org")},
                {"LDAP_ATTRIBUTE", QStringLiteral("uid"), QStringLiteral("uid")}, {"LDAP_SEARCH_MHD", 2, 2},
                {"LDAP_TIMEOUT", 300, 300}, {"LDAP_MAX_SEARCH_TIME", 5, 5},
                {"LDAP_ACCOUNT", QStringLiteral("admin"), QStringLiteral("admin")},
                {"LDAP_PASS", QStringLiteral("s3cret!"), QStringLiteral("s3cret!")}, {"LDAP_AUTH", 1, 1},
                {"LDAP_DOMAIN", QStringLiteral("corp.example"), QStringLiteral("corp.example")}}},
            // LDAP off: nothing is checked, so what no control offers shows normalised and goes
            // back so, and texts the edits would refuse go back as they were.
            {"generic, stored values no control offers", kGeneric, {
                {"LDAP", 5, 0}, {"LDAP_SSL", 7, 0}, {"LDAP_AUTH", 7, 0}, {"LDAP_SEARCH_MHD", 9, 0},
                {"LDAP_TIMEOUT", 400, 300}, {"LDAP_MAX_SEARCH_TIME", 2, 5}, {"LDAP_SER_PORT_NO", 0, 0},
                {"LDAP_SSL_PORT_NO", 70000, 70000}, {"LDAP_ATTRIBUTE", QString(), QString()},
                {"LDAP_SER_NAME", QStringLiteral("bad name!"), QStringLiteral("bad name!")},
                {"LDAP_PASS", QStringLiteral("p;w\"<>"), QStringLiteral("p;w\"<>")}}},
            {"named, LDAP on", kNamed, {
                {"LDAP", 1, 1}, {"LDAP_SER_NAME", server, QString()}, {"LDAP_SER_PORT_NO", 10389, 10389},
                {"LDAP_SSL", 0, 0}, {"LDAP_SSL_PORT_NO", 0, 0}, {"LDAP_AUTH", 3, 3}, {"LDAP_SEARCH_MHD", 0, 0},
                {"LDAP_TIMEOUT", 5, 5}, {"LDAP_MAX_SEARCH_TIME", 100, 100},
                {"LDAP_ACCOUNT", QString(), QString()}, {"LDAP_PASS", QString(), QString()},
                {"LDAP_DOMAIN", QStringLiteral("example.org"), QStringLiteral("example.org")}}},
            {"named, stored values no control offers", kNamed, {
                {"LDAP", -1, 0}, {"LDAP_SSL", 2, 0}, {"LDAP_AUTH", -1, 0}, {"LDAP_SEARCH_MHD", -1, 0},
                {"LDAP_TIMEOUT", -5, 5}, {"LDAP_MAX_SEARCH_TIME", 1000, 100},
                {"LDAP_SER_NAME", server, QString()}}},
            {"generic, Digest-MD5", kGeneric, {{"LDAP", 0, 0}, {"LDAP_AUTH", 2, 2}, {"LDAP_SEARCH_MHD", 1, 1}}},
        };
        for (const Case& c : cases) {
            QVERIFY(StartCase(c.mask));
            for (const RoundTrip& i : c.items)
                Store({kSection, i.item, i.stored});
            // The snapshot is taken after the Stores, so it already holds the stored values that
            // the loop below writes back.
            const QStringList before = SettingTablesSnapshot();
            PageRig rig;
            QWidget* failing = nullptr;
            // SaveSettings returns a QnkResult and, through the pointer, the control that failed;
            // every case here must save without error.
            QVERIFY2(rig.page.SaveSettings(&failing) == QNK_OK, c.name);
            for (const RoundTrip& i : c.items) {
                const QVariant got = Stored({kSection, i.item, i.afterStore});
                QVERIFY2(got == i.afterStore, qPrintable(Name(c.name, i.item) + QStringLiteral(" = ") + got.toString()));
                // Putting the stored value back undoes the page's own writes, so any difference
                // left at the end comes from an item this case does not list.
                Store({kSection, i.item, i.stored});
            }
            // Nothing else changed.
            const std::string difference = SnapshotDifference(before, SettingTablesSnapshot());
            // An empty difference string means the two snapshots are identical; otherwise the case
            // name and the difference are reported.
            QVERIFY2(difference.empty(), qPrintable(QString::fromLatin1(c.name) + QStringLiteral(": ") +
                                                    QString::fromStdString(difference)));
        }
    }

    void showsTheStoredValues()
    {
        QVERIFY(StartCase(kGeneric));
        Store({kSection, "LDAP_SER_PORT_NO", 389});
        // Search method 1 selects the combo's middle entry, "Contains"; index 0 is "Begins with"
        // and index 2 is "Ends with".
        Store({kSection, "LDAP_SEARCH_MHD", 1});
        Store({kSection, "LDAP_TIMEOUT", 60});
        Store({kSection, "LDAP_MAX_SEARCH_TIME", 42});
        // 7 matches none of the four authentication buttons.
        Store({kSection, "LDAP_AUTH", 7});
        PageRig rig;
        CLdapSetDlg& page = rig.page;
        QCOMPARE(page.GetDlgItemText(IDC_LDAP_PORT), QStringLiteral("389"));
        auto* method = page.GetDlgItemAs<QComboBox>(IDC_LDAP_SEARCH_METHOD);
        QVERIFY(method);
        QCOMPARE(method->count(), 3);
        QCOMPARE(method->itemText(0), QStringLiteral("Begins with"));
        QCOMPARE(method->itemText(2), QStringLiteral("Ends with"));
        QCOMPARE(method->currentText(), QStringLiteral("Contains"));
        // The timeout label appends " seconds"; the result count label shows the bare number.
        QCOMPARE(page.GetDlgItemText(IDC_LDAP_TIMEOUT_VALUE), QStringLiteral("60 seconds"));
        QCOMPARE(page.GetDlgItemText(IDC_LDAP_MAX_RESULTS_VALUE), QStringLiteral("42"));
        // An unknown method shows Anonymous.
        QVERIFY(page.IsDlgButtonChecked(IDC_LDAP_AUTH_ANONYMOUS));
        for (int id : {IDC_LDAP_AUTH_SIMPLE, IDC_LDAP_AUTH_DIGEST_MD5, IDC_LDAP_AUTH_GSS_SPNEGO})
            QVERIFY(!page.IsDlgButtonChecked(id));
    }

    // With LDAP on and a server name stored, the named variants hide the server field and show the
    // address field, disabled and empty. Saving then writes an empty LDAP_SER_NAME. The generic
    // variant does the reverse: the server field is shown and the address field is hidden and
    // disabled.
    void namedVariantsShowAnEmptyDisabledServerAndStoreNone()
    {
        // The same checks run for kNamed and for the mask 0x100.
        for (std::uint32_t mask : {kNamed, 0x100u}) {
            QVERIFY(StartCase(mask));
            Store({kSection, "LDAP", 1});
            Store({kSection, "LDAP_SER_NAME", QStringLiteral("ldap.example.org")});
            PageRig rig;
            CLdapSetDlg& page = rig.page;
            QVERIFY(!page.IsShown(IDC_LDAP_SERVER));
            QVERIFY(!page.IsItemEnabled(IDC_LDAP_SERVER));
            QVERIFY(page.IsShown(IDC_LDAP_SERVER_ADDRESS));
            QVERIFY(!page.IsItemEnabled(IDC_LDAP_SERVER_ADDRESS));
            QCOMPARE(page.GetDlgItemText(IDC_LDAP_SERVER_ADDRESS), QString());
            // A null pointer asks SaveSettings for no failing control.
            QCOMPARE(page.SaveSettings(nullptr), QNK_OK);
            QCOMPARE(GetSettingString(QString::fromLatin1(kSection), QStringLiteral("LDAP_SER_NAME")), QString());
        }
        QVERIFY(StartCase(kGeneric));
        PageRig rig;
        QVERIFY(rig.page.IsShown(IDC_LDAP_SERVER));
        QVERIFY(!rig.page.IsShown(IDC_LDAP_SERVER_ADDRESS));
        QVERIFY(!rig.page.IsItemEnabled(IDC_LDAP_SERVER_ADDRESS));
    }

    // Each case starts with LDAP on and a stored server name, applies the clicks and then the
    // typed texts, and saves. The result code must match. On failure, the failing control must be
    // the expected one and the settings tables must be unchanged.
    void validatesOnlyWhileLdapIsOn()
    {
        struct Case {
            const char* name;
            std::uint32_t mask;
            // Second argument to StartCase; the two "server empty" cases show that a value of 0 or
            // 1 gives the same result.
            int knownModel;
            std::vector<int> clicks;
            std::vector<std::pair<int, const char*>> typed;
            QnkResult code;
            // Read only when code is not QNK_OK; -1 marks the accepted cases.
            int failCtrl;
        };
        const QnkResult range = E_INVALID_RANGE_VALUE;
        // The cases show these rules: ports must lie between 1 and 65535 (0 and 65536 fail, 65535
        // passes); an empty server has its own code, E_LDAP_SERVER_NAME_INVALID, while every other
        // failure is E_INVALID_RANGE_VALUE; Simple authentication checks the account before the
        // password; and nothing is checked while LDAP is off.
        const Case cases[] = {
            {"valid", kGeneric, 1, {}, {}, QNK_OK, -1},
            {"LDAP off: empty attribute, port out of range", kGeneric, 1, {IDC_LDAP_DISABLE},
             {{IDC_LDAP_ATTRIBUTE, ""}, {IDC_LDAP_PORT, "70000"}}, QNK_OK, -1},
            {"server empty", kGeneric, 1, {}, {{IDC_LDAP_SERVER, ""}}, E_LDAP_SERVER_NAME_INVALID, IDC_LDAP_SERVER},
            {"server empty, unknown model", kGeneric, 0, {}, {{IDC_LDAP_SERVER, ""}}, E_LDAP_SERVER_NAME_INVALID,
             IDC_LDAP_SERVER},
            {"server pasted with a blank", kGeneric, 1, {}, {{IDC_LDAP_SERVER, "ldap host"}}, range, IDC_LDAP_SERVER},
            {"named: no server", kNamed, 1, {}, {{IDC_LDAP_SERVER, ""}}, QNK_OK, -1},
            {"port 0", kNamed, 1, {}, {{IDC_LDAP_PORT, "0"}}, range, IDC_LDAP_PORT},
            {"port 65536", kGeneric, 0, {}, {{IDC_LDAP_PORT, "65536"}}, range, IDC_LDAP_PORT},
            {"port empty", kGeneric, 1, {}, {{IDC_LDAP_PORT, ""}}, range, IDC_LDAP_PORT},
            {"port 65535", kGeneric, 1, {}, {{IDC_LDAP_PORT, "65535"}}, QNK_OK, -1},
            {"SSL on: empty SSL port", kNamed, 1, {IDC_LDAP_SSL_ENABLE}, {{IDC_LDAP_SSL_PORT, ""}}, range,
             IDC_LDAP_SSL_PORT},
            {"attribute empty", kNamed, 0, {}, {{IDC_LDAP_ATTRIBUTE, ""}}, range, IDC_LDAP_ATTRIBUTE},
            {"Simple: empty account first", kGeneric, 1, {IDC_LDAP_AUTH_SIMPLE}, {}, range, IDC_LDAP_ACCOUNT},
            {"Simple: empty password", kNamed, 1, {IDC_LDAP_AUTH_SIMPLE}, {{IDC_LDAP_ACCOUNT, "admin"}}, range,
             IDC_LDAP_PASSWORD},
            {"GSS-SPNEGO: nothing needed", kNamed, 1, {IDC_LDAP_AUTH_GSS_SPNEGO}, {}, QNK_OK, -1},
            {"domain with a blank", kGeneric, 1, {}, {{IDC_LDAP_DOMAIN, "a b"}}, range, IDC_LDAP_DOMAIN},
        };
        for (const Case& c : cases) {
            QVERIFY(StartCase(c.mask, c.knownModel));
            Store({kSection, "LDAP", 1});
            Store({kSection, "LDAP_SER_NAME", QStringLiteral("ldap.example.org")});
            PageRig rig;
            CLdapSetDlg& page = rig.page;
            // click() emits the button's signals as a user click would, rather than only changing
            // the checked state.
            for (int id : c.clicks)
                page.GetDlgItemAs<QAbstractButton>(id)->click();
            for (const auto& [id, text] : c.typed)
                page.SetDlgItemText(id, QString::fromLatin1(text));
            // The snapshot is taken after the edits, so the comparison below only tests whether
            // the failed save wrote anything.
            const QStringList before = SettingTablesSnapshot();
            QWidget* failing = nullptr;
            const QnkResult code = page.SaveSettings(&failing);
            QVERIFY2(code == c.code, c.name);
            // Accepted cases stop here, so their failCtrl is never compared.
            if (c.code == QNK_OK)
                continue;
            QVERIFY2(failing == page.GetDlgItem(c.failCtrl), c.name);
            QVERIFY2(SnapshotDifference(before, SettingTablesSnapshot()).empty(), c.name);
        }
    }

    // While SSL is off, an empty SSL port passes validation and is stored as 0.
    void storesAnUncheckedSslPortAsGiven()
    {
        QVERIFY(StartCase(kGeneric));
        Store({kSection, "LDAP", 1});
        Store({kSection, "LDAP_SSL", 0});
        PageRig rig;
        rig.page.SetDlgItemText(IDC_LDAP_SSL_PORT, QString());
        QCOMPARE(rig.page.SaveSettings(nullptr), QNK_OK);
        QCOMPARE(GetSettingInt(QString::fromLatin1(kSection), QStringLiteral("LDAP_SSL_PORT_NO")), 0);
    }

    // Starting with LDAP on and SSL off, the SSL port is disabled. Checking SSL enables its label,
    // field and range text. Disabling LDAP greys out every dependent control, and enabling it
    // again restores the SSL port because SSL is still checked.
    void switchesEnableTheirRows()
    {
        QVERIFY(StartCase(kGeneric));
        Store({kSection, "LDAP", 1});
        Store({kSection, "LDAP_SSL", 0});
        PageRig rig;
        CLdapSetDlg& page = rig.page;
        const auto click = [&](int id) { page.GetDlgItemAs<QAbstractButton>(id)->click(); };
        QVERIFY(page.IsItemEnabled(IDC_LDAP_SERVER));
        QVERIFY(page.IsItemEnabled(IDC_LDAP_PORT));
        QVERIFY(!page.IsItemEnabled(IDC_LDAP_SSL_PORT));
        click(IDC_LDAP_SSL_ENABLE);
        for (int id : {IDC_LDAP_SSL_PORT_LABEL, IDC_LDAP_SSL_PORT, IDC_LDAP_SSL_PORT_RANGE})
            QVERIFY(page.IsItemEnabled(id));
        click(IDC_LDAP_DISABLE);
        for (int id : {IDC_LDAP_SERVER, IDC_LDAP_PORT, IDC_LDAP_SSL_PORT, IDC_LDAP_SEARCH_METHOD, IDC_LDAP_TIMEOUT,
                       IDC_LDAP_PASSWORD, IDC_LDAP_SSL_ENABLE, IDC_LDAP_AUTH_SIMPLE, IDC_LDAP_AUTH_FRAME})
            QVERIFY2(!page.IsItemEnabled(id), qPrintable(QString::number(id)));
        // The LDAP on/off buttons and control 1250 stay enabled while LDAP is off.
        for (int id : {1250, IDC_LDAP_ENABLE, IDC_LDAP_DISABLE})
            QVERIFY(page.IsItemEnabled(id));
        click(IDC_LDAP_ENABLE);
        QVERIFY(page.IsItemEnabled(IDC_LDAP_SSL_PORT));
        // In the generic variant the address field stays disabled even with LDAP on.
        QVERIFY(!page.IsItemEnabled(IDC_LDAP_SERVER_ADDRESS));
    }

    // The timeout slider spans 5 to 300 and the result slider ends at 100. End moves the timeout
    // to 300 and Down moves it one step to 299. Home moves the result count to its minimum, 5.
    // Saving stores 299 and 5.
    void slidersShowTheirPositions()
    {
        QVERIFY(StartCase(kNamed));
        Store({kSection, "LDAP", 1});
        Store({kSection, "LDAP_TIMEOUT", 60});
        Store({kSection, "LDAP_MAX_SEARCH_TIME", 50});
        PageRig rig;
        CLdapSetDlg& page = rig.page;
        auto* timeout = page.GetDlgItemAs<QSlider>(IDC_LDAP_TIMEOUT);
        auto* results = page.GetDlgItemAs<QSlider>(IDC_LDAP_MAX_RESULTS);
        QVERIFY(timeout && results);
        QCOMPARE(timeout->minimum(), 5);
        QCOMPARE(timeout->maximum(), 300);
        QCOMPARE(results->maximum(), 100);
        QTest::keyClick(timeout, Qt::Key_End);
        QCOMPARE(page.GetDlgItemText(IDC_LDAP_TIMEOUT_VALUE), QStringLiteral("300 seconds"));
        // Down moves towards the left end.
        QTest::keyClick(timeout, Qt::Key_Down);
        QCOMPARE(page.GetDlgItemText(IDC_LDAP_TIMEOUT_VALUE), QStringLiteral("299 seconds"));
        QTest::keyClick(results, Qt::Key_Home);
        QCOMPARE(page.GetDlgItemText(IDC_LDAP_MAX_RESULTS_VALUE), QStringLiteral("5"));
        QCOMPARE(page.SaveSettings(nullptr), QNK_OK);
        QCOMPARE(GetSettingInt(QString::fromLatin1(kSection), QStringLiteral("LDAP_TIMEOUT")), 299);
        QCOMPARE(GetSettingInt(QString::fromLatin1(kSection), QStringLiteral("LDAP_MAX_SEARCH_TIME")), 5);
    }

    void passwordKeepsItsLastAcceptedText()
    {
        QVERIFY(StartCase(kGeneric));
        Store({kSection, "LDAP_PASS", QStringLiteral("abc")});
        PageRig rig;
        CLdapSetDlg& page = rig.page;
        auto* password = page.GetDlgItemAs<CMyEdit>(IDC_LDAP_PASSWORD);
        QVERIFY(password);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        // A nonzero m_bNoCopy is required on the password edit.
        QVERIFY(password->m_bNoCopy != 0);
        password->setFocus();
        // end(false) moves the cursor to the end without selecting anything, so the typed "de" is
        // appended to "abc" rather than replacing it.
        password->end(false);
        QTest::keyClicks(password, QStringLiteral("de"));
        QCOMPARE(password->text(), QStringLiteral("abcde"));
        // Typing and pasting drop a refused character...
        QApplication::clipboard()->setText(QStringLiteral("x;y"));
        // Pasting "x;y" inserts only "xy", because the semicolon is a refused character.
        password->paste();
        QCOMPARE(password->text(), QStringLiteral("abcdexy"));
        // ...and a text that reaches the edit past that filter puts the last accepted text back.
        page.SetDlgItemText(IDC_LDAP_PASSWORD, QStringLiteral("abcdexy;\u00e9"));
        QCOMPARE(password->text(), QStringLiteral("abcdexy"));
        QCOMPARE(page.m_strLastPassword, QStringLiteral("abcdexy"));
    }

    // A stored password containing ';' loads into the edit unchanged. With LDAP on, however,
    // SaveSettings refuses it, names the password edit as the failing control and leaves the
    // stored value as it was. In the LDAP-off case above, a similar text went back unchanged.
    void aStoredPasswordTheEditRefusesIsKeptAndReported()
    {
        QVERIFY(StartCase(kGeneric));
        Store({kSection, "LDAP", 1});
        Store({kSection, "LDAP_SER_NAME", QStringLiteral("ldap.example.org")});
        Store({kSection, "LDAP_PASS", QStringLiteral("pa;ss")});
        PageRig rig;
        CLdapSetDlg& page = rig.page;
        QCOMPARE(page.GetDlgItemText(IDC_LDAP_PASSWORD), QStringLiteral("pa;ss"));
        QWidget* failing = nullptr;
        QCOMPARE(page.SaveSettings(&failing), E_INVALID_RANGE_VALUE);
        QCOMPARE(failing, page.GetDlgItem(IDC_LDAP_PASSWORD));
        QCOMPARE(GetSettingString(QString::fromLatin1(kSection), QStringLiteral("LDAP_PASS")), QStringLiteral("pa;ss"));
    }

    // Every variant that can create the page, LDAP and SSL on and off: Tab reaches every control
    // the user sees, in reading order, and only those; nothing overlaps and no text is cut.
    void keyboardAndLayoutAcrossVariants()
    {
        // Four variant masks, each with LDAP and SSL both off and then both on, since `on` is
        // written to both items.
        for (std::uint32_t mask : {0x1u, 0x401u, 0x400u, 0x200u}) {
            for (int on : {0, 1}) {
                QVERIFY(StartCase(mask));
                Store({kSection, "LDAP", on});
                Store({kSection, "LDAP_SSL", on});
                ShownPage<CLdapSetDlg> rig(kPageHostWindow);
                // Exactly one of the server field and the address field is shown in each variant.
                QVERIFY(rig.page.IsShown(IDC_LDAP_SERVER) != rig.page.IsShown(IDC_LDAP_SERVER_ADDRESS));
                // WalkFaults returns one text per fault; the failure message prefixes the mask in
                // hex and the on value.
                const QStringList faults = WalkFaults(rig);
                QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("0x%1 on %2: ").arg(mask, 0, 16).arg(on) +
                                                      faults.join(QStringLiteral("; "))));
            }
        }
    }

    void screenshots()
    {
        // Shots are taken for each variant alone and for both bits together, with LDAP and SSL on
        // so that every row is enabled.
        for (std::uint32_t mask : {kGeneric, kNamed, kGeneric | kNamed}) {
            QVERIFY(StartCase(mask));
            Store({kSection, "LDAP", 1});
            Store({kSection, "LDAP_SSL", 1});
            Store({kSection, "LDAP_SER_NAME", QStringLiteral("ldap.example.org")});
            PageRig rig;
            // The mask goes into the file name in hex, so each variant's shot is saved under its
            // own name.
            SaveShot(rig.page, QStringLiteral("ldap_page_0x%1").arg(mask, 0, 16));
            ExpectReadable(rig.page, EditTexts::LeftOut);
        }
    }

private:
    // Message box script for the current test, replaced in init and released in cleanup.
    std::unique_ptr<qnk::MessageBoxScript> m_boxes;
};

// QTEST_MAIN supplies main() and runs the slots; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(LdapSetPageTest)
#include "ldap_set_page_qtest.moc"
