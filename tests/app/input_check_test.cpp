// Character masks, input types, the device's local character sets and whole-text checks.
#include <gtest/gtest.h>

#include <QString>
#include <set>

#include "app/input_check.h"
#include "app/local_code_tables.h"
#include "model/setting_store.h"

namespace {

const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
const QString kDigits = QStringLiteral("0123456789");
const QString kHex = QStringLiteral("0123456789ABCDEFabcdef");

// Every character from space (0x20) to tilde (0x7E) in code order: the 95 printable ASCII
// characters the per-type tests walk through.
QString PrintableAscii() {
    QString s;
    for (char16_t c = 0x20; c <= 0x7E; ++c) s.append(QChar(c));
    return s;
}

// The printable ASCII characters minus those in refused, still in code order; used for the types
// that take almost everything.
QString AllExcept(const QString& refused) {
    QString s;
    for (const QChar c : PrintableAscii()) {
        if (!refused.contains(c)) s.append(c);
    }
    return s;
}

// Settings are reset before and after each test, so a device language written by one test cannot
// reach the next.
class InputCheckTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSettingTablesToDefaults(); }
    void TearDown() override { ResetSettingTablesToDefaults(); }
    // Writes the device language where DeviceLanguage() and the checks called without a language
    // read it, as the wrapper test shows.
    static void SetDeviceLanguage(int language) {
        SetSettingInt(QStringLiteral("MACHINE_SET_DLG"), QStringLiteral("Machine_Language"), language);
    }
};

// ---- masks per input type ----

TEST_F(InputCheckTest, MaskOfEveryInputType) {
    // Pairs of input type and expected mask; types 6, 12 and 13 and every number tried outside 1
    // to 26 get mask 0.
    const std::pair<int, std::uint32_t> masks[] = {
        {1, 0x40001000}, {2, 0x40000000}, {3, 0x40001000}, {4, 0x40000000}, {5, 0x40001209}, {6, 0},
        {7, 0x7FBCFFFB}, {8, 0x60000000}, {9, 0x6000B000}, {10, 0x60001000}, {11, 0x40001401}, {12, 0},
        {13, 0}, {14, 0x60003000}, {15, 0x7FFFFFFF}, {16, 0x40001800}, {17, 0x6FFBFFFF}, {18, 0x7F9011FF},
        {19, 0x7F9031FF}, {20, 0x20000000}, {21, 0x61007D01}, {22, 0x60007D01}, {23, 0x8000C000},
        {24, 0x7FBFFFFE}, {25, 0x6000F000}, {26, 0x7FBCF7F9}, {0, 0}, {27, 0}, {-1, 0}, {1000, 0},
    };
    for (const auto& [type, mask] : masks) EXPECT_EQ(GetInputTypeCharMask(type), mask) << "type " << type;
}

// With device language 0, a one-character text of this type must pass exactly when the character
// is in allowed.
struct TypeCharsCase {
    int type;
    QString allowed;  // the printable ASCII characters the type takes (language 0)
};

