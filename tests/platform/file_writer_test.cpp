#include "platform/file_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using qnk::FileWriteStatus;

// Used when the test runs as root: the user the writer works for, and another.
constexpr uid_t kUser = 4242;
constexpr uid_t kOther = 4243;

class FileWriterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString at(const QString& name) const { return m_dir.filePath(name); }
    static QByteArray native(const QString& path) { return QFile::encodeName(path); }

    void put(const QString& name, const QByteArray& bytes)
    {
        QFile f(at(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    void link(const char* target, const QString& name)
    {
        ASSERT_EQ(::symlink(target, native(at(name)).constData()), 0) << name.toStdString();
    }
    // A link owned by owner (root only can give one away).
    void linkOwnedBy(const char* target, const QString& name, uid_t owner)
    {
        link(target, name);
        ASSERT_EQ(::lchown(native(at(name)).constData(), owner, static_cast<gid_t>(-1)), 0);
    }
    void folder(const QString& name, mode_t mode)
    {
        ASSERT_TRUE(QDir().mkpath(at(name)));
        ASSERT_EQ(::chmod(native(at(name)).constData(), mode), 0);
    }
    QByteArray content(const QString& name) const
    {
        QFile f(at(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList entries(const QString& name = QString()) const
    {
        return QDir(at(name)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                        QDir::Name);
    }

    QTemporaryDir m_dir;
};

std::string Outcome(const qnk::FileWriteTarget& target, const QString& base)
{
    std::string out = qnk::FileWriteStatusName(target.status);
    if (target.status == FileWriteStatus::Ok)
        out += " " + QDir(base).relativeFilePath(target.path).toStdString();
    return out;
}

TEST_F(FileWriterTest, FollowsLinksThroughToTheFileOrTheNameItMakes)
{
    put(QStringLiteral("file"), "old");
    folder(QStringLiteral("dir"), 0755);
    link("chain2", QStringLiteral("chain1"));
    link("file", QStringLiteral("chain2"));
    link("../file", QStringLiteral("dir/up"));
    link("dir", QStringLiteral("dirlink"));
    link(native(at(QStringLiteral("file"))).constData(), QStringLiteral("absolute"));
    link("loop2", QStringLiteral("loop1"));
    link("loop1", QStringLiteral("loop2"));
    link("nowhere.txt", QStringLiteral("dangling"));
    link("gone/nowhere.txt", QStringLiteral("dangling-folder"));
    link("/", QStringLiteral("root"));
    ASSERT_EQ(::mkfifo(native(at(QStringLiteral("fifo"))).constData(), 0600), 0);

    struct Case {
        const char* path;
        const char* outcome;
    };
    const Case cases[] = {
        {"file", "ok file"},
        {"new.csv", "ok new.csv"},
        {"chain1", "ok file"},
        {"dir/up", "ok file"},
        {"absolute", "ok file"},
        {"dirlink/new.csv", "ok dir/new.csv"},
        {"dirlink/../file", "ok file"},  // ".." of where the link led, as the kernel takes it
        {"dir/./../file", "ok file"},
        {"loop1", "too many links"},
        {"dangling", "a link to nothing"},
        {"dangling-folder", "a link to nothing"},
        {"dir", "not a regular file"},
        {"dirlink", "not a regular file"},
        {"root", "not a regular file"},
        {"fifo", "not a regular file"},
        {"missing/new.csv", "cannot be written"},
        {"file/new.csv", "cannot be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Outcome(qnk::ResolveFileWriteTarget(at(QString::fromLatin1(c.path))), m_dir.path()), c.outcome);
    }
    EXPECT_EQ(qnk::ResolveFileWriteTarget(QString()).status, FileWriteStatus::CannotWrite);
}

// Each link on the way is checked against the folder it lies in, wherever it is in the path
// and however it was reached; only a world-writable sticky folder holds links back.
TEST_F(FileWriterTest, ChecksEveryLinkOnTheWayAgainstItsFolder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give links to other users (the writers' table covers the rest)";
    put(QStringLiteral("victim.txt"), "notes");
    folder(QStringLiteral("victims"), 0755);
    folder(QStringLiteral("sticky"), 01777);
    folder(QStringLiteral("open"), 0777);
    folder(QStringLiteral("guarded"), 01755);
    const QByteArray victim = native(at(QStringLiteral("victim.txt")));
    const QByteArray victims = native(at(QStringLiteral("victims")));
    linkOwnedBy("planted", QStringLiteral("sticky/own"), kUser);
    linkOwnedBy(victim.constData(), QStringLiteral("sticky/planted"), kOther);
    linkOwnedBy(victims.constData(), QStringLiteral("sticky/folder"), kOther);
    linkOwnedBy(victim.constData(), QStringLiteral("sticky/owners"), 0);
    linkOwnedBy(victim.constData(), QStringLiteral("open/planted"), kOther);
    linkOwnedBy(victim.constData(), QStringLiteral("guarded/planted"), kOther);
    linkOwnedBy("../sticky/planted", QStringLiteral("open/via"), kOther);

    struct Case {
        const char* path;
        const char* outcome;
    };
    const Case cases[] = {
        {"sticky/planted", "another user's link in a shared folder"},
        {"sticky/own", "another user's link in a shared folder"},             // the user's link leads to another's
        {"sticky/folder/new.csv", "another user's link in a shared folder"},  // a link to a folder
        {"open/via", "another user's link in a shared folder"},  // reached from a folder the rule leaves alone
        {"sticky/owners", "ok victim.txt"},                      // the folder owner's
        {"open/planted", "ok victim.txt"},                       // not sticky: the kernel follows it too
        {"guarded/planted", "ok victim.txt"},                    // sticky, but only its owner may write there
    };
    const qnk::FileWriterUserScope as(kUser);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Outcome(qnk::ResolveFileWriteTarget(at(QString::fromLatin1(c.path))), m_dir.path()), c.outcome);
        if (std::string(c.outcome).rfind("ok", 0) != 0) {
            EXPECT_NE(qnk::WriteWholeFile(at(QString::fromLatin1(c.path)), "x"), FileWriteStatus::Ok);
            EXPECT_EQ(content(QStringLiteral("victim.txt")), "notes");
            EXPECT_EQ(entries(QStringLiteral("victims")), QStringList());
        }
    }
}

TEST_F(FileWriterTest, ReplacesTheWholeFileOwnerOnlyAndLeavesNothingElse)
{
    put(QStringLiteral("lists.csv"), "old content");
    ASSERT_EQ(::chmod(native(at(QStringLiteral("lists.csv"))).constData(), 0644), 0);
    ASSERT_EQ(qnk::WriteWholeFile(at(QStringLiteral("lists.csv")), "new"), FileWriteStatus::Ok);
    EXPECT_EQ(content(QStringLiteral("lists.csv")), "new");
    struct stat info {};
    ASSERT_EQ(::stat(native(at(QStringLiteral("lists.csv"))).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode_t(0600));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("lists.csv")});

    ASSERT_EQ(qnk::CreateFileIfMissing(at(QStringLiteral("lists.csv"))), FileWriteStatus::Ok);
    EXPECT_EQ(content(QStringLiteral("lists.csv")), "new");
    ASSERT_EQ(qnk::CreateFileIfMissing(at(QStringLiteral("made.ini"))), FileWriteStatus::Ok);
    EXPECT_EQ(content(QStringLiteral("made.ini")), "");
    ASSERT_EQ(::stat(native(at(QStringLiteral("made.ini"))).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode_t(0600));
}

// A reader that keeps what it read until the file's size or modification time changes (Qt's
// settings) must see every write, however quickly the writes follow one another.
TEST_F(FileWriterTest, EveryWriteChangesWhatACachingReaderComparesBy)
{
    // In memory where the system has a folder there: a write then takes far less than the clock
    // tick file times are taken from, so writes in a row get the same time.
    QTemporaryDir memory(QStringLiteral("/dev/shm/qnk-writer-XXXXXX"));
    const QString path = (memory.isValid() ? memory.path() : m_dir.path()) + QStringLiteral("/settings.ini");
    ASSERT_EQ(qnk::WriteWholeFile(path, "A=0\n"), FileWriteStatus::Ok);
    // Read as Qt's settings read it: the size and the modification time in milliseconds.
    const auto look = [&path] {
        const QFileInfo info(path);
        return std::make_pair(info.size(), info.lastModified());
    };
    auto before = look();
    for (int i = 1; i <= 20; ++i) {
        ASSERT_EQ(qnk::WriteWholeFile(path, QByteArray("A=") + QByteArray::number(i % 10) + '\n'), FileWriteStatus::Ok);
        const auto after = look();
        EXPECT_NE(after, before) << i;
        before = after;
    }
}

TEST_F(FileWriterTest, AFailedWriteLeavesTheOldFileWhole)
{
    put(QStringLiteral("settings.DAT"), "old content");
    // A file size limit fails the write part way, for root as for anyone.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileWriteStatus status = qnk::WriteWholeFile(at(QStringLiteral("settings.DAT")), QByteArray(64, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(status, FileWriteStatus::CannotWrite);
    EXPECT_EQ(content(QStringLiteral("settings.DAT")), "old content");
    EXPECT_EQ(entries(), QStringList{QStringLiteral("settings.DAT")});
}

}  // namespace
