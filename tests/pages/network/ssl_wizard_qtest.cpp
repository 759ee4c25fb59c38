// The certificate wizard on its real window: the information page, a full run through creating a
// self-signed certificate (its start date from the clock, the posted creating step, the pause,
// closing refused meanwhile), the subject checks with their messages and focused edits, the CA
// wizard's menu, the Tab ring between the buttons and a page, the certificate file path in the
// registry, and the opener writing the installed state back. Screenshots of every page go to the
// build folder.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "core/app.h"
#include "core/result_codes.h"
#include "core/text_table.h"
#include "core/variant_names.h"
#include "mainwnd/main_window_rig.h"
#include "model/setting_store.h"
#include "pages/network/ssl_tls_info_dlg.h"
#include "pages/network/ssl_wizard_pages.h"
#include "pages/network/ssl_wizard_tables.h"
#include "platform/clock.h"
#include "platform/widgets/file_dialog.h"
#include "platform/widgets/message_box.h"
#include "platform/win_types.h"
#include "page_walk_rig.h"
#include "support/page_screenshot.h"

using namespace qnk::test;
using namespace qnk::wizard;

namespace {

// Settings section that the SSL/TLS tests read and write; the CA-certificate run in the opener
// test uses its own section, named in that test's data rows.
const QString kSsl = QStringLiteral("SSL_TLS_DLG");

// Wraps StringByKey so that keys can be written as plain literals; every title, label and message
// below is compared against the text this returns for a key.
QString Text(const char* key)
{
    return StringByKey(QString::fromLatin1(key));
}

}  // namespace

// Each private slot is run by QtTest with init before it and cleanup after it, so every test
// starts from reset program state, fresh message-box and clock scripts, and cleared certificate
// registry values.
class SslWizardTest : public QObject {
    Q_OBJECT

private:
    // Builds the wizard with no parent, in the given mode and installed state, then initialises
    // and shows it; in the tests below, installed 1 shows the certificate and 2 shows the
    // not-installed note.
    std::unique_ptr<CSslTlsInfoDlg> Open(int mode, int installed)
    {
        auto wizard = std::make_unique<CSslTlsInfoDlg>(nullptr, mode, installed);
        wizard->Initialise();
        wizard->show();
        // Lets pending layout and show events run, so the button geometry read next is the
        // laid-out one rather than a pre-show default.
        QCoreApplication::processEvents();
        // Only the first wizard opened in the run sets the row edge; the test object outlives each
        // test, so later comparisons all use that one value.
        if (m_rowRight == 0)
            m_rowRight = wizard->GetDlgItem(IDC_ST_CANCEL)->geometry().right();
        return wizard;
    }

