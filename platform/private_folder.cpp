/*
 * Finds the session runtime folder when only this user can change it, and makes scratch folders
 * inside the first of several candidate folders that accepts one.
 */
#include "platform/private_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace qnk {

namespace {

bool IsPrivateFolder(const QString& path)
{
    struct stat info {};
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    // stat follows symbolic links, so it is the target that must be a directory owned by the
    // effective user with no group or other write bit.
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

QString PrivateRuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return IsPrivateFolder(runtime) ? runtime : QString();
}

std::unique_ptr<QTemporaryDir> MakeScratchFolder(const QStringList& folders, QLatin1String name)
{
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        // QTemporaryDir replaces the trailing XXXXXX with random characters; a failure here moves
        // on to the next folder.
        auto scratch = std::make_unique<QTemporaryDir>(folder + QLatin1Char('/') + name + QLatin1String("-XXXXXX"));
        if (scratch->isValid())
            return scratch;
    }
    return nullptr;
}

}  // namespace qnk
