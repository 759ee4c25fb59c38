// The scan-to-server destination editor: the defaults of a new destination in each variant, the
// checks of OK in their order (each refusal's message at its control, the dialog left open), the
// scan options that follow the colour, the account texts kept across Anonymous, the SMB upper
// case, and the accepted entry it hands out (dated today, anonymous account texts filled in).
#include <QAbstractButton>
#include <QLineEdit>
#include <QtTest>

#include "app/input_check.h"
#include "app/my_combo_box.h"
#include "core/app.h"
#include "core/coded_message.h"
#include "core/text_table.h"
#include "dial/sd_ftp_sub_regist_dlg.h"
#include "model/dial_dest_print_texts.h"
#include "model/setting_store.h"
#include "platform/widgets/message_box.h"
#include "platform/win_types.h"

namespace {

// The variant that init and cleanupTestCase restore after tests change theApp.m_dwVariantMask. It
// lies within 0xF00, so the tests treat it as a named variant with its own FTP address edit.
constexpr std::uint32_t kShippedVariant = 0x800;
constexpr std::uint32_t kGenericVariant = 0x1;

// Clicks the control with this id as the user does. A missing control fails through QVERIFY, which
// leaves only this helper.
void Click(qnk::DialogBase& dlg, int id)
{
    auto* button = dlg.GetDlgItemAs<QAbstractButton>(id);
    QVERIFY(button);
    button->click();
}

// Chooses the item with this data as the user does (the selection notification included).
void Choose(qnk::DialogBase& dlg, int comboId, int data)
{
    auto* combo = dlg.GetDlgItemAs<CMyComboBox>(comboId);
    QVERIFY(combo);
    // The item is found by its data, not its position, because the offered lists change with the
    // colour. A missing value fails with a message naming the combo and the data.
    const int index = combo->findData(data);
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("%1 has no %2").arg(comboId).arg(data)));
    combo->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt sends only on user interaction, so
    // it is emitted here to run the dialog's selection handling.
    Q_EMIT combo->activated(index);
}

// Data of every offered item in list order. A missing combo gives an empty list, so the comparison
// fails instead of crashing.
QList<int> Offered(qnk::DialogBase& dlg, int comboId)
{
    QList<int> data;
    auto* combo = dlg.GetDlgItemAs<CMyComboBox>(comboId);
    for (int i = 0; combo && i < combo->count(); ++i)
        data << combo->itemData(i).toInt();
    return data;
}

int Selected(qnk::DialogBase& dlg, int comboId)
{
    auto* combo = dlg.GetDlgItemAs<CMyComboBox>(comboId);
    // Gives -2 when there is no such combo, a value that none of the data compared here takes.
    return combo ? combo->currentData().toInt() : -2;
}

// An existing SMB destination with a named account. Its format 2 and scan area 5 are what the load
// test expects the combos to select.
CServerDestEntry SmbEntry(int number)
{
    CServerDestEntry e;
    e.m_nNumber = number;
    e.m_nProtocol = 1;
    e.m_strAddress = QStringLiteral("\\\\SERVER\\SCANS");
    e.m_strDirectory = QStringLiteral("INBOX");
    e.m_nAccount = 1;
    e.m_strUser = QStringLiteral("scanner");
    e.m_strPassword = QStringLiteral("secret");
    e.m_nColor = 1;
    e.m_nFormat = 2;
    e.m_nResolution = 1;
    e.m_nScanArea = 5;
    e.m_nMode = 1;
    SetDialFieldText(e.m_szName, kDialNameSize, QStringLiteral("Office share"));
    return e;
}

}  // namespace

// Dialogs are given m_lists and a destination number. A number found in the lists opens that entry
// for editing; any other number opens a new destination. The accepted result is read from entry(),
// never from the lists.
class ServerDestEditorTest : public QObject {
    Q_OBJECT

private:
    DialLists m_lists;

