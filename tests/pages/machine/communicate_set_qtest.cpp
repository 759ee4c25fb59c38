// The communication settings page: the dialling radios each dial mode offers and how tone, pulse
// and the pulse rate load and store under it; every other item from the store to its control and
// back; the TEL/FAX rows by fax country; the PBX prefix, its enabling and its check.
#include <QLineEdit>
#include <QtTest>

#include "mainwnd/main_window_rig.h"
#include "support/page_probe.h"
#include "pages/machine/communicate_set_dlg.h"
#include "pages/machine/communicate_set_tables.h"

using namespace qnk::test;

namespace {

constexpr const char* kSection = "COMMUNICATE_SET_DLG";

QLineEdit* Prefix(CCommunicateSetDlg& page)
{
    return page.GetDlgItemAs<QLineEdit>(IDC_CS_PBX_PREFIX);
}

void SetPrefixSetting(const QString& text)
{
    SetSettingString(QString::fromLatin1(kSection), QStringLiteral("COMM_SET_PSTN_PBX"), text);
}
QString PrefixSetting()
{
    return GetSettingString(QString::fromLatin1(kSection), QStringLiteral("COMM_SET_PSTN_PBX"));
}

}  // namespace

class CommunicateSetTest : public QObject {
    Q_OBJECT

    qnk::MessageBoxScript m_boxes;  // no box may wait for an answer

private Q_SLOTS:
    void init() { QVERIFY(StartPageCase({})); }
    void cleanup() { ResetProgramState(); }

    // Which dialling radios each dial mode shows and lets the user choose.
    void diallingRadiosFollowTheDialMode_data()
    {
        QTest::addColumn<int>("dialMode");
        QTest::addColumn<QStringList>("states");  // tone, 10PPS, 20PPS, pulse
        QTest::newRow("1: tone and both rates") << 1 << QStringList{"se", "se", "se", "--"};
        QTest::newRow("2: tone and pulse") << 2 << QStringList{"se", "--", "--", "se"};
        QTest::newRow("3: tone and pulse") << 3 << QStringList{"se", "--", "--", "se"};
        QTest::newRow("0: nothing to choose") << 0 << QStringList{"s-", "s-", "s-", "--"};
    }
    void diallingRadiosFollowTheDialMode()
    {
        QFETCH(int, dialMode);
        QFETCH(QStringList, states);
        theApp.m_nDialMode = dialMode;
        ShownPage<CCommunicateSetDlg> page;
        QVERIFY(page.created);
        const int ids[] = {IDC_CS_TONE, IDC_CS_PULSE_10PPS, IDC_CS_PULSE_20PPS, IDC_CS_PULSE};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(ShowEnable(*page, ids[i]), states[i]);
        // A later download with another dial mode: the rows follow it.
        theApp.m_nDialMode = dialMode == 1 ? 2 : 1;
        page->LoadSettings();
        QCOMPARE(ShowEnable(*page, IDC_CS_PULSE), QString(dialMode == 1 ? "se" : "--"));
    }

