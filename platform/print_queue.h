#pragma once
// Hands a finished document to a queue of the print system and says whether the queue took it.
// The toolkit's own hand-over drops the print system's answer, so a job refused by a stopped
// server or a queue that rejects jobs went unseen; here the refusal comes back with the
// server's reason.
#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace qnk {

// Job options as name and value, in the print system's own names ("media", "copies", ...).
using PrintJobOptions = std::vector<std::pair<QByteArray, QByteArray>>;

struct PrintQueueAnswer {
    bool accepted = false;
    int jobId = 0;
    QString reason;  // why the job was not taken, in the print system's words
};

// Sends the PDF file at pdfPath as one job of this title to queue ("name" or "name/instance").
// The options given come first; the destination's own saved options fill in the rest, as the
// system's print command does.
PrintQueueAnswer SendPdfToQueue(const QString& queue, const QString& pdfPath, const QString& title,
                                const PrintJobOptions& options);

}  // namespace qnk