TEST_F(InputCheckTest, EachInputTypeTakesExactlyItsPrintableCharacters) {
    // Types 18 and 19 share this set, 19 adding only the full stop.
    const QString s18 = kLetters + kDigits + QStringLiteral(" \"@!#$%&'()-^_`{}|~");
    const TypeCharsCase cases[] = {
        {1, kDigits + u'-'},
        {2, kDigits},
        {3, kDigits + u'-'},
        {4, kDigits},
        {5, kDigits + QStringLiteral(" #*-P")},
        {7, AllExcept(QStringLiteral("\";<>\\"))},
        {8, kLetters + kDigits},
        {9, kLetters + kDigits + QStringLiteral("-.:")},
        {10, kLetters + kDigits + u'-'},
        {11, kDigits + QStringLiteral(" +-")},
        {12, QString()},
        {13, QString()},
        {14, kLetters + kDigits + QStringLiteral("-.")},
        {15, PrintableAscii()},
        {16, kDigits + QStringLiteral(",-")},
        {17, AllExcept(QStringLiteral("=~"))},
        {18, s18},
        {19, s18 + u'.'},
        {20, kLetters},
        {21, kLetters + kDigits + QStringLiteral(" ()+,-./_")},
        {22, kLetters + kDigits + QStringLiteral(" ()+,-./")},
        {23, kHex + QStringLiteral("/:")},
        {24, AllExcept(QStringLiteral(" \\"))},
        {25, kLetters + kDigits + QStringLiteral("-./:")},
        {26, AllExcept(QStringLiteral("!,;<>\\\""))},
        {0, QString()},
        {99, QString()},
    };
    // All 95 printable characters are tried against each type, so a character missing from allowed
    // fails as surely as an extra one; type 6, the local-character type, is left to the local
    // character set tests below.
    for (const TypeCharsCase& c : cases) {
        for (const QChar ch : PrintableAscii()) {
            // Type 16 refuses a text that ends in "-" or ","; a digit after the character keeps
            // this test on the character itself.
            const QString text = c.type == 16 ? QString(ch) + u'0' : QString(ch);
            EXPECT_EQ(IsValidInputText(text, c.type, 0), c.allowed.contains(ch))
                << "type " << c.type << " char '" << ch.toLatin1() << "'";
        }
    }
}

TEST_F(InputCheckTest, CharactersOutsidePrintableAsciiAreRefusedByEveryMaskedType) {
    // Control codes, DEL and characters above ASCII, among them a lone surrogate half and U+FFFF:
    // none may pass a masked type.
    const char16_t outside[] = {0x00, 0x09, 0x0A, 0x0D, 0x1F, 0x7F, 0x80, 0xA0, 0xE9, 0x100, 0x410, 0xFF21, 0xFF71, 0xD83D, 0xFFFF};
    for (int type = 1; type <= 26; ++type) {
        // The local-character type is skipped because its sets do hold some of these characters, é
        // in the Latin group for one.
        if (type == INPUT_TYPE_LOCAL_CHARS) continue;
        for (const char16_t c : outside) {
            EXPECT_FALSE(IsValidInputText(QString(QChar(c)), type, 0)) << "type " << type << " U+" << std::hex << int(c);
            // The mask has every bit set and mode 3 combines both mode bits, so a refusal here
            // cannot come from a missing mask bit or mode.
            EXPECT_FALSE(IsCharAllowedByMask(c, 0xFFFFFFFF, 3, 0)) << std::hex << int(c);
        }
        // A character outside the BMP arrives as a surrogate pair.
        EXPECT_FALSE(IsValidInputText(QString::fromUcs4(U"a\U0001F600"), type, 0)) << type;
    }
    // Here the code point is passed whole, above 0xFFFF, rather than as a surrogate pair.
    EXPECT_FALSE(IsCharAllowedByMask(U'\U0001F600', 0xFFFFFFFF, 0, 0));
}

TEST_F(InputCheckTest, ModeBits) {
    // Mode 2 admits the dialling pause P (capital only), whatever the mask.
    EXPECT_TRUE(IsCharAllowedByMask(U'P', CHARMASK_DIGITS, CHARMODE_ALLOW_PAUSE, 0));
    EXPECT_FALSE(IsCharAllowedByMask(U'p', CHARMASK_DIGITS, CHARMODE_ALLOW_PAUSE, 0));
    EXPECT_FALSE(IsCharAllowedByMask(U'P', CHARMASK_DIGITS, 0, 0));
    // Mode 1 refuses ~ only for the Japanese device language.
    EXPECT_FALSE(IsCharAllowedByMask(U'~', CHARMASK_TILDE, CHARMODE_NO_TILDE_JAPANESE, DEVICE_LANGUAGE_JAPANESE));
    EXPECT_TRUE(IsCharAllowedByMask(U'~', CHARMASK_TILDE, CHARMODE_NO_TILDE_JAPANESE, 0));
    EXPECT_TRUE(IsCharAllowedByMask(U'~', CHARMASK_TILDE, 0, DEVICE_LANGUAGE_JAPANESE));
    // With no tilde bit in the mask the tilde is refused whatever the mode or language.
    EXPECT_FALSE(IsCharAllowedByMask(U'~', 0, 0, 0));
    // Hex digits: letters a-f and A-F only.
    EXPECT_TRUE(IsCharAllowedByMask(U'f', CHARMASK_HEX_DIGITS, 0, 0));
    EXPECT_TRUE(IsCharAllowedByMask(U'F', CHARMASK_HEX_DIGITS, 0, 0));
    EXPECT_FALSE(IsCharAllowedByMask(U'g', CHARMASK_HEX_DIGITS, 0, 0));
    EXPECT_TRUE(IsCharAllowedByMask(U'7', CHARMASK_HEX_DIGITS, 0, 0));
}

