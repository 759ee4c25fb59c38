// Server address checks: IPv4, IPv6, IPv6 with a prefix length, host name.
#include <QStringList>
#include <charconv>
#include <string>

#include "app/input_check.h"

namespace {

bool IsDigit(QChar ch) { return ch >= u'0' && ch <= u'9'; }
bool IsHexDigit(QChar ch) {
    return IsDigit(ch) || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
}
bool IsLetter(QChar ch) { return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z'); }

// An empty text passes, so callers that need at least one character check for it themselves.
template <class Pred>
bool AllChars(const QString& text, Pred pred) {
    for (const QChar ch : text) {
        if (!pred(ch)) return false;
    }
    return true;
}

// A text of ASCII digits (checked by the caller) as an unsigned value; false on overflow.
bool DigitsValue(const QString& digits, unsigned& value) {
    // from_chars reads bytes, so the text goes to a std::string first; ASCII digits keep their
    // count. The whole text must be consumed: an empty text fails with an error, and a value above
    // unsigned's range, such as "99999999999" with a 32-bit unsigned, fails as out of range rather
    // than wrapping.
    const std::string bytes = digits.toStdString();
    const auto [ptr, ec] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    return ec == std::errc() && ptr == bytes.data() + bytes.size();
}

constexpr unsigned kMaxPrefixLength = 128;

bool IsIPv4Address(const QString& text) {
    if (!AllChars(text, [](QChar ch) { return IsDigit(ch) || ch == u'.'; })) return false;
    if (text.count(u'.') != 3) return false;
    // An empty part, first, inner or last, is no address.
    if (text.startsWith(u'.') || text.endsWith(u'.') || text.contains(QStringLiteral(".."))) return false;
    for (const QString& part : text.split(u'.')) {
        unsigned value = 0;
        if (!DigitsValue(part, value) || value > 255) return false;
    }
    return true;
}

bool IsIPv6Address(const QString& text) {
    if (!AllChars(text, [](QChar ch) { return IsHexDigit(ch) || ch == u':'; })) return false;
    // The character test keeps "/" out, so a prefix length never reaches ParseIPv6Address through
    // this form; "::" passes as all zeros.
    return ParseIPv6Address(text) == 0;
}

bool IsIPv6AddressWithPrefix(const QString& text) {
    if (!AllChars(text, [](QChar ch) { return IsHexDigit(ch) || ch == u':' || ch == u'/'; })) return false;
    const qsizetype slash = text.indexOf(u'/');
    const QString address = slash < 0 ? text : text.left(slash);
    if (address.isEmpty() || ParseIPv6Address(address) != 0) return false;
    if (slash < 0) return true;
    // A "/" promises a prefix length: digits, 0-128.
    const QString prefix = text.mid(slash + 1);
    if (prefix.isEmpty() || !AllChars(prefix, IsDigit)) return false;
    unsigned value = 0;
    // Example: "fe80::/64" gives address "fe80::" and prefix 64, within 0-128; "fe80::/129" fails
    // here.
    return DigitsValue(prefix, value) && value <= kMaxPrefixLength;
}

bool IsHostName(const QString& text) {
    if (text.isEmpty() || text.contains(QStringLiteral(".."))) return false;
    if (text.startsWith(u'.') || text.endsWith(u'.')) return false;
    return AllChars(text, [](QChar ch) { return IsLetter(ch) || IsDigit(ch) || ch == u'-' || ch == u'.'; });
}

// Splits "a:b:c" into groups; false when any group is empty (a lone ":" at the start or end).
bool SplitNonEmpty(const QString& text, QStringList& out) {
    out.clear();
    // An empty text gives no groups and succeeds, which lets an empty side of "::" stand for zero
    // groups.
    if (text.isEmpty()) return true;
    out = text.split(u':');
    for (const QString& group : out) {
        if (group.isEmpty()) return false;
    }
    return true;
}

using PrefixTest = bool (*)(const QString& prefix);

bool PrefixByDigits(const QString& prefix) { return !prefix.isEmpty() && AllChars(prefix, IsDigit); }
bool PrefixByInputType(const QString& prefix) {
    // The input check lets an empty text pass; an empty prefix after "/" is still no prefix.
    return !prefix.isEmpty() && IsValidInputText(prefix, INPUT_TYPE_DIGITS, 0);
}

// A "/" whose prefix passes prefixTest and is 0-128 is cut off and ignored; otherwise the whole
// group, slash included, fails the hex test. At most four hex digits remain, so the value is
// 0-0xFFFF. An empty rest gives 0 and succeeds, which is how the groups a "::" stands for are
// read.
int ParseGroup(const QString& group, std::uint32_t& value, PrefixTest prefixTest) {
    QString rest = group;
    const qsizetype slash = group.indexOf(u'/');
    if (slash >= 0) {
        const QString prefix = group.mid(slash + 1);
        unsigned length = 0;
        if (prefixTest(prefix) && DigitsValue(prefix, length) && length <= kMaxPrefixLength) rest = group.left(slash);
    }
    if (rest.size() > 4 || !AllChars(rest, IsHexDigit)) return 0;
    std::uint32_t result = 0;
    for (const QChar ch : rest) {
        const char16_t c = ch.unicode();
        // OR-ing 0x20 lower-cases an ASCII letter: "B" (0x42) becomes "b" (0x62) and reads as 11;
        // "fFf" gives 0xFFF.
        const std::uint32_t digit = IsDigit(ch) ? c - u'0' : (c | 0x20) - u'a' + 10;
        result = result * 16 + digit;
    }
    value = result;
    return 1;
}

}  // namespace

int CheckAddressByForm(int form, const QString& text) {
    bool valid = false;
    switch (form) {
    case ADDRESS_FORM_IPV4: valid = IsIPv4Address(text); break;
    case ADDRESS_FORM_IPV6: valid = IsIPv6Address(text); break;
    case ADDRESS_FORM_IPV6_PREFIX: valid = IsIPv6AddressWithPrefix(text); break;
    case ADDRESS_FORM_HOST_NAME: valid = IsHostName(text); break;
    default: break;
    }
    return valid ? 0 : -1;
}

int MatchServerAddressForm(int allowedForms, const QString& text) {
    // Every accepted character is ASCII, one byte in the ANSI code page.
    if (text.size() > kMaxServerAddressBytes) return 0;
    for (const int form : {ADDRESS_FORM_IPV4, ADDRESS_FORM_IPV6, ADDRESS_FORM_IPV6_PREFIX, ADDRESS_FORM_HOST_NAME}) {
        if ((allowedForms & form) && CheckAddressByForm(form, text) == 0) return form;
    }
    return 0;
}

bool SplitIPv6Groups(const QString& text, std::array<QString, 8>& groups) {
    const QString gap = QStringLiteral("::");
    const qsizetype gapAt = text.indexOf(gap);
    QStringList head;
    QStringList tail;
    if (gapAt < 0) {
        if (!SplitNonEmpty(text, head) || head.size() != 8) return false;
    } else {
        if (text.indexOf(gap, gapAt + 1) >= 0) return false;  // a second "::" (":::" included)
        if (!SplitNonEmpty(text.left(gapAt), head) || !SplitNonEmpty(text.mid(gapAt + 2), tail)) return false;
        // "::" stands for at least one group.
        if (head.size() + tail.size() > 7) return false;
    }
    std::array<QString, 8> result;
    for (qsizetype i = 0; i < head.size(); ++i) result[static_cast<std::size_t>(i)] = head[i];
    // Head groups fill from slot 0 and tail groups end at slot 7, with empty strings between. For
    // "1::2", slot 0 is "1", slot 7 is "2" and slots 1-6 are empty.
    const qsizetype tailStart = 8 - tail.size();
    for (qsizetype i = 0; i < tail.size(); ++i) result[static_cast<std::size_t>(tailStart + i)] = tail[i];
    groups = result;
    return true;
}

int ParseIPv6Address(const QString& text, std::array<std::uint32_t, 8>* values) {
    std::array<QString, 8> groups;
    if (!SplitIPv6Groups(text, groups)) return -1;
    std::array<std::uint32_t, 8> parsed{};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (ParseIPv6Group(groups[i], parsed[i]) != 1) return -1;
    }
    // values is written only when all eight groups parse; IsIPv6Address passes none.
    if (values != nullptr) *values = parsed;
    return 0;
}

int ParseIPv6Group(const QString& group, std::uint32_t& value) { return ParseGroup(group, value, PrefixByDigits); }

int ParseIPv6Prefix(const QString& group, std::uint32_t& value) { return ParseGroup(group, value, PrefixByInputType); }
