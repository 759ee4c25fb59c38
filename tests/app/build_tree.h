#pragma once
// The build folder the tests run in, and running its tools: what its CMake cache says, and a tool
// run to its end with what it printed.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace buildtree {

inline const QString kBinaryDir = QStringLiteral(QNK_BINARY_DIR);

// A value of the build's CMake cache ("NAME:TYPE=value").
inline QString CacheValue(const QString& name)
{
    QFile cache(kBinaryDir + QStringLiteral("/CMakeCache.txt"));
    if (!cache.open(QIODevice::ReadOnly))
        return {};
    const QRegularExpression line(QStringLiteral("^") + QRegularExpression::escape(name) + QStringLiteral(":[A-Z]+=(.*)$"));
    while (!cache.atEnd()) {
        const QRegularExpressionMatch m = line.match(QString::fromUtf8(cache.readLine()).trimmed());
        if (m.hasMatch())
            return m.captured(1);
    }
    return {};
}

struct ToolRun {
    int exitCode = -1;
    QString output;
};

inline ToolRun RunTool(const QString& program, const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted(10000) || !p.waitForFinished(120000))
        return {-1, QStringLiteral("%1 did not run: %2").arg(program, p.errorString())};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot read ") + path.toUtf8() + '>';
}

inline bool ProgramWasBuilt()
{
    return QFile::exists(kBinaryDir + QStringLiteral("/bin/qnk"));
}

}  // namespace buildtree
