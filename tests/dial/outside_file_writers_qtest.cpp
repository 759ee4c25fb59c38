// Every writer of a file the user names (CSV export, .DAT save, printing into a file, the
// settings file) against what may lie at that name in a world-writable sticky folder such as
// /tmp: a plain file, the user's own link, another user's link planted there, the folder owner's
// link, a link to nothing and a link to a folder. A link is followed only where the kernel's
// protected-symlinks rule would follow it; otherwise the writer refuses with its own failure
// and nothing anywhere changes. The rule goes by the user the writer works for, which the test
// sets, so the table runs as root (links given to other users with lchown) and as anyone else
// (links in a sticky folder of another user's).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/result_codes.h"
#include "dial/dial_csv_file.h"
#include "dial/dial_list_printer.h"
#include "device/dat_file.h"
#include "platform/file_writer.h"
#include "platform/user_settings_file.h"
#include "support/folder_names.h"

namespace {

constexpr std::uint16_t kModel = 0x3A51;
// Used when the test runs as root: the user the writers work for, and another.
constexpr uid_t kUser = 4242;
constexpr uid_t kOther = 4243;
const QByteArray kVictimContent("[Notes]\nA=1\n");  // a settings file too, so every writer may replace it

QString CodeName(QnkResult code)
{
    switch (code) {
    case QNK_OK:
        return QStringLiteral("QNK_OK");
    case E_WRITE_FILE:
        return QStringLiteral("E_WRITE_FILE");
    case E_PRINT_FAILED:
        return QStringLiteral("E_PRINT_FAILED");
    default:
        return QString::number(code, 16);
    }
}

DialLists OneSpeedDial()
{
    DialLists lists;
    CSpeedDialEntry speed;
    speed.m_nNumber = 7;
    speed.m_nKind = 1;
    SetDialFieldText(speed.m_szName, kDialNameSize, QStringLiteral("Station"));
    SetDialFieldText(speed.m_szAddress, kDialAddressSize, QStringLiteral("a@example.com"));
    lists.m_vecSpeedDial.push_back(speed);
    return lists;
}

QByteArray CsvBytes()
{
    DialLists lists = OneSpeedDial();
    QByteArray bytes;
    CDialCsvFile(lists, 0x800).FileBytes(bytes);
    return bytes;
}

QString ExportCsv(const QString& path)
{
    DialLists lists = OneSpeedDial();
    return CodeName(CDialCsvFile(lists, 0x800).Execute(path, DIAL_CSV_EXPORT));
}

QString SaveDat(const QString& path)
{
    return CodeName(SaveDatFile(path, kModel, OneSpeedDial(), LinkTrayFlags{}));
}

QString PrintPdf(const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const DialLists lists = OneSpeedDial();
    CDialListPrinter job(lists);
    job.m_bPrintSpeedDials = true;
    job.m_vecSpeedDialNos = {7};
    const QnkResult code = job.PrintOn(printer);
    // The printer is left naming the file chosen, not the scratch file it printed into.
    return printer.outputFileName() == path ? CodeName(code) : QStringLiteral("printer left on another file");
}

// The settings file of key "Software\<stem>" lies at <XDG_CONFIG_HOME>/<stem>.ini.
QString WriteSetting(const QString& path)
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QFileInfo(path).absolutePath()));
    const QString key = QStringLiteral("Software\\") + QFileInfo(path).completeBaseName();
    std::unique_ptr<QSettings> settings;
    qnk::SettingsFileResult result = qnk::OpenSettingsFile(key, settings, true);
    if (result == qnk::SettingsFileResult::Ok)
        result = qnk::WriteSettingsValue(*settings, QStringLiteral("Written"), QStringLiteral("yes"));
    settings.reset();
    qputenv("XDG_CONFIG_HOME", saved);
    return QString::fromLatin1(qnk::SettingsFileResultName(result));
}

struct Writer {
    const char* name;
    const char* suffix;
    QString (*write)(const QString& path);
    bool (*wrote)(const QByteArray& bytes);  // the file holds what this writer writes
    const char* ok;
    const char* refused;  // the writer's own failure
    bool ownerOnly;       // what it writes may hold secrets: mode 0600
};

const Writer kWriters[] = {
    {"CsvExport", ".csv", &ExportCsv, [](const QByteArray& b) { return b == CsvBytes(); }, "QNK_OK", "E_WRITE_FILE",
     true},
    {"DatSave", ".DAT", &SaveDat, [](const QByteArray& b) { return b.startsWith("QNK|KORVELINAIO"); }, "QNK_OK",
     "E_WRITE_FILE", true},
    {"PdfPrint", ".pdf", &PrintPdf, [](const QByteArray& b) { return b.startsWith("%PDF-"); }, "QNK_OK",
     "E_WRITE_FILE", false},
    {"SettingsFile", ".ini", &WriteSetting,
     [](const QByteArray& b) { return b.contains("[Notes]\nA=1\n") && b.contains("Written=yes"); }, "ok",
     "not a regular file", true},
};

