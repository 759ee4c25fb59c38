/*
 * Runs the pdftotext and pdfinfo command-line readers as child processes and parses their output:
 * layout text, per-word boxes from the -bbox output, and the Pages line. A null array from the
 * runner means a missing tool, a timeout or a failed exit. Each reader turns it into a null
 * string, an empty list or -1.
 */
#include "pdf_text.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace qnk::test {

namespace {

constexpr int kReaderTimeoutMs = 10000;

// The reader's standard output, or a null array when it could not run or failed.
QByteArray RunReader(const QString& program, const QStringList& arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return {};
    QProcess process;
    process.start(path, arguments);
    // A reader still running after ten seconds is killed and then waited for, so no child outlives
    // the call.
    if (!process.waitForFinished(kReaderTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    QByteArray out = process.readAllStandardOutput();
    // Callers treat a null array as failure, so an empty output from a successful run must become
    // a non-null empty array.
    if (out.isNull())
        out = QByteArray("");  // an empty page is still a page that was read
    return out;
}

}  // namespace

bool CanReadPdfText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

QString PdfText(const QString& path)
{
    const QByteArray out = RunReader(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                                   QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    return out.isNull() ? QString() : QString::fromUtf8(out);
}

std::vector<PdfWord> PdfWords(const QString& path)
{
    const QByteArray out = RunReader(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                                                   QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    std::vector<PdfWord> words;
    if (out.isNull())
        return words;
    // The alternation matches either a page start or a whole word element. Captures 1 to 4 are the
    // box corners and capture 5 is the word's text.
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                       "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    int page = -1;
    auto it = tag.globalMatch(QString::fromUtf8(out));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Each page tag advances the count from -1, so the first page is 0. A word seen before any
        // page tag is clamped to page 0 below.
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        QString text = m.captured(5);
        // &amp; is undone last, so an escaped "&amp;lt;" becomes "&lt;" rather than "<".
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        words.push_back({std::max(page, 0), text,
                         QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

int PdfPageCount(const QString& path)
{
    const QByteArray out = RunReader(QStringLiteral("pdfinfo"), {path});
    if (out.isNull())
        return -1;
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(QString::fromUtf8(out));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

}  // namespace qnk::test
