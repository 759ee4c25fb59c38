#include "platform/widgets/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace qnk {

namespace {

// Qt's file dialog reads its history, places and view from a settings file of its own beside the
// program's (the user scope's "QtProject") and writes them back as it closes, outside the one
// writer every file of the program goes through. The program keeps no dialog state: that scope
// is put where no folder can be (under a device file), so the dialog finds nothing and writes
// nothing. The program's own settings file is named by its path, which this leaves alone.
void KeepNoDialogState()
{
    static const bool kept = [] {
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
        return true;
    }();
    Q_UNUSED(kept);
}

FileDialogChoice RunDialog(FileDialogKind kind, const FileDialogRequest& request)
{
    if (std::optional<FileDialogChoice> scripted = ScriptedFileDialogChoice(kind, request))
        return *scripted;
    if (!CanShowModalDialogs()) {
        qWarning("File dialog without a user interface: %s", qUtf8Printable(request.caption));
        return {};
    }
    KeepNoDialogState();
    QFileDialog dialog(request.owner, request.caption);
    // The same dialog on every desktop, and one that tests can reach as a widget.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (kind == FileDialogKind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(request.defaultSuffix);
    }
    if (!request.filter.isEmpty())
        dialog.setNameFilter(request.filter);
    const QFileInfo start(request.path);
    if (!request.path.isEmpty()) {
        if (start.isDir()) {
            dialog.setDirectory(start.absoluteFilePath());
        } else {
            dialog.setDirectory(start.absolutePath());
            dialog.selectFile(start.fileName());
        }
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return {};
    return {chosen.front(), request.filter.isEmpty() ? QString() : dialog.selectedNameFilter()};
}

}  // namespace

QString FileDialogFilter(const QString& name, const QString& pattern)
{
    if (pattern.isEmpty() || name.contains(QLatin1Char('(') + pattern + QLatin1Char(')')))
        return name;
    return name + QStringLiteral(" (") + pattern + QLatin1Char(')');
}

QString WithDefaultSuffix(const QString& path, const QString& suffix)
{
    if (path.isEmpty() || suffix.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + suffix;
}

QStringList FileDialogFilters(const QString& filter)
{
    return filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
}

QString GetOpenFilePath(const FileDialogRequest& request)
{
    return RunDialog(FileDialogKind::Open, request).path;
}

QString GetSaveFilePath(const FileDialogRequest& request)
{
    return ChooseSaveFile(request).path;
}

FileDialogChoice ChooseSaveFile(const FileDialogRequest& request)
{
    return RunDialog(FileDialogKind::Save, request);
}

__attribute__((weak)) std::optional<FileDialogChoice> ScriptedFileDialogChoice(FileDialogKind, const FileDialogRequest&)
{
    return std::nullopt;
}

}  // namespace qnk
