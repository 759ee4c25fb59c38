// The e-mail page created directly with the variant set by the test: every item loaded and stored
// back for a generic and a named variant (the items no variant shows included), the named
// variants' blank servers, the validation with its codes and failing controls, the Enable/Disable
// choice stored at once, the group switches, the password fields' last-valid rule, and
// screenshots.
#include <QAbstractButton>
#include <QClipboard>
#include <QSlider>
#include <map>
#include <memory>

#include "app/input_check.h"
#include "app/my_edit.h"
#include "app/net_address_ctrl.h"
#include "network_test_support.h"
#include "page_walk_rig.h"
#include "pages/network/email_set_dlg.h"
#include "pages/network/email_set_tables.h"
#include "platform/widgets/dialog_base.h"
#include "platform/widgets/dlg_item.h"

using namespace qnk::test;
using namespace qnk::test::net;

namespace {

// Every item these tests store or read lives in this one settings section, and the helpers below
// build their keys from it.
const char* const kSection = "EMAIL_SET_DLG";

using PageRig = ShownPage<CEmailSetDlg>;

// A section value: an int when given as one, else a text.
struct Item {
    const char* item;
    QVariant value;
};

// Used after StoreItems(ValidItems()) to lay a case's own values over that base before the page
// loads them.
void StoreItems(const std::vector<Item>& items)
{
    for (const Item& i : items)
        Store({kSection, i.item, i.value});
}

// Reads back an item as a number after SaveSettings has run, e.g. a port or the enable flag.
int StoredInt(const char* item)
{
    return GetSettingInt(QString::fromLatin1(kSection), QString::fromLatin1(item));
}

// Reads back an item as text, e.g. a server name that a named variant saves empty.
QString StoredText(const char* item)
{
    return GetSettingString(QString::fromLatin1(kSection), QString::fromLatin1(item));
}

// A page every check passes on: e-mail, POP before SMTP and SMTP authentication on.
const std::vector<Item>& ValidItems()
{
    // A function-local static, so the list is built once on first use and shared by every slot.
    // Items it leaves out, such as the time-outs, scan sending and text insert, keep whatever the
    // slot stored itself. The realm is empty because that field is hidden and a blank one must
    // still pass.
    static const std::vector<Item> items{
        {"EMAIL_ENABLE", 1},
        {"EMAIL_SENDER_NAME", QStringLiteral("Office 3")},
        {"EMAIL_ADR", QStringLiteral("office3@example.org")},
        {"EMAIL_SBJ", QStringLiteral("Scan")},
        {"EMAIL_SMTP_NAME", QStringLiteral("mail.example.org")},
        {"EMAIL_SMTP_PORT_NO", 587},
        {"EMAIL_COMM_MODE", 1},
        {"EMAIL_POP3_NAME_ADDR", QStringLiteral("pop.example.org")},
        {"EMAIL_POP3_ACCOUNT", QStringLiteral("office3")},
        {"EMAIL_POP3_PASS", QStringLiteral("pop-secret")},
        {"EMAIL_POP3_PORT_NO", 110},
        {"EMAIL_SMTP", 1},
        {"EMAIL_SMTP_USER_NAME", QStringLiteral("office3")},
        {"EMAIL_SMTP_PW", QStringLiteral("smtp-secret")},
        {"EMAIL_SMTP_REALM", QString()},
    };
    // Returns the shared static by reference, so callers must not expect a fresh copy to change.
    return items;
}

}  // namespace

