// The main window's dial import and export commands: the question, the file dialog, the CSV job
// on the link's four lists, the file remembered in the registry; after an import the window shows
// the new lists. The window shows the result code.
#include <QDir>
#include <QFileInfo>

#include "app/data_folder.h"
#include "app/file_dialog_pause.h"
#include "app/path_helpers.h"
#include "core/app.h"
#include "core/text_table.h"
#include "dial/dial_csv_file.h"
#include "dial/dial_feature_registration.h"
#include "mainwnd/feature_hooks.h"
#include "mainwnd/file_flow_host.h"
#include "platform/widgets/file_dialog.h"
#include "platform/win_types.h"

namespace {

constexpr QLatin1String kCsvPathValue("CsvFilePath");
constexpr QLatin1String kCsvNameValue("CsvFileName");

// Where the file dialogs start: the file used last when it still exists, else a new file in the
// model's data folder.
void SetUpCsvPath(FileFlowHost& host)
{
    QString path;
    QString name;
    theApp.m_registry.ReadString(kCsvPathValue, path, QString(), RegistryValueType::String);
    theApp.m_registry.ReadString(kCsvNameValue, name, QString(), RegistryValueType::String);
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        host.SetCsvFile(path, name);
        return;
    }
    const QString folder = DataFolderForModel(theApp.m_wModelCode);
    if (folder.isEmpty())
        return;  // no data folder: the dialog starts where the window's paths say
    CreateDirectoryPath(folder);
    const QString newName = QStringLiteral("NewFile.csv");
    host.SetCsvFile(folder + QLatin1Char('/') + newName, newName);
}

void RememberCsvPath(FileFlowHost& host, const QString& path)
{
    host.SetCsvFile(path, GetFileNamePart(path));
    theApp.m_registry.WriteString(host.CsvPath(), kCsvPathValue, RegistryValueType::String);
    theApp.m_registry.WriteString(host.CsvName(), kCsvNameValue, RegistryValueType::String);
}

qnk::FileDialogRequest CsvFileRequest(FileFlowHost& host, const char* captionKey)
{
    qnk::FileDialogRequest request;
    request.owner = &host.FlowWindow();
    request.caption = StringByKey(QString::fromLatin1(captionKey));
    request.path = host.CsvPath();
    request.filter = qnk::FileDialogFilter(QStringLiteral("CSV"), QStringLiteral("*.csv"));
    return request;
}

QnkResult ImportFlow(FileFlowHost& host)
{
    QWidget* failing = nullptr;
    const QnkResult stored = host.StoreCurrentPage(&failing);
    if (stored != QNK_OK) {
        host.PostReportError(stored, failing);
        return QNK_OK;
    }
    if ((theApp.m_dwState & STATE_ANY_DATA) && theApp.ShowCodedMessage(Q_USE_FILE_DATA, &host.FlowWindow(), MB_OKCANCEL) != IDOK)
        return QNK_OK;
    SetUpCsvPath(host);
    const QString path = PausedOpenFilePath(CsvFileRequest(host, "STR_DLG_DIALIMPORT"));
    if (path.isEmpty())
        return QNK_OK;
    CDialCsvFile job(host.Dials(), theApp.m_dwVariantMask);
    const QnkResult result = job.Execute(path, DIAL_CSV_IMPORT);
    if (result != QNK_OK)
        return result;
    RememberCsvPath(host, job.Path());
    host.ShowReplacedData(ReplacedData::CsvImport);
    return QNK_OK;
}

QnkResult ExportFlow(FileFlowHost& host)
{
    SetUpCsvPath(host);
    qnk::FileDialogRequest request = CsvFileRequest(host, "STR_DLG_DIALEXPORT");
    request.defaultSuffix = QStringLiteral("csv");
    const QString path = PausedSaveFilePath(request);
    if (path.isEmpty())
        return QNK_OK;
    CDialCsvFile job(host.Dials(), theApp.m_dwVariantMask);
    const QnkResult result = job.Execute(path, DIAL_CSV_EXPORT);
    if (result != QNK_OK)
        return result;
    RememberCsvPath(host, job.Path());
    // The file is written; the entries it cannot hold as they are get named, so the window
    // does not show a bare code.
    if (!job.NotKeptEntries().empty())
        theApp.ShowCodedMessage(E_CSV_ENTRY_NOT_KEPT, &host.FlowWindow(), MB_OK, DialEntryWindowNames(job.NotKeptEntries()));
    return QNK_OK;
}

}  // namespace

void RegisterDialCsvFeature()
{
    RegisterDialCsvHooks({ImportFlow, ExportFlow});
}
