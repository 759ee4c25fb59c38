/*
 * Maps a model code to a folder path below the system's writable generic data location; every code
 * without its own case shares the default folder.
 */
#include "app/data_folder.h"

#include <QDir>
#include <QStandardPaths>

QString DataSubPathForModel(std::uint16_t modelCode)
{
    switch (modelCode) {
    case 0x3A51:
        return QStringLiteral("TARVO_P1/RN-QT52");
    case 0x3A62:
        return QStringLiteral("VELDAR OSTRIVE/dremla W71");
    case 0x3A73:
        return QStringLiteral("VELDAR OSTRIVE/dremla W76");
    default:
        return QStringLiteral("VELDAR OSTRIVE/quelvanta 9412MF");
    }
}

QString DataFolderForModel(std::uint16_t modelCode)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Without a data location the result is an empty path rather than a relative one.
    if (base.isEmpty())
        return {};
    return QDir(base).filePath(DataSubPathForModel(modelCode));
}
