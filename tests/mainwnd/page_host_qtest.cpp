// The page host over small test pages: creation order and failure, showing and sizing, loading
// and storing with a failing page, the failing-control focus, the radio-pair pages, the
// connection-state text, the wheel and Tab routing.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QWheelEvent>
#include <QtTest>
#include <map>
#include <vector>

#include "app/page_scroll.h"
#include "core/app.h"
#include "core/text_table.h"
#include "mainwnd/main_item_dlg.h"
#include "mainwnd/tree_page.h"
#include "mainwnd/tree_page_registry.h"
#include "mainwnd/tree_page_roles.h"
#include "model/page_types.h"
#include "model/setting_store.h"
#include "pages/machine/radio_pair_pages.h"
#include "platform/widgets/message_box.h"
#include "support/contrast_checks.h"
#include "ui_test_edit_page.h"

namespace {

// Control ids of the test page's name, number and bottom edits; the text table below lists them,
// and ValidateSettings names IDC_NUMBER as the failing control.
constexpr int IDC_NAME = 5001;
constexpr int IDC_NUMBER = 5002;
constexpr int IDC_BOTTOM = 5003;

// Section and item names shared by every EditPage, so a store from one page is seen by the next
// load of any other page.
const QString kSection = QStringLiteral("MACHINE_SET_DLG");
const QString kNameItem = QStringLiteral("MACHINE_ADMIN_NAME_EDT");
const QString kNumberItem = QStringLiteral("Machine_Energy_save_mode_time");

// Empty texts for the three controls, closed by the kDlgTextEnd row; TextItems hands this table to
// the base page.
const DlgTextItem kEditPageText[] = {
    {kEveryVariant, IDC_NAME, ""},
    {kEveryVariant, IDC_NUMBER, ""},
    {kEveryVariant, IDC_BOTTOM, ""},
    {0, kDlgTextEnd, nullptr},
};

// What the test pages did, in order ("load 2000001", "store 2000001", ...).
QStringList& Log()
{
    // A function-local static, so the log outlives every page and host; init clears it before each
    // test, and tests clear it again between phases.
    static QStringList log;
    return log;
}

// Writes page types as lower-case hex with no prefix, the form the log lines use: 0x2000001
// becomes "2000001".
QString Hex(int pageType)
{
    return QString::number(pageType, 16);
}

// An edit page: a name and a number (1 or more) from the machine section; any other text in the
// number field fails with the range code on that field.
class EditPage : public CTreePage, public StoredByStoreAllListener {
public:
    // SetupTemplate builds the generated form's widgets into ui before any load or store can touch
    // them.
    explicit EditPage(int pageType) : m_pageType(pageType) { SetupTemplate(ui); }

    // Fills both edits from the shared tables, with the number shown as decimal text.
    void LoadSettings() override
    {
        Log() << QStringLiteral("load ") + Hex(m_pageType);
        ui.editName->setText(GetSettingString(kSection, kNameItem));
        ui.editNumber->setText(QString::number(GetSettingInt(kSection, kNumberItem)));
    }

    // Clears the failing-control id first, so a failure from an earlier call is not reported
    // again. "abc" does not parse and "0" parses but is below 1; both give E_INVALID_RANGE_VALUE
    // on IDC_NUMBER, while "30" passes.
    QnkResult ValidateSettings() override
    {
        m_nFailCtrlId = -1;
        bool ok = false;
        const int value = ui.editNumber->text().toInt(&ok);
        if (!ok || value < 1) {
            m_nFailCtrlId = IDC_NUMBER;
            return E_INVALID_RANGE_VALUE;
        }
        return QNK_OK;
    }

    // Logs the step that runs after a store of all pages, so tests can check that it follows this
    // page's own store and does not run after a single-page store.
    void OnStoredByStoreAll() override { Log() << QStringLiteral("after store all ") + Hex(m_pageType); }

    // Public so that tests can type into the edits and read them back.
    Ui::TestEditPage ui;

protected:
    const DlgTextItem* TextItems() const override { return kEditPageText; }
    // Logs, then writes both edits to the tables with no checks of its own; the failing-store
    // tests expect nothing to be written when ValidateSettings fails.
    void WriteSettings() override
    {
        Log() << QStringLiteral("store ") + Hex(m_pageType);
        SetSettingString(kSection, kNameItem, ui.editName->text());
        SetSettingInt(kSection, kNumberItem, ui.editNumber->text().toInt());
    }

private:
    // Kept only to label the log lines.
    int m_pageType;
};

// The edit page of the TCP/IP type: its failing control may be an address control, the number
// edit standing in for one.
class AddressEditPage : public EditPage, public AddressFieldFocus {
public:
    using EditPage::EditPage;

    // Returns the address field that the test set in failField; -1 means none.
    int FailingField() const override { return failField; }
    // Records the field the host asked for before focusing the control, so a test can check that
    // the host passed FailingField through.
    void FocusAddressField(QWidget* control, int field) override
    {
        focusedField = field;
        control->setFocus(Qt::OtherFocusReason);
    }

