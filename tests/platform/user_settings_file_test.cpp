#include "platform/user_settings_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using qnk::SettingsFileResult;

TEST(SettingsLocation, SplitsKeyPaths)
{
    struct Case { const char* path; const char* org; const char* app; const char* group; };
    const Case cases[] = {
        {"Software\\TARVO_P1\\TARVO RN-QT52 Pultrane Program", "TARVO_P1", "TARVO RN-QT52 Pultrane Program", ""},
        {"Software\\VELDAR OSTRIVE\\VELDAR OSTRIVE dremla W71 QNK", "VELDAR OSTRIVE", "VELDAR OSTRIVE dremla W71 QNK", ""},
        {"software\\A\\B\\C\\D", "A", "B", "C/D"},
        {"A\\B", "A", "B", ""},
        {"Software\\A", "A", "", ""},
        {"Software\\a/b\\c/d", "a_b", "c_d", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto loc = qnk::SettingsLocationFromKeyPath(QString::fromLatin1(c.path));
        ASSERT_TRUE(loc);
        EXPECT_EQ(loc->organization, QString::fromLatin1(c.org));
        EXPECT_EQ(loc->application, QString::fromLatin1(c.app));
        EXPECT_EQ(loc->group, QString::fromLatin1(c.group));
    }
    const char* invalid[] = {"", "Software", "Software\\", "Software\\\\A", "\\A\\B", "Software\\..\\x", "Software\\.\\x"};
    for (const char* path : invalid) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(qnk::SettingsLocationFromKeyPath(QString::fromLatin1(path)));
    }
}

using Values = QMap<QString, QVariant>;

// What Qt reads from the bytes, through a file of a name Qt has not seen (it caches per name).
Values ReadWithQt(const QByteArray& bytes, const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return {{QStringLiteral("<unwritable>"), QVariant()}};
    f.close();
    const QSettings settings(path, QSettings::IniFormat);
    Values values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// The file Qt writes back after reading the bytes, as when one more value is set.
QByteArray RewriteWithQt(const QByteArray& bytes, const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return {};
    f.close();
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Added"), QStringLiteral("x"));
    }
    QFile back(path);
    return back.open(QIODevice::ReadOnly) ? back.readAll() : QByteArray();
}

// Every file the check takes, Qt reads as the case says and writes back to one the check takes
// again with the same values; every file it refuses is one Qt would read differently from how it
// looks, drop a value of, or turn into one it reads differently after its next write.
// The trip through Qt in a scratch folder is made once for a content: the same content again is
// taken without one, while a content that failed (here for want of a scratch folder) is tried again.
TEST(LooksLikeIniFile, RemembersTheLastContentThatPassed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString noFolder = dir.filePath(QStringLiteral("missing/deeper"));
    const QByteArray first("[General]\nDatFilePath=/home/a/first.DAT\n");
    const QByteArray second("[General]\nDatFilePath=/home/a/second.DAT\n");
    ASSERT_TRUE(qnk::LooksLikeIniFile(first, dir.path()));
    EXPECT_TRUE(qnk::LooksLikeIniFile(first, noFolder));
    EXPECT_FALSE(qnk::LooksLikeIniFile(second, noFolder));
    EXPECT_TRUE(qnk::LooksLikeIniFile(second, dir.path()));
    EXPECT_FALSE(qnk::LooksLikeIniFile("A=1\r2\n", dir.path()));
    EXPECT_TRUE(qnk::LooksLikeIniFile(second, noFolder));
    // An empty file needs no trip through Qt: it passes wherever the scratch folder is.
    EXPECT_TRUE(qnk::LooksLikeIniFile(QByteArray(), noFolder));
}

