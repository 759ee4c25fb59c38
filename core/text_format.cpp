/*
 * Fills one printf-style placeholder in a single left-to-right scan that copies character by
 * character, so table text is never used as a format string. The number overload turns the number
 * into text and reuses the text version.
 */
#include "core/text_format.h"

namespace qnk {

QString FillPlaceholder(const QString& text, const QString& insert)
{
    QString result;
    result.reserve(text.size() + insert.size());
    bool filled = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        // A "%" as the last character has no pair and is copied, so "50%" stays "50%".
        if (c != QLatin1Char('%') || i + 1 >= n) {
            result.append(c);
            continue;
        }
        const QChar next = text.at(i + 1);
        if (next == QLatin1Char('%')) {
            result.append(QLatin1Char('%'));
            ++i;
        } else if (!filled && (next == QLatin1Char('s') || next == QLatin1Char('d') || next == QLatin1Char('i'))) {
            result.append(insert);
            filled = true;
            ++i;
        } else {
            result.append(c);
        }
    }
    return result;
}

QString FillPlaceholder(const QString& text, long long number)
{
    return FillPlaceholder(text, QString::number(number));
}

}  // namespace qnk
