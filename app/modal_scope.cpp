/*
 * Saves theApp.m_pModalWnd on construction, points it at the dialog, and restores the saved value
 * on destruction.
 */
#include "app/modal_scope.h"

#include "core/app.h"
#include "platform/widgets/dialog_base.h"

namespace qnk {

ModalScope::ModalScope(QWidget* dialog) : m_previous(theApp.m_pModalWnd)
{
    theApp.m_pModalWnd = dialog;
}

ModalScope::~ModalScope()
{
    theApp.m_pModalWnd = m_previous;
}

int RunModal(DialogBase& dialog)
{
    ModalScope scope(&dialog);
    return dialog.DoModal();
}

}  // namespace qnk
