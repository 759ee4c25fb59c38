// Printing the dial lists on a queue of a real print server (a private scheduler the test
// starts): the job reaches the queue with its title and the lists in it, and a job the server
// refuses (a queue that rejects jobs, a server that has stopped) is reported with the server's
// reason rather than lost.
#include <QAbstractButton>
#include <QPageSize>
#include <QPrintEngine>
#include <QPrinterInfo>
#include <QtTest>
#include <functional>

#include <cups/cups.h>

#include "core/result_codes.h"
#include "core/text_table.h"
#include "dial/dial_feature_registration.h"
#include "dial/dial_list_printer.h"
#include "dial/select_pri_item_dlg.h"
#include "mainwnd/feature_hooks.h"
#include "mainwnd/file_flow_host.h"
#include "model/setting_store.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/print_dialog.h"
#include "platform/win_types.h"
#include "support/modal_driver.h"
#include "support/pdf_text.h"
#include "support/private_print_server.h"

namespace {

const QString kQueue = QStringLiteral("lists");

DialLists TwoSpeedDials()
{
    DialLists lists;
    for (int n : {4, 9}) {
        CSpeedDialEntry entry;
        entry.m_nNumber = n;
        entry.m_nKind = 1;
        SetDialFieldText(entry.m_szName, kDialNameSize, QStringLiteral("Queue Station %1").arg(n));
        SetDialFieldText(entry.m_szAddress, kDialAddressSize, QStringLiteral("q%1@example.com").arg(n));
        lists.m_vecSpeedDial.push_back(entry);
    }
    return lists;
}

// The main window as the print command sees it: its window and its lists (the print flow asks
// for nothing else).
class PrintFlowHost : public FileFlowHost {
public:
    explicit PrintFlowHost(const DialLists& lists) : m_lists(lists) {}

    QWidget& FlowWindow() override { return m_window; }
    DialLists& Dials() override { return m_lists; }
    LinkTrayFlags TrayFlags() const override { return {}; }
    CMainItemDlg& PageHost() override { std::terminate(); }
    const QString& CsvPath() const override { return m_none; }
    const QString& CsvName() const override { return m_none; }
    void SetCsvFile(const QString&, const QString&) override {}
    const QString& DatPath() const override { return m_none; }
    const QString& DatName() const override { return m_none; }
    void SetDatFile(const QString&, const QString&) override {}
    void SetCaption(const QString&) override {}
    QnkResult StoreCurrentPage(QWidget** failingControl) override
    {
        *failingControl = nullptr;
        return QNK_OK;
    }
    void PostReportError(QnkResult, QWidget*) override {}
    void ShowReplacedData(ReplacedData) override {}

private:
    QWidget m_window;
    DialLists m_lists;
    QString m_none;
};

}  // namespace

class DialListPrintQueueTest : public QObject {
    Q_OBJECT

    std::unique_ptr<qnk::test::PrivatePrintServer> m_server;
    DialLists m_lists = TwoSpeedDials();