    // Stored tone/pulse and rate -> the radio checked -> (a user's choice) -> what is stored.
    void toneAndPulseLoadAndStoreByDialMode_data()
    {
        QTest::addColumn<int>("dialMode");
        QTest::addColumn<int>("tone");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("click");  // 0: the user chooses nothing
        QTest::addColumn<int>("checked");
        QTest::addColumn<int>("storedTone");
        QTest::addColumn<int>("storedRate");
        QTest::newRow("1 tone") << 1 << 0 << 1 << 0 << IDC_CS_TONE << 0 << 1;
        QTest::newRow("1 pulse 10PPS") << 1 << 1 << 0 << 0 << IDC_CS_PULSE_10PPS << 1 << 0;
        QTest::newRow("1 pulse 20PPS") << 1 << 1 << 1 << 0 << IDC_CS_PULSE_20PPS << 1 << 1;
        QTest::newRow("1 rate 5 is 20PPS") << 1 << 1 << 5 << 0 << IDC_CS_PULSE_20PPS << 1 << 1;
        QTest::newRow("1 tone 7 is pulse") << 1 << 7 << 0 << 0 << IDC_CS_PULSE_10PPS << 1 << 0;
        QTest::newRow("1 20PPS, user picks 10PPS") << 1 << 1 << 1 << IDC_CS_PULSE_10PPS << IDC_CS_PULSE_10PPS << 1 << 0;
        QTest::newRow("1 tone, user picks 20PPS") << 1 << 0 << 0 << IDC_CS_PULSE_20PPS << IDC_CS_PULSE_20PPS << 1 << 1;
        QTest::newRow("1 10PPS, user picks tone") << 1 << 1 << 0 << IDC_CS_TONE << IDC_CS_TONE << 0 << 0;
        QTest::newRow("2 pulse keeps the rate") << 2 << 1 << 1 << 0 << IDC_CS_PULSE << 1 << 1;
        QTest::newRow("3 pulse keeps the rate") << 3 << 1 << 0 << 0 << IDC_CS_PULSE << 1 << 0;
        QTest::newRow("2 tone, user picks pulse") << 2 << 0 << 1 << IDC_CS_PULSE << IDC_CS_PULSE << 1 << 1;
        QTest::newRow("2 pulse, user picks tone") << 2 << 1 << 0 << IDC_CS_TONE << IDC_CS_TONE << 0 << 0;
        QTest::newRow("0 pulse written back") << 0 << 1 << 0 << 0 << IDC_CS_PULSE_10PPS << 1 << 0;
        QTest::newRow("0 tone written back") << 0 << 0 << 1 << 0 << IDC_CS_TONE << 0 << 1;
    }
    void toneAndPulseLoadAndStoreByDialMode()
    {
        QFETCH(int, dialMode);
        QFETCH(int, tone);
        QFETCH(int, rate);
        QFETCH(int, click);
        QFETCH(int, checked);
        QFETCH(int, storedTone);
        QFETCH(int, storedRate);
        theApp.m_nDialMode = dialMode;
        Store(kSection, "COMM_SET_TONE_PULSE", tone);
        Store(kSection, "COMM_SET_PULSE", rate);
        ShownPage<CCommunicateSetDlg> page;
        QVERIFY(page.created);
        if (click)
            page.Click(click);
        for (int id : {IDC_CS_TONE, IDC_CS_PULSE_10PPS, IDC_CS_PULSE_20PPS, IDC_CS_PULSE})
            QCOMPARE(ControlState(*page, id), id == checked ? 1 : 0);
        QCOMPARE(page.Save(), QNK_OK);
        QCOMPARE(Stored(kSection, "COMM_SET_TONE_PULSE"), storedTone);
        QCOMPARE(Stored(kSection, "COMM_SET_PULSE"), storedRate);
    }

    // Every other item: stored value -> control -> stored value, the out-of-range values included.
    void itemsLoadAndStore_data()
    {
        AddLoadStoreColumns();
        QTest::newRow("monitor high") << "COMM_SET_LINE_MONITOR" << 0 << IDC_CS_LINE_MONITOR_HIGH << 1 << 0;
        QTest::newRow("monitor low") << "COMM_SET_LINE_MONITOR" << 1 << IDC_CS_LINE_MONITOR_LOW << 1 << 1;
        QTest::newRow("monitor off") << "COMM_SET_LINE_MONITOR" << 2 << IDC_CS_LINE_MONITOR_OFF << 1 << 2;
        QTest::newRow("monitor 9 is off") << "COMM_SET_LINE_MONITOR" << 9 << IDC_CS_LINE_MONITOR_OFF << 1 << 2;
        QTest::newRow("PSTN") << "COMM_SET_PSTN_PBX" << 0 << IDC_CS_PSTN << 1 << 0;
        QTest::newRow("PBX") << "COMM_SET_PSTN_PBX" << 1 << IDC_CS_PBX << 1 << 1;
        QTest::newRow("4 is PBX") << "COMM_SET_PSTN_PBX" << 4 << IDC_CS_PBX << 1 << 1;
        QTest::newRow("TEL/FAX off") << "COMM_SET_TEL_FAXMODE" << 0 << IDC_CS_TEL_FAX_MODE << 0 << 0;
        QTest::newRow("TEL/FAX on") << "COMM_SET_TEL_FAXMODE" << 1 << IDC_CS_TEL_FAX_MODE << 1 << 1;
        QTest::newRow("TEL/FAX 3 is on") << "COMM_SET_TEL_FAXMODE" << 3 << IDC_CS_TEL_FAX_MODE << 1 << 1;
        QTest::newRow("answering off") << "COMM_SET_ANSWER_MACHINE" << 0 << IDC_CS_ANSWER_MACHINE << 0 << 0;
        QTest::newRow("answering -1 is on") << "COMM_SET_ANSWER_MACHINE" << -1 << IDC_CS_ANSWER_MACHINE << 1 << 1;
        QTest::newRow("ring-back 20 s") << "COMM_SET_RBT_SIGNAL_TIME" << 3 << IDC_CS_RBT_SIGNAL_TIME << 3 << 3;
        QTest::newRow("ring-back 240 s") << "COMM_SET_RBT_SIGNAL_TIME" << 11 << IDC_CS_RBT_SIGNAL_TIME << 11 << 11;
        QTest::newRow("ring-back 12 is 5 s") << "COMM_SET_RBT_SIGNAL_TIME" << 12 << IDC_CS_RBT_SIGNAL_TIME << 0 << 0;
        QTest::newRow("ring-back -1 is 5 s") << "COMM_SET_RBT_SIGNAL_TIME" << -1 << IDC_CS_RBT_SIGNAL_TIME << 0 << 0;
    }
    void itemsLoadAndStore()
    {
        Store("USER_SET_DLG", "USER_FAX_PTT_SET", kTelFaxModeCountry);
        RunLoadStoreRow<CCommunicateSetDlg>(kSection);
    }

