#include "core/variant_wording.h"

#include <QList>
#include <map>
#include <vector>

#include "core/app.h"
#include "core/text_table_parser.h"

namespace {

// The key of a text line as the parser reads it, or empty for a comment or a line without one.
QByteArray KeyOf(const QByteArray& line)
{
    if (line.startsWith(';'))
        return {};
    const qsizetype equals = line.indexOf('=');
    return equals > 0 ? line.left(equals) : QByteArray();
}

VariantWordingResult Failed(VariantWordingStatus status, const QString& reason)
{
    return {status, {}, reason};
}

}  // namespace

bool VariantHasServiceManMode(std::uint32_t variantMask)
{
    return (variantMask & VARIANT_SERVICE_MAN_MASK) != 0;
}

VariantWordingResult WordTableForVariant(const QByteArray& table, const QByteArray& serviceManWording,
                                         std::uint32_t variantMask)
{
    std::vector<TextTableEntry> entries;
    const TextTableParseResult wordingParse = ParseTextTable(serviceManWording, entries);
    if (wordingParse.status != TextTableParseStatus::Ok)
        return Failed(VariantWordingStatus::BadWording, QStringLiteral("the wording: ") + TextTableParseReason(wordingParse));
    // Each key's line of the wording, and whether the table had a text for it.
    std::map<QByteArray, std::pair<QByteArray, bool>> worded;
    for (QByteArray line : serviceManWording.split('\n')) {
        if (line.startsWith('['))
            break;  // the end of a table, as the parser reads it
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray key = KeyOf(line);
        if (key.isEmpty())
            continue;
        if (!worded.emplace(key, std::make_pair(line, false)).second)
            return Failed(VariantWordingStatus::BadWording, QStringLiteral("the wording names %1 twice").arg(QString::fromUtf8(key)));
    }

    QList<QByteArray> lines = table.split('\n');
    for (QByteArray& line : lines) {
        // The first text of a key is the one the program reads; a later one is left as it is.
        const auto found = worded.find(KeyOf(line.endsWith('\r') ? line.chopped(1) : line));
        if (found == worded.end() || found->second.second)
            continue;
        found->second.second = true;
        if (VariantHasServiceManMode(variantMask))
            line = found->second.first + (line.endsWith('\r') ? QByteArray("\r") : QByteArray());
    }
    for (const auto& [key, wording] : worded) {
        if (!wording.second)
            return Failed(VariantWordingStatus::UnknownKey,
                          QStringLiteral("the wording names %1, which the table has no text for").arg(QString::fromUtf8(key)));
    }

    VariantWordingResult result;
    result.table = lines.join('\n');
    std::vector<TextTableEntry> check;
    const TextTableParseResult parse = ParseTextTable(result.table, check);
    if (parse.status != TextTableParseStatus::Ok)
        return Failed(VariantWordingStatus::BadTable, QStringLiteral("the table: ") + TextTableParseReason(parse));
    return result;
}
