/*
 * Scans the text by hand, then hands exactly the scanned span to std::from_chars. The QStringView
 * overloads map the text to ASCII and call the string_view forms. For doubles, ScanDecimal finds
 * the span and the order of magnitude of its first non-zero digit, which ConvertDecimal uses to
 * tell overflow from underflow when from_chars reports out of range. The lenient parsers then
 * clamp; the strict ones refuse.
 */
#include "platform/number_parse.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace qnk {

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Non-ASCII characters become a byte that no parser accepts (full-width digits are not digits).
std::string ToAscii(QStringView text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text)
        out.push_back(c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '\x01');
    return out;
}

// The extent of a decimal number starting at begin (after any sign); end == begin for none.
struct DecimalSpan {
    std::size_t end = 0;
    bool hasDigits = false;
    long long orderOfMagnitude = 0;  // of the first non-zero digit; valid when not all zero
};

DecimalSpan ScanDecimal(std::string_view s, std::size_t begin)
{
    DecimalSpan span;
    std::size_t i = begin;
    long long intDigits = 0;
    long long firstNonZero = -1;  // position among all mantissa digits
    long long digitsSeen = 0;
    while (i < s.size() && IsDigit(s[i])) {
        if (s[i] != '0' && firstNonZero < 0)
            firstNonZero = digitsSeen;
        ++digitsSeen;
        ++intDigits;
        ++i;
    }
    // The dot belongs to the number only when a digit lies before or after it: "5." takes it,
    // while "." alone leaves digitsSeen at 0 and no number is found.
    if (i < s.size() && s[i] == '.') {
        std::size_t j = i + 1;
        while (j < s.size() && IsDigit(s[j])) {
            if (s[j] != '0' && firstNonZero < 0)
                firstNonZero = digitsSeen;
            ++digitsSeen;
            ++j;
        }
        if (digitsSeen > 0)
            i = j;
    }
    if (digitsSeen == 0)
        return span;
    span.hasDigits = true;
    long long exponent = 0;
    // The exponent is taken only when a digit follows the 'e' and its sign; in "1e" or "1e+" i
    // stays before the 'e', so only "1" is read.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            negative = s[j] == '-';
            ++j;
        }
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) {
                // Further digits are still consumed but no longer added, so the exponent cannot
                // overflow long long.
                if (exponent < 1'000'000'000)
                    exponent = exponent * 10 + (s[j] - '0');
                ++j;
            }
            if (negative)
                exponent = -exponent;
            i = j;
        }
    }
    span.end = i;
    if (firstNonZero >= 0)
        span.orderOfMagnitude = (intDigits - 1 - firstNonZero) + exponent;
    return span;
}

enum class DoubleStatus { Ok, Overflow, Underflow, Invalid };

DoubleStatus ConvertDecimal(std::string_view s, std::size_t begin, const DecimalSpan& span, double& out)
{
    out = 0.0;
    const char* first = s.data() + begin;
    const char* last = s.data() + span.end;
    // begin lies after any sign, so from_chars reads a magnitude and the callers apply the sign.
    const auto [ptr, ec] = std::from_chars(first, last, out, std::chars_format::general);
    if (ec == std::errc::result_out_of_range)
        return span.orderOfMagnitude > 0 ? DoubleStatus::Overflow : DoubleStatus::Underflow;
    if (ec != std::errc() || ptr != last)
        return DoubleStatus::Invalid;
    return DoubleStatus::Ok;
}

}  // namespace

int ParseIntLenient(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && IsSpace(s[i]))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    std::size_t end = i;
    while (end < s.size() && IsDigit(s[end]))
        ++end;
    if (end == i)
        return 0;
    // from_chars takes the minus itself, which keeps INT_MIN in range.
    const char* first = s.data() + (negative ? i - 1 : i);
    int value = 0;
    const auto [ptr, ec] = std::from_chars(first, s.data() + end, value);
    (void)ptr;
    // "99999999999" gives INT_MAX; "-99999999999" gives INT_MIN.
    if (ec == std::errc::result_out_of_range)
        return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return ec == std::errc() ? value : 0;
}

int ParseIntLenient(QStringView text)
{
    return ParseIntLenient(std::string_view(ToAscii(text)));
}

std::optional<int> ParseIntStrict(std::string_view s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    if (i == s.size())
        return std::nullopt;
    for (std::size_t j = i; j < s.size(); ++j) {
        if (!IsDigit(s[j]))
            return std::nullopt;
    }
    // from_chars accepts '-' but not '+', so only a plus is skipped.
    const char* first = s.data() + (s[0] == '+' ? 1 : 0);
    int value = 0;
    const auto [ptr, ec] = std::from_chars(first, s.data() + s.size(), value);
    // A value beyond int, such as "2147483648", is refused instead of clamped.
    if (ec != std::errc() || ptr != s.data() + s.size())
        return std::nullopt;
    return value;
}

std::optional<int> ParseIntStrict(QStringView text)
{
    return ParseIntStrict(std::string_view(ToAscii(text)));
}

double ParseDoubleLenient(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && IsSpace(s[i]))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    const DecimalSpan span = ScanDecimal(s, i);
    if (!span.hasDigits)
        return 0.0;
    double value = 0.0;
    switch (ConvertDecimal(s, i, span, value)) {
    case DoubleStatus::Ok: break;
    // The sign is applied below, so "-1e400" gives the negative of the largest double.
    case DoubleStatus::Overflow: value = std::numeric_limits<double>::max(); break;
    case DoubleStatus::Underflow:
    case DoubleStatus::Invalid: value = 0.0; break;
    }
    return negative ? -value : value;
}

double ParseDoubleLenient(QStringView text)
{
    return ParseDoubleLenient(std::string_view(ToAscii(text)));
}

std::optional<double> ParseDoubleStrict(std::string_view s)
{
    std::size_t i = 0;
    // No blanks are skipped, so " 1" has no digits at i and is refused.
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    const DecimalSpan span = ScanDecimal(s, i);
    // An end short of the text means trailing characters, as in "1.5x" or "1e".
    if (!span.hasDigits || span.end != s.size())
        return std::nullopt;
    double value = 0.0;
    // Overflow and underflow are refused alike, so "1e400" and "1e-400" both give nullopt.
    if (ConvertDecimal(s, i, span, value) != DoubleStatus::Ok)
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<double> ParseDoubleStrict(QStringView text)
{
    return ParseDoubleStrict(std::string_view(ToAscii(text)));
}

}  // namespace qnk