TEST(LooksLikeIniFile, TakesExactlyWhatQtReadsAndWritesBackTheSame)
{
    const QByteArray huge(1024 * 1024, 'x');
    struct Case {
        const char* why;
        QByteArray content;
        bool ok;
        Values values;
    };
    const Case cases[] = {
        {"empty", "", true, {}},
        {"blank lines", "\n \t\n", true, {}},
        {"as written", "[General]\nDatFilePath=/home/a b/x.DAT\nServiceManPass=@ByteArray(a\\0b\\0)\n", true,
         {{"DatFilePath", QStringLiteral("/home/a b/x.DAT")}, {"ServiceManPass", QByteArray("a\0b\0", 4)}}},
        {"CR LF", "[General]\r\nA=Gr\xC3\xBC\xC3\x9F" "e\r\n", true, {{"A", QStringLiteral("Gr\u00fc\u00dfe")}}},
        {"comment, blanks round", "; note\n  [x]  \n\tk = v \n", true, {{"x/k", QStringLiteral("v")}}},
        {"quoted commas", "P=\"/a, b;c=d\"\n", true, {{"P", QStringLiteral("/a, b;c=d")}}},
        {"section twice", "[S]\nA=1\n[T]\nB=2\n[S]\nC=3\n", true,
         {{"S/A", QStringLiteral("1")}, {"T/B", QStringLiteral("2")}, {"S/C", QStringLiteral("3")}}},
        {"general in any case", "[general]\nA=1\n", true, {{"A", QStringLiteral("1")}}},
        {"deeper name", "A\\B=1\n", true, {{"A/B", QStringLiteral("1")}}},
        {"last line without LF", "A=1", true, {{"A", QStringLiteral("1")}}},
        {"long line", "A=" + huge.left(20000) + "\n", true, {{"A", QString::fromLatin1(huge.left(20000))}}},
        // Refused: each one Qt reads otherwise than it looks, or rewrites to something else.
        // Qt reads a byte-order mark once, but its next write of the file reports a format error.
        {"byte-order mark", "\xEF\xBB\xBF[General]\r\nA=1\r\n", false, {}},
        {"name ending in a slash", "[General]\nA/=1\n", false, {}},
        {"escaped slash at the end", "A%2F=1\n", false, {}},
        {"lower-case general group", "general\\A=1\n", false, {}},
        {"empty section", "[]\nA=1\n", false, {}},
        {"bare CR between lines", "[General]\nA=1\rB=2\n", false, {}},
        {"bare CR in a value", "A=1\r2\n", false, {}},
        {"NUL", QByteArray("[General]\nA=\0\n", 13), false, {}},
        {"UTF-16", QByteArray("\xFF\xFE[\x00G\x00", 6), false, {}},
        {"cut-off UTF-8", "A=\xC3\n", false, {}},
        {"Latin-1", "A=Gr\xFC\xDF" "e\n", false, {}},
        {"control character", "A=1\x01\n", false, {}},
        {"over 1 MiB", "A=" + huge + "\n", false, {}},
        {"same name twice", "[S]\nA=1\n[S]\nA=2\n", false, {}},
        {"same name in and out of General", "A=1\n[General]\nA=2\n", false, {}},
        {"empty name", "=value\n", false, {}},
        {"blank name", " \t=value\n", false, {}},
        {"hash comment", "# note\nA=1\n", false, {}},
        {"text", "just some text\n", false, {}},
        {"comment after a value", "A=1;note\n", false, {}},
        {"quote joining lines", "A=\"x\nB=2\"\n", false, {}},
        {"backslash joining lines", "A=line one \\\n  continued\n", false, {}},
        {"open section", "[General\nA=1\n", false, {}},
        {"text after a section", "[S]x\nA=1\n", false, {}},
        {"lone surrogate", "A=\\xd800\n", false, {}},
        // Qt keeps these names as the file spells them but looks every name up with its slashes
        // tidied: the value is out of reach, or shares its name with another.
        {"name starting with a slash in a section", "[Fuzz]\n/Added=", false, {}},
        {"name starting with a slash", "/A=1\n", false, {}},
        {"section starting with a slash", "[/S]\nA=1\n", false, {}},
        {"section ending in a slash", "[S/]\nA=1\n", false, {}},
        {"double slash in a name", "A\\\\B=1\n", false, {}},
        {"escaped double slash", "A%2F%2FB=1\n", false, {}},
        {"slash beside a section's name", "[S]\n/A=1\nA=2\n", false, {}},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(qnk::LooksLikeIniFile(c.content), c.ok);
        if (!c.ok)
            continue;
        const QString name = dir.filePath(QString::number(++n));
        EXPECT_EQ(ReadWithQt(c.content, name + QStringLiteral("a.ini")), c.values);
        const QByteArray rewritten = RewriteWithQt(c.content, name + QStringLiteral("b.ini"));
        EXPECT_TRUE(qnk::LooksLikeIniFile(rewritten)) << rewritten.left(200).toStdString();
        Values expected = c.values;
        expected.insert(QStringLiteral("Added"), QStringLiteral("x"));
        EXPECT_EQ(ReadWithQt(rewritten, name + QStringLiteral("c.ini")), expected);
    }
}

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_had = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        m_saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
    }
    void TearDown() override
    {
        if (m_had)
            qputenv("XDG_CONFIG_HOME", m_saved);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    QString path() const { return m_dir.path() + QStringLiteral("/Org/App.ini"); }
    void put(const QByteArray& content)
    {
        QDir().mkpath(m_dir.path() + QStringLiteral("/Org"));
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    QByteArray content() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static unsigned mode(const QString& p)
    {
        struct stat st {};
        return ::stat(QFile::encodeName(p).constData(), &st) == 0 ? (st.st_mode & 07777) : 0xFFFFu;
    }

    QTemporaryDir m_dir;
    bool m_had = false;
    QByteArray m_saved;
    std::unique_ptr<QSettings> m_settings;
};

TEST_F(SettingsFileTest, MissingFileIsCreatedPrivate)
{
    EXPECT_EQ(qnk::OpenSettingsFile(QStringLiteral("Software\\Org\\App"), m_settings), SettingsFileResult::Ok);
    ASSERT_TRUE(m_settings);
    EXPECT_EQ(QFileInfo(m_settings->fileName()).absoluteFilePath(), QFileInfo(path()).absoluteFilePath());
    EXPECT_EQ(mode(path()), 0600u);
}

TEST_F(SettingsFileTest, WriteGoesStraightToTheFileAndKeepsItPrivate)
{
    put("[General]\nKept=1\n");
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    ASSERT_EQ(qnk::OpenSettingsFile(QStringLiteral("Software\\Org\\App\\Sub"), m_settings, true), SettingsFileResult::Ok);
    EXPECT_EQ(qnk::WriteSettingsValue(*m_settings, QStringLiteral("Name"), QStringLiteral("v")), SettingsFileResult::Ok);
    m_settings.reset();
    EXPECT_TRUE(content().contains("[Sub]\nName=v"));
    EXPECT_TRUE(content().contains("Kept=1"));
    EXPECT_EQ(mode(path()), 0600u);
}

// The file is replaced by the program's writer, not by Qt, which keeps what it read until the
// file's size or time changes: the object that wrote, and every one opened after, reads each
// value written, however quickly the writes follow one another (a file in memory).
TEST_F(SettingsFileTest, EachOfQuickWritesReadsBack)
{
    QTemporaryDir memory(QStringLiteral("/dev/shm/qnk-settings-XXXXXX"));
    if (memory.isValid())
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(memory.path()));
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const QString value = QString::number(i % 2);
        ASSERT_EQ(qnk::OpenSettingsFile(QStringLiteral("Software\\Org\\App"), m_settings, true), SettingsFileResult::Ok);
        ASSERT_EQ(qnk::WriteSettingsValue(*m_settings, QStringLiteral("Name"), value), SettingsFileResult::Ok);
        EXPECT_EQ(m_settings->value(QStringLiteral("Name")).toString(), value);
        m_settings.reset();
        ASSERT_EQ(qnk::OpenSettingsFile(QStringLiteral("Software\\Org\\App"), m_settings), SettingsFileResult::Ok);
        EXPECT_EQ(m_settings->value(QStringLiteral("Name")).toString(), value);
        m_settings.reset();
    }
}

