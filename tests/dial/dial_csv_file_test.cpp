// The CSV job's files: the name an export writes, the mode it creates the file with, and an
// export that cannot write every line leaving the old file whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "dial/dial_csv_file.h"
#include "dial_csv_full_lists.h"
#include "dial_csv_test_util.h"

using namespace qnk::test;

namespace {

struct SuffixCase {
    const char* given;
    const char* written;
};

class DialCsvExportPath : public ::testing::TestWithParam<SuffixCase> {};

// The save dialog has given the name its suffix before it asked about replacing a file: the job
// writes that name and no other.
TEST_P(DialCsvExportPath, WritesThePathAsGiven)
{
    QTemporaryDir dir;
    DialLists lists;
    CDialCsvFile job(lists, 0x800);
    ASSERT_EQ(job.Execute(dir.filePath(QString::fromUtf8(GetParam().given)), DIAL_CSV_EXPORT), QNK_OK);
    const QString expected = dir.filePath(QString::fromUtf8(GetParam().written));
    EXPECT_EQ(job.Path(), expected);
    EXPECT_TRUE(QFile::exists(expected));
}

INSTANTIATE_TEST_SUITE_P(Paths, DialCsvExportPath,
                         ::testing::Values(SuffixCase{"lists.csv", "lists.csv"}, SuffixCase{"lists.Csv", "lists.Csv"},
                                           SuffixCase{"lists.CSV", "lists.CSV"}, SuffixCase{"lists.txt", "lists.txt"},
                                           SuffixCase{"lists", "lists"}));

mode_t FileMode(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 0777;
}

// A file already at path, as a save dialog confirms replacing.
void WriteOldFile(const QString& path, const QByteArray& bytes)
{
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(bytes);
}

TEST(DialCsvExport, TheFileIsTheOwnersAloneEvenWhenItReplacesAnOpenOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lists.csv"));
    WriteOldFile(path, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    DialLists lists = FullDialLists(true);
    ASSERT_EQ(CDialCsvFile(lists, 0x800).Execute(path, DIAL_CSV_EXPORT), QNK_OK);
    EXPECT_EQ(FileMode(path), 0600u);
    EXPECT_TRUE(ReadWholeFile(path).startsWith("No,Name,Type,Address,Speed\n"));
}

// Texts a line cannot carry, per layout: the text is written empty, so the file stays readable.
struct UnwritableCase {
    const char* what;
    std::uint32_t mask;
    void (*spoil)(DialLists&);
    const char* key;  // the entry named
};

class DialCsvUnwritable : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(DialCsvUnwritable, ReplacesTheOldFileWithAReadableOneAndNamesTheEntry)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lists.csv"));
    WriteOldFile(path, "the old file");
    DialLists lists = FullDialLists(GetParam().mask != 0x01);
    GetParam().spoil(lists);
    CDialCsvFile job(lists, GetParam().mask);
    EXPECT_EQ(job.Execute(path, DIAL_CSV_EXPORT), QNK_OK);
    EXPECT_EQ(job.NotKeptEntries(), EntryRefs(GetParam().key));
    DialLists imported;
    EXPECT_EQ(CDialCsvFile(imported, GetParam().mask).ReadBytes(ReadWholeFile(path)), QNK_OK);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("lists.csv")});
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DialCsvUnwritable,
    ::testing::Values(
        UnwritableCase{"lineFeedNamed", 0x800, [](DialLists& l) { l.m_vecServerDest[29].m_strAddress = "A\nB"; }, "dial250"},
        UnwritableCase{"carriageReturnGeneric", 0x01,
                       [](DialLists& l) { l.m_vecServerDest[0].m_astrNotify[9] = "a\rb"; }, "dial221"},
        UnwritableCase{"loneSurrogate", 0x800,
                       [](DialLists& l) { l.m_vecServerDest[3].m_strDirectory = QString(QChar(0xD800)); }, "dial224"},
        UnwritableCase{"quoteCharacterGeneric", 0x01,
                       [](DialLists& l) { SetDialFieldText(l.m_vecSpeedDial[4].m_szName, kDialNameSize, "a\ab"); }, "dial005"},
        UnwritableCase{"passwordOutsideCodePage", 0x01,
                       [](DialLists& l) { l.m_vecServerDest[0].m_strPassword = QStringLiteral("\u4e00"); }, "dial221"},
        // Raised by the offset it would be the comma that ends the field.
        UnwritableCase{"passwordSeparator", 0x01,
                       [](DialLists& l) { l.m_vecServerDest[0].m_strPassword = QStringLiteral("\u00ac"); }, "dial221"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(DialCsvExport, TheQuoteCharacterIsAnOrdinaryCharacterInTheNamedLayout)
{
    DialLists lists;
    CSpeedDialEntry e;
    e.m_nNumber = 1;
    e.m_nKind = 1;
    SetDialFieldText(e.m_szName, kDialNameSize, QStringLiteral("a\ab"));
    SetDialFieldText(e.m_szAddress, kDialAddressSize, QStringLiteral("a@b"));
    lists.m_vecSpeedDial.push_back(e);
    QByteArray bytes;
    EXPECT_EQ(CDialCsvFile(lists, 0x800).FileBytes(bytes), QNK_OK);
}

TEST(DialCsvExport, IntoAMissingFolderFails)
{
    QTemporaryDir dir;
    DialLists lists;
    EXPECT_EQ(CDialCsvFile(lists, 0x800).Execute(dir.filePath(QStringLiteral("no/such/lists.csv")), DIAL_CSV_EXPORT),
              E_WRITE_FILE);
}

TEST(DialCsvImport, AMissingFileOrAnUnknownKind)
{
    QTemporaryDir dir;
    SetPackedDateForTest(kCsvTestDate);
    DialLists lists = FullDialLists(true);
    const DialLists before = lists;
    CDialCsvFile job(lists, 0x800);
    EXPECT_EQ(job.Execute(dir.filePath(QStringLiteral("missing.csv")), DIAL_CSV_IMPORT), E_READ_FILE);
    EXPECT_EQ(job.Execute(dir.filePath(QStringLiteral("x.csv")), 3), static_cast<QnkResult>(-1));
    ExpectSameLists(before, lists, NotHeldByNamedLayout());
    SetPackedDateForTest(0);
}

}  // namespace
