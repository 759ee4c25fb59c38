#include "mainwnd/main_dlg.h"

#include "core/app.h"
#include "core/text_table.h"

CQNKDlg::CQNKDlg(QWidget* parent) : QDialog(parent)
{
    SetTextByKey(this, QStringLiteral("STR_CAPTION"), 0);
}

CQNKDlg::~CQNKDlg() = default;

void RunMainDialog()
{
    CQNKDlg dlg;
    theApp.m_pMainWnd = &dlg;
    theApp.m_pModalWnd = &dlg;
    dlg.exec();
    theApp.m_pMainWnd = nullptr;
    theApp.m_pModalWnd = nullptr;
}
