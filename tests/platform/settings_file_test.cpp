/*
 * Tests how a backslash-separated key path is split into organization, application and group, the
 * content check applied to settings files, and opening and writing the file. The fixture points
 * XDG_CONFIG_HOME at a temporary folder for each test and restores the previous value afterwards.
 * The file for "Software\Org\App" therefore lands at <dir>/Org/App.ini. Opening returns a result
 * code and fills a QSettings pointer only on Ok, and the tests check the file's permission bits
 * and that refused files are left byte for byte as they were.
 */
#include "platform/settings_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace {

using qnk::SettingsFileResult;

// By the table: a leading "Software" in any case is dropped when present, the next two parts are
// organization and application, and any further parts join with "/" into the group. A slash inside
// a part becomes "_". Empty parts, "." and "..", and nothing after "Software" are refused, while
// "Software\A" alone is valid with an empty application.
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

TEST(LooksLikeIniFile, AcceptsWhatSettingsFilesHoldOnly)
{
    struct Case { QByteArray content; bool ok; };
    // The NUL case gives its length explicitly, since a char pointer would end the array at the
    // first NUL. Comments, blanks around a section, a backslash continuation and CRLF pass, while
    // NUL and control bytes, an unclosed section, a line without "=", an empty key and cut-off
    // UTF-8 fail.
    const Case cases[] = {
        {"", true},
        {"\n\n", true},
        {"[General]\nDatFilePath=/home/a b/x.DAT\nServiceManPass=@ByteArray(a\\0b\\0)\n", true},
        {"\xEF\xBB\xBF[General]\r\nA=Gr\xC3\xBC\xC3\x9F" "e\r\n", true},
        {"; comment\n# comment\n  [x]  \n\tk = v\n", true},
        {"[General]\nA=line one \\\n  continued\n", true},
        {QByteArray("[General]\nA=\0\n", 13), false},
        {"\xFF\xFE[\x00G", false},
        {"[General\nA=1\n", false},
        {"just some text\n", false},
        {"=value\n", false},
        {"A=1\x01\n", false},
        {"A=\xC3\n", false},  // cut-off UTF-8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.toHex().toStdString());
        EXPECT_EQ(qnk::LooksLikeIniFile(c.content), c.ok);
    }
}

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Whether the variable was set is kept apart from its value, so that TearDown can unset it
        // instead of leaving it set to empty.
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
    // Returns the permission bits, or 0xFFFF when stat fails, a value no expected mode can equal.
    static unsigned mode(const QString& p)
    {
        struct stat st {};
        return ::stat(QFile::encodeName(p).constData(), &st) == 0 ? (st.st_mode & 07777) : 0xFFFFu;
    }

    QTemporaryDir m_dir;
    bool m_had = false;
    QByteArray m_saved;
    // Filled by OpenSettingsFile only on success; the tests check it stays empty on refusal.
    std::unique_ptr<QSettings> m_settings;
};

TEST_F(SettingsFileTest, MissingFileIsCreatedPrivate)
{
    EXPECT_EQ(qnk::OpenSettingsFile(QStringLiteral("Software\\Org\\App"), m_settings), SettingsFileResult::Ok);
    ASSERT_TRUE(m_settings);
    EXPECT_EQ(QFileInfo(m_settings->fileName()).absoluteFilePath(), QFileInfo(path()).absoluteFilePath());
    // A file that did not exist is created readable and writable by the owner only.
    EXPECT_EQ(mode(path()), 0600u);
}

TEST_F(SettingsFileTest, WriteGoesStraightToTheFileAndKeepsItPrivate)
{
    put("[General]\nKept=1\n");
    // The file starts readable by others, 0604, so the final 0600 shows that writing takes that
    // permission away.
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    ASSERT_EQ(qnk::OpenSettingsFile(QStringLiteral("Software\\Org\\App\\Sub"), m_settings, true), SettingsFileResult::Ok);
    // The "Sub" of the key path becomes the group, so the value lands under [Sub] while the
    // existing General key is kept.
    EXPECT_EQ(qnk::WriteSettingsValue(*m_settings, QStringLiteral("Name"), QStringLiteral("v")), SettingsFileResult::Ok);
    // Destroying the QSettings before reading ensures the file holds everything written through
    // it.
    m_settings.reset();
    EXPECT_TRUE(content().contains("[Sub]\nName=v"));
    EXPECT_TRUE(content().contains("Kept=1"));
    EXPECT_EQ(mode(path()), 0600u);
}

// A file of NUL bytes, an unclosed section and one byte over 1 MiB are each refused as Corrupt,
// with no QSettings made and the content unchanged.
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
    // A folder at the file's own path is NotAFile.
    ASSERT_TRUE(QDir().mkpath(path()));
    EXPECT_EQ(qnk::OpenSettingsFile(QStringLiteral("Software\\Org\\App"), m_settings), SettingsFileResult::NotAFile);
    QDir(path()).removeRecursively();
    // A link to a missing file is also NotAFile, and opening must not create the folder it points
    // into.
    ASSERT_TRUE(QFile::link(m_dir.path() + QStringLiteral("/nowhere/target.ini"), path()));
    EXPECT_EQ(qnk::OpenSettingsFile(QStringLiteral("Software\\Org\\App"), m_settings), SettingsFileResult::NotAFile);
    EXPECT_FALSE(QFileInfo::exists(m_dir.path() + QStringLiteral("/nowhere")));
    EXPECT_EQ(qnk::OpenSettingsFile(QStringLiteral("Software"), m_settings), SettingsFileResult::InvalidKeyPath);
}

TEST_F(SettingsFileTest, FolderThatCannotBeMadeIsReported)
{
    // A plain file named Org stands where the folder must go, so the folder cannot be made and
    // CannotCreate is reported.
    QFile blocker(m_dir.path() + QStringLiteral("/Org"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(qnk::OpenSettingsFile(QStringLiteral("Software\\Org\\App"), m_settings), SettingsFileResult::CannotCreate);
    EXPECT_FALSE(m_settings);
}

}  // namespace
