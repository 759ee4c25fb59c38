/*
 * Drives ParseTextTable through the Parse helper, which returns the entries and can copy the parse
 * result out. The lookup cases check how one line becomes a key and a value. The failure cases
 * check that a bad line stops the parse with a status and a one-based line number, keeping the
 * entries read before it. The remaining tests pin the line-length limit, the skipping of comments
 * and the empty file.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <vector>

#include "core/text_table_parser.h"

namespace {

std::vector<TextTableEntry> Parse(const QByteArray& bytes, TextTableParseResult* result = nullptr)
{
    std::vector<TextTableEntry> entries;
    const TextTableParseResult r = ParseTextTable(bytes, entries);
    if (result)
        *result = r;
    return entries;
}

struct EntryRuleCase {
    const char* name;
    const char* file;
    const char* key;
    const char* value;  // nullptr: the key must not be found
};

class TextTableEntryRules : public ::testing::TestWithParam<EntryRuleCase> {};

TEST_P(TextTableEntryRules, Lookup)
{
    const EntryRuleCase& c = GetParam();
    TextTableParseResult result;
    const auto entries = Parse(QByteArray(c.file), &result);
    EXPECT_EQ(result.status, TextTableParseStatus::Ok);
    const QString key = QString::fromUtf8(c.key);
    // The search stops at the first entry with the key, so "first_key_wins" passes only if the
    // earlier duplicate comes first in the list.
    const TextTableEntry* found = nullptr;
    for (const TextTableEntry& e : entries) {
        if (e.key == key) {
            found = &e;
            break;
        }
    }
    if (!c.value) {
        // Gtest builds the streamed message only when the check fails, so found->value is read
        // only when found is not null.
        EXPECT_EQ(found, nullptr) << qPrintable(found->value);
        return;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->value, QString::fromUtf8(c.value));
}

// Each case's name becomes its test name. A blank before '=' belongs to the key, so "A =b" is
// found only as "A ". A line starting with ';' or lacking '=' is skipped, and a line starting with
// '[' ends the table, dropping every line after it.
INSTANTIATE_TEST_SUITE_P(Cases, TextTableEntryRules, ::testing::Values(
    EntryRuleCase{"simple", "A=b\n", "A", "b"},
    EntryRuleCase{"second_equals_in_value", "A=b=c\n", "A", "b=c"},
    EntryRuleCase{"empty_value", "A=\n", "A", ""},
    EntryRuleCase{"empty_key", "=v\n", "", "v"},
    EntryRuleCase{"blank_before_equals_is_key", "A =b\n", "A", nullptr},
    EntryRuleCase{"blank_before_equals_found_with_blank", "A =b\n", "A ", "b"},
    EntryRuleCase{"blanks_in_value_kept", "A=  b  \n", "A", "  b  "},
    EntryRuleCase{"newline_and_tab_escapes", "A=one\\ntwo\\tx\n", "A", "one\ntwo\tx"},
    EntryRuleCase{"repeated_escapes", "A=\\n\\n\\t\\t\n", "A", "\n\n\t\t"},
    EntryRuleCase{"other_backslashes_kept", "A=C:\\dir\\x\n", "A", "C:\\dir\\x"},
    EntryRuleCase{"first_key_wins", "A=first\nA=second\n", "A", "first"},
    EntryRuleCase{"case_sensitive", "Key=v\n", "KEY", nullptr},
    EntryRuleCase{"comment_line_skipped", ";A=x\nB=y\n", ";A", nullptr},
    EntryRuleCase{"comment_does_not_stop", ";c\nB=y\n", "B", "y"},
    EntryRuleCase{"line_without_equals_skipped", "junk\n\nB=y\n", "B", "y"},
    EntryRuleCase{"bracket_ends_table", "A=x\n[end]\nB=y\n", "B", nullptr},
    EntryRuleCase{"bracket_keeps_lines_before", "A=x\n[end]\nB=y\n", "A", "x"},
    EntryRuleCase{"bracket_line_needs_no_line_feed", "A=x\n[end", "A", "x"},
    EntryRuleCase{"crlf_dropped", "A=x\r\nB=y\r\n", "A", "x"},
    EntryRuleCase{"lone_cr_kept", "A=x\ry\n", "A", "x\ry"},
    EntryRuleCase{"latin1_kept", "A=caf\xC3\xA9 \xE2\x82\xAC\n", "A", "caf\xC3\xA9 \xE2\x82\xAC"},
    EntryRuleCase{"outside_code_page_becomes_question_mark", "A=\xE4\xB8\xAD\n", "A", "?"},
    EntryRuleCase{"malformed_utf8_becomes_question_mark", "A=\xFF\xFEx\n", "A", "??x"},
    EntryRuleCase{"comment_without_line_feed_at_end", "A=x\n;last", "A", "x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextTableParser, LineOfMaximumLengthIsRead)
{
    // This line is exactly kTextTableMaxLineBytes bytes long: two for "K=" plus the value. The
    // value therefore comes back with two bytes fewer than the limit.
    QByteArray line = "K=" + QByteArray(kTextTableMaxLineBytes - 2, 'v');
    TextTableParseResult result;
    const auto entries = Parse(line + "\n", &result);
    EXPECT_EQ(result.status, TextTableParseStatus::Ok);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].value.size(), kTextTableMaxLineBytes - 2);
    // the carriage return of a CRLF line does not count
    EXPECT_EQ(Parse(line + "\r\n", &result).size(), 1u);
    EXPECT_EQ(result.status, TextTableParseStatus::Ok);
}

struct FailureCase {
    const char* name;
    QByteArray bytes;
    TextTableParseStatus status;
    int line;
    std::size_t entriesBefore;
};

class TextTableFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(TextTableFailures, StopWithTheReason)
{
    const FailureCase& c = GetParam();
    TextTableParseResult result;
    const auto entries = Parse(c.bytes, &result);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.lineNumber, c.line);
    EXPECT_EQ(entries.size(), c.entriesBefore);
    EXPECT_FALSE(TextTableParseReason(result).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TextTableFailures, ::testing::Values(
    FailureCase{"line_one_byte_too_long", "A=x\nK=" + QByteArray(kTextTableMaxLineBytes - 1, 'v') + "\nB=y\n",
                TextTableParseStatus::LineTooLong, 2, 1},
    FailureCase{"huge_line", "K=" + QByteArray(1 << 20, 'v') + "\n", TextTableParseStatus::LineTooLong, 1, 0},
    FailureCase{"no_final_line_feed", "A=x\nB=y", TextTableParseStatus::NoFinalLineFeed, 2, 1},
    FailureCase{"cr_without_final_line_feed", "A=x\r", TextTableParseStatus::NoFinalLineFeed, 1, 0},
    FailureCase{"nul_byte", QByteArray("A=x\nB=\0y\n", 9), TextTableParseStatus::NulByte, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextTableParser, LongCommentIsSkippedWhole)
{
    // The end of a long comment must not come back as an entry of its own.
    const QByteArray file = ";" + QByteArray(2000, 'c') + "=oops\nA=x\n";
    // An Ok status with one entry shows that the whole comment line, "=oops" included, is dropped
    // rather than split or failed.
    TextTableParseResult result;
    const auto entries = Parse(file, &result);
    EXPECT_EQ(result.status, TextTableParseStatus::Ok);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, QStringLiteral("A"));
}

TEST(TextTableParser, EmptyFileIsAnEmptyTable)
{
    TextTableParseResult result;
    // An empty file parses as Ok with no entries. Likewise, "comment_without_line_feed_at_end"
    // shows that an unterminated final comment is accepted, unlike an unterminated "B=y".
    EXPECT_TRUE(Parse(QByteArray(), &result).empty());
    EXPECT_EQ(result.status, TextTableParseStatus::Ok);
}

}  // namespace
