// The settings-file commands of the main window in service-man mode, against the simulated
// device: save then open brings back the same settings and lists, Save after Open writes the
// same file without a dialog, refused files and failed writes change nothing; and service-man
// mode entered through the real password dialog, which the shipped build never offers.
// Also what every file the program writes looks like on disk: its name is the one its save
// dialog confirmed, and its mode fits what it holds; and a device full to the last slot, with
// every device character in its texts, comes back from a download, a save, an open and an
// upload as it was.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "dial/dial_list_printer.h"
#include "platform/widgets/print_dialog.h"
#include "platform/user_settings_file.h"
#include "platform/single_instance.h"
#include "platform/usb/sim_image.h"

#include "app/data_folder.h"
#include "support/main_window_test.h"
#include "mainwnd/change_pass_dlg.h"
#include "device/dat_file.h"
#include "mainwnd/pass_dlg.h"
#include "mainwnd/dat_file_commands.h"
#include "mainwnd/version_dlg.h"
#include "model/setting_store.h"
#include "platform/widgets/file_dialog.h"
#include "platform/win_types.h"
#include "settings_snapshot.h"

#include <set>

using namespace qnk::test;

namespace {


QString Caption()
{
    return StringByKey(QStringLiteral("STR_CAPTION"));
}

QString RegistryText(const char* name)
{
    QString value;
    theApp.m_registry.ReadString(QString::fromLatin1(name), value, QString(), RegistryValueType::String);
    return value;
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

mode_t FileMode(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 0777;
}

// Sets the process umask for one scope.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : m_saved(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_saved); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_saved;
};

// The files of a folder with their bytes.
QMap<QString, QByteArray> FolderContents(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, FileBytes(folder + QLatin1Char('/') + name));
    return files;
}

// The program's writers of files a user names in a save dialog.
enum class SavedFile { SettingsFile, DialCsv, PrintedList };

// ---- a device full to the last slot -----------------------------------------------------------
// Records written here from the device's layouts (not by the program's record code), so the
// round trip is compared with an independent statement of the bytes.

using qnk::usb::SimBytes;
using qnk::usb::SimRecord;

