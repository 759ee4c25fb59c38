// The main window's test seams (mainwnd/main_dlg.h, feature_hooks.h, tree_page_registry.h,
// pass_dlg.h, version_dlg.h); only tests link this.
#include "mainwnd/feature_hooks.h"
#include "mainwnd/main_dlg.h"
#include "mainwnd/main_dlg_overrides.h"
#include "mainwnd/pass_dlg.h"
#include "mainwnd/tree_page_registry.h"
#include "mainwnd/version_dlg.h"

void CQNKDlg::SetHelpOpenerForTest(HelpOpener opener)
{
    // The opener goes into the override slot, which takes the place of the usual help opener.
    HelpOpenerOverride() = std::move(opener);
}

void CQNKDlg::SetScreenDpiForTest(int dpiX, int dpiY)
{
    // Both axes are set together; the overrides stand for later reads until another call sets
    // them.
    g_screenDpiXOverride = dpiX;
    g_screenDpiYOverride = dpiY;
}

void ClearFeatureHooksForTest()
{
    // Registering an empty set of hooks for each feature leaves none installed.
    RegisterDialPanelHooks({});
    RegisterDialCsvHooks({});
    RegisterDialPrintHooks({});
}

void ClearTreePageFactoriesForTest()
{
    // The links go with the factories, so the next test registers both afresh.
    RegisteredTreePageFactories().clear();
    RegisteredTreePageLinks().clear();
}

double CPassDlg::RatioForTest() const
{
    return m_dRatio;
}

double CVersionDlg::RatioForTest() const
{
    return m_dRatio;
}