    // A dialog set up as the panel runs it, not yet shown.
    std::unique_ptr<CSdFtpSubRegistDlg> open(int number)
    {
        // Initialise must succeed before the dialog is shown; on failure, null is returned for the
        // caller to check. The dialog is made active so the focus checks after a refusal can see
        // focus move.
        auto dlg = std::make_unique<CSdFtpSubRegistDlg>(nullptr, m_lists, number);
        if (!dlg->Initialise())
            return nullptr;
        dlg->show();
        QApplication::setActiveWindow(dlg.get());
        return dlg;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(LoadStringTableFromFileForTest(qEnvironmentVariable("QNK_SYSTEM_DIR") +
                                                QStringLiteral("/RN-QT52QNRSTR.tbl")),
                 0);
        // Pins today's packed date so the date of an accepted entry can be compared.
        // cleanupTestCase sets it back to 0.
        SetPackedDateForTest(PackDate(2026, 3, 4));
    }

    void init()
    {
        // Every test starts from default settings, the shipped variant and empty lists, whatever
        // the previous test changed.
        ResetSettingTablesToDefaults();
        theApp.m_dwVariantMask = kShippedVariant;
        m_lists = DialLists{};
    }

    void cleanupTestCase()
    {
        SetPackedDateForTest(0);
        ClearStringTableForTest();
        theApp.m_dwVariantMask = kShippedVariant;
    }

    // In every named-variant row the handed-out resolution, mode, format and coding are 1, 2, 1
    // and 0, whatever the scan and copy settings. Only the area moves with the zoom setting: 4 at
    // zoom 0, and 1 at zoom 1 or 3. The generic rows follow the settings instead: 0x1 with all
    // zero and coding 1 hands out 0, 0, 0, 1, while 0x2 with format 2 hands out format 1 and
    // coding 2.
    void newDestinationDefaultsPerVariant_data()
    {
        QTest::addColumn<quint32>("variant");
        QTest::addColumn<int>("presetZoom");
        QTest::addColumn<int>("scanResolution");
        QTest::addColumn<int>("copyQuality");
        QTest::addColumn<int>("scanFormat");
        QTest::addColumn<int>("scanCoding");
        // What OK hands out for the untouched defaults.
        QTest::addColumn<int>("resolution");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("coding");
        QTest::addColumn<int>("area");
        QTest::newRow("shipped, zoom 0: letter") << 0x800u << 0 << 0 << 0 << 0 << 2 << 1 << 2 << 1 << 0 << 4;
        QTest::newRow("shipped, zoom 1: A4") << 0x800u << 1 << 0 << 0 << 0 << 2 << 1 << 2 << 1 << 0 << 1;
        QTest::newRow("named 0x400") << 0x400u << 3 << 2 << 0 << 0 << 1 << 1 << 2 << 1 << 0 << 1;
        QTest::newRow("named 0x100") << 0x100u << 0 << 0 << 1 << 2 << 2 << 1 << 2 << 1 << 0 << 4;
        QTest::newRow("generic: settings kept") << 0x1u << 0 << 0 << 0 << 0 << 1 << 0 << 0 << 0 << 1 << 4;
        QTest::newRow("generic: JPEG shown as PDF in B/W") << 0x2u << 1 << 1 << 1 << 2 << 2 << 1 << 1 << 1 << 2 << 1;
        QTest::newRow("generic: 600 dpi and odd values") << 0x1u << 0 << 2 << 7 << 5 << 9 << 1 << 2 << 0 << 0 << 4;
    }

