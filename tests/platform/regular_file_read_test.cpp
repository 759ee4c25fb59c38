// The bounded reader of outside files on its own: the bound is exact, a link to a regular file
// reads like the file, and a file's reported size is not trusted. Every reader of the program
// against FIFOs, folders, devices and unreadable files is in tests/dial.
#include "platform/regular_file_read.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

namespace {

using qnk::FileReadStatus;
using qnk::ReadRegularFile;

class RegularFileRead : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        EXPECT_EQ(f.write(bytes), bytes.size());
        return path;
    }
    QTemporaryDir m_dir;
};

TEST_F(RegularFileRead, TheBoundIsExact)
{
    struct Case { qint64 size; FileReadStatus status; };
    const qint64 cap = 1000;
    const Case cases[] = {
        {0, FileReadStatus::Ok},
        {cap - 1, FileReadStatus::Ok},
        {cap, FileReadStatus::Ok},
        {cap + 1, FileReadStatus::TooLarge},
        {10 * cap, FileReadStatus::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        QByteArray bytes(c.size, 'x');
        if (!bytes.isEmpty())
            bytes.back() = 'y';  // the last byte arrives too
        const qnk::FileReadResult file = ReadRegularFile(write(QStringLiteral("f"), bytes), cap);
        EXPECT_EQ(file.status, c.status);
        EXPECT_EQ(file.bytes, c.status == FileReadStatus::Ok ? bytes : QByteArray());
        EXPECT_EQ(file.reason.isEmpty(), c.status == FileReadStatus::Ok) << file.reason.toStdString();
    }
}

TEST_F(RegularFileRead, LinksAreFollowedToWhatTheyName)
{
    const QString target = write(QStringLiteral("target"), "bytes\n");
    const QString link = m_dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(target, link));
    const qnk::FileReadResult file = ReadRegularFile(link, 100);
    EXPECT_EQ(file.status, FileReadStatus::Ok) << file.reason.toStdString();
    EXPECT_EQ(file.bytes, QByteArray("bytes\n"));

    const QString dangling = m_dir.filePath(QStringLiteral("dangling"));
    ASSERT_TRUE(QFile::link(m_dir.filePath(QStringLiteral("gone")), dangling));
    EXPECT_EQ(ReadRegularFile(dangling, 100).status, FileReadStatus::CannotOpen);
}

TEST_F(RegularFileRead, NamesThatHoldNoFile)
{
    struct Case { QString path; FileReadStatus status; };
    const Case cases[] = {
        {QString(), FileReadStatus::CannotOpen},
        {m_dir.filePath(QStringLiteral("missing")), FileReadStatus::CannotOpen},
        {m_dir.filePath(QStringLiteral("missing/below")), FileReadStatus::CannotOpen},
        {m_dir.path(), FileReadStatus::NotAFile},
        {QStringLiteral("/dev/null"), FileReadStatus::NotAFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const qnk::FileReadResult file = ReadRegularFile(c.path, 100);
        EXPECT_EQ(file.status, c.status);
        EXPECT_FALSE(file.reason.isEmpty());
    }
}

// A file of the kernel's reports a size of 0 and still has bytes: they are read, up to the bound.
TEST_F(RegularFileRead, TheReportedSizeIsOnlyAHint)
{
    const QString status = QStringLiteral("/proc/self/status");
    if (!QFile::exists(status))
        GTEST_SKIP() << "no /proc here";
    const qnk::FileReadResult whole = ReadRegularFile(status, 1 << 20);
    ASSERT_EQ(whole.status, FileReadStatus::Ok) << whole.reason.toStdString();
    EXPECT_TRUE(whole.bytes.startsWith("Name:")) << whole.bytes.left(40).toStdString();
    EXPECT_EQ(ReadRegularFile(status, 10).status, FileReadStatus::TooLarge);
}

}  // namespace
