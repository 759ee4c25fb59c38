/*
 * Registers the main window's feature hooks: the settings-file flows, and password and about
 * callbacks that each build their dialog over the given parent and return its modal result.
 */
#include "mainwnd/main_window_features.h"

#include "app/modal_scope.h"
#include "mainwnd/change_pass_dlg.h"
#include "mainwnd/feature_hooks.h"
#include "mainwnd/pass_dlg.h"
#include "mainwnd/settings_file.h"
#include "mainwnd/version_dlg.h"

namespace {

// Each instantiation is a plain function of the parent, so it fits a hook field directly; the
// dialog lives only for the modal run.
template <class Dialog>
int RunDialogOver(QWidget& parent)
{
    Dialog dialog(&parent);
    return qnk::RunModal(dialog);
}

}  // namespace

void RegisterMainWindowFeatures()
{
    RegisterSettingsFileFlows();
    PasswordHooks passwords;
    passwords.serviceManPasswordDialog = RunDialogOver<CPassDlg>;
    passwords.changePasswordDialog = RunDialogOver<CChangePassDlg>;
    RegisterPasswordHooks(std::move(passwords));
    AboutHooks about;
    about.aboutBox = RunDialogOver<CVersionDlg>;
    RegisterAboutHooks(std::move(about));
}
