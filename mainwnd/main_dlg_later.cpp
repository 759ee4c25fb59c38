// The flows that other parts of the program take over, wired to their commands already: each
// does nothing yet and returns 0 (the service-man password dialog: not accepted).
#include "mainwnd/main_dlg.h"
#include "platform/win_types.h"

// CSV import (CDialCsvFile, kind 1) with its page store, question and file dialog.
QnkResult CQNKDlg::RunDialImportFlow() { return QNK_OK; }

// CSV export (CDialCsvFile, kind 2) with its file dialog.
QnkResult CQNKDlg::RunDialExportFlow() { return QNK_OK; }

// The print selection dialog (CSelectPriItemDlg) and the list printing job (CDialListPrinter),
// after the printer refusal check of OnFilePrint.
QnkResult CQNKDlg::RunPrintDialListsFlow() { return QNK_OK; }

// Settings file open, save and save as.
QnkResult CQNKDlg::RunOpenDatFileFlow() { return QNK_OK; }
QnkResult CQNKDlg::RunSaveDatFileFlow() { return QNK_OK; }
QnkResult CQNKDlg::RunSaveDatFileAsFlow() { return QNK_OK; }
QnkResult CQNKDlg::WriteDatFile(const QString&) { return QNK_OK; }

// The service-man password dialog (CPassDlg) and the password change (CChangePassDlg).
int CQNKDlg::RunServiceManPasswordDialog() { return IDCANCEL; }
int CQNKDlg::RunChangePasswordDialog() { return 0; }

// The about box (CVersionDlg).
int CQNKDlg::RunAboutBox() { return 0; }

// The dial panel: the dial sub-items of the tree, the dial list, the panel's state and the group
// check marks of a number.
void CQNKDlg::AddDialTreeItems(int) {}
void CQNKDlg::SetupDialListColumns() {}
void CQNKDlg::FillDialList() {}
void CQNKDlg::UpdateDialPanel(int) {}
void CQNKDlg::CheckGroupsOfNumber(int) {}
