#include "mainwnd/dat_file_commands.h"

#include <QFileInfo>

#include "app/data_folder.h"
#include "app/file_dialog_pause.h"
#include "app/path_helpers.h"
#include "app/wait_cursor.h"
#include "core/app.h"
#include "core/text_table.h"
#include "device/dat_file.h"
#include "device/link_protocol.h"
#include "mainwnd/file_flow_host.h"
#include "mainwnd/main_item_dlg.h"
#include "platform/widgets/file_dialog.h"
#include "platform/win_types.h"

namespace {

const QString kDatPathValue = QStringLiteral("DatFilePath");
const QString kDatNameValue = QStringLiteral("DatFileName");

qnk::FileDialogRequest DatDialogRequest(FileFlowHost& host)
{
    qnk::FileDialogRequest request;
    request.owner = &host.FlowWindow();
    request.path = DatDialogStartPath(theApp.m_wModelCode);
    request.filter = qnk::FileDialogFilter(QStringLiteral("DAT(*.DAT)"), QStringLiteral("*.DAT"));
    return request;
}

// The window now shows this file: its paths, the registry values, the caption and the state bit.
void TakeFileAsCurrent(FileFlowHost& host, const QString& path)
{
    host.SetDatFile(path, GetFileNamePart(path));
    theApp.m_registry.WriteString(host.DatPath(), kDatPathValue, RegistryValueType::String);
    theApp.m_registry.WriteString(host.DatName(), kDatNameValue, RegistryValueType::String);
    host.SetCaption(StringByKey(QStringLiteral("STR_CAPTION")) + QLatin1Char(' ') + host.DatName());
    theApp.m_dwState |= STATE_DAT_DATA;
}

// False (and the report posted) when the current page holds a value it cannot store.
bool StoreCurrentPageOrReport(FileFlowHost& host)
{
    QWidget* failing = nullptr;
    const QnkResult stored = host.StoreCurrentPage(&failing);
    if (stored == QNK_OK)
        return true;
    host.PostReportError(stored, failing);
    return false;
}

QnkResult SaveThroughDialog(FileFlowHost& host)
{
    qnk::FileDialogRequest request = DatDialogRequest(host);
    request.defaultSuffix = QStringLiteral("Dat");
    const QString chosen = PausedSaveFilePath(request);
    if (chosen.isEmpty())
        return QNK_OK;
    // The dialog added ".Dat" to a name typed without a suffix before it asked about replacing:
    // the file it confirmed is the file written, under any name the user gave it.
    const QnkResult result = WriteWindowDatFile(host, chosen);
    if (result == QNK_OK)
        TakeFileAsCurrent(host, chosen);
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

QnkResult OpenDatFileFlow(FileFlowHost& host)
{
    if ((theApp.m_dwState & STATE_SERVICE_MAN) == 0)
        return QNK_OK;
    if ((theApp.m_dwState & STATE_ANY_DATA) &&
        theApp.ShowCodedMessage(Q_OPEN_USE_FILE_DATA, &host.FlowWindow(), MB_OKCANCEL) != IDOK)
        return QNK_OK;
    const QString path = PausedOpenFilePath(DatDialogRequest(host));
    if (path.isEmpty())
        return QNK_OK;
    WaitCursor wait;
    const QnkResult result = LoadDatFile(path, theApp.m_wModelCode, host.Dials());
    if (result != QNK_OK)
        return result;
    // The file carries this build's model code, one of the known models when the build is.
    if (IsKnownModel(theApp.m_wModelCode))
        theApp.m_bKnownModel = 1;
    host.ShowReplacedData(ReplacedData::DatOpen);
    TakeFileAsCurrent(host, path);
    return QNK_OK;
}

QnkResult SaveDatFileFlow(FileFlowHost& host)
{
    if ((theApp.m_dwState & STATE_SERVICE_MAN) == 0)
        return QNK_OK;
    if (!StoreCurrentPageOrReport(host))
        return QNK_OK;
    // A file opened or saved before is written again where it is, without a dialog.
    if (theApp.m_dwState & STATE_DAT_DATA)
        return WriteWindowDatFile(host, host.DatPath());
    return SaveThroughDialog(host);
}

QnkResult SaveDatFileAsFlow(FileFlowHost& host)
{
    if ((theApp.m_dwState & STATE_SERVICE_MAN) == 0)
        return QNK_OK;
    if (!StoreCurrentPageOrReport(host))
        return QNK_OK;
    return SaveThroughDialog(host);
}

QnkResult WriteWindowDatFile(FileFlowHost& host, const QString& path)
{
    host.PageHost().StoreAllPages();
    return SaveDatFile(path, theApp.m_wModelCode, host.Dials(), host.TrayFlags());
}
