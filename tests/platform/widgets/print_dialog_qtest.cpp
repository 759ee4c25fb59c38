// The print dialog: the script that answers it in tests (a printer by name, a PDF file, a
// cancel) and what reaches the PDF file, and the real dialog driven from a timer.
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/widgets/print_dialog.h"
#include "support/modal_driver.h"
#include "support/pdf_text.h"

using namespace qnk;
using namespace qnk::test;

namespace {

// The options the dial lists are printed with: no selection or page range; the printer's
// properties, collation and print to file shown.
const QAbstractPrintDialog::PrintDialogOptions kListOptions =
    QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
    QAbstractPrintDialog::PrintCollateCopies;

}  // namespace

class PrintDialogQTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aPdfAnswerPrintsIntoTheFile()
    {
        if (!CanReadPdfText())
            QSKIP("pdftotext and pdfinfo are not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pdf = dir.filePath(QStringLiteral("lists.pdf"));
        QWidget owner;
        PrintDialogScript script;
        script.pushPdf(pdf);
        QPrinter printer;
        // With the PDF answer queued, ExecPrintDialog returns true and leaves the printer set to
        // PDF output into that file.
        QVERIFY(ExecPrintDialog(printer, &owner, kListOptions));
        QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(printer.outputFileName(), pdf);
        {
            QPainter painter;
            QVERIFY(painter.begin(&printer));
            painter.drawText(QPoint(100, 100), QStringLiteral("SPEED DIAL LIST"));
            QVERIFY(printer.newPage());
            painter.drawText(QPoint(100, 100), QStringLiteral("GROUP DIAL LIST"));
        }
        // Two pages: one drawText before newPage and one after it.
        QCOMPARE(PdfPageCount(pdf), 2);
        const QString text = PdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("SPEED DIAL LIST")), qPrintable(text));
        // pdftotext separates pages with a form feed, so finding the second title after the first
        // form feed shows that it landed on page two.
        QVERIFY2(text.indexOf(QStringLiteral("GROUP DIAL LIST")) > text.indexOf(QLatin1Char('\f')), qPrintable(text));

        // Each ExecPrintDialog call is recorded with its owner and its options.
        QCOMPARE(script.records().size(), 1u);
        QCOMPARE(script.records()[0].owner, &owner);
        QCOMPARE(script.records()[0].options, kListOptions);
    }

    void aFileThatIsNoPdfReadsAsNothing()
    {
        if (!CanReadPdfText())
            QSKIP("pdftotext and pdfinfo are not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString notPdf = dir.filePath(QStringLiteral("list.pdf"));
        QFile f(notPdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("1,Name\n");
        f.close();
        // A file holding plain text and a path that does not exist both read as a null text and a
        // page count of -1.
        for (const QString& path : {notPdf, dir.filePath(QStringLiteral("missing.pdf"))}) {
            QVERIFY(PdfText(path).isNull());
            QCOMPARE(PdfPageCount(path), -1);
        }
    }

    void aPrinterAnswerChoosesThePrinterByName()
    {
        const QStringList installed = QPrinterInfo::availablePrinterNames();
        if (installed.isEmpty())
            QSKIP("no printer is installed here");
        PrintDialogScript script;
        script.pushPrinter(installed.front());
        QPrinter printer;
        // Starting from PDF output makes the switch to NativeFormat show that the printer answer
        // chose the printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        QVERIFY(ExecPrintDialog(printer, nullptr, kListOptions));
        QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
        QCOMPARE(printer.printerName(), installed.front());
    }

    void aCancelOrARunDryScriptPrintsNothing()
    {
        PrintDialogScript script;
        script.pushCancel();
        QPrinter printer;
        printer.setOutputFileName(QStringLiteral("/tmp/before.pdf"));
        // The first call takes the cancel, and the second finds the script empty and also returns
        // false. Neither call touches the output file name, and both are recorded.
        QVERIFY(!ExecPrintDialog(printer, nullptr, kListOptions));
        QVERIFY(!ExecPrintDialog(printer, nullptr, kListOptions));
        QCOMPARE(printer.outputFileName(), QStringLiteral("/tmp/before.pdf"));
        QCOMPARE(script.records().size(), 2u);
    }

    void aNewerScriptHidesAnOlderOne()
    {
        PrintDialogScript outer;
        outer.pushPdf(QStringLiteral("/tmp/outer.pdf"));
        QPrinter printer;
        {
            PrintDialogScript inner;
            // The inner script has no answer, so this call fails although the outer one has a PDF
            // answer queued. The outer script's answer is used once the inner one is gone.
            QVERIFY(!ExecPrintDialog(printer, nullptr, kListOptions));
            QCOMPARE(inner.records().size(), 1u);
        }
        QVERIFY(ExecPrintDialog(printer, nullptr, kListOptions));
        QCOMPARE(printer.outputFileName(), QStringLiteral("/tmp/outer.pdf"));
    }

    void theRealDialogShowsTheOptionsAndACancelPrintsNothing()
    {
        QWidget owner;
        bool seen = false;
        // No script is live here, so ExecPrintDialog shows a real QPrintDialog. The driver checks
        // it and rejects it, which makes the call return false.
        const auto driver = WhenShown<QPrintDialog>([&](QPrintDialog* dialog) {
            seen = true;
            QCOMPARE(dialog->options(), kListOptions);
            QCOMPARE(dialog->parentWidget(), &owner);
            // Qt shows its page range for a CUPS printer whatever the options say.
            const QWidget* pageRange = dialog->findChild<QWidget*>(QStringLiteral("gbPrintRange"));
            QVERIFY(pageRange == nullptr || pageRange->isHidden());
            dialog->reject();
        });
        QPrinter printer;
        QVERIFY(!ExecPrintDialog(printer, &owner, kListOptions));
        QVERIFY(seen);
    }
};

QTEST_MAIN(PrintDialogQTest)
#include "print_dialog_qtest.moc"
