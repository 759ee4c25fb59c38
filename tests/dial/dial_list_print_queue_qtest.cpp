// Printing the dial lists on a queue of a real print server (a private scheduler the test
// starts): the job reaches the queue with its title and the lists in it, and a job the server
// refuses (a queue that rejects jobs, a server that has stopped) is reported with the server's
// reason rather than lost.
#include <QPrinterInfo>
#include <QtTest>
#include <functional>

#include <cups/cups.h>

#include "core/result_codes.h"
#include "dial/dial_list_printer.h"
#include "platform/widgets/print_dialog.h"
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

}  // namespace

class DialListPrintQueueTest : public QObject {
    Q_OBJECT

    std::unique_ptr<qnk::test::PrivatePrintServer> m_server;
    DialLists m_lists = TwoSpeedDials();

    // Prints the speed dials 4 and 9 on the queue, chosen in the print dialog; whileOpen runs
    // after the choice, as while the dialog is still open.
    QnkResult printOnQueue(QString* reason, const std::function<void()>& whileOpen = {})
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
            whileOpen();
        const QnkResult result = printer.PrintOn(chosen);
        *reason = printer.FailureReason();
        return result;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<qnk::test::PrivatePrintServer>(kQueue);
        if (!m_server->isRunning())
            QSKIP(qPrintable(m_server->error()));
        qputenv("CUPS_SERVER", m_server->address().toUtf8());
        cupsSetServer(m_server->address().toUtf8().constData());
        QVERIFY2(QPrinterInfo::availablePrinterNames().contains(kQueue),
                 qPrintable(QPrinterInfo::availablePrinterNames().join(u',')));
    }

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
        const QnkResult result = printOnQueue(&reason, [&] {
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
