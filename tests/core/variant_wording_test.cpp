// Each variant's UI text table speaks of the modes the variant has: the English table with the
// texts a variant with service-man mode words otherwise, put in where they stand.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <set>

#include "core/coded_message.h"
#include "core/text_table_parser.h"
#include "core/variant_wording.h"
#include "model/dialog_rows.h"
#include "model/service_dialog_texts.h"

namespace {

QByteArray ReadTextSource(const char* name)
{
    QFile f(QStringLiteral(QNK_SOURCE_DIR "/resources/text/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

std::vector<TextTableEntry> TableEntries(const QByteArray& table)
{
    std::vector<TextTableEntry> entries;
    EXPECT_EQ(ParseTextTable(table, entries).status, TextTableParseStatus::Ok);
    return entries;
}

struct WordingCase {
    const char* name;
    const char* table;
    const char* wording;
    std::uint32_t mask;
    VariantWordingStatus status;
    const char* worded;  // the result when Ok
};

const WordingCase kWordingCases[] = {
    {"a variant without the mode reads the table as it is", "; c\nA=plain\nB=b\n", "A=worded\n", 0x800,
     VariantWordingStatus::Ok, "; c\nA=plain\nB=b\n"},
    {"a variant with the mode reads the wording where the text stands", "; c\nA=plain\nB=b\n", "; why\nA=worded\n", 0x400,
     VariantWordingStatus::Ok, "; c\nA=worded\nB=b\n"},
    {"every bit of the mode counts, with other bits beside", "A=plain\n", "A=worded\n", 0x901, VariantWordingStatus::Ok,
     "A=worded\n"},
    {"only the first text of a key, the one the program reads", "A=plain\nA=later\n", "A=worded\n", 0x200,
     VariantWordingStatus::Ok, "A=worded\nA=later\n"},
    {"a text line ending in a carriage return keeps it", "A=plain\r\nB=b\r\n", "A=worded\r\n", 0x100,
     VariantWordingStatus::Ok, "A=worded\r\nB=b\r\n"},
    {"a wording for a text the table lacks, in any variant", "A=plain\n", "C=worded\n", 0x800,
     VariantWordingStatus::UnknownKey, ""},
    {"a table that is no table", "A=plain", "A=worded\n", 0x800, VariantWordingStatus::BadTable, ""},
    {"a key worded twice", "A=plain\n", "A=one\nA=two\n", 0x400, VariantWordingStatus::BadWording, ""},
    {"a wording that is no table", "A=plain\n", "A=worded", 0x400, VariantWordingStatus::BadWording, ""},
    {"a worded line too long for the table", "A=plain\n",
     "A=0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"
     "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"
     "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"
     "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"
     "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"
     "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"
     "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"
     "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789\n",
     0x400, VariantWordingStatus::BadWording, ""},
};

TEST(VariantWording, WordsTheTablesOfTheVariantsWithServiceManMode)
{
    for (const WordingCase& c : kWordingCases) {
        SCOPED_TRACE(c.name);
        const VariantWordingResult result = WordTableForVariant(QByteArray(c.table), QByteArray(c.wording), c.mask);
        EXPECT_EQ(result.status, c.status) << result.reason.toStdString();
        if (c.status == VariantWordingStatus::Ok) {
            EXPECT_EQ(result.table, QByteArray(c.worded));
        } else {
            EXPECT_FALSE(result.reason.isEmpty()) << "a refusal says why";
        }
    }
}

// The texts only service-man mode shows: its caption and its password dialogs.
std::set<QString> ServiceManOnlyKeys()
{
    std::set<QString> keys{QString::fromLatin1(kServiceManCaptionKey)};
    for (const DlgTextItem* rows : {g_PassDlgTextItems, g_ChangePassDlgTextItems}) {
        for (std::size_t i = 0; !IsDlgTextEnd(rows[i]); ++i)
            keys.insert(QString::fromLatin1(rows[i].key));
    }
    return keys;
}

// Every model the program names its tables by, and every variant the checks of the whole
// program open, with and without the mode, under both table names.
constexpr std::uint16_t kWordingModels[] = {0x3A51, 0x3A62, 0x3A73, 0x1234};
constexpr std::uint32_t kWordingMasks[] = {0x800, 0x400, 0x401, 0x200, 0x100, 0x1, 0xC00};

// Every variant's table speaks of service-man mode only where the variant has it (the windows
// of that mode aside, which a variant without it never opens), and holds the same texts under the
// same keys in the same order as the English table, so that every check of the shipped tables
// holds for each.
TEST(VariantWording, EveryVariantsTableSpeaksOnlyOfTheModesItHas)
{
    const QByteArray english = ReadTextSource("RN-QT52QNRSTR.tbl");
    const QByteArray wording = ReadTextSource("service_man_wording.tbl");
    const std::vector<TextTableEntry> englishEntries = TableEntries(english);
    const std::vector<TextTableEntry> wordingEntries = TableEntries(wording);
    ASSERT_FALSE(wordingEntries.empty());
    const std::set<QString> serviceManOnly = ServiceManOnlyKeys();
    static const QRegularExpression aboutTheMode(QStringLiteral("service"), QRegularExpression::CaseInsensitiveOption);
    for (std::uint16_t model : kWordingModels) {
        for (std::uint32_t mask : kWordingMasks) {
            SCOPED_TRACE(QStringLiteral("model 0x%1, mask 0x%2").arg(model, 0, 16).arg(mask, 0, 16).toStdString());
            const VariantWordingResult worded = WordTableForVariant(english, wording, mask);
            ASSERT_EQ(worded.status, VariantWordingStatus::Ok) << worded.reason.toStdString();
            const std::vector<TextTableEntry> entries = TableEntries(worded.table);
            ASSERT_EQ(entries.size(), englishEntries.size());
            const bool hasMode = VariantHasServiceManMode(mask);
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const TextTableEntry& entry = entries[i];
                EXPECT_EQ(entry.key, englishEntries[i].key);
                EXPECT_FALSE(entry.value.isEmpty()) << entry.key.toStdString();
                if (!hasMode && !serviceManOnly.count(entry.key)) {
                    EXPECT_FALSE(entry.value.contains(aboutTheMode)) << entry.key.toStdString() << ": " << entry.value.toStdString();
                }
            }
            // A variant with the mode reads each text of the wording, which says what the mode does.
            for (const TextTableEntry& w : wordingEntries) {
                const auto found = std::find_if(entries.begin(), entries.end(), [&](const TextTableEntry& e) { return e.key == w.key; });
                ASSERT_NE(found, entries.end()) << w.key.toStdString();
                EXPECT_EQ(found->value == w.value, hasMode) << w.key.toStdString();
                EXPECT_TRUE(w.value.contains(aboutTheMode)) << w.key.toStdString();
            }
        }
    }
}

}  // namespace
