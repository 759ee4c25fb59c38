#pragma once
// A print server of the test's own: the system's scheduler started with its own configuration,
// port and folders in a temporary folder, and one queue whose jobs land there as the documents
// sent (a backend of its own keeps each job's document, options and title). It runs as whoever runs the
// test, root or not, and touches nothing of the machine's print system.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace qnk::test {

class PrivatePrintServer {
public:
    // Starts the server with the queue of this name; isRunning says whether it came up.
    explicit PrivatePrintServer(const QString& queue);
    ~PrivatePrintServer();
    PrivatePrintServer(const PrivatePrintServer&) = delete;
    PrivatePrintServer& operator=(const PrivatePrintServer&) = delete;

    // Whether the system's scheduler is installed (cups-daemon).
    static bool IsInstalled();
    // False when the scheduler is not installed or did not start; error() says why.
    bool isRunning() const { return m_running; }
    const QString& error() const { return m_error; }
    // "127.0.0.1:port", what CUPS_SERVER names it by.
    QString address() const;
    // Runs one of the print system's admin commands (cupsreject, cupsdisable, ...) on the queue.
    bool runOnQueue(const QString& command);
    // Ends the server (as when it is stopped while the program runs).
    void stop();

    // The document and the title of job id, once the queue has printed it (null when it has not
    // within a generous limit).
    QByteArray jobDocument(int jobId) const;
    QString jobTitle(int jobId) const;
    // The options the queue's backend was given for job id ("name=value ...").
    QString jobOptions(int jobId) const;
    // The path of the document of job id (for a PDF reader).
    QString jobDocumentPath(int jobId) const;
    // The highest job id printed so far (0 for none).
    int lastPrintedJob() const;

private:
    bool writeSetup();

    QString m_queue;
    QTemporaryDir m_dir;
    QProcess m_scheduler;
    int m_port = 0;
    bool m_running = false;
    QString m_error;
};

}  // namespace qnk::test
