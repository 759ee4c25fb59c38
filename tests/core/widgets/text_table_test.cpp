/*
 * Exercises the text table. LoadStringTable builds a file name from the short name and variant
 * mask, reads that file from QNK_SYSTEM_DIR under a size bound and adds its KEY=value lines, and
 * GetStringByKey and StringByKey then look keys up. A missing or unreadable file shows one box
 * naming the QNK file, while a malformed file only writes one stderr line. A lookup returns a
 * key's first entry and shows a box on every miss. Symlinks to devices, FIFOs, directories and
 * oversize files are all refused without being read.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "core/text_table.h"
#include "platform/widgets/message_box.h"
#include "platform/regular_file_read.h"
#include "platform/win_types.h"

namespace {

// Loading through the system directory, with the message boxes scripted.
class TextTableLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The table is global, so it is cleared before and after each test.
        ClearStringTableForTest();
        m_oldSystemDir = qgetenv("QNK_SYSTEM_DIR");
        ASSERT_TRUE(m_dir.isValid());
        // Loads look in this empty temporary folder; TearDown restores the old value.
        qputenv("QNK_SYSTEM_DIR", m_dir.path().toUtf8());
    }
    void TearDown() override
    {
        qputenv("QNK_SYSTEM_DIR", m_oldSystemDir);
        ClearStringTableForTest();
    }
    // An ASSERT failure here only returns from Write; the calling test carries on.
    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile f(QDir(m_dir.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir m_dir;
    QByteArray m_oldSystemDir;
    qnk::MessageBoxScript m_boxes;
};

TEST_F(TextTableLoad, FileNameFollowsTheVariant)
{
    // Mask 0x800 gives the QNR name; the other masks shown give QNK.
    EXPECT_EQ(StringTableFileName(QStringLiteral("RN-QT52"), 0x800), QStringLiteral("RN-QT52QNRSTR.tbl"));
    EXPECT_EQ(StringTableFileName(QStringLiteral("W76"), 0x200), QStringLiteral("W76QNKSTR.tbl"));
    EXPECT_EQ(StringTableFileName(QStringLiteral("W71"), 0x01), QStringLiteral("W71QNKSTR.tbl"));
}

TEST_F(TextTableLoad, LoadsTheVariantsFileAndAnswersLookups)
{
    Write(QStringLiteral("RN-QT52QNRSTR.tbl"), "STR_A=alpha\n");
    // A QNK file with another value is present to show that the QNR one is what gets read.
    Write(QStringLiteral("RN-QT52QNKSTR.tbl"), "STR_A=wrong file\n");
    EXPECT_EQ(LoadStringTable(QStringLiteral("RN-QT52"), 0x800), 0);
    QString out;
    EXPECT_TRUE(GetStringByKey(QStringLiteral("STR_A"), out));
    EXPECT_EQ(out, QStringLiteral("alpha"));
    EXPECT_TRUE(m_boxes.records().empty());
}

TEST_F(TextTableLoad, MissingFileShowsTheMessageWithTheShortName)
{
    // -1, with a box naming the QNK file although the QNR one was sought.
    EXPECT_EQ(LoadStringTable(QStringLiteral("RN-QT52"), 0x800), -1);
    ASSERT_EQ(m_boxes.records().size(), 1u);
    // The message names the QNK file in every variant.
    EXPECT_EQ(m_boxes.records()[0].text, QStringLiteral("Can not find RN-QT52QNKSTR.tbl."));
    // 0x0F keeps only the button bits of the style.
    EXPECT_EQ(m_boxes.records()[0].style & 0x0Fu, MB_OK);
}

TEST_F(TextTableLoad, MalformedFileFailsWithoutABox)
{
    // The last line lacks its line feed, so the whole load fails with one stderr line naming the
    // file and the cause, and no box.
    Write(QStringLiteral("W71QNKSTR.tbl"), "STR_A=alpha\nSTR_B=no line feed");
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadStringTable(QStringLiteral("W71"), 0x01), -1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(m_boxes.records().empty());
    EXPECT_NE(err.find("W71QNKSTR.tbl"), std::string::npos) << err;
    EXPECT_NE(err.find("line feed"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(TextTableLoad, OverlongLineFailsAndSaysWhy)
{
    // A 5000-character value exceeds the line bound that the message states.
    Write(QStringLiteral("W71QNKSTR.tbl"), "STR_A=" + QByteArray(5000, 'x') + "\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadStringTable(QStringLiteral("W71"), 0x01), -1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("longer than 778"), std::string::npos) << err;
    EXPECT_TRUE(m_boxes.records().empty());
}

TEST_F(TextTableLoad, MissingKeyShowsItsBoxEveryTimeAndKeepsTheOutText)
{
    Write(QStringLiteral("W71QNKSTR.tbl"), "STR_A=alpha\n");
    ASSERT_EQ(LoadStringTable(QStringLiteral("W71"), 0x01), 0);
    QString out = QStringLiteral("before");
    // STR_a misses although STR_A is present: keys compare with letter case.
    EXPECT_FALSE(GetStringByKey(QStringLiteral("STR_a"), out));
    EXPECT_FALSE(GetStringByKey(QStringLiteral("STR_MISSING"), out));
    // A failed lookup leaves the out text as it was.
    EXPECT_EQ(out, QStringLiteral("before"));
    ASSERT_EQ(m_boxes.records().size(), 2u);
    for (const auto& box : m_boxes.records()) {
        EXPECT_EQ(box.text, QStringLiteral("Can not get StringTable."));
        EXPECT_EQ(box.style & 0x0Fu, MB_OK);
    }
    // StringByKey answers an empty string on a miss and shows the same box, bringing the count to
    // three.
    EXPECT_TRUE(StringByKey(QStringLiteral("STR_NONE")).isEmpty());
    EXPECT_EQ(m_boxes.records().size(), 3u);
}

TEST_F(TextTableLoad, LookupFindsEachKeysFirstEntry)
{
    // Keys repeated, a second load on top of the first, then the table emptied: every look-up
    // answers as a walk from the table's top would.
    Write(QStringLiteral("W71QNKSTR.tbl"), "A=first\nB=b\nA=second\n=empty key\nB=again\n");
    // The second load adds to the first: its A is never reached because the first A comes earlier,
    // but C is new.
    Write(QStringLiteral("W76QNKSTR.tbl"), "A=third\nC=c\n");
    ASSERT_EQ(LoadStringTable(QStringLiteral("W71"), 0x01), 0);
    ASSERT_EQ(LoadStringTable(QStringLiteral("W76"), 0x01), 0);
    const std::pair<const char*, const char*> cases[] = {
        {"A", "first"}, {"B", "b"}, {"", "empty key"}, {"C", "c"}};
    for (const auto& [key, value] : cases) {
        QString out;
        EXPECT_TRUE(GetStringByKey(QString::fromLatin1(key), out)) << key;
        EXPECT_EQ(out, QString::fromLatin1(value)) << key;
    }
    // After clearing, even A misses, with one box.
    ClearStringTableForTest();
    QString out;
    EXPECT_FALSE(GetStringByKey(QStringLiteral("A"), out));
    EXPECT_EQ(m_boxes.records().size(), 1u);
}

TEST_F(TextTableLoad, EmptyTableMissesEveryKey)
{
    QString out;
    EXPECT_FALSE(GetStringByKey(QStringLiteral("STR_CAPTION"), out));
    EXPECT_EQ(m_boxes.records().size(), 1u);
}

TEST_F(TextTableLoad, LookupKeyGoesThroughTheCodePageToo)
{
    // A stored key with a character outside the code page reads back as "?", and so does the
    // key looked up: both sides compare in the code page.
    Write(QStringLiteral("W71QNKSTR.tbl"), "STR_\xE4\xB8\xAD=v\n");
    ASSERT_EQ(LoadStringTable(QStringLiteral("W71"), 0x01), 0);
    QString out;
    EXPECT_TRUE(GetStringByKey(QStringLiteral("STR_?"), out));
    // A different character that also maps to "?" finds the same entry.
    EXPECT_TRUE(GetStringByKey(QString::fromUtf8("STR_\xE5\x9B\xBD"), out));
    EXPECT_EQ(out, QStringLiteral("v"));
}

// The text table's file is read with a bound: nothing in its place can block start-up or fill
// memory.
const QString kTable = QStringLiteral("W71QNKSTR.tbl");

QString TablePath(const QTemporaryDir& dir)
{
    return QDir(dir.path()).filePath(kTable);
}

// Loads the W71 table, returning the result and what went to stderr.
int LoadCapturingStderr(std::string& err)
{
    testing::internal::CaptureStderr();
    const int result = LoadStringTable(QStringLiteral("W71"), 0x01);
    err = testing::internal::GetCapturedStderr();
    return result;
}

// A table of valid comment lines, just over size bytes.
QByteArray CommentLines(qsizetype size)
{
    // Each line is 100 bytes: a semicolon, 98 characters and a line feed.
    const QByteArray line = ";" + QByteArray(98, 'c') + "\n";
    QByteArray bytes;
    bytes.reserve(size + line.size());
    // The <= keeps adding until size is passed, so the result is between size+1 and size+100
    // bytes.
    while (bytes.size() <= size)
        bytes += line;
    return bytes;
}

TEST_F(TextTableLoad, SymlinkToAnEndlessSourceIsRefusedAtOnce)
{
    // Both devices would feed bytes without end; each link is refused as not a regular file, and
    // each attempt shows its box, hence two.
    for (const char* target : {"/dev/zero", "/dev/urandom"}) {
        SCOPED_TRACE(target);
        // The previous iteration's link is removed so QFile::link can create the next one.
        QFile::remove(TablePath(m_dir));
        ASSERT_TRUE(QFile::link(QString::fromLatin1(target), TablePath(m_dir)));
        std::string err;
        EXPECT_EQ(LoadCapturingStderr(err), -1);
        EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
    }
    ASSERT_EQ(m_boxes.records().size(), 2u);
    EXPECT_EQ(m_boxes.records()[0].text, QStringLiteral("Can not find W71QNKSTR.tbl."));
}

TEST_F(TextTableLoad, FifoInItsPlaceDoesNotBlock)
{
    // A FIFO with no writer would block an ordinary open.
    ASSERT_EQ(::mkfifo(QFile::encodeName(TablePath(m_dir)).constData(), 0600), 0);
    // No writer ever opens the other end: a load that waits for one never returns, and the test's
    // CTest timeout fails it.
    std::string err;
    EXPECT_EQ(LoadCapturingStderr(err), -1);
    EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
    ASSERT_EQ(m_boxes.records().size(), 1u);
    EXPECT_EQ(m_boxes.records()[0].text, QStringLiteral("Can not find W71QNKSTR.tbl."));
}

TEST_F(TextTableLoad, DirectoryInItsPlaceIsNotATable)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(kTable));
    std::string err;
    EXPECT_EQ(LoadCapturingStderr(err), -1);
    EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
    // Still a single missing-table box.
    EXPECT_EQ(m_boxes.records().size(), 1u);
}

TEST_F(TextTableLoad, FileFarLargerThanATableIsRefusedLikeAMissingOne)
{
    // Well-formed lines all the way, so only the size can refuse it.
    Write(kTable, CommentLines(kTextTableMaxFileBytes) + "STR_A=alpha\n");
    std::string err;
    EXPECT_EQ(LoadCapturingStderr(err), -1);
    EXPECT_NE(err.find("larger than"), std::string::npos) << err;
    ASSERT_EQ(m_boxes.records().size(), 1u);
    EXPECT_EQ(m_boxes.records()[0].text, QStringLiteral("Can not find W71QNKSTR.tbl."));
    QString out;
    EXPECT_FALSE(GetStringByKey(QStringLiteral("STR_A"), out));
}

TEST_F(TextTableLoad, RealTableIsFarBelowTheCap)
{
    const qnk::FileReadResult file =
        qnk::ReadRegularFile(QStringLiteral(QNK_SOURCE_DIR "/resources/text/RN-QT52QNRSTR.tbl"), kTextTableMaxFileBytes);
    ASSERT_EQ(file.status, qnk::FileReadStatus::Ok) << file.reason.toStdString();
    // The shipped table must stay under a sixteenth of the bound.
    EXPECT_LT(file.bytes.size() * 16, kTextTableMaxFileBytes);
}

}  // namespace
