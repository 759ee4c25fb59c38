#include "platform/file_writer.h"

#include <gtest/gtest.h>

#include "support/folder_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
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

// A folder in memory where the system has one, so that many writes in a row cost little.
class MemoryFolder {
public:
    MemoryFolder() : m_memory(QStringLiteral("/dev/shm/qnk-writer-XXXXXX")) {}
    QString path() const { return m_memory.isValid() ? m_memory.path() : m_disk.path(); }
    bool isValid() const { return m_memory.isValid() || m_disk.isValid(); }

private:
    QTemporaryDir m_memory;
    QTemporaryDir m_disk;
};

// A writer in a child process, killed with half of its file written.
void KillWriterHalfWay(const QString& path, bool namedNewFiles)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        qnk::FileWriterSeams seams;
        seams.namedNewFiles = namedNewFiles;
        seams.halfWritten = [&ready] {
            const char said = 'h';
            if (::write(ready[1], &said, 1) == 1)
                for (;;)
                    ::pause();
        };
        const qnk::FileWriterSeamScope seam(seams);
        qnk::WriteWholeFile(path, QByteArray(4096, 'n'));
        ::_exit(1);  // the seam was never reached
    }
    ::close(ready[1]);
    char heard = 0;
    const ssize_t n = ::read(ready[0], &heard, 1);
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(n, 1) << "the writer ended before half of its file was written";
    ASSERT_TRUE(WIFSIGNALED(status));
}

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

// Chosen in a folder that holds the name in bytes that are not UTF-8, the path reaches the writer
// as text with the replacement character: writing that text would make a second file beside the
// chosen one, so it is refused; a name that truly holds that character is written.
TEST_F(FileWriterTest, ANameNotInTheEncodingIsRefusedNotMadeAnew)
{
    const QByteArray chosen = native(m_dir.path()) + "/na\xefve.csv";
    {
        const int fd = ::open(chosen.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "old", 3), 3);
        ::close(fd);
    }
    const QString asText = QFile::decodeName(chosen);
    ASSERT_TRUE(asText.contains(QChar::ReplacementCharacter));
    EXPECT_EQ(qnk::ResolveFileWriteTarget(asText).status, FileWriteStatus::NameNotInEncoding);
    EXPECT_EQ(qnk::WriteWholeFile(asText, "new"), FileWriteStatus::NameNotInEncoding);
    EXPECT_EQ(qnk::CreateFileIfMissing(asText), FileWriteStatus::NameNotInEncoding);
    EXPECT_EQ(qnk::test::NamesIn(m_dir.path()), QList<QByteArray>{QByteArray("na\xefve.csv")});
    const int fd = ::open(chosen.constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    char bytes[8] = {};
    EXPECT_EQ(::read(fd, bytes, sizeof bytes), 3);
    ::close(fd);
    EXPECT_EQ(QByteArray(bytes), "old");
    ::unlink(chosen.constData());  // a name Qt's own clean-up could not spell either

    const QString real = at(QStringLiteral("sp\uFFFDce.csv"));  // no other name reads as this one
    EXPECT_EQ(qnk::WriteWholeFile(real, "new"), FileWriteStatus::Ok);
    EXPECT_EQ(content(QStringLiteral("sp\uFFFDce.csv")), "new");
}

