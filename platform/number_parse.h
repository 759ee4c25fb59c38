#pragma once
// Number parsing that ignores the locale (Qt switches the C library to the user's locale, so
// atoi and strtod would read "1,5" differently per user). Built on std::from_chars.
#include <QStringView>
#include <optional>
#include <string_view>

namespace qnk {

// atoi rules: leading blanks, an optional sign, then decimal digits up to the first non-digit;
// 0 when there are none; a value beyond int saturates at INT_MIN or INT_MAX.
int ParseIntLenient(std::string_view text);
int ParseIntLenient(QStringView text);

// The whole text must be an optional sign and decimal digits within int range; no blanks.
std::optional<int> ParseIntStrict(std::string_view text);
std::optional<int> ParseIntStrict(QStringView text);

// atof rules for decimal numbers: leading blanks, an optional sign, digits with an optional "."
// and fraction, an optional exponent; reads up to the first character that does not fit; 0 when
// there is no number. Overflow saturates at the largest finite double (with its sign), underflow
// gives 0. "inf", "nan" and hexadecimal forms are not numbers here.
double ParseDoubleLenient(std::string_view text);
double ParseDoubleLenient(QStringView text);

// The whole text must be such a decimal number (no blanks) and fit a finite double.
std::optional<double> ParseDoubleStrict(std::string_view text);
std::optional<double> ParseDoubleStrict(QStringView text);

}  // namespace qnk