void PutLe(SimBytes& r, std::size_t at, unsigned value, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        r.at(at + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

// count bytes of a text running through every device byte 1-255, starting after *next.
void PutEveryByte(SimBytes& r, std::size_t lengthAt, std::size_t textAt, std::size_t count, unsigned* next)
{
    r.at(lengthAt) = static_cast<std::uint8_t>(count);
    for (std::size_t i = 0; i < count; ++i) {
        r.at(textAt + i) = static_cast<std::uint8_t>(*next % 255 + 1);
        ++*next;
    }
}

// Every slot registered: fax and mail speed dials, groups of 50 members, FTP and SMB
// destinations with ten notifications, and the address book naming speed dials and groups.
qnk::usb::SimImage FullDevice()
{
    qnk::usb::SimImage image = qnk::usb::SampleDeviceImage();
    unsigned next = 0;
    const unsigned date = (25u << 9) | (6u << 5) | 12u;
    for (unsigned n = 1; n <= 220; ++n) {
        SimBytes r(120, 0);
        const bool fax = n % 2 == 1;
        PutLe(r, 0, n | 0x8000, 2);
        PutEveryByte(r, 4, 5, 20, &next);
        PutLe(r, 26, date, 2);
        if (fax) {
            // 40 dial characters: digits, '*', '#', 'P', blank and '-' (nibbles 0-13 and 15).
            static constexpr std::uint8_t nibbles[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 10, 11, 12, 13, 15};
            r.at(2) = n % 3 == 0 ? 6 + 0x10 : 6;
            r.at(3) = 40;
            r.at(28) = static_cast<std::uint8_t>(2 + n % 3);  // 9.6k, 14.4k, 33.6k
            for (std::size_t i = 0; i < 40; ++i) {
                const std::uint8_t nibble = nibbles[(n + i) % std::size(nibbles)];
                r.at(31 + i / 2) |= static_cast<std::uint8_t>(i % 2 == 0 ? nibble : nibble << 4);
            }
            PutLe(r, 118, n % 3 == 0 ? ((n % 24) << 11 | (n % 60) << 5) : 0xFFE0, 2);
        } else {
            r.at(2) = 5;
            r.at(29) = 12;
            r.at(30) = 1;
            PutEveryByte(r, 3, 32, 64, &next);
        }
        image.Set(0x12050 + n - 1, std::move(r));
    }
    for (unsigned g = 1; g <= 20; ++g) {
        SimBytes r(152, 0);
        PutLe(r, 0, g, 2);
        r.at(2) = 0x80;
        r.at(3) = 50;
        PutEveryByte(r, 5, 6, 20, &next);
        PutLe(r, 26, date, 2);
        for (unsigned k = 0; k < 50; ++k) {
            r.at(30 + 2 * k) = 4;
            r.at(31 + 2 * k) = static_cast<std::uint8_t>((g * 7 + k * 3) % 220 + 1);
        }
        image.Set(0x12000 + g - 1, std::move(r));
    }
    for (unsigned n = 221; n <= 250; ++n) {
        SimBytes r(946, 0);
        const bool ftp = n % 2 == 1;
        r.at(0) = static_cast<std::uint8_t>(n);
        r.at(2) = 1;
        r.at(3) = ftp ? 1 : 0;
        PutEveryByte(r, 4, 5, 20, &next);
        PutEveryByte(r, 25, 26, 64, &next);
        PutEveryByte(r, 90, 91, 128, &next);
        r.at(219) = ftp ? 1 : 0;
        PutLe(r, 220, ftp ? 2000 + n : 445, 2);
        r.at(223) = 1;
        r.at(224) = 1;
        r.at(225) = 2;
        r.at(226) = 1;
        r.at(228) = 4;
        r.at(229) = 1;
        PutEveryByte(r, 230, 231, 20, &next);
        PutEveryByte(r, 251, 252, 20, &next);
        r.at(272) = ftp ? 1 : 0;
        r.at(293) = 1;
        for (std::size_t k = 0; k < 10; ++k)
            PutEveryByte(r, 294 + k, 304 + 64 * k, 64, &next);
        PutLe(r, 944, date, 2);
        image.Set(0x1212C + n - 221, std::move(r));
    }
    for (unsigned slot = 1; slot <= 20; ++slot) {
        // Kind 1 a speed dial or (every fourth slot) a destination, kind 0 a group.
        const bool speed = slot % 2 == 1;
        const unsigned number = slot % 4 == 0 ? 220 + slot : speed ? slot * 11 : slot;
        image.Set(0x13000 + slot - 1, {static_cast<std::uint8_t>(speed || slot % 4 == 0 ? 1 : 0),
                                       static_cast<std::uint8_t>(number)});
    }
    // The user name in device characters, the machine's names in the code page: each holds bytes
    // above 0x7F.
    SimBytes userName;
    for (std::uint8_t b : {0x41, 0x0A, 0x0D, 0x18, 0x83, 0x9F, 0xB0, 0xD6, 0xD8, 0xE9, 0xFE, 0x7A})
        userName.push_back(b);
    image.Set(0x10606, {static_cast<std::uint8_t>(userName.size())});
    image.Set(0x10607, userName);
    unsigned ansi = 0x7F;
    for (std::uint32_t id : {0x10012u, 0x10013u, 0x10014u}) {
        SimBytes text(128, 0);
        text[0] = 40;
        for (std::size_t i = 1; i <= 40; ++i) {
            // Every code-page letter and sign from 0xA0 up, and the ones below it that have a
            // character.
            do
                ansi = ansi >= 0xFF ? 0x80 : ansi + 1;
            while (ansi == 0x81 || ansi == 0x8D || ansi == 0x8F || ansi == 0x90 || ansi == 0x9D);
            text[i] = static_cast<std::uint8_t>(ansi);
        }
        image.Set(id, std::move(text));
    }
    return image;
}

// What an open or a save must leave alone when it fails.
struct WindowState {
    QStringList settings;
    QStringList lists;
    QString caption;
    std::uint32_t state = 0;
    QString datPath;
    QString datName;

    static WindowState Of(CQNKDlg& dlg)
    {
        return {DeviceSettingsSnapshot(), DialListsSnapshot(dlg.Dials()), dlg.windowTitle(), theApp.m_dwState,
                dlg.DatPath(), dlg.DatName()};
    }
    bool operator==(const WindowState&) const = default;
};

}  // namespace

Q_DECLARE_METATYPE(SavedFile)

class SettingsFileTest : public MainWindowTest {
    Q_OBJECT

private Q_SLOTS:

    void saveThenOpenGivesTheSameSettingsAndLists()
    {
        CQNKDlg& dlg = OpenWithDeviceData();
        QVERIFY(!dlg.Dials().m_vecSpeedDial.empty());
        qnk::FileDialogScript files;
        files.pushPath(m_dir.filePath(QStringLiteral("saved")));
        m_rig->Command(ID_FILE_SAVE_AS);
        QCOMPARE(files.records().size(), std::size_t(1));
        const qnk::FileDialogRequest& request = files.records()[0].request;
        QCOMPARE(files.records()[0].kind, qnk::FileDialogKind::Save);
        QCOMPARE(request.owner, &dlg);
        QCOMPARE(request.filter, QStringLiteral("DAT(*.DAT)"));
        QCOMPARE(request.defaultSuffix, QStringLiteral("Dat"));
        // No file known yet: NewFile.Dat in the data folder, which now exists.
        const QString folder = DataFolderForModel(theApp.m_wModelCode);
        QCOMPARE(request.path, folder + QStringLiteral("/NewFile.Dat"));
        QVERIFY(QFileInfo(folder).isDir());

        // The name confirmed in the dialog is the name written.
        const QString path = m_dir.filePath(QStringLiteral("saved.Dat"));
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(FileBytes(path).left(36), DatFileHeader(0x3A51));
        QVERIFY(m_rig->boxes.records().empty());
        QCOMPARE(dlg.windowTitle(), Caption() + QStringLiteral(" saved.Dat"));
        QVERIFY(theApp.m_dwState & STATE_DAT_DATA);
        QCOMPARE(dlg.DatPath(), path);
        QCOMPARE(dlg.DatName(), QStringLiteral("saved.Dat"));
        QCOMPARE(RegistryText("DatFilePath"), path);
        QCOMPARE(RegistryText("DatFileName"), QStringLiteral("saved.Dat"));
        // What the file holds: the pages were stored into the tables just before it was written.
        const QStringList settings = DeviceSettingsSnapshot();
        const QStringList lists = DialListsSnapshot(dlg.Dials());
        const int treeItems = CountTreeItems(dlg.Tree());

        // Other data in the program, then the file again.
        ResetSettingTablesToDefaults();
        dlg.Dials().Clear();
        QVERIFY(DeviceSettingsSnapshot() != settings);
        files.clear();
        files.pushPath(path);
        m_rig->boxes.pushAnswer(IDOK);
        m_rig->Command(ID_FILE_OPEN);
        QVERIFY(m_rig->ShowedText("STR_MSG_OPEN_USE_FILE_DATA"));
        QCOMPARE(m_rig->boxes.records().size(), std::size_t(1));
        // The open dialog starts at the file last used.
        QCOMPARE(files.records()[0].request.path, path);
        QCOMPARE(files.records()[0].kind, qnk::FileDialogKind::Open);
        QCOMPARE(DeviceSettingsSnapshot(), settings);
        QCOMPARE(DialListsSnapshot(dlg.Dials()), lists);
        QCOMPARE(CountTreeItems(dlg.Tree()), treeItems);
        QCOMPARE(dlg.Tree()->currentItem(), dlg.Tree()->topLevelItem(0));
    }

    void saveAfterOpenWritesTheSameFileWithoutADialog()
    {
        OpenWithDeviceData();
        SaveAs(QStringLiteral("first.DAT"));
        const QString path = m_dir.filePath(QStringLiteral("first.DAT"));
        QVERIFY(QFileInfo::exists(path));
        // Opened from the start of a run: no data, so no question.
        m_rig.reset();
        ResetProgramState();
        theApp.SetIdentityForTest(0x3A51, 0x400);
        theApp.m_registry.SetKey(RegistryRoot::CurrentUser, qnk::RegistryKeyPathForModel(theApp.m_wModelCode));
        QVERIFY(LoadEnglishTable());
        m_rig = std::make_unique<MainWindowRig>();
        CQNKDlg& again = m_rig->Open();
        again.EnterServiceManMode();
        qnk::FileDialogScript files;
        files.pushPath(path);
        m_rig->Command(ID_FILE_OPEN);
        QVERIFY(m_rig->boxes.records().empty());
        QCOMPARE(again.windowTitle(), Caption() + QStringLiteral(" first.DAT"));
        const std::size_t speedDials = again.Dials().m_vecSpeedDial.size();
        QVERIFY(speedDials > 0);

        // A cancelled Save As changes nothing: the next Save still goes to the open file.
        files.pushCancel();
        m_rig->Command(ID_FILE_SAVE_AS);
        QCOMPARE(again.DatPath(), path);
        theApp.m_registry.WriteString(QStringLiteral("elsewhere"), QStringLiteral("DatFilePath"), RegistryValueType::String);
        again.Dials().m_vecSpeedDial.pop_back();
        const std::size_t dialogs = files.records().size();
        m_rig->Command(ID_FILE_SAVE);
        QCOMPARE(files.records().size(), dialogs);  // no dialog
        QCOMPARE(RegistryText("DatFilePath"), QStringLiteral("elsewhere"));  // no registry write
        QVERIFY(m_rig->boxes.records().empty());
        DialLists reread;
        QCOMPARE(LoadDatFile(path, 0x3A51, reread), QNK_OK);
        QCOMPARE(reread.m_vecSpeedDial.size(), speedDials - 1);
    }

    void refusedFilesChangeNothingInTheWindow_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("key");
        QByteArray header = DatFileHeader(0x3A51);
        QByteArray otherModel = DatFileHeader(0x3A73);
        QTest::newRow("wrong model") << otherModel << "STR_MSG_INVALID_FORMAT_OPEN_FILE_ERR";
        QTest::newRow("35 bytes") << header.left(35) << "STR_MSG_INVALID_FORMAT_OPEN_FILE_ERR";
        QTest::newRow("cut record") << header + QByteArray("\x14\x00\x02\x00\x40\x00\x00\x00\x01", 9)
                                    << "STR_MSG_INVALID_FORMAT_OPEN_FILE_ERR";
    }
    void refusedFilesChangeNothingInTheWindow()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, key);
        CQNKDlg& dlg = OpenWithDeviceData();
        const QString path = m_dir.filePath(QStringLiteral("bad.DAT"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        const WindowState before = WindowState::Of(dlg);
        qnk::FileDialogScript files;
        files.pushPath(path);
        m_rig->Command(ID_FILE_OPEN);
        QVERIFY(m_rig->ShowedText(key.toLatin1().constData()));
        QVERIFY(WindowState::Of(dlg) == before);
        QCOMPARE(RegistryText("DatFilePath"), QString());
    }

    void failedWriteKeepsTheStateAndTheOldFile()
    {
        CQNKDlg& dlg = OpenWithDeviceData();
        const WindowState before = WindowState::Of(dlg);
        SaveAs(QStringLiteral("missing/folder/x.DAT"));
        QVERIFY(m_rig->ShowedText("STR_MSG_WRITE_FILE_ERROR"));
        QVERIFY(WindowState::Of(dlg) == before);
        QCOMPARE(RegistryText("DatFilePath"), QString());
        QVERIFY(!m_rig->Ended());
    }

    void serviceManModeThroughThePasswordDialogAndTheExitWrite()
    {
        CQNKDlg& dlg = m_rig->Open();
        m_rig->ConnectAndDownload();
        QCOMPARE(theApp.m_dwState & STATE_SERVICE_MAN, 0u);
        qnk::DialogBase::ScriptNextModalForTest([](qnk::DialogBase& d) {
            QVERIFY(qobject_cast<CPassDlg*>(&d));
            QCOMPARE(theApp.m_pModalWnd, &d);
            QTest::keyClicks(d.GetDlgItem(IDC_PASS_EDIT), QStringLiteral("quintoberalsk"));
            d.SendCommand(IDC_PASS_OK);
        });
        dlg.OnSysCommand(IDM_ABOUTBOX, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(qnk::DialogBase::PendingModalScriptsForTest(), std::size_t(0));
        QVERIFY(theApp.m_dwState & STATE_SERVICE_MAN);
        QCOMPARE(theApp.m_pModalWnd, &dlg);
        // The toolbar's service command changes the password.
        bool changeShown = false;
        qnk::DialogBase::ScriptNextModalForTest([&](qnk::DialogBase& d) {
            changeShown = qobject_cast<CChangePassDlg*>(&d) != nullptr && theApp.m_pModalWnd == &d;
        });
        m_rig->Command(ID_TB_SM_SYSTEM);
        QVERIFY(changeShown);

        SaveAs(QStringLiteral("exit.DAT"));
        const QString path = m_dir.filePath(QStringLiteral("exit.DAT"));
        const QByteArray written = FileBytes(path);
        QFile::remove(path);
        // Leaving with the file open: Yes writes it again at its path, then the program ends.
        m_rig->boxes.pushAnswer(IDYES);
        m_rig->Command(ID_APP_EXIT);
        QCOMPARE(m_rig->boxes.records().size(), std::size_t(1));
        QVERIFY(m_rig->boxes.records()[0].text.contains(path));
        QCOMPARE(FileBytes(path), written);
        QVERIFY(m_rig->Ended());
    }

    void theShippedBuildNeverOffersServiceManMode()
    {
        theApp.SetIdentityForTest(0x3A51, 0x800);
        QVERIFY(LoadShippedTable());
        CQNKDlg& dlg = m_rig->Open();
        m_rig->ConnectAndDownload();
        bool aboutShown = false;
        qnk::DialogBase::ScriptNextModalForTest([&](qnk::DialogBase& d) {
            aboutShown = qobject_cast<CVersionDlg*>(&d) != nullptr;
            d.SendCommand(IDOK);
        });
        dlg.OnSysCommand(IDM_ABOUTBOX, Qt::ShiftModifier | Qt::ControlModifier);
        QVERIFY(aboutShown);
        QCOMPARE(theApp.m_dwState & STATE_SERVICE_MAN, 0u);
        qnk::FileDialogScript files;
        for (int command : {ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_TB_SM_OPEN, ID_TB_SM_SAVE})
            m_rig->Command(command);
        QVERIFY(files.records().empty());
        QCOMPARE(theApp.m_dwState & STATE_DAT_DATA, 0u);
    }

    // Every save dialog of the program, typed names in, files out: the file written is the one
    // the dialog confirmed (its default suffix added to a bare name, as the dialog adds it before
    // it asks about replacing), and no other file of the folder changes, though a file is there
    // under the name an added suffix would have made.
    void everySaveWritesTheFileItsDialogConfirmed_data()
    {
        QTest::addColumn<SavedFile>("writer");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("settings file, other suffix") << SavedFile::SettingsFile << "abc.txt" << "abc.txt";
        QTest::newRow("settings file, bare name") << SavedFile::SettingsFile << "abc" << "abc.Dat";
        QTest::newRow("settings file, own suffix in lower case") << SavedFile::SettingsFile << "abc.dat" << "abc.dat";
        QTest::newRow("settings file, the start name") << SavedFile::SettingsFile << "NewFile.Dat" << "NewFile.Dat";
        QTest::newRow("dial CSV, other suffix") << SavedFile::DialCsv << "list.txt" << "list.txt";
        QTest::newRow("dial CSV, bare name") << SavedFile::DialCsv << "list" << "list.csv";
        QTest::newRow("dial CSV, own suffix in capitals") << SavedFile::DialCsv << "list.CSV" << "list.CSV";
        QTest::newRow("printed list, other suffix") << SavedFile::PrintedList << "list.txt" << "list.txt";
        QTest::newRow("printed list, bare name") << SavedFile::PrintedList << "list" << "list";
        // A backslash is a character of the name, never a folder's end.
        QTest::newRow("settings file, backslash") << SavedFile::SettingsFile << "left\\right" << "left\\right.Dat";
        QTest::newRow("dial CSV, backslash") << SavedFile::DialCsv << "left\\right.csv" << "left\\right.csv";
        QTest::newRow("printed list, backslash") << SavedFile::PrintedList << "left\\right" << "left\\right";
    }
    void everySaveWritesTheFileItsDialogConfirmed()
    {
        QFETCH(SavedFile, writer);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        CQNKDlg& dlg = OpenWithDeviceData();
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The confirmed file is there already (the dialog asked and the user said replace), and
        // so are the names a suffix added after the dialog would give.
        for (const QString& name : {written, typed + QStringLiteral(".DAT"), typed + QStringLiteral(".csv"),
                                    typed + QStringLiteral(".pdf")}) {
            QFile old(folder.filePath(name));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        QMap<QString, QByteArray> expected = FolderContents(folder.path());
        expected.remove(written);

        const QString path = folder.filePath(typed);
        switch (writer) {
        case SavedFile::SettingsFile: {
            qnk::FileDialogScript files;
            files.pushPath(path);
            m_rig->Command(ID_FILE_SAVE_AS);
            QCOMPARE(dlg.DatPath(), folder.filePath(written));
            QCOMPARE(dlg.DatName(), written);
            QCOMPARE(RegistryText("DatFileName"), written);
            QCOMPARE(dlg.windowTitle(), Caption() + QLatin1Char(' ') + written);
            break;
        }
        case SavedFile::DialCsv: {
            qnk::FileDialogScript files;
            files.pushPath(path);
            m_rig->Command(ID_DIAL_EXPORT);
            QCOMPARE(dlg.CsvName(), written);
            QCOMPARE(RegistryText("CsvFileName"), written);
            break;
        }
        case SavedFile::PrintedList: {
            qnk::PrintDialogScript printers;
            printers.pushPdf(path);
            SetSettingInt(QStringLiteral("SELECT_PRINT_ITEM_DLG"), QStringLiteral("PRINT_SPEED_DIAL"), 1);
            CDialListPrinter printer(dlg.Dials());
            QCOMPARE(printer.Print(&dlg), QNK_OK);
            break;
        }
        }
        QVERIFY2(m_rig->boxes.records().empty(), qPrintable(m_rig->BoxTexts().empty() ? QString() : m_rig->BoxTexts()[0]));
        QMap<QString, QByteArray> after = FolderContents(folder.path());
        QVERIFY(after.contains(written));
        QVERIFY(after.take(written) != "old");
        QCOMPARE(after, expected);
    }

    // The mode of every file the program writes: files holding passwords in clear (the settings
    // file's scan-to-server accounts, the named users' CSV, the registry file) are their owner's
    // alone, whatever the umask and whatever mode a file they replace had; a printed list holds no
    // secret and keeps the user's umask (or the mode of the file it is printed over); the
    // single-instance lock is private to its user.
    void everyWrittenFileHasTheModeItsContentsCallFor_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("oldMode");  // -1: no file there before
        QTest::addColumn<int>("mode");
        const struct {
            const char* writer;
            bool secret;
        } writers[] = {{"settings file", true}, {"dial CSV", true}, {"registry", true}, {"printed list", false}};
        for (const auto& w : writers) {
            for (int mask : {022, 077, 0}) {
                for (int oldMode : {-1, 0644}) {
                    // A list printed over an old file is written into it, which keeps its mode.
                    const int mode = w.secret ? 0600 : oldMode >= 0 ? oldMode : (0666 & ~mask);
                    const QByteArray name = QByteArray(w.writer) + ", umask 0" + QByteArray::number(mask, 8) +
                                            (oldMode < 0 ? ", new" : ", replacing 0644");
                    QTest::newRow(name.constData()) << QString::fromLatin1(w.writer) << mask << oldMode << mode;
                }
            }
        }
        QTest::newRow("single-instance lock") << "lock" << 0 << -1 << 0600;
    }
    void everyWrittenFileHasTheModeItsContentsCallFor()
    {
        QFETCH(QString, writer);
        QFETCH(int, mask);
        QFETCH(int, oldMode);
        QFETCH(int, mode);
        CQNKDlg& dlg = OpenWithDeviceData();
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString path = folder.filePath(QStringLiteral("out.file"));
        if (writer == QLatin1String("registry")) {
            std::unique_ptr<QSettings> settings;
            QCOMPARE(qnk::OpenSettingsFile(qnk::RegistryKeyPathForModel(theApp.m_wModelCode), settings, true),
                     qnk::SettingsFileResult::Ok);
            path = settings->fileName();
        }
        if (oldMode >= 0) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Append));
            old.close();
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(oldMode)), 0);
        }
        ScopedUmask maskScope(static_cast<mode_t>(mask));
        if (writer == QLatin1String("settings file")) {
            QCOMPARE(WriteWindowDatFile(dlg, path), QNK_OK);
        } else if (writer == QLatin1String("dial CSV")) {
            qnk::FileDialogScript files;
            files.pushPath(path);
            m_rig->Command(ID_DIAL_EXPORT);
        } else if (writer == QLatin1String("registry")) {
            theApp.m_registry.WriteString(QStringLiteral("x"), QStringLiteral("DatFileName"), RegistryValueType::String);
        } else if (writer == QLatin1String("printed list")) {
            qnk::PrintDialogScript printers;
            printers.pushPdf(path);
            SetSettingInt(QStringLiteral("SELECT_PRINT_ITEM_DLG"), QStringLiteral("PRINT_SPEED_DIAL"), 1);
            CDialListPrinter printer(dlg.Dials());
            QCOMPARE(printer.Print(&dlg), QNK_OK);
        } else {
            qnk::SingleInstanceLock lock;
            QCOMPARE(lock.tryAcquire(QStringLiteral("qnk mode test")), qnk::SingleInstanceLock::Result::Acquired);
            path = lock.filePath();
        }
        QVERIFY(m_rig->boxes.records().empty());
        QVERIFY(QFileInfo(path).size() > 0 || writer == QLatin1String("lock"));
        QCOMPARE(FileMode(path), static_cast<mode_t>(mode));
    }

    // A device full to the last slot, with every device character in its texts: downloaded,
    // saved, opened into a program holding other data, and uploaded, it gets back every record
    // it served, byte for byte, except the rows the upload leaves out and the values listed
    // below with the rule that changes them.
    void aFullDeviceComesBackFromASavedFileUnchanged()
    {
        const qnk::usb::SimImage device = FullDevice();
        m_rig->firmware->SetImage(device);
        CQNKDlg& dlg = OpenWithDeviceData();
        QVERIFY(m_rig->boxes.records().empty());
        QCOMPARE(dlg.Dials().m_vecSpeedDial.size(), std::size_t(220));
        QCOMPARE(dlg.Dials().m_vecServerDest.size(), std::size_t(30));
        QCOMPARE(dlg.Dials().m_vecGroupDial.size(), std::size_t(20));
        QCOMPARE(dlg.Dials().m_vecFavorite.size(), std::size_t(20));
        const QString path = m_dir.filePath(QStringLiteral("full.DAT"));
        SaveAs(QStringLiteral("full.DAT"));
        QVERIFY(QFileInfo::exists(path));

        ResetSettingTablesToDefaults();
        dlg.Dials().Clear();
        qnk::FileDialogScript files;
        files.pushPath(path);
        m_rig->boxes.pushAnswer(IDOK);
        m_rig->Command(ID_FILE_OPEN);
        m_rig->firmware->ClearRecordings();
        m_rig->Command(ID_TB_UPLOAD);

        // Rows a service-man upload leaves out: the fax country, the clock, and tray 3's rows
        // (the sample device has no tray 3).
        const std::uint32_t leftOut[] = {0x10600, 0x10608, 0x10107, 0x1090B, 0x1010B};
        // Nothing else changes on the way: every device byte of every text, the two without a
        // row whose values are other rows' characters (0xD6, 0xD8) among them, goes back as it came.
        const qnk::usb::SimImage& expected = device;

        std::vector<SimRecord> written = m_rig->firmware->WrittenRecords();
        QVERIFY(!written.empty());
        QStringList differences;
        std::set<std::uint32_t> sent;
        for (const SimRecord& record : written) {
            sent.insert(record.id);
            const SimBytes* served = expected.Find(record.id);
            if (!served)
                continue;  // the end mark and the upload's own records
            if (record.data != *served)
                differences << QStringLiteral("0x%1: served %2, uploaded %3")
                                   .arg(record.id, 0, 16)
                                   .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(served->data()),
                                                                       static_cast<qsizetype>(served->size())).toHex()))
                                   .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(record.data.data()),
                                                                       static_cast<qsizetype>(record.data.size())).toHex()));
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
        for (std::uint32_t first : {0x12050u, 0x12000u, 0x1212Cu, 0x13000u}) {
            const std::uint32_t count = first == 0x12050u ? 220 : first == 0x1212Cu ? 30 : 20;
            for (std::uint32_t id = first; id < first + count; ++id)
                QVERIFY2(sent.count(id), qPrintable(QString::number(id, 16)));
        }
        for (std::uint32_t id : leftOut)
            QVERIFY(!sent.count(id));
    }

private:
    bool StartCase() override
    {
        // A variant with service-man mode, on the model the simulated device reports.
        theApp.SetIdentityForTest(0x3A51, 0x400);
        ClearRegistryValues({"DatFilePath", "DatFileName", "ServiceManPass"});
        return LoadEnglishTable() && m_dir.isValid();
    }

    // Connected, downloaded, in service-man mode.
    CQNKDlg& OpenWithDeviceData()
    {
        CQNKDlg& dlg = m_rig->Open();
        m_rig->ConnectAndDownload();
        dlg.EnterServiceManMode();
        return dlg;
    }

    QString SaveAs(const QString& name)
    {
        qnk::FileDialogScript files;
        files.pushPath(m_dir.filePath(name));
        m_rig->Command(ID_FILE_SAVE_AS);
        return files.records().empty() ? QString() : files.records()[0].request.path;
    }

    QTemporaryDir m_dir;
};

QTEST_MAIN(SettingsFileTest)
#include "settings_file_qtest.moc"
