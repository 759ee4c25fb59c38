// The flows that the feature libraries provide, reached through their registered hooks, and the
// dial panel their factory hook makes. Without a hook nothing is changed and nothing is reported as
// done: a file command reports E_FEATURE_MISSING, and the window holds a panel that does nothing.
#include <memory>
#include <utility>

#include "mainwnd/feature_hooks.h"
#include "mainwnd/main_dlg.h"

namespace {

template <class Hook, class Result, class... Args>
Result CallOr(const Hook& hook, Result fallback, Args&&... args)
{
    return hook ? hook(std::forward<Args>(args)...) : fallback;
}

// The panel of a window whose program has no dial feature: the tree keeps its nodes and their
// pages, and the controls beside it stay empty.
class AbsentDialPanel final : public DialPanel {
public:
    void AddDialTreeItems(int) override {}
    void SetupDialListColumns() override {}
    void FillDialList() override {}
    void UpdateDialPanel(int) override {}
    void CheckGroupsOfNumber(int) override {}
};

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

void CQNKDlg::MakeDialPanel()
{
    if (const auto& makePanel = RegisteredDialPanelHooks().makePanel)
        m_dialPanel = makePanel(*this);
    if (!m_dialPanel)
        m_dialPanel = NoDialPanel();
}

std::unique_ptr<DialPanel> CQNKDlg::NoDialPanel()
{
    return std::make_unique<AbsentDialPanel>();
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
