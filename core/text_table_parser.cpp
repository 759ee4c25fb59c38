/*
 * Reads the UI text table from raw bytes line by line, handing back key and value pairs and a
 * status that names the first line that broke a rule. ParseTextTable splits on line feeds, skips
 * comment lines, stops at a line starting with "[", and checks length, final line feed and 0 bytes
 * only on the lines that remain. Each line that passes is decoded as UTF-8, run through
 * ThroughAnsiCodePage and split at its first "=". TextTableParseReason turns a failed result into
 * its English line.
 */
#include "core/text_table_parser.h"

#include "platform/cp1252.h"

namespace {

void ReplaceEscapes(QString& value)
{
    value.replace(QLatin1String("\\n"), QLatin1String("\n"));
    value.replace(QLatin1String("\\t"), QLatin1String("\t"));
}

}  // namespace

QString ThroughAnsiCodePage(const QString& text)
{
    return qnk::ThroughWindows1252(text);
}

TextTableParseResult ParseTextTable(const QByteArray& bytes, std::vector<TextTableEntry>& entries)
{
    const qsizetype size = bytes.size();
    qsizetype pos = 0;
    int lineNumber = 0;
    while (pos < size) {
        ++lineNumber;
        // With no further line feed, the rest of the bytes form the last line.
        const qsizetype lf = bytes.indexOf('\n', pos);
        const bool hasLineFeed = lf >= 0;
        const qsizetype end = hasLineFeed ? lf : size;
        qsizetype lineEnd = end;
        // Text mode: a carriage return right before the line feed is not part of the line.
        if (hasLineFeed && lineEnd > pos && bytes.at(lineEnd - 1) == '\r')
            --lineEnd;
        const QByteArray line = bytes.mid(pos, lineEnd - pos);
        pos = hasLineFeed ? lf + 1 : size;

        // Comment and "[" lines are judged before the length, line feed and 0-byte checks, so they
        // pass however long they are, and a "[" line ends the table even without a line feed.
        if (!line.isEmpty() && line.at(0) == ';')
            continue;  // a comment, however long
        if (!line.isEmpty() && line.at(0) == '[')
            return {};
        if (line.size() > kTextTableMaxLineBytes)
            return {TextTableParseStatus::LineTooLong, lineNumber};
        if (!hasLineFeed)
            return {TextTableParseStatus::NoFinalLineFeed, lineNumber};
        if (line.contains('\0'))
            return {TextTableParseStatus::NulByte, lineNumber};

        const QString text = ThroughAnsiCodePage(QString::fromUtf8(line));
        // Split at the first "=": "A=b=c" gives key "A" and value "b=c"; a line with no "=", blank
        // ones included, is skipped without error.
        const qsizetype equals = text.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        TextTableEntry entry{text.left(equals), text.mid(equals + 1)};
        ReplaceEscapes(entry.value);
        entries.push_back(std::move(entry));
    }
    return {};
}

QString TextTableParseReason(const TextTableParseResult& result)
{
    const QString line = QString::number(result.lineNumber);
    switch (result.status) {
    case TextTableParseStatus::Ok:
        return QString();
    case TextTableParseStatus::LineTooLong:
        return QStringLiteral("line %1 is longer than %2 bytes").arg(line).arg(kTextTableMaxLineBytes);
    case TextTableParseStatus::NoFinalLineFeed:
        return QStringLiteral("line %1, the last line, does not end with a line feed").arg(line);
    case TextTableParseStatus::NulByte:
        return QStringLiteral("line %1 holds a 0 byte").arg(line);
    }
    // Reached only for a status outside the listed ones.
    return QString();
}
