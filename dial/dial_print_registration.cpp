#include "dial/dial_feature_registration.h"

#include "app/modal_scope.h"
#include "core/app.h"
#include "dial/dial_list_printer.h"
#include "dial/select_pri_item_dlg.h"
#include "mainwnd/feature_hooks.h"
#include "mainwnd/file_flow_host.h"
#include "platform/win_types.h"

namespace {

// The print command after the main window's check of the printers: the lists to print, then the
// printer and the job. Its failure code is shown by the main window, except a job the print
// system refused with a reason: that is shown here, with the reason.
QnkResult PrintDialListsFlow(FileFlowHost& host)
{
    CSelectPriItemDlg selection(&host.FlowWindow());
    if (qnk::RunModal(selection) != IDOK)
        return QNK_OK;
    CDialListPrinter printer(host.Dials());
    const QnkResult result = printer.Print(&host.FlowWindow());
    if (result != E_PRINT_FAILED || printer.FailureReason().isEmpty())
        return result;
    theApp.ShowCodedMessage(result, &host.FlowWindow(), MB_OK, QString(), printer.FailureReason());
    return LINK_E_REPORTED;
}

}  // namespace

void RegisterDialPrintFeature()
{
    RegisterDialPrintHooks({PrintDialListsFlow});
}
