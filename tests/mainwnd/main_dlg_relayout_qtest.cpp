// After a download the main window has the pages whose rows depend on the device lay themselves
// out again: the counter, configuration and paper pages, once each, after the pages were loaded;
// no other page, and nothing after a download that failed.
#include <QtTest>

#include "support/main_window_test.h"
#include "model/page_types.h"
#include "mainwnd/tree_page.h"

using namespace qnk::test;
using qnk::usb::SimBytes;

namespace {

// What the pages did, in order ("load 4000002", "relayout 2000002", ...).
QStringList& Log()
{
    static QStringList log;
    return log;
}

class LoggingPage : public CTreePage {
public:
    explicit LoggingPage(int pageType) : m_pageType(pageType) {}
    void LoadSettings() override { Log() << QStringLiteral("load %1").arg(m_pageType, 0, 16); }
    void Relayout() override { Log() << QStringLiteral("relayout %1").arg(m_pageType, 0, 16); }

private:
    int m_pageType;
};

// The settings pages the host creates before the paper page, the paper page, and the two
// information pages.
const int kRegisteredTypes[] = {
    PAGE_TYPE_SOUND, PAGE_TYPE_LCD_CONTRAST, PAGE_TYPE_KEY_SPEED, PAGE_TYPE_MACHINE, PAGE_TYPE_PAPER,
    PAGE_TYPE_COUNTER, PAGE_TYPE_MACHINE_CONFIG,
};

QStringList Relayouts()
{
    QStringList out;
    for (const QString& line : Log()) {
        if (line.startsWith(QStringLiteral("relayout ")))
            out << line;
    }
    return out;
}

const QStringList kAllThree{QStringLiteral("relayout 4000001"), QStringLiteral("relayout 4000002"),
                            QStringLiteral("relayout 2000002")};

}  // namespace

class MainDlgRelayoutTest : public MainWindowTest {
    Q_OBJECT

private Q_SLOTS:

    void downloadLaysOutTheCounterConfigurationAndPaperPages()
    {
        CQNKDlg& dlg = m_rig->Open();
        dlg.EnterServiceManMode();
        QVERIFY(dlg.PageHost().PageOfType(PAGE_TYPE_PAPER));
        m_rig->ConnectAndDownload();
        QVERIFY(theApp.m_dwState & STATE_DEVICE_DATA);
        QCOMPARE(Relayouts(), kAllThree);
        // With the new values already in the pages.
        QVERIFY(Log().indexOf(QStringLiteral("load 2000002")) < Log().indexOf(QStringLiteral("relayout 2000002")));
        QVERIFY(Log().indexOf(QStringLiteral("load 4000002")) < Log().indexOf(QStringLiteral("relayout 4000002")));

        // Again over the data (the question answered OK).
        Log().clear();
        m_rig->Command(ID_TB_DOWNLOAD);
        QCOMPARE(m_rig->boxes.records().size(), std::size_t(1));
        QCOMPARE(Relayouts(), kAllThree);
    }

    void withoutServiceManModeOnlyTheInformationPages()
    {
        m_rig->Open();
        m_rig->ConnectAndDownload();
        QCOMPARE(Relayouts(), kAllThree.mid(0, 2));
    }

    void aFailedDownloadLaysOutNothing()
    {
        CQNKDlg& dlg = m_rig->Open();
        dlg.EnterServiceManMode();
        m_rig->Connect();
        // A reply whose record runs past its end.
        m_rig->firmware->QueueFault(qnk::usb::SimReplyKind::Read,
                                    {qnk::usb::SimFault::Replace, 0, SimBytes{0x02, 0x02, 0, 0, 4, 0, 0, 0, 1, 2, 3, 4}});
        m_rig->Command(ID_TB_DOWNLOAD);
        QCOMPARE(theApp.m_dwState & STATE_ANY_DATA, 0u);
        QVERIFY(Relayouts().isEmpty());
    }

private:
    void RigMade() override
    {
        for (int type : kRegisteredTypes)
            RegisterTreePageFactory(type, [type] { return std::make_unique<LoggingPage>(type); });
        Log().clear();
    }
};

QTEST_MAIN(MainDlgRelayoutTest)
#include "main_dlg_relayout_qtest.moc"
