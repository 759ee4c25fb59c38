#include "pages/machine/lcd_contrast_dlg.h"

#include "pages/machine/lcd_contrast_tables.h"
#include "ui_lcd_contrast_dlg.h"

// The slider's keys already run the Win32 "down is left" way: Up and Right raise the position,
// Down and Left lower it.
CLCDCostractDlg::CLCDCostractDlg(QWidget* parent)
    : CBoundPage(parent), m_ui(std::make_unique<Ui::LcdContrastDlg>())
{
    SetupTemplate(*m_ui);
}

CLCDCostractDlg::~CLCDCostractDlg() = default;

const qnk::BindingTable& CLCDCostractDlg::Bindings() const
{
    return LcdContrastBindings();
}

const DlgTextItem* CLCDCostractDlg::TextItems() const
{
    return g_LcdContrastText;
}
