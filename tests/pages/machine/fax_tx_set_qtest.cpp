// The fax transmission page: every item from the store to its control and back (the values out of
// range included), the quality choices, and the header box that only devices with the header
// option show.
#include <QComboBox>
#include <QSlider>
#include <QtTest>

#include "mainwnd/main_window_rig.h"
#include "support/page_probe.h"
#include "pages/machine/fax_tx_set_dlg.h"
#include "pages/machine/fax_tx_set_tables.h"

using namespace qnk::test;

namespace {

constexpr const char* kSection = "FAX_TX_SET_DLG";

void SetHeaderOption(bool present)
{
    if (present)
        theApp.m_abySwitch[1] |= 0x20;
    else
        theApp.m_abySwitch[1] &= static_cast<std::uint8_t>(~0x20);
}

}  // namespace

class FaxTxSetTest : public QObject {
    Q_OBJECT

    qnk::MessageBoxScript m_boxes;  // no box may wait for an answer

private Q_SLOTS:
    void init()
    {
        QVERIFY(StartPageCase({}));
        SetHeaderOption(true);
    }
    void cleanup() { ResetProgramState(); }

    // Stored value -> control -> stored value.
    void itemsLoadAndStore_data()
    {
        AddLoadStoreColumns();
        QTest::newRow("lightest") << "FAX_TX_OPERATION_DENSITY_LEVEL" << 0 << IDC_FTO_DENSITY << -1 << 0;
        QTest::newRow("middle") << "FAX_TX_OPERATION_DENSITY_LEVEL" << 1 << IDC_FTO_DENSITY << 0 << 1;
        QTest::newRow("darkest") << "FAX_TX_OPERATION_DENSITY_LEVEL" << 2 << IDC_FTO_DENSITY << 1 << 2;
        QTest::newRow("density 5 is the middle") << "FAX_TX_OPERATION_DENSITY_LEVEL" << 5 << IDC_FTO_DENSITY << 0 << 1;
        QTest::newRow("density -1 is the middle") << "FAX_TX_OPERATION_DENSITY_LEVEL" << -1 << IDC_FTO_DENSITY << 0 << 1;
        QTest::newRow("standard text") << "FAX_TX_OPERATION_QUALITY_PRIORITY" << 0 << IDC_FTO_QUALITY << 0 << 0;
        QTest::newRow("super fine text") << "FAX_TX_OPERATION_QUALITY_PRIORITY" << 2 << IDC_FTO_QUALITY << 2 << 2;
        QTest::newRow("super fine photo") << "FAX_TX_OPERATION_QUALITY_PRIORITY" << 6 << IDC_FTO_QUALITY << 6 << 6;
        QTest::newRow("quality 3 is standard") << "FAX_TX_OPERATION_QUALITY_PRIORITY" << 3 << IDC_FTO_QUALITY << 0 << 0;
        QTest::newRow("memory TX") << "FAX_TX_OPE_DEFAULT_TX" << 0 << IDC_FTO_MEMORY_TX << 1 << 0;
        QTest::newRow("ADF TX") << "FAX_TX_OPE_DEFAULT_TX" << 1 << IDC_FTO_ADF_TX << 1 << 1;
        QTest::newRow("default TX 7 is ADF") << "FAX_TX_OPE_DEFAULT_TX" << 7 << IDC_FTO_ADF_TX << 1 << 1;
        QTest::newRow("header on") << "FAX_TX_OPE_HEADER" << 1 << IDC_FTO_HEADER << 1 << 1;
        QTest::newRow("header off") << "FAX_TX_OPE_HEADER" << 0 << IDC_FTO_HEADER << 0 << 0;
        QTest::newRow("header 2 is off") << "FAX_TX_OPE_HEADER" << 2 << IDC_FTO_HEADER << 0 << 0;
    }
    void itemsLoadAndStore() { RunLoadStoreRow<CFaxTxSetDlg>(kSection); }

    // The slider runs -1..+1 and the quality list has six rows, without a value 3.
    void controlsOfferTheDevicesChoices()
    {
        ShownPage<CFaxTxSetDlg> page;
        auto* slider = page->GetDlgItemAs<QSlider>(IDC_FTO_DENSITY);
        QCOMPARE(slider->minimum(), -1);
        QCOMPARE(slider->maximum(), 1);
        auto* combo = page->GetDlgItemAs<QComboBox>(IDC_FTO_QUALITY);
        QCOMPARE(combo->count(), 6);
        QList<int> values;
        for (int i = 0; i < combo->count(); ++i)
            values << combo->itemData(i).toInt();
        QCOMPARE(values, (QList<int>{0, 1, 2, 4, 5, 6}));
        QCOMPARE(combo->itemText(3), StringByKey(QStringLiteral("STR_FTO_CMB_QUALITY_PRIORITY_STD_PHOTO")));
        // The user's moves are what is stored.
        slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        page.Click(IDC_FTO_MEMORY_TX);
        QCOMPARE(page.Save(), QNK_OK);
        QCOMPARE(Stored(kSection, "FAX_TX_OPERATION_DENSITY_LEVEL"), 2);
        QCOMPARE(Stored(kSection, "FAX_TX_OPE_DEFAULT_TX"), 0);
    }

    // Without the header option the box is hidden and disabled; what was loaded goes back
    // normalised (1 stays 1, anything else becomes 0). The next load follows the device again.
    void headerBoxFollowsTheDevice_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("storedBack");
        QTest::newRow("option, on") << true << 1 << "se" << 1;
        QTest::newRow("no option, on") << false << 1 << "--" << 1;
        QTest::newRow("no option, 4") << false << 4 << "--" << 0;
    }
    void headerBoxFollowsTheDevice()
    {
        QFETCH(bool, option);
        QFETCH(int, stored);
        QFETCH(QString, state);
        QFETCH(int, storedBack);
        SetHeaderOption(option);
        Store(kSection, "FAX_TX_OPE_HEADER", stored);
        ShownPage<CFaxTxSetDlg> page;
        QVERIFY(page.created);
        QCOMPARE(ShowEnable(*page, IDC_FTO_HEADER), state);
        QCOMPARE(page.Save(), QNK_OK);
        QCOMPARE(Stored(kSection, "FAX_TX_OPE_HEADER"), storedBack);
        SetHeaderOption(!option);
        page->LoadSettings();
        QCOMPARE(ShowEnable(*page, IDC_FTO_HEADER), QString(option ? "--" : "se"));
    }

    void screenshot()
    {
        ShownPage<CFaxTxSetDlg> page;
        ExpectReadableAndSave(*page, QStringLiteral("fax_transmit"), EditTexts::LeftOut);
    }
};

QTEST_MAIN(FaxTxSetTest)
#include "fax_tx_set_qtest.moc"