// Each slot follows the same shape. It picks a variant with StartCase(mask), stores section items,
// builds a shown page through PageRig, and then drives or saves it. init and cleanup wrap every
// slot with a fresh message-box script.
class EmailPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before any slot builds a page, so every page and screenshot uses the same font.
    void initTestCase() { UseProgramFont(); }
    // A new script per slot, so boxes recorded in one slot can never fail the next slot's cleanup.
    void init() { m_boxes = std::make_unique<qnk::MessageBoxScript>(); }
    void cleanup()
    {
        // The page must report problems through return codes and the failing control. Any recorded
        // message box fails the slot that caused it.
        QVERIFY2(m_boxes->records().empty(), "the page showed a message box");
        // The script is dropped first, then the modal scripts are cleared, so the next slot starts
        // with neither.
        m_boxes.reset();
        qnk::DialogBase::ClearModalScriptsForTest();
    }

    // Loads each item, saves with no user change and expects a saved value. For example, an SMTP
    // time-out of 45 saves as 30, a wait of 75 as 60, a POP3 time-out of 10 as 30, and an enable
    // value of 7 as 1. Afterwards the tables must match the snapshot, which shows the save wrote
    // no item outside the list.
    void storesEveryItemAsLoaded()
    {
        struct Expect {
            const char* item;
            // The value written before the page loads.
            QVariant stored;
            // The value SaveSettings must leave behind; it differs from stored wherever the page
            // pulls or rounds a value.
            QVariant saved;
        };
        // The same for both variants; the servers are added per variant below.
        const std::vector<Expect> common{
            {"EMAIL_ENABLE", 1, 1},
            {"EMAIL_SCAN_SENDING", 1, 1},
            {"EMAIL_SENDER_NAME", QStringLiteral("Office 3"), QStringLiteral("Office 3")},
            {"EMAIL_ADR", QStringLiteral("office3@example.org"), QStringLiteral("office3@example.org")},
            {"EMAIL_SBJ", QStringLiteral("Scan"), QStringLiteral("Scan")},
            {"EMAIL_SMTP_PORT_NO", 587, 587},
            {"EMAIL_SMTP_TIMEOUT", 45, 30},
            {"EMAIL_TEXT_INSERT", 1, 1},
            {"EMAIL_COMM_MODE", 1, 1},
            {"EMAIL_COMM_WAIT_TIME", 75, 60},
            {"EMAIL_POP3_ACCOUNT", QStringLiteral("office3"), QStringLiteral("office3")},
            {"EMAIL_POP3_PASS", QStringLiteral("pop-secret"), QStringLiteral("pop-secret")},
            {"EMAIL_POP3_PORT_NO", 995, 995},
            {"EMAIL_POP3_TIMEOUT", 10, 30},
            {"EMAIL_SMTP", 1, 1},
            {"EMAIL_SMTP_USER_NAME", QStringLiteral("office3"), QStringLiteral("office3")},
            {"EMAIL_SMTP_PW", QStringLiteral("smtp-secret"), QStringLiteral("smtp-secret")},
            {"EMAIL_SMTP_REALM", QStringLiteral("REALM.EXAMPLE.ORG"), QStringLiteral("REALM.EXAMPLE.ORG")},
        };
        struct Case {
            const char* name;
            std::uint32_t mask;
            // Items added for this case; an entry here replaces a common one of the same name.
            std::vector<Expect> extra;
        };
        // The third case sends edge values through the page: an SMTP time-out of 0 saves as 30, a
        // wait of -3 as 0, and a POP3 time-out of 301 as 300. The switches stored as 0 stay 0.
        const Case cases[] = {
            {"generic", kGeneric,
             {{"EMAIL_SMTP_NAME", QStringLiteral("mail.example.org"), QStringLiteral("mail.example.org")},
              {"EMAIL_POP3_NAME_ADDR", QStringLiteral("pop.example.org"), QStringLiteral("pop.example.org")}}},
            {"named: no server names", kNamed,
             {{"EMAIL_SMTP_NAME", QStringLiteral("mail.example.org"), QString()},
              {"EMAIL_POP3_NAME_ADDR", QStringLiteral("pop.example.org"), QString()}}},
            {"generic, switches off", kGeneric,
             {{"EMAIL_SMTP_NAME", QStringLiteral("mail.example.org"), QStringLiteral("mail.example.org")},
              {"EMAIL_POP3_NAME_ADDR", QStringLiteral("pop.example.org"), QStringLiteral("pop.example.org")},
              {"EMAIL_ENABLE", 7, 1}, {"EMAIL_SCAN_SENDING", 0, 0}, {"EMAIL_TEXT_INSERT", 0, 0},
              {"EMAIL_COMM_MODE", 0, 0}, {"EMAIL_SMTP", 0, 0}, {"EMAIL_SMTP_TIMEOUT", 0, 30},
              {"EMAIL_COMM_WAIT_TIME", -3, 0}, {"EMAIL_POP3_TIMEOUT", 301, 300}}},
        };
        for (const Case& c : cases) {
            // The variant must be chosen before any item is stored or the page is built.
            QVERIFY(StartCase(c.mask));
            // Keyed by item name, so one item appears once even when both lists name it.
            std::map<std::string, Expect> expected;
            // The common list goes in first, so insert_or_assign lets the case's extras win, e.g.
            // EMAIL_ENABLE 7 over 1.
            for (const std::vector<Expect>* list : {&common, &c.extra}) {
                for (const Expect& e : *list)
                    expected.insert_or_assign(e.item, e);
            }
            for (const auto& [item, e] : expected)
                Store({kSection, e.item, e.stored});
            // Taken after the items are stored and before the page exists, so loading counts
            // toward the comparison as well.
            const QStringList before = SettingTablesSnapshot();
            PageRig rig;
            // A null pointer means no failing widget is wanted; the save must pass for every case
            // here.
            QCOMPARE(rig.page.SaveSettings(nullptr), QNK_OK);
            for (const auto& [item, e] : expected) {
                const QVariant got = Stored({kSection, e.item, e.saved});
                // On a mismatch the message names the case, the item and the value actually read.
                QVERIFY2(got == e.saved, qPrintable(QStringLiteral("%1: %2 = %3").arg(QString::fromLatin1(c.name),
                                                                                  QString::fromLatin1(e.item), got.toString())));
                // Puts the loaded value back, so the snapshot compare afterwards sees only changes
                // to items outside the list.
                Store({kSection, e.item, e.stored});
            }
            // An empty difference means the load and save touched nothing but the listed items.
            const std::string difference = SnapshotDifference(before, SettingTablesSnapshot());
            QVERIFY2(difference.empty(), qPrintable(QString::fromLatin1(c.name) + QStringLiteral(": ") +
                                                    QString::fromStdString(difference)));
        }
    }

    void showsTheStoredValues()
    {
        QVERIFY(StartCase(kGeneric));
        StoreItems(ValidItems());
        // Values off the slider steps or ranges, checked against the labels below.
        StoreItems({{"EMAIL_SMTP_TIMEOUT", 45}, {"EMAIL_COMM_WAIT_TIME", 12}, {"EMAIL_POP3_TIMEOUT", 90}});
        PageRig rig;
        CEmailSetDlg& page = rig.page;
        QCOMPARE(page.GetDlgItemText(IDC_ES_SMTP_PORT), QStringLiteral("587"));
        QCOMPARE(page.GetDlgItemText(IDC_ES_SMTP_SERVER), QStringLiteral("mail.example.org"));
        // A stored 45 shows as position 1 with the label "30 sec", because the SMTP slider moves
        // in steps of 30 seconds.
        QCOMPARE(page.GetDlgItemAs<QSlider>(IDC_ES_SMTP_TIMEOUT)->value(), 1);
        QCOMPARE(page.GetDlgItemText(IDC_ES_SMTP_TIMEOUT_VALUE), QStringLiteral("30 sec"));
        // The wait and POP3 time-out labels show the stored seconds unchanged (12 and 90).
        QCOMPARE(page.GetDlgItemText(IDC_ES_POP_WAIT_VALUE), QStringLiteral("12 sec"));
        QCOMPARE(page.GetDlgItemText(IDC_ES_POP3_TIMEOUT_VALUE), QStringLiteral("90 sec"));
        // The labels follow the user's slider moves.
        auto* timeout = page.GetDlgItemAs<QSlider>(IDC_ES_SMTP_TIMEOUT);
        timeout->setFocus();
        // One step right moves to position 2, so the label follows with "60 sec"; Down moves back
        // to 30.
        QTest::keyClick(timeout, Qt::Key_Right);
        QCOMPARE(page.GetDlgItemText(IDC_ES_SMTP_TIMEOUT_VALUE), QStringLiteral("60 sec"));
        QTest::keyClick(timeout, Qt::Key_Down);
        QCOMPARE(page.GetDlgItemText(IDC_ES_SMTP_TIMEOUT_VALUE), QStringLiteral("30 sec"));
        // Passwords echo "*" and the realm and scan-sending switch never appear.
        QCOMPARE(page.GetDlgItemAs<CMyEdit>(IDC_ES_POP3_PASSWORD)->echoMode(), QLineEdit::Password);
        QCOMPARE(page.GetDlgItemAs<CMyEdit>(IDC_ES_SMTP_PASSWORD)->echoMode(), QLineEdit::Password);
        // Each of these must be neither shown nor enabled; the id goes into the message on
        // failure.
        for (int id : {IDC_ES_REALM, 1404, IDC_ES_SCAN_SENDING})
            QVERIFY2(!page.IsShown(id) && !page.IsItemEnabled(id), qPrintable(QString::number(id)));
        // A stored value outside a slider's range is pulled into it.
        QVERIFY(StartCase(kGeneric));
        StoreItems({{"EMAIL_COMM_WAIT_TIME", 1000}, {"EMAIL_POP3_TIMEOUT", 0}});
        PageRig other;
        // A stored wait of 1000 shows as 60, and a POP3 time-out of 0 shows as 30.
        QCOMPARE(other.page.GetDlgItemAs<QSlider>(IDC_ES_POP_WAIT)->value(), 60);
        QCOMPARE(other.page.GetDlgItemAs<QSlider>(IDC_ES_POP3_TIMEOUT)->value(), 30);
    }

    // In a named variant the address controls replace the server edits. They show empty and
    // disabled even though ValidItems stored both names.
    void namedVariantsShowNoServerNames()
    {
        QVERIFY(StartCase(kNamed));
        StoreItems(ValidItems());
        PageRig rig;
        CEmailSetDlg& page = rig.page;
        for (int id : {IDC_ES_SMTP_SERVER_ADDRESS, IDC_ES_POP3_SERVER_ADDRESS}) {
            auto* address = page.GetDlgItemAs<CMyNetAddressCtrl>(id);
            QVERIFY(address);
            QVERIFY(page.IsShown(id));
            QVERIFY(!page.IsItemEnabled(id));
            QCOMPARE(address->text(), QString());
            // Compares the field with the value the page sets for these controls.
            QCOMPARE(address->m_nAllowedForms, 0xb);
        }
        for (int id : {IDC_ES_SMTP_SERVER, IDC_ES_POP3_SERVER})
            QVERIFY(!page.IsShown(id));
        // Switching the groups on and off leaves the address controls disabled.
        rig.Click(IDC_ES_POP_BEFORE_SMTP);
        rig.Click(IDC_ES_POP_BEFORE_SMTP);
        QVERIFY(!page.IsItemEnabled(IDC_ES_POP3_SERVER_ADDRESS));
        // The account follows the switch while the address control stays disabled.
        QVERIFY(page.IsItemEnabled(IDC_ES_POP3_ACCOUNT));
        // No server is checked: saving passes and stores empty names.
        QCOMPARE(page.SaveSettings(nullptr), QNK_OK);
        QCOMPARE(StoredText("EMAIL_SMTP_NAME"), QString());
        QCOMPARE(StoredText("EMAIL_POP3_NAME_ADDR"), QString());
    }

    void validatesWhatEmailUses()
    {
        struct Case {
            const char* name;
            std::uint32_t mask;
            std::vector<Item> stored;                 // before the page loads
            std::vector<std::pair<int, const char*>> typed;  // after
            // The expected result of SaveSettings.
            QnkResult code;
            // The control the page must report on failure; -1 where the save passes.
            int failCtrl;
        };
        const QnkResult range = E_INVALID_RANGE_VALUE, address = E_MACHINE_EMAIL_ADDRESS;
        // Each case starts from ValidItems. Stored items show what loading accepts untouched;
        // typed ones show what the user enters. In "the first failure wins", the address is
        // reported over a refused subject and port 0, so the address check comes first. 4294967321
        // is 2^32 + 25, so a port read that wrapped at 32 bits would give 25 instead of the
        // expected refusal.
        const Case cases[] = {
            {"valid", kGeneric, {}, {}, QNK_OK, -1},
            {"valid named", kNamed, {}, {}, QNK_OK, -1},
            {"sender name refused", kGeneric, {{"EMAIL_SENDER_NAME", QStringLiteral("a<b")}}, {}, range, IDC_ES_SENDER_NAME},
            {"address '@' alone", kGeneric, {}, {{IDC_ES_EMAIL_ADDRESS, "@"}}, address, IDC_ES_EMAIL_ADDRESS},
            {"address begins with '@'", kNamed, {}, {{IDC_ES_EMAIL_ADDRESS, "@example.org"}}, address, IDC_ES_EMAIL_ADDRESS},
            {"address ends with '@'", kGeneric, {}, {{IDC_ES_EMAIL_ADDRESS, "office@"}}, address, IDC_ES_EMAIL_ADDRESS},
            {"address without '@'", kGeneric, {}, {{IDC_ES_EMAIL_ADDRESS, "office"}}, address, IDC_ES_EMAIL_ADDRESS},
            {"address refused characters", kGeneric, {}, {{IDC_ES_EMAIL_ADDRESS, "of;fice@x"}}, address, IDC_ES_EMAIL_ADDRESS},
            {"address empty", kGeneric, {}, {{IDC_ES_EMAIL_ADDRESS, ""}}, QNK_OK, -1},
            {"subject refused", kGeneric, {{"EMAIL_SBJ", QStringLiteral("say \"hi\"")}}, {}, range, IDC_ES_SUBJECT},
            {"SMTP server empty", kGeneric, {}, {{IDC_ES_SMTP_SERVER, ""}}, E_SMTP_SERVER_ADD_INVALID, IDC_ES_SMTP_SERVER},
            {"SMTP server refused", kGeneric, {{"EMAIL_SMTP_NAME", QStringLiteral("a\\b")}}, {}, range, IDC_ES_SMTP_SERVER},
            {"SMTP server not checked when named", kNamed, {{"EMAIL_SMTP_NAME", QString()}}, {}, QNK_OK, -1},
            {"SMTP port 0", kGeneric, {}, {{IDC_ES_SMTP_PORT, "0"}}, range, IDC_ES_SMTP_PORT},
            {"SMTP port 65536", kNamed, {}, {{IDC_ES_SMTP_PORT, "65536"}}, range, IDC_ES_SMTP_PORT},
            {"SMTP port empty", kGeneric, {}, {{IDC_ES_SMTP_PORT, ""}}, range, IDC_ES_SMTP_PORT},
            {"SMTP port huge", kGeneric, {}, {{IDC_ES_SMTP_PORT, "4294967321"}}, range, IDC_ES_SMTP_PORT},
            {"SMTP port not digits", kGeneric, {}, {{IDC_ES_SMTP_PORT, "25a"}}, range, IDC_ES_SMTP_PORT},
            {"SMTP port 65535", kGeneric, {}, {{IDC_ES_SMTP_PORT, "65535"}}, QNK_OK, -1},
            {"SMTP port 1", kGeneric, {}, {{IDC_ES_SMTP_PORT, "1"}}, QNK_OK, -1},
            {"POP3 server empty", kGeneric, {}, {{IDC_ES_POP3_SERVER, ""}}, E_POP3_SERVER_ADD_INVALID, IDC_ES_POP3_SERVER},
            {"POP3 server refused", kGeneric, {{"EMAIL_POP3_NAME_ADDR", QStringLiteral("p>q")}}, {}, range, IDC_ES_POP3_SERVER},
            {"POP3 server not checked when named", kNamed, {{"EMAIL_POP3_NAME_ADDR", QString()}}, {}, QNK_OK, -1},
            {"POP3 account refused", kNamed, {{"EMAIL_POP3_ACCOUNT", QStringLiteral("a;b")}}, {}, range, IDC_ES_POP3_ACCOUNT},
            {"POP3 account empty", kGeneric, {}, {{IDC_ES_POP3_ACCOUNT, ""}}, QNK_OK, -1},
            {"loaded POP3 password refused", kGeneric, {{"EMAIL_POP3_PASS", QStringLiteral("a<b")}}, {}, range, IDC_ES_POP3_PASSWORD},
            {"POP3 port 0", kGeneric, {}, {{IDC_ES_POP3_PORT, "0"}}, range, IDC_ES_POP3_PORT},
            {"POP3 port empty", kNamed, {}, {{IDC_ES_POP3_PORT, ""}}, range, IDC_ES_POP3_PORT},
            {"POP3 port 65536", kGeneric, {}, {{IDC_ES_POP3_PORT, "65536"}}, range, IDC_ES_POP3_PORT},
            {"POP group unchecked", kGeneric, {{"EMAIL_COMM_MODE", 0}, {"EMAIL_POP3_ACCOUNT", QStringLiteral("a;b")}},
             {{IDC_ES_POP3_SERVER, ""}, {IDC_ES_POP3_PORT, ""}}, QNK_OK, -1},
            {"SMTP user refused", kGeneric, {{"EMAIL_SMTP_USER_NAME", QStringLiteral("u\"v")}}, {}, range, IDC_ES_SMTP_USER},
            {"loaded SMTP password refused", kNamed, {{"EMAIL_SMTP_PW", QStringLiteral("p>w")}}, {}, range, IDC_ES_SMTP_PASSWORD},
            {"SMTP user and password empty", kGeneric, {}, {{IDC_ES_SMTP_USER, ""}, {IDC_ES_SMTP_PASSWORD, ""}}, QNK_OK, -1},
            {"authentication unchecked", kGeneric, {{"EMAIL_SMTP", 0}, {"EMAIL_SMTP_USER_NAME", QStringLiteral("u\"v")}}, {}, QNK_OK, -1},
            {"hidden realm empty is not checked", kGeneric, {{"EMAIL_SMTP_REALM", QString()}}, {}, QNK_OK, -1},
            {"the first failure wins", kGeneric, {{"EMAIL_SBJ", QStringLiteral("a<b")}},
             {{IDC_ES_SMTP_PORT, "0"}, {IDC_ES_EMAIL_ADDRESS, "x"}}, address, IDC_ES_EMAIL_ADDRESS},
            {"disabled e-mail passes anything", kGeneric,
             {{"EMAIL_ENABLE", 0}, {"EMAIL_SENDER_NAME", QStringLiteral("a<b")}, {"EMAIL_POP3_PASS", QStringLiteral("a<b")}},
             {{IDC_ES_EMAIL_ADDRESS, "office"}, {IDC_ES_SMTP_PORT, "70000"}, {IDC_ES_SMTP_SERVER, ""}, {IDC_ES_POP3_PORT, ""}},
             QNK_OK, -1},
        };
        for (const Case& c : cases) {
            QVERIFY(StartCase(c.mask));
            // The base first, then the case's items replace those of the same name.
            StoreItems(ValidItems());
            StoreItems(c.stored);
            PageRig rig;
            // Typed after the page has loaded, so the text replaces what loading put in the field.
            for (const auto& [id, text] : c.typed)
                rig.page.SetDlgItemText(id, QString::fromLatin1(text));
            // The snapshot sits right before the save, so a failed save can be shown to write
            // nothing.
            const QStringList before = SettingTablesSnapshot();
            QWidget* failing = nullptr;
            const QnkResult code = rig.page.SaveSettings(&failing);
            // On a mismatch the message gives the case and the code actually returned, in hex.
            QVERIFY2(code == c.code, qPrintable(QStringLiteral("%1: 0x%2").arg(QString::fromLatin1(c.name)).arg(code, 0, 16)));
            if (c.code == QNK_OK) {
                // A passing save must leave the failing-widget pointer null.
                QVERIFY2(failing == nullptr, c.name);
                continue;
            }
            // The widget passed out and the page's stored id must both name the expected control.
            QVERIFY2(failing == rig.page.GetDlgItem(c.failCtrl), c.name);
            QVERIFY2(rig.page.m_nFailCtrlId == c.failCtrl, c.name);
            // A refused save leaves every settings table as it was.
            QVERIFY2(SnapshotDifference(before, SettingTablesSnapshot()).empty(), c.name);
        }
    }

    // With e-mail disabled the save skips the checks and stores what the fields hold. An address
    // without '@' is kept, port 70000 is stored as 70000, and an empty POP3 port is stored as 0.
    void storesWhatDisabledEmailHolds()
    {
        QVERIFY(StartCase(kGeneric));
        StoreItems(ValidItems());
        StoreItems({{"EMAIL_ENABLE", 0}, {"EMAIL_COMM_MODE", 0}});
        PageRig rig;
        rig.page.SetDlgItemText(IDC_ES_EMAIL_ADDRESS, QStringLiteral("office"));
        rig.page.SetDlgItemText(IDC_ES_SMTP_PORT, QStringLiteral("70000"));
        rig.page.SetDlgItemText(IDC_ES_POP3_PORT, QString());
        QCOMPARE(rig.page.SaveSettings(nullptr), QNK_OK);
        QCOMPARE(StoredText("EMAIL_ADR"), QStringLiteral("office"));
        QCOMPARE(StoredInt("EMAIL_SMTP_PORT_NO"), 70000);
        QCOMPARE(StoredInt("EMAIL_POP3_PORT_NO"), 0);
        QCOMPARE(StoredInt("EMAIL_ENABLE"), 0);
        // A failure followed by a passing validation leaves no failing control behind.
        QVERIFY(StartCase(kGeneric));
        StoreItems(ValidItems());
        PageRig again;
        again.page.SetDlgItemText(IDC_ES_SMTP_PORT, QStringLiteral("0"));
        // Port 0 fails the validation and records a failing control.
        QCOMPARE(again.page.ValidateSettings(), E_INVALID_RANGE_VALUE);
        again.page.SetDlgItemText(IDC_ES_SMTP_PORT, QStringLiteral("25"));
        QCOMPARE(again.page.ValidateSettings(), QNK_OK);
        // A passing validation resets the recorded id to -1.
        QCOMPARE(again.page.m_nFailCtrlId, -1);
    }

    void enableChoiceIsStoredAtOnce()
    {
        // Runs once for a generic and once for a named variant.
        for (std::uint32_t mask : {kGeneric, kNamed}) {
            QVERIFY(StartCase(mask));
            StoreItems(ValidItems());
            // A non-zero value other than 1, to show both that loading reads it as "enabled" and
            // that clicking writes 1.
            StoreItems({{"EMAIL_ENABLE", 5}});
            PageRig rig;
            CEmailSetDlg& page = rig.page;
            // Loading stores nothing.
            QCOMPARE(StoredInt("EMAIL_ENABLE"), 5);
            QVERIFY(page.IsDlgButtonChecked(IDC_ES_ENABLE));
            // The click writes 0 at once, without SaveSettings being called.
            rig.Click(IDC_ES_DISABLE);
            QCOMPARE(StoredInt("EMAIL_ENABLE"), 0);
            for (const EmailEnableRow& row : g_EmailEnableList) {
                // Only rows whose variant mask shares a bit with this variant are checked; rows
                // for other variants are skipped.
                if (row.variantMask & mask)
                    QVERIFY2(!page.IsItemEnabled(row.ctrlId), qPrintable(QString::number(row.ctrlId)));
            }
            // The two radios stay enabled, so the user can always switch e-mail back on.
            QVERIFY(page.IsItemEnabled(IDC_ES_ENABLE));
            QVERIFY(page.IsItemEnabled(IDC_ES_DISABLE));
            rig.Click(IDC_ES_ENABLE);
            // Enable stores 1, not the 5 that was loaded.
            QCOMPARE(StoredInt("EMAIL_ENABLE"), 1);
            QVERIFY(page.IsItemEnabled(IDC_ES_SENDER_NAME));
            QVERIFY(page.IsItemEnabled(IDC_ES_POP3_ACCOUNT));
        }
    }

    void groupSwitchesEnableTheirFields()
    {
        QVERIFY(StartCase(kGeneric));
        StoreItems(ValidItems());
        // Both groups start switched off.
        StoreItems({{"EMAIL_COMM_MODE", 0}, {"EMAIL_SMTP", 0}});
        PageRig rig;
        CEmailSetDlg& page = rig.page;
        // The POP3 group includes both sliders as well as the edits.
        const int pop[] = {IDC_ES_POP3_SERVER, IDC_ES_POP_WAIT, IDC_ES_POP3_ACCOUNT, IDC_ES_POP3_PASSWORD, IDC_ES_POP3_PORT,
                           IDC_ES_POP3_TIMEOUT};
        const int auth[] = {IDC_ES_SMTP_USER, IDC_ES_SMTP_PASSWORD};
        // Checks each group against its switch, and that the two switches themselves always stay
        // enabled.
        const auto expectEnabled = [&](bool popOn, bool authOn) {
            for (int id : pop)
                QVERIFY2(page.IsItemEnabled(id) == popOn, qPrintable(QString::number(id)));
            for (int id : auth)
                QVERIFY2(page.IsItemEnabled(id) == authOn, qPrintable(QString::number(id)));
            QVERIFY(page.IsItemEnabled(IDC_ES_POP_BEFORE_SMTP));
            QVERIFY(page.IsItemEnabled(IDC_ES_SMTP_AUTH));
        };
        expectEnabled(false, false);
        // POP before SMTP on: only its group comes on.
        rig.Click(IDC_ES_POP_BEFORE_SMTP);
        expectEnabled(true, false);
        // Authentication on: its fields follow while the POP3 group stays on.
        rig.Click(IDC_ES_SMTP_AUTH);
        expectEnabled(true, true);
        // POP off again leaves authentication untouched, so each switch drives only its own group.
        rig.Click(IDC_ES_POP_BEFORE_SMTP);
        expectEnabled(false, true);
        // The realm stays disabled even with authentication on.
        QVERIFY(!page.IsItemEnabled(IDC_ES_REALM));
    }

    void passwordFieldsKeepTheLastValidText()
    {
        for (int id : {IDC_ES_POP3_PASSWORD, IDC_ES_SMTP_PASSWORD}) {
            QVERIFY(StartCase(kGeneric));
            StoreItems(ValidItems());
            // Both passwords start as "abc", so whichever field the loop checks begins from the
            // same text.
            StoreItems({{"EMAIL_POP3_PASS", QStringLiteral("abc")}, {"EMAIL_SMTP_PW", QStringLiteral("abc")}});
            PageRig rig;
            auto* edit = rig.page.GetDlgItemAs<CMyEdit>(id);
            QVERIFY(edit);
            edit->setFocus();
            // Moves the cursor to the end without selecting, so a paste appends instead of
            // replacing.
            edit->end(false);
            // A paste never leaves a refused character in the field.
            QApplication::clipboard()->setText(QStringLiteral("x<y"));
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            // Whatever the field keeps after the refused paste must still pass the input check and
            // keep "abc" at the front.
            QVERIFY(IsValidInputText(edit->text(), 7));
            QVERIFY(edit->text().startsWith(QStringLiteral("abc")));
            // An accepted paste stays and becomes the text a refused one goes back to.
            edit->setText(QStringLiteral("abc"));
            QApplication::clipboard()->setText(QStringLiteral("de"));
            edit->end(false);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(edit->text(), QStringLiteral("abcde"));
            // Text that reaches the field past its filter is put back to the last accepted text.
            qnk::SetWindowText(edit, QStringLiteral("ab\\cde"));
            QCOMPARE(edit->text(), QStringLiteral("abcde"));
            // A marker on the clipboard; if it is still there after the copy below, the copy wrote
            // nothing.
            QApplication::clipboard()->setText(QStringLiteral("\\"));
            // The page keeps the last accepted text per field; the refused change must not have
            // replaced it.
            const QString& last = id == IDC_ES_POP3_PASSWORD ? rig.page.m_strLastPop3Password : rig.page.m_strLastSmtpPassword;
            QCOMPARE(last, QStringLiteral("abcde"));
            // The password never goes to the clipboard.
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
            // The marker survives Ctrl+C on the whole selection, so the password was not copied.
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("\\"));
        }
        // A refused stored password is shown as it is (and reported by the validation).
        QVERIFY(StartCase(kGeneric));
        StoreItems(ValidItems());
        StoreItems({{"EMAIL_POP3_PASS", QStringLiteral("a<b")}});
        PageRig rig;
        // Loading shows a refused stored password unchanged. The last-valid rule acts only on
        // later edits, and the validation reports the refusal, as its own case shows.
        QCOMPARE(rig.page.GetDlgItemText(IDC_ES_POP3_PASSWORD), QStringLiteral("a<b"));
    }

    // Every variant that can create the page, the network ones with both a generic and a named
    // bit; each with the group switches off and on: Tab reaches every control the user sees, in
    // reading order, and only those; one of the twin server fields shows, by the named bits.
    void keyboardAndTwinsAcrossVariants()
    {
        for (std::uint32_t mask : {0x1u, 0x401u, 0x400u, 0x200u}) {
            for (int switches : {0, 1}) {
                QVERIFY(StartCase(mask));
                StoreItems(ValidItems());
                // Both group switches are set together, off in the first pass and on in the
                // second.
                StoreItems({{"EMAIL_COMM_MODE", switches}, {"EMAIL_SMTP", switches}});
                // Built inside kPageHostWindow, unlike the other slots' PageRig.
                ShownPage<CEmailSetDlg> rig(kPageHostWindow);
                const QString where = QStringLiteral("0x%1 switches %2: ").arg(mask, 0, 16).arg(switches);
                const bool named = (mask & 0xff00) != 0;
                for (const auto& [edit, address] : {std::pair{IDC_ES_SMTP_SERVER, IDC_ES_SMTP_SERVER_ADDRESS},
                                                    std::pair{IDC_ES_POP3_SERVER, IDC_ES_POP3_SERVER_ADDRESS}}) {
                    // Exactly one of each pair shows: the edit for generic masks and the address
                    // control for named ones.
                    QVERIFY2(rig.page.IsShown(edit) == !named, qPrintable(where + QString::number(edit)));
                    QVERIFY2(rig.page.IsShown(address) == named, qPrintable(where + QString::number(address)));
                }
                // WalkFaults lists every Tab-order problem it finds; any fault fails the pass,
                // with the mask and switch state in the message.
                const QStringList faults = WalkFaults(rig);
                QVERIFY2(faults.isEmpty(), qPrintable(where + faults.join(QStringLiteral("; "))));
            }
        }
    }

    void screenshots()
    {
        // Also covers a mask with both bits set.
        for (std::uint32_t mask : {kGeneric, kNamed, kGeneric | kNamed}) {
            QVERIFY(StartCase(mask));
            StoreItems(ValidItems());
            PageRig rig;
            // The hidden realm line gives its height back.
            QVERIFY(rig.page.height() < 596);
            const QWidget* frame = rig.page.GetDlgItem(IDC_ES_AUTH_FRAME);
            const QWidget* password = rig.page.GetDlgItem(IDC_ES_SMTP_PASSWORD);
            // The authentication frame must still end below the SMTP password, and by no more than
            // 12 pixels, so it shrank with the hidden line.
            QVERIFY(frame->geometry().bottom() > password->geometry().bottom());
            QVERIFY(frame->geometry().bottom() - password->geometry().bottom() <= 12);
            // One image per mask, with the mask in hex in the file name.
            SaveShot(rig.page, QStringLiteral("email_page_0x%1").arg(mask, 0, 16));
            ExpectReadable(rig.page, EditTexts::LeftOut);
        }
    }

private:
    // Created in init and reset in cleanup, so it exists only while a slot runs.
    std::unique_ptr<qnk::MessageBoxScript> m_boxes;
};

// Builds the application object and runs the private slots, with initTestCase, init and cleanup
// around them.
QTEST_MAIN(EmailPageTest)
#include "email_set_page_qtest.moc"
