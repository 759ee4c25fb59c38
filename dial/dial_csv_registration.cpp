// The main window's dial import and export commands: the question, the file dialog, the CSV job
// on the link's four lists, the file remembered in the registry, and the window rebuilt after an
// import. The window shows the result code.
#include <QDir>
#include <QFileInfo>
#include <QTreeWidget>

#include "app/data_folder.h"
#include "app/page_helpers.h"
#include "app/path_helpers.h"
#include "core/app.h"
#include "core/text_table.h"
#include "dial/dial_csv_file.h"
#include "dial/dial_feature_registration.h"
#include "mainwnd/feature_hooks.h"
#include "mainwnd/main_dlg.h"
#include "platform/file_dialog.h"
#include "platform/win_types.h"

namespace {

constexpr QLatin1String kCsvPathValue("CsvFilePath");
constexpr QLatin1String kCsvNameValue("CsvFileName");

// Where the file dialogs start: the file used last when it still exists, else a new file in the
// model's data folder.
void SetUpCsvPath(CQNKDlg& window)
{
    QString path;
    QString name;
    theApp.m_registry.ReadString(kCsvPathValue, path, QString(), RegistryValueType::String);
    theApp.m_registry.ReadString(kCsvNameValue, name, QString(), RegistryValueType::String);
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        window.m_strCsvPath = path;
        window.m_strCsvName = name;
        return;
    }
    const QString folder = DataFolderForModel(theApp.m_wModelCode);
    if (folder.isEmpty())
        return;  // no data folder: the dialog starts where the window's paths say
    CreateDirectoryPath(folder);
    window.m_strCsvName = QStringLiteral("NewFile.csv");
    window.m_strCsvPath = folder + QLatin1Char('/') + window.m_strCsvName;
}

void RememberCsvPath(CQNKDlg& window, const QString& path)
{
    window.m_strCsvPath = path;
    window.m_strCsvName = GetFileNamePart(path);
    theApp.m_registry.WriteString(window.m_strCsvPath, kCsvPathValue, RegistryValueType::String);
    theApp.m_registry.WriteString(window.m_strCsvName, kCsvNameValue, RegistryValueType::String);
}

// While a file dialog is open the sense thread does not poll and F1 opens no help.
class FileDialogPause {
public:
    FileDialogPause() : m_sensePaused(theApp.GetSensePaused()), m_helpEnabled(theApp.m_bHelpEnabled)
    {
        theApp.SetSensePaused(1);
        theApp.m_bHelpEnabled = 0;
    }
    ~FileDialogPause()
    {
        theApp.SetSensePaused(m_sensePaused);
        theApp.m_bHelpEnabled = m_helpEnabled;
    }
    FileDialogPause(const FileDialogPause&) = delete;
    FileDialogPause& operator=(const FileDialogPause&) = delete;

private:
    int m_sensePaused;
    int m_helpEnabled;
};

qnk::FileDialogRequest CsvFileRequest(CQNKDlg& window, const char* captionKey)
{
    qnk::FileDialogRequest request;
    request.owner = &window;
    request.caption = StringByKey(QString::fromLatin1(captionKey));
    request.path = window.m_strCsvPath;
    request.filter = qnk::FileDialogFilter(QStringLiteral("CSV"), QStringLiteral("*.csv"));
    return request;
}

// The window after its lists were replaced: no page, the tree built again from the lists, the
// root selected. The pages keep what they show.
void ShowImportedLists(CQNKDlg& window)
{
    window.ResetCurrentPageScroll();
    theApp.m_nCurPageType = 0;
    theApp.m_nLastTreeItem = 0;
    window.ClearTreeSelection();
    window.ShowCurrentPage();
    theApp.m_dwState |= STATE_CSV_DATA;
    if (window.m_pGroupList)
        FillGroupCheckList(window.m_pGroupList);
    window.RebuildTree();
    window.PageHost().ShowCurrentPage();
    window.UpdateControlVisibility();
    window.RecalcLayout();
    window.UpdateMenuAndToolbar();
    window.update();
    window.SelectTreeRoot();
}

QnkResult ImportFlow(CQNKDlg& window)
{
    QWidget* failing = nullptr;
    const QnkResult stored = window.StoreCurrentPage(&failing);
    if (stored != QNK_OK) {
        window.PostReportError(stored, failing);
        return QNK_OK;
    }
    if ((theApp.m_dwState & STATE_ANY_DATA) && theApp.ShowCodedMessage(Q_USE_FILE_DATA, &window, MB_OKCANCEL) != IDOK)
        return QNK_OK;
    SetUpCsvPath(window);
    QString path;
    {
        FileDialogPause pause;
        path = qnk::GetOpenFilePath(CsvFileRequest(window, "STR_DLG_DIALIMPORT"));
    }
    if (path.isEmpty())
        return QNK_OK;
    CDialCsvFile job(window.m_link.Dials(), theApp.m_dwVariantMask);
    const QnkResult result = job.Execute(path, DIAL_CSV_IMPORT);
    if (result != QNK_OK)
        return result;
    RememberCsvPath(window, job.Path());
    ShowImportedLists(window);
    return QNK_OK;
}

QnkResult ExportFlow(CQNKDlg& window)
{
    SetUpCsvPath(window);
    qnk::FileDialogRequest request = CsvFileRequest(window, "STR_DLG_DIALEXPORT");
    request.defaultSuffix = QStringLiteral("csv");
    QString path;
    {
        FileDialogPause pause;
        path = qnk::GetSaveFilePath(request);
    }
    if (path.isEmpty())
        return QNK_OK;
    CDialCsvFile job(window.m_link.Dials(), theApp.m_dwVariantMask);
    const QnkResult result = job.Execute(path, DIAL_CSV_EXPORT);
    if (result == E_CSV_ENTRY_NOT_KEPT) {
        // The message names the entry, so the window does not show the bare code.
        theApp.ShowCodedMessage(result, &window, MB_OK, job.RefusedEntry());
        return QNK_OK;
    }
    if (result == QNK_OK)
        RememberCsvPath(window, job.Path());
    return result;
}

}  // namespace

void RegisterDialCsvFeature()
{
    RegisterDialCsvHooks({ImportFlow, ExportFlow});
}
