// Each folder of the program includes only the folders it builds on: a widget header in the
// device code or the setting tables would tie them to a display, and a folder reaching up would
// make the libraries depend on each other in a circle.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace {

const QStringList kAnyQt = {QStringLiteral("QtCore"), QStringLiteral("QtGui"), QStringLiteral("QtWidgets"),
                            QStringLiteral("QtPrintSupport")};
const QStringList kQtCore = {QStringLiteral("QtCore")};

// One row per folder (or single file): the project folders its sources may include besides
// their own, the Qt modules they may use, and whether they may use libusb and libcups. A path
// matches the row with the longest prefix.
struct LayerRule {
    QString path;
    QStringList folders;
    QStringList qtModules;
    bool systemLibraries = false;
};

const std::vector<LayerRule>& Rules()
{
    static const std::vector<LayerRule> rules = {
        {QStringLiteral("platform"), {}, kAnyQt, true},
        {QStringLiteral("model"), {}, kQtCore},
        // The application state reads the setting tables (core/switch_settings.cpp).
        {QStringLiteral("core"), {QStringLiteral("platform"), QStringLiteral("model")}, kAnyQt},
        {QStringLiteral("device"), {QStringLiteral("core"), QStringLiteral("model"), QStringLiteral("platform")}, kQtCore},
        {QStringLiteral("app"), {QStringLiteral("core"), QStringLiteral("model"), QStringLiteral("platform")}, kAnyQt},
        {QStringLiteral("mainwnd"),
         {QStringLiteral("platform"), QStringLiteral("core"), QStringLiteral("model"), QStringLiteral("device"),
          QStringLiteral("app")},
         kAnyQt},
        {QStringLiteral("dial"),
         {QStringLiteral("platform"), QStringLiteral("core"), QStringLiteral("model"), QStringLiteral("device"),
          QStringLiteral("app"), QStringLiteral("mainwnd")},
         kAnyQt},
        // The binding layer shared by the settings pages of both page libraries.
        {QStringLiteral("pages/binding"),
         {QStringLiteral("platform"), QStringLiteral("core"), QStringLiteral("model"), QStringLiteral("device"),
          QStringLiteral("app"), QStringLiteral("mainwnd")},
         kAnyQt},
        {QStringLiteral("pages/machine"),
         {QStringLiteral("platform"), QStringLiteral("core"), QStringLiteral("model"), QStringLiteral("device"),
          QStringLiteral("app"), QStringLiteral("mainwnd"), QStringLiteral("dial"), QStringLiteral("pages/binding")},
         kAnyQt},
        {QStringLiteral("pages/network"),
         {QStringLiteral("platform"), QStringLiteral("core"), QStringLiteral("model"), QStringLiteral("device"),
          QStringLiteral("app"), QStringLiteral("mainwnd"), QStringLiteral("dial"), QStringLiteral("pages/binding")},
         kAnyQt},
        // The program's entry point sits on top of everything.
        {QStringLiteral("program"),
         {QStringLiteral("platform"), QStringLiteral("core"), QStringLiteral("model"), QStringLiteral("device"),
          QStringLiteral("app"), QStringLiteral("mainwnd"), QStringLiteral("dial"), QStringLiteral("pages/binding"),
          QStringLiteral("pages/machine"), QStringLiteral("pages/network")},
         kAnyQt},
    };
    return rules;
}

// Folders of the repository that hold no program code of their own.
const QStringList kNotProgramFolders = {QStringLiteral("tests"), QStringLiteral("tools"), QStringLiteral("resources"),
                                        QStringLiteral("cmake"), QStringLiteral("scripts")};

QDir SourceDir()
{
    return QDir(QString::fromUtf8(QNK_SOURCE_DIR));
}

const LayerRule* RuleFor(const QString& relativePath)
{
    const LayerRule* best = nullptr;
    for (const LayerRule& rule : Rules()) {
        const bool matches = relativePath == rule.path || relativePath.startsWith(rule.path + QLatin1Char('/'));
        if (matches && (!best || rule.path.size() > best->path.size()))
            best = &rule;
    }
    return best;
}

// The project folder an include names: the longest rule folder it starts with, else its first
// path component; empty for an include without a folder (same folder or generated).
QString FolderOfInclude(const QString& include)
{
    if (!include.contains(QLatin1Char('/')))
        return {};
    QString best;
    for (const LayerRule& rule : Rules()) {
        if (include.startsWith(rule.path + QLatin1Char('/')) && rule.path.size() > best.size())
            best = rule.path;
    }
    return best.isEmpty() ? include.section(QLatin1Char('/'), 0, 0) : best;
}

// The Qt module a system include belongs to, empty when it is not a Qt header.
QString QtModuleOf(const QString& header)
{
    static const QString qtHeaders = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    if (header.startsWith(QStringLiteral("Qt")) && header.contains(QLatin1Char('/')))
        return header.section(QLatin1Char('/'), 0, 0);
    for (const QString& module : {QStringLiteral("QtCore"), QStringLiteral("QtGui"), QStringLiteral("QtWidgets"),
                                  QStringLiteral("QtPrintSupport"), QStringLiteral("QtTest")}) {
        if (header == module || QFileInfo::exists(qtHeaders + QLatin1Char('/') + module + QLatin1Char('/') + header))
            return module;
    }
    if (header.startsWith(QLatin1Char('Q')))
        return QStringLiteral("an unknown Qt module");
    return {};
}

struct Include {
    QString file;  // relative to the repository top
    int line = 0;
    QString name;
    bool system = false;
};