    int failField = -1;
    // Stays -1 until FocusAddressField runs; a test resets it to tell a new call from an earlier
    // one.
    int focusedField = -1;
};

// A real radio-pair page that logs its loads and stores as the test pages do.
template <class Page>
class LoggedPage : public Page {
public:
    explicit LoggedPage(int pageType) : m_pageType(pageType) {}
    void LoadSettings() override
    {
        Log() << QStringLiteral("load ") + Hex(m_pageType);
        Page::LoadSettings();
    }
    // Logs before forwarding, so the store line appears even when the real page's store fails.
    QnkResult SaveSettings(QWidget** failingControl) override
    {
        Log() << QStringLiteral("store ") + Hex(m_pageType);
        return Page::SaveSettings(failingControl);
    }

private:
    int m_pageType;
};

// Returns a factory that logs its creation and makes the logged wrapper of Page, so the radio-pair
// pages show up in the same create, load and store log as the edit pages.
template <class Page>
auto LoggedFactory(int pageType)
{
    return [pageType] {
        Log() << QStringLiteral("create ") + Hex(pageType);
        return std::make_unique<LoggedPage<Page>>(pageType);
    };
}

// Registers one type's factory. The four radio-pair types get their real pages wrapped in
// LoggedPage, the TCP/IP type gets the address variant, and every other type, information pages
// included, gets a plain EditPage.
void RegisterTestPage(int pageType)
{
    switch (pageType) {
    case PAGE_TYPE_REMOTE_MONITOR: RegisterTreePageFactory(pageType, LoggedFactory<CRemoteMonitorDlg>(pageType)); return;
    case PAGE_TYPE_MEMORY_DIRECT: RegisterTreePageFactory(pageType, LoggedFactory<CMemoryDirectDlg>(pageType)); return;
    case PAGE_TYPE_CAMERA_DIRECT: RegisterTreePageFactory(pageType, LoggedFactory<CCameraDirectDlg>(pageType)); return;
    case PAGE_TYPE_USB: RegisterTreePageFactory(pageType, LoggedFactory<CUSBSetDlg>(pageType)); return;
    default: break;
    }
    // The explicit return type lets the two branches, which make different classes, convert to one
    // unique_ptr type.
    RegisterTreePageFactory(pageType, [pageType]() -> std::unique_ptr<CTreePage> {
        Log() << QStringLiteral("create ") + Hex(pageType);
        if (pageType == PAGE_TYPE_TCPIP)
            return std::make_unique<AddressEditPage>(pageType);
        return std::make_unique<EditPage>(pageType);
    });
}

// A tree page link that only records the pairs it runs with ("link <type> <type>").
void RecordLink(CTreePage& page, CTreePage& other)
{
    // Finds a page's type by scanning the table for its pointer; a page not found in the table
    // logs as "unregistered".
    const auto typeOf = [](const CTreePage& p) {
        for (const PageEntry& row : g_PageTable) {
            if (row.page == &p)
                return Hex(row.pageType);
        }
        return QStringLiteral("unregistered");
    };
    Log() << QStringLiteral("link %1 %2").arg(typeOf(page), typeOf(other));
}

// The information pages, registered before the settings pages.
const int kInfoTypes[] = {PAGE_TYPE_COUNTER, PAGE_TYPE_MACHINE_CONFIG};
// The settings pages in the order the host creates them.
const int kSettingsTypes[] = {
    PAGE_TYPE_SOUND, PAGE_TYPE_LCD_CONTRAST, PAGE_TYPE_KEY_SPEED, PAGE_TYPE_MACHINE, PAGE_TYPE_PAPER,
    PAGE_TYPE_ADMIN_NUMBER, PAGE_TYPE_REMOTE_MONITOR, PAGE_TYPE_TCPIP, PAGE_TYPE_EMAIL, PAGE_TYPE_LDAP,
    PAGE_TYPE_MEMORY_DIRECT, PAGE_TYPE_CAMERA_DIRECT, PAGE_TYPE_USB, PAGE_TYPE_COMMUNICATION, PAGE_TYPE_USER,
    PAGE_TYPE_AUTO_REDIAL, PAGE_TYPE_COPY, PAGE_TYPE_FAX_TX, PAGE_TYPE_FAX_RX, PAGE_TYPE_REPORT, PAGE_TYPE_SCAN,
    PAGE_TYPE_CAMERA_DIRECT_PRINT,
};

// Registers every page type the tests use; group nodes get no factory here.
void RegisterAllTestPages()
{
    for (int t : kInfoTypes)
        RegisterTestPage(t);
    for (int t : kSettingsTypes)
        RegisterTestPage(t);
}

// Returns the host's page of a type as the given class, or null when the type has no page or its
// page is of another class; PageAs<EditPage> on the USB type gives null because that page is a
// radio-pair page.
template <class T>
T* PageAs(const CMainItemDlg& host, int pageType)
{
    return dynamic_cast<T*>(host.PageOfType(pageType));
}

// Keeps the lines that start with prefix and strips the prefix: "load 2000001" filtered by "load "
// gives "2000001". An "after store all …" line does not start with "store ", so it never passes
// that filter.
QStringList Filter(const QStringList& log, const QString& prefix)
{
    QStringList out;
    for (const QString& line : log) {
        if (line.startsWith(prefix))
            out << line.mid(prefix.size());
    }
    return out;
}

// Builds expected lists in the same hex form the log uses.
QStringList Hexes(std::initializer_list<int> types)
{
    QStringList out;
    for (int t : types)
        out << Hex(t);
    return out;
}

// A host created and shown in a window of its own, as the main window holds it.
// The page the host keeps on its frame, shown or not (its current page): the one a resize of the
// host places on the frame's client area; null for none.
struct HostWindow;
CTreePage* PageKeptOnTheFrame(HostWindow& w);

// The connection state text as the host draws it on its light yellow, and as the host shows it now.
QImage StateTextDrawn(const CMainItemDlg& host, const QString& text)
{
    // Draws the expected text the way the host should: on a fresh image filled with the host's
    // no-page colour, in the host's font and text colour, top-left aligned on one line inside the
    // placeholder's rectangle. The result is then cropped to that rectangle, so only the text area
    // is compared.
    const QRect area = host.GetDlgItem(IDC_HOST_STATE_TEXT)->geometry();
    QImage image(host.size(), QImage::Format_RGB32);
    image.fill(QColor::fromRgb(kHostNoPageRgb));
    QPainter painter(&image);
    painter.setFont(host.font());
    painter.setPen(QColor::fromRgb(kHostNoPageTextRgb));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.end();
    return image.copy(area);
}
// Grabs the host as painted now and crops the same rectangle; converting to RGB32 gives it the
// drawn image's format, so the two compare pixel for pixel.
QImage StateTextShown(CMainItemDlg& host)
{
    return host.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(host.GetDlgItem(IDC_HOST_STATE_TEXT)->geometry());
}

// Gives the host a parent window of its own so that focus, wheel and Tab tests run in one active
// window. The host ends at y 450 in a window 480 high, which leaves room below it for a widget
// outside the host.
struct HostWindow {
    QWidget window;
    CMainItemDlg host;
    HostWindow()
    {
        window.resize(640, 480);
        host.Create(&window);
        host.setGeometry(10, 10, 600, 440);
        host.show();
        window.show();
        // Makes the window active, so that setFocus calls in the tests take effect and hasFocus
        // reports them.
        QApplication::setActiveWindow(&window);
    }
};

// Finds the kept page without asking the host. Every made page is shrunk to 1 by 1, then the host
// grows by one pixel so its resize places the kept page on the frame's client area. The page whose
// geometry now equals that area is the answer, null if none does, and the host is shrunk back
// afterwards.
CTreePage* PageKeptOnTheFrame(HostWindow& w)
{
    std::vector<CTreePage*> pages;
    for (const PageEntry* row = g_PageTable.data(); row->pageType != PAGE_TYPE_NO_PAGE; ++row) {
        if (row->page) {
            row->page->setGeometry(0, 0, 1, 1);
            pages.push_back(row->page);
        }
    }
    w.host.resize(w.host.size() + QSize(1, 1));
    CTreePage* kept = nullptr;
    for (CTreePage* page : pages) {
        if (page->geometry() == w.host.FrameClientRect())
            kept = page;
    }
    w.host.resize(w.host.size() - QSize(1, 1));
    return kept;
}

}  // namespace

