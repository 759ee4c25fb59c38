// The settings file on disk: its header byte for byte, the reader's refusals (each leaving the
// program's settings and lists as they were), a file of the header alone, the name and mode it is
// written with, and a write that fails leaving the old file whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "device/dial_entries.h"
#include "device/record_stream.h"
#include "device/dat_file.h"
#include "model/setting_store.h"
#include "mainwnd/settings_snapshot.h"

namespace {

constexpr std::uint16_t kModel = 0x3A51;

QByteArray Le32(std::uint32_t v)
{
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    return bytes;
}

// The header as a reader expects it, spelt out here rather than taken from the program.
QByteArray HandHeader(std::uint32_t modelCode, const char* text = "QNK|KORVELINAIO")
{
    QByteArray header(text, 15);
    header.append('\0');
    header.append(Le32(modelCode));
    header.append(QByteArray(16, '\0'));
    return header;
}

// A record {id, length, data}.
QByteArray RecordBytes(std::uint32_t id, const QByteArray& data)
{
    return Le32(id) + Le32(static_cast<std::uint32_t>(data.size())) + data;
}

class DatFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ResetSettingTablesToDefaults();
        ResetRecordStreamStateForTest();
        // A state that differs from the defaults, so "nothing changed" means something.
        CSpeedDialEntry speed;
        speed.m_nNumber = 7;
        SetDialFieldText(speed.m_szName, kDialNameSize, QStringLiteral("Office"));
        SetDialFieldText(speed.m_szAddress, kDialAddressSize, QStringLiteral("0123"));
        lists.m_vecSpeedDial.push_back(speed);
        lists.m_vecFavorite.push_back({1, 1, 7});
        const QString section = SettingSectionKey(0);
        firstItem = FindSettingSection(section)->key;
        SetSettingInt(section, firstItem, GetSettingInt(section, firstItem) + 1);
    }
    void TearDown() override
    {
        ResetSettingTablesToDefaults();
        ResetRecordStreamStateForTest();
    }

    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    QTemporaryDir dir;
    DialLists lists;
    QString firstItem;
};

TEST_F(DatFileTest, HeaderBytes)
{
    const QByteArray header = DatFileHeader(kModel);
    const QByteArray expected = QByteArray("QNK|KORVELINAIO", 15) + QByteArray(1, '\0') +
                                QByteArray("\x51\x3A\x00\x00", 4) + QByteArray(16, '\0');
    EXPECT_EQ(header.size(), 36);
    EXPECT_EQ(header.toHex(), expected.toHex());
    EXPECT_EQ(DatFileHeader(0x3A73).mid(16, 4).toHex(), QByteArray("733a0000"));
}

// The path is the one the save dialog confirmed (its default suffix added there) or the file
// opened: the file written is that one, and the only one.
TEST_F(DatFileTest, WritesThePathAsGivenAndOnlyIt)
{
    for (const char* name : {"NewFile.Dat", "abc", "abc.dat", "abc.DAT", "abc.txt", "DAT"}) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        ASSERT_EQ(SaveDatFile(folder.filePath(QString::fromLatin1(name)), kModel, lists, LinkTrayFlags{1, 1}), QNK_OK)
            << name;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QString::fromLatin1(name)}) << name;
    }
}

// The file holds the scan-to-server passwords in clear: its owner's alone, whatever the umask,
// and also when it replaces a file anyone could read.
TEST_F(DatFileTest, TheFileIsTheOwnersAlone)
{
    const QString path = dir.filePath(QStringLiteral("secret.DAT"));
    auto modeOf = [&] {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
    };
    const mode_t saved = ::umask(0);
    const QnkResult created = SaveDatFile(path, kModel, lists, LinkTrayFlags{1, 1});
    const mode_t createdMode = modeOf();
    ::chmod(QFile::encodeName(path).constData(), 0644);
    const QnkResult replaced = SaveDatFile(path, kModel, lists, LinkTrayFlags{1, 1});
    ::umask(saved);
    EXPECT_EQ(created, QNK_OK);
    EXPECT_EQ(createdMode, 0600u);
    EXPECT_EQ(replaced, QNK_OK);
    EXPECT_EQ(modeOf(), 0600u);
}