std::vector<Include> IncludesOf(const QString& relativePath)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
    std::vector<Include> includes;
    QFile f(SourceDir().filePath(relativePath));
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << qPrintable(relativePath);
        return includes;
    }
    int lineNumber = 0;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine());
        ++lineNumber;
        const QRegularExpressionMatch m = pattern.match(line);
        if (m.hasMatch())
            includes.push_back({relativePath, lineNumber, m.captured(2), m.captured(1) == QStringLiteral("<")});
    }
    return includes;
}

// Every source of the program's folders, relative to the repository top.
QStringList ProgramSources()
{
    QStringList files;
    for (const LayerRule& rule : Rules()) {
        const QString root = SourceDir().filePath(rule.path);
        if (!QFileInfo(root).isDir())
            continue;
        QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relative = SourceDir().relativeFilePath(it.next());
            if (!files.contains(relative))
                files.push_back(relative);
        }
    }
    return files;
}

// What is wrong with one include of a file under `rule`, empty when it is allowed.
QString Violation(const LayerRule& rule, const Include& include)
{
    if (include.system) {
        const QString module = QtModuleOf(include.name);
        if (!module.isEmpty())
            return rule.qtModules.contains(module) ? QString() : module;
        if (include.name.startsWith(QStringLiteral("libusb")) || include.name.startsWith(QStringLiteral("cups/")))
            return rule.systemLibraries ? QString() : include.name;
        return {};
    }
    // Generated headers of the dialog templates are widget code.
    if (QFileInfo(include.name).fileName().startsWith(QStringLiteral("ui_")))
        return rule.qtModules.contains(QStringLiteral("QtWidgets")) ? QString() : QStringLiteral("a dialog template");
    const QString folder = FolderOfInclude(include.name);
    const LayerRule* own = RuleFor(include.file);
    if (folder.isEmpty() || folder == own->path || include.file.startsWith(folder + QLatin1Char('/')))
        return {};
    return rule.folders.contains(folder) ? QString() : folder + QStringLiteral("/");
}

TEST(IncludeLayering, EveryFolderIncludesOnlyWhatItMayUse)
{
    const QStringList files = ProgramSources();
    EXPECT_GT(files.size(), 100);
    for (const QString& file : files) {
        const LayerRule* rule = RuleFor(file);
        ASSERT_NE(rule, nullptr) << qPrintable(file);
        for (const Include& include : IncludesOf(file)) {
            const QString wrong = Violation(*rule, include);
            EXPECT_TRUE(wrong.isEmpty()) << qPrintable(file) << ":" << include.line << " includes "
                                         << qPrintable(include.name) << " (" << qPrintable(wrong) << "), which "
                                         << qPrintable(rule->path) << " may not use";
        }
    }
}

TEST(IncludeLayering, EveryProgramFolderHasARule)
{
    const QStringList tops = SourceDir().entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& top : tops) {
        if (kNotProgramFolders.contains(top) || top.startsWith(QStringLiteral("build")))
            continue;
        QDirIterator it(SourceDir().filePath(top), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relative = SourceDir().relativeFilePath(it.next());
            EXPECT_NE(RuleFor(relative), nullptr) << qPrintable(relative) << " is in a folder without a layering rule";
        }
    }
}

// The checks themselves, on made-up includes: a rule that lets everything through would pass
// the tree as well.
struct ViolationCase {
    const char* file;
    const char* include;
    bool system;
    const char* wrong;  // "" when allowed
};

TEST(IncludeLayering, ChecksFoldersModulesAndLibraries)
{
    const ViolationCase cases[] = {
        {"device/x.cpp", "QWidget", true, "QtWidgets"},
        {"device/x.cpp", "QString", true, ""},
        {"device/x.cpp", "QtWidgets/QLabel", true, "QtWidgets"},
        {"model/x.h", "QColor", true, "QtGui"},
        {"model/x.h", "platform/win_types.h", false, "platform/"},
        {"model/x.h", "ui_main_dlg.h", false, "a dialog template"},
        {"device/x.cpp", "libusb-1.0/libusb.h", true, "libusb-1.0/libusb.h"},
        {"platform/usb/x.cpp", "libusb-1.0/libusb.h", true, ""},
        {"platform/x.cpp", "core/app.h", false, "core/"},
        {"core/x.cpp", "platform/dlg_item.h", false, ""},
        {"app/x.cpp", "mainwnd/main_dlg.h", false, "mainwnd/"},
        {"program/main.cpp", "mainwnd/main_dlg.h", false, ""},
        {"mainwnd/x.cpp", "pages/machine/sound_set.h", false, "pages/machine/"},
        {"pages/machine/x.cpp", "pages/network/tcp_ip.h", false, "pages/network/"},
        {"pages/machine/x.cpp", "pages/machine/sub/y.h", false, ""},
        {"dial/x.cpp", "mainwnd/main_dlg.h", false, ""},
        {"device/x.cpp", "local.h", false, ""},
        {"device/x.cpp", "vector", true, ""},
    };
    for (const ViolationCase& c : cases) {
        const QString file = QString::fromLatin1(c.file);
        const LayerRule* rule = RuleFor(file);
        ASSERT_NE(rule, nullptr) << c.file;
        const Include include{file, 1, QString::fromLatin1(c.include), c.system};
        EXPECT_EQ(Violation(*rule, include).toStdString(), c.wrong) << c.file << " -> " << c.include;
    }
}

}  // namespace