    void Press(CSslTlsInfoDlg& wizard, int id)
    {
        // Looks the button up by id on the wizard itself, so it finds the row buttons and not page
        // controls; a hidden or missing button fails with its id as the message.
        auto* button = wizard.GetDlgItemAs<QPushButton>(id);
        QVERIFY2(button && button->isVisible(), qPrintable(QString::number(id)));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // A click on the choice's indicator, where a radio button takes clicks.
    void ChooseMenu(CSslTlsInfoDlg& wizard, int id)
    {
        // The radio is looked up on the menu page, because the choices belong to that page and not
        // to the wizard's own items.
        auto* radio = wizard.MenuPage()->GetDlgItemAs<QRadioButton>(id);
        QVERIFY(radio && radio->isVisible());
        // The x offset of 6 with the vertical middle puts the click inside the indicator's area
        // near the left edge, whatever the label's width.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
        QVERIFY(radio->isChecked());
    }

    // Compares the row of shown buttons against ids, given in the order they must appear from left
    // to right.
    void ExpectButtons(CSslTlsInfoDlg& wizard, const std::vector<int>& ids)
    {
        // Shown exactly these slot buttons, right-aligned in the slots, left to right.
        int shown = 0;
        // Only these seven slot ids are counted; Save is not among them, so the request text page,
        // with Save in its own place, still passes here.
        for (int id : {IDC_ST_SETTING, IDC_ST_BACK, IDC_ST_NEXT, IDC_ST_CREATE, IDC_ST_CLEAR, IDC_ST_OK, IDC_ST_CANCEL})
            shown += wizard.IsShown(id) ? 1 : 0;
        QCOMPARE(shown, static_cast<int>(ids.size()));
        for (std::size_t i = 0; i < ids.size(); ++i) {
            QVERIFY(wizard.IsShown(ids[i]));
            if (i > 0)
                QVERIFY(wizard.GetDlgItem(ids[i - 1])->geometry().right() < wizard.GetDlgItem(ids[i])->geometry().left());
        }
        // The last button takes the last slot, the right edge of the row.
        if (!ids.empty())
            QCOMPARE(wizard.GetDlgItem(ids.back())->geometry().right(), m_rowRight);
    }

    // Tab runs in a ring through the shown page and the buttons below it: walked from the page's
    // first control (or the first button where the page has none) it keeps to reading order.
    // Nothing overlaps, no text is cut.
    void ExpectNoUserFaults(CSslTlsInfoDlg& wizard, const QString& where)
    {
        // The first tab stop found whose parent is not the wizard itself is taken as the page's
        // first control; if none is found, null is passed on.
        QWidget* first = nullptr;
        for (QWidget* w = wizard.nextInFocusChain(); w && w != &wizard; w = w->nextInFocusChain()) {
            // The widget must be visible within the wizard, enabled and accept Tab focus, so
            // hidden or disabled page controls are never chosen as the starting point.
            if (w->parentWidget() != &wizard && w->isVisibleTo(&wizard) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                first = w;
                break;
            }
        }
        const QStringList faults = qnk::test::net::WindowFaults(wizard, first);
        // All faults are joined into one failure message, prefixed with where, so that one run
        // reports every fault on that page together.
        QVERIFY2(faults.isEmpty(), qPrintable(where + QStringLiteral(": ") + faults.join(QStringLiteral("; "))));
    }

    // Recreated in init for each test, so records() holds only the message boxes that this test
    // raised.
    std::unique_ptr<qnk::MessageBoxScript> m_boxes;
    // The wizard's pauses go through this clock while it is hooked in, so tests can read how often
    // and how long the wizard slept.
    qnk::TestClock m_clock{true};
    int m_rowRight = 0;  // the right edge of the last slot, as the template has it

private Q_SLOTS:
    void init()
    {
        // The reset runs first, so that the table load, identity, defaults and registry clearing
        // after it all start from a fresh state.
        ResetProgramState();
        m_boxes = std::make_unique<qnk::MessageBoxScript>();
        QVERIFY(LoadShippedTable());
        theApp.SetIdentityForTest(theApp.m_wModelCode, 0x01);
        ResetSettingTablesToDefaults();
        // Both certificate path values are emptied, so the save test can check that a cancelled
        // dialog leaves CertFilePath empty.
        ClearRegistryValues({"CertFilePath", "CertFileName"});
        SetWizardClockForTest(&m_clock);
        // A fixed now of 2011/03/30 09:05:07, which the self-signed page shows as its start date
        // and which the creating step stores as the start.
        SetWizardNowForTest([] { return QDateTime(QDate(2011, 3, 30), QTime(9, 5, 7)); });
    }

    void cleanup()
    {
        // Undoes both hooks set in init before the next test, so no wizard keeps pointing at a
        // clock or now function from a finished test.
        SetWizardClockForTest(nullptr);
        SetWizardNowForTest({});
        m_boxes.reset();
    }

    void informationPageShowsTheInstalledCertificate()
    {
        // Seeds the stored subject and validity so that the information page has an installed
        // certificate to show.
        SetSettingString(kSsl, QStringLiteral("SSL_TLS_ORGANIZATION"), QStringLiteral("Lab"));
        SetSettingString(kSsl, QStringLiteral("SSL_TLS_VALID_START_DATE"), QStringLiteral("2011/03/30 12:00:00"));
        SetSettingString(kSsl, QStringLiteral("SSL_TLS_VALID_PERIOD"), QStringLiteral("365"));
        SetSettingInt(kSsl, QStringLiteral("ENCRYP_STREGTH_SET"), 2);
        SetSettingInt(kSsl, QStringLiteral("MODE_USING_SSL_TLS"), 1);
        auto wizard = Open(0, 1);
        QCOMPARE(wizard->windowTitle(), Text("STR_DLG_SSL_TLS_INFORMATION"));
        QCOMPARE(wizard->GetDlgItemText(IDC_STI_ORGANIZATION_VALUE), QStringLiteral("Lab"));
        // The end of the validity is the start plus the period in days: 2011/03/30 plus 365 days
        // crosses 2012/02/29 and so lands on 2012/03/29, keeping the start's time.
        QCOMPARE(wizard->GetDlgItemText(IDC_STI_VALIDITY_VALUE), QStringLiteral("2011/03/30 12:00:00 - 2012/03/29 12:00:00"));
        QCOMPARE(wizard->GetDlgItemText(IDC_STI_STRENGTH_VALUE), Text("STR_DLG_ESS_CMB_ENCRYP_STRENG_RDR"));
        QCOMPARE(wizard->GetDlgItemText(IDC_STI_SSL_TLS_VALUE), Text("STR_DLG_MUS_CMB_MODE_USING_SSL_ENA"));
        QVERIFY(!wizard->IsShown(IDC_STI_NOT_INSTALLED));
        ExpectButtons(*wizard, {IDC_ST_SETTING, IDC_ST_OK});
        // Checks that the page's texts can be read, leaving edit texts out of the check.
        ExpectReadable(*wizard, EditTexts::LeftOut);
        SaveShot(*wizard, QStringLiteral("ssl_wizard_info_installed"));
        // OK on the information page ends the wizard.
        Press(*wizard, IDC_ST_OK);
        QVERIFY(wizard->IsEnded());
        // OK on the information page ends the wizard with a modal result of 0.
        QCOMPARE(wizard->ModalResult(), 0);
    }

    // Subject texts as long as their fields take: a value its line cannot hold ends in "…" and
    // shows whole as its tooltip; a value that fits is shown as it is, with no tooltip.
    void informationPageFitsTheLongestSubject()
    {
        // Each stored item is paired with the label that shows it, so one loop can seed every
        // field and a second loop can check every label.
        const std::pair<const char*, int> fields[] = {{"SSL_TLS_ORGANIZATION", IDC_STI_ORGANIZATION_VALUE},
                                                      {"SSL_TLS_ORGANIZATION_UNIT", IDC_STI_ORGANIZATION_UNIT_VALUE},
                                                      {"SSL_TLS_LOCALITY", IDC_STI_LOCALITY_VALUE},
                                                      {"SSL_TLS_STATE_PROVINCE", IDC_STI_STATE_PROVINCE_VALUE},
                                                      {"SSL_TLS_EMAIL_ADDRESS", IDC_STI_EMAIL_VALUE}};
        for (const auto& [item, id] : fields)
            SetSettingString(kSsl, QString::fromLatin1(item), QString(127, QLatin1Char('W')));
        SetSettingString(kSsl, QStringLiteral("SSL_TLS_COUNTRY"), QStringLiteral("DE"));
        auto wizard = Open(0, 1);
        SaveShot(*wizard, QStringLiteral("ssl_wizard_info_longest"));
        ExpectNoUserFaults(*wizard, QStringLiteral("information"));
        for (const auto& [item, id] : fields) {
            auto* value = wizard->GetDlgItemAs<QLabel>(id);
            QVERIFY(value);
            // 0x2026 is the single-character ellipsis; the item name is the failure message,
            // naming the field that was not cut.
            QVERIFY2(value->text().endsWith(QChar(0x2026)), item);
            QCOMPARE(value->toolTip(), QString(127, QLatin1Char('W')));
        }
        QCOMPARE(wizard->GetDlgItemText(IDC_STI_COUNTRY_VALUE), QStringLiteral("DE"));
        // A two-letter country fits on its line, so its label stays whole and gets no tooltip.
        QVERIFY(wizard->GetDlgItemAs<QLabel>(IDC_STI_COUNTRY_VALUE)->toolTip().isEmpty());
    }

    void selfSignedRunCreatesThroughTheQueuedStep()
    {
        // Installed state 2 opens on the not-installed note, which is the state in which the menu
        // offers creating a certificate.
        auto wizard = Open(0, 2);
        QVERIFY(wizard->IsShown(IDC_STI_NOT_INSTALLED));
        SaveShot(*wizard, QStringLiteral("ssl_wizard_info_not_installed"));
        Press(*wizard, IDC_ST_SETTING);
        QCOMPARE(wizard->windowTitle(), Text("STR_DLG_SSL_TLS_SETTING"));
        QVERIFY(wizard->MenuPage()->isVisible());
        ExpectButtons(*wizard, {IDC_ST_NEXT, IDC_ST_CANCEL});
        ExpectReadable(*wizard, EditTexts::LeftOut);
        SaveShot(*wizard, QStringLiteral("ssl_wizard_menu_not_installed"));
        // The first choice of the group is preselected: the self-signed certificate.
        Press(*wizard, IDC_ST_NEXT);
        CSTSelfSignedCertificate* page = wizard->SelfSignedPage();
        QVERIFY(page->isVisible());
        // The start date comes from the now hook set in init, formatted as year/month/day and
        // hours:minutes:seconds.
        QCOMPARE(page->GetDlgItemText(IDC_SSCS_START_DATE), QStringLiteral("2011/03/30 09:05:07"));
        ExpectButtons(*wizard, {IDC_ST_BACK, IDC_ST_CREATE, IDC_ST_CANCEL});
        // Fills every subject edit on the self-signed page by id with a value that passes its
        // check; without them Create would stop at a validation message.
        const std::pair<int, const char*> typed[] = {{2873, "Lab"}, {2875, "Dev"}, {2877, "Town"}, {2879, "State"},
                                                     {2881, "DE"}, {2883, "a@b.c"}};
        for (const auto& [id, text] : typed)
            page->SetDlgItemText(id, QString::fromLatin1(text));
        page->SetDlgItemText(IDC_SSCS_PERIOD, QStringLiteral("30"));
        ExpectReadable(*wizard, EditTexts::LeftOut);
        SaveShot(*wizard, QStringLiteral("ssl_wizard_self_signed"));
        // The sleep count is read before Create, so the comparison after creation proves the pause
        // happened during this run and not earlier.
        const int sleepsBefore = m_clock.sleepCount();
        Press(*wizard, IDC_ST_CREATE);
        // No message box means the subject and the period of 30 both passed validation when Create
        // was pressed.
        QVERIFY(m_boxes->records().empty());
        // Creating: no button, closing refused, Esc swallowed, until the queued step has run.
        QCOMPARE(wizard->Flow().CurrentPage(), WIZ_PAGE_CREATING);
        QVERIFY(wizard->ProgressPage()->isVisible());
        ExpectButtons(*wizard, {});
        QCOMPARE(wizard->ProgressPage()->GetDlgItemText(IDC_CCP_TEXT), Text("STR_DLG_CCP_TXT_CERTIF_WILL_BE_CREATED"));
        SaveShot(*wizard, QStringLiteral("ssl_wizard_creating"));
        // Both the close request and Esc arrive while the step is still queued; the checks after
        // them prove that the wizard stays shown and open.
        wizard->close();
        QTest::keyClick(wizard.get(), Qt::Key_Escape);
        QVERIFY(!wizard->IsEnded());
        QVERIFY(wizard->isVisible());
        // The start date is already stored from the now hook before the test waits for the created
        // page.
        QCOMPARE(GetSettingString(kSsl, QStringLiteral("SSL_TLS_VALID_START_DATE")), QStringLiteral("2011/03/30 09:05:07"));
        // QTRY_COMPARE keeps processing events until the queued step has run and the page code is
        // the created one, or its timeout fails the test.
        QTRY_COMPARE(wizard->Flow().CurrentPage(), WIZ_PAGE_CREATED);
        // The pause of at least one second is taken through the hooked clock, which records it.
        QVERIFY(m_clock.totalSlept() >= std::chrono::seconds(1));
        QVERIFY(m_clock.sleepCount() > sleepsBefore);
        QCOMPARE(wizard->windowTitle(), Text("STR_DLG_CREATE_SSL_CERTIFICATION"));
        QCOMPARE(wizard->ProgressPage()->GetDlgItemText(IDC_CCP_TEXT), Text("STR_DLG_CSC_TXT_CERTIF_IS_CREATED"));
        ExpectButtons(*wizard, {IDC_ST_OK});
        SaveShot(*wizard, QStringLiteral("ssl_wizard_created"));
        Press(*wizard, IDC_ST_OK);
        // OK on the created page marks the certificate installed and takes the flow back to the
        // information page.
        QCOMPARE(wizard->Installed(), 1);
        QCOMPARE(wizard->Flow().CurrentPage(), WIZ_PAGE_INFO);
        QCOMPARE(GetSettingString(kSsl, QStringLiteral("SSL_TLS_ORGANIZATION")), QStringLiteral("Lab"));
        QCOMPARE(GetSettingString(kSsl, QStringLiteral("SSL_TLS_COUNTRY")), QStringLiteral("DE"));
        QCOMPARE(GetSettingString(kSsl, QStringLiteral("SSL_TLS_VALID_PERIOD")), QStringLiteral("30"));
        // The new validity is 30 days from 09:05:07 on 2011/03/30: after the one day left in
        // March, 29 more days reach 2011/04/29.
        QCOMPARE(wizard->GetDlgItemText(IDC_STI_VALIDITY_VALUE), QStringLiteral("2011/03/30 09:05:07 - 2011/04/29 09:05:07"));
        // Back on the information page the window closes again.
        QTest::keyClick(wizard.get(), Qt::Key_Escape);
        QVERIFY(wizard->IsEnded());
    }

    void everyOtherPageIsShownTidily_data()
    {
        QTest::addColumn<int>("installed");
        QTest::addColumn<int>("radio");
        QTest::addColumn<QString>("name");
        // Each row pairs an installed state with a menu radio id offered in that state and a
        // screenshot name; the two states offer different choices.
        QTest::newRow("request") << 1 << 2850 << "ssl_wizard_request";
        QTest::newRow("strength") << 1 << 2852 << "ssl_wizard_strength";
        QTest::newRow("remove") << 1 << 2853 << "ssl_wizard_remove";
        QTest::newRow("mode") << 1 << 2854 << "ssl_wizard_mode";
        QTest::newRow("request new") << 2 << 2856 << "ssl_wizard_request_new";
        QTest::newRow("install") << 2 << 2857 << "ssl_wizard_install";
    }
    void everyOtherPageIsShownTidily()
    {
        QFETCH(int, installed);
        QFETCH(int, radio);
        QFETCH(QString, name);
        auto wizard = Open(0, installed);
        // The information page is checked for focus and layout faults before the menu is entered.
        ExpectNoUserFaults(*wizard, QStringLiteral("information"));
        Press(*wizard, IDC_ST_SETTING);
        // Only the installed rows save the installed menu screenshot, each under the same name, so
        // the last such row's shot is the one kept.
        if (installed == 1)
            SaveShot(*wizard, QStringLiteral("ssl_wizard_menu_installed"));
        ExpectNoUserFaults(*wizard, QStringLiteral("menu"));
        ChooseMenu(*wizard, radio);
        QVERIFY(wizard->MenuPage()->IsDlgButtonChecked(radio));
        Press(*wizard, IDC_ST_NEXT);
        // Next must leave the menu; each row then checks whatever page its choice leads to.
        QVERIFY(wizard->Flow().CurrentPage() != WIZ_PAGE_MENU);
        ExpectReadable(*wizard, EditTexts::LeftOut);
        ExpectNoUserFaults(*wizard, name);
        SaveShot(*wizard, name);
        if (radio == 2854) {
            // For the row named mode, the OK slot button reads Apply instead of OK.
            QCOMPARE(wizard->GetDlgItemText(IDC_ST_OK), Text("STR_DLG_BTN_APPLY"));
        }
        if (radio == 2856) {
            // The request text page, with Save in its own place.
            CSTRequestCertificate* request = wizard->RequestPage();
            // The request page's subject edits, by id, filled with valid values so Next can move
            // on to the request text.
            const std::pair<int, const char*> typed[] = {{2913, "Lab"}, {2915, "Dev"}, {2917, "Town"}, {2919, "State"},
                                                         {2921, "DE"}, {2923, "a@b.c"}};
            for (const auto& [id, text] : typed)
                request->SetDlgItemText(id, QString::fromLatin1(text));
            Press(*wizard, IDC_ST_NEXT);
            QCOMPARE(wizard->Flow().CurrentPage(), WIZ_PAGE_REQUEST_TEXT);
            QVERIFY(wizard->IsShown(IDC_ST_SAVE));
            ExpectReadable(*wizard, EditTexts::LeftOut);
            SaveShot(*wizard, QStringLiteral("ssl_wizard_request_text"));
        }
        if (radio == 2853) {
            // In the remove row, OK leads to a confirmation, which is checked and saved under its
            // own screenshot name.
            Press(*wizard, IDC_ST_OK);
            ExpectReadable(*wizard, EditTexts::LeftOut);
            SaveShot(*wizard, QStringLiteral("ssl_wizard_remove_confirm"));
        }
    }

    void subjectChecksShowTheMessageAndFocusTheEdit_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::newRow("country of two letters") << 2881 << "DE" << true;
        QTest::newRow("country of one letter") << 2881 << "D" << false;
        QTest::newRow("country of two blanks") << 2881 << "  " << false;
        QTest::newRow("country with a digit") << 2881 << "D1" << false;
        QTest::newRow("organisation of blanks") << 2873 << "   " << false;
        QTest::newRow("organisation of one letter") << 2873 << "L" << true;
        QTest::newRow("organisation with a character it refuses") << 2873 << "L&b" << false;
        QTest::newRow("state with '_'") << 2879 << "a_b" << false;
        QTest::newRow("unit with '_'") << 2875 << "a_b" << true;
        QTest::newRow("e-mail empty") << 2883 << "" << false;
        QTest::newRow("period 0") << 2887 << "0" << false;
        // With 1 and 3650 passing while 0 and 3651 fail, the period's accepted range is 1 to 3650
        // inclusive.
        QTest::newRow("period 3651") << 2887 << "3651" << false;
        QTest::newRow("period empty") << 2887 << "" << false;
        QTest::newRow("period 1") << 2887 << "1" << true;
        QTest::newRow("period 3650") << 2887 << "3650" << true;
        // Eleven digits lie beyond the 32-bit int range of 2147483647, so the check must fail
        // rather than wrap around to a value that looks valid.
        QTest::newRow("period huge") << 2887 << "99999999999" << false;
    }
    void subjectChecksShowTheMessageAndFocusTheEdit()
    {
        QFETCH(int, edit);
        QFETCH(QString, text);
        QFETCH(bool, passes);
        // The page is tested without a wizard, hosted in a plain frame sized to hold it, so only
        // its own validation and messages are exercised.
        QWidget frame;
        frame.resize(500, 320);
        CSTSelfSignedCertificate page;
        page.Create(&frame);
        page.show();
        frame.show();
        // Every field starts valid, with a period of 365, and then the row overwrites one edit, so
        // any failure can come only from that edit.
        const std::pair<int, const char*> good[] = {{2873, "Lab"}, {2875, "Dev"}, {2877, "Town"}, {2879, "State"},
                                                    {2881, "DE"}, {2883, "a@b.c"}, {2887, "365"}};
        for (const auto& [id, value] : good)
            page.SetDlgItemText(id, QString::fromLatin1(value));
        page.SetDlgItemText(edit, text);
        // ValidateSettings is called directly; the outcome is judged by its result code together
        // with the message-box records.
        const QnkResult code = page.ValidateSettings();
        if (passes) {
            QCOMPARE(code, QNK_OK);
            QVERIFY(m_boxes->records().empty());
            return;
        }
        // Every failing row gives the same range code and exactly one message, owned by the page,
        // with the invalid-range text.
        QCOMPARE(code, E_INVALID_RANGE_VALUE);
        QCOMPARE(m_boxes->records().size(), std::size_t{1});
        QCOMPARE(m_boxes->records()[0].text, Text("STR_MSG_INVALID_RANGE_VALUE"));
        QCOMPARE(m_boxes->records()[0].owner, static_cast<QWidget*>(&page));
        // The failing edit has the focus with its whole text selected.
        QCOMPARE(frame.focusWidget(), page.GetDlgItem(edit));
        QCOMPARE(page.GetDlgItemAs<QLineEdit>(edit)->selectedText(), text);
    }