TEST_F(DatFileTest, RefusedFilesChangeNothing)
{
    const QByteArray goodRecord = RecordBytes(ENERGY_SAVE_RECORD, QByteArray(1, '\x01'));
    // A record announcing 100 bytes of which the file holds 10.
    const QByteArray cutRecord = Le32(ENERGY_SAVE_RECORD) + Le32(100) + QByteArray(10, '\0');
    const struct {
        const char* name;
        QByteArray bytes;
        QnkResult code;
    } cases[] = {
        {"wrong text", HandHeader(kModel, "QNK|KORVELINAIX") + goodRecord, E_INVALID_FORMAT_OPEN_FILE},
        {"wrong model", HandHeader(0x3A73) + goodRecord, E_INVALID_FORMAT_OPEN_FILE},
        {"model in the high half", HandHeader(0x10000u | kModel) + goodRecord, E_INVALID_FORMAT_OPEN_FILE},
        {"35 bytes", HandHeader(kModel).left(35), E_INVALID_FORMAT_OPEN_FILE},
        {"empty", QByteArray(), E_INVALID_FORMAT_OPEN_FILE},
        {"stream ends inside a record", HandHeader(kModel) + goodRecord + cutRecord, E_INVALID_FORMAT_OPEN_FILE},
        {"stream ends inside a record header", HandHeader(kModel) + goodRecord + Le32(ENERGY_SAVE_RECORD),
         E_INVALID_FORMAT_OPEN_FILE},
        {"5 MiB", HandHeader(kModel) + QByteArray(5 * 1024 * 1024, '\0'), E_INVALID_FORMAT_OPEN_FILE},
    };
    const QStringList settingsBefore = qnk::test::SettingTablesSnapshot();
    const QStringList listsBefore = qnk::test::DialListsSnapshot(lists);
    for (const auto& c : cases) {
        const QString path = Write(QStringLiteral("case.DAT"), c.bytes);
        EXPECT_EQ(LoadDatFile(path, kModel, lists), c.code) << c.name;
        EXPECT_EQ(qnk::test::SnapshotDifference(settingsBefore, qnk::test::SettingTablesSnapshot()), "") << c.name;
        EXPECT_EQ(qnk::test::SnapshotDifference(listsBefore, qnk::test::DialListsSnapshot(lists)), "") << c.name;
    }
    EXPECT_EQ(LoadDatFile(dir.filePath(QStringLiteral("missing.DAT")), kModel, lists), E_SERVICEMAN_OPEN_FILE);
    EXPECT_EQ(qnk::test::SnapshotDifference(listsBefore, qnk::test::DialListsSnapshot(lists)), "");
}

TEST_F(DatFileTest, HeaderOnlyFileEmptiesTheListsAndKeepsTheSettings)
{
    const QStringList settingsBefore = qnk::test::SettingTablesSnapshot();
    // Bytes 15 and 20-35 are not looked at.
    QByteArray header = HandHeader(kModel);
    header[15] = 'x';
    header[30] = 'y';
    const QString path = Write(QStringLiteral("empty.DAT"), header);
    ASSERT_EQ(LoadDatFile(path, kModel, lists), QNK_OK);
    EXPECT_TRUE(qnk::test::DialListsSnapshot(lists).isEmpty());
    EXPECT_EQ(qnk::test::SnapshotDifference(settingsBefore, qnk::test::SettingTablesSnapshot()), "");
}

// The settings a file carries come from a download; the window's test saves and opens those.
TEST_F(DatFileTest, SavedFileOpensToTheSameLists)
{
    const QString path = dir.filePath(QStringLiteral("round.DAT"));
    ASSERT_EQ(SaveDatFile(path, kModel, lists, LinkTrayFlags{1, 1}), QNK_OK);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(36).toHex(), HandHeader(kModel).toHex());
    f.close();

    const QStringList saved = qnk::test::DialListsSnapshot(lists);
    DialLists other;
    other.m_vecFavorite.push_back({3, 0, 2});
    ASSERT_EQ(LoadDatFile(path, kModel, other), QNK_OK);
    EXPECT_EQ(qnk::test::SnapshotDifference(saved, qnk::test::DialListsSnapshot(other)), "");
}

TEST_F(DatFileTest, FailedWriteKeepsTheOldFile)
{
    const QString path = dir.filePath(QStringLiteral("keep.DAT"));
    const QByteArray old = HandHeader(kModel) + RecordBytes(ENERGY_SAVE_RECORD, QByteArray(1, '\x01'));
    Write(QStringLiteral("keep.DAT"), old);
    auto oldFileIsWhole = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) && f.readAll() == old;
    };

    // A write cut off part way (the file-size limit stops it after 40 bytes, whoever runs it).
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 40;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QnkResult cut = SaveDatFile(path, kModel, lists, LinkTrayFlags{1, 1});
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(cut, E_WRITE_FILE);
    EXPECT_TRUE(oldFileIsWhole());

    // A folder that cannot be written (root writes into any folder, so only for other users).
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    if (geteuid() != 0) {
        EXPECT_EQ(SaveDatFile(path, kModel, lists, LinkTrayFlags{1, 1}), E_WRITE_FILE);
        EXPECT_TRUE(oldFileIsWhole());
    }
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // A folder that is not there.
    EXPECT_EQ(SaveDatFile(dir.filePath(QStringLiteral("no/such/x.DAT")), kModel, lists, LinkTrayFlags{1, 1}),
              E_WRITE_FILE);
}

}  // namespace
