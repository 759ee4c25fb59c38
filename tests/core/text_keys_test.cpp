// Every text key the program's sources name must be in the shipped English table: a missing
// key shows "Can not get StringTable." and leaves its window without text, so it fails loudly
// only on screen.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <map>
#include <set>

#include "core/text_table_parser.h"
#include "platform/number_parse.h"

namespace {

const char* const kShippedTables[] = {"RN-QT52QNRSTR.tbl", "W71QNKSTR.tbl"};
// Folders of program sources (tests hold keys made up to test misses).
const char* const kSourceFolders[] = {"platform", "core", "model", "device", "app", "mainwnd", "dial", "pages"};

QString SourceDir()
{
    return QString::fromUtf8(QNK_SOURCE_DIR);
}

// The tables as the build ships them (some are made from another at build time).
QString ShippedTablePath(const char* name)
{
    return QStringLiteral(QNK_BINARY_DIR "/bin/") + QString::fromLatin1(name);
}

std::map<QString, QString> LoadShippedTable(const char* name)
{
    std::map<QString, QString> table;
    QFile f(ShippedTablePath(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    std::vector<TextTableEntry> entries;
    const TextTableParseResult result = ParseTextTable(f.readAll(), entries);
    EXPECT_EQ(result.status, TextTableParseStatus::Ok) << name << ": " << qPrintable(TextTableParseReason(result));
    for (const TextTableEntry& e : entries)
        table.emplace(e.key, e.value);  // the first entry of a key wins
    return table;
}

// Key -> one file that names it.
std::map<QString, QString> KeysInSources()
{
    static const QRegularExpression literal(QStringLiteral("\"(STR_[A-Za-z0-9_ ]*)\""));
    std::map<QString, QString> keys;
    for (const char* folder : kSourceFolders) {
        const QString root = QDir(SourceDir()).filePath(QString::fromLatin1(folder));
        QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(f.readAll());
            auto matches = literal.globalMatch(text);
            while (matches.hasNext()) {
                const QString key = matches.next().captured(1);
                if (key.endsWith(QLatin1Char('_')))
                    continue;  // a prefix that code completes, such as "STR_RATIO_DLG_"
                keys.emplace(key, QDir(SourceDir()).relativeFilePath(path));
            }
        }
    }
    return keys;
}

TEST(TextKeys, EveryKeyInTheSourcesIsInEachShippedTable)
{
    const auto keys = KeysInSources();
    EXPECT_GT(keys.size(), 60u);  // the message table alone names more
    for (const char* name : kShippedTables) {
        const auto table = LoadShippedTable(name);
        for (const auto& [key, file] : keys)
            EXPECT_TRUE(table.count(key)) << name << " lacks " << qPrintable(key) << " (named in " << qPrintable(file) << ")";
    }
}

TEST(TextKeys, ShippedTablesEndWithALineFeedAndHaveNoEmptyTexts)
{
    for (const char* name : kShippedTables) {
        QFile f(ShippedTablePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = f.readAll();
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_EQ(bytes.back(), '\n') << name;
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << name << " starts with a byte-order mark";
        std::set<QString> seen;
        for (const auto& [key, value] : LoadShippedTable(name)) {
            EXPECT_FALSE(value.isEmpty()) << name << ": " << qPrintable(key);
            EXPECT_TRUE(key.startsWith(QStringLiteral("STR_"))) << name << ": " << qPrintable(key);
        }
    }
}

TEST(TextKeys, NoShippedTextHoldsMoreThanOnePlaceholder)
{
    static const QRegularExpression placeholder(QStringLiteral("%[sdi]"));
    for (const char* name : kShippedTables) {
        for (const auto& [key, value] : LoadShippedTable(name)) {
            QString plain = value;
            plain.remove(QStringLiteral("%%"));
            EXPECT_LE(plain.count(placeholder), 1) << name << ": " << qPrintable(key);
        }
    }
}

TEST(TextKeys, EveryScaleFactorIsAPositiveNumber)
{
    for (const char* name : kShippedTables) {
        int ratios = 0;
        for (const auto& [key, value] : LoadShippedTable(name)) {
            if (!key.startsWith(QStringLiteral("STR_RATIO_")))
                continue;
            ++ratios;
            const std::optional<double> number = qnk::ParseDoubleStrict(value);
            ASSERT_TRUE(number.has_value()) << name << ": " << qPrintable(key) << "=" << qPrintable(value);
            EXPECT_GT(*number, 0.0) << name << ": " << qPrintable(key);
            EXPECT_LE(*number, 4.0) << name << ": " << qPrintable(key);
        }
        EXPECT_GT(ratios, 0) << name;
    }
}

}  // namespace
