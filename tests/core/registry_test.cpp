/*
 * Tests CMyRegistory, which keeps registry-style keys as INI files under XDG_CONFIG_HOME:
 * "Software\\TARVO_P1\\Name" becomes TARVO_P1/Name.ini in that folder, as iniPath spells out. The
 * fixture points XDG_CONFIG_HOME at a fresh temporary directory before setting the key and
 * restores it afterwards, so the tests share no files. ReadString and WriteString return 0 on
 * success and 1 otherwise, and a failed read hands back the default. The tests cover a damaged or
 * blocked file, a file that is never rewritten, mode 0600, the key path limit and the Open,
 * QueryValue, Close order.
 */
#include "core/registry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include "core/password_hash.h"

namespace {

unsigned FileMode(const QString& path)
{
    struct stat st {};
    // The 07777 mask keeps the setuid, setgid and sticky bits along with the permissions, so any
    // extra bit also fails a 0600 check. A failed stat gives 0xFFFF, which no masked mode can
    // equal, so a missing file fails too.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0xFFFFu;
}

// The leading "Software" part does not reach the file path: the last two parts become the folder
// and the file name, as iniPath shows.
const QString kKeyPath = QStringLiteral("Software\\TARVO_P1\\TARVO RN-QT52 Pultrane Program");

// Each test gets its own configuration directory, so the key starts out missing.
class RegistryTest : public ::testing::Test {
protected:
    // Both the old value and whether it was set are kept, because an unset variable and an empty
    // one must be restored differently. The key is set only after the variable changes, so any
    // path the registry works out from it lands in the temporary directory.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        m_hadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
        m_registry.SetKey(RegistryRoot::CurrentUser, kKeyPath);
    }
    // Without this, later tests in the same process would keep writing into a directory that has
    // already been removed.
    void TearDown() override
    {
        if (m_hadConfigHome)
            qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    // Must match the layout the registry itself uses. The tests that edit or inspect the file by
    // hand depend on it.
    QString iniPath() const { return m_dir.path() + QStringLiteral("/TARVO_P1/TARVO RN-QT52 Pultrane Program.ini"); }

    // The folder is made first because it does not exist at the start of a test. Truncate lets a
    // loop write a short file over a longer one from the case before.
    void writeIni(const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(iniPath()).absolutePath());
        QFile f(iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

    // Gives an empty array when the file cannot be opened, so a comparison fails instead of
    // reading stale data.
    QByteArray iniBytes() const
    {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The sentinel "not touched" shows whether ReadString wrote to out at all. The result code is
    // optional: 0 means a stored value was found, 1 means the default was given.
    QString read(const QString& name, int* result = nullptr)
    {
        QString out = QStringLiteral("not touched");
        const int r = m_registry.ReadString(name, out, QStringLiteral("the default"), RegistryValueType::String);
        if (result)
            *result = r;
        return out;
    }

    // Declared before m_registry, so the registry is destroyed first and the directory is removed
    // only after it.
    QTemporaryDir m_dir;
    QByteArray m_savedConfigHome;
    bool m_hadConfigHome = false;
    CMyRegistory m_registry;
};

// Even the first read, which finds nothing and returns 1, leaves a file behind, and that file is
// already private to the user.
TEST_F(RegistryTest, FirstReadCreatesTheKeyAndGivesTheDefault)
{
    ASSERT_FALSE(QFileInfo::exists(iniPath()));
    int result = -1;
    EXPECT_EQ(read(QStringLiteral("DatFilePath"), &result), QStringLiteral("the default"));
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(QFileInfo(iniPath()).isFile());
    EXPECT_EQ(FileMode(iniPath()), 0600u);
}

// Every pairing of write type and read type runs over texts that look like INI or Qt markup (a
// section header, @ByteArray, separators, padding, non-Latin characters) and the empty string.
// That is 2 × 2 × 6 = 24 round trips, and each one must come back unchanged.
TEST_F(RegistryTest, WrittenTextReadsBackWhateverTheType)
{
    const QString texts[] = {
        QStringLiteral("/home/user/Daten/Einstellungen.DAT"),
        QStringLiteral("C:\\Grüße €\\a,b;c=d.csv"),
        QStringLiteral("@ByteArray(not a byte array)"),
        QStringLiteral("  leading and trailing  "),
        QStringLiteral("[Section]"),
        QString(),
    };
    const RegistryValueType types[] = {RegistryValueType::String, RegistryValueType::Binary};
    for (RegistryValueType writeType : types) {
        for (RegistryValueType readType : types) {
            for (const QString& text : texts) {
                SCOPED_TRACE(text.toStdString());
                ASSERT_EQ(m_registry.WriteString(text, QStringLiteral("DatFilePath"), writeType), 0);
                QString out;
                EXPECT_EQ(m_registry.ReadString(QStringLiteral("DatFilePath"), out, QStringLiteral("x"), readType), 0);
                EXPECT_EQ(out, text);
            }
        }
    }
}

// "ab\0cd" is stored and read back as "ab" under both types.
TEST_F(RegistryTest, TextEndsAtItsFirstZero)
{
    const QString withZero = QStringLiteral("ab") + QChar(u'\0') + QStringLiteral("cd");
    ASSERT_EQ(m_registry.WriteString(withZero, QStringLiteral("A"), RegistryValueType::String), 0);
    ASSERT_EQ(m_registry.WriteString(withZero, QStringLiteral("B"), RegistryValueType::Binary), 0);
    EXPECT_EQ(read(QStringLiteral("A")), QStringLiteral("ab"));
    EXPECT_EQ(read(QStringLiteral("B")), QStringLiteral("ab"));
}

TEST_F(RegistryTest, HandEditedValuesReadAsText)
{
    writeIni("[General]\n"
             "List=1,2,3\n"
             "Number=42\n"
             "Odd=@ByteArray(abc)\n"
             "Rect=@Rect(1 2 3 4)\n"
             "Empty=\n");
    // result is 0 when the file held a usable value and 1 when the default was given.
    struct Case { const char* name; int result; QString text; };
    const Case cases[] = {
        {"List", 0, QStringLiteral("1,2,3")},
        {"Number", 0, QStringLiteral("42")},
        {"Odd", 0, QString(QChar(u'\x6261')) + QLatin1Char('c')},  // 'a','b' one character; 'c' its low half
        {"Rect", 1, QStringLiteral("the default")},                // no text form
        {"Empty", 0, QString()},
        {"Missing", 1, QStringLiteral("the default")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int result = -1;
        EXPECT_EQ(read(QString::fromLatin1(c.name), &result), c.text);
        EXPECT_EQ(result, c.result);
    }
}

// Each case is a file the registry must refuse. Reading it gives the default with 1, and a write
// returns 1 and leaves every byte as it was.
TEST_F(RegistryTest, DamagedFileGivesTheDefaultAndIsNeverOverwritten)
{
    const QByteArray damaged[] = {
        QByteArray("\x00\x01\x02\x03garbage", 11),
        QByteArray("\xff\xfe\x00[\x00G\x00", 8),
        QByteArray("[General\nDatFilePath=/a\n"),
        QByteArray("this is not a settings file\n"),
        QByteArray(2 * 1024 * 1024, 'x'),
        // Files Qt reads without complaint but rewrites into ones it reads differently.
        QByteArray("[General]\nA/=1\nDatFilePath=/a\n"),
        QByteArray("[General]\rDatFilePath=/a\n"),
        QByteArray("DatFilePath=/a\n[General]\nDatFilePath=/c\n"),
    };
    for (const QByteArray& content : damaged) {
        // Only the first 16 bytes, in hex, go into the trace, because the cases hold NULs and one
        // is 2 MiB long.
        SCOPED_TRACE(content.left(16).toHex().toStdString());
        writeIni(content);
        int result = -1;
        EXPECT_EQ(read(QStringLiteral("DatFilePath"), &result), QStringLiteral("the default"));
        EXPECT_EQ(result, 1);
        EXPECT_EQ(m_registry.WriteString(QStringLiteral("/b"), QStringLiteral("DatFilePath"), RegistryValueType::String), 1);
        EXPECT_EQ(iniBytes(), content);
    }
}

// ReadStoredString tells three outcomes apart: Missing, Value, and Unreadable. KeyUnreadable
// separates a refused file from a single value with no text form. After the loop ends on a refused
// file, removing the file clears the flag, so it is worked out again on each read.
TEST_F(RegistryTest, ReadTellsAMissingValueFromAnUnreadableOne)
{
    struct Case { const char* why; QByteArray file; RegistryRead read; const char* text; bool fileRefused; };
    const Case cases[] = {
        {"missing", "[General]\nOther=1\n", RegistryRead::Missing, "the default", false},
        {"empty text", "[General]\nDatFilePath=\n", RegistryRead::Value, "", false},
        {"empty bytes", "[General]\nDatFilePath=@ByteArray()\n", RegistryRead::Value, "", false},
        {"text", "[General]\nDatFilePath=/a\n", RegistryRead::Value, "/a", false},
        {"no text form", "[General]\nDatFilePath=@Rect(1 2 3 4)\n", RegistryRead::Unreadable, "the default", false},
        {"refused file", "[General]\nA/=1\nDatFilePath=/a\n", RegistryRead::Unreadable, "the default", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        writeIni(c.file);
        QString out = QStringLiteral("not touched");
        EXPECT_EQ(m_registry.ReadStoredString(QStringLiteral("DatFilePath"), out, QStringLiteral("the default")), c.read);
        EXPECT_EQ(out, QString::fromLatin1(c.text));
        EXPECT_EQ(m_registry.KeyUnreadable(), c.fileRefused);
    }
    QFile::remove(iniPath());
    QString out;
    EXPECT_EQ(m_registry.ReadStoredString(QStringLiteral("DatFilePath"), out, QStringLiteral("d")), RegistryRead::Missing);
    EXPECT_FALSE(m_registry.KeyUnreadable());
}

// The file's path holds a directory. Reads give the default, writes fail, and the directory is
// left in place.
TEST_F(RegistryTest, DirectoryInPlaceOfTheFileGivesTheDefault)
{
    ASSERT_TRUE(QDir().mkpath(iniPath()));
    int result = -1;
    EXPECT_EQ(read(QStringLiteral("DatFilePath"), &result), QStringLiteral("the default"));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(m_registry.WriteString(QStringLiteral("/b"), QStringLiteral("DatFilePath"), RegistryValueType::String), 1);
    EXPECT_TRUE(QFileInfo(iniPath()).isDir());
}

// mkpath cannot make the key's folder while a plain file has its name, so neither read nor write
// can reach the key.
TEST_F(RegistryTest, KeyThatCannotBeCreatedGivesTheDefault)
{
    // A plain file where the key's folder would go.
    QFile blocker(m_dir.path() + QStringLiteral("/TARVO_P1"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    int result = -1;
    EXPECT_EQ(read(QStringLiteral("DatFilePath"), &result), QStringLiteral("the default"));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(m_registry.WriteString(QStringLiteral("/b"), QStringLiteral("DatFilePath"), RegistryValueType::String), 1);
}

// With no permissions at all, both calls fail. Once owner read and write are restored, "/a" reads
// back, which shows the refused write of "/b" changed nothing.
TEST_F(RegistryTest, UnreadableFileGivesTheDefault)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    ASSERT_EQ(m_registry.WriteString(QStringLiteral("/a"), QStringLiteral("DatFilePath"), RegistryValueType::String), 0);
    ASSERT_TRUE(QFile::setPermissions(iniPath(), QFileDevice::Permissions()));
    int result = -1;
    EXPECT_EQ(read(QStringLiteral("DatFilePath"), &result), QStringLiteral("the default"));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(m_registry.WriteString(QStringLiteral("/b"), QStringLiteral("DatFilePath"), RegistryValueType::String), 1);
    QFile::setPermissions(iniPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(read(QStringLiteral("DatFilePath")), QStringLiteral("/a"));
}

// The file starts out readable by group and others. After a write it is 0600 again, and the value
// that was already there survives.
TEST_F(RegistryTest, WrittenFileIsPrivateToTheUser)
{
    writeIni("[General]\nOther=kept\n");
    ASSERT_TRUE(QFile::setPermissions(iniPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                     | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_EQ(m_registry.WriteString(QStringLiteral("/a"), QStringLiteral("DatFilePath"), RegistryValueType::String), 0);
    EXPECT_EQ(FileMode(iniPath()), 0600u);
    EXPECT_EQ(read(QStringLiteral("Other")), QStringLiteral("kept"));
}

// base is 18 characters ("Software", a backslash, "TARVO_P1", a backslash), so fits has 241 'k's
// and a length of 259. tooLong is 260 characters: SetKey clears the path, and every later read,
// write and Open fails.
TEST_F(RegistryTest, KeyPathLimit)
{
    const QString base = QStringLiteral("Software\\TARVO_P1\\");
    const QString fits = base + QString(259 - base.size(), QLatin1Char('k'));
    const QString tooLong = fits + QLatin1Char('k');

    m_registry.SetKey(RegistryRoot::CurrentUser, fits);
    EXPECT_EQ(m_registry.KeyPath(), fits);
    EXPECT_EQ(m_registry.WriteString(QStringLiteral("v"), QStringLiteral("A"), RegistryValueType::String), 0);
    EXPECT_EQ(read(QStringLiteral("A")), QStringLiteral("v"));

    m_registry.SetKey(RegistryRoot::CurrentUser, tooLong);
    EXPECT_TRUE(m_registry.KeyPath().isEmpty());
    int result = -1;
    EXPECT_EQ(read(QStringLiteral("A"), &result), QStringLiteral("the default"));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(m_registry.WriteString(QStringLiteral("v"), QStringLiteral("A"), RegistryValueType::String), 1);
    EXPECT_EQ(m_registry.Open(RegistryRoot::CurrentUser, tooLong, RegistryAccess::Read), 1);
}

// A second key maps to its own file. Reading a value the first key wrote gives 1 and the default,
// and that read creates the second key's file.
TEST_F(RegistryTest, EachVariantHasItsOwnKey)
{
    const QString other = QStringLiteral("Software\\VELDAR OSTRIVE\\VELDAR OSTRIVE dremla W76 QNK");
    ASSERT_EQ(m_registry.WriteString(QStringLiteral("mine"), QStringLiteral("CsvFileName"), RegistryValueType::String), 0);
    CMyRegistory second;
    second.SetKey(RegistryRoot::CurrentUser, other);
    QString out;
    EXPECT_EQ(second.ReadString(QStringLiteral("CsvFileName"), out, QStringLiteral("none"), RegistryValueType::String), 1);
    EXPECT_EQ(out, QStringLiteral("none"));
    EXPECT_TRUE(QFileInfo::exists(m_dir.path() + QStringLiteral("/VELDAR OSTRIVE/VELDAR OSTRIVE dremla W76 QNK.ini")));
}

// QueryValue needs an Open key. It returns 1 before Open, after Close, for a missing name and for
// an empty name.
TEST_F(RegistryTest, QueryValueNeedsTheOpenKey)
{
    ASSERT_EQ(m_registry.WriteString(QStringLiteral("v"), QStringLiteral("A"), RegistryValueType::String), 0);
    QString out;
    EXPECT_EQ(m_registry.QueryValue(QStringLiteral("A"), out), 1);
    ASSERT_EQ(m_registry.Open(RegistryRoot::CurrentUser, kKeyPath, RegistryAccess::Read), 0);
    EXPECT_EQ(m_registry.QueryValue(QStringLiteral("A"), out), 0);
    EXPECT_EQ(out, QStringLiteral("v"));
    EXPECT_EQ(m_registry.QueryValue(QStringLiteral("B"), out), 1);
    EXPECT_EQ(m_registry.QueryValue(QString(), out), 1);
    m_registry.Close();
    EXPECT_EQ(m_registry.QueryValue(QStringLiteral("A"), out), 1);
}

// The password goes through the Binary type either plain or hashed, and CheckServiceManPassword
// accepts both forms. The cost goes back to normal right after hashing, so the low setting does
// not reach other tests. The last check shows the plain new password never reaches the file.
TEST_F(RegistryTest, ServiceManPasswordStoredHashedOrPlain)
{
    // A plain password written by an older installation is still accepted.
    ASSERT_EQ(m_registry.WriteString(QStringLiteral("geheim12"), QStringLiteral("ServiceManPass"), RegistryValueType::Binary), 0);
    QString stored;
    ASSERT_EQ(m_registry.ReadString(QStringLiteral("ServiceManPass"), stored, QStringLiteral("quintoberalsk"),
                                    RegistryValueType::Binary), 0);
    EXPECT_TRUE(CheckServiceManPassword(stored, QStringLiteral("geheim12")));

    SetLowestServiceManPasswordCostForTest(true);
    const QString hashed = HashServiceManPassword(QStringLiteral("neu34"));
    SetLowestServiceManPasswordCostForTest(false);
    ASSERT_EQ(m_registry.WriteString(hashed, QStringLiteral("ServiceManPass"), RegistryValueType::Binary), 0);
    ASSERT_EQ(m_registry.ReadString(QStringLiteral("ServiceManPass"), stored, QStringLiteral("quintoberalsk"),
                                    RegistryValueType::Binary), 0);
    EXPECT_EQ(stored, hashed);
    EXPECT_TRUE(CheckServiceManPassword(stored, QStringLiteral("neu34")));
    EXPECT_FALSE(iniBytes().contains("neu34"));
}

}  // namespace
