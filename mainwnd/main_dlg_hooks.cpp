// The flows that the feature libraries provide, reached through their registered hooks. Without a
// hook nothing is changed and nothing is reported as done: a file command reports
// E_FEATURE_MISSING, no password is accepted, and a settings-file write that nobody performs
// fails.
#include <utility>

#include "mainwnd/feature_hooks.h"
#include "mainwnd/main_dlg.h"
#include "platform/win_types.h"

namespace {

template <class Hook, class Result, class... Args>
Result CallOr(const Hook& hook, Result fallback, Args&&... args)
{
    return hook ? hook(std::forward<Args>(args)...) : fallback;
}

template <class Hook, class... Args>
void CallIfSet(const Hook& hook, Args&&... args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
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

QnkResult CQNKDlg::RunOpenDatFileFlow()
{
    return CallOr(RegisteredSettingsFileHooks().openFlow, E_FEATURE_MISSING, *this);
}

QnkResult CQNKDlg::RunSaveDatFileFlow()
{
    return CallOr(RegisteredSettingsFileHooks().saveFlow, E_FEATURE_MISSING, *this);
}

QnkResult CQNKDlg::RunSaveDatFileAsFlow()
{
    return CallOr(RegisteredSettingsFileHooks().saveAsFlow, E_FEATURE_MISSING, *this);
}

QnkResult CQNKDlg::WriteDatFile(const QString& path)
{
    return CallOr(RegisteredSettingsFileHooks().writeDatFile, E_WRITE_FILE, *this, path);
}

int CQNKDlg::RunServiceManPasswordDialog()
{
    return CallOr(RegisteredPasswordHooks().serviceManPasswordDialog, int(IDCANCEL), *this);
}

int CQNKDlg::RunChangePasswordDialog()
{
    return CallOr(RegisteredPasswordHooks().changePasswordDialog, int(IDCANCEL), *this);
}

int CQNKDlg::RunAboutBox()
{
    return CallOr(RegisteredAboutHooks().aboutBox, int(IDCANCEL), *this);
}

void CQNKDlg::AddDialTreeItems(int nodeType)
{
    CallIfSet(RegisteredDialPanelHooks().addDialTreeItems, *this, nodeType);
}

void CQNKDlg::SetupDialListColumns()
{
    CallIfSet(RegisteredDialPanelHooks().setupDialListColumns, *this);
}

void CQNKDlg::FillDialList()
{
    CallIfSet(RegisteredDialPanelHooks().fillDialList, *this);
}

void CQNKDlg::UpdateDialPanel(int itemData)
{
    CallIfSet(RegisteredDialPanelHooks().updateDialPanel, *this, itemData);
}

void CQNKDlg::CheckGroupsOfNumber(int number)
{
    CallIfSet(RegisteredDialPanelHooks().checkGroupsOfNumber, *this, number);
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
