/*
 * Hands the key speed page's binding table and text items to its CBoundPage base; the constructor
 * only sets up the template.
 */
#include "pages/machine/key_speed_dlg.h"

#include "pages/machine/key_speed_tables.h"
#include "ui_key_speed_dlg.h"

CKeySpeedDlg::CKeySpeedDlg(QWidget* parent) : CBoundPage(parent), m_ui(std::make_unique<Ui::KeySpeedDlg>())
{
    SetupTemplate(*m_ui);
}

CKeySpeedDlg::~CKeySpeedDlg() = default;

const qnk::BindingTable& CKeySpeedDlg::Bindings() const
{
    return KeySpeedBindings();
}

const DlgTextItem* CKeySpeedDlg::TextItems() const
{
    return g_KeySpeedText;
}
