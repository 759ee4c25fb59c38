#include "platform/single_instance.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <optional>
#include <vector>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Lock = qnk::SingleInstanceLock;

const QString kName = QStringLiteral("Global\\Yestrol WOD QNR RN-QT52");

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_runtime.isValid());
        QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_had = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        m_saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }
    void TearDown() override
    {
        if (m_had)
            qputenv("XDG_RUNTIME_DIR", m_saved);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }

    QTemporaryDir m_runtime;
    bool m_had = false;
    QByteArray m_saved;
};

TEST_F(SingleInstanceTest, LockFileNameIsSafeAndDistinct)
{
    const QString path = Lock::LockFilePath(kName);
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(m_runtime.path()).absolutePath());
    const QString file = QFileInfo(path).fileName();
    EXPECT_TRUE(file.startsWith(QStringLiteral("qnk-Global_Yestrol_WOD_QNR_RN-QT52-"))) << file.toStdString();
    EXPECT_TRUE(file.endsWith(QStringLiteral(".lock")));

    // A name with nothing to replace is used as it stands, with no suffix between it and .lock.
    EXPECT_EQ(QFileInfo(Lock::LockFilePath(QStringLiteral("plain-name_1.x"))).fileName(),
              QStringLiteral("qnk-plain-name_1.x.lock"));
    EXPECT_NE(Lock::LockFilePath(QStringLiteral("a b")), Lock::LockFilePath(QStringLiteral("a_b")));
    EXPECT_NE(Lock::LockFilePath(QStringLiteral("a b")), Lock::LockFilePath(QStringLiteral("a/b")));
    const QString escape = Lock::LockFilePath(QStringLiteral("../../etc/passwd"));
    EXPECT_EQ(QFileInfo(escape).absolutePath(), QDir(m_runtime.path()).absolutePath());
    EXPECT_LT(QFileInfo(Lock::LockFilePath(QString(5000, QLatin1Char('x')))).fileName().size(), 200);
}

TEST_F(SingleInstanceTest, SecondHolderOfTheSameNameIsRefused)
{
    Lock first;
    ASSERT_EQ(first.tryAcquire(kName), Lock::Result::Acquired);
    EXPECT_TRUE(first.isHeld());
    {
        Lock second;
        EXPECT_EQ(second.tryAcquire(kName), Lock::Result::HeldElsewhere);
        EXPECT_FALSE(second.isHeld());
        Lock otherVariant;
        EXPECT_EQ(otherVariant.tryAcquire(QStringLiteral("Global\\KorvelinAIO QNK W71")), Lock::Result::Acquired);
    }
    first.release();
    EXPECT_FALSE(first.isHeld());
    Lock third;
    EXPECT_EQ(third.tryAcquire(kName), Lock::Result::Acquired);
}

TEST_F(SingleInstanceTest, LockEndsWithItsObject)
{
    {
        Lock scoped;
        ASSERT_EQ(scoped.tryAcquire(kName), Lock::Result::Acquired);
    }
    Lock next;
    EXPECT_EQ(next.tryAcquire(kName), Lock::Result::Acquired);
}

TEST_F(SingleInstanceTest, KilledHolderDoesNotBlockTheNextStart)
{
    const QByteArray path = QFile::encodeName(Lock::LockFilePath(kName));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only async-signal-safe calls here: take the same lock the way the class does, then wait.
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        const char ok = (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ? '1' : '0';
        (void)!::write(ready[1], &ok, 1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(ok, '1');

    Lock whileAlive;
    EXPECT_EQ(whileAlive.tryAcquire(kName), Lock::Result::HeldElsewhere);

    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    Lock afterKill;
    EXPECT_EQ(afterKill.tryAcquire(kName), Lock::Result::Acquired);
}

TEST_F(SingleInstanceTest, FailuresAreReportedWithTheirReason)
{
    Lock lock;
    EXPECT_EQ(lock.tryAcquire(QString()), Lock::Result::InvalidName);
    EXPECT_FALSE(lock.errorString().isEmpty());
    ASSERT_TRUE(QDir().mkpath(Lock::LockFilePath(kName)));  // a directory in the way
    EXPECT_EQ(lock.tryAcquire(kName), Lock::Result::CannotCreate);
    EXPECT_FALSE(lock.isHeld());
    EXPECT_TRUE(lock.errorString().startsWith(Lock::LockFilePath(kName))) << lock.errorString().toStdString();
}

TEST_F(SingleInstanceTest, LockFileOfAnotherUserIsNotTaken)
{
    // Whoever owns the file could hold its lock for ever and keep this user out.
    const QByteArray path = QFile::encodeName(Lock::LockFilePath(kName));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    if (::chown(path.constData(), 65534, 65534) != 0)
        GTEST_SKIP() << "cannot give a file to another user here";
    Lock lock;
    EXPECT_EQ(lock.tryAcquire(kName), Lock::Result::CannotCreate);
    EXPECT_TRUE(lock.errorString().contains(QStringLiteral("another user"))) << lock.errorString().toStdString();
    // A file of one's own is fine.
    ASSERT_EQ(::chown(path.constData(), ::geteuid(), ::getegid()), 0);
    EXPECT_EQ(lock.tryAcquire(kName), Lock::Result::Acquired);
    EXPECT_TRUE(lock.errorString().isEmpty());
}

// Where the lock goes when the runtime folder is missing or not private: a folder of the user's
// own cache, never a shared one.
TEST_F(SingleInstanceTest, WithoutAPrivateRuntimeFolderTheLockStaysInTheUsersOwnFolder)
{
    QTemporaryDir cache;
    ASSERT_TRUE(cache.isValid());
    const QByteArray savedCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QTemporaryDir foreign;
    ASSERT_TRUE(foreign.isValid());
    const bool canChown = ::chown(QFile::encodeName(foreign.path()).constData(), 65534, 65534) == 0;
    QTemporaryDir open;
    ASSERT_TRUE(open.isValid());
    QFile::setPermissions(open.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::WriteOther | QFileDevice::ReadOther | QFileDevice::ExeOther);
    struct Case { const char* name; std::optional<QString> runtime; };
    std::vector<Case> cases = {
        {"unset", std::nullopt},
        {"missing", m_runtime.path() + QStringLiteral("/gone")},
        {"relative", QStringLiteral("runtime")},
        {"shared temporary folder", QDir::tempPath()},
        {"writable by others", open.path()},
    };
    if (canChown)
        cases.push_back({"another user's", foreign.path()});
    const QString expected = cache.path() + QStringLiteral("/qnk");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.runtime)
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(*c.runtime));
        else
            qunsetenv("XDG_RUNTIME_DIR");
        EXPECT_EQ(Lock::LockDirectory(), expected);
        Lock lock;
        ASSERT_EQ(lock.tryAcquire(kName), Lock::Result::Acquired) << lock.errorString().toStdString();
        EXPECT_TRUE(lock.filePath().startsWith(expected + QLatin1Char('/')));
        // The folder it made is the user's alone.
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(expected).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 077, 0u);
        EXPECT_EQ(info.st_uid, ::geteuid());
    }
    // The private runtime folder is still the first choice.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    EXPECT_EQ(Lock::LockDirectory(), m_runtime.path());
    qputenv("XDG_CACHE_HOME", savedCache);
}

}  // namespace
