// Each folder of the program includes and links only the folders it builds on: a widget header or
// library in the device code or the setting tables would tie them to a display, and a folder
// reaching up would make the libraries depend on each other in a circle. A folder links no
// library it includes nothing of.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace {

const QStringList kAnyQt = {QStringLiteral("QtCore"), QStringLiteral("QtGui"), QStringLiteral("QtWidgets"),
                            QStringLiteral("QtPrintSupport")};
const QStringList kQtCore = {QStringLiteral("QtCore")};

// One row per folder (or single file): the project folders its sources may include and its library
// may link besides its own, the Qt modules they may use, and whether they may use libusb and
// libcups. A path matches the row with the longest prefix.
struct LayerRule {
    QString path;
    QStringList folders;
    QStringList qtModules;
    bool systemLibraries = false;
};

// The folders every widget folder from app/ up builds on, and the ones given.
QStringList WithBase(QStringList folders)
{
    folders << QStringLiteral("platform") << QStringLiteral("platform/widgets") << QStringLiteral("core")
            << QStringLiteral("core/widgets") << QStringLiteral("model");
    return folders;
}

const std::vector<LayerRule>& Rules()
{
    static const std::vector<LayerRule> rules = {
        {QStringLiteral("platform"), {}, kQtCore, true},
        // The dialog layer over the operating-system services.
        {QStringLiteral("platform/widgets"), {QStringLiteral("platform")}, kAnyQt},
        {QStringLiteral("model"), {}, kQtCore},
        // The application state reads the setting tables (core/switch_settings.cpp).
        {QStringLiteral("core"), {QStringLiteral("platform"), QStringLiteral("model")}, kQtCore},
        {QStringLiteral("core/widgets"),
         {QStringLiteral("platform"), QStringLiteral("platform/widgets"), QStringLiteral("core"), QStringLiteral("model")},
         kAnyQt},
        {QStringLiteral("device"), {QStringLiteral("core"), QStringLiteral("model"), QStringLiteral("platform")}, kQtCore},
        {QStringLiteral("app"), WithBase({}), kAnyQt},
        {QStringLiteral("mainwnd"), WithBase({QStringLiteral("device"), QStringLiteral("app")}), kAnyQt},
        {QStringLiteral("dial"), WithBase({QStringLiteral("device"), QStringLiteral("app"), QStringLiteral("mainwnd")}),
         kAnyQt},
        // The binding layer shared by the settings pages of both page libraries.
        {QStringLiteral("pages/binding"),
         WithBase({QStringLiteral("device"), QStringLiteral("app"), QStringLiteral("mainwnd")}), kAnyQt},
        {QStringLiteral("pages/machine"),
         WithBase({QStringLiteral("device"), QStringLiteral("app"), QStringLiteral("mainwnd"), QStringLiteral("dial"),
                   QStringLiteral("pages/binding")}),
         kAnyQt},
        {QStringLiteral("pages/network"),
         WithBase({QStringLiteral("device"), QStringLiteral("app"), QStringLiteral("mainwnd"), QStringLiteral("dial"),
                   QStringLiteral("pages/binding")}),
         kAnyQt},
        // The program's entry point sits on top of everything.
        {QStringLiteral("program"),
         WithBase({QStringLiteral("device"), QStringLiteral("app"), QStringLiteral("mainwnd"), QStringLiteral("dial"),
                   QStringLiteral("pages/binding"), QStringLiteral("pages/machine"), QStringLiteral("pages/network")}),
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
        {"core/widgets/x.cpp", "platform/widgets/dlg_item.h", false, ""},
        {"core/x.cpp", "platform/widgets/dlg_item.h", false, "platform/widgets/"},
        {"core/x.cpp", "QWidget", true, "QtWidgets"},
        {"core/x.cpp", "platform/notice.h", false, ""},
        {"platform/x.cpp", "platform/widgets/message_box.h", false, "platform/widgets/"},
        {"platform/x.cpp", "QMessageBox", true, "QtWidgets"},
        {"platform/widgets/x.cpp", "QMessageBox", true, ""},
        {"platform/widgets/x.cpp", "platform/user_settings_file.h", false, ""},
        {"platform/widgets/x.cpp", "core/widgets/text_table_widgets.h", false, "core/widgets/"},
        {"platform/widgets/x.cpp", "libusb-1.0/libusb.h", true, "libusb-1.0/libusb.h"},
        {"device/x.cpp", "core/widgets/text_table_widgets.h", false, "core/widgets/"},
        {"app/x.cpp", "core/widgets/text_table_widgets.h", false, ""},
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

// ---- link dependencies ----------------------------------------------------------------------

// One dependency a folder's CMakeLists gives its library (qnk_add_library DEPS, or
// target_link_libraries).
struct LinkDependency {
    QString library;
    QString dependency;
};

// The libraries a CMakeLists defines and the dependencies it gives them, in order.
std::vector<LinkDependency> LinkDependenciesIn(const QString& cmakeText, QStringList* definedLibraries)
{
    static const QRegularExpression call(QStringLiteral(R"(\b(qnk_add_library|target_link_libraries)\s*\(([^)]*)\))"));
    static const QRegularExpression comment(QStringLiteral("#[^\n]*"));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QString text = cmakeText;
    text.remove(comment);
    std::vector<LinkDependency> links;
    for (QRegularExpressionMatchIterator it = call.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QStringList words = m.captured(2).split(space, Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        const bool defines = m.captured(1) == QStringLiteral("qnk_add_library");
        if (defines && definedLibraries)
            definedLibraries->push_back(words[0]);
        for (qsizetype i = 1; i < words.size(); ++i) {
            const QString& word = words[i];
            if (word == QStringLiteral("NOT_UNITY"))  // the sources compiled outside batches follow
                break;
            if (word == QStringLiteral("DEPS") || word == QStringLiteral("PUBLIC") || word == QStringLiteral("PRIVATE")
                || word == QStringLiteral("INTERFACE"))
                continue;
            links.push_back({words[0], word});
        }
    }
    return links;
}

QString ReadText(const QString& relativePath)
{
    QFile f(SourceDir().filePath(relativePath));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QString CMakeListsOf(const LayerRule& rule) { return rule.path + QStringLiteral("/CMakeLists.txt"); }

// The rule of a folder's own library (its CMakeLists).
const LayerRule* RuleOfFolder(const QString& folder) { return RuleFor(folder + QStringLiteral("/CMakeLists.txt")); }
const LayerRule* RuleOfFolder(const char* folder) { return RuleOfFolder(QString::fromLatin1(folder)); }

// The library each program folder defines, by name.
std::map<QString, QString> FolderOfEachLibrary()
{
    std::map<QString, QString> folders;
    for (const LayerRule& rule : Rules()) {
        QStringList defined;
        LinkDependenciesIn(ReadText(CMakeListsOf(rule)), &defined);
        for (const QString& library : defined)
            folders[library] = rule.path;
    }
    return folders;
}

// What is wrong with one link dependency of the library of the folder under `rule`, empty when it
// is allowed. Libraries outside the project other than Qt, libusb and libcups are not checked.
QString LinkViolation(const LayerRule& rule, const QString& dependency, const std::map<QString, QString>& folderOfLibrary)
{
    if (dependency.startsWith(QStringLiteral("Qt6::"))) {
        const QString module = QStringLiteral("Qt") + dependency.mid(5);
        return rule.qtModules.contains(module) ? QString() : module;
    }
    if (dependency == QStringLiteral("PkgConfig::LIBUSB") || dependency.startsWith(QStringLiteral("Cups::")))
        return rule.systemLibraries ? QString() : dependency;
    const auto folder = folderOfLibrary.find(dependency);
    if (folder == folderOfLibrary.end() || folder->second == rule.path)
        return {};
    return rule.folders.contains(folder->second) ? QString() : folder->second + QStringLiteral("/");
}

// A program folder's CMakeLists with the libraries it defines and the dependencies it gives them.
struct FolderLinks {
    const LayerRule* rule;
    QString cmake;
    QStringList defined;
    std::vector<LinkDependency> links;
};

std::vector<FolderLinks> ProgramFolderLinks()
{
    std::vector<FolderLinks> folders;
    for (const LayerRule& rule : Rules()) {
        const QString cmake = CMakeListsOf(rule);
        if (!QFileInfo::exists(SourceDir().filePath(cmake)))
            continue;
        FolderLinks folder{&rule, cmake, {}, {}};
        folder.links = LinkDependenciesIn(ReadText(cmake), &folder.defined);
        folders.push_back(std::move(folder));
    }
    return folders;
}

TEST(LinkLayering, EveryFolderLinksOnlyWhatItMayUse)
{
    const std::map<QString, QString> folderOfLibrary = FolderOfEachLibrary();
    for (const auto& [rulePointer, cmake, defined, links] : ProgramFolderLinks()) {
        const LayerRule& rule = *rulePointer;
        // A folder whose library was not found would pass without a look.
        EXPECT_EQ(defined.size(), 1) << qPrintable(cmake) << " defines no library the check can read";
        EXPECT_FALSE(links.empty()) << qPrintable(cmake) << " gives its library no dependency the check can read";
        for (const LinkDependency& link : links) {
            const QString wrong = LinkViolation(rule, link.dependency, folderOfLibrary);
            EXPECT_TRUE(wrong.isEmpty()) << qPrintable(cmake) << ": " << qPrintable(link.library) << " links "
                                         << qPrintable(link.dependency) << " (" << qPrintable(wrong) << "), which "
                                         << qPrintable(rule.path) << " may not use";
        }
    }
}

// The check on made-up CMake text: a device library that links upward, or links widgets, is caught.
TEST(LinkLayering, ChecksUpwardLinksModulesAndLibraries)
{
    QStringList defined;
    const std::vector<LinkDependency> links = LinkDependenciesIn(
        QStringLiteral("# qnk_add_library(qnk_commented DEPS qnk_program)\n"
                       "qnk_add_library(qnk_device DEPS qnk_core\n    qnk_mainwnd Qt6::Core)\n"
                       "target_link_libraries(qnk_device PRIVATE Qt6::Widgets PkgConfig::SODIUM)\n"),
        &defined);
    EXPECT_EQ(defined, QStringList{QStringLiteral("qnk_device")});
    std::vector<std::string> found;
    for (const LinkDependency& link : links)
        found.push_back((link.library + QLatin1Char(' ') + link.dependency).toStdString());
    EXPECT_EQ(found, (std::vector<std::string>{"qnk_device qnk_core", "qnk_device qnk_mainwnd", "qnk_device Qt6::Core",
                                               "qnk_device Qt6::Widgets", "qnk_device PkgConfig::SODIUM"}));

    struct Case {
        const char* folder;
        const char* dependency;
        const char* wrong;  // "" when allowed
    };
    const Case cases[] = {
        {"device", "qnk_mainwnd", "mainwnd/"},
        {"device", "qnk_dial", "dial/"},
        {"device", "qnk_core", ""},
        {"device", "Qt6::Core", ""},
        {"device", "Qt6::Widgets", "QtWidgets"},
        {"device", "Qt6::Gui", "QtGui"},
        {"device", "PkgConfig::LIBUSB", "PkgConfig::LIBUSB"},
        {"device", "PkgConfig::SODIUM", ""},
        {"model", "qnk_platform", "platform/"},
        {"model", "qnk_model", ""},
        {"platform", "PkgConfig::LIBUSB", ""},
        {"platform", "Cups::Cups", ""},
        {"core", "Cups::Cups", "Cups::Cups"},
        {"core", "Qt6::Gui", "QtGui"},
        {"core", "qnk_platform_widgets", "platform/widgets/"},
        {"device", "qnk_core_widgets", "core/widgets/"},
        {"device", "qnk_platform_widgets", "platform/widgets/"},
        {"platform", "Qt6::Widgets", "QtWidgets"},
        {"platform/widgets", "Qt6::PrintSupport", ""},
        {"platform/widgets", "qnk_platform", ""},
        {"core/widgets", "qnk_platform_widgets", ""},
        {"core/widgets", "qnk_app", "app/"},
        {"app", "qnk_core_widgets", ""},
        {"mainwnd", "qnk_dial", "dial/"},
        {"dial", "qnk_mainwnd", ""},
        {"pages/machine", "qnk_pages_network", "pages/network/"},
        {"pages/network", "qnk_pages_binding", ""},
        {"program", "qnk_pages_network", ""},
    };
    const std::map<QString, QString> folderOfLibrary = FolderOfEachLibrary();
    for (const Case& c : cases) {
        const LayerRule* rule = RuleOfFolder(c.folder);
        ASSERT_NE(rule, nullptr) << c.folder;
        EXPECT_EQ(LinkViolation(*rule, QString::fromLatin1(c.dependency), folderOfLibrary).toStdString(), c.wrong)
            << c.folder << " -> " << c.dependency;
    }
}

// ---- link dependencies that nothing includes -----------------------------------------------

// Whether an include belongs to a dependency: a header of its project library's folder, of its
// Qt module, of libusb or of libcups. None for a dependency the check cannot tell by its headers
// (threads, libsodium, libraries from outside the project).
std::function<bool(const Include&)> IncludeOfDependency(const QString& dependency,
                                                        const std::map<QString, QString>& folderOfLibrary)
{
    if (dependency.startsWith(QStringLiteral("Qt6::"))) {
        const QString module = QStringLiteral("Qt") + dependency.mid(5);
        return [module](const Include& include) { return include.system && QtModuleOf(include.name) == module; };
    }
    if (dependency == QStringLiteral("PkgConfig::LIBUSB"))
        return [](const Include& include) { return include.system && include.name.startsWith(QStringLiteral("libusb")); };
    if (dependency.startsWith(QStringLiteral("Cups::")))
        return [](const Include& include) { return include.system && include.name.startsWith(QStringLiteral("cups/")); };
    const auto folder = folderOfLibrary.find(dependency);
    if (folder == folderOfLibrary.end())
        return {};
    const QString path = folder->second;
    return [path](const Include& include) { return !include.system && FolderOfInclude(include.name) == path; };
}

// The dependencies of the libraries a folder defines (other targets of its CMakeLists, such as
// a build tool, are left out) that none of the folder's includes belongs to, as "library
// dependency". Such a link ties the library to one it does not build on.
QStringList UnincludedDependencies(const std::vector<LinkDependency>& links, const QStringList& definedLibraries,
                                   const std::vector<Include>& includes, const std::map<QString, QString>& folderOfLibrary)
{
    QStringList unincluded;
    for (const LinkDependency& link : links) {
        if (!definedLibraries.contains(link.library))
            continue;
        const std::function<bool(const Include&)> belongs = IncludeOfDependency(link.dependency, folderOfLibrary);
        if (belongs && std::none_of(includes.begin(), includes.end(), belongs))
            unincluded.push_back(link.library + QLatin1Char(' ') + link.dependency);
    }
    return unincluded;
}

TEST(LinkLayering, EveryFolderIncludesSomethingOfEachLibraryItLinks)
{
    const std::map<QString, QString> folderOfLibrary = FolderOfEachLibrary();
    const QStringList files = ProgramSources();
    for (const auto& [rule, cmake, defined, links] : ProgramFolderLinks()) {
        std::vector<Include> includes;
        for (const QString& file : files) {
            if (RuleFor(file) == rule) {
                const std::vector<Include> ofFile = IncludesOf(file);
                includes.insert(includes.end(), ofFile.begin(), ofFile.end());
            }
        }
        const QStringList unincluded = UnincludedDependencies(links, defined, includes, folderOfLibrary);
        EXPECT_TRUE(unincluded.isEmpty()) << qPrintable(cmake) << " links what no source of " << qPrintable(rule->path)
                                          << " includes anything of: " << qPrintable(unincluded.join(QStringLiteral(", ")));
    }
}

// The check on made-up folders: a library linked but never included, a Qt module or system
// library without one of its headers, is caught; another target's links and a dependency known
// by no header are not checked.
TEST(LinkLayering, ChecksForLinksNothingIncludes)
{
    struct Case {
        const char* name;
        const char* cmake;
        std::vector<Include> includes;
        QStringList unincluded;
    };
    const QString machine = QStringLiteral("pages/machine/x.cpp");
    const QString platform = QStringLiteral("platform/x.cpp");
    const Case cases[] = {
        {"a page library linking the dial panel",
         "qnk_add_library(qnk_pages_machine DEPS qnk_pages_binding qnk_dial qnk_mainwnd Qt6::Widgets PkgConfig::SODIUM "
         "Threads::Threads)\n",
         {{machine, 1, QStringLiteral("pages/binding/bound_page.h"), false},
          {machine, 2, QStringLiteral("mainwnd/tree_page.h"), false},
          {machine, 3, QStringLiteral("dial_panel.h"), false},
          {machine, 4, QStringLiteral("QComboBox"), true}},
         {QStringLiteral("qnk_pages_machine qnk_dial")}},
        {"a header of the dial panel's folder is one of its library",
         "qnk_add_library(qnk_pages_machine DEPS qnk_dial)\n",
         {{machine, 1, QStringLiteral("dial/dial_panel.h"), false}},
         {}},
        {"the widgets layer is not the platform",
         "qnk_add_library(qnk_app DEPS qnk_platform_widgets qnk_platform Qt6::Gui)\n",
         {{QStringLiteral("app/x.cpp"), 1, QStringLiteral("platform/widgets/dlg_item.h"), false},
          {QStringLiteral("app/x.cpp"), 2, QStringLiteral("QWidget"), true}},
         {QStringLiteral("qnk_app qnk_platform"), QStringLiteral("qnk_app Qt6::Gui")}},
        {"system libraries by their headers",
         "qnk_add_library(qnk_platform DEPS Qt6::Core PkgConfig::LIBUSB)\n"
         "target_link_libraries(qnk_platform PUBLIC Cups::Cups)\n",
         {{platform, 1, QStringLiteral("libusb-1.0/libusb.h"), true}, {platform, 2, QStringLiteral("QString"), true}},
         {QStringLiteral("qnk_platform Cups::Cups")}},
        {"another target of the folder",
         "qnk_add_library(qnk_mainwnd DEPS qnk_app)\n"
         "target_link_libraries(qnk_pack_images PRIVATE Qt6::Gui qnk_device)\n",
         {{QStringLiteral("mainwnd/x.cpp"), 1, QStringLiteral("app/page_helpers.h"), false}},
         {}},
    };
    const std::map<QString, QString> folderOfLibrary = FolderOfEachLibrary();
    for (const Case& c : cases) {
        QStringList defined;
        const std::vector<LinkDependency> links = LinkDependenciesIn(QString::fromLatin1(c.cmake), &defined);
        EXPECT_EQ(UnincludedDependencies(links, defined, c.includes, folderOfLibrary), c.unincluded) << c.name;
    }
}

// ---- link dependencies, followed down ------------------------------------------------------

// Each library's dependencies as the CMakeLists give them.
using LinkGraph = std::map<QString, QStringList>;

LinkGraph LinkGraphOf(const std::vector<LinkDependency>& links)
{
    LinkGraph graph;
    for (const LinkDependency& link : links)
        graph[link.library].push_back(link.dependency);
    return graph;
}

LinkGraph ProgramLinkGraph()
{
    std::vector<LinkDependency> all;
    for (const LayerRule& rule : Rules()) {
        const std::vector<LinkDependency> links = LinkDependenciesIn(ReadText(CMakeListsOf(rule)), nullptr);
        all.insert(all.end(), links.begin(), links.end());
    }
    return LinkGraphOf(all);
}

// The first chain of links from library down to a Qt module the library's rule does not allow
// ("qnk_device -> qnk_core -> Qt6::Widgets"), empty when there is none. A widget module two libraries
// down ties the library to a display as surely as one it names itself.
QString TransitiveQtViolation(const LayerRule& rule, const QString& library, const LinkGraph& graph)
{
    QStringList chain{library};
    QStringList seen{library};
    std::function<bool(const QString&)> reaches = [&](const QString& from) {
        const auto deps = graph.find(from);
        if (deps == graph.end())
            return false;
        for (const QString& dependency : deps->second) {
            if (seen.contains(dependency))
                continue;
            seen.push_back(dependency);
            chain.push_back(dependency);
            if (dependency.startsWith(QStringLiteral("Qt6::"))) {
                if (!rule.qtModules.contains(QStringLiteral("Qt") + dependency.mid(5)))
                    return true;
            } else if (reaches(dependency)) {
                return true;
            }
            chain.pop_back();
        }
        return false;
    };
    return reaches(library) ? chain.join(QStringLiteral(" -> ")) : QString();
}

TEST(LinkLayering, NoLibraryReachesAQtModuleItsFolderMayNotUse)
{
    const LinkGraph graph = ProgramLinkGraph();
    const std::map<QString, QString> folderOfLibrary = FolderOfEachLibrary();
    for (const auto& [library, folder] : folderOfLibrary) {
        const LayerRule* rule = RuleOfFolder(folder);
        ASSERT_NE(rule, nullptr) << qPrintable(folder);
        const QString chain = TransitiveQtViolation(*rule, library, graph);
        EXPECT_TRUE(chain.isEmpty()) << qPrintable(library) << " reaches a Qt module " << qPrintable(folder)
                                     << " may not use: " << qPrintable(chain);
    }
    // The folders below app/ stay free of widgets through every library they build on.
    for (const char* library : {"qnk_platform", "qnk_core", "qnk_model", "qnk_device"})
        EXPECT_EQ(folderOfLibrary.count(QString::fromLatin1(library)), 1u) << library << " is not defined where the check looks";
}

// The check on a made-up graph: a widget library reached from a widget-free one, directly or
// further down, is caught, and a circle in the graph ends the search.
TEST(LinkLayering, ChecksWidgetLibrariesReachedFurtherDown)
{
    const LinkGraph graph = LinkGraphOf(LinkDependenciesIn(
        QStringLiteral("qnk_add_library(qnk_platform DEPS Qt6::Core PkgConfig::LIBUSB)\n"
                       "qnk_add_library(qnk_platform_widgets DEPS qnk_platform Qt6::Gui Qt6::Widgets)\n"
                       "qnk_add_library(qnk_model DEPS Qt6::Core)\n"
                       "qnk_add_library(qnk_core DEPS qnk_model qnk_platform)\n"
                       "target_link_libraries(qnk_core PRIVATE qnk_platform_widgets)\n"
                       "qnk_add_library(qnk_device DEPS qnk_core Qt6::Core)\n"
                       "qnk_add_library(qnk_app DEPS qnk_core qnk_platform_widgets)\n"
                       "qnk_add_library(qnk_circle_a DEPS qnk_circle_b Qt6::Core)\n"
                       "qnk_add_library(qnk_circle_b DEPS qnk_circle_a qnk_model)\n"),
        nullptr));

    struct Case {
        const char* folder;
        const char* library;
        const char* chain;  // "" when allowed
    };
    const Case cases[] = {
        {"device", "qnk_device", "qnk_device -> qnk_core -> qnk_platform_widgets -> Qt6::Gui"},
        {"core", "qnk_core", "qnk_core -> qnk_platform_widgets -> Qt6::Gui"},
        {"platform", "qnk_platform", ""},
        {"model", "qnk_model", ""},
        {"platform/widgets", "qnk_platform_widgets", ""},
        {"app", "qnk_app", ""},
        {"device", "qnk_circle_a", ""},
        {"device", "qnk_not_in_the_graph", ""},
    };
    for (const Case& c : cases) {
        const LayerRule* rule = RuleOfFolder(c.folder);
        ASSERT_NE(rule, nullptr) << c.folder;
        EXPECT_EQ(TransitiveQtViolation(*rule, QString::fromLatin1(c.library), graph).toStdString(), c.chain)
            << c.library << " under the rule of " << c.folder;
    }
}

}  // namespace