    // The ring-back combo offers the twelve times in order.
    void ringBackTimesInOrder()
    {
        ShownPage<CCommunicateSetDlg> page;
        auto* combo = page->GetDlgItemAs<QComboBox>(IDC_CS_RBT_SIGNAL_TIME);
        QVERIFY(combo);
        QCOMPARE(combo->count(), 12);
        QCOMPARE(combo->itemText(0), StringByKey(QStringLiteral("STR_CS_CMB_RBT_SIGNAL_TIME_5SEC")));
        QCOMPARE(combo->itemText(11), StringByKey(QStringLiteral("STR_CS_CMB_RBT_SIGNAL_TIME_240SEC")));
        QCOMPARE(combo->itemData(6).toInt(), 6);
    }

    // The TEL/FAX rows exist only on country 19's lines; elsewhere they are hidden and their values
    // go back as loaded.
    void telFaxRowsByFaxCountry_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("state");
        QTest::newRow("19") << 19 << "se";
        QTest::newRow("10") << 10 << "--";
        QTest::newRow("39") << 39 << "--";
    }
    void telFaxRowsByFaxCountry()
    {
        QFETCH(int, country);
        QFETCH(QString, state);
        Store("USER_SET_DLG", "USER_FAX_PTT_SET", country);
        Store(kSection, "COMM_SET_TEL_FAXMODE", 1);
        Store(kSection, "COMM_SET_ANSWER_MACHINE", 1);
        Store(kSection, "COMM_SET_RBT_SIGNAL_TIME", 5);
        ShownPage<CCommunicateSetDlg> page;
        QVERIFY(page.created);
        for (int id : {IDC_CS_TEL_FAX_MODE, IDC_CS_RBT_SIGNAL_TIME_LABEL, IDC_CS_RBT_SIGNAL_TIME, IDC_CS_ANSWER_MACHINE})
            QCOMPARE(ShowEnable(*page, id), state);
        QCOMPARE(page.Save(), QNK_OK);
        QCOMPARE(Stored(kSection, "COMM_SET_TEL_FAXMODE"), 1);
        QCOMPARE(Stored(kSection, "COMM_SET_ANSWER_MACHINE"), 1);
        QCOMPARE(Stored(kSection, "COMM_SET_RBT_SIGNAL_TIME"), 5);
    }

    // The prefix label and edit are enabled only while PBX is chosen, at load and by the user.
    void prefixEnabledOnlyForPbx()
    {
        Store(kSection, "COMM_SET_PSTN_PBX", 0);
        ShownPage<CCommunicateSetDlg> page;
        QCOMPARE(ShowEnable(*page, IDC_CS_PBX_PREFIX_LABEL), QString("s-"));
        QCOMPARE(ShowEnable(*page, IDC_CS_PBX_PREFIX), QString("s-"));
        page.Click(IDC_CS_PBX);
        QCOMPARE(ShowEnable(*page, IDC_CS_PBX_PREFIX_LABEL), QString("se"));
        QCOMPARE(ShowEnable(*page, IDC_CS_PBX_PREFIX), QString("se"));
        page.Click(IDC_CS_PSTN);
        QCOMPARE(ShowEnable(*page, IDC_CS_PBX_PREFIX), QString("s-"));
        Store(kSection, "COMM_SET_PSTN_PBX", 1);
        page->LoadSettings();
        QCOMPARE(ShowEnable(*page, IDC_CS_PBX_PREFIX), QString("se"));
    }

    // The prefix is checked only on a PBX line; a failure stores nothing and names the edit.
    void prefixCheckedOnlyForPbx_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("code");
        QTest::newRow("PSTN letters") << 0 << "12a" << 0;
        QTest::newRow("PBX letters") << 1 << "12a" << int(E_INVALID_RANGE_VALUE);
        QTest::newRow("PBX blank") << 1 << "9 1" << int(E_INVALID_RANGE_VALUE);
        QTest::newRow("PBX digits") << 1 << "0123" << 0;
        QTest::newRow("PBX empty") << 1 << "" << 0;
    }
    void prefixCheckedOnlyForPbx()
    {
        QFETCH(int, line);
        QFETCH(QString, prefix);
        QFETCH(int, code);
        Store(kSection, "COMM_SET_PSTN_PBX", line);
        Store(kSection, "COMM_SET_LINE_MONITOR", 0);
        SetPrefixSetting(prefix);
        ShownPage<CCommunicateSetDlg> page;
        QCOMPARE(Prefix(*page)->text(), prefix);
        page.Click(IDC_CS_LINE_MONITOR_LOW);
        int failing = 0;
        QCOMPARE(page.Save(&failing), QnkResult(code));
        QCOMPARE(failing, code ? IDC_CS_PBX_PREFIX : -1);
        // A refused page stores nothing; an accepted one everything.
        QCOMPARE(Stored(kSection, "COMM_SET_LINE_MONITOR"), code ? 0 : 1);
        QCOMPARE(PrefixSetting(), prefix);
    }

    // A prefix the device character set cannot hold (pasted, then the line switched) is refused
    // on either line with the focus on the edit, rather than stored as the empty text the device
    // would keep of it; the stored prefix stays.
    void prefixTheDeviceCannotHoldIsRefused_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("typed");
        QTest::newRow("PSTN") << IDC_CS_PSTN << QStringLiteral("\u01009");
        QTest::newRow("PBX") << IDC_CS_PBX << QStringLiteral("\u01009");
        QTest::newRow("PSTN, at the end") << IDC_CS_PSTN << QStringLiteral("9\u4e2d");
    }
    void prefixTheDeviceCannotHoldIsRefused()
    {
        QFETCH(int, line);
        QFETCH(QString, typed);
        Store(kSection, "COMM_SET_PSTN_PBX", 1);
        SetPrefixSetting(QStringLiteral("81"));
        ShownPage<CCommunicateSetDlg> page;
        page->SetDlgItemText(IDC_CS_PBX_PREFIX, typed);
        page.Click(line);
        int failing = 0;
        QCOMPARE(page.Save(&failing), E_INVALID_RANGE_VALUE);
        QCOMPARE(failing, IDC_CS_PBX_PREFIX);
        QCOMPARE(PrefixSetting(), QStringLiteral("81"));
    }

    // Typing takes four digits; a longer prefix from the device is shown and stored whole.
    void prefixTypingIsLimitedButLoadedTextIsNot()
    {
        Store(kSection, "COMM_SET_PSTN_PBX", 1);
        SetPrefixSetting(QStringLiteral("123456"));
        ShownPage<CCommunicateSetDlg> page;
        QCOMPARE(Prefix(*page)->text(), QStringLiteral("123456"));
        QCOMPARE(page.Save(), QNK_OK);
        QCOMPARE(PrefixSetting(), QStringLiteral("123456"));
        Prefix(*page)->clear();
        QTest::keyClicks(Prefix(*page), QStringLiteral("9x87654"));
        QCOMPARE(Prefix(*page)->text(), QStringLiteral("9876"));
        QCOMPARE(page.Save(), QNK_OK);
        QCOMPARE(PrefixSetting(), QStringLiteral("9876"));
    }

    // With every row shown: one dialling layout per kind of dial mode.
    void screenshot_data()
    {
        QTest::addColumn<int>("dialMode");
        QTest::newRow("rates") << 1;
        QTest::newRow("pulse") << 2;
    }
    void screenshot()
    {
        QFETCH(int, dialMode);
        theApp.m_nDialMode = dialMode;
        Store("USER_SET_DLG", "USER_FAX_PTT_SET", kTelFaxModeCountry);
        Store(kSection, "COMM_SET_PSTN_PBX", 1);
        ShownPage<CCommunicateSetDlg> page;
        ExpectReadableAndSave(*page, QStringLiteral("communication_dial_mode_%1").arg(dialMode), EditTexts::LeftOut);
    }
};

QTEST_MAIN(CommunicateSetTest)
#include "communicate_set_qtest.moc"