TEST_F(SettingsFileTest, WriteThatWouldNotReadBackFailsAndLeavesTheFile)
{
    const QByteArray before("[General]\nKept=1\n");
    struct Case { const char* why; QVariant value; };
    const Case cases[] = {
        {"lone surrogate", QVariant(QString(QChar(0xD800)))},
        {"file over 1 MiB", QVariant(QString(1024 * 1024, QLatin1Char('x')))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        put(before);
        ASSERT_EQ(qnk::OpenSettingsFile(QStringLiteral("Software\\Org\\App"), m_settings, true), SettingsFileResult::Ok);
        EXPECT_EQ(qnk::WriteSettingsValue(*m_settings, QStringLiteral("Name"), c.value), SettingsFileResult::WriteFailed);
        m_settings.reset();
        EXPECT_EQ(content(), before);
        EXPECT_EQ(QDir(m_dir.path() + QStringLiteral("/Org")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("App.ini")});  // no scratch left behind
    }
}

// The names made directly inside each watched folder while the watch lasts.
class CreatedNames {
public:
    explicit CreatedNames(const QStringList& folders) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        for (const QString& folder : folders)
            m_watches[inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_CREATE)] = folder;
    }
    ~CreatedNames() { ::close(m_fd); }
    CreatedNames(const CreatedNames&) = delete;
    CreatedNames& operator=(const CreatedNames&) = delete;

    // Folder -> the names made there, scratch folders only (the program's own file and Qt's lock
    // and temporary files for it are not scratch).
    QMap<QString, QStringList> ScratchMade()
    {
        QMap<QString, QStringList> made;
        for (const auto& [folder, name] : Made()) {
            if (name.startsWith(QLatin1String(".settings-")))
                made[folder] << name.left(name.indexOf(QLatin1Char('-'), 10));
        }
        return made;
    }

    // Every name made, as (folder, name) in the order they were made.
    QList<std::pair<QString, QString>> Made()
    {
        QList<std::pair<QString, QString>> made;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                made.append({m_watches.value(event->wd), event->len ? QFile::decodeName(event->name) : QString()});
                at += sizeof(inotify_event) + event->len;
            }
        }
        return made;
    }

