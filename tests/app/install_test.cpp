// What `cmake --install` puts on the system: everything under the chosen prefix, a desktop entry
// that validates and starts the program where it was installed, the icon in every size of the
// theme, a udev rule for this build's device, and a program that runs from wherever it was
// installed. Also what the build makes: the text table under the configured variant's name, and,
// from the program's target alone, everything the installation takes.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "build_config.h"
#include "app/build_tree.h"
#include "core/text_table.h"
#include "core/variant_names.h"
#include "core/variant_wording.h"
#include "platform/usb/libusb_host.h"

namespace {

using buildtree::CacheValue;
using buildtree::kBinaryDir;
using buildtree::ProgramWasBuilt;
using buildtree::ReadAll;
using buildtree::RunTool;
using buildtree::ToolRun;

QString DesktopFileValidate()
{
    return QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
}

TEST(UdevRule, MatchesTheVendorAndTheProductOfThisBuild)
{
    QFile rule(kBinaryDir + QStringLiteral("/resources/udev/70-qnk-device.rules"));
    ASSERT_TRUE(rule.open(QIODevice::ReadOnly)) << rule.fileName().toStdString();
    const QString text = QString::fromUtf8(rule.readAll());
    const QString vendor = QStringLiteral("%1").arg(qnk::usb::kLibusbDescribedVendor, 4, 16, QLatin1Char('0'));
    const QString product = QStringLiteral("%1").arg(qnk::build::kModelCode, 4, 16, QLatin1Char('0'));
    QStringList matching;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1Char('#')) && line.contains(QStringLiteral("TAG+=\"uaccess\"")))
            matching << line;
    }
    ASSERT_EQ(matching.size(), 1) << text.toStdString();
    EXPECT_TRUE(matching[0].contains(QStringLiteral("ATTR{idVendor}==\"%1\"").arg(vendor))) << matching[0].toStdString();
    EXPECT_TRUE(matching[0].contains(QStringLiteral("ATTR{idProduct}==\"%1\"").arg(product))) << matching[0].toStdString();
    EXPECT_FALSE(text.contains(QLatin1Char('@'))) << "an unfilled placeholder";
}

TEST(DesktopEntry, PassesDesktopFileValidate)
{
    const QString tool = DesktopFileValidate();
    ASSERT_FALSE(tool.isEmpty()) << "desktop-file-validate is missing (scripts/setup.sh installs desktop-file-utils)";
    const QString entry = kBinaryDir + QStringLiteral("/resources/desktop/qnk.desktop");
    ASSERT_TRUE(QFile::exists(entry));
    const ToolRun run = RunTool(tool, {entry});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.trimmed().isEmpty()) << run.output.toStdString();
}

const QString kProgramStartFailure = QStringLiteral("qnk: ");

// The file name of the text table the program of this build reads.
QString ConfiguredTableName()
{
    return StringTableFileName(qnk::ShortNameForModel(qnk::build::kModelCode), qnk::build::kVariantMask);
}

// `cmake --install` of this build under prefix, staged into destDir unless it is empty.
ToolRun InstallBuild(const QString& prefix, const QString& destDir)
{
    const QString cmake = CacheValue(QStringLiteral("CMAKE_COMMAND"));
    if (cmake.isEmpty())
        return {-1, QStringLiteral("no CMAKE_COMMAND in the build's cache")};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DESTDIR"));
    if (!destDir.isEmpty())
        env.insert(QStringLiteral("DESTDIR"), destDir);
    return RunTool(cmake, {QStringLiteral("--install"), kBinaryDir, QStringLiteral("--prefix"), prefix}, env);
}

