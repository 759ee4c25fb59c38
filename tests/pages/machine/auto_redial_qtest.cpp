// The auto redial page: the limits of the fax country and the device's switch byte at every load
// (the byte repaired where a field is out of range), the range labels through the safe
// formatter, the checks of both edits, every item from the store to its control and back, and the
// rows only service-man variants show.
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "mainwnd/main_window_rig.h"
#include "support/page_probe.h"
#include "pages/machine/auto_redial_dlg.h"
#include "pages/machine/auto_redial_tables.h"
#include "support/scratch_text_table.h"

using namespace qnk::test;

namespace {

constexpr const char* kSection = "AUTO_REDIAL_DLG";

void SetEdit(CAutoRedialDlg& page, int id, const QString& text)
{
    page.GetDlgItemAs<QLineEdit>(id)->setText(text);
}

}  // namespace

class AutoRedialTest : public QObject {
    Q_OBJECT

    qnk::MessageBoxScript m_boxes;  // no box may wait for an answer

private Q_SLOTS:
    void init() { QVERIFY(StartPageCase({})); }
    void cleanup() { ResetProgramState(); }

    // Country and switch byte -> the limits, the byte the device gets back, the range labels.
    void limitsAndTheRepairedByteAtLoad_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("maxTimes");
        QTest::addColumn<int>("minInterval");
        QTest::addColumn<int>("repaired");
        QTest::newRow("country 1, both fields 0") << 1 << 0x00 << 2 << 2 << 0x22;
        QTest::newRow("device fields win over country 6") << 6 << 0x35 << 5 << 3 << 0x35;
        QTest::newRow("no interval, 11 redials") << 39 << 0x8B << 10 << 2 << 0x2A;
        QTest::newRow("sample device") << 39 << 0x2A << 10 << 2 << 0x2A;
    }
    void limitsAndTheRepairedByteAtLoad()
    {
        QFETCH(int, country);
        QFETCH(int, byte);
        QFETCH(int, maxTimes);
        QFETCH(int, minInterval);
        QFETCH(int, repaired);
        Store("USER_SET_DLG", "USER_FAX_PTT_SET", country);
        theApp.m_abySwitch[kRedialSwitchByte] = static_cast<std::uint8_t>(byte);
        const std::uint8_t before29 = theApp.m_abySwitch[29];
        const std::uint8_t before31 = theApp.m_abySwitch[31];
        ShownPage<CAutoRedialDlg> page;
        QVERIFY(page.created);
        QCOMPARE(page->m_nMaxRedialTimes, maxTimes);
        QCOMPARE(page->m_nMinRedialInterval, minInterval);
        QCOMPARE(int(theApp.m_abySwitch[kRedialSwitchByte]), repaired);
        QCOMPARE(theApp.m_abySwitch[29], before29);
        QCOMPARE(theApp.m_abySwitch[31], before31);
        QCOMPARE(page->GetDlgItemText(IDC_ARS_REDIAL_TIMES_RANGE), QStringLiteral("times (1-%1)").arg(maxTimes));
        QCOMPARE(page->GetDlgItemText(IDC_ARS_INTERVAL_RANGE), QStringLiteral("minutes (%1-99)").arg(minInterval));
    }

    // The limits are taken again at every load (a download from another device, an opened file).
    void limitsFollowTheNextLoad()
    {
        theApp.m_abySwitch[kRedialSwitchByte] = 0x35;
        ShownPage<CAutoRedialDlg> page;
        QCOMPARE(page->m_nMaxRedialTimes, 5);
        theApp.m_abySwitch[kRedialSwitchByte] = 0x19;
        page->LoadSettings();
        QCOMPARE(page->m_nMaxRedialTimes, 9);
        QCOMPARE(page->m_nMinRedialInterval, 1);
        QCOMPARE(page->GetDlgItemText(IDC_ARS_REDIAL_TIMES_RANGE), QStringLiteral("times (1-9)"));
    }

    // A format text from the table fills its one number and nothing else: a stray "%n" or a
    // second placeholder stays as it stands, and the label keeps at most 63 characters.
    void rangeLabelsTakeTheTableTextsSafely()
    {
        QTemporaryDir dir;
        const QByteArray long70(70, 'x');
        ClearStringTableForTest();
        QCOMPARE(LoadScratchTextTable(dir, "STR_ARS_TXT_REDIAL_TIMES_TIME_1_10=%n at most %d of %s, 100%%\n"
                                           "STR_ARS_TXT_INTERVAL_MINUTES_1_99=%i" + long70 + "\n"),
                 0);
        theApp.m_abySwitch[kRedialSwitchByte] = 0x37;
        ShownPage<CAutoRedialDlg> page;
        QVERIFY(page.created);
        QCOMPARE(page->GetDlgItemText(IDC_ARS_REDIAL_TIMES_RANGE), QStringLiteral("%n at most 7 of %s, 100%"));
        const QString interval = page->GetDlgItemText(IDC_ARS_INTERVAL_RANGE);
        QCOMPARE(interval.size(), 63);
        QVERIFY(interval.startsWith(QStringLiteral("3xxx")));
    }

    // The checks under the limits 1..5 redials and 3..99 minutes (switch byte 0x35); a failure
    // stores nothing and names its edit.
    void editChecks_data()
    {
        QTest::addColumn<QString>("times");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<int>("failing");  // -1: accepted
        QTest::newRow("both at their limits") << "5" << "3" << -1;
        QTest::newRow("lowest redials, longest interval") << "1" << "99" << -1;
        QTest::newRow("leading zero") << "05" << "03" << -1;
        QTest::newRow("no redials") << "0" << "10" << IDC_ARS_REDIAL_TIMES;
        QTest::newRow("above the device's largest") << "6" << "10" << IDC_ARS_REDIAL_TIMES;
        QTest::newRow("empty redials") << "" << "10" << IDC_ARS_REDIAL_TIMES;
        QTest::newRow("letters in redials") << "4a" << "10" << IDC_ARS_REDIAL_TIMES;
        QTest::newRow("both wrong: redials first") << "9" << "1" << IDC_ARS_REDIAL_TIMES;
        QTest::newRow("below the smallest interval") << "2" << "2" << IDC_ARS_INTERVAL;
        QTest::newRow("interval 100") << "2" << "100" << IDC_ARS_INTERVAL;
        QTest::newRow("empty interval") << "2" << "" << IDC_ARS_INTERVAL;
        QTest::newRow("sign in interval") << "2" << "-5" << IDC_ARS_INTERVAL;
    }
    void editChecks()
    {
        QFETCH(QString, times);
        QFETCH(QString, interval);
        QFETCH(int, failing);
        theApp.m_abySwitch[kRedialSwitchByte] = 0x35;
        Store(kSection, "AUTO_REDIAL_NUMBER_OF_TIME", 4);
        Store(kSection, "AUTO_REDIAL_WAIT_TIME", 50);
        ShownPage<CAutoRedialDlg> page;
        SetEdit(*page, IDC_ARS_REDIAL_TIMES, times);
        SetEdit(*page, IDC_ARS_INTERVAL, interval);
        int failingId = 0;
        const QnkResult code = page.Save(&failingId);
        QCOMPARE(failingId, failing);
        QCOMPARE(page->m_nFailCtrlId, failing);
        if (failing == -1) {
            QCOMPARE(code, QNK_OK);
            QCOMPARE(Stored(kSection, "AUTO_REDIAL_NUMBER_OF_TIME"), times.toInt());
            QCOMPARE(Stored(kSection, "AUTO_REDIAL_WAIT_TIME"), interval.toInt());
        } else {
            QCOMPARE(code, E_INVALID_RANGE_VALUE);
            QCOMPARE(Stored(kSection, "AUTO_REDIAL_NUMBER_OF_TIME"), 4);
            QCOMPARE(Stored(kSection, "AUTO_REDIAL_WAIT_TIME"), 50);
        }
    }

    // Stored value -> control -> stored value.
    void itemsLoadAndStore_data()
    {
        AddLoadStoreColumns<QString>();  // the state: an edit's text, or "1" for the radio checked
        QTest::newRow("redials") << "AUTO_REDIAL_NUMBER_OF_TIME" << 7 << IDC_ARS_REDIAL_TIMES << "7" << 7;
        QTest::newRow("interval") << "AUTO_REDIAL_WAIT_TIME" << 42 << IDC_ARS_INTERVAL << "42" << 42;
        QTest::newRow("confirm on") << "AUTO_REDIAL_CONF_FAX_NUM" << 1 << IDC_ARS_CONF_FAX_NUM_ON << "1" << 1;
        QTest::newRow("confirm off") << "AUTO_REDIAL_CONF_FAX_NUM" << 0 << IDC_ARS_CONF_FAX_NUM_OFF << "1" << 0;
        QTest::newRow("confirm 7 is off") << "AUTO_REDIAL_CONF_FAX_NUM" << 7 << IDC_ARS_CONF_FAX_NUM_OFF << "1" << 0;
        QTest::newRow("dial tone on") << "AUTO_REDIAL_DETECT_DIAL_TONE" << 1 << IDC_ARS_DETECT_DIAL_TONE_ON << "1" << 1;
        QTest::newRow("dial tone 2 is off") << "AUTO_REDIAL_DETECT_DIAL_TONE" << 2 << IDC_ARS_DETECT_DIAL_TONE_OFF << "1" << 0;
    }
    void itemsLoadAndStore()
    {
        QFETCH(QString, item);
        QFETCH(int, stored);
        QFETCH(int, control);
        QFETCH(QString, state);
        QFETCH(int, storedBack);
        SetSettingInt(QString::fromLatin1(kSection), item, stored);
        ShownPage<CAutoRedialDlg> page;
        QVERIFY(page.created);
        if (page->GetDlgItemAs<QLineEdit>(control))
            QCOMPARE(page->GetDlgItemText(control), state);
        else
            QCOMPARE(QString::number(ControlState(*page, control)), state);
        QCOMPARE(page.Save(), QNK_OK);
        QCOMPARE(GetSettingInt(QString::fromLatin1(kSection), item), storedBack);
    }

    // Without service-man mode only the two edits and their labels show; the radio items go back
    // as loaded.
    void radioRowsOnlyInServiceManVariants_data()
    {
        QTest::addColumn<unsigned>("mask");
        QTest::addColumn<QString>("radioRows");
        QTest::newRow("0x400") << 0x400u << "se";
        QTest::newRow("0x800") << 0x800u << "--";
    }
    void radioRowsOnlyInServiceManVariants()
    {
        QFETCH(unsigned, mask);
        QFETCH(QString, radioRows);
        QVERIFY(StartPageCase({.variantMask = mask}));
        Store(kSection, "AUTO_REDIAL_CONF_FAX_NUM", 1);
        Store(kSection, "AUTO_REDIAL_DETECT_DIAL_TONE", 1);
        ShownPage<CAutoRedialDlg> page;
        QVERIFY(page.created);
        for (int id : {IDC_ARS_AUTO_REDIAL_FRAME, IDC_ARS_CONF_FAX_NUM_FRAME, IDC_ARS_CONF_FAX_NUM_ON,
                       IDC_ARS_CONF_FAX_NUM_OFF, IDC_ARS_DETECT_DIAL_TONE_FRAME, IDC_ARS_DETECT_DIAL_TONE_ON,
                       IDC_ARS_DETECT_DIAL_TONE_OFF})
            QCOMPARE(ShowEnable(*page, id), radioRows);
        for (int id : {IDC_ARS_REDIAL_TIMES_LABEL, IDC_ARS_REDIAL_TIMES, IDC_ARS_REDIAL_TIMES_RANGE,
                       IDC_ARS_INTERVAL_LABEL, IDC_ARS_INTERVAL, IDC_ARS_INTERVAL_RANGE})
            QCOMPARE(ShowEnable(*page, id), QString("se"));
        QCOMPARE(page.Save(), QNK_OK);
        QCOMPARE(Stored(kSection, "AUTO_REDIAL_CONF_FAX_NUM"), 1);
        QCOMPARE(Stored(kSection, "AUTO_REDIAL_DETECT_DIAL_TONE"), 1);
    }

    // Each edit takes two digits by typing.
    void editsTakeTwoDigits()
    {
        ShownPage<CAutoRedialDlg> page;
        for (int id : {IDC_ARS_REDIAL_TIMES, IDC_ARS_INTERVAL}) {
            auto* edit = page->GetDlgItemAs<QLineEdit>(id);
            edit->clear();
            QTest::keyClicks(edit, QStringLiteral("-4x56"));
            QCOMPARE(edit->text(), QStringLiteral("45"));
        }
    }

    void screenshot()
    {
        ShownPage<CAutoRedialDlg> page;
        ExpectReadableAndSave(*page, QStringLiteral("auto_redial"), EditTexts::LeftOut);
    }
};

QTEST_MAIN(AutoRedialTest)
#include "auto_redial_qtest.moc"
