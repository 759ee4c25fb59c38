// Every reader of a file whose name comes from outside (a chosen CSV or settings file, the
// installed text table, the per-user settings file) against what may lie at that name instead
// of a file it can read: a FIFO with no writer, a directory, a link to an endless device, a file
// it may not read, a file over its size bound. Each returns at once with the result it gives any
// file it cannot read, and the lists it would fill stay as they were.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

#include "core/result_codes.h"
#include "core/text_table.h"
#include "dial/dial_csv_file.h"
#include "device/dat_file.h"
#include "platform/widgets/message_box.h"
#include "platform/user_settings_file.h"

namespace {

constexpr std::uint16_t kModel = 0x3A51;
const QString kSettingsKey = QStringLiteral("Software\\Org\\App");
// The settings file reader's bound: 1 MiB, far above anything the program writes.
constexpr qint64 kSettingsFileCap = 1 << 20;

std::string CodeName(QnkResult code)
{
    switch (code) {
    case QNK_OK: return "QNK_OK";
    case E_READ_FILE: return "E_READ_FILE";
    case E_SERVICEMAN_OPEN_FILE: return "E_SERVICEMAN_OPEN_FILE";
    case E_INVALID_FORMAT_OPEN_FILE: return "E_INVALID_FORMAT_OPEN_FILE";
    default: return QString::number(code, 16).toStdString();
    }
}

// One speed dial and one favourite: a reader that empties or replaces the lists shows.
DialLists HeldLists()
{
    DialLists lists;
    CSpeedDialEntry speed;
    speed.m_nNumber = 7;
    lists.m_vecSpeedDial.push_back(speed);
    lists.m_vecFavorite.push_back({1, 1, 7});
    return lists;
}

std::string ListsOutcome(const DialLists& lists)
{
    const bool kept = lists.m_vecSpeedDial.size() == 1 && lists.m_vecSpeedDial[0].m_nNumber == 7 &&
                      lists.m_vecFavorite.size() == 1 && lists.m_vecGroupDial.empty() && lists.m_vecServerDest.empty();
    return kept ? "" : ", lists replaced";
}

std::string ImportCsv(const QString& path)
{
    DialLists lists = HeldLists();
    const QnkResult code = CDialCsvFile(lists, 0x800).Execute(path, DIAL_CSV_IMPORT);
    return CodeName(code) + ListsOutcome(lists);
}

std::string OpenDat(const QString& path)
{
    DialLists lists = HeldLists();
    const QnkResult code = LoadDatFile(path, kModel, lists);
    return CodeName(code) + ListsOutcome(lists);
}

// The table sought for model W71 in the folder QNK_SYSTEM_DIR names (the fixture's).
std::string LoadTable(const QString&)
{
    qnk::MessageBoxScript boxes;
    const int result = LoadStringTable(QStringLiteral("W71"), 0x01);
    std::string out = std::to_string(result);
    for (const qnk::MessageBoxRecord& box : boxes.records())
        out += ", box \"" + box.text.toStdString() + "\"";
    ClearStringTableForTest();
    return out;
}

// The file of kSettingsKey under XDG_CONFIG_HOME (the fixture's).
std::string OpenSettings(const QString&)
{
    std::unique_ptr<QSettings> settings;
    const qnk::SettingsFileResult result = qnk::OpenSettingsFile(kSettingsKey, settings);
    return std::string(qnk::SettingsFileResultName(result)) + (settings ? ", opened" : "");
}

QByteArray CsvSample()
{
    DialLists none;
    QByteArray bytes;
    CDialCsvFile(none, 0x800).FileBytes(bytes);
    return bytes;
}

QByteArray DatSample()
{
    // A file of the header alone: the text, a 0, the model code little-endian, 16 zeros.
    return QByteArray("QNK|KORVELINAIO", 15) + QByteArray(1, '\0') + QByteArray("\x51\x3A\x00\x00", 4) +
           QByteArray(16, '\0');
}

struct Opener {
    const char* name;
    const char* fileName;  // under the fixture's folder; the settings file lies where its key says
    qint64 cap;            // the largest file the reader takes
    QByteArray (*sample)();  // a file it reads without complaint
    std::string (*open)(const QString& path);
    const char* read;        // the outcome for its sample
    const char* cannotRead;  // the outcome for any name it cannot read
    const char* notAFile;
    const char* tooLarge;
};

const Opener kOpeners[] = {
    {"CsvImport", "lists.csv", kMaxDialCsvFileBytes, &CsvSample, &ImportCsv, "QNK_OK, lists replaced",
     "E_READ_FILE", "E_READ_FILE", "E_READ_FILE"},
    {"DatOpen", "settings.DAT", kMaxDatFileSize, &DatSample, &OpenDat, "QNK_OK, lists replaced",
     "E_SERVICEMAN_OPEN_FILE", "E_SERVICEMAN_OPEN_FILE", "E_INVALID_FORMAT_OPEN_FILE"},
    {"TextTable", "W71QNKSTR.tbl", kTextTableMaxFileBytes, [] { return QByteArray("STR_A=alpha\n"); }, &LoadTable,
     "0", "-1, box \"Can not find W71QNKSTR.tbl.\"", "-1, box \"Can not find W71QNKSTR.tbl.\"",
     "-1, box \"Can not find W71QNKSTR.tbl.\""},
    {"SettingsFile", nullptr, kSettingsFileCap, [] { return QByteArray("[General]\nA=1\n"); }, &OpenSettings,
     "ok, opened", "unreadable", "not a regular file", "not a readable settings file"},
};

enum class Spoiler { RegularFile, Fifo, Directory, LinkToDevZero, Unreadable, OverCap };

const char* SpoilerName(Spoiler s)
{
    switch (s) {
    case Spoiler::RegularFile: return "RegularFile";
    case Spoiler::Fifo: return "Fifo";
    case Spoiler::Directory: return "Directory";
    case Spoiler::LinkToDevZero: return "LinkToDevZero";
    case Spoiler::Unreadable: return "Unreadable";
    case Spoiler::OverCap: return "OverCap";
    }
    return "?";
}

// The filesystem user id of the calling thread alone (the C library's wrappers of the other
// user-id calls change every thread's).
int SetThreadFsUid(uid_t uid)
{
    return static_cast<int>(::syscall(SYS_setfsuid, uid));
}

constexpr uid_t kNobody = 65534;

using Cell = std::tuple<int, Spoiler>;

class OutsideFileOpeners : public ::testing::TestWithParam<Cell> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_savedSystemDir = qgetenv("QNK_SYSTEM_DIR");
        m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("QNK_SYSTEM_DIR", QFile::encodeName(m_dir.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
        ClearStringTableForTest();
    }
    void TearDown() override
    {
        qputenv("QNK_SYSTEM_DIR", m_savedSystemDir);
        qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
        ClearStringTableForTest();
    }

    const Opener& opener() const { return kOpeners[std::get<0>(GetParam())]; }
    Spoiler spoiler() const { return std::get<1>(GetParam()); }

    QString path() const
    {
        if (opener().fileName)
            return m_dir.filePath(QString::fromLatin1(opener().fileName));
        return qnk::SettingsFilePath(*qnk::SettingsLocationFromKeyPath(kSettingsKey));
    }

    void write(const QByteArray& bytes)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Runs the reader on a thread of its own; asNobody: the thread works as another user, for
    // whom a mode-0000 file of root's is unreadable. Nothing frees a reader that waits at a FIFO
    // for a writer or reads a device without end: it never returns, and the CTest timeout of the
    // folder's tests fails it.
    std::string openOnItsThread(bool asNobody)
    {
        std::string outcome;
        const QString name = path();
        std::thread([&] {
            if (asNobody)
                SetThreadFsUid(kNobody);
            outcome = opener().open(name);
            if (asNobody)
                SetThreadFsUid(0);
        }).join();
        return outcome;
    }

    QTemporaryDir m_dir;
    QByteArray m_savedSystemDir;
    QByteArray m_savedConfigHome;
};

TEST_P(OutsideFileOpeners, RefuseAtOnceWithTheirOwnCannotReadResult)
{
    const Opener& o = opener();
    const QByteArray native = QFile::encodeName(path());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).absolutePath()));
    bool asNobody = false;
    std::string expected;
    switch (spoiler()) {
    case Spoiler::RegularFile:
        write(o.sample());
        expected = o.read;
        break;
    case Spoiler::Fifo:
        ASSERT_EQ(::mkfifo(native.constData(), 0600), 0);
        expected = o.notAFile;
        break;
    case Spoiler::Directory:
        ASSERT_TRUE(QDir().mkdir(path()));
        expected = o.notAFile;
        break;
    case Spoiler::LinkToDevZero:
        ASSERT_EQ(::symlink("/dev/zero", native.constData()), 0);
        expected = o.notAFile;
        break;
    case Spoiler::Unreadable: {
        // A file the reader would take, but may not read.
        write(o.sample());
        ASSERT_EQ(::chmod(native.constData(), 0), 0);
        if (::geteuid() == 0) {
            // Root reads a mode-0000 file: the reader's thread works as another user, who must
            // be able to reach the file through its folders.
            for (QString folder = QFileInfo(path()).absolutePath(); folder.startsWith(m_dir.path());
                 folder = QFileInfo(folder).absolutePath())
                ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0711), 0);
            std::promise<bool> probe;
            std::thread([&] {
                bool unreadable = false;
                if (SetThreadFsUid(kNobody) >= 0 && SetThreadFsUid(static_cast<uid_t>(-1)) == static_cast<int>(kNobody)) {
                    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                    unreadable = fd < 0 && errno == EACCES;
                    if (fd >= 0)
                        ::close(fd);
                }
                SetThreadFsUid(0);
                probe.set_value(unreadable);
            }).join();
            if (!probe.get_future().get())
                GTEST_SKIP() << "run as root, and no other user can be taken on to find the file unreadable";
            asNobody = true;
        }
        expected = o.cannotRead;
        break;
    }
    case Spoiler::OverCap: {
        // Sparse: one byte over the bound costs no disk and no time to make.
        write(QByteArray());
        ASSERT_EQ(::truncate(native.constData(), o.cap + 1), 0);
        expected = o.tooLarge;
        break;
    }
    }
    EXPECT_EQ(openOnItsThread(asNobody), expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryReader, OutsideFileOpeners,
    ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kOpeners))),
                       ::testing::Values(Spoiler::RegularFile, Spoiler::Fifo, Spoiler::Directory,
                                         Spoiler::LinkToDevZero, Spoiler::Unreadable, Spoiler::OverCap)),
    [](const ::testing::TestParamInfo<Cell>& info) {
        return std::string(kOpeners[std::get<0>(info.param)].name) + "_" + SpoilerName(std::get<1>(info.param));
    });

}  // namespace
