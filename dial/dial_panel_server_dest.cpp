// The scan-to-server destinations of the panel: the editor hands out the accepted entry, which
// the rules sort into the list.
#include "app/modal_scope.h"
#include "dial/dial_panel.h"
#include "dial/sd_ftp_sub_regist_dlg.h"
#include "mainwnd/main_dlg.h"
#include "platform/win_types.h"

bool CDialPanel::RunServerDestEditor(int number)
{
    CSdFtpSubRegistDlg dlg(&m_window, m_window.m_link.Dials(), number);
    if (qnk::RunModal(dlg) != IDOK)
        return false;
    CServerDestEntry entry = dlg.entry();
    entry.m_nNumber = number;
    Rules().StoreServerDest(entry);
    return true;
}
