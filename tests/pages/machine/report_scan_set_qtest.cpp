// The report and scan settings pages on their templates: every item from the setting store to
// the controls and back (with the values the pages normalise), the 600 DPI choice per variant,
// the sharpness label and the file-size list that works only while files are split.
#include <QtTest>

#include "model/report_scan_texts.h"
#include "pages/machine/report_set_dlg.h"
#include "pages/machine/scan_set_bindings.h"
#include "pages/machine/scan_set_dlg.h"
#include "support/page_probe.h"

using namespace qnk::test;

namespace {

constexpr const char* kReport = "REPORT_SET_DLG";
constexpr const char* kScan = "SCAN_SET_DLG";
// Every item of the scan section, handed to RunLoadStoreRow with each row of that page.
const char* const kScanItems[] = {
    "SCANNER_IMAGE_FORMAT",   "SCANNER_CODING_METHOD", "SCANNER_RESOLUTION", "SCANNER_QUALITY_PRIORITY",
    "SCANNER_START_KEY",      "SCANNER_DENSITY_LEVEL", "SCANNER_SHARPNESS_LEVEL", "SCANNER_FILE_SIZE",
    "SCANNER_SCAN_SIZE",      "SCANNER_FILE_SIZE_SPLIT",
};
const char* const kReportItems[] = {"REPORTING_ACTIVITY_REPORT", "REPORTING_TX_RESULT_REPORT",
                                    "REPORTING_RX_RESULT_REPORT"};

// The mask column comes first, ahead of the columns AddLoadStoreColumns adds; Row streams its
// values in the same order.
void AddRoundTripColumns()
{
    QTest::addColumn<uint>("mask");
    AddLoadStoreColumns();
}

// As the rows use them: stored is put in the store, ctrl is the control read back, state is its
// expected state, and saved is what storing must write.
void Row(const char* name, uint mask, const char* item, int stored, int ctrl, int state, int saved)
{
    QTest::newRow(name) << mask << QString::fromLatin1(item) << stored << ctrl << state << saved;
}

// Sets the row's variant before RunLoadStoreRow builds the page, so controls that depend on the
// variant, such as the 600 DPI radio, are in place.
template <class Page>
void RoundTrip(const char* section, std::span<const char* const> items)
{
    QFETCH(uint, mask);
    ResetForVariant(mask);
    RunLoadStoreRow<Page>(section, items);
}

}  // namespace

class ReportScanSetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Applies the application font and loads the English texts once for all tests.
    void initTestCase()
    {
        qnk::ApplyApplicationFont(*qApp);
        QVERIFY(LoadEnglishTextTable());
    }
    // Puts the variant back to 0x800 after each test.
    void cleanup() { ResetForVariant(0x800); }

    // ---- report page ------------------------------------------------------------------------
    void reportLoadThenStore_data()
    {
        AddRoundTripColumns();
        Row("activity on", 0x400, "REPORTING_ACTIVITY_REPORT", 1, 1812, 1, 1);
        Row("activity off", 0x400, "REPORTING_ACTIVITY_REPORT", 0, 1812, 0, 0);
        Row("activity unknown is on", 0x400, "REPORTING_ACTIVITY_REPORT", 2, 1812, 1, 1);
        Row("tx on", 0x400, "REPORTING_TX_RESULT_REPORT", 0, 1814, 0, 0);
        Row("tx on error", 0x400, "REPORTING_TX_RESULT_REPORT", 1, 1814, 1, 1);
        Row("tx off", 0x800, "REPORTING_TX_RESULT_REPORT", 2, 1814, 2, 2);
        Row("tx unknown is on", 0x400, "REPORTING_TX_RESULT_REPORT", -3, 1814, 0, 0);
        Row("rx on", 0x400, "REPORTING_RX_RESULT_REPORT", 0, 1816, 0, 0);
        Row("rx on error", 0x800, "REPORTING_RX_RESULT_REPORT", 1, 1816, 1, 1);
        Row("rx off", 0x400, "REPORTING_RX_RESULT_REPORT", 2, 1816, 2, 2);
        Row("rx unknown is on", 0x400, "REPORTING_RX_RESULT_REPORT", 3, 1816, 0, 0);
    }
    // The page's section and full item list; the row's mask picks the variant.
    void reportLoadThenStore() { RoundTrip<CReportSetDlg>(kReport, kReportItems); }

    // VerifyTemplateHasEveryControl first checks the template against the text table. Each combo
    // must then list its keys' texts in this order, and the activity label must show its key's
    // text.
    void reportOffersItsChoicesInOrder()
    {
        ResetForVariant(0x400);
        ShownPage<CReportSetDlg> page(kProbeWindow);
        VerifyTemplateHasEveryControl(*page, g_ReportSetTextItems);
        const std::pair<int, QStringList> combos[] = {
            {1812, {QStringLiteral("STR_REPORT_CMB_ACTIVITY_REPORT_ON"), QStringLiteral("STR_REPORT_CMB_ACTIVITY_REPORT_OFF")}},
            {1814,
             {QStringLiteral("STR_REPORT_CMB_TX_RESULT_REPORT_ON"), QStringLiteral("STR_REPORT_CMB_TX_RESULT_REPORT_ON_ERROR"),
              QStringLiteral("STR_REPORT_CMB_TX_RESULT_REPORT_OFF")}},
            {1816,
             {QStringLiteral("STR_REPORT_CMB_RX_RESULT_REPORT_ON"), QStringLiteral("STR_REPORT_CMB_RX_RESULT_REPORT_ON_ERROR"),
              QStringLiteral("STR_REPORT_CMB_RX_RESULT_REPORT_OFF")}},
        };
        for (const auto& [id, keys] : combos) {
            auto* combo = page->GetDlgItemAs<QComboBox>(id);
            QCOMPARE(combo->count(), keys.size());
            for (int i = 0; i < combo->count(); ++i)
                QCOMPARE(combo->itemText(i), StringByKey(keys[i]));
        }
        QCOMPARE(page->GetDlgItemText(1811), StringByKey(QStringLiteral("STR_REPORT_TXT_ACTIVITY_REPORT")));
    }

    void reportChoiceByTheUserIsStored()
    {
        ResetForVariant(0x400);
        ShownPage<CReportSetDlg> page(kProbeWindow);
        // Shown so the key click reaches the focused combo; End picks the last of tx's three
        // entries, which is stored as 2.
        page.window.show();
        auto* tx = page->GetDlgItemAs<QComboBox>(1814);
        tx->setFocus();
        QTest::keyClick(tx, Qt::Key_End);
        QCOMPARE(page->SaveSettings(nullptr), QNK_OK);
        QCOMPARE(Stored(kReport, "REPORTING_TX_RESULT_REPORT"), 2);
    }

    // ---- scan page --------------------------------------------------------------------------
    void scanLoadThenStore_data()
    {
        AddRoundTripColumns();
        Row("tiff", 0x400, "SCANNER_IMAGE_FORMAT", 0, 1711, 1, 0);
        Row("pdf", 0x400, "SCANNER_IMAGE_FORMAT", 1, 1712, 1, 1);
        Row("jpeg", 0x400, "SCANNER_IMAGE_FORMAT", 2, 1713, 1, 2);
        Row("format unknown", 0x400, "SCANNER_IMAGE_FORMAT", 9, 1711, 1, 0);
        Row("mh", 0x400, "SCANNER_CODING_METHOD", 0, 1715, 1, 0);
        Row("mr", 0x400, "SCANNER_CODING_METHOD", 1, 1716, 1, 1);
        Row("mmr", 0x400, "SCANNER_CODING_METHOD", 2, 1717, 1, 2);
        Row("coding unknown", 0x400, "SCANNER_CODING_METHOD", -1, 1715, 1, 0);
        Row("150 dpi", 0x400, "SCANNER_RESOLUTION", 0, 1720, 1, 0);
        Row("300 dpi", 0x400, "SCANNER_RESOLUTION", 1, 1721, 1, 1);
        Row("600 dpi where shown", 0x400, "SCANNER_RESOLUTION", 2, 1722, 1, 2);
        Row("600 dpi at 0x100", 0x100, "SCANNER_RESOLUTION", 2, 1722, 1, 2);
        Row("600 dpi at 0x200", 0x200, "SCANNER_RESOLUTION", 2, 1722, 1, 2);
        // At 0x800 the 600 DPI radio is absent, so a stored 2 loads as 150 DPI and is saved as 0.
        Row("600 dpi hidden reads 150", 0x800, "SCANNER_RESOLUTION", 2, 1720, 1, 0);
        Row("300 dpi at 0x800", 0x800, "SCANNER_RESOLUTION", 1, 1721, 1, 1);
        Row("resolution unknown", 0x400, "SCANNER_RESOLUTION", 3, 1720, 1, 0);
        Row("text", 0x400, "SCANNER_QUALITY_PRIORITY", 0, 1724, 1, 0);
        Row("photo", 0x400, "SCANNER_QUALITY_PRIORITY", 1, 1725, 1, 1);
        Row("mix", 0x400, "SCANNER_QUALITY_PRIORITY", 2, 1726, 1, 2);
        Row("quality unknown", 0x400, "SCANNER_QUALITY_PRIORITY", 5, 1724, 1, 0);
        Row("black and white", 0x400, "SCANNER_START_KEY", 0, 1742, 1, 0);
        Row("colour", 0x400, "SCANNER_START_KEY", 1, 1743, 1, 1);
        Row("start key unknown", 0x400, "SCANNER_START_KEY", 2, 1742, 1, 0);
        Row("density lightest", 0x400, "SCANNER_DENSITY_LEVEL", 0, 1729, -2, 0);
        Row("density darkest", 0x400, "SCANNER_DENSITY_LEVEL", 4, 1729, 2, 4);
        Row("density 3", 0x400, "SCANNER_DENSITY_LEVEL", 3, 1729, 1, 3);
        Row("density out of range", 0x400, "SCANNER_DENSITY_LEVEL", 5, 1729, 0, 2);
        Row("sharpness lowest", 0x400, "SCANNER_SHARPNESS_LEVEL", 0, 1733, -2, 0);
        Row("sharpness highest", 0x800, "SCANNER_SHARPNESS_LEVEL", 4, 1733, 2, 4);
        Row("sharpness out of range", 0x400, "SCANNER_SHARPNESS_LEVEL", -1, 1733, 0, 2);
        Row("1 MB", 0x400, "SCANNER_FILE_SIZE", 1, 1740, 1, 1);
        Row("10 MB", 0x400, "SCANNER_FILE_SIZE", 10, 1740, 10, 10);
        Row("file size unknown is 1 MB", 0x400, "SCANNER_FILE_SIZE", 11, 1740, 1, 1);
        Row("a4", 0x400, "SCANNER_SCAN_SIZE", 2, 1736, 2, 2);
        Row("statement", 0x400, "SCANNER_SCAN_SIZE", 24, 1736, 24, 24);
        Row("legal", 0x800, "SCANNER_SCAN_SIZE", 11, 1736, 11, 11);
        Row("custom reads a4", 0x400, "SCANNER_SCAN_SIZE", 39, 1736, 2, 2);
        Row("no split", 0x400, "SCANNER_FILE_SIZE_SPLIT", 0, 1738, 1, 0);
        Row("split", 0x400, "SCANNER_FILE_SIZE_SPLIT", 1, 1739, 1, 1);
        Row("split unknown", 0x400, "SCANNER_FILE_SIZE_SPLIT", 4, 1738, 1, 0);
    }
    void scanLoadThenStore() { RoundTrip<CScanSetDlg>(kScan, kScanItems); }

    // The 600 DPI radio is shown and enabled at 0x100, 0x200 and 0x400, and hidden and disabled at
    // 0x800.
    void scanShowsTheHighResolutionWhereTheVariantHasIt_data()
    {
        QTest::addColumn<uint>("mask");
        QTest::addColumn<bool>("shown");
        QTest::newRow("0x100") << 0x100u << true;
        QTest::newRow("0x200") << 0x200u << true;
        QTest::newRow("0x400") << 0x400u << true;
        QTest::newRow("0x800") << 0x800u << false;
    }
    void scanShowsTheHighResolutionWhereTheVariantHasIt()
    {
        QFETCH(uint, mask);
        QFETCH(bool, shown);
        ResetForVariant(mask);
        ShownPage<CScanSetDlg> page(kProbeWindow);
        QCOMPARE(page->IsShown(IDC_SS_RESOLUTION_600), shown);
        QCOMPARE(page->IsItemEnabled(IDC_SS_RESOLUTION_600), shown);
        // The low end label of the sharpness scale is never shown; every other row is.
        QVERIFY(!page->IsShown(IDC_SS_SHARPNESS_MIN));
        QVERIFY(!page->IsItemEnabled(IDC_SS_SHARPNESS_MIN));
        // Walks the text table up to its kDlgTextEnd row; every control it names, apart from the
        // two checked above, must be shown.
        for (const DlgTextItem* row = g_ScanSetTextItems; row->ctrlId != kDlgTextEnd; ++row) {
            if (row->ctrlId != IDC_SS_RESOLUTION_600 && row->ctrlId != IDC_SS_SHARPNESS_MIN)
                QVERIFY2(page->IsShown(row->ctrlId), qPrintable(QString::number(row->ctrlId)));
        }
    }

    void scanTemplateHasEveryControlTheTablesName()
    {
        ResetForVariant(0x400);
        ShownPage<CScanSetDlg> page(kProbeWindow);
        VerifyTemplateHasEveryControl(*page, g_ScanSetTextItems);
    }

    // A stored 0 shows -2, and two key presses bring the slider to 0, which is saved as 2. Loading
    // a stored 4 then shows 2, so the label follows a load as well as a key press.
    void scanSharpnessLabelShowsThePosition()
    {
        ResetForVariant(0x400);
        Store(kScan, "SCANNER_SHARPNESS_LEVEL", 0);
        ShownPage<CScanSetDlg> page(kProbeWindow);
        page.window.show();
        QCOMPARE(page->GetDlgItemText(IDC_SS_SHARPNESS_VALUE), QStringLiteral("-2"));
        auto* slider = page->GetDlgItemAs<QSlider>(IDC_SS_SHARPNESS_LEVEL);
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Up);
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(slider->value(), 0);
        QCOMPARE(page->GetDlgItemText(IDC_SS_SHARPNESS_VALUE), QStringLiteral("0"));
        QCOMPARE(page->SaveSettings(nullptr), QNK_OK);
        QCOMPARE(Stored(kScan, "SCANNER_SHARPNESS_LEVEL"), 2);
        Store(kScan, "SCANNER_SHARPNESS_LEVEL", 4);
        page->LoadSettings();
        QCOMPARE(page->GetDlgItemText(IDC_SS_SHARPNESS_VALUE), QStringLiteral("2"));
    }

    // With split off, the file size list is disabled yet keeps 4; the split radios switch it on
    // and off.
    void scanFileSizeWorksOnlyWhileSplit()
    {
        ResetForVariant(0x400);
        Store(kScan, "SCANNER_FILE_SIZE_SPLIT", 0);
        Store(kScan, "SCANNER_FILE_SIZE", 4);
        ShownPage<CScanSetDlg> page(kProbeWindow);
        // Disabled, the list keeps its selection, and it is still stored.
        QVERIFY(!page->IsItemEnabled(IDC_SS_FILE_SIZE));
        QCOMPARE(ControlState(*page, IDC_SS_FILE_SIZE), 4);
        page->GetDlgItemAs<QAbstractButton>(IDC_SS_FILE_SPLIT)->click();
        QVERIFY(page->IsItemEnabled(IDC_SS_FILE_SIZE));
        page->GetDlgItemAs<QAbstractButton>(IDC_SS_FILE_NO_SPLIT)->click();
        QVERIFY(!page->IsItemEnabled(IDC_SS_FILE_SIZE));
        // The store changes to 1 before saving, yet save writes the page's 4 back, so the disabled
        // list's value is still stored.
        Store(kScan, "SCANNER_FILE_SIZE", 1);
        QCOMPARE(page->SaveSettings(nullptr), QNK_OK);
        QCOMPARE(Stored(kScan, "SCANNER_FILE_SIZE"), 4);
        QCOMPARE(Stored(kScan, "SCANNER_FILE_SIZE_SPLIT"), 0);
        // Loading with split on enables the list again, so its enabled state follows a load as
        // well as a click.
        Store(kScan, "SCANNER_FILE_SIZE_SPLIT", 1);
        page->LoadSettings();
        QVERIFY(page->IsItemEnabled(IDC_SS_FILE_SIZE));
    }

    // Builds both pages at 0x400, shows each one and passes it to ExpectReadableAndSave under its
    // own name.
    void screenshotsAtTheServiceVariant()
    {
        ResetForVariant(0x400);
        ShownPage<CReportSetDlg> report(kProbeWindow);
        report.window.show();
        ExpectReadableAndSave(*report, QStringLiteral("report_settings_page"));
        ShownPage<CScanSetDlg> scan(kProbeWindow);
        scan.window.show();
        ExpectReadableAndSave(*scan, QStringLiteral("scan_settings_page"));
    }
};

QTEST_MAIN(ReportScanSetTest)
#include "report_scan_set_qtest.moc"
