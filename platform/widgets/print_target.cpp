#include "platform/widgets/print_target.h"

#include <QDir>
#include <QPrintEngine>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/print_queue.h"
#include "platform/private_folder.h"
#include "platform/widgets/print_file.h"

namespace qnk {

namespace {

// The toolkit keeps the queue options chosen in its printer properties (job options and the
// driver's own) under this engine key, as name and value in turn.
constexpr auto kQueueOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QByteArray SidesOf(const QPrinter& printer)
{
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        return "one-sided";
    case QPrinter::DuplexAuto:
        return printer.pageLayout().orientation() == QPageLayout::Portrait ? "two-sided-long-edge"
                                                                           : "two-sided-short-edge";
    case QPrinter::DuplexLongSide:
        return "two-sided-long-edge";
    case QPrinter::DuplexShortSide:
        return "two-sided-short-edge";
    }
    return {};
}

// The job options the chosen printer stands for, as the toolkit's own hand-over names them:
// paper, copies, sides, orientation and the queue options chosen in the printer's properties.
PrintJobOptions JobOptionsOf(QPrinter& printer)
{
    PrintJobOptions options;
    const QPageLayout layout = printer.pageLayout();
    options.emplace_back("media", layout.pageSize().key().toUtf8());
    if (printer.copyCount() > 1) {
        options.emplace_back("copies", QByteArray::number(printer.copyCount()));
        if (printer.collateCopies())
            options.emplace_back("Collate", "True");
    }
    if (const QByteArray sides = SidesOf(printer); !sides.isEmpty())
        options.emplace_back("sides", sides);
    if (layout.orientation() == QPageLayout::Landscape)
        options.emplace_back("landscape", "true");
    const QStringList chosen = printer.printEngine()->property(kQueueOptionsKey).toStringList();
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2)
        options.emplace_back(chosen[i].toUtf8(), chosen[i + 1].toUtf8());
    return options;
}

}  // namespace

PrintTarget::PrintTarget(QPrinter& chosen, const QString& title) : m_chosen(chosen), m_title(title)
{
    chosen.setDocName(title);
    if (!chosen.outputFileName().isEmpty()) {
        m_file = std::make_unique<PrintFile>(chosen);
        if (m_file->status() != FileWriteStatus::Ok)
            m_status = PrintDelivery::FileNotWritten;
        return;
    }
    if (chosen.outputFormat() != QPrinter::NativeFormat || chosen.printerName().isEmpty()) {
        m_status = PrintDelivery::NotAccepted;
        return;
    }
    // Private to the user, so nobody can swap the document before it is sent.
    m_scratch = MakeScratchFolder({PrivateRuntimeFolder(), QDir::tempPath()}, QLatin1String(".print"));
    if (!m_scratch) {
        m_status = PrintDelivery::NotAccepted;
        return;
    }
    m_pdf = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_pdf->setOutputFormat(QPrinter::PdfFormat);
    m_pdf->setResolution(chosen.resolution());
    m_pdf->setFullPage(chosen.fullPage());
    m_pdf->setPageLayout(chosen.pageLayout());
    m_pdf->setColorMode(chosen.colorMode());
    m_pdf->setDocName(title);
    m_pdf->setOutputFileName(m_scratch->filePath(QStringLiteral("print.pdf")));
}

PrintTarget::~PrintTarget() = default;

QPrinter& PrintTarget::surface()
{
    return m_pdf ? *m_pdf : m_chosen;
}

PrintDelivery PrintTarget::Deliver()
{
    if (m_status != PrintDelivery::Ok)
        return m_status;
    if (m_file)
        return m_file->Commit() == FileWriteStatus::Ok ? PrintDelivery::Ok : PrintDelivery::FileNotWritten;
    const PrintQueueAnswer answer =
        SendPdfToQueue(m_chosen.printerName(), m_pdf->outputFileName(), m_title, JobOptionsOf(m_chosen));
    if (answer.accepted)
        return PrintDelivery::Ok;
    m_reason = answer.reason;
    return PrintDelivery::NotAccepted;
}

}  // namespace qnk