// IsValidInputText takes no mode argument: it picks the mode from the type, which the last two
// lines show no other type shares.
TEST_F(InputCheckTest, TextsOfTypes5And7FollowTheirModes) {
    EXPECT_TRUE(IsValidInputText(QStringLiteral("0P123#*-"), 5, 0));
    EXPECT_FALSE(IsValidInputText(QStringLiteral("0p123"), 5, 0));
    EXPECT_TRUE(IsValidInputText(QStringLiteral("a~b"), 7, 0));
    EXPECT_FALSE(IsValidInputText(QStringLiteral("a~b"), 7, DEVICE_LANGUAGE_JAPANESE));
    EXPECT_TRUE(IsValidInputText(QStringLiteral("a~b"), 15, DEVICE_LANGUAGE_JAPANESE));  // only type 7 uses mode 1
    EXPECT_FALSE(IsValidInputText(QStringLiteral("P1"), 1, 0));                         // only type 5 uses mode 2
}

// Codes 3, 8, 22, 24 and 26 pass even with mask 0, while other control codes, tab, line feed,
// carriage return, escape and DEL among them, fail even with every bit set.
TEST_F(InputCheckTest, ClassMaskLetsEditingControlCodesThrough) {
    for (const char32_t c : {3, 8, 22, 24, 26}) EXPECT_TRUE(IsCharInClassMask(c, 0)) << static_cast<int>(c);
    for (const char32_t c : {0, 1, 9, 10, 13, 27, 127}) EXPECT_FALSE(IsCharInClassMask(c, 0xFFFFFFFF)) << static_cast<int>(c);
    const std::uint32_t serverMask = 0xE000B000;  // letters, digits, hex, - . :
    for (const QChar c : QStringLiteral("aZ09-.:")) EXPECT_TRUE(IsCharInClassMask(c.unicode(), serverMask));
    for (const QChar c : QStringLiteral(" _/@~")) EXPECT_FALSE(IsCharInClassMask(c.unicode(), serverMask));
    EXPECT_TRUE(IsCharInClassMask(U'~', CHARMASK_TILDE));  // no language rule here
    // A letter above ASCII fails the class mask even with every bit set.
    EXPECT_FALSE(IsCharInClassMask(U'é', 0xFFFFFFFF));
}

// ---- whole texts ----

TEST_F(InputCheckTest, EmptyTextIsValidForEveryType) {
    // Types from -1 to 30 and languages with and without a group: an empty text passes both the
    // typed and the import check whatever the type or language.
    for (int type = -1; type <= 30; ++type) {
        for (const int language : {0, 6, 11, 19, -1}) {
            EXPECT_TRUE(IsValidInputText(QString(), type, language)) << type;
            EXPECT_TRUE(IsValidImportText(QString(), type, language)) << type;
        }
    }
}