// Another user swaps a folder on the way, again and again while the user writes, for a link of
// theirs (in a shared sticky folder) to a folder of the victim's: each write lands in the user's
// own folder or is refused, and none in the victim's.
TEST(FileWriterRace, AFolderSwappedForALinkOnTheWayIsNeverFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a link to another user";
    const MemoryFolder base;
    ASSERT_TRUE(base.isValid());
    const QString shared = base.path() + QStringLiteral("/shared");
    const QString victim = base.path() + QStringLiteral("/victim");
    ASSERT_TRUE(QDir().mkpath(shared + QStringLiteral("/mine/lists")));
    ASSERT_TRUE(QDir().mkpath(victim + QStringLiteral("/lists")));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QByteArray mine = QFile::encodeName(shared + QStringLiteral("/mine"));
    const QByteArray swap = QFile::encodeName(shared + QStringLiteral("/swap"));
    ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), swap.constData()), 0);
    ASSERT_EQ(::lchown(swap.constData(), kOther, static_cast<gid_t>(-1)), 0);
    const QString target = shared + QStringLiteral("/mine/lists/dial.csv");

    const qnk::FileWriterUserScope as(kUser);
    constexpr int kWrites = 2000;
    std::atomic<bool> done{false};
    std::thread swapper([&] {
        for (int i = 0; i < 10 * kWrites && !done.load(); ++i)
            ::renameat2(AT_FDCWD, mine.constData(), AT_FDCWD, swap.constData(), RENAME_EXCHANGE);
    });
    int written = 0;
    for (int i = 0; i < kWrites; ++i) {
        const FileWriteStatus status = qnk::WriteWholeFile(target, QByteArray::number(i));
        written += status == FileWriteStatus::Ok;
    }
    done.store(true);
    swapper.join();
    EXPECT_EQ(QDir(victim + QStringLiteral("/lists"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_GT(written, 0);
}

// A writer killed part way (the program, a .DAT save, a settings write) leaves the old file whole
// and nothing beside it; where new files have names from the start, the copy it left is removed
// at the next write to that folder.
TEST_F(FileWriterTest, AWriterKilledPartWayLeavesNoCopyBehind)
{
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named new files" : "unnamed new files");
        put(QStringLiteral("settings.DAT"), "old");
        KillWriterHalfWay(at(QStringLiteral("settings.DAT")), named);
        EXPECT_EQ(content(QStringLiteral("settings.DAT")), "old");
        EXPECT_EQ(entries().size(), named ? 2 : 1) << entries().join(u' ').toStdString();
        ASSERT_EQ(qnk::WriteWholeFile(at(QStringLiteral("lists.csv")), "next"), FileWriteStatus::Ok);
        EXPECT_EQ(entries(), (QStringList{QStringLiteral("lists.csv"), QStringLiteral("settings.DAT")}));
        QFile::remove(at(QStringLiteral("lists.csv")));
    }
}

// The clean-up takes only what the writer's own names name, of the user's, and no file a writer
// still holds.
TEST_F(FileWriterTest, TheCleanUpTakesOnlyTheWritersLeftFiles)
{
    const struct {
        const char* name;
        bool removed;
    } cases[] = {
        {".settings.DAT.123456789012.new", true},
        {".other name.csv.7.new", true},  // whatever file it was for
        {".x.1.new", true},
        {".settings.DAT.new", false},
        {"settings.DAT.123.new", false},
        {".settings.DAT.1234567890123.new", false},
        {".settings.DAT.12a.new", false},
        {".settings.DAT.123.new.bak", false},
    };
    for (const auto& c : cases)
        put(QString::fromLatin1(c.name), "left");
    put(QStringLiteral(".held.csv.55.new"), "being written");
    QFile held(at(QStringLiteral(".held.csv.55.new")));
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(held.handle(), LOCK_EX), 0);
    folder(QStringLiteral(".folder.1.new"), 0700);
    if (::geteuid() == 0) {
        put(QStringLiteral(".others.csv.9.new"), "theirs");
        ASSERT_EQ(::chown(native(at(QStringLiteral(".others.csv.9.new"))).constData(), kOther, static_cast<gid_t>(-1)),
                  0);
    }

    const qnk::FileWriterSeamScope named({nullptr, true});
    ASSERT_EQ(qnk::WriteWholeFile(at(QStringLiteral("settings.DAT")), "new"), FileWriteStatus::Ok);
    const QStringList left = entries();
    for (const auto& c : cases)
        EXPECT_EQ(left.contains(QString::fromLatin1(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(left.contains(QStringLiteral(".held.csv.55.new")));
    EXPECT_TRUE(left.contains(QStringLiteral(".folder.1.new")));
    EXPECT_EQ(left.contains(QStringLiteral(".others.csv.9.new")), ::geteuid() == 0);
    EXPECT_EQ(content(QStringLiteral("settings.DAT")), "new");
}

}  // namespace