    void newDestinationDefaultsPerVariant()
    {
        QFETCH(quint32, variant);
        QFETCH(int, presetZoom);
        QFETCH(int, scanResolution);
        QFETCH(int, copyQuality);
        QFETCH(int, scanFormat);
        QFETCH(int, scanCoding);
        theApp.m_dwVariantMask = variant;
        SetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_PRESET_ZOOM_CHANGE"), presetZoom);
        SetSettingInt(QStringLiteral("SCAN_SET_DLG"), QStringLiteral("SCANNER_RESOLUTION"), scanResolution);
        SetSettingInt(QStringLiteral("COPY_SET_DLG"), QStringLiteral("COPY1_QUALITY_PRIORITY"), copyQuality);
        SetSettingInt(QStringLiteral("SCAN_SET_DLG"), QStringLiteral("SCANNER_IMAGE_FORMAT"), scanFormat);
        SetSettingInt(QStringLiteral("SCAN_SET_DLG"), QStringLiteral("SCANNER_CODING_METHOD"), scanCoding);
        qnk::MessageBoxScript boxes;
        // Number 230 is not in the emptied lists, so the dialog opens a new destination: FTP,
        // anonymous, port 21.
        auto dlg = open(230);
        QVERIFY(dlg);
        QVERIFY(!dlg->EditsExisting());
        QVERIFY(dlg->IsDlgButtonChecked(IDC_RSDSTS_FTP));
        QVERIFY(dlg->IsDlgButtonChecked(IDC_RSDSTS_ANONYMOUS));
        QCOMPARE(dlg->GetDlgItemText(IDC_RSDSTS_PORT), QStringLiteral("21"));
        QCOMPARE(dlg->GetDlgItemText(IDC_RSDSTS_USER), QStringLiteral("Anonymous"));
        // True for the 0x800, 0x400 and 0x100 rows, false for the generic 0x1 and 0x2 rows.
        const bool named = (variant & 0xF00) != 0;
        // The generic variant keeps every address in one edit.
        QVERIFY(dlg->IsShown(IDC_RSDSTS_FTP_ADDRESS) == named);
        QVERIFY(dlg->IsShown(IDC_RSDSTS_ADDRESS) == !named);
        QVERIFY(dlg->IsShown(IDC_RSDSTS_PASSIVE) == named);
        // Only an address is typed, in the edit the variant shows, because an empty one would be
        // refused. Every other handed-out field is therefore a default.
        dlg->SetDlgItemText(named ? IDC_RSDSTS_FTP_ADDRESS : IDC_RSDSTS_ADDRESS, QStringLiteral("192.168.1.20"));
        dlg->SendCommand(IDC_RSDSTS_OK);
        QVERIFY(boxes.records().empty());
        QCOMPARE(dlg->ModalResult(), IDOK);
        const CServerDestEntry& e = dlg->entry();
        QCOMPARE(e.m_nNumber, 230);
        QCOMPARE(e.m_nProtocol, 0);
        QCOMPARE(e.m_nPort, 21);
        QCOMPARE(e.m_bProxy, 0);
        QCOMPARE(e.m_bPassive, 0);
        QCOMPARE(e.m_bNotify, 0);
        QCOMPARE(e.m_nAccount, 0);
        QCOMPARE(e.m_nColor, 0);
        QTEST(e.m_nResolution, "resolution");
        QTEST(e.m_nMode, "mode");
        QTEST(e.m_nFormat, "format");
        QTEST(e.m_nCoding, "coding");
        QTEST(e.m_nScanArea, "area");
        QCOMPARE(e.m_strAddress, QStringLiteral("192.168.1.20"));
        QCOMPARE(e.m_strUser, QStringLiteral("Anonymous"));
        // The anonymous account hands out the fixed user and password texts the dialog shows for
        // it. The entry is dated with the date pinned in initTestCase.
        QCOMPARE(e.m_strPassword, QStringLiteral("varno"));
        QCOMPARE(e.m_nDate, static_cast<int>(PackDate(2026, 3, 4)));
    }

