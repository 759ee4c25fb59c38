// Every settings page end to end in a service-man variant against the simulated device: service-man
// mode entered through the password dialog, a download, one item changed on each page through its
// controls, an upload whose records differ from what the device sent exactly by those changes, then
// a settings file saved and opened again, after which every page shows what it showed before.
//
// One row per page whose control the variant shows; the other pages are created all the same, since
// the host creates the settings pages only while every earlier one could be made.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

#include "mainwnd/main_window_rig.h"
#include "support/page_probe.h"
#include "mainwnd/settings_snapshot.h"
#include "mainwnd/page_descriptors.h"
#include "mainwnd/pass_dlg.h"
#include "mainwnd/tree_page.h"
#include "mainwnd/tree_page_registry.h"
#include "model/page_types.h"
#include "model/service_dialog_texts.h"
#include "platform/widgets/file_dialog.h"
#include "platform/usb/sim_image.h"
#include "platform/win_types.h"

using namespace qnk::test;
using qnk::usb::SimBytes;
using qnk::usb::SimRecord;

namespace {

enum class Change {
    Click,       // a click on a radio or check box
    ChooseData,  // the user picks the combo row with this item data
    SliderStep,  // one step to the right
    TypeText,    // the edit's text selected and typed over
};

// A page, how the user changes one of its controls, and what that changes: the device record (0:
// the item is not a device item) with its new bytes, and the setting item with its new value.
struct PageRow {
    const char* name;
    int pageType;
    Change change;
    int ctrlId;
    int data;          // ChooseData: the item data
    const char* text;  // TypeText: what is typed
    std::uint32_t recordId;
    SimBytes recordBytes;
    const char* section;
    const char* item;
    int value;
    std::uint32_t variantMask;  // the variants whose page shows the control
};

// The sample device's values (platform/usb/sim_image.cpp) are what each change moves away from.
const std::vector<PageRow>& Rows()
{
    static const std::vector<PageRow> rows{
        {"remote monitor", PAGE_TYPE_REMOTE_MONITOR, Change::Click, 1951, 0, nullptr,
         0x10201, {1}, "REMOTE_MONITOR_DLG", "ADMIN_S_REM_MONITOR_STATUS", 1, 0xFFFF},
        {"memory direct", PAGE_TYPE_MEMORY_DIRECT, Change::Click, 1972, 0, nullptr,
         0x10414, {0}, "MEMORY_DIRECT_DLG", "MEMORY_DIRECT", 0, 0x400},
        {"USB", PAGE_TYPE_USB, Change::Click, 3082, 0, nullptr,
         0x10416, {1}, "USB_SET_DLG", "USB_SET", 1, 0xF00},
        {"admin number", PAGE_TYPE_ADMIN_NUMBER, Change::Click, 2201, 0, nullptr,
         0x10255, {1}, "ADMINSTRATOR_NO_DLG", "ADM_NO_RESTRICT_COLOR_COPY", 1, 0x400},
        {"sound", PAGE_TYPE_SOUND, Change::Click, 3202, 0, nullptr,
         0x13100, {0}, "SOUND_SET_DLG", "SOUND_SOUND_SETTING", 0, 0x400},
        {"LCD contrast", PAGE_TYPE_LCD_CONTRAST, Change::SliderStep, 3102, 0, nullptr,
         0x10005, {2}, "LCD_CONSTRAST_SET_DLG", "LCD_CONTRAST_VALUE", 2, 0x400},
        {"key speed", PAGE_TYPE_KEY_SPEED, Change::ChooseData, 3123, 2, nullptr,
         0x10010, {2}, "KEY_SPEED_SET_DLG", "KEY_SPEED_INTERVAL", 2, 0x400},
        {"machine", PAGE_TYPE_MACHINE, Change::Click, 1589, 0, nullptr,
         0x10009, {1}, "MACHINE_SET_DLG", "Machine_Initial_mode", 1, 0xFFFF},
        {"paper", PAGE_TYPE_PAPER, Change::Click, 1633, 0, nullptr,
         0x10100, {7}, "PAPER_SET_DLG", "PAPER_TRAY1_MEDIA_TYPE", 7, 0xFFFF},
        {"user", PAGE_TYPE_USER, Change::Click, 1139, 0, nullptr,
         0x10609, {1}, "USER_SET_DLG", "USER_DAYLIGHT_SAVING", 1, 0xFFFF},
        {"communication", PAGE_TYPE_COMMUNICATION, Change::Click, 1196, 0, nullptr,
         0x10502, {0}, "COMMUNICATE_SET_DLG", "COMM_SET_LINE_MONITOR", 0, 0xFFFF},
        {"auto redial", PAGE_TYPE_AUTO_REDIAL, Change::TypeText, 1232, 0, "3",
         0x10C0C, {3}, "AUTO_REDIAL_DLG", "AUTO_REDIAL_NUMBER_OF_TIME", 3, 0xFFFF},
        {"fax receive", PAGE_TYPE_FAX_RX, Change::Click, 1330, 0, nullptr,
         0x10908, {1}, "FAX_RX_SET_DLG", "FAX_RX_OPE_FOOTER", 1, 0xFFFF},
        {"fax transmit", PAGE_TYPE_FAX_TX, Change::Click, 2018, 0, nullptr,
         0x10802, {1}, "FAX_TX_SET_DLG", "FAX_TX_OPE_DEFAULT_TX", 1, 0xFFFF},
        {"copy", PAGE_TYPE_COPY, Change::Click, 1171, 0, nullptr,
         0x10705, {1}, "COPY_SET_DLG", "COPY1_OUTPUT_PRIORITY", 1, 0xFFFF},
        {"report", PAGE_TYPE_REPORT, Change::ChooseData, 1812, 0, nullptr,
         0x10A00, {0}, "REPORT_SET_DLG", "REPORTING_ACTIVITY_REPORT", 0, 0xFFFF},
        {"scan", PAGE_TYPE_SCAN, Change::Click, 1724, 0, nullptr,
         0x10B04, {0}, "SCAN_SET_DLG", "SCANNER_QUALITY_PRIORITY", 0, 0xFFFF},
        // Kept in the setting tables only, and shown only by the variants with a bit of 0x300.
        {"camera direct print", PAGE_TYPE_CAMERA_DIRECT_PRINT, Change::ChooseData, 2133, 1, nullptr,
         0, {}, "CAMERA_DIRECT_PRINT_DLG", "CAMERA_N_UP_LAYOUT", 1, 0x300},
    };
    return rows;
}

constexpr std::uint32_t kVariant = 0x400;
constexpr std::uint32_t kEndOfUploadRecord = 0x21001;

QString Hex(std::uint32_t id)
{
    return QStringLiteral("0x") + QString::number(id, 16);
}

// Every control of a page as the user sees it: shown and enabled, and its text, check, selection
// or position.
QStringList PageSnapshot(const CTreePage& page)
{
    QStringList rows;
    for (QWidget* control : page.TemplateControls()) {
        QString state;
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            state = edit->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            state = button->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            state = QStringLiteral("%1 of %2").arg(combo->currentIndex()).arg(combo->count());
        else if (auto* slider = qobject_cast<QSlider*>(control))
            state = QString::number(slider->value());
        else if (auto* label = qobject_cast<QLabel*>(control))
            state = label->text();
        rows << QStringLiteral("%1 %2%3 %4")
                    .arg(control->property("ctrlId").toInt())
                    .arg(qnk::DialogCore::IsShown(control) ? QLatin1Char('s') : QLatin1Char('-'))
                    .arg(control->isEnabled() ? QLatin1Char('e') : QLatin1Char('-'))
                    .arg(state);
    }
    return rows;
}

}  // namespace