    // Prints the speed dials 4 and 9 on the queue, chosen in the print dialog; whileOpen runs
    // after the choice, as while the dialog is still open.
    QnkResult printOnQueue(QString* reason, const std::function<void(QPrinter&)>& whileOpen = {})
    {
        qnk::PrintDialogScript script;
        script.pushPrinter(kQueue);
        CDialListPrinter printer(m_lists);
        printer.m_bPrintSpeedDials = true;
        printer.m_vecSpeedDialNos = {4, 9};
        QPrinter chosen(QPrinter::HighResolution);
        if (!qnk::ExecPrintDialog(chosen, nullptr, {}) || chosen.printerName() != kQueue)
            return E_FEATURE_MISSING;
        if (whileOpen)
            whileOpen(chosen);
        const QnkResult result = printer.PrintOn(chosen);
        *reason = printer.FailureReason();
        return result;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!qnk::test::PrivatePrintServer::IsInstalled())
            QSKIP("the print scheduler (cups-daemon) is not installed");
        m_server = std::make_unique<qnk::test::PrivatePrintServer>(kQueue);
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->error()));
        qputenv("CUPS_SERVER", m_server->address().toUtf8());
        cupsSetServer(m_server->address().toUtf8().constData());
        QVERIFY2(QPrinterInfo::availablePrinterNames().contains(kQueue),
                 qPrintable(QPrinterInfo::availablePrinterNames().join(u',')));
        QCOMPARE(LoadStringTableFromFileForTest(qEnvironmentVariable("QNK_SYSTEM_DIR") +
                                                QStringLiteral("/RN-QT52QNRSTR.tbl")),
                 0);
    }

    void cleanupTestCase() { ClearStringTableForTest(); }

    void aJobTheQueueTakesIsPrintedWithItsTitle()
    {
        QString reason;
        QCOMPARE(printOnQueue(&reason), QNK_OK);
        QVERIFY2(reason.isEmpty(), qPrintable(reason));
        const int job = 1;
        QVERIFY(m_server->jobDocument(job).startsWith("%PDF-"));
        QCOMPARE(m_server->jobTitle(job), QStringLiteral("Dial lists"));
        if (qnk::test::CanReadPdfText()) {
            const QString text = qnk::test::PdfText(m_server->jobDocumentPath(job));
            QVERIFY2(text.contains(QStringLiteral("SPEED DIAL LIST")) &&
                         text.contains(QStringLiteral("Queue Station 4")) &&
                         text.contains(QStringLiteral("Queue Station 9")),
                     qPrintable(text));
        }
    }

    // What the dialog and its printer properties chose reaches the queue with the job: the paper,
    // its orientation, collated copies and a queue option (the number of copies itself goes to
    // the backend apart from the options).
    void theChoicesOfThePrintDialogGoWithTheJob()
    {
        QString reason;
        const int job = m_server->lastPrintedJob() + 1;
        QCOMPARE(printOnQueue(&reason,
                              [](QPrinter& chosen) {
                                  chosen.setPageSize(QPageSize(QPageSize::A5));
                                  chosen.setPageOrientation(QPageLayout::Landscape);
                                  chosen.setCopyCount(2);
                                  chosen.printEngine()->setProperty(QPrintEngine::PrintEnginePropertyKey(0xfe00),
                                                                    QStringList{QStringLiteral("number-up"),
                                                                                QStringLiteral("2")});
                              }),
                 QNK_OK);
        const QStringList options = m_server->jobOptions(job).split(u' ');
        for (const char* expected : {"media=A5", "landscape", "number-up=2", "Collate", "sides=one-sided"})
            QVERIFY2(options.contains(QLatin1String(expected)), qPrintable(options.join(u' ')));
    }

    // The print command shows the refusal itself: the coded message with the server's words
    // below it, once (the main window is told it was shown).
    void thePrintCommandShowsTheRefusalWithTheServersReason()
    {
        ResetSettingTablesToDefaults();
        SetSettingInt(QStringLiteral("SELECT_PRINT_ITEM_DLG"), QStringLiteral("PRINT_SPEED_DIAL"), 1);
        QVERIFY(m_server->runOnQueue(QStringLiteral("cupsreject")));
        ClearFeatureHooksForTest();
        RegisterDialPrintFeature();
        PrintFlowHost host(m_lists);
        qnk::PrintDialogScript dialog;
        dialog.pushPrinter(kQueue);
        qnk::MessageBoxScript messages;
        const auto selection = qnk::test::WhenShown<CSelectPriItemDlg>([](CSelectPriItemDlg* dlg) {
            if (auto* ok = dlg->GetDlgItemAs<QAbstractButton>(IDC_SPI_OK))
                ok->click();
        });
        const QnkResult result = RegisteredDialPrintHooks().printDialListsFlow(host);
        ClearFeatureHooksForTest();
        QVERIFY(m_server->runOnQueue(QStringLiteral("cupsaccept")));
        QCOMPARE(result, LINK_E_REPORTED);
        QCOMPARE(messages.records().size(), std::size_t{1});
        const QString text = messages.records()[0].text;
        QVERIFY2(text.startsWith(StringByKey(QStringLiteral("STR_MSG_PRINT_FAILED_ERR"))), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("not accepting jobs")), qPrintable(text));
        QCOMPARE(messages.records()[0].owner, &host.FlowWindow());
    }

    // In this order: the server stopped last.
    void aRefusedJobIsReportedWithTheServersReason_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("reasonPart");
        QTest::newRow("the queue rejects jobs") << QStringLiteral("cupsreject") << QStringLiteral("not accepting");
        QTest::newRow("the server has stopped") << QString() << QString();
    }

    void aRefusedJobIsReportedWithTheServersReason()
    {
        QFETCH(QString, refusal);
        QFETCH(QString, reasonPart);
        const int printedBefore = m_server->lastPrintedJob();
        bool refused = false;
        QString reason;
        const QnkResult result = printOnQueue(&reason, [&](QPrinter&) {
            if (refusal.isEmpty())
                m_server->stop();
            refused = refusal.isEmpty() || m_server->runOnQueue(refusal);
        });
        QVERIFY(refused);
        QCOMPARE(result, E_PRINT_FAILED);
        QVERIFY(!reason.isEmpty());
        QVERIFY2(reason.contains(reasonPart, Qt::CaseInsensitive), qPrintable(reason));
        QCOMPARE(m_server->lastPrintedJob(), printedBefore);
    }
};

QTEST_MAIN(DialListPrintQueueTest)
#include "dial_list_print_queue_qtest.moc"