// An installed program started as a user would start it: no QNK_SYSTEM_DIR, a runtime folder of
// its own (so no other test's lock is in its way), the minimal platform with Qt's own debug dump
// of every painted window, which says on stderr when a window has been drawn.
class InstalledProgram {
public:
    explicit InstalledProgram(const QString& path) : m_path(path)
    {
        QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QNK_SYSTEM_DIR"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
        env.insert(QStringLiteral("QT_DEBUG_BACKINGSTORE"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("default.debug=true"));
        env.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
        env.insert(QStringLiteral("QNK_SIMULATED_DEVICE"), QStringLiteral("1"));
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(m_work.path());  // the dumped images land here
    }
    ~InstalledProgram()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    // Starts the program and waits until its stderr holds wanted, or it ends, or 60 s pass.
    // Returns what it wrote on stderr by then.
    QString RunUntilStderrHolds(const QString& wanted)
    {
        m_process.setReadChannel(QProcess::StandardError);  // what waitForReadyRead waits for
        m_process.start(m_path, {});
        if (!m_process.waitForStarted(10000))
            return QStringLiteral("%1 did not start: %2").arg(m_path, m_process.errorString());
        QByteArray err;
        for (int waited = 0; waited < 60000 && !QString::fromUtf8(err).contains(wanted); waited += 100) {
            if (m_process.waitForReadyRead(100))
                err += m_process.readAllStandardError();
            if (m_process.state() == QProcess::NotRunning) {
                err += m_process.readAllStandardError();
                break;
            }
        }
        return QString::fromUtf8(err);
    }
    bool IsRunning() const { return m_process.state() == QProcess::Running; }

private:
    QString m_path;
    QTemporaryDir m_runtime;
    QTemporaryDir m_work;
    QProcess m_process;
};

const QString kWindowDrawn = QStringLiteral("QMinimalBackingStore::flush()");

// The installed program found its text table (else it says so on stderr before any window) and
// drew a window, so its event loop is running.
void ExpectProgramShowsItsWindow(const QString& program)
{
    ASSERT_TRUE(QFile::exists(program)) << program.toStdString();
    InstalledProgram run(program);
    const QString err = run.RunUntilStderrHolds(kWindowDrawn);
    EXPECT_TRUE(err.contains(kWindowDrawn)) << "no window drawn: " << err.toStdString();
    EXPECT_TRUE(run.IsRunning()) << err.toStdString();
    EXPECT_FALSE(err.contains(kProgramStartFailure)) << err.toStdString();
}

// The Exec= line of an installed desktop entry.
QString ExecLine(const QString& entryPath)
{
    for (const QString& line : QString::fromUtf8(ReadAll(entryPath)).split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("Exec=")))
            return line;
    }
    return {};
}