class SettingsPagesEndToEndTest : public QObject {
    Q_OBJECT

private:
    CTreePage* Page(int pageType) { return m_rig->dlg->PageHost().PageOfType(pageType); }

    // The row applies to this build: its page is registered and shows the control in this variant.
    bool Applies(const PageRow& row)
    {
        if ((row.variantMask & kVariant) == 0) {
            qInfo("%s: its control is not shown in variant 0x%x", row.name, kVariant);
            return false;
        }
        return true;
    }

    // The page made current from the tree, as the user would, then the row's change by its control.
    void ChangeThroughControl(const PageRow& row)
    {
        CQNKDlg& dlg = *m_rig->dlg;
        if (QTreeWidgetItem* item = dlg.FindTreeItem(row.pageType)) {
            dlg.Tree()->setCurrentItem(item);
            QVERIFY2(theApp.m_nCurPageType == row.pageType,
                     qPrintable(QStringLiteral("%1: the tree did not move to the page").arg(row.name)));
        }
        CTreePage* page = Page(row.pageType);
        QWidget* control = page->GetDlgItem(row.ctrlId);
        QVERIFY2(control, row.name);
        QVERIFY2(qnk::DialogCore::IsShown(control) && control->isEnabled(),
                 qPrintable(QStringLiteral("%1: control %2 cannot be used").arg(row.name).arg(row.ctrlId)));
        switch (row.change) {
        case Change::Click: {
            auto* button = qobject_cast<QAbstractButton*>(control);
            QVERIFY2(button, row.name);
            button->click();
            break;
        }
        case Change::ChooseData: {
            auto* combo = qobject_cast<QComboBox*>(control);
            QVERIFY2(combo, row.name);
            const int index = combo->findData(row.data);
            QVERIFY2(index >= 0, row.name);
            combo->setCurrentIndex(index);
            Q_EMIT combo->activated(index);
            break;
        }
        case Change::SliderStep: {
            auto* slider = qobject_cast<QSlider*>(control);
            QVERIFY2(slider, row.name);
            slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            break;
        }
        case Change::TypeText: {
            auto* edit = qobject_cast<QLineEdit*>(control);
            QVERIFY2(edit, row.name);
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromLatin1(row.text));
            break;
        }
        }
    }

    // Service-man mode entered through the password dialog, the device's data downloaded when
    // asked, the settings pages made at once when asked (else each is made when first needed),
    // then the settings file saved: its bytes.
    QByteArray SavedAfterEnteringServiceMan(bool download, bool madeAtOnce, const QString& name)
    {
        CQNKDlg& dlg = m_rig->Open();
        m_rig->Connect();
        qnk::DialogBase::ScriptNextModalForTest([](qnk::DialogBase& d) {
            QTest::keyClicks(d.GetDlgItem(IDC_PASS_EDIT), QStringLiteral("quintoberalsk"));
            d.SendCommand(IDC_PASS_OK);
        });
        dlg.OnSysCommand(IDM_ABOUTBOX, Qt::ShiftModifier | Qt::ControlModifier);
        if (!(theApp.m_dwState & STATE_SERVICE_MAN))
            return {};
        if (madeAtOnce)
            dlg.PageHost().CreateSettingsPages();
        if (download)
            m_rig->Command(ID_TB_DOWNLOAD);
        theApp.m_dwState |= STATE_DEVICE_DATA;  // saving needs data, downloaded or not
        qnk::FileDialogScript files;
        files.pushPath(m_dir.filePath(name));
        m_rig->Command(ID_FILE_SAVE_AS);
        QFile file(dlg.DatPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    std::unique_ptr<MainWindowRig> m_rig;
    QTemporaryDir m_dir;

private Q_SLOTS:
    void init()
    {
        // Service-man mode is entered through the password dialog, as the user enters it.
        QVERIFY(StartPageCase({.variantMask = kVariant, .serviceMan = false}));
        // Every page the host creates in service-man mode has its factory: a missing one would
        // stop the host there and leave every later page uncreated.
        for (PageSlot slot : SlotsCreated(PageCreation::ServiceMan))
            QVERIFY2(HasTreePageFactory(PageTypeOfSlot(slot)),
                     qPrintable(QStringLiteral("page type 0x%1 has no page").arg(PageTypeOfSlot(slot), 0, 16)));
        ClearRegistryValues({"DatFilePath", "DatFileName", "ServiceManPass"});
        QVERIFY(m_dir.isValid());
        m_rig = std::make_unique<MainWindowRig>();
    }
    void cleanup()
    {
        m_rig.reset();
        ResetProgramState();
    }

    // The settings pages made as they are first needed store what pages made at once store.
    void pagesMadeWhenNeededSaveWhatPagesMadeAtOnceSave_data()
    {
        QTest::addColumn<bool>("download");
        QTest::newRow("after a download") << true;
        QTest::newRow("without a download") << false;
    }

    void pagesMadeWhenNeededSaveWhatPagesMadeAtOnceSave()
    {
        QFETCH(bool, download);
        const QByteArray whenNeeded = SavedAfterEnteringServiceMan(download, false, QStringLiteral("when needed"));
        QVERIFY(!whenNeeded.isEmpty());
        m_rig.reset();
        ResetProgramState();
        QVERIFY(StartPageCase({.variantMask = kVariant, .serviceMan = false}));
        ClearRegistryValues({"DatFilePath", "DatFileName", "ServiceManPass"});
        m_rig = std::make_unique<MainWindowRig>();
        const QByteArray atOnce = SavedAfterEnteringServiceMan(download, true, QStringLiteral("at once"));
        QCOMPARE(whenNeeded.size(), atOnce.size());
        QVERIFY(whenNeeded == atOnce);
    }

    void changeEveryPageUploadThenSaveAndOpenTheSettingsFile()
    {
        CQNKDlg& dlg = m_rig->Open();
        const qnk::usb::SimImage served = m_rig->firmware->ImageCopy();
        m_rig->Connect();

        // Service-man mode through the password dialog, then the device's data.
        qnk::DialogBase::ScriptNextModalForTest([](qnk::DialogBase& d) {
            QVERIFY(qobject_cast<CPassDlg*>(&d));
            QTest::keyClicks(d.GetDlgItem(IDC_PASS_EDIT), QStringLiteral("quintoberalsk"));
            d.SendCommand(IDC_PASS_OK);
        });
        dlg.OnSysCommand(IDM_ABOUTBOX, Qt::ShiftModifier | Qt::ControlModifier);
        QVERIFY(theApp.m_dwState & STATE_SERVICE_MAN);
        m_rig->Command(ID_TB_DOWNLOAD);
        QVERIFY2(m_rig->boxes.records().empty(), qPrintable(m_rig->BoxTexts().empty() ? QString() : m_rig->BoxTexts()[0]));

        std::vector<const PageRow*> present;
        for (const PageRow& row : Rows()) {
            if (!Applies(row))
                continue;
            present.push_back(&row);
            ChangeThroughControl(row);
            if (QTest::currentTestFailed())
                return;
        }
        // This build's own pages are there at least.
        QVERIFY(present.size() >= 3);

        // The device gets back what it sent, changed exactly where the pages were changed.
        m_rig->firmware->ClearRecordings();
        m_rig->boxes.clear();
        m_rig->Command(ID_TB_UPLOAD);
        QCOMPARE(m_rig->BoxTexts(), std::vector<QString>{StringByKey(QStringLiteral("STR_MSG_USE_PC_DATA"))});
        std::map<std::uint32_t, SimBytes> expected;
        for (const PageRow* row : present) {
            QCOMPARE(Stored(row->section, row->item), row->value);
            if (row->recordId == 0)
                continue;
            const SimBytes* before = served.Find(row->recordId);
            QVERIFY2(before && *before != row->recordBytes,
                     qPrintable(QStringLiteral("%1: %2 is no change").arg(row->name, Hex(row->recordId))));
            expected[row->recordId] = row->recordBytes;
        }
        std::map<std::uint32_t, int> written;
        for (const SimRecord& record : m_rig->firmware->WrittenRecords()) {
            ++written[record.id];
            if (record.id == kEndOfUploadRecord)
                continue;
            const auto changed = expected.find(record.id);
            const SimBytes* before = served.Find(record.id);
            if (changed != expected.end())
                QVERIFY2(record.data == changed->second, qPrintable(Hex(record.id) + QStringLiteral(" is not the change")));
            else if (before)
                QVERIFY2(record.data == *before, qPrintable(Hex(record.id) + QStringLiteral(" changed")));
        }
        for (const auto& [id, bytes] : expected)
            QVERIFY2(written[id] == 1, qPrintable(Hex(id) + QStringLiteral(" was not written once")));
        QCOMPARE(written[kEndOfUploadRecord], 1);

        // The settings file brings every page back to what it shows now.
        std::map<int, QStringList> shown;
        for (const PageRow* row : present)
            shown[row->pageType] = PageSnapshot(*Page(row->pageType));
        qnk::FileDialogScript files;
        files.pushPath(m_dir.filePath(QStringLiteral("all pages")));
        m_rig->Command(ID_FILE_SAVE_AS);
        const QString path = dlg.DatPath();
        QVERIFY(QFileInfo::exists(path));

        ResetSettingTablesToDefaults();
        dlg.PageHost().LoadAllPages();
        int differing = 0;
        for (const PageRow* row : present)
            differing += PageSnapshot(*Page(row->pageType)) != shown[row->pageType] ? 1 : 0;
        QVERIFY(differing > 0);  // the pages show other data before the file is opened

        files.pushPath(path);
        m_rig->boxes.clear();
        m_rig->boxes.pushAnswer(IDOK);
        m_rig->Command(ID_FILE_OPEN);
        QVERIFY(m_rig->ShowedText("STR_MSG_OPEN_USE_FILE_DATA"));
        for (const PageRow* row : present) {
            const QStringList now = PageSnapshot(*Page(row->pageType));
            QVERIFY2(now == shown[row->pageType],
                     qPrintable(QStringLiteral("%1: %2").arg(row->name)
                                    .arg(QString::fromStdString(SnapshotDifference(shown[row->pageType], now)))));
        }
    }
};

QTEST_MAIN(SettingsPagesEndToEndTest)
#include "settings_pages_end_to_end_qtest.moc"
