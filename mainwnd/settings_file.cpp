#include "mainwnd/settings_file.h"

#include <QFileInfo>

#include "app/data_folder.h"
#include "app/file_dialog_pause.h"
#include "app/page_helpers.h"
#include "app/path_helpers.h"
#include "app/wait_cursor.h"
#include "core/app.h"
#include "core/text_table.h"
#include "mainwnd/dat_file.h"
#include "mainwnd/feature_hooks.h"
#include "mainwnd/main_dlg.h"
#include "mainwnd/tree_page.h"
#include "model/page_types.h"
#include "platform/file_dialog.h"
#include "platform/win_types.h"

namespace {

const QString kDatPathValue = QStringLiteral("DatFilePath");
const QString kDatNameValue = QStringLiteral("DatFileName");

qnk::FileDialogRequest DatDialogRequest(CQNKDlg& window)
{
    qnk::FileDialogRequest request;
    request.owner = &window;
    request.path = DatDialogStartPath(theApp.m_wModelCode);
    request.filter = qnk::FileDialogFilter(QStringLiteral("DAT(*.DAT)"), QStringLiteral("*.DAT"));
    return request;
}

// The window now shows this file: its paths, the registry values, the caption and the state bit.
void TakeFileAsCurrent(CQNKDlg& window, const QString& path)
{
    window.m_strDatPath = path;
    window.m_strDatName = GetFileNamePart(path);
    theApp.m_registry.WriteString(window.m_strDatPath, kDatPathValue, RegistryValueType::String);
    theApp.m_registry.WriteString(window.m_strDatName, kDatNameValue, RegistryValueType::String);
    window.setWindowTitle(StringByKey(QStringLiteral("STR_CAPTION")) + QLatin1Char(' ') + window.m_strDatName);
    theApp.m_dwState |= STATE_DAT_DATA;
}

// After the file's settings and lists went in: every page loaded again and the window rebuilt
// around them, the tree's root selected.
void ShowOpenedData(CQNKDlg& window)
{
    CMainItemDlg& host = window.PageHost();
    host.LoadAllPages();
    theApp.m_dwState |= STATE_DAT_DATA;
    window.ResetCurrentPageScroll();
    theApp.m_nCurPageType = 0;
    theApp.m_nLastTreeItem = 0;
    window.ClearTreeSelection();
    window.ShowCurrentPage();
    if (window.m_pGroupList)
        FillGroupCheckList(window.m_pGroupList);
    host.ShowCurrentPage();
    window.RebuildTree();
    window.UpdateControlVisibility();
    window.RecalcLayout();
    window.UpdateMenuAndToolbar();
    window.update();
    // Its paper-size rows depend on the fax country the file has just brought.
    if (CTreePage* paper = host.PageOfType(PAGE_TYPE_PAPER))
        paper->Relayout();
    window.SelectTreeRoot();
}

// False (and the report posted) when the current page holds a value it cannot store.
bool StoreCurrentPageOrReport(CQNKDlg& window)
{
    QWidget* failing = nullptr;
    const QnkResult stored = window.StoreCurrentPage(&failing);
    if (stored == QNK_OK)
        return true;
    window.PostReportError(stored, failing);
    return false;
}

QnkResult SaveThroughDialog(CQNKDlg& window)
{
    qnk::FileDialogRequest request = DatDialogRequest(window);
    request.defaultSuffix = QStringLiteral("Dat");
    QString chosen;
    {
        FileDialogPause pause;
        chosen = qnk::GetSaveFilePath(request);
    }
    if (chosen.isEmpty())
        return QNK_OK;
    // The dialog added ".Dat" to a name typed without a suffix before it asked about replacing:
    // the file it confirmed is the file written, under any name the user gave it.
    const QnkResult result = WriteWindowDatFile(window, chosen);
    if (result == QNK_OK)
        TakeFileAsCurrent(window, chosen);
    return result;
}

}  // namespace

QString DatDialogStartPath(std::uint16_t modelCode)
{
    QString path;
    theApp.m_registry.ReadString(kDatPathValue, path, QString(), RegistryValueType::String);
    if (!path.isEmpty() && QFileInfo(path).isFile())
        return path;
    const QString folder = DataFolderForModel(modelCode);
    if (folder.isEmpty())
        return QStringLiteral("NewFile.Dat");
    CreateDirectoryPath(folder);
    return folder + QStringLiteral("/NewFile.Dat");
}

QnkResult OpenDatFileFlow(CQNKDlg& window)
{
    if ((theApp.m_dwState & STATE_SERVICE_MAN) == 0)
        return QNK_OK;
    if ((theApp.m_dwState & STATE_ANY_DATA) &&
        theApp.ShowCodedMessage(Q_OPEN_USE_FILE_DATA, &window, MB_OKCANCEL) != IDOK)
        return QNK_OK;
    QString path;
    {
        FileDialogPause pause;
        path = qnk::GetOpenFilePath(DatDialogRequest(window));
    }
    if (path.isEmpty())
        return QNK_OK;
    WaitCursor wait;
    const QnkResult result = LoadDatFile(path, theApp.m_wModelCode, window.m_link.Dials());
    if (result != QNK_OK)
        return result;
    // The file carries this build's model code, one of the known models when the build is.
    if (theApp.m_wModelCode == 0x3A51 || theApp.m_wModelCode == 0x3A62 || theApp.m_wModelCode == 0x3A73)
        theApp.m_bKnownModel = 1;
    ShowOpenedData(window);
    TakeFileAsCurrent(window, path);
    return QNK_OK;
}

QnkResult SaveDatFileFlow(CQNKDlg& window)
{
    if ((theApp.m_dwState & STATE_SERVICE_MAN) == 0)
        return QNK_OK;
    if (!StoreCurrentPageOrReport(window))
        return QNK_OK;
    // A file opened or saved before is written again where it is, without a dialog.
    if (theApp.m_dwState & STATE_DAT_DATA)
        return WriteWindowDatFile(window, window.m_strDatPath);
    return SaveThroughDialog(window);
}

QnkResult SaveDatFileAsFlow(CQNKDlg& window)
{
    if ((theApp.m_dwState & STATE_SERVICE_MAN) == 0)
        return QNK_OK;
    if (!StoreCurrentPageOrReport(window))
        return QNK_OK;
    return SaveThroughDialog(window);
}

QnkResult WriteWindowDatFile(CQNKDlg& window, const QString& path)
{
    window.PageHost().StoreAllPages();
    const LinkTrayFlags trays{window.m_link.m_bHasTray2, window.m_link.m_bHasTray3};
    return SaveDatFile(path, theApp.m_wModelCode, window.m_link.Dials(), trays);
}

void RegisterSettingsFileFlows()
{
    SettingsFileHooks hooks;
    hooks.openFlow = OpenDatFileFlow;
    hooks.saveFlow = SaveDatFileFlow;
    hooks.saveAsFlow = SaveDatFileAsFlow;
    hooks.writeDatFile = WriteWindowDatFile;
    RegisterSettingsFileHooks(std::move(hooks));
}