// Each slot starts from freshly reset program state, setting tables, factories, log and scroll
// offsets, so no page pointer or flag left by one test can reach the next.
class PageHostTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        theApp.ResetForTest();
        ResetSettingTablesToDefaults();
        ClearTreePageFactoriesForTest();
        Log().clear();
        g_nPageScrollX = 0;
        g_nPageScrollY = 0;
        // Loads the string table built beside the tests, which supplies the connection-state texts
        // compared below; the test stops at once if loading does not return 0.
        const QString table = QStringLiteral(QNK_BINARY_DIR "/bin/W71QNKSTR.tbl");
        QCOMPARE(LoadStringTableFromFileForTest(table), 0);
    }

    void cleanup()
    {
        // Drops the factories and the program state again, so nothing a test made outlives it.
        ClearTreePageFactoriesForTest();
        theApp.ResetForTest();
    }

    void pageTableHasItsRowsInOrder()
    {
        // Checks the table's fixed row positions, the end row with type -1 after kPageTableRows
        // rows, and that no row holds a page before any host exists.
        QCOMPARE(g_PageTable[0].pageType, PAGE_GROUP_SETTINGS);
        QCOMPARE(g_PageTable[15].pageType, PAGE_TYPE_USB);
        QCOMPARE(g_PageTable[20].pageType, PAGE_TYPE_FAX_TX);
        QCOMPARE(g_PageTable[21].pageType, PAGE_TYPE_FAX_RX);
        QCOMPARE(g_PageTable[27].pageType, PAGE_TYPE_MACHINE_CONFIG);
        QCOMPARE(g_PageTable[kPageTableRows].pageType, -1);
        for (const PageEntry& row : g_PageTable)
            QVERIFY(row.page == nullptr);
        QCOMPARE(PageTypeOfSlot(PageSlot::FaxRxSet), PAGE_TYPE_FAX_RX);
        QCOMPARE(PageTypeOfSlot(PageSlot::Counter), PAGE_TYPE_COUNTER);
        QCOMPARE(PageTypeOfSlot(PageSlot::MachineConfig), PAGE_TYPE_MACHINE_CONFIG);
        QCOMPARE(PageTypeOfSlot(PageSlot::None), PAGE_TYPE_NO_PAGE);
    }

    // The descriptor table once as data: every row against what the host does with its page.
    void pageDescriptorsAreWhatTheHostDoes()
    {
        RegisterAllTestPages();
        // Group nodes get factories too, which shows that a factory alone does not give a node
        // without a slot a page.
        for (const PageDescriptor& d : PageDescriptors()) {
            if (d.slot == PageSlot::None)
                RegisterTestPage(d.pageType);  // a factory does not give a group node a page
        }
        HostWindow w;
        // A button in the window but below the host, at y 455, used to take the focus away from
        // every page.
        QPushButton outside(QStringLiteral("outside"), &w.window);
        outside.move(0, 455);
        outside.show();
        // The set-up alone must make no page; the creates logged so far are kept for the check at
        // the end.
        const QStringList createdAtSetUp = Filter(Log(), QStringLiteral("create "));
        Log().clear();
        w.host.CreateSettingsPages();
        const QStringList createdInServiceMan = Filter(Log(), QStringLiteral("create "));
        // Once shown, the information pages are loaded with the others.
        w.host.PageOfType(PAGE_TYPE_COUNTER);
        w.host.PageOfType(PAGE_TYPE_MACHINE_CONFIG);
        Log().clear();
        w.host.LoadAllPages();
        const QStringList loaded = Filter(Log(), QStringLiteral("load "));
        Log().clear();
        w.host.StoreAllPages();
        const QStringList stored = Filter(Log(), QStringLiteral("store "));
        // Device data is set for the loop, so ShowsConnectionState is checked in the case where a
        // page would otherwise be shown.
        theApp.m_dwState |= STATE_DEVICE_DATA;

        QStringList atSetUp;
        QStringList inServiceMan;
        qsizetype loadSteps = 0;
        qsizetype storeSteps = 0;
        // Descriptors and table rows are walked side by side, so the descriptors must be in table
        // order.
        std::size_t row = 0;
        for (const PageDescriptor& d : PageDescriptors()) {
            const QString type = Hex(d.pageType);
            const QByteArray typeName = type.toLatin1();
            const char* name = typeName.constData();
            QCOMPARE(g_PageTable[row].pageType, d.pageType);
            CTreePage* page = w.host.PageOfType(d.pageType);
            QCOMPARE(g_PageTable[row].page, page);
            ++row;
            // A page exists exactly for the rows that have a slot, and the rows without a slot are
            // exactly the NoPage ones.
            QVERIFY2((page != nullptr) == (d.slot != PageSlot::None), name);
            QVERIFY2((d.slot == PageSlot::None) == (d.creation == PageCreation::NoPage), name);
            // With device data present, the state text shows only where there is no page.
            QVERIFY2(CMainItemDlg::ShowsConnectionState(d.pageType, theApp.m_dwState) == !page, name);
            if (!page)
                continue;
            QCOMPARE(PageTypeOfSlot(d.slot), d.pageType);
            QCOMPARE(w.host.PageInSlot(d.slot), page);
            (d.creation == PageCreation::AtSetUp ? atSetUp : inServiceMan) << type;

            // loadStep is a 1-based position in the load order, with 0 meaning not loaded: a page
            // with loadStep 3 must be the third load logged. value returns an empty string past
            // the end, so a short log fails the check instead of reading out of range.
            QVERIFY2(d.loadStep ? loaded.value(d.loadStep - 1) == type : !loaded.contains(type), name);
            QVERIFY2(d.storeStep ? stored.value(d.storeStep - 1) == type : !stored.contains(type), name);
            loadSteps += d.loadStep ? 1 : 0;
            storeSteps += d.storeStep ? 1 : 0;

            // A single-page store reaches only the pages made in service-man mode, so the
            // information pages log no store.
            Log().clear();
            QWidget* failing = nullptr;
            QCOMPARE(w.host.StorePage(&failing, d.pageType), QNK_OK);
            QVERIFY2(Log().contains(QStringLiteral("store ") + type) == (d.creation == PageCreation::ServiceMan), name);

            // Shows the page, moves the focus outside, then asks for the error focus with no
            // control; the page takes the focus only where its descriptor says so.
            theApp.m_nCurPageType = d.pageType;
            w.host.ShowCurrentPage();
            outside.setFocus();
            w.host.FocusErrorControl(nullptr);
            QVERIFY2(page->hasFocus() == d.focusOnError, name);
        }
        // Both information pages appear only on first asking, and they are the only AtSetUp pages,
        // in descriptor order. The service-man creates came in descriptor order, and the load and
        // store counts match the descriptors, so no page was loaded or stored twice.
        QVERIFY2(createdAtSetUp.isEmpty(), "the information pages are made when first asked for");
        QCOMPARE(atSetUp, Hexes({PAGE_TYPE_COUNTER, PAGE_TYPE_MACHINE_CONFIG}));
        QCOMPARE(createdInServiceMan, inServiceMan);
        QCOMPARE(loaded.size(), loadSteps);
        QCOMPARE(stored.size(), storeSteps);
    }

    // The settings pages come with service-man mode, the information pages when first asked for,
    // here the first of them before and the other after: each page is linked with every page made
    // before it, so every two pages are linked once each way round.
    void everyTwoCreatedPagesAreLinkedOnceEachWayRound()
    {
        // RecordLink is registered twice to check that each link function runs only once per pair.
        RegisterAllTestPages();
        RegisterTreePageLink(&RecordLink);
        RegisterTreePageLink(&RecordLink);  // registered again: still run once
        HostWindow w;
        QVERIFY(w.host.PageOfType(PAGE_TYPE_COUNTER));
        w.host.CreateSettingsPages();
        QVERIFY(w.host.PageOfType(PAGE_TYPE_MACHINE_CONFIG));
        QStringList created;
        for (const PageEntry& row : g_PageTable) {
            if (row.page)
                created << Hex(row.pageType);
        }
        // 22 settings pages plus 2 information pages; 24 pages give 24 × 23 = 552 ordered pairs to
        // expect.
        QCOMPARE(created.size(), 24);
        QStringList expected;
        for (const QString& page : created) {
            for (const QString& other : created) {
                if (page != other)
                    expected << QStringLiteral("%1 %2").arg(page, other);
            }
        }
        // Both lists are sorted, so the test checks which pairs ran but not the order they ran in.
        QStringList links = Filter(Log(), QStringLiteral("link "));
        links.sort();
        expected.sort();
        QCOMPARE(links, expected);
    }

    // Most starts show neither information page before a download, and a download need not
    // make them: each is made when it is first shown or asked for, and only then.
    void informationPagesAreMadeWhenFirstShownOrAskedFor()
    {
        RegisterAllTestPages();
        HostWindow w;
        QVERIFY2(Filter(Log(), QStringLiteral("create ")).isEmpty(), "the set-up makes no page");
        QCOMPARE(w.host.InitResult(), QNK_OK);
        QVERIFY(!g_PageTable[PageTableRowOfSlot(PageSlot::Counter)].page);
        QVERIFY(!g_PageTable[PageTableRowOfSlot(PageSlot::MachineConfig)].page);

        // Showing the counter page makes only that page, which is then visible and kept on the
        // frame.
        theApp.m_nCurPageType = PAGE_TYPE_COUNTER;
        w.host.ShowCurrentPage();
        QCOMPARE(Filter(Log(), QStringLiteral("create ")), Hexes({PAGE_TYPE_COUNTER}));
        CTreePage* counter = g_PageTable[PageTableRowOfSlot(PageSlot::Counter)].page;
        QVERIFY(counter && !counter->isHidden());
        QCOMPARE(PageKeptOnTheFrame(w), counter);

        // Neither a load of all pages nor a relayout of the configuration page makes that page;
        // asking for it does, and only once.
        Log().clear();
        w.host.LoadAllPages();
        QVERIFY2(Filter(Log(), QStringLiteral("create ")).isEmpty(), "a load leaves the configuration page due");
        QVERIFY(!g_PageTable[PageTableRowOfSlot(PageSlot::MachineConfig)].page);
        w.host.RelayoutPage(PAGE_TYPE_MACHINE_CONFIG);
        QVERIFY2(Filter(Log(), QStringLiteral("create ")).isEmpty(), "a relayout leaves it due");
        QVERIFY(w.host.PageOfType(PAGE_TYPE_MACHINE_CONFIG));
        QCOMPARE(Filter(Log(), QStringLiteral("create ")), Hexes({PAGE_TYPE_MACHINE_CONFIG}));
        Log().clear();
        w.host.LoadAllPages();
        w.host.ShowCurrentPage();
        QVERIFY2(Filter(Log(), QStringLiteral("create ")).isEmpty(), "a page is made once");
    }

    void initResultWhenInformationPagesAreMissing_data()
    {
        QTest::addColumn<bool>("counter");
        QTest::addColumn<bool>("config");
        QTest::addColumn<uint>("result");
        QTest::addColumn<bool>("configCreated");
        QTest::newRow("neither") << false << false << uint(E_WINDOW_SETUP) << false;
        QTest::newRow("counter only") << true << false << uint(E_WINDOW_SETUP) << false;
        // The configuration factory is registered here, but with no counter page the set-up stops
        // before trying it.
        QTest::newRow("config only: not tried after the counter failed") << false << true << uint(E_WINDOW_SETUP) << false;
        QTest::newRow("both") << true << true << uint(QNK_OK) << true;
    }

    void initResultWhenInformationPagesAreMissing()
    {
        QFETCH(bool, counter);
        QFETCH(bool, config);
        QFETCH(uint, result);
        QFETCH(bool, configCreated);
        if (counter)
            RegisterTestPage(PAGE_TYPE_COUNTER);
        if (config)
            RegisterTestPage(PAGE_TYPE_MACHINE_CONFIG);
        {
            // Scoped so that the host is destroyed before the table is checked for leftover pages.
            CMainItemDlg host;
            host.Create(nullptr);
            QCOMPARE(host.InitResult(), QnkResult(result));
            QCOMPARE(host.PageOfType(PAGE_TYPE_COUNTER) != nullptr, counter);
            QCOMPARE(host.PageOfType(PAGE_TYPE_MACHINE_CONFIG) != nullptr, configCreated);
            // Row 26 is the counter row.
            QCOMPARE(g_PageTable[26].page, host.PageOfType(PAGE_TYPE_COUNTER));
            // The pages fill the frame's client area; the state text is drawn where its hidden
            // placeholder is.
            const QWidget* frame = host.GetDlgItem(IDC_HOST_FRAME);
            QVERIFY(frame);
            // The frame's client area, where the pages are placed, is its contents rectangle
            // mapped into host coordinates.
            QCOMPARE(host.FrameClientRect(), QRect(frame->mapTo(&host, frame->contentsRect().topLeft()), frame->contentsRect().size()));
            // The placeholder stays hidden because the host draws the state text itself at the
            // placeholder's rectangle.
            QVERIFY(host.GetDlgItem(IDC_HOST_STATE_TEXT)->isHidden());
        }
        for (const PageEntry& row : g_PageTable)
            QVERIFY2(row.page == nullptr, "a destroyed host leaves no page in the table");
    }

    // Pages are created in the order of kSettingsTypes and start hidden as children of the host; a
    // second call creates nothing.
    void settingsPagesAreCreatedInOrderOnce()
    {
        RegisterAllTestPages();
        CMainItemDlg host;
        host.Create(nullptr);
        QCOMPARE(host.InitResult(), QNK_OK);
        Log().clear();
        host.CreateSettingsPages();
        QCOMPARE(host.InitResult(), QNK_OK);
        QStringList expected;
        for (int t : kSettingsTypes)
            expected << Hex(t);
        QCOMPARE(Filter(Log(), QStringLiteral("create ")), expected);
        for (int t : kSettingsTypes) {
            CTreePage* page = host.PageOfType(t);
            QVERIFY2(page, qPrintable(Hex(t)));
            QVERIFY(page->isHidden());
            QCOMPARE(page->parentWidget(), static_cast<QWidget*>(&host));
        }
        Log().clear();
        host.CreateSettingsPages();
        QVERIFY2(Filter(Log(), QStringLiteral("create ")).isEmpty(), "a page is created once");
    }

    void settingsPageCreationStopsAtTheFirstMissingPage()
    {
        RegisterAllTestPages();
        // A null factory for the third settings page. The two pages before it are made, it and
        // every later one are not, and the set-up reports E_WINDOW_SETUP while the counter page
        // made at set-up stays.
        RegisterTreePageFactory(PAGE_TYPE_KEY_SPEED, nullptr);
        CMainItemDlg host;
        host.Create(nullptr);
        host.CreateSettingsPages();
        QCOMPARE(host.InitResult(), E_WINDOW_SETUP);
        QVERIFY(host.PageOfType(PAGE_TYPE_SOUND));
        QVERIFY(host.PageOfType(PAGE_TYPE_LCD_CONTRAST));
        QVERIFY(!host.PageOfType(PAGE_TYPE_KEY_SPEED));
        QVERIFY2(!host.PageOfType(PAGE_TYPE_MACHINE), "pages after a failed one are not created");
        QVERIFY(host.PageOfType(PAGE_TYPE_COUNTER));
    }

    // Service-man mode adds the settings pages due: none is made until something asks for it, and
    // then only that one, filled from the tables as a made page is.
    void addedSettingsPagesAreMadeWhenFirstAskedFor()
    {
        RegisterAllTestPages();
        QStringList loadsMadeAtOnce;
        {
            // A reference run, with pages made at once, records the load order; its window is
            // destroyed before the second run, so the table starts empty.
            HostWindow once;
            once.host.CreateSettingsPages();
            Log().clear();
            once.host.LoadAllPages();
            loadsMadeAtOnce = Filter(Log(), QStringLiteral("load "));
        }
        HostWindow w;
        Log().clear();
        // Adding only marks pages due: nothing is created or loaded, and every settings slot is
        // still empty.
        w.host.AddSettingsPages();
        QCOMPARE(w.host.InitResult(), QNK_OK);
        QVERIFY2(Log().isEmpty(), "adding makes and loads no page");
        for (int t : kSettingsTypes)
            QVERIFY2(!g_PageTable[PageTableRowOfSlot(DescriptorOfType(t)->slot)].page, qPrintable(Hex(t)));

        // Showing a due page makes and loads only that page.
        theApp.m_nCurPageType = PAGE_TYPE_TCPIP;
        w.host.ShowCurrentPage();
        QCOMPARE(Filter(Log(), QStringLiteral("create ")), Hexes({PAGE_TYPE_TCPIP}));
        QCOMPARE(Filter(Log(), QStringLiteral("load ")), Hexes({PAGE_TYPE_TCPIP}));
        QVERIFY(w.host.PageOfType(PAGE_TYPE_TCPIP) && !w.host.PageOfType(PAGE_TYPE_TCPIP)->isHidden());
        QCOMPARE(PageKeptOnTheFrame(w), w.host.PageOfType(PAGE_TYPE_TCPIP));

        Log().clear();
        // Asking for a due page makes it, hidden under the host, and its slot then holds it; the
        // None slot holds nothing.
        CTreePage* sound = w.host.PageOfType(PAGE_TYPE_SOUND);
        QVERIFY(sound && sound->isHidden());
        QCOMPARE(sound->parentWidget(), static_cast<QWidget*>(&w.host));
        QCOMPARE(Filter(Log(), QStringLiteral("create ")), Hexes({PAGE_TYPE_SOUND}));
        QCOMPARE(w.host.PageInSlot(PageSlot::SoundSet), sound);
        QCOMPARE(w.host.PageInSlot(PageSlot::None), nullptr);

        Log().clear();
        w.host.AddSettingsPages();  // again: the made pages stay and nothing is made
        QVERIFY(Log().isEmpty());
        QCOMPARE(w.host.PageOfType(PAGE_TYPE_SOUND), sound);

        // A load of all pages reaches every settings page, in the same order as pages made at once;
        // the information pages stay due.
        Log().clear();
        w.host.LoadAllPages();
        // Of the 22 settings pages, TCP/IP and sound are already made, so a load of all pages
        // makes the other 20 and loads every page in the reference order.
        QCOMPARE(Filter(Log(), QStringLiteral("create ")).size(), qsizetype(std::size(kSettingsTypes)) - 2);
        QCOMPARE(Filter(Log(), QStringLiteral("load ")), loadsMadeAtOnce);
        for (int t : kSettingsTypes) {
            CTreePage* page = g_PageTable[PageTableRowOfSlot(DescriptorOfType(t)->slot)].page;
            QVERIFY2(page, qPrintable(Hex(t)));
        }
    }

    void addingSettingsPagesStopsAtTheFirstMissingPage()
    {
        // With a missing factory, adding still lets the pages before it be made, the later ones
        // are not the host's, and a store of all pages stores only the two made.
        RegisterAllTestPages();
        RegisterTreePageFactory(PAGE_TYPE_KEY_SPEED, nullptr);
        HostWindow w;
        w.host.AddSettingsPages();
        QCOMPARE(w.host.InitResult(), E_WINDOW_SETUP);
        QVERIFY(w.host.PageOfType(PAGE_TYPE_SOUND));
        QVERIFY(w.host.PageOfType(PAGE_TYPE_LCD_CONTRAST));
        QVERIFY(!w.host.PageOfType(PAGE_TYPE_KEY_SPEED));
        QVERIFY2(!w.host.PageOfType(PAGE_TYPE_MACHINE), "pages after a missing one are not the host's");
        Log().clear();
        w.host.StoreAllPages();
        QCOMPARE(Filter(Log(), QStringLiteral("store ")), Hexes({PAGE_TYPE_SOUND, PAGE_TYPE_LCD_CONTRAST}));
    }

    // A factory that gives no page when it is called: the page and every later one are dropped
    // then, as creating them in order would have stopped there.
    void aDuePageThatCannotBeMadeTakesTheLaterOnesWithIt()
    {
        RegisterAllTestPages();
        // This factory is registered but returns no page, which differs from a null factory.
        RegisterTreePageFactory(PAGE_TYPE_PAPER, [] { return std::unique_ptr<CTreePage>(); });
        HostWindow w;
        w.host.AddSettingsPages();
        // Adding checks nothing yet, so the result is still OK.
        QCOMPARE(w.host.InitResult(), QNK_OK);
        // The USB page, later in the order than paper, is made before paper is asked for.
        QVERIFY(w.host.PageOfType(PAGE_TYPE_USB));
        QVERIFY(!w.host.PageOfType(PAGE_TYPE_PAPER));
        // The failure appears once paper is asked for. Pages before paper can still be made, later
        // ones not yet made cannot, and pages already made stay.
        QCOMPARE(w.host.InitResult(), E_WINDOW_SETUP);
        QVERIFY(w.host.PageOfType(PAGE_TYPE_MACHINE));
        QVERIFY(!w.host.PageOfType(PAGE_TYPE_ADMIN_NUMBER));
        QVERIFY2(w.host.PageOfType(PAGE_TYPE_USB), "a page made before stays");
        QVERIFY(w.host.PageOfType(PAGE_TYPE_COUNTER));
    }

    void destroyedPagesAreDueNoMore()
    {
        RegisterAllTestPages();
        HostWindow w;
        w.host.AddSettingsPages();
        QVERIFY(w.host.PageOfType(PAGE_TYPE_MACHINE));
        w.host.DestroyPages();
        Log().clear();
        QVERIFY(!w.host.PageOfType(PAGE_TYPE_SOUND));
        w.host.LoadAllPages();
        w.host.StoreAllPages();
        QVERIFY2(Log().isEmpty(), "no page is made after the pages were destroyed");
    }

    // Due pages against pages made at once, over the same steps: the same loads in a load of all
    // pages, the same stores, and the same values in the tables and on every page afterwards.
    void duePagesLoadAndStoreAsPagesMadeAtOnce_data()
    {
        // Each row is a space-separated list of steps, run in order.
        QTest::addColumn<QString>("steps");
        QTest::newRow("download, upload") << QStringLiteral("download store-all");
        QTest::newRow("upload without a download") << QStringLiteral("store-all");
        QTest::newRow("an edit, then the upload") << QStringLiteral("edit store-all");
        QTest::newRow("an edit overwritten by a download") << QStringLiteral("edit download store-all");
        QTest::newRow("an edit stored, a download, an upload") << QStringLiteral("download edit store-page download store-all");
        QTest::newRow("a page that fails") << QStringLiteral("bad-paper store-page store-all");
    }

    void duePagesLoadAndStoreAsPagesMadeAtOnce()
    {
        // Runs the steps twice from freshly reset state, first with pages made at once and then
        // with pages made only when due, and compares the two transcripts.
        QFETCH(QString, steps);
        QStringList outcomes[2];
        for (const bool due : {false, true}) {
            theApp.ResetForTest();
            ResetSettingTablesToDefaults();
            ClearTreePageFactoriesForTest();
            RegisterAllTestPages();
            // Puts a known name in the tables before the host exists, so the first loads have
            // something to show.
            SetSettingString(kSection, kNameItem, QStringLiteral("before"));
            HostWindow w;
            if (due)
                w.host.AddSettingsPages();
            else
                w.host.CreateSettingsPages();
            QStringList& out = outcomes[due ? 1 : 0];
            // Each step starts from an empty log, so each transcript line holds only that step's
            // loads or stores.
            for (const QString& step : steps.split(QLatin1Char(' '))) {
                Log().clear();
                if (step == QLatin1String("download")) {
                    SetSettingString(kSection, kNameItem, QStringLiteral("from the device"));
                    SetSettingInt(kSection, kNumberItem, 7);
                    w.host.LoadAllPages();
                    out << step + QStringLiteral(": ") + Filter(Log(), QStringLiteral("load ")).join(QLatin1Char(','));
                } else if (step == QLatin1String("edit")) {
                    // The edit is typed into the machine page and not stored.
                    theApp.m_nCurPageType = PAGE_TYPE_MACHINE;
                    w.host.ShowCurrentPage();
                    PageAs<EditPage>(w.host, PAGE_TYPE_MACHINE)->ui.editName->setText(QStringLiteral("typed"));
                } else if (step == QLatin1String("bad-paper")) {
                    theApp.m_nCurPageType = PAGE_TYPE_PAPER;
                    w.host.ShowCurrentPage();
                    // A number that does not parse, so the paper page fails validation.
                    PageAs<EditPage>(w.host, PAGE_TYPE_PAPER)->ui.editNumber->setText(QStringLiteral("x"));
                } else if (step == QLatin1String("store-page")) {
                    QWidget* failing = nullptr;
                    const QnkResult code = w.host.StorePage(&failing, theApp.m_nCurPageType);
                    // The result code is recorded in hex next to the pages stored.
                    out << step + QStringLiteral(": %1 ").arg(code, 0, 16) + Filter(Log(), QStringLiteral("store ")).join(QLatin1Char(','));
                } else if (step == QLatin1String("store-all")) {
                    w.host.StoreAllPages();
                    out << step + QStringLiteral(": ") + Filter(Log(), QStringLiteral("store ")).join(QLatin1Char(','));
                }
            }
            // The transcript ends with the table values and the two fields of every edit page;
            // PageAs leaves out the radio-pair pages.
            out << GetSettingString(kSection, kNameItem) + QStringLiteral(" %1").arg(GetSettingInt(kSection, kNumberItem));
            for (int t : kSettingsTypes) {
                const auto* page = PageAs<EditPage>(w.host, t);
                if (page)
                    out << Hex(t) + QLatin1Char(' ') + page->ui.editName->text() + QLatin1Char(' ') + page->ui.editNumber->text();
            }
        }
        QCOMPARE(outcomes[1], outcomes[0]);
    }

    void storePageReportsTheFailingPageAndStoresNothing()
    {
        RegisterAllTestPages();
        HostWindow w;
        w.host.CreateSettingsPages();
        auto* page = PageAs<EditPage>(w.host, PAGE_TYPE_MACHINE);
        QVERIFY(page);
        page->ui.editName->setText(QStringLiteral("Lab printer"));
        page->ui.editNumber->setText(QStringLiteral("0"));
        // A non-null marker that StorePage must replace, so the test sees failing written on both
        // failure and success.
        QWidget* failing = reinterpret_cast<QWidget*>(&w);  // must be overwritten
        QCOMPARE(w.host.StorePage(&failing, PAGE_TYPE_MACHINE), E_INVALID_RANGE_VALUE);
        // "0" parses but is below 1, so the number edit is reported and nothing is written: the
        // name stays empty and the number keeps the table value the test expects, 15.
        QCOMPARE(failing, static_cast<QWidget*>(page->ui.editNumber));
        QCOMPARE(GetSettingString(kSection, kNameItem), QString());
        QCOMPARE(GetSettingInt(kSection, kNumberItem), 15);

        page->ui.editNumber->setText(QStringLiteral("30"));
        QCOMPARE(w.host.StorePage(&failing, PAGE_TYPE_MACHINE), QNK_OK);
        // On success, the failing control is set to null.
        QVERIFY(failing == nullptr);
        QCOMPARE(GetSettingString(kSection, kNameItem), QStringLiteral("Lab printer"));
        QCOMPARE(GetSettingInt(kSection, kNumberItem), 30);
        QVERIFY2(Filter(Log(), QStringLiteral("after store all ")).isEmpty(), "only StoreAllPages runs the after-store step");

        // Not a settings page: nothing is called.
        Log().clear();
        for (int t : {PAGE_TYPE_NONE, PAGE_GROUP_SETTINGS, PAGE_TYPE_ADMIN_GROUP, PAGE_TYPE_COUNTER,
                      PAGE_TYPE_MACHINE_CONFIG, 0x1000004, PAGE_TYPE_NO_PAGE}) {
            QCOMPARE(w.host.StorePage(&failing, t), QNK_OK);
            QVERIFY(failing == nullptr);
        }
        QVERIFY(Log().isEmpty());
        // A null out-pointer is accepted.
        QCOMPARE(w.host.StorePage(nullptr, PAGE_TYPE_MACHINE), QNK_OK);
    }

    void loadAllPagesOverwritesUnstoredEdits()
    {
        RegisterAllTestPages();
        HostWindow w;
        w.host.CreateSettingsPages();
        w.host.PageOfType(PAGE_TYPE_MACHINE_CONFIG);  // shown once
        auto* page = PageAs<EditPage>(w.host, PAGE_TYPE_USER);
        page->ui.editName->setText(QStringLiteral("typed, never stored"));
        SetSettingString(kSection, kNameItem, QStringLiteral("from the device"));
        Log().clear();
        w.host.LoadAllPages();
        // The load replaces text that was typed but never stored.
        QCOMPARE(page->ui.editName->text(), QStringLiteral("from the device"));

        // The expected load order differs from the creation order: fax receive comes before fax
        // send, the configuration page follows the settings pages, and USB is last.
        const QStringList expected = Hexes({PAGE_TYPE_SOUND, PAGE_TYPE_LCD_CONTRAST, PAGE_TYPE_KEY_SPEED,
            PAGE_TYPE_MACHINE, PAGE_TYPE_PAPER, PAGE_TYPE_ADMIN_NUMBER, PAGE_TYPE_REMOTE_MONITOR, PAGE_TYPE_TCPIP,
            PAGE_TYPE_EMAIL, PAGE_TYPE_LDAP, PAGE_TYPE_MEMORY_DIRECT, PAGE_TYPE_CAMERA_DIRECT,
            PAGE_TYPE_COMMUNICATION, PAGE_TYPE_USER, PAGE_TYPE_AUTO_REDIAL, PAGE_TYPE_COPY, PAGE_TYPE_FAX_RX,
            PAGE_TYPE_FAX_TX, PAGE_TYPE_REPORT, PAGE_TYPE_SCAN, PAGE_TYPE_CAMERA_DIRECT_PRINT,
            PAGE_TYPE_MACHINE_CONFIG, PAGE_TYPE_USB});
        QCOMPARE(Filter(Log(), QStringLiteral("load ")), expected);  // the counter page is not loaded
    }

    void storeAllPagesStoresEveryPageButAFailingOne()
    {
        RegisterAllTestPages();
        HostWindow w;
        w.host.CreateSettingsPages();
        // Only the paper page fails validation.
        PageAs<EditPage>(w.host, PAGE_TYPE_PAPER)->ui.editNumber->setText(QStringLiteral("x"));
        Log().clear();
        w.host.StoreAllPages();
        const QStringList stored = Filter(Log(), QStringLiteral("store "));
        QVERIFY(!stored.contains(Hex(PAGE_TYPE_PAPER)));
        QVERIFY(!stored.contains(Hex(PAGE_TYPE_COUNTER)));
        QVERIFY(!stored.contains(Hex(PAGE_TYPE_MACHINE_CONFIG)));
        // 22 settings pages less the failing paper page give 21 stores.
        QCOMPARE(stored.size(), 21);
        QCOMPARE(stored.first(), Hex(PAGE_TYPE_SOUND));
        QCOMPARE(stored.last(), Hex(PAGE_TYPE_USB));
        QVERIFY(stored.indexOf(Hex(PAGE_TYPE_FAX_RX)) < stored.indexOf(Hex(PAGE_TYPE_FAX_TX)));
        // The after-store step follows the page's own store.
        const int machineStore = Log().indexOf(QStringLiteral("store ") + Hex(PAGE_TYPE_MACHINE));
        // Searches the full log, because the "store " filter drops the after-store lines.
        QCOMPARE(Log().at(machineStore + 1), QStringLiteral("after store all ") + Hex(PAGE_TYPE_MACHINE));
    }

    void showCurrentPageShowsExactlyThePageOfTheType()
    {
        RegisterAllTestPages();
        HostWindow w;
        w.host.CreateSettingsPages();
        for (int t : {PAGE_TYPE_PAPER, PAGE_TYPE_USB, PAGE_TYPE_COUNTER}) {
            theApp.m_nCurPageType = t;
            w.host.ShowCurrentPage();
            // Loops up to the end row, whose type is -1.
            for (const PageEntry* row = g_PageTable.data(); row->pageType != -1; ++row) {
                if (row->page)
                    QCOMPARE(!row->page->isHidden(), row->pageType == t);
            }
            QCOMPARE(PageKeptOnTheFrame(w), w.host.PageOfType(t));
        }
        // A node without a page hides every page; the last page shown stays remembered.
        theApp.m_nCurPageType = PAGE_GROUP_SETTINGS;
        w.host.ShowCurrentPage();
        for (const PageEntry* row = g_PageTable.data(); row->pageType != -1; ++row) {
            if (row->page)
                QVERIFY(row->page->isHidden());
        }
        QCOMPARE(PageKeptOnTheFrame(w), w.host.PageOfType(PAGE_TYPE_COUNTER));
    }

    void showCurrentPageWithDataSizesThePageToTheFrame()
    {
        RegisterAllTestPages();
        HostWindow w;
        w.host.CreateSettingsPages();
        theApp.m_nCurPageType = PAGE_TYPE_MACHINE;
        w.host.ShowCurrentPage();
        CTreePage* page = w.host.PageOfType(PAGE_TYPE_MACHINE);
        QCOMPARE(page->size(), QSize(300, 700));  // no data: left as created
        theApp.m_dwState |= STATE_DEVICE_DATA;
        // A stale scroll offset, which showing with data must reset.
        g_nPageScrollY = -40;
        w.host.ShowCurrentPage();
        QCOMPARE(page->geometry(), w.host.FrameClientRect());
        QVERIFY(w.host.FrameClientRect().width() < w.host.width());  // inside the frame's border
        QCOMPARE(g_nPageScrollX, 0);
        QCOMPARE(g_nPageScrollY, 0);
    }

    void focusErrorControlOnlyOnTheNinePages_data()
    {
        QTest::addColumn<int>("pageType");
        QTest::addColumn<bool>("focuses");
        // Page types whose failing control should take the focus; the list after it holds types
        // whose failing control should not.
        const int nine[] = {PAGE_TYPE_MACHINE, PAGE_TYPE_ADMIN_NUMBER, PAGE_TYPE_EMAIL, PAGE_TYPE_LDAP,
                            PAGE_TYPE_COMMUNICATION, PAGE_TYPE_USER, PAGE_TYPE_AUTO_REDIAL, PAGE_TYPE_FAX_RX};
        for (int t : nine)
            QTest::newRow(qPrintable(Hex(t))) << t << true;
        const int others[] = {PAGE_TYPE_SOUND, PAGE_TYPE_LCD_CONTRAST, PAGE_TYPE_KEY_SPEED, PAGE_TYPE_PAPER,
                              PAGE_TYPE_COPY, PAGE_TYPE_FAX_TX, PAGE_TYPE_REPORT, PAGE_TYPE_SCAN,
                              PAGE_TYPE_CAMERA_DIRECT_PRINT};
        for (int t : others)
            QTest::newRow(qPrintable(Hex(t))) << t << false;
    }

    void focusErrorControlOnlyOnTheNinePages()
    {
        QFETCH(int, pageType);
        QFETCH(bool, focuses);
        RegisterAllTestPages();
        HostWindow w;
        w.host.CreateSettingsPages();
        theApp.m_nCurPageType = pageType;
        w.host.ShowCurrentPage();
        auto* page = PageAs<EditPage>(w.host, pageType);
        page->ui.editNumber->setText(QStringLiteral("abc"));
        // The focus starts on the name edit, so only the host's error focus can move it to the
        // number.
        page->ui.editName->setFocus();
        QWidget* failing = nullptr;
        QCOMPARE(w.host.StorePage(&failing, pageType), E_INVALID_RANGE_VALUE);
        w.host.FocusErrorControl(failing);
        QCOMPARE(page->ui.editNumber->hasFocus(), focuses);
        // A failing edit that takes the focus also has its whole text selected.
        QCOMPARE(page->ui.editNumber->selectedText(), focuses ? QStringLiteral("abc") : QString());
    }

    void focusErrorControlWithoutControlOrPage()
    {
        RegisterAllTestPages();
        HostWindow w;
        w.host.CreateSettingsPages();
        theApp.m_nCurPageType = PAGE_TYPE_MACHINE;
        w.host.ShowCurrentPage();
        auto* page = PageAs<EditPage>(w.host, PAGE_TYPE_MACHINE);
        page->ui.editName->setFocus();
        w.host.FocusErrorControl(nullptr);
        QVERIFY2(page->hasFocus(), "without a control the page takes the focus");

        // Once the pages are destroyed the table holds none, and there is nothing to focus.
        w.host.DestroyPages();
        for (const PageEntry& row : g_PageTable)
            QVERIFY(row.page == nullptr);
        QVERIFY(PageKeptOnTheFrame(w) == nullptr);
        // With no page left, this call must simply return.
        w.host.FocusErrorControl(nullptr);
    }

    void focusErrorControlOnTheTcpIpPageUsesTheFailingField()
    {
        RegisterAllTestPages();
        HostWindow w;
        w.host.CreateSettingsPages();
        theApp.m_nCurPageType = PAGE_TYPE_TCPIP;
        w.host.ShowCurrentPage();
        auto* page = PageAs<AddressEditPage>(w.host, PAGE_TYPE_TCPIP);
        // Field 2 must reach FocusAddressField unchanged.
        page->failField = 2;
        w.host.FocusErrorControl(page->ui.editNumber);
        QCOMPARE(page->focusedField, 2);
        QVERIFY(page->ui.editNumber->hasFocus());

        page->failField = -1;
        page->focusedField = -1;
        page->ui.editName->setFocus();
        w.host.FocusErrorControl(page->ui.editNumber);
        // With failField -1, FocusAddressField is not called and the page itself takes the focus.
        QCOMPARE(page->focusedField, -1);
        QVERIFY2(page->hasFocus(), "no failing field: the page itself takes the focus");
    }

    void radioPairPagesLoadAndStoreThroughTheHost()
    {
        RegisterAllTestPages();
        HostWindow w;
        w.host.CreateSettingsPages();
        auto* usb = PageAs<CUSBSetDlg>(w.host, PAGE_TYPE_USB);
        auto* remote = PageAs<CRemoteMonitorDlg>(w.host, PAGE_TYPE_REMOTE_MONITOR);
        QVERIFY(usb && remote);
        // The first USB button is checked before any load.
        QVERIFY(usb->IsDlgButtonChecked(3081));
        // Both tables are set to 1; after the load, the second USB button and the first
        // remote-monitor button are checked.
        SetSettingInt(QStringLiteral("USB_SET_DLG"), QStringLiteral("USB_SET"), 1);
        SetSettingInt(QStringLiteral("REMOTE_MONITOR_DLG"), QStringLiteral("ADMIN_S_REM_MONITOR_STATUS"), 1);
        w.host.LoadAllPages();
        QVERIFY(usb->IsDlgButtonChecked(3082));
        QVERIFY(remote->IsDlgButtonChecked(1951));
        // Checking the first USB button and storing that page writes 0.
        usb->CheckRadioButton(3081, 3082, 3081);
        QWidget* failing = nullptr;
        QCOMPARE(w.host.StorePage(&failing, PAGE_TYPE_USB), QNK_OK);
        QVERIFY(failing == nullptr);
        QCOMPARE(GetSettingInt(QStringLiteral("USB_SET_DLG"), QStringLiteral("USB_SET")), 0);
        // For the remote monitor, the second button maps to 0, written here by a store of all
        // pages.
        remote->CheckRadioButton(1951, 1952, 1952);
        w.host.StoreAllPages();
        QCOMPARE(GetSettingInt(QStringLiteral("REMOTE_MONITOR_DLG"), QStringLiteral("ADMIN_S_REM_MONITOR_STATUS")), 0);
    }

    void stateTextAndBackground_data()
    {
        QTest::addColumn<uint>("state");
        QTest::addColumn<int>("pageType");
        QTest::addColumn<bool>("yellow");
        QTest::addColumn<QString>("text");
        const QString on = QStringLiteral("Connection status : Online");
        const QString off = QStringLiteral("Connection status : Offline");
        QTest::newRow("offline, no data") << 0u << PAGE_TYPE_NONE << true << off;
        QTest::newRow("online, no data") << uint(STATE_CONNECTED) << PAGE_TYPE_NONE << true << on;
        QTest::newRow("no data, a page type") << uint(STATE_CONNECTED) << PAGE_TYPE_PAPER << true << on;
        QTest::newRow("data, settings group node") << uint(STATE_CONNECTED | STATE_DEVICE_DATA) << PAGE_GROUP_SETTINGS << true << on;
        // Data without a connection shows Offline, because the text follows only the connected
        // flag.
        QTest::newRow("data, information group node") << uint(STATE_DAT_DATA) << PAGE_GROUP_INFO << true << off;
        QTest::newRow("data, node without a page") << uint(STATE_CSV_DATA) << PAGE_TYPE_NO_PAGE << true << off;
        // With data and a page, the area shows the button colour and no state text is checked.
        QTest::newRow("data, a page") << uint(STATE_CONNECTED | STATE_DEVICE_DATA) << PAGE_TYPE_PAPER << false << QString();
    }

    void stateTextAndBackground()
    {
        QFETCH(uint, state);
        QFETCH(int, pageType);
        QFETCH(bool, yellow);
        QFETCH(QString, text);
        // Records every message box, so the test can check that drawing raised none.
        qnk::MessageBoxScript boxes;
        CMainItemDlg host;
        host.resize(500, 400);
        host.Create(nullptr);
        theApp.m_dwState = state;
        theApp.m_nCurPageType = pageType;
        // grab paints the host with the state and page type just set.
        const QImage image = host.grab().toImage();
        const QRect area = host.FrameClientRect();
        const QPoint probe(area.right() - 5, area.bottom() - 5);  // clear of the text
        const QColor expected = yellow ? QColor::fromRgb(0xFF, 0xFF, 0xC8) : host.palette().color(QPalette::Button);
        QCOMPARE(image.pixelColor(probe).rgb(), expected.rgb());
        QCOMPARE(image.pixelColor(0, 0).rgb() == QColor::fromRgb(0xFF, 0xFF, 0xC8).rgb(), false);  // the frame's border
        if (yellow)
            QCOMPARE(StateTextShown(host), StateTextDrawn(host, text));
        QVERIFY(boxes.records().empty());
    }

    // The light yellow is the host's own on every desktop; the state text on it is readable on a
    // dark desktop's palette as on a light one.
    void stateTextReadsOnEveryPalette_data() { qnk::test::ui::AddPaletteRows(); }
    void stateTextReadsOnEveryPalette()
    {
        // AddPaletteRows supplies the dark column.
        QFETCH(bool, dark);
        qnk::MessageBoxScript boxes;
        CMainItemDlg host;
        host.resize(500, 400);
        host.Create(nullptr);
        if (dark)
            host.setPalette(qnk::test::ui::DarkDesktopPalette());
        theApp.m_dwState = STATE_CONNECTED;
        theApp.m_nCurPageType = PAGE_TYPE_NONE;
        const QImage image = host.grab().toImage();
        // InkIn finds the background and text colours inside the placeholder's rectangle, along
        // with their contrast ratio.
        const std::optional<qnk::test::ui::Ink> ink = qnk::test::ui::InkIn(image, QRegion(host.GetDlgItem(IDC_HOST_STATE_TEXT)->geometry()));
        QVERIFY(ink);
        QCOMPARE(QColor(ink->ground), QColor::fromRgb(0xFF, 0xFF, 0xC8));
        // The text needs a contrast of at least 3:1 against the yellow.
        QVERIFY2(ink->contrast >= 3.0, qPrintable(QStringLiteral("%1 on the yellow: %2:1").arg(QColor(ink->ink).name()).arg(ink->contrast)));
        // The window check over the catalogue sees the same.
        const QStringList faults = qnk::test::ui::LowContrast(host);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void stateTextFollowsTheConnection()
    {
        qnk::MessageBoxScript boxes;
        CMainItemDlg host;
        // Each grab paints afresh, so setting and clearing the connected flag changes the shown
        // text with no other call.
        host.Create(nullptr);
        const QImage offline = StateTextDrawn(host, QStringLiteral("Connection status : Offline"));
        const QImage online = StateTextDrawn(host, QStringLiteral("Connection status : Online"));
        QVERIFY(offline != online);
        QCOMPARE(StateTextShown(host), offline);
        theApp.m_dwState |= STATE_CONNECTED;
        QCOMPARE(StateTextShown(host), online);
        theApp.m_dwState &= ~STATE_CONNECTED;
        QCOMPARE(StateTextShown(host), offline);
    }

    void wheelScrollsTheCurrentPageWhenTheFocusIsOutside()
    {
        RegisterAllTestPages();
        HostWindow w;
        // A line edit below the host, at y 460, that holds the focus outside it.
        QLineEdit outside(&w.window);
        outside.move(0, 460);
        outside.show();
        w.host.CreateSettingsPages();
        theApp.m_dwState |= STATE_DEVICE_DATA;
        theApp.m_nCurPageType = PAGE_TYPE_MACHINE;
        w.host.ShowCurrentPage();
        auto* page = PageAs<EditPage>(w.host, PAGE_TYPE_MACHINE);
        // The page shown on the frame is shorter than its 700 pixels, so there is something to
        // scroll.
        QVERIFY(page->height() < 700);
        outside.setFocus();
        const QPoint start = page->ui.editName->pos();
        // One downward notch of -120 is consumed, moves the page's controls up and makes the
        // scroll offset negative.
        QWheelEvent down(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QVERIFY(w.host.OnMouseWheel(&down));
        QVERIFY(page->ui.editName->pos().y() < start.y());
        QVERIFY(g_nPageScrollY < 0);
        // Limited to what lies below the page.
        for (int i = 0; i < 5; ++i)
            w.host.OnMouseWheel(&down);
        // Six notches in all reach the limit: the offset stops at minus the part of the page below
        // the frame, for example -300 for a frame 400 high.
        QCOMPARE(g_nPageScrollY, -(700 - page->height()));

        page->ui.editName->setFocus();
        QVERIFY2(!w.host.OnMouseWheel(&down), "the focus inside the page takes the wheel itself");
        // With a group node current, there is no page to scroll, so the wheel is not taken.
        theApp.m_nCurPageType = PAGE_TYPE_ADMIN_GROUP;
        outside.setFocus();
        QVERIFY(!w.host.OnMouseWheel(&down));
    }

    void tabFromOutsideEntersTheCurrentPage()
    {
        RegisterAllTestPages();
        HostWindow w;
        QPushButton outside(QStringLiteral("outside"), &w.window);
        outside.move(0, 455);
        outside.show();
        w.host.CreateSettingsPages();
        theApp.m_dwState |= STATE_DEVICE_DATA;
        theApp.m_nCurPageType = PAGE_TYPE_USER;
        w.host.ShowCurrentPage();
        auto* page = PageAs<EditPage>(w.host, PAGE_TYPE_USER);
        outside.setFocus();
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // Tab from outside is consumed and focuses the page's first control; Shift+Tab focuses the
        // last control and scrolls it into view.
        QVERIFY(w.host.PreTranslateKey(&outside, &tab));
        QVERIFY(page->ui.editName->hasFocus());
        outside.setFocus();
        QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(w.host.PreTranslateKey(&outside, &backtab));
        QVERIFY(page->ui.editBottom->hasFocus());
        QVERIFY2(g_nPageScrollY < 0, "the last control is scrolled into view");

        // The host consumes Return, Enter and Escape, while a plain letter passes through.
        for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QVERIFY(w.host.PreTranslateKey(&w.host, &press));
        }
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QVERIFY(!w.host.PreTranslateKey(&w.host, &letter));
    }
};

// Creates the application object that the widgets need and runs every private slot as a test, with
// init and cleanup around each.
QTEST_MAIN(PageHostTest)
#include "page_host_qtest.moc"
