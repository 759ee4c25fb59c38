#include "platform/system_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#include "build_config.h"

namespace qnk {

QString InstalledDataDirectory(const QString& programDir)
{
    // QDir::filePath keeps an absolute data folder as it is.
    return QDir::cleanPath(QDir(programDir).filePath(QString::fromUtf8(build::kDataDirFromProgram)));
}

QString SystemDirectory()
{
    const QString fromEnvironment = qEnvironmentVariable("QNK_SYSTEM_DIR");
    if (!fromEnvironment.isEmpty())
        return QDir::cleanPath(fromEnvironment);
    // applicationDirPath needs the application object; without one the working directory is
    // the nearest thing to "where the program is".
    const QString programDir =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    const QString installed = InstalledDataDirectory(programDir);
    if (QFileInfo(installed).isDir())
        return installed;
    return QDir::cleanPath(programDir);
}

}  // namespace qnk