enum class AtName { PlainFile, OwnLink, OtherUsersLink, FolderOwnersLink, DanglingLink, LinkToFolder };

QByteArray Content(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

Q_DECLARE_METATYPE(AtName)

class OutsideFileWritersTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_sticky;  // a world-writable sticky folder
    uid_t m_stickyOwner = 0;
    QString m_victims;  // another user's files, which no save of this user's may touch
    QString m_name;     // where the row's writer writes, in the sticky folder
    int m_row = 0;

    QString victim() const { return m_victims + QStringLiteral("/notes.txt"); }

    // Plants a link at m_name and gives it the owner the row asks for; the user the writer is
    // then to work for. Nullopt when this run cannot make such a link.
    std::optional<uid_t> plant(const QString& target, AtName kind)
    {
        if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(m_name).constData()) != 0)
            return std::nullopt;
        if (::geteuid() == 0) {
            const uid_t owner = kind == AtName::OtherUsersLink     ? kOther
                                : kind == AtName::FolderOwnersLink ? m_stickyOwner
                                                                   : kUser;
            if (::lchown(QFile::encodeName(m_name).constData(), owner, static_cast<gid_t>(-1)) != 0)
                return std::nullopt;
            return kUser;
        }
        // Not root: every link made is this user's, in a folder of another's.
        switch (kind) {
        case AtName::FolderOwnersLink:
            return std::nullopt;
        case AtName::OtherUsersLink: {
            uid_t someoneElse = ::geteuid() + 1;
            if (someoneElse == m_stickyOwner)
                ++someoneElse;
            return someoneElse;
        }
        default:
            return ::geteuid();
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_victims = m_dir.filePath(QStringLiteral("victim"));
        QVERIFY(QDir().mkpath(m_victims + QStringLiteral("/folder")));
        if (::geteuid() == 0) {
            m_sticky = m_dir.filePath(QStringLiteral("sticky"));
            QVERIFY(QDir().mkdir(m_sticky));
            QCOMPARE(::chmod(QFile::encodeName(m_sticky).constData(), 01777), 0);
            m_stickyOwner = 0;
            return;
        }
        // Another user's world-writable sticky folder: the system's temporary folder, as a rule.
        struct stat info {};
        const QString temp = QDir::tempPath();
        if (::stat(QFile::encodeName(temp).constData(), &info) == 0 && (info.st_mode & 01002) == 01002 &&
            info.st_uid != ::geteuid()) {
            m_sticky = temp;
            m_stickyOwner = info.st_uid;
        }
    }

    void init()
    {
        if (m_sticky.isEmpty() && qstrcmp(QTest::currentTestFunction(), "writesOnlyWhereTheKernelWouldFollow") == 0)
            QSKIP("not root, and no world-writable sticky folder of another user's to plant links in");
        QFile notes(victim());
        QVERIFY(notes.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(notes.write(kVictimContent), kVictimContent.size());
        QFile::remove(m_victims + QStringLiteral("/missing.txt"));
    }

    void cleanup()
    {
        if (!m_name.isEmpty())
            QFile::remove(m_name);
        m_name.clear();
    }

    void writesOnlyWhereTheKernelWouldFollow_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<AtName>("atName");
        const struct {
            AtName kind;
            const char* name;
        } kinds[] = {
            {AtName::PlainFile, "plain file"},
            {AtName::OwnLink, "own link"},
            {AtName::OtherUsersLink, "another user's link"},
            {AtName::FolderOwnersLink, "the folder owner's link"},
            {AtName::DanglingLink, "link to nothing"},
            {AtName::LinkToFolder, "link to a folder"},
        };
        for (int w = 0; w < static_cast<int>(std::size(kWriters)); ++w) {
            for (const auto& k : kinds)
                QTest::addRow("%s, %s", kWriters[w].name, k.name) << w << k.kind;
        }
    }

    void writesOnlyWhereTheKernelWouldFollow()
    {
        QFETCH(int, writer);
        QFETCH(AtName, atName);
        const Writer& w = kWriters[writer];
        m_name = QStringLiteral("%1/qnk-writer-%2-%3%4")
                     .arg(m_sticky)
                     .arg(QCoreApplication::applicationPid())
                     .arg(++m_row)
                     .arg(QString::fromLatin1(w.suffix));
        QFile::remove(m_name);

        QString target;  // what the writer should write when it may
        std::optional<uid_t> user = ::geteuid() == 0 ? kUser : ::geteuid();
        bool followed = true;
        switch (atName) {
        case AtName::PlainFile: {
            QFile plain(m_name);
            QVERIFY(plain.open(QIODevice::WriteOnly));
            QCOMPARE(plain.write(kVictimContent), kVictimContent.size());
            plain.close();
            if (::geteuid() == 0)
                QCOMPARE(::chown(QFile::encodeName(m_name).constData(), kUser, static_cast<gid_t>(-1)), 0);
            target = m_name;
            break;
        }
        case AtName::OwnLink:
        case AtName::FolderOwnersLink:
            user = plant(victim(), atName);
            target = victim();
            break;
        case AtName::OtherUsersLink:
            user = plant(victim(), atName);
            followed = false;
            break;
        case AtName::DanglingLink:
            user = plant(m_victims + QStringLiteral("/missing.txt"), atName);
            followed = false;
            break;
        case AtName::LinkToFolder:
            user = plant(m_victims + QStringLiteral("/folder"), atName);
            followed = false;
            break;
        }
        if (!user)
            QSKIP("this run cannot give a link the owner the row needs (only root can)");
        const QStringList victimsBefore = Entries(m_victims);
        const QStringList stickyBefore = Entries(m_sticky);

        QString result;
        {
            const qnk::FileWriterUserScope as(*user);
            result = w.write(m_name);
        }

        QCOMPARE(result, QString::fromLatin1(followed ? w.ok : w.refused));
        if (followed) {
            QVERIFY(w.wrote(Content(target)));
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(target).constData(), &info), 0);
            if (w.ownerOnly)
                QCOMPARE(info.st_mode & 07777, mode_t(0600));
        } else {
            QCOMPARE(Content(victim()), kVictimContent);
        }
        // The link is still the link it was, and no file was left or made anywhere.
        QCOMPARE(QFileInfo(m_name).isSymLink(), atName != AtName::PlainFile);
        QCOMPARE(Entries(m_victims), victimsBefore);
        QCOMPARE(Entries(m_victims + QStringLiteral("/folder")), QStringList());
        const QString stem = QFileInfo(m_name).fileName();
        QStringList stickyAfter = Entries(m_sticky);
        for (const QString& entry : stickyAfter) {
            if (entry != stem && entry.contains(stem))
                QFAIL(qPrintable(QStringLiteral("left in the sticky folder: ") + entry));
        }
        if (m_sticky.startsWith(m_dir.path()))
            QCOMPARE(stickyAfter, stickyBefore);
    }

    // A file chosen under a name that is not UTF-8 reaches every writer as text that names
    // another file (the bytes read as the replacement character): each refuses with its own
    // failure, and neither the chosen file changes nor a second one appears beside it.
    void everyWriterRefusesANameNotInTheEncoding_data()
    {
        QTest::addColumn<int>("writer");
        for (int w = 0; w < static_cast<int>(std::size(kWriters)); ++w)
            QTest::addRow("%s", kWriters[w].name) << w;
    }

    void everyWriterRefusesANameNotInTheEncoding()
    {
        QFETCH(int, writer);
        const Writer& w = kWriters[writer];
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray chosen = QFile::encodeName(folder.path()) + "/na\xefve" + w.suffix;
        {
            const int fd = ::open(chosen.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, kVictimContent.constData(), kVictimContent.size()), ssize_t(kVictimContent.size()));
            ::close(fd);
        }
        // The settings file's name is made by the program from the text, and refused as one
        // that cannot be made.
        const QString refused = QString::fromLatin1(
            w.write == &WriteSetting ? qnk::SettingsFileResultName(qnk::SettingsFileResult::CannotCreate) : w.refused);
        QCOMPARE(w.write(QFile::decodeName(chosen)), refused);
        QCOMPARE(qnk::test::NamesIn(folder.path()), QList<QByteArray>{chosen.mid(chosen.lastIndexOf('/') + 1)});
        const int fd = ::open(chosen.constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        QByteArray bytes(64, '\0');
        const ssize_t n = ::read(fd, bytes.data(), bytes.size());
        ::close(fd);
        QCOMPARE(bytes.left(n), kVictimContent);
        ::unlink(chosen.constData());  // a name Qt's own clean-up could not spell either
    }
};

QTEST_MAIN(OutsideFileWritersTest)
#include "outside_file_writers_qtest.moc"
