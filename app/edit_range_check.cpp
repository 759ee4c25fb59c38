// The range test of a number field.
#include <QLineEdit>
#include <charconv>
#include <climits>
#include <string>

#include "app/input_check.h"
#include "app/refused_input.h"

namespace {

// The blanks that C's isspace accepts in the default locale; other Unicode spaces do not count as
// blanks.
bool IsCBlank(QChar ch) {
    const char16_t c = ch.unicode();
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

}  // namespace

int LeadingDecimalValue(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && IsCBlank(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Sign and digits are copied into a narrow string so std::from_chars can parse them: "  -12x"
    // becomes "-12" and gives -12.
    std::string digits;
    if (negative) digits.push_back('-');
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
        digits.push_back(static_cast<char>(text[i].unicode()));
        ++i;
    }
    // No digits at all, a lone sign included, reads as 0, as atoi does.
    if (digits.empty() || digits == "-") return 0;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)ptr;
    // Overflow saturates by the sign, so "99999999999" gives INT_MAX instead of failing.
    if (ec == std::errc::result_out_of_range) return negative ? INT_MIN : INT_MAX;
    return value;
}

bool IsOutsideRange(const QString& text, int minimum, int maximum) {
    const int value = LeadingDecimalValue(text);
    return value < minimum || value > maximum;
}

bool CheckEditRange(QLineEdit* edit, int minimum, int maximum, QnkResult code) {
    // A null edit or an in-range value reports nothing and returns false.
    if (edit == nullptr || !IsOutsideRange(edit->text(), minimum, maximum)) return false;
    ReportRefusedInput(edit->parentWidget(), edit, code);
    return true;
}
