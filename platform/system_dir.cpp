#include "platform/system_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#include "build_config.h"

namespace qnk {

QString SystemDirectory()
{
    const QString fromEnvironment = qEnvironmentVariable("QNK_SYSTEM_DIR");
    if (!fromEnvironment.isEmpty())
        return QDir::cleanPath(fromEnvironment);
    const QString installed = QString::fromUtf8(build::kDataDir);
    if (!installed.isEmpty() && QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
    // applicationDirPath needs the application object; without one the working directory is
    // the nearest thing to "where the program is".
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

}  // namespace qnk