// Everything the build tree holds that the installation takes: the paths that the install
// scripts of every folder copy from under the build folder (a folder's path ends in "/").
QStringList BuildFilesTheInstallTakes()
{
    QStringList paths;
    const QRegularExpression quoted(QStringLiteral(R"re("([^"]+)")re"));
    QDirIterator scripts(kBinaryDir, {QStringLiteral("cmake_install.cmake")}, QDir::Files, QDirIterator::Subdirectories);
    while (scripts.hasNext()) {
        for (const QString& line : QString::fromUtf8(ReadAll(scripts.next())).split(QLatin1Char('\n'))) {
            const qsizetype files = line.indexOf(QStringLiteral(" FILES "));
            if (!line.trimmed().startsWith(QStringLiteral("file(INSTALL ")) || files < 0)
                continue;
            for (auto m = quoted.globalMatch(line, files); m.hasNext();) {
                const QString path = m.next().captured(1);
                if (path.startsWith(kBinaryDir + QLatin1Char('/')))
                    paths << path.mid(kBinaryDir.size() + 1);
            }
        }
    }
    paths.removeDuplicates();
    return paths;
}

// Every file the build of this target makes or reads, as Ninja names them (relative to the build
// folder): the target's inputs, theirs, and so on.
QSet<QString> NinjaClosure(const QString& ninja, const QString& target, QString* error)
{
    QSet<QString> seen{target};
    QStringList frontier{target};
    while (!frontier.isEmpty()) {
        const ToolRun run = RunTool(ninja, QStringList{QStringLiteral("-C"), kBinaryDir, QStringLiteral("-t"), QStringLiteral("query")} + frontier);
        if (run.exitCode != 0) {
            *error = run.output;
            return {};
        }
        frontier.clear();
        bool inInputs = false;
        for (const QString& line : run.output.split(QLatin1Char('\n'))) {
            if (line.startsWith(QStringLiteral("  input:"))) {
                inInputs = true;
            } else if (line.startsWith(QStringLiteral("  outputs:")) || !line.startsWith(QLatin1Char(' '))) {
                inInputs = false;
            } else if (inInputs) {
                QString input = line.trimmed();
                if (input.startsWith(QStringLiteral("|| ")))
                    input = input.mid(3);
                else if (input.startsWith(QStringLiteral("| ")))
                    input = input.mid(2);
                if (!seen.contains(input)) {
                    seen.insert(input);
                    frontier << input;
                }
            }
        }
    }
    return seen;
}

// The README builds the program with `--target qnk` and installs that build: whatever the
// installation takes from the build folder that a build makes is made by that target's build.
// Files written when the build is configured are there before any build; a folder the build fills
// is made by the command of the stamp named after it.
TEST(Install, TheProgramTargetMakesEverythingTheInstallationTakes)
{
    if (!ProgramWasBuilt())
        GTEST_SKIP() << "the program was not built";
    if (!CacheValue(QStringLiteral("CMAKE_GENERATOR")).startsWith(QStringLiteral("Ninja")))
        GTEST_SKIP() << "the build's dependency graph is read through Ninja";
    const QString ninja = CacheValue(QStringLiteral("CMAKE_MAKE_PROGRAM"));
    const QStringList taken = BuildFilesTheInstallTakes();
    ASSERT_TRUE(taken.contains(QStringLiteral("bin/qnk"))) << taken.join(QLatin1Char(' ')).toStdString();
    QString error;
    const QSet<QString> made = NinjaClosure(ninja, QStringLiteral("qnk"), &error);
    ASSERT_FALSE(made.isEmpty()) << error.toStdString();
    for (const QString& path : taken) {
        const bool folder = path.endsWith(QLatin1Char('/'));
        const QString node = folder ? path.chopped(1) + QStringLiteral(".stamp") : path;
        if (made.contains(node))
            continue;
        const ToolRun query = RunTool(ninja, {QStringLiteral("-C"), kBinaryDir, QStringLiteral("-t"), QStringLiteral("query"), node});
        const bool builtByARule = query.exitCode == 0;  // else Ninja knows no such file: configured
        EXPECT_FALSE(builtByARule) << path.toStdString() << " is installed but not made by --target qnk";
    }
}

// Installs into a staging folder (DESTDIR) with a prefix no one uses by default: the files land
// under DESTDIR/prefix, the paths inside them name the prefix alone, and the program runs from
// the staging folder all the same.
TEST(Install, EveryFileLandsUnderTheChosenPrefix)
{
    if (!ProgramWasBuilt())
        GTEST_SKIP() << "the program was not built";
    QTemporaryDir stage;
    ASSERT_TRUE(stage.isValid());
    const QString prefix = QStringLiteral("/opt/qnk-install-check");
    ASSERT_NE(CacheValue(QStringLiteral("CMAKE_INSTALL_PREFIX")), prefix);
    const ToolRun run = InstallBuild(prefix, stage.path());
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();

    const QString root = stage.path() + prefix + QLatin1Char('/');
    QStringList installed;
    QDirIterator it(stage.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        EXPECT_TRUE(file.startsWith(root)) << file.toStdString() << " is outside the prefix";
        installed << file.mid(root.size());
    }
    QStringList expected = {
        QStringLiteral("bin/qnk"),
        QStringLiteral("share/qnk/RN-QT52QNRSTR.tbl"),
        QStringLiteral("share/qnk/W71QNKSTR.tbl"),
        QStringLiteral("share/qnk/") + ConfiguredTableName(),
        QStringLiteral("lib/udev/rules.d/70-qnk-device.rules"),
        QStringLiteral("share/applications/qnk.desktop"),
        QStringLiteral("share/man/man1/qnk.1.gz"),
        QStringLiteral("share/metainfo/example.qnk.settings.metainfo.xml"),
        QStringLiteral("share/doc/qnk/changelog.gz"),
        QStringLiteral("share/doc/qnk/copyright"),
    };
    const int sizes[] = {16, 24, 32, 48, 64, 128, 256};
    for (int size : sizes)
        expected << QStringLiteral("share/icons/hicolor/%1x%1/apps/qnk.png").arg(size);
    for (const QString& file : expected)
        EXPECT_TRUE(installed.contains(file)) << file.toStdString() << " not installed; got "
                                              << installed.join(QLatin1Char(' ')).toStdString();
    // Each icon is a real image of its theme size.
    for (int size : sizes) {
        const QImage icon(root + QStringLiteral("share/icons/hicolor/%1x%1/apps/qnk.png").arg(size));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
        EXPECT_TRUE(icon.hasAlphaChannel()) << size;
    }
    // The installed entry is valid too, names the icon the theme holds and starts the program
    // where the prefix puts it (the staging folder is no part of it).
    const QString entry = root + QStringLiteral("share/applications/qnk.desktop");
    const QString tool = DesktopFileValidate();
    if (!tool.isEmpty()) {
        const ToolRun check = RunTool(tool, {entry});
        EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    }
    const QByteArray text = ReadAll(entry);
    EXPECT_TRUE(text.contains("\nIcon=qnk\n")) << text.toStdString();
    EXPECT_EQ(ExecLine(entry), QStringLiteral("Exec=") + prefix + QStringLiteral("/bin/qnk"));
    EXPECT_FALSE(text.contains(stage.path().toUtf8())) << text.toStdString();

    ExpectProgramShowsItsWindow(root + QStringLiteral("bin/qnk"));
}

// Installed straight into a prefix (a blank in its path, as in a user's folder): the entry quotes
// the program's path, and the program reads the table installed with it, not one elsewhere.
TEST(Install, TheProgramRunsFromThePrefixItWasInstalledUnder)
{
    if (!ProgramWasBuilt())
        GTEST_SKIP() << "the program was not built";
    QTemporaryDir base(QDir::tempPath() + QStringLiteral("/qnk install-XXXXXX"));
    ASSERT_TRUE(base.isValid());
    const QString prefix = base.filePath(QStringLiteral("my programs"));
    const ToolRun run = InstallBuild(prefix, QString());
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();

    const QString entry = prefix + QStringLiteral("/share/applications/qnk.desktop");
    EXPECT_EQ(ExecLine(entry), QStringLiteral("Exec=\"%1/bin/qnk\"").arg(prefix));
    const QString tool = DesktopFileValidate();
    if (!tool.isEmpty()) {
        const ToolRun check = RunTool(tool, {entry});
        EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
        EXPECT_TRUE(check.output.trimmed().isEmpty()) << check.output.toStdString();
    }

    const QString program = prefix + QStringLiteral("/bin/qnk");
    ExpectProgramShowsItsWindow(program);

    // Without its table the program names the file it looked for: the one under the prefix.
    const QString table = prefix + QStringLiteral("/share/qnk/") + ConfiguredTableName();
    ASSERT_TRUE(QFile::remove(table));
    InstalledProgram withoutTable(program);
    const QString err = withoutTable.RunUntilStderrHolds(QStringLiteral("UI text table"));
    EXPECT_TRUE(err.contains(QStringLiteral("qnk: UI text table %1: ").arg(table))) << err.toStdString();
}

const QString kEnglishTable = QStringLiteral(QNK_SOURCE_DIR "/resources/text/RN-QT52QNRSTR.tbl");
const QString kServiceManWording = QStringLiteral(QNK_SOURCE_DIR "/resources/text/service_man_wording.tbl");

// The English table worded for the variant, as the program's own rule words it.
QByteArray WordedFor(std::uint32_t mask)
{
    const VariantWordingResult worded = WordTableForVariant(ReadAll(kEnglishTable), ReadAll(kServiceManWording), mask);
    EXPECT_EQ(worded.status, VariantWordingStatus::Ok) << worded.reason.toStdString();
    return worded.table;
}

// The build makes the text table under the name the program of the configured variant reads,
// worded for it; the helper that names and words it takes the program's own rules, for any model
// code and variant mask.
TEST(VariantTextTable, TheBuildMakesTheTableTheConfiguredVariantReads)
{
    const QString made = kBinaryDir + QStringLiteral("/bin/") + ConfiguredTableName();
    ASSERT_TRUE(QFile::exists(made)) << made.toStdString();
    EXPECT_EQ(ReadAll(made), WordedFor(qnk::build::kVariantMask));
}

struct VariantTableCase {
    const char* model;
    const char* mask;
    const char* fileName;  // empty: refused
    int exitCode;
};

TEST(VariantTextTable, TheHelperNamesTheTableAsTheProgramDoes)
{
    const QString helper = kBinaryDir + QStringLiteral("/bin/qnk_variant_table");
    ASSERT_TRUE(QFile::exists(helper)) << helper.toStdString();
    const VariantTableCase cases[] = {
        {"0x3A51", "0x800", "RN-QT52QNRSTR.tbl", 0},  // the shipped build
        {"0x3A51", "0x401", "RN-QT52QNKSTR.tbl", 0},  // a service-man build with the network
        {"14929", "2048", "RN-QT52QNRSTR.tbl", 0},    // the same numbers in decimal
        {"0x3A73", "0x200", "W76QNKSTR.tbl", 0},
        {"0x3A62", "0x800", "W71QNRSTR.tbl", 0},
        {"0x1234", "0x1", "W71QNKSTR.tbl", 0},        // any other model reads the W71 names
        {"0x3A51", "0xFFFFFFFF", "RN-QT52QNRSTR.tbl", 0},
        {"0x3A51", "0xC00", "RN-QT52QNRSTR.tbl", 0},  // the shipped table's name, with service-man mode
        {"0x10000", "0x800", "", 2},                   // a model code is 16 bits
        {"0x3A51", "0x100000000", "", 2},              // a mask is 32 bits
        {"0x3A51", "8OO", "", 2},
        {"", "0x800", "", 2},
        {"0x", "0x800", "", 2},
        {"-1", "0x800", "", 2},
    };
    for (const VariantTableCase& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.mask);
        QTemporaryDir out;
        ASSERT_TRUE(out.isValid());
        const QString dir = out.filePath(QStringLiteral("tables"));
        const ToolRun run =
            RunTool(helper, {kEnglishTable, kServiceManWording, dir, QString::fromLatin1(c.model), QString::fromLatin1(c.mask)});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output.toStdString();
        const QStringList made = QDir(dir).entryList(QDir::Files);
        if (c.exitCode != 0) {
            EXPECT_TRUE(made.isEmpty()) << made.join(QLatin1Char(' ')).toStdString();
            EXPECT_FALSE(run.output.trimmed().isEmpty()) << "a refusal says why";
            continue;
        }
        const QString expected = QString::fromLatin1(c.fileName);
        EXPECT_EQ(made, QStringList{expected});
        EXPECT_EQ(run.output.trimmed(), expected);
        // The program of that variant looks for the same name, and reads its own wording there.
        bool parsed = false;
        const std::uint16_t model = static_cast<std::uint16_t>(QString::fromLatin1(c.model).toUInt(&parsed, 0));
        const std::uint32_t mask = QString::fromLatin1(c.mask).toUInt(&parsed, 0);
        EXPECT_EQ(StringTableFileName(qnk::ShortNameForModel(model), mask), expected);
        EXPECT_EQ(ReadAll(QDir(dir).filePath(expected)), WordedFor(mask));
    }
}

TEST(VariantTextTable, TheHelperReportsATableItCannotWrite)
{
    const QString helper = kBinaryDir + QStringLiteral("/bin/qnk_variant_table");
    ASSERT_TRUE(QFile::exists(helper)) << helper.toStdString();
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const ToolRun missing = RunTool(helper, {out.filePath(QStringLiteral("no-such.tbl")), kServiceManWording, out.path(),
                                             QStringLiteral("0x3A51"), QStringLiteral("0x800")});
    EXPECT_EQ(missing.exitCode, 1) << missing.output.toStdString();
    EXPECT_TRUE(missing.output.contains(QStringLiteral("no-such.tbl"))) << missing.output.toStdString();
    // A wording for a text the table lacks is refused in every variant, and nothing is written.
    const QString wording = out.filePath(QStringLiteral("wording.tbl"));
    QFile file(wording);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("STR_NO_SUCH_TEXT=worded\n");
    file.close();
    const QString tables = out.filePath(QStringLiteral("tables"));
    const ToolRun unknown = RunTool(helper, {kEnglishTable, wording, tables, QStringLiteral("0x3A51"), QStringLiteral("0x800")});
    EXPECT_EQ(unknown.exitCode, 1) << unknown.output.toStdString();
    EXPECT_TRUE(unknown.output.contains(QStringLiteral("STR_NO_SUCH_TEXT"))) << unknown.output.toStdString();
    EXPECT_TRUE(QDir(tables).entryList(QDir::Files).isEmpty());
    const ToolRun usage = RunTool(helper, {});
    EXPECT_EQ(usage.exitCode, 2) << usage.output.toStdString();
}

}  // namespace