    // Each row name starts with the number of the check it reaches. Rows fill the fields of
    // earlier checks with valid text so those checks pass first. code is the expected message
    // code, and focus is the control that must take focus.
    void okChecksInOrder_data()
    {
        QTest::addColumn<quint32>("variant");
        QTest::addColumn<bool>("smb");
        // Control id and text, set one after another ("" empties); the check box and radio ids
        // listed in clicks are clicked first.
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<quint32>("code");  // 0: accepted
        QTest::addColumn<int>("focus");

        const QList<int> none;
        const QList<int> notify{IDC_RSDSTS_NOTIFY};
        const QList<int> named{IDC_RSDSTS_NAMED_USER};
        const int ftp = IDC_RSDSTS_FTP_ADDRESS;
        const int smbAddr = IDC_RSDSTS_ADDRESS;
        const int dir = IDC_RSDSTS_DIRECTORY;
        const int port = IDC_RSDSTS_PORT;
        const int n1 = IDC_RSDSTS_NOTIFY_ADDRESS_1;
        const QString ok = QStringLiteral("srv.example.com");
        const QString d128(128, u'd');
        const quint32 chars = E_INVALID_RANGE_VALUE_THIS_LANG;
        const auto row = [](const char* name, quint32 variant, bool smb, QList<int> clicks, QList<int> ids,
                            QStringList texts, quint32 code, int focus) {
            QTest::newRow(name) << variant << smb << clicks << ids << texts << code << focus;
        };
        row("1 name outside the local characters", 0x800, false, none, {IDC_RSDSTS_NAME, ftp},
            {QString::fromUtf8("\xE4\xB8\x80"), ok}, chars, IDC_RSDSTS_NAME);
        row("2a SMB address characters", 0x800, true, none, {smbAddr, dir}, {QString::fromUtf8("\xC3\xA9"), "IN"},
            chars, smbAddr);
        row("2b SMB address empty", 0x800, true, none, {dir}, {"IN"}, E_SMB_ADDRESS, smbAddr);
        row("2c SMB address with a star first", 0x800, true, none, {smbAddr, dir}, {"*SRV", "IN"}, chars, smbAddr);
        row("2d FTP address form", 0x800, false, none, {ftp}, {"bad..name:"}, chars, ftp);
        // The form check comes first and finds no form in an empty address.
        row("2d/2e FTP address empty", 0x800, false, none, {}, {}, chars, ftp);
        row("2f generic address characters", 0x1, false, none, {smbAddr}, {"a_b"}, chars, smbAddr);
        // In the generic variant an empty address gets the FTP or SMB address code rather than the
        // character code. Focus goes to the one address edit that both protocols share there.
        row("2g generic FTP address empty", 0x1, false, none, {}, {}, E_FTP_SERVER_ADDRESS, smbAddr);
        row("2g generic SMB address empty", 0x1, true, none, {dir}, {"IN"}, E_SMB_ADDRESS, smbAddr);
        row("3 SMB directory empty", 0x800, true, none, {smbAddr}, {"SRV"}, chars, dir);
        row("3 FTP directory of 128", 0x800, false, none, {ftp, dir}, {ok, d128}, chars, dir);
        row("3 directory characters", 0x800, false, none, {ftp, dir}, {ok, "a\"b"}, chars, dir);
        row("4 port characters", 0x800, false, none, {ftp, port}, {ok, "2x"}, chars, port);
        row("5 port 0", 0x800, false, none, {ftp, port}, {ok, "0"}, chars, port);
        row("5 port 65536", 0x800, false, none, {ftp, port}, {ok, "65536"}, chars, port);
        row("5 port overflow", 0x800, false, none, {ftp, port}, {ok, "99999999999"}, chars, port);
        // Ports 1 and 65535 pass, while 0, 65536 and an overflowing 99999999999 are refused. The
        // range is therefore 1 to 65535, and overflow does not wrap into it.
        row("5 port 1 passes", 0x800, false, none, {ftp, port}, {ok, "1"}, 0, 0);
        row("5 port 65535 passes", 0x800, false, none, {ftp, port}, {ok, "65535"}, 0, 0);
        // Notification rows click the notify check first. The edits typed into are ids counted
        // from n1, and only n1, n1 + 2, n1 + 4 and n1 + 18 are used here.
        row("6 notification characters", 0x800, false, notify, {ftp, n1 + 4}, {ok, "a;b@c"}, chars, n1 + 4);
        // n1 holds a valid address and n1 + 2 one that starts with the at-sign. The check goes
        // past the valid edit and stops at the first bad one.
        row("7 notification without an inner at-sign", 0x800, false, notify, {ftp, n1, n1 + 2},
            {ok, "a@b.c", "@b.c"}, E_EMAIL_ADDRESS, n1 + 2);
        row("7 notification ending with the at-sign", 0x800, false, notify, {ftp, n1 + 18}, {ok, "ab@"},
            E_EMAIL_ADDRESS, n1 + 18);
        // With notification on and every address empty, focus goes to the first notification edit.
        // One filled edit, even n1 + 18, is enough.
        row("8 notification all empty", 0x800, false, notify, {ftp}, {ok}, E_EMAIL_ADDRESS_LEAST_ONE, n1);
        row("8 one notification address is enough", 0x800, false, notify, {ftp, n1 + 18}, {ok, "a@b.c"}, 0, 0);
        row("9 user name characters", 0x800, false, named, {ftp, IDC_RSDSTS_USER}, {ok, "a<b"}, chars,
            IDC_RSDSTS_USER);
        // A named account needs a user name whatever the protocol: this FTP row is refused with
        // E_SMB_USERNAME_INVALID.
        row("10 user name empty", 0x800, false, named, {ftp}, {ok}, E_SMB_USERNAME_INVALID, IDC_RSDSTS_USER);
        // Password and confirmation must match exactly; on a mismatch, focus goes to the
        // confirmation.
        row("13 confirmation differs", 0x800, false, named,
            {ftp, IDC_RSDSTS_USER, IDC_RSDSTS_PASSWORD, IDC_RSDSTS_CONFIRM}, {ok, "me", "abc", "abd"},
            E_SD_RETYPE_PASSWORD, IDC_RSDSTS_CONFIRM);
        row("13 confirmation equal passes", 0x800, false, named,
            {ftp, IDC_RSDSTS_USER, IDC_RSDSTS_PASSWORD, IDC_RSDSTS_CONFIRM}, {ok, "me", "abc", "abc"}, 0, 0);
    }

