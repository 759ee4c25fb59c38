// The flows that the feature libraries provide, reached through their registered hooks, and the
// dial panel their factory hook made. Without a hook nothing is changed and nothing is reported as
// done: a file command reports E_FEATURE_MISSING, and without a panel its steps do nothing.
#include <utility>

#include "mainwnd/feature_hooks.h"
#include "mainwnd/main_dlg.h"

namespace {

template <class Hook, class Result, class... Args>
Result CallOr(const Hook& hook, Result fallback, Args&&... args)
{
    return hook ? hook(std::forward<Args>(args)...) : fallback;
}

}  // namespace

QnkResult CQNKDlg::RunDialImportFlow()
{
    return CallOr(RegisteredDialCsvHooks().importFlow, E_FEATURE_MISSING, *this);
}

QnkResult CQNKDlg::RunDialExportFlow()
{
    return CallOr(RegisteredDialCsvHooks().exportFlow, E_FEATURE_MISSING, *this);
}

QnkResult CQNKDlg::RunPrintDialListsFlow()
{
    return CallOr(RegisteredDialPrintHooks().printDialListsFlow, E_FEATURE_MISSING, *this);
}

void CQNKDlg::AddDialTreeItems(int nodeType)
{
    if (m_dialPanel)
        m_dialPanel->AddDialTreeItems(nodeType);
}

void CQNKDlg::SetupDialListColumns()
{
    if (m_dialPanel)
        m_dialPanel->SetupDialListColumns();
}

void CQNKDlg::FillDialList()
{
    if (m_dialPanel)
        m_dialPanel->FillDialList();
}

void CQNKDlg::UpdateDialPanel(int itemData)
{
    if (m_dialPanel)
        m_dialPanel->UpdateDialPanel(itemData);
}

void CQNKDlg::CheckGroupsOfNumber(int number)
{
    if (m_dialPanel)
        m_dialPanel->CheckGroupsOfNumber(number);
}

void CQNKDlg::SetCsvFile(const QString& path, const QString& name)
{
    m_strCsvPath = path;
    m_strCsvName = name;
}

void CQNKDlg::SetDatFile(const QString& path, const QString& name)
{
    m_strDatPath = path;
    m_strDatName = name;
}
