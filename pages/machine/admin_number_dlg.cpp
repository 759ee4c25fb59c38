/*
 * Ties the admin number page to its binding and text tables. At initialisation it gives both
 * number edits the digit-only, six-character typing rule.
 */
#include "pages/machine/admin_number_dlg.h"

#include "app/edit_rule.h"
#include "app/input_check.h"
#include "app/my_edit.h"
#include "pages/machine/admin_number_tables.h"
#include "ui_admin_number_dlg.h"

CAddminMode::CAddminMode(QWidget* parent) : CBoundPage(parent), m_ui(std::make_unique<Ui::AdminNumberDlg>())
{
    SetupTemplate(*m_ui);
}

CAddminMode::~CAddminMode() = default;

const qnk::BindingTable& CAddminMode::Bindings() const
{
    return AdminNumberBindings();
}

const DlgTextItem* CAddminMode::TextItems() const
{
    return g_AdminNumberText;
}

void CAddminMode::InitPageControls()
{
    // The typing rule only limits what is typed; the six-digit length itself is checked by the
    // bindings when the page is validated.
    for (const int id : {IDC_AN_ADMIN_NO, IDC_AN_USER_NO})
        qnk::ApplyEditRule(*this, {id, kAdminNumberDigits, kAdminNumberInputType});
}
