#pragma once
// Where a printed document goes, as the print dialog chose it: into a file (through the
// program's writer, see PrintFile) or to a queue of the print system. For a queue the document
// is drawn into a private scratch PDF laid out as the chosen printer's pages and handed over
// only when it is finished, so that a queue or a server that refuses the job is known and its
// reason reported.
#include <QString>
#include <memory>


class QPrinter;
class QTemporaryDir;

namespace qnk {

class PrintFile;

enum class PrintDelivery {
    Ok,
    FileNotWritten,  // the chosen file may not or could not be written
    NotAccepted,     // no printer to print on, or the print system refused the job
};

class PrintTarget {
public:
    // The document is given this title (the queue's job name, the PDF's title).
    PrintTarget(QPrinter& chosen, const QString& title);
    ~PrintTarget();
    PrintTarget(const PrintTarget&) = delete;
    PrintTarget& operator=(const PrintTarget&) = delete;

    // Ok, or why nothing may be printed.
    PrintDelivery status() const { return m_status; }
    // What to draw on: the chosen printer itself for a file, else the scratch PDF.
    QPrinter& surface();
    // After the painter has ended: the document written into its file or sent to its queue.
    PrintDelivery Deliver();
    // The print system's reason for a job it did not accept (may be empty).
    const QString& reason() const { return m_reason; }

private:
    QPrinter& m_chosen;
    QString m_title;
    PrintDelivery m_status = PrintDelivery::Ok;
    QString m_reason;
    std::unique_ptr<PrintFile> m_file;
    std::unique_ptr<QTemporaryDir> m_scratch;
    std::unique_ptr<QPrinter> m_pdf;
};

}  // namespace qnk
