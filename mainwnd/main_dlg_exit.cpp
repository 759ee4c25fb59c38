// The exit sequence, shared by the close box and the Exit command: offer to keep the data (write
// the settings file again, or upload), disconnect, and end. A failed save or upload keeps the
// program running with its data, so nothing the user did is lost without a word.
#include "core/app.h"
#include "mainwnd/main_dlg.h"
#include "model/window_tables.h"
#include "platform/win_types.h"

void CQNKDlg::OnCancel()
{
    // The close box and Esc come here without the message map's command guard.
    if (!m_linkCommands.CommandRunning())
        RunExitSequence(false);
}

void CQNKDlg::OnAppExit()
{
    RunExitSequence(true);
}

void CQNKDlg::RunExitSequence(bool byExitCommand)
{
    theApp.SetClosing(1);
    const std::uint32_t state = theApp.m_dwState;
    const bool datData = (state & STATE_DAT_DATA) != 0;
    const bool linkData = (state & (STATE_CSV_DATA | STATE_DEVICE_DATA)) != 0;
    int answer = IDNO;
    if (datData)
        answer = theApp.ShowCodedMessage(Q_TERMINATION_SAVE, this, MB_YESNOCANCEL, m_strDatPath);
    else if (linkData && m_link.IsConnected())
        answer = theApp.ShowCodedMessage(Q_TERMINATION_UPDATE, this, MB_YESNOCANCEL);
    if (answer != IDYES && answer != IDNO) {
        theApp.SetClosing(0);
        return;
    }

    QnkResult result = QNK_OK;
    if (answer == IDYES) {
        QWidget* failing = nullptr;
        const QnkResult stored = StoreCurrentPage(&failing);
        if (stored != QNK_OK) {
            PostReportError(stored, failing);
            theApp.SetClosing(0);
            return;
        }
        if (datData) {
            result = m_strDatPath.isEmpty() ? E_NO_SETTINGS_FILE_NAME : WriteDatFile(m_strDatPath);
        } else if (linkData) {
            result = m_linkCommands.Upload([this] { m_pageHost.StoreAllPages(); });
        }
    }
    if (result != QNK_OK) {
        // The data was not kept: the program stays open with it (a later exit asks again).
        theApp.SetClosing(0);
        ShowResult(result);
        return;
    }

    // A device that would not end its session is not worth a word now that the program ends;
    // one that is gone has been reported by the link already.
    if (m_link.IsConnected())
        m_linkCommands.Disconnect();
    FreeButtonImages();
    // m_bClosing stays set: the program is ending.
    if (byExitCommand)
        PostQuit();
    else
        EndDialog(IDCANCEL);
}
