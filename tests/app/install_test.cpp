// What `cmake --install` puts on the system: everything under the chosen prefix, a desktop entry
// that validates, the icon in every size of the theme, and a udev rule for this build's device.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "build_config.h"
#include "platform/usb/libusb_host.h"

namespace {

const QString kBinaryDir = QStringLiteral(QNK_BINARY_DIR);

// A value of the build's CMake cache ("NAME:TYPE=value").
QString CacheValue(const QString& name)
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

ToolRun RunTool(const QString& program, const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted(10000) || !p.waitForFinished(120000))
        return {-1, QStringLiteral("%1 did not run: %2").arg(program, p.errorString())};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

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

// Installs into a staging folder with a prefix no one uses by default.
TEST(Install, EveryFileLandsUnderTheChosenPrefix)
{
    const QString cmake = CacheValue(QStringLiteral("CMAKE_COMMAND"));
    ASSERT_FALSE(cmake.isEmpty());
    if (!QFile::exists(kBinaryDir + QStringLiteral("/bin/qnk")))
        GTEST_SKIP() << "the program was not built";
    QTemporaryDir stage;
    ASSERT_TRUE(stage.isValid());
    const QString prefix = QStringLiteral("/opt/qnk-install-check");
    ASSERT_NE(CacheValue(QStringLiteral("CMAKE_INSTALL_PREFIX")), prefix);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DESTDIR"), stage.path());
    const ToolRun run = RunTool(cmake, {QStringLiteral("--install"), kBinaryDir, QStringLiteral("--prefix"), prefix}, env);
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
        QStringLiteral("lib/udev/rules.d/70-qnk-device.rules"),
        QStringLiteral("share/applications/qnk.desktop"),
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
    // The installed entry is valid too, and names the icon the theme holds.
    const QString tool = DesktopFileValidate();
    if (!tool.isEmpty()) {
        const ToolRun check = RunTool(tool, {root + QStringLiteral("share/applications/qnk.desktop")});
        EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    }
    QFile entry(root + QStringLiteral("share/applications/qnk.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    EXPECT_TRUE(text.contains("\nIcon=qnk\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nExec=/")) << text.toStdString();
}

}  // namespace
