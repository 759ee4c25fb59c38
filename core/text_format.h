#pragma once
// Texts from the UI table come from a file outside the program, so they are never handed to a
// printf-style formatter: a stray "%n" or a second "%s" in a table would read or write memory
// that was never passed. This fills the one placeholder in plain string code instead.
#include <QString>

namespace qnk {

// Replaces the first "%s", "%d" or "%i" of text with insert and every "%%" with "%". Any other
// "%" sequence, and every placeholder after the first, stays in the result as it stands.
QString FillPlaceholder(const QString& text, const QString& insert);
// The same with a number as the insert.
QString FillPlaceholder(const QString& text, long long number);

}  // namespace qnk