    void caWizardMenuOffersOneChoiceAtTheFirstPlace_data()
    {
        QTest::addColumn<int>("installed");
        QTest::addColumn<int>("choice");
        QTest::addColumn<uint>("next");
        // The next column holds the page code as uint, matching the type of CurrentPage() in the
        // comparison.
        QTest::newRow("installed") << 1 << 2853 << uint(WIZ_PAGE_REMOVE);
        QTest::newRow("not installed") << 2 << 2857 << uint(WIZ_PAGE_INSTALL);
    }
    void caWizardMenuOffersOneChoiceAtTheFirstPlace()
    {
        QFETCH(int, installed);
        QFETCH(int, choice);
        QFETCH(uint, next);
        // Mode 1 opens the CA-certificate wizard, whose information page shows only a note and no
        // subject values.
        auto wizard = Open(1, installed);
        QCOMPARE(wizard->windowTitle(), Text("STR_DLG_CA_CERTIFICATE_INFO"));
        QVERIFY(wizard->IsShown(IDC_STI_NOT_INSTALLED));
        QCOMPARE(wizard->GetDlgItemText(IDC_STI_NOT_INSTALLED),
                 Text(installed == 1 ? "STR_DLG_CC_TXT_CA_CERT_INFO" : "STR_DLG_STI_TXTNOT_INSTALLED"));
        QVERIFY(!wizard->IsShown(IDC_STI_ORGANIZATION_VALUE));
        SaveShot(*wizard, QStringLiteral("ca_wizard_info_%1").arg(installed));
        Press(*wizard, IDC_ST_SETTING);
        CSslTlsSetDlg* menu = wizard->MenuPage();
        int shown = 0;
        // Counts the menu's choices by id; the CA wizard must leave exactly one of them visible.
        for (int id : {2850, 2852, 2853, 2854, 2855, 2856, 2857})
            shown += menu->IsShown(id) ? 1 : 0;
        QCOMPARE(shown, 1);
        QVERIFY(menu->IsShown(choice));
        // The single choice is moved to the position of the menu's first radio id, even though
        // that radio is hidden in this mode.
        QCOMPARE(menu->GetDlgItem(choice)->pos(), menu->GetDlgItem(2850)->pos());
        QCOMPARE(wizard->windowTitle(), Text("STR_DLG_CA_CERTIFICATE_SET"));
        SaveShot(*wizard, QStringLiteral("ca_wizard_menu_%1").arg(installed));
        Press(*wizard, IDC_ST_NEXT);
        QCOMPARE(wizard->Flow().CurrentPage(), next);
        SaveShot(*wizard, QStringLiteral("ca_wizard_next_%1").arg(installed));
    }

