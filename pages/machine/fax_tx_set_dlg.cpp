/*
 * Ties the fax transmission page to its binding table and text items; UpdateHeaderRow runs after
 * every load and shows the header box only where the switch block has the header option.
 */
#include "pages/machine/fax_tx_set_dlg.h"

#include "core/app.h"
#include "pages/machine/fax_tx_set_tables.h"
#include "ui_fax_tx_set_dlg.h"

CFaxTxSetDlg::CFaxTxSetDlg(QWidget* parent) : CBoundPage(parent), m_ui(std::make_unique<Ui::FaxTxSetDlg>())
{
    SetupTemplate(*m_ui);
}

CFaxTxSetDlg::~CFaxTxSetDlg() = default;

const qnk::BindingTable& CFaxTxSetDlg::Bindings() const
{
    return FaxTxSetBindings();
}

qnk::TextPolicy CFaxTxSetDlg::PageTextPolicy() const
{
    return qnk::TextPolicy{.noMaskColumn = true};
}

const DlgTextItem* CFaxTxSetDlg::TextItems() const
{
    return g_FaxTxSetTextItems;
}

void CFaxTxSetDlg::UpdateHeaderRow()
{
    // A null switch block counts as no option, which hides the box.
    const bool offered = HasFaxHeaderOption(theApp.m_abySwitch);
    Controls().Show(IDC_FTO_HEADER, offered);
    Controls().Enable(IDC_FTO_HEADER, offered);
}