    void okChecksInOrder()
    {
        QFETCH(quint32, variant);
        QFETCH(bool, smb);
        QFETCH(QList<int>, clicks);
        QFETCH(QList<int>, ids);
        QFETCH(QStringList, texts);
        QFETCH(quint32, code);
        QFETCH(int, focus);
        theApp.m_dwVariantMask = variant;
        qnk::MessageBoxScript boxes;
        auto dlg = open(221);
        QVERIFY(dlg);
        // SMB is clicked before any text is set, because switching protocol empties the address
        // edits and would wipe what the row typed.
        if (smb)
            Click(*dlg, IDC_RSDSTS_SMB);
        for (int id : clicks)
            Click(*dlg, id);
        // Texts are set in row order, after the clicks that enable their edits, such as the named
        // user account.
        for (qsizetype i = 0; i < ids.size(); ++i)
            dlg->SetDlgItemText(ids[i], texts[i]);
        dlg->SendCommand(IDC_RSDSTS_OK);
        if (code == 0) {
            QVERIFY2(boxes.records().empty(), boxes.records().empty() ? "" : qPrintable(boxes.records()[0].text));
            QCOMPARE(dlg->ModalResult(), IDOK);
            return;
        }
        QCOMPARE(boxes.records().size(), std::size_t{1});
        // The code is mapped through the coded-message table to its text key, and the box must
        // show that key's string.
        const CodedMessageRow* message = FindCodedMessageRow(code);
        QVERIFY(message);
        QCOMPARE(boxes.records()[0].text, StringByKey(QString::fromLatin1(message->messageKey)));
        QVERIFY(!dlg->IsEnded());
        // The refused control takes focus with all its text selected; for an edit left empty, both
        // texts are empty.
        auto* edit = dlg->GetDlgItemAs<QLineEdit>(focus);
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->selectedText(), edit->text());
    }

    // The keys of a Japanese device enter half-width katakana, which the device text has no byte
    // for: such a name is refused on the name field instead of being cut to nothing.
    void nameTheDeviceTextCannotHoldIsRefused()
    {
        // Setting the device language to Japanese decides which characters the device text can
        // hold, so the katakana fall outside it.
        SetSettingInt(QStringLiteral("MACHINE_SET_DLG"), QStringLiteral("Machine_Language"), DEVICE_LANGUAGE_JAPANESE);
        const QString katakana = QStringLiteral("\uff71\uff72");
        QVERIFY(IsValidInputText(katakana, INPUT_TYPE_LOCAL_CHARS));  // the keys' own check lets it through
        qnk::MessageBoxScript boxes;
        auto dlg = open(221);
        QVERIFY(dlg);
        dlg->SetDlgItemText(IDC_RSDSTS_NAME, katakana);
        dlg->SetDlgItemText(IDC_RSDSTS_FTP_ADDRESS, QStringLiteral("srv.example.com"));
        dlg->SendCommand(IDC_RSDSTS_OK);
        QVERIFY(!dlg->IsEnded());
        QCOMPARE(boxes.records().size(), std::size_t{1});
        QCOMPARE(boxes.records()[0].text, StringByKey(QString::fromLatin1(FindCodedMessageRow(E_INVALID_RANGE_VALUE_THIS_LANG)->messageKey)));
        QCOMPARE(QApplication::focusWidget(), dlg->GetDlgItem(IDC_RSDSTS_NAME));
    }

    // The 0x100 variant in black and white offers formats 0 and 1 and resolutions 0 to 2, and
    // enables coding. Choosing resolution 2, coding 2 and then gray (1) adds format 2 and selects
    // format 1. It also drops resolution 2, so the selection falls to 1, and it greys coding with
    // 0 selected.
    void colourDecidesFormatResolutionAndCoding()
    {
        theApp.m_dwVariantMask = 0x100;  // offers 600 dpi
        auto dlg = open(225);
        QVERIFY(dlg);
        QCOMPARE(Offered(*dlg, IDC_RSDSTS_FORMAT), (QList<int>{0, 1}));
        QCOMPARE(Offered(*dlg, IDC_RSDSTS_RESOLUTION), (QList<int>{0, 1, 2}));
        QVERIFY(dlg->IsItemEnabled(IDC_RSDSTS_CODING));
        Choose(*dlg, IDC_RSDSTS_RESOLUTION, 2);
        Choose(*dlg, IDC_RSDSTS_CODING, 2);
        Choose(*dlg, IDC_RSDSTS_COLOR, 1);  // gray
        QCOMPARE(Offered(*dlg, IDC_RSDSTS_FORMAT), (QList<int>{0, 1, 2}));
        QCOMPARE(Offered(*dlg, IDC_RSDSTS_RESOLUTION), (QList<int>{0, 1}));
        QCOMPARE(Selected(*dlg, IDC_RSDSTS_RESOLUTION), 1);
        QCOMPARE(Selected(*dlg, IDC_RSDSTS_FORMAT), 1);
        QVERIFY(!dlg->IsItemEnabled(IDC_RSDSTS_CODING));
        QCOMPARE(Selected(*dlg, IDC_RSDSTS_CODING), 0);
        Choose(*dlg, IDC_RSDSTS_FORMAT, 2);         // JPEG
        Choose(*dlg, IDC_RSDSTS_RESOLUTION, 0);
        Choose(*dlg, IDC_RSDSTS_COLOR, 0);          // back to black and white
        // Back in black and white, the chosen JPEG (2) is no longer offered and falls to 1. The
        // resolution 0 chosen in gray comes back as 1.
        QCOMPARE(Offered(*dlg, IDC_RSDSTS_FORMAT), (QList<int>{0, 1}));
        QCOMPARE(Selected(*dlg, IDC_RSDSTS_FORMAT), 1);
        QCOMPARE(Selected(*dlg, IDC_RSDSTS_RESOLUTION), 1);
        // Choosing the colour already selected changes nothing else.
        Choose(*dlg, IDC_RSDSTS_FORMAT, 0);
        Choose(*dlg, IDC_RSDSTS_COLOR, 0);
        QCOMPARE(Selected(*dlg, IDC_RSDSTS_FORMAT), 0);
        // The shipped variant offers no 600 dpi.
        theApp.m_dwVariantMask = kShippedVariant;
        auto shipped = open(226);
        QCOMPARE(Offered(*shipped, IDC_RSDSTS_RESOLUTION), (QList<int>{0, 1}));
    }

    // The named user's texts are kept aside while Anonymous shows its fixed texts and greys the
    // password. Switching back restores user, password and confirmation exactly, even a
    // confirmation that differs.
    void namedUserTextsSurviveAnonymous()
    {
        auto dlg = open(222);
        QVERIFY(dlg);
        Click(*dlg, IDC_RSDSTS_NAMED_USER);
        QVERIFY(dlg->IsItemEnabled(IDC_RSDSTS_USER));
        QCOMPARE(dlg->GetDlgItemText(IDC_RSDSTS_USER), QString());
        dlg->SetDlgItemText(IDC_RSDSTS_USER, QStringLiteral("joe"));
        dlg->SetDlgItemText(IDC_RSDSTS_PASSWORD, QStringLiteral("pw1"));
        dlg->SetDlgItemText(IDC_RSDSTS_CONFIRM, QStringLiteral("pw2"));
        Click(*dlg, IDC_RSDSTS_ANONYMOUS);
        QCOMPARE(dlg->GetDlgItemText(IDC_RSDSTS_USER), QStringLiteral("Anonymous"));
        QCOMPARE(dlg->GetDlgItemText(IDC_RSDSTS_PASSWORD), QStringLiteral("varno"));
        QVERIFY(!dlg->IsItemEnabled(IDC_RSDSTS_PASSWORD));
        Click(*dlg, IDC_RSDSTS_NAMED_USER);
        QCOMPARE(dlg->GetDlgItemText(IDC_RSDSTS_USER), QStringLiteral("joe"));
        QCOMPARE(dlg->GetDlgItemText(IDC_RSDSTS_PASSWORD), QStringLiteral("pw1"));
        QCOMPARE(dlg->GetDlgItemText(IDC_RSDSTS_CONFIRM), QStringLiteral("pw2"));
        // A refused character in a password edit puts back its last accepted text, silently.
        qnk::MessageBoxScript boxes;
        dlg->SetDlgItemText(IDC_RSDSTS_PASSWORD, QStringLiteral("pw1\""));
        QCOMPARE(dlg->GetDlgItemText(IDC_RSDSTS_PASSWORD), QStringLiteral("pw1"));
        QVERIFY(boxes.records().empty());
    }

    // Switching to SMB empties the FTP address edit, hides the port and retitles the server frame.
    // OK then hands out protocol 1 with the address and directory upper-cased: \\files\scan
    // becomes \\FILES\SCAN and in/box becomes IN/BOX.
    void smbStoresUpperCaseAndSwitchingEmptiesAddresses()
    {
        auto dlg = open(240);
        QVERIFY(dlg);
        dlg->SetDlgItemText(IDC_RSDSTS_FTP_ADDRESS, QStringLiteral("ftp.example.com"));
        Click(*dlg, IDC_RSDSTS_SMB);
        QCOMPARE(dlg->GetDlgItemText(IDC_RSDSTS_FTP_ADDRESS), QString());
        QVERIFY(!dlg->IsShown(IDC_RSDSTS_PORT));
        QCOMPARE(dlg->GetDlgItemText(IDC_RSDSTS_SERVER_FRAME), StringByKey(QStringLiteral("STR_DLG_RSDSTS_TXT_SMB")));
        dlg->SetDlgItemText(IDC_RSDSTS_ADDRESS, QStringLiteral("\\\\files\\scan"));
        dlg->SetDlgItemText(IDC_RSDSTS_DIRECTORY, QStringLiteral("in/box"));
        QVERIFY(dlg->grab().save(QString::fromUtf8(QNK_BINARY_DIR) + QStringLiteral("/server_dest_editor_smb.png")));
        dlg->SendCommand(IDC_RSDSTS_OK);
        QCOMPARE(dlg->ModalResult(), IDOK);
        QCOMPARE(dlg->entry().m_nProtocol, 1);
        QCOMPARE(dlg->entry().m_strAddress, QStringLiteral("\\\\FILES\\SCAN"));
        QCOMPARE(dlg->entry().m_strDirectory, QStringLiteral("IN/BOX"));
    }

    void existingEntryLoadsAndAnonymousAccountGetsItsTexts()
    {
        // Entry 223 is the SMB destination from SmbEntry. Entry 224 is an FTP copy with an
        // anonymous account, a left-over user text and a reserved value of 7, to show what loading
        // keeps and what OK replaces.
        m_lists.m_vecServerDest.push_back(SmbEntry(223));
        CServerDestEntry ftp = SmbEntry(224);
        ftp.m_nProtocol = 0;
        ftp.m_nPort = 2121;
        ftp.m_bPassive = 1;
        ftp.m_strAddress = QStringLiteral("10.0.0.1");
        ftp.m_strDirectory = QString(130, u'x');  // too long for FTP: shown empty
        ftp.m_nAccount = 0;
        ftp.m_strUser = QStringLiteral("left over");
        ftp.m_nReserved = 7;
        m_lists.m_vecServerDest.push_back(ftp);

        auto smb = open(223);
        QVERIFY(smb->EditsExisting());
        QVERIFY(smb->IsDlgButtonChecked(IDC_RSDSTS_SMB));
        QCOMPARE(smb->GetDlgItemText(IDC_RSDSTS_NAME), QStringLiteral("Office share"));
        QCOMPARE(smb->GetDlgItemText(IDC_RSDSTS_ADDRESS), QStringLiteral("\\\\SERVER\\SCANS"));
        QCOMPARE(smb->GetDlgItemText(IDC_RSDSTS_USER), QStringLiteral("scanner"));
        QCOMPARE(Selected(*smb, IDC_RSDSTS_FORMAT), 2);
        QCOMPARE(Selected(*smb, IDC_RSDSTS_SCAN_AREA), 5);
        // The title of an existing destination carries its number.
        QVERIFY(smb->windowTitle().contains(QStringLiteral("223")));

        qnk::MessageBoxScript boxes;
        auto dlg = open(224);
        QVERIFY(dlg->EditsExisting());
        QCOMPARE(dlg->GetDlgItemText(IDC_RSDSTS_FTP_ADDRESS), QStringLiteral("10.0.0.1"));
        QCOMPARE(dlg->GetDlgItemText(IDC_RSDSTS_PORT), QStringLiteral("2121"));
        QVERIFY(dlg->IsDlgButtonChecked(IDC_RSDSTS_PASSIVE));
        // The 130-character directory is shown empty, yet OK raises no message. An empty directory
        // is refused only for SMB, as the FTP rows that pass with no directory show.
        QCOMPARE(dlg->GetDlgItemText(IDC_RSDSTS_DIRECTORY), QString());
        QVERIFY(dlg->grab().save(QString::fromUtf8(QNK_BINARY_DIR) + QStringLiteral("/server_dest_editor_ftp.png")));
        dlg->SendCommand(IDC_RSDSTS_OK);
        QVERIFY(boxes.records().empty());
        QCOMPARE(dlg->entry().m_nPort, 2121);
        // m_nReserved comes back as loaded, 7, while the anonymous account replaces the left-over
        // user text with the anonymous texts.
        QCOMPARE(dlg->entry().m_nReserved, 7);
        QCOMPARE(dlg->entry().m_strUser, QStringLiteral("Anonymous"));
        QCOMPARE(dlg->entry().m_strPassword, QStringLiteral("varno"));
        // The dialog never writes the lists itself.
        QCOMPARE(m_lists.m_vecServerDest[1].m_strUser, QStringLiteral("left over"));
    }

    // Cancel ends with IDCANCEL, and the lists stay empty; the typed address goes nowhere.
    void cancelHandsOutNothing()
    {
        auto dlg = open(250);
        dlg->SetDlgItemText(IDC_RSDSTS_FTP_ADDRESS, QStringLiteral("x.example.com"));
        dlg->SendCommand(IDC_RSDSTS_CANCEL);
        QCOMPARE(dlg->ModalResult(), IDCANCEL);
        QVERIFY(m_lists.m_vecServerDest.empty());
    }
};

QTEST_MAIN(ServerDestEditorTest)
#include "server_dest_editor_qtest.moc"
