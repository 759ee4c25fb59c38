// Dependencies between the program's folders point downwards only: a folder includes headers of
// the folders below it and never of one beside or above it. The include root is the repository
// top, so the compiler alone would let model/ include a main-window header; this test does not.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <map>
#include <set>

namespace {

// Each folder and the folders its sources may include from (itself included), as the libraries
// link: core/ also fills the setting tables of model/ (the switch block at start-up).
const std::map<QString, std::set<QString>>& AllowedIncludes()
{
    static const std::map<QString, std::set<QString>> allowed = [] {
        std::map<QString, std::set<QString>> m;
        m[QStringLiteral("platform")] = {QStringLiteral("platform")};
        m[QStringLiteral("core")] = {QStringLiteral("core"), QStringLiteral("model"), QStringLiteral("platform")};
        m[QStringLiteral("model")] = {QStringLiteral("model")};
        m[QStringLiteral("device")] = {QStringLiteral("device"), QStringLiteral("core"), QStringLiteral("model"),
                                       QStringLiteral("platform")};
        m[QStringLiteral("app")] = {QStringLiteral("app"), QStringLiteral("core"), QStringLiteral("model"),
                                    QStringLiteral("platform")};
        m[QStringLiteral("mainwnd")] = m[QStringLiteral("app")];
        m[QStringLiteral("mainwnd")].insert({QStringLiteral("mainwnd"), QStringLiteral("device")});
        m[QStringLiteral("dial")] = m[QStringLiteral("mainwnd")];
        m[QStringLiteral("dial")].insert(QStringLiteral("dial"));
        m[QStringLiteral("pages")] = m[QStringLiteral("dial")];
        m[QStringLiteral("pages")].insert(QStringLiteral("pages"));
        m[QStringLiteral("program")] = m[QStringLiteral("pages")];
        m[QStringLiteral("program")].insert(QStringLiteral("program"));
        return m;
    }();
    return allowed;
}

struct Violation {
    QString file;
    QString include;
};

std::vector<Violation> Violations(int* filesRead)
{
    const QDir top(QString::fromUtf8(QNK_SOURCE_DIR));
    const QRegularExpression includeLine(QStringLiteral(R"(^\s*#\s*include\s*"([^"/]+)/[^"]+")"),
                                         QRegularExpression::MultilineOption);
    std::vector<Violation> found;
    for (const auto& [folder, allowed] : AllowedIncludes()) {
        QDirIterator it(top.filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(path);
            const QString text = QString::fromUtf8(f.readAll());
            ++*filesRead;
            for (const QRegularExpressionMatch& m : includeLine.globalMatch(text)) {
                if (AllowedIncludes().count(m.captured(1)) && !allowed.count(m.captured(1)))
                    found.push_back({top.relativeFilePath(path), m.captured(0).trimmed()});
            }
        }
    }
    return found;
}

TEST(SourceLayering, FoldersIncludeOnlyTheFoldersBelowThem)
{
    int filesRead = 0;
    for (const Violation& v : Violations(&filesRead))
        ADD_FAILURE() << qPrintable(v.file) << ": " << qPrintable(v.include);
    EXPECT_GT(filesRead, 100);  // the walk found the sources
}

}  // namespace
