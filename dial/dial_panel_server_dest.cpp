// The scan-to-server destinations of the panel: the editor hands out the accepted entry, which
// the rules sort into the list.
#include "app/modal_scope.h"
#include "dial/dial_panel.h"
#include "dial/sd_ftp_sub_regist_dlg.h"
#include "mainwnd/dial_panel_host.h"
#include "mainwnd/main_dlg_ids.h"
#include "platform/win_types.h"

bool CDialPanel::RunServerDestEditor(int number)
{
    CSdFtpSubRegistDlg dlg(&m_host.PanelWindow(), m_host.Dials(), number);
    if (qnk::RunModal(dlg) != IDOK)
        return false;
    CServerDestEntry entry = dlg.entry();
    entry.m_nNumber = number;
    Rules().StoreServerDest(entry);
    return true;
}
