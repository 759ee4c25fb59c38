#pragma once
// The LCD contrast page: one slider from lighter to darker. Moving it changes nothing until the
// page is stored; the rows a variant does not have are hidden and disabled.
#include <memory>

#include "pages/binding/bound_page.h"

namespace Ui {
class LcdContrastDlg;
}

class CLCDCostractDlg : public CBoundPage {
    Q_OBJECT

public:
    explicit CLCDCostractDlg(QWidget* parent = nullptr);
    ~CLCDCostractDlg() override;

    const qnk::BindingTable& Bindings() const override;
    qnk::TextPolicy PageTextPolicy() const override { return {.hideUnmatched = true}; }

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleFactorKey() const override { return QStringLiteral("STR_RATIO_TREE_AC_LCD_CONSTRAST"); }

private:
    std::unique_ptr<Ui::LcdContrastDlg> m_ui;
};
