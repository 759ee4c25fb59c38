// Character masks per input type and the character and text tests over them.
#include <bitset>

#include "app/input_check.h"
#include "app/local_code_tables.h"
#include "model/setting_store.h"

namespace {

// One row of the type-to-mask table; GetInputTypeCharMask scans it linearly, so a type missing
// from it gets mask 0.
struct InputTypeMask {
    int inputType;
    std::uint32_t mask;
};

// clang-format off
constexpr InputTypeMask kInputTypeMasks[] = {
    {1,                          0x40001000},  // digits, -
    {2,                          0x40000000},  // digits
    {3,                          0x40001000},  // digits, -
    {INPUT_TYPE_DIGITS,          0x40000000},
    {INPUT_TYPE_DIAL_NUMBER,     0x40001209},  // P by the mode
    {INPUT_TYPE_LOCAL_CHARS,     0},           // checked by the language's tables
    {INPUT_TYPE_MAIL_TEXT,       0x7FBCFFFB},
    {INPUT_TYPE_LETTERS_DIGITS,  0x60000000},
    {INPUT_TYPE_FTP_ADDRESS,     0x6000B000},
    {INPUT_TYPE_HOST_NAME,       0x60001000},
    {INPUT_TYPE_PHONE_NUMBER,    0x40001401},
    {12,                         0},           // nothing
    {13,                         0},           // nothing
    {INPUT_TYPE_DOMAIN_NAME,     0x60003000},
    {INPUT_TYPE_PRINTABLE,       0x7FFFFFFF},
    {INPUT_TYPE_NUMBER_LIST,     0x40001800},
    {17,                         0x6FFBFFFF},  // printable ASCII except = ~
    {18,                         0x7F9011FF},  // letters, digits, space, " @ ! # $ % & ' ( ) - ^ _ ` { } | ~
    {19,                         0x7F9031FF},  // as 18, and .
    {INPUT_TYPE_LETTERS,         0x20000000},
    {INPUT_TYPE_SUBJECT_TEXT,    0x61007D01},
    {INPUT_TYPE_SUBJECT_STATE,   0x60007D01},
    {23,                         0x8000C000},  // hexadecimal digits, / :
    {INPUT_TYPE_COMMUNITY,       0x7FBFFFFE},
    {INPUT_TYPE_SERVER_NAME,     0x6000F000},
    {INPUT_TYPE_ADMIN_NAME,      0x7FBCF7F9},
};
// clang-format on

// The punctuation bit of a printable ASCII character that is not a letter or digit, else 0.
std::uint32_t PunctuationBit(char32_t ch) {
    // Each pair of brackets, parentheses or angle brackets shares one bit, so a mask cannot allow
    // one side without the other.
    switch (ch) {
    case U' ': return 1u << 0;
    case U'!': return 1u << 1;
    case U'"': return 1u << 2;
    case U'#': return 1u << 3;
    case U'$': return 1u << 4;
    case U'%': return 1u << 5;
    case U'&': return 1u << 6;
    case U'\'': return 1u << 7;
    case U'(': case U')': return 1u << 8;
    case U'*': return 1u << 9;
    case U'+': return 1u << 10;
    case U',': return 1u << 11;
    case U'-': return 1u << 12;
    case U'.': return 1u << 13;
    case U'/': return 1u << 14;
    case U':': return 1u << 15;
    case U';': return 1u << 16;
    case U'<': case U'>': return 1u << 17;
    case U'=': return 1u << 18;
    case U'?': return 1u << 19;
    case U'@': return 1u << 20;
    case U'[': case U']': return 1u << 21;
    case U'\\': return 1u << 22;
    case U'^': return 1u << 23;
    case U'_': return 1u << 24;
    case U'`': return 1u << 25;
    case U'{': case U'}': return 1u << 26;
    case U'|': return 1u << 27;
    case U'~': return 1u << 28;
    default: return 0;
    }
}

bool IsPrintableAscii(char32_t ch) { return ch >= 0x20 && ch <= 0x7E; }
bool IsAsciiLetter(char32_t ch) { return (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z'); }
bool IsAsciiDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }
bool IsHexLetter(char32_t ch) { return (ch >= U'A' && ch <= U'F') || (ch >= U'a' && ch <= U'f'); }

// The class and punctuation bits alone, ~ included by its bit.
bool AllowedByBits(char32_t ch, std::uint32_t mask) {
    // Letters come first: a letter passes with the letters bit, or with only the hex-digits bit
    // when it is A-F or a-f. So 'g' under CHARMASK_HEX_DIGITS alone fails and 'B' passes.
    if (!IsPrintableAscii(ch)) return false;
    if (IsAsciiLetter(ch)) {
        if (mask & CHARMASK_LETTERS) return true;
        return (mask & CHARMASK_HEX_DIGITS) && IsHexLetter(ch);
    }
    // A digit passes under either the digits bit or the hex-digits bit.
    if (IsAsciiDigit(ch)) return (mask & (CHARMASK_DIGITS | CHARMASK_HEX_DIGITS)) != 0;
    // Every remaining printable character has a case in PunctuationBit, so its own bit decides.
    return (mask & PunctuationBit(ch)) != 0;
}

// The mode a whole-text check uses: dial numbers take P for a pause, mail text refuses ~ in
// Japanese, and every other type has no mode bits.
int ModeOfInputType(int inputType) {
    if (inputType == INPUT_TYPE_DIAL_NUMBER) return CHARMODE_ALLOW_PAUSE;
    if (inputType == INPUT_TYPE_MAIL_TEXT) return CHARMODE_NO_TILDE_JAPANESE;
    return 0;
}

bool IsValidMaskedText(const QString& text, int inputType, int language) {
    // Every accepted character is printable ASCII, one byte in UTF-8, so the length decides.
    if (text.size() > kMaxInputTextUtf8Bytes) return false;
    const std::uint32_t mask = GetInputTypeCharMask(inputType);
    const int mode = ModeOfInputType(inputType);
    // Each UTF-16 unit is tested alone; any unit outside printable ASCII fails in
    // IsCharAllowedByMask.
    for (const QChar ch : text) {
        if (!IsCharAllowedByMask(ch.unicode(), mask, mode, language)) return false;
    }
    // A number list must not end in a separator: "1-3,5" passes, while "1-3," and "1-" fail.
    if (inputType == INPUT_TYPE_NUMBER_LIST && (text.endsWith(u'-') || text.endsWith(u','))) return false;
    return true;
}

bool IsDeviceTableChar(QChar ch) {
    // Built once, on the first call, from the device table, which ends at a row whose deviceByte
    // is -1. Only code points that fit one QChar are stored, so larger ones can never match.
    static const std::bitset<0x10000> set = [] {
        std::bitset<0x10000> s;
        for (const DeviceCharPair* row = DeviceCharTable(); row->deviceByte != -1; ++row) {
            // Code point 0 would end the device text, so it never counts as a character.
            if (row->character > 0 && row->character <= 0xFFFF) s.set(static_cast<std::size_t>(row->character));
        }
        return s;
    }();
    return set.test(ch.unicode());
}

}  // namespace

// Linear search, where the first row with the type wins.
std::uint32_t GetInputTypeCharMask(int inputType) {
    for (const InputTypeMask& row : kInputTypeMasks) {
        if (row.inputType == inputType) return row.mask;
    }
    return 0;
}

bool IsCharAllowedByMask(char32_t ch, std::uint32_t mask, int mode, int language) {
    // Order matters. With CHARMODE_ALLOW_PAUSE, 'P' passes before the mask is tested, even when
    // the mask lacks letters. The Japanese tilde refusal overrides a tilde bit in the mask.
    if (!IsPrintableAscii(ch)) return false;
    if ((mode & CHARMODE_ALLOW_PAUSE) && ch == U'P') return true;
    if (ch == U'~' && (mode & CHARMODE_NO_TILDE_JAPANESE) && language == DEVICE_LANGUAGE_JAPANESE) return false;
    return AllowedByBits(ch, mask);
}

bool IsCharInClassMask(char32_t ch, std::uint32_t mask) {
    switch (ch) {
    // These control codes pass whatever the mask holds, so key filtering lets the editing
    // shortcuts through even under mask 0.
    case 3: case 8: case 22: case 24: case 26:
        return true;
    default:
        return AllowedByBits(ch, mask);
    }
}

int DeviceLanguage() {
    return GetSettingInt(QStringLiteral("MACHINE_SET_DLG"), QStringLiteral("Machine_Language"));
}

bool IsValidInputText(const QString& text, int inputType, int language) {
    // Empty text is valid for every type, including the types whose mask allows nothing.
    if (text.isEmpty()) return true;
    // Local-character fields skip the mask and the length limit; each character is tested by
    // IsLocalChar for the language.
    if (inputType == INPUT_TYPE_LOCAL_CHARS) {
        for (const QChar ch : text) {
            if (!IsLocalChar(ch, language)) return false;
        }
        return true;
    }
    return IsValidMaskedText(text, inputType, language);
}

bool IsValidInputText(const QString& text, int inputType) {
    return IsValidInputText(text, inputType, DeviceLanguage());
}

bool IsValidImportText(const QString& text, int inputType, int language) {
    if (text.isEmpty()) return true;
    // Imported local text is tested against the whole device table, so a character outside the
    // current language that is in the table still passes.
    if (inputType == INPUT_TYPE_LOCAL_CHARS) {
        for (const QChar ch : text) {
            if (!IsDeviceTableChar(ch)) return false;
        }
        return true;
    }
    return IsValidMaskedText(text, inputType, language);
}

bool IsValidImportText(const QString& text, int inputType) {
    return IsValidImportText(text, inputType, DeviceLanguage());
}

bool HasInnerAtSign(const QString& text) {
    // "a@b" is true, while "@b", "a@" and "ab" are false.
    return text.contains(u'@') && !text.startsWith(u'@') && !text.endsWith(u'@');
}

QString UpperAsciiLetters(const QString& text)
{
    // Works on a copy and tests each UTF-16 unit, so surrogates and letters outside ASCII stay as
    // they are.
    QString out = text;
    for (QChar& ch : out) {
        if (ch >= u'a' && ch <= u'z')
            ch = QChar(static_cast<char16_t>(ch.unicode() - u'a' + u'A'));
    }
    return out;
}