    void tabRunsFromTheButtonsIntoThePageAndBack()
    {
        auto wizard = Open(0, 1);
        Press(*wizard, IDC_ST_SETTING);
        ChooseMenu(*wizard, 2850);
        Press(*wizard, IDC_ST_NEXT);
        CSTRequestCertificate* page = wizard->RequestPage();
        // The request page, reached from the installed menu, has Back, a page of edits, and Cancel
        // as the points of the Tab ring checked here.
        QWidget* cancel = wizard->GetDlgItem(IDC_ST_CANCEL);
        QWidget* back = wizard->GetDlgItem(IDC_ST_BACK);
        QWidget* first = page->GetDlgItem(2913);
        QWidget* last = page->GetDlgItem(2923);
        cancel->setFocus();
        // Tab from the last button wraps into the page's first edit, and Backtab from that edit
        // returns to the button.
        QTest::keyClick(cancel, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), first);
        QTest::keyClick(first, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), cancel);
        last->setFocus();
        // Tab from the page's last edit goes on to Back, the first shown button, and Backtab comes
        // back to the edit.
        QTest::keyClick(last, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), back);
        QTest::keyClick(back, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), last);
        // Enter and Esc stop at the page.
        QTest::keyClick(last, Qt::Key_Escape);
        QTest::keyClick(last, Qt::Key_Return);
        // Neither Esc nor Return pressed in an edit moves the flow or ends the wizard.
        QCOMPARE(wizard->Flow().CurrentPage(), WIZ_PAGE_REQUEST);
        QVERIFY(!wizard->IsEnded());
    }

    void saveKeepsTheChosenPathInTheRegistry()
    {
        QTemporaryDir dir;
        auto wizard = Open(0, 2);
        Press(*wizard, IDC_ST_SETTING);
        ChooseMenu(*wizard, 2856);
        Press(*wizard, IDC_ST_NEXT);
        CSTRequestCertificate* request = wizard->RequestPage();
        const std::pair<int, const char*> typed[] = {{2913, "Lab"}, {2915, "Dev"}, {2917, "Town"}, {2919, "State"},
                                                     {2921, "DE"}, {2923, "a@b.c"}};
        for (const auto& [id, text] : typed)
            request->SetDlgItemText(id, QString::fromLatin1(text));
        Press(*wizard, IDC_ST_NEXT);
        qnk::FileDialogScript files;
        // Answers are consumed in push order, one per Save click: a cancel first, then four chosen
        // paths.
        files.pushCancel();
        files.pushPath(dir.filePath(QStringLiteral("mycert")));
        files.pushPath(dir.filePath(QStringLiteral("other.dat")));
        // Under "*.*" the name is the user's: a suffix of its own stays alone, a bare name gets
        // the dialog's default suffix as before.
        const QString anyFile = qnk::FileDialogFilter(QStringLiteral("*.*"), QStringLiteral("*.*"));
        files.pushPath(dir.filePath(QStringLiteral("chain.pem")), anyFile);
        files.pushPath(dir.filePath(QStringLiteral("bare")), anyFile);
        auto registry = [](const char* name) {
            QString value;
            // A missing value reads as the empty default, which is what the first check after the
            // cancelled save relies on.
            theApp.m_registry.ReadString(QString::fromLatin1(name), value, QString(), RegistryValueType::String);
            return value;
        };
        Press(*wizard, IDC_ST_SAVE);  // cancelled: nothing changes
        QVERIFY(registry("CertFilePath").isEmpty());
        QCOMPARE(files.records().size(), std::size_t{1});
        // The dialog is offered a default name ending in cert.txt, and it is owned by the wizard
        // window.
        QVERIFY(files.records()[0].request.path.endsWith(QLatin1String("/cert.txt")));
        QCOMPARE(files.records()[0].request.owner, static_cast<QWidget*>(wizard.get()));
        Press(*wizard, IDC_ST_SAVE);
        // The default filter adds .txt to any name, so mycert becomes mycert.txt and other.dat
        // becomes other.dat.txt.
        QCOMPARE(registry("CertFilePath"), dir.filePath(QStringLiteral("mycert.txt")));
        QCOMPARE(registry("CertFileName"), QStringLiteral("mycert.txt"));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("mycert.txt"))));  // no file is written
        Press(*wizard, IDC_ST_SAVE);
        QCOMPARE(registry("CertFilePath"), dir.filePath(QStringLiteral("other.dat.txt")));
        Press(*wizard, IDC_ST_SAVE);
        // Under any-file, chain.pem keeps its own suffix, while a bare name still gets .txt.
        QCOMPARE(registry("CertFilePath"), dir.filePath(QStringLiteral("chain.pem")));
        QCOMPARE(registry("CertFileName"), QStringLiteral("chain.pem"));
        Press(*wizard, IDC_ST_SAVE);
        QCOMPARE(registry("CertFilePath"), dir.filePath(QStringLiteral("bare.txt")));
        // Once the five dialog rounds, the cancelled one included, are over, the app's
        // sense-paused count reads 0.
        QCOMPARE(theApp.GetSensePaused(), 0);
    }

    void removingResetsTheSubjectButKeepsTheHostName()
    {
        SetSettingString(kSsl, QStringLiteral("SSL_TLS_ORGANIZATION"), QStringLiteral("Lab"));
        SetSettingString(kSsl, QStringLiteral("SSL_TLS_VALID_START_DATE"), QStringLiteral("2011/03/30 12:00:00"));
        SetSettingString(kSsl, QStringLiteral("SSL_TLS_VALID_PERIOD"), QStringLiteral("30"));
        SetSettingString(kSsl, QStringLiteral("SSL_TLS_DOMAIN_NAME"), QStringLiteral("example.org"));
        SetSettingInt(kSsl, QStringLiteral("ENCRYP_STREGTH_SET"), 2);
        // The host name is read before removal, because removal must leave it exactly as it was,
        // whatever its default is.
        const QString host = GetSettingString(kSsl, QStringLiteral("SSL_TLS_HOST_NAME"));
        auto wizard = Open(0, 1);
        Press(*wizard, IDC_ST_SETTING);
        ChooseMenu(*wizard, 2853);
        Press(*wizard, IDC_ST_NEXT);
        // The first OK leaves the remove page for its confirmation; the second OK confirms the
        // removal.
        Press(*wizard, IDC_ST_OK);
        Press(*wizard, IDC_ST_OK);
        QCOMPARE(wizard->Installed(), 2);
        QCOMPARE(GetSettingString(kSsl, QStringLiteral("SSL_TLS_ORGANIZATION")), QString());
        QCOMPARE(GetSettingString(kSsl, QStringLiteral("SSL_TLS_VALID_START_DATE")), QString());
        // Removal empties the subject and start date, resets the period to 1 and the strength to
        // 0, and keeps the domain name.
        QCOMPARE(GetSettingString(kSsl, QStringLiteral("SSL_TLS_VALID_PERIOD")), QStringLiteral("1"));
        QCOMPARE(GetSettingInt(kSsl, QStringLiteral("ENCRYP_STREGTH_SET")), 0);
        QCOMPARE(GetSettingString(kSsl, QStringLiteral("SSL_TLS_HOST_NAME")), host);
        QCOMPARE(GetSettingString(kSsl, QStringLiteral("SSL_TLS_DOMAIN_NAME")), QStringLiteral("example.org"));
    }

    // The progress page's text by page code: each of the four progress codes shows its own text,
    // and every other code leaves the text that was there, as a step to a page without one must.
    void progressTextChangesOnlyForTheProgressCodes()
    {
        auto wizard = Open(0, 1);
        CSTProgress* progress = wizard->ProgressPage();
        const struct {
            std::uint32_t page;
            const char* key;  // null: the text stays
        } cases[] = {
            {WIZ_PAGE_REMOVE, "STR_DLG_RC_TXT_OK_REMOVE"},
            {WIZ_PAGE_INFO, nullptr},
            {WIZ_PAGE_REMOVE_CONFIRM, "STR_DLG_RC_TXT_ARE_YOU_SURE"},
            {WIZ_PAGE_REQUEST_TEXT, nullptr},
            {WIZ_PAGE_CREATING, "STR_DLG_CCP_TXT_CERTIF_WILL_BE_CREATED"},
            {WIZ_PAGE_MENU, nullptr},
            {WIZ_PAGE_CREATED, "STR_DLG_CSC_TXT_CERTIF_IS_CREATED"},
            {0, nullptr},
        };
        // The expected text starts as the page's current text and only changes on rows that have a
        // key, so rows with a null key check that the text was left alone.
        QString expected = progress->GetDlgItemText(IDC_CCP_TEXT);
        for (const auto& c : cases) {
            // Code 0, the last row, is not a page constant here and must leave the text from the
            // created row in place.
            progress->SetResultText(c.page);
            if (c.key)
                expected = Text(c.key);
            QCOMPARE(progress->GetDlgItemText(IDC_CCP_TEXT), expected);
        }
    }

    void openerWritesTheInstalledStateBack_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("item");
        QTest::newRow("SSL/TLS") << 0 << "SSL_TLS_DLG" << "SSL_TLS_INSTALLED";
        QTest::newRow("CA certificate") << 1 << "CA_CERTIFICATE_DLG" << "CA_CERTIFICATE_INSTALLED";
    }
    void openerWritesTheInstalledStateBack()
    {
        QFETCH(int, mode);
        QFETCH(QString, section);
        QFETCH(QString, item);
        // Starts from installed 1, so a result of 2 can only come from the wizard writing back its
        // state after the removal.
        SetSettingInt(section, item, 1);
        // Remove the certificate, then close from the information page.
        qnk::DialogBase::ScriptNextModalForTest([](qnk::DialogBase& dialog) {
            auto& wizard = dynamic_cast<CSslTlsInfoDlg&>(dialog);
            wizard.SendCommand(IDC_ST_SETTING);
            // In mode 0 the menu's first choice is preselected, so the remove radio has to be
            // checked within the first-to-last id range; the CA menu has only that one choice.
            if (wizard.Flow().Mode() == 0)
                wizard.MenuPage()->CheckRadioButton(2850, 2854, 2853);
            wizard.SendCommand(IDC_ST_NEXT);
            wizard.SendCommand(IDC_ST_OK);
            wizard.SendCommand(IDC_ST_OK);
            // Rejecting from the information page closes the wizard; the opener then stores the
            // wizard's installed state in the given section.
            wizard.reject();
        });
        RunSslTlsWizard(nullptr, mode);
        QCOMPARE(GetSettingInt(section, item), 2);
    }
};

// Creates the application object and runs each private slot of the test class in turn.
QTEST_MAIN(SslWizardTest)
#include "ssl_wizard_qtest.moc"