TEST_F(InputCheckTest, Type16RefusesATrailingSignOrComma) {
    // Only the last character is held to this rule: a leading minus as in "-1" passes, a lone sign
    // or comma fails because it is also the last one, and spaces and letters fail as outside the
    // mask.
    const std::pair<const char*, bool> cases[] = {
        {"1,2", true}, {"1,2-5", true}, {"1-", false}, {"1,2,", false}, {"-", false}, {",", false},
        {"-1", true}, {"1 2", false}, {"12a", false},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(IsValidInputText(QString::fromLatin1(text), 16, 0), valid) << text;
}

TEST_F(InputCheckTest, Type8RefusesAHyphen) {
    EXPECT_FALSE(IsValidInputText(QStringLiteral("abc-1"), 8, 0));
    EXPECT_TRUE(IsValidInputText(QStringLiteral("abc1"), 8, 0));
}

TEST_F(InputCheckTest, MaskedTextsAreLimitedTo520Bytes) {
    // With these one-byte ASCII characters, 520 is the longest text either check accepts.
    EXPECT_TRUE(IsValidInputText(QString(520, u'a'), 8, 0));
    EXPECT_FALSE(IsValidInputText(QString(521, u'a'), 8, 0));
    EXPECT_FALSE(IsValidImportText(QString(521, u'a'), 8, 0));
    // A very long text of any kind gives a plain false.
    const QString huge(1 << 20, u'7');
    // Type 6 is left out because local texts have no length limit, as a later test shows.
    for (int type = 1; type <= 26; ++type) {
        if (type == INPUT_TYPE_LOCAL_CHARS) continue;
        EXPECT_FALSE(IsValidInputText(huge, type, 0)) << type;
    }
}

// The overloads without a language read it from MACHINE_SET_DLG, so changing that setting between
// calls switches both the tilde rule and the local character set.
TEST_F(InputCheckTest, WrappersReadTheDeviceLanguageSetting) {
    SetDeviceLanguage(DEVICE_LANGUAGE_JAPANESE);
    EXPECT_EQ(DeviceLanguage(), DEVICE_LANGUAGE_JAPANESE);
    EXPECT_FALSE(IsValidInputText(QStringLiteral("~"), 7));
    EXPECT_TRUE(IsValidInputText(QString(QChar(0xFF71)), INPUT_TYPE_LOCAL_CHARS));
    SetDeviceLanguage(0);
    EXPECT_TRUE(IsValidInputText(QStringLiteral("~"), 7));
    // U+FF71 belongs to the Japanese set only, so under language 0 it is refused.
    EXPECT_FALSE(IsValidInputText(QString(QChar(0xFF71)), INPUT_TYPE_LOCAL_CHARS));
    SetDeviceLanguage(6);
    EXPECT_TRUE(IsValidInputText(QString(QChar(0x0411)), INPUT_TYPE_LOCAL_CHARS));   // Б
    EXPECT_FALSE(IsValidInputText(QString(QChar(0x0410)), INPUT_TYPE_LOCAL_CHARS));  // Cyrillic А
    EXPECT_TRUE(IsValidInputText(QStringLiteral("A"), INPUT_TYPE_LOCAL_CHARS));       // typed as Latin A
}

// ---- local character sets ----

QString Latin1Ascii() { return PrintableAscii(); }

// The set a language group should accept: every character of ascii plus those of extras, whose
// spaces only separate the entries; the space itself still comes in through ascii.
std::set<char16_t> ExpectedSet(const QString& ascii, const QString& extras) {
    std::set<char16_t> s;
    for (const QChar c : ascii) s.insert(c.unicode());
    for (const QChar c : extras) {
        if (c != u' ') s.insert(c.unicode());
    }
    return s;
}

// Tries every code unit from 0 to 0xFFFF alone as a local text, surrogate halves included; since
// no expected set holds a surrogate, none of them may pass.
std::set<char16_t> AcceptedLocalChars(int language) {
    std::set<char16_t> s;
    for (char32_t cp = 0; cp <= 0xFFFF; ++cp) {
        const QChar ch(static_cast<char16_t>(cp));
        if (IsValidInputText(QString(ch), INPUT_TYPE_LOCAL_CHARS, language)) s.insert(static_cast<char16_t>(cp));
    }
    return s;
}

TEST_F(InputCheckTest, LocalCharactersOfEachLanguageGroup) {
    const auto latin = ExpectedSet(Latin1Ascii(), QStringLiteral(
        "¡ ¢ £ ° µ ¿ Ä Æ Ç Ð Ö × Ø Ü Þ ß à á â ã ä å æ ç è é ê ë ì í î ï ð ñ ò ó ô õ ö ÷ ø ù ú û ü ý þ ğ İ ı Œ œ €"));
    const auto central = ExpectedSet(Latin1Ascii(), QStringLiteral(
        "µ Ç Ð × ß á â ä ç é ë í î ó ô ö ÷ ú ü ý ă Ą ą ć č ď đ Ę ę ě Ľ ľ Ł ł ń ň ő ŕ ř ś Ş ş š Ţ ţ ť ů ű ź ż ž"));
    const auto cyrillic = ExpectedSet(Latin1Ascii(), QStringLiteral(
        "Ё Б Г Д Ж З И Й Л П У Ф Ц Ч Ш Щ Ъ Ы Э Ю Я б в г д ж з и й к л м н п т ф ц ч ш щ ъ ы ь э ю я ё"));
    QString katakana;
    for (char16_t c = 0xFF66; c <= 0xFF6F; ++c) katakana.append(QChar(c));
    for (char16_t c = 0xFF71; c <= 0xFF9F; ++c) katakana.append(QChar(c));
    // Japanese takes printable ASCII without $, backslash and tilde, two runs of half-width
    // katakana that skip 0xFF70, and carriage return and line feed.
    auto japanese = ExpectedSet(AllExcept(QStringLiteral("$\\~")), katakana);
    japanese.insert(u'\r');
    japanese.insert(u'\n');

    // Each accepted set must equal its expected set exactly, so one extra character fails as
    // surely as one missing.
    EXPECT_EQ(AcceptedLocalChars(0), latin);
    EXPECT_EQ(AcceptedLocalChars(7), central);
    EXPECT_EQ(AcceptedLocalChars(6), cyrillic);
    EXPECT_EQ(AcceptedLocalChars(11), japanese);
}

TEST_F(InputCheckTest, DeviceLanguageChoosesTheCharacterSet) {
    // One character that only its own group has: ğ Latin, Ł Central European, Б Cyrillic, ｱ Japanese.
    const char16_t probe[] = {0x011F, 0x0141, 0x0411, 0xFF71};
    auto group = [](int language) {
        // Languages 0-5 and 12-18 form the Latin group, 7-10 Central European, 6 Cyrillic and 11
        // Japanese; every other number tried here, -2, -1, 19 and 20, belongs to no group.
        if ((language >= 0 && language <= 5) || (language >= 12 && language <= 18)) return 0;
        if (language >= 7 && language <= 10) return 1;
        if (language == 6) return 2;
        if (language == 11) return 3;
        return -1;
    };
    for (int language = -2; language <= 20; ++language) {
        for (int g = 0; g < 4; ++g) {
            // Each probe must pass in its own group and fail in the other three, and in no group
            // at all.
            EXPECT_EQ(IsValidInputText(QString(QChar(probe[g])), INPUT_TYPE_LOCAL_CHARS, language), group(language) == g)
                << "language " << language << " probe " << g;
        }
        // Languages outside 0-18 allow nothing, not even ASCII.
        EXPECT_EQ(IsValidInputText(QStringLiteral("A"), INPUT_TYPE_LOCAL_CHARS, language), group(language) >= 0) << language;
    }
}

TEST_F(InputCheckTest, LocalTextsHaveNoLengthLimitAndRefuseAnyStranger) {
    EXPECT_TRUE(IsValidInputText(QString(100000, u'a'), INPUT_TYPE_LOCAL_CHARS, 0));
    EXPECT_FALSE(IsValidInputText(QString(100000, u'a') + QChar(0x4E00), INPUT_TYPE_LOCAL_CHARS, 0));
    // Under language 0 a bare line feed is refused.
    EXPECT_FALSE(IsValidInputText(QStringLiteral("line\nbreak"), INPUT_TYPE_LOCAL_CHARS, 0));  // byte 10 is Ä there
    // In Japanese both carriage return and line feed are in the set, so a CRLF line break passes.
    EXPECT_TRUE(IsValidInputText(QStringLiteral("line\r\nbreak"), INPUT_TYPE_LOCAL_CHARS, 11));
    EXPECT_FALSE(IsValidInputText(QStringLiteral("$5"), INPUT_TYPE_LOCAL_CHARS, 11));
    EXPECT_FALSE(IsValidInputText(QString(QChar(0xFF70)), INPUT_TYPE_LOCAL_CHARS, 11));  // ｰ has no key
    EXPECT_FALSE(IsValidInputText(QString(QChar(0x30FB)), INPUT_TYPE_LOCAL_CHARS, 11));  // lead-byte stand-in
}

TEST_F(InputCheckTest, CodeTablesAndKeyListsAreWellFormed) {
    struct Table { const LocalCodeTable* rows; std::size_t count; const unsigned char* keys; std::size_t keyCount; };
    const Table tables[] = {
        {g_LatinCodeTable, kLatinCodeRows, g_LatinKeyChars, kLatinKeyCharCount},
        {g_CentralEuropeCodeTable, kCentralEuropeCodeRows, g_CentralEuropeKeyChars, kCentralEuropeKeyCharCount},
        {g_CyrillicCodeTable, kCyrillicCodeRows, g_CyrillicKeyChars, kCyrillicKeyCharCount},
        {g_JapaneseCodeTable, kJapaneseCodeRows, g_JapaneseKeyChars, kJapaneseKeyCharCount},
    };
    for (const Table& t : tables) {
        // A code table ends with a row whose code point is -1 just past its count, and a key list
        // with a 0 just past its count; before that, no row may carry -1, no device byte may
        // repeat, and no key may be 0 or repeat.
        EXPECT_EQ(t.rows[t.count].codePoint, -1);
        std::set<int> bytes;
        for (std::size_t i = 0; i < t.count; ++i) {
            EXPECT_NE(t.rows[i].codePoint, -1);
            EXPECT_TRUE(bytes.insert(t.rows[i].deviceByte).second) << t.rows[i].deviceByte;
        }
        EXPECT_EQ(t.keys[t.keyCount], 0);
        std::set<int> keys;
        for (std::size_t i = 0; i < t.keyCount; ++i) {
            EXPECT_NE(t.keys[i], 0);
            EXPECT_TRUE(keys.insert(t.keys[i]).second) << int(t.keys[i]);
        }
    }
    // The rows the character sets are known by.
    EXPECT_EQ(g_LatinCodeTable[10].codePoint, 0x00C4);
    EXPECT_EQ(g_LatinCodeTable[15].codePoint, 0x0130);
    EXPECT_EQ(g_LatinCodeTable[0x80].codePoint, 0x20AC);
    EXPECT_EQ(g_LatinCodeTable[0x81].codePoint, 0x81);
    EXPECT_EQ(g_CentralEuropeCodeTable[0xD0].codePoint, 0x00D0);
    EXPECT_EQ(g_CentralEuropeCodeTable[0xE5].codePoint, 0x00ED);
    EXPECT_EQ(g_CentralEuropeCodeTable[0x98].codePoint, 0x98);
    for (std::size_t i = 0; i < kCyrillicCodeRows; ++i) {
        for (const int lookAlike : {0xC0, 0xC2, 0xC5, 0xCA, 0xCC, 0xCD, 0xCE, 0xD0, 0xD1, 0xD2, 0xD5, 0xDC, 0xE0, 0xE5, 0xEE, 0xF0, 0xF1, 0xF3, 0xF5})
            EXPECT_NE(g_CyrillicCodeTable[i].deviceByte, lookAlike);
    }
    EXPECT_EQ(g_JapaneseCodeTable[0x81].codePoint, 0x30FB);
    EXPECT_EQ(g_JapaneseCodeTable[0xFC].codePoint, 0x30FB);
    EXPECT_EQ(g_JapaneseCodeTable[0xA0].codePoint, 0xF8F0);
    EXPECT_EQ(g_JapaneseCodeTable[0xB1].codePoint, 0xFF71);
    EXPECT_EQ(g_JapaneseCodeTable[0xFF].codePoint, 0xF8F3);
    // Languages 19 and -1 fall outside every group and get no table; 14 is in the Latin group and
    // shares its table.
    EXPECT_EQ(LocalCodeTableForLanguage(19), nullptr);
    EXPECT_EQ(LocalKeyCharsForLanguage(-1), nullptr);
    EXPECT_EQ(LocalCodeTableForLanguage(14), g_LatinCodeTable);
}

// ---- import texts ----

TEST_F(InputCheckTest, ImportTextOfType6TakesTheDeviceCharacterTableInEveryLanguage) {
    QString all;
    // Walks the device character table up to the row with device byte -1, keeping each character
    // above 0 and within the BMP.
    for (const DeviceCharPair* row = DeviceCharTable(); row->deviceByte != -1; ++row) {
        if (row->character > 0 && row->character <= 0xFFFF) all.append(QChar(static_cast<char16_t>(row->character)));
    }
    ASSERT_FALSE(all.isEmpty());
    // The type 6 import check does not depend on the language: the whole table passes under the
    // four group languages and under 42 and -1, which have no local set, while one character
    // outside the table or a NUL fails.
    for (const int language : {0, 6, 7, 11, 42, -1}) {
        EXPECT_TRUE(IsValidImportText(all, INPUT_TYPE_LOCAL_CHARS, language)) << language;
        EXPECT_FALSE(IsValidImportText(all + QChar(0x4E00), INPUT_TYPE_LOCAL_CHARS, language)) << language;
        EXPECT_FALSE(IsValidImportText(QString(QChar(0)), INPUT_TYPE_LOCAL_CHARS, language)) << language;
    }
    // Other types are checked as typed text.
    EXPECT_FALSE(IsValidImportText(QStringLiteral("a~"), 7, DEVICE_LANGUAGE_JAPANESE));
    EXPECT_TRUE(IsValidImportText(QStringLiteral("012-3"), 1, 0));
    EXPECT_FALSE(IsValidImportText(QStringLiteral("1,"), 16, 0));
}

// ---- number fields ----

TEST_F(InputCheckTest, LeadingDecimalValueReadsLikeAtoi) {
    // Leading whitespace is skipped, one optional sign is read, and digits run to the first
    // non-digit; a value past the int range clamps to INT_MAX or INT_MIN, and a text without a
    // leading number gives 0.
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"0", 0}, {"42", 42}, {"  12", 12}, {"\t\n 3", 3}, {"+7", 7}, {"-5", -5}, {"12abc", 12},
        {"abc", 0}, {"- 3", 0}, {"+-3", 0}, {"007", 7}, {"1 2", 1}, {"2147483647", 2147483647},
        {"2147483648", 2147483647}, {"99999999999999999999999", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"-99999999999999999999999", -2147483647 - 1},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(LeadingDecimalValue(QString::fromLatin1(text)), value) << text;
    // A million nines still clamp to INT_MAX rather than wrap.
    EXPECT_EQ(LeadingDecimalValue(QString(1 << 20, u'9')), 2147483647);
    EXPECT_EQ(LeadingDecimalValue(QString(QChar(0xFF11))), 0);  // a full-width digit is no digit
}

TEST_F(InputCheckTest, RangeBounds) {
    // The leading number is read as above and tested against the inclusive bounds: "" reads 0, so
    // it is outside 1..99 but inside 0..10; "12x" reads 12; and a huge value clamps to INT_MAX,
    // which is outside 1..65535.
    const std::tuple<const char*, int, int, bool> cases[] = {
        {"1", 1, 99, false}, {"99", 1, 99, false}, {"0", 1, 99, true}, {"100", 1, 99, true},
        {"", 1, 99, true}, {"", 0, 10, false}, {"-1", 0, 10, true}, {"65535", 1, 65535, false},
        {"65536", 1, 65535, true}, {"12x", 1, 20, false}, {"99999999999", 1, 65535, true},
    };
    for (const auto& [text, lo, hi, outside] : cases)
        EXPECT_EQ(IsOutsideRange(QString::fromLatin1(text), lo, hi), outside) << text << " [" << lo << "," << hi << "]";
}

}  // namespace