private:
    int m_fd;
    QMap<int, QString> m_watches;
};

// The scratch copies of the check and of every write go to the session's runtime folder when it
// is private (it is kept in memory, and Qt syncs each file it writes to disk), else beside the
// file, as before.
TEST_F(SettingsFileTest, ScratchCopiesGoToAPrivateRuntimeFolderElseBesideTheFile)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString folder = m_dir.path() + QStringLiteral("/Org");
    const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    struct Case { const char* why; QString runtimeDir; QFileDevice::Permissions mode; bool inRuntime; };
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions everyone = owner | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                              QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther |
                                              QFileDevice::ExeOther;
    const Case cases[] = {
        {"private runtime folder", runtime.path(), owner, true},
        {"runtime folder others may write to", runtime.path(), everyone, false},
        {"no runtime folder", QString(), owner, false},
        {"relative runtime folder", QStringLiteral("runtime"), owner, false},
        {"runtime folder missing", runtime.path() + QStringLiteral("/gone"), owner, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        QFile::setPermissions(runtime.path(), c.mode);
        if (c.runtimeDir.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(c.runtimeDir));
        // A content of its own each time: the check is not made again for the content last passed.
        // Edited by hand, so that the write too is made by Qt on a copy.
        put(QStringLiteral("; edited\n[General]\nCase=%1\n").arg(++n).toUtf8());
        const QString expected = c.inRuntime ? runtime.path() : folder;
        {
            CreatedNames watch({runtime.path(), folder});
            ASSERT_EQ(qnk::OpenSettingsFile(QStringLiteral("Software\\Org\\App"), m_settings, true), SettingsFileResult::Ok);
            EXPECT_EQ(watch.ScratchMade(), (QMap<QString, QStringList>{{expected, {QStringLiteral(".settings-check")}}}));
        }
        {
            CreatedNames watch({runtime.path(), folder});
            ASSERT_EQ(qnk::WriteSettingsValue(*m_settings, QStringLiteral("Name"), n), SettingsFileResult::Ok);
            const QMap<QString, QStringList> made = watch.ScratchMade();
            EXPECT_EQ(made.keys(), QStringList{expected});
            EXPECT_TRUE(made.value(expected).contains(QStringLiteral(".settings-write")));
        }
        m_settings.reset();
        EXPECT_TRUE(content().contains(QStringLiteral("Name=%1").arg(n).toUtf8()));
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral("App.ini")});
        EXPECT_TRUE(QDir(runtime.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
    QFile::setPermissions(runtime.path(), owner);
    if (hadRuntime)
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
    else
        qunsetenv("XDG_RUNTIME_DIR");
}

// A value written to a file as Qt writes it (every file the program wrote) is one write of the
// file by the program's writer: no scratch copy, no write by Qt (which would make its lock file
// and a temporary file of its own), and the text is the one Qt would have written. A file edited
// by hand is written by Qt on a copy once, and is then laid out as Qt writes it.
TEST_F(SettingsFileTest, ValueWriteIsOneWriteOfTheFile)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const QString folder = m_dir.path() + QStringLiteral("/Org");
    struct Write { const char* value; bool byQt; const char* after; };
    struct Case { const char* why; QByteArray before; std::vector<Write> writes; };
    const Case cases[] = {
        {"new file", "", {{"v", false, "[Sub]\nName=v\n"}}},
        {"value added", "[General]\nKept=1\n", {{"v", false, "[General]\nKept=1\n\n[Sub]\nName=v\n"}}},
        {"value changed", "[Sub]\nName=old\nZ=1\n", {{"v", false, "[Sub]\nName=v\nZ=1\n"}}},
        {"edited by hand", "; note\n[Sub]\nName = old\n",
         {{"v", true, "[Sub]\nName=v\n"}, {"w", false, "[Sub]\nName=w\n"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        put(c.before);
        for (const Write& w : c.writes) {
            SCOPED_TRACE(w.value);
            ASSERT_EQ(qnk::OpenSettingsFile(QStringLiteral("Software\\Org\\App\\Sub"), m_settings, true), SettingsFileResult::Ok);
            CreatedNames watch({runtime.path(), folder});
            ASSERT_EQ(qnk::WriteSettingsValue(*m_settings, QStringLiteral("Name"), QString::fromLatin1(w.value)),
                      SettingsFileResult::Ok);
            const QList<std::pair<QString, QString>> made = watch.Made();
            m_settings.reset();
            const bool scratch = std::any_of(made.begin(), made.end(), [](const std::pair<QString, QString>& m) {
                return m.second.startsWith(QLatin1String(".settings-"));
            });
            EXPECT_EQ(scratch, w.byQt);
            if (!w.byQt) {
                ASSERT_EQ(made.size(), 1);
                EXPECT_EQ(made[0].first, folder);
                EXPECT_TRUE(made[0].second.startsWith(QLatin1String(".App.ini.")) && made[0].second.endsWith(QLatin1String(".new")))
                    << made[0].second.toStdString();
            }
            EXPECT_EQ(content(), QByteArray(w.after));
        }
    }
    if (hadRuntime)
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
    else
        qunsetenv("XDG_RUNTIME_DIR");
}

TEST_F(SettingsFileTest, DamagedOrMisplacedFilesAreRefusedUntouched)
{
    struct Case { QByteArray content; SettingsFileResult result; };
    const Case cases[] = {
        {QByteArray("\0\0\0\0", 4), SettingsFileResult::Corrupt},
        {"[abc\nx=1\n", SettingsFileResult::Corrupt},
        {QByteArray(1024 * 1024 + 1, 'a'), SettingsFileResult::Corrupt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.left(8).toHex().toStdString());
        put(c.content);
        EXPECT_EQ(qnk::OpenSettingsFile(QStringLiteral("Software\\Org\\App"), m_settings, true), c.result);
        EXPECT_FALSE(m_settings);
        EXPECT_EQ(content(), c.content);
    }
    QFile::remove(path());
    ASSERT_TRUE(QDir().mkpath(path()));
    EXPECT_EQ(qnk::OpenSettingsFile(QStringLiteral("Software\\Org\\App"), m_settings), SettingsFileResult::NotAFile);
    QDir(path()).removeRecursively();
    ASSERT_TRUE(QFile::link(m_dir.path() + QStringLiteral("/nowhere/target.ini"), path()));
    EXPECT_EQ(qnk::OpenSettingsFile(QStringLiteral("Software\\Org\\App"), m_settings), SettingsFileResult::NotAFile);
    EXPECT_FALSE(QFileInfo::exists(m_dir.path() + QStringLiteral("/nowhere")));
    EXPECT_EQ(qnk::OpenSettingsFile(QStringLiteral("Software"), m_settings), SettingsFileResult::InvalidKeyPath);
}

TEST_F(SettingsFileTest, FolderThatCannotBeMadeIsReported)
{
    QFile blocker(m_dir.path() + QStringLiteral("/Org"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(qnk::OpenSettingsFile(QStringLiteral("Software\\Org\\App"), m_settings), SettingsFileResult::CannotCreate);
    EXPECT_FALSE(m_settings);
}

}  // namespace
