#pragma once
// The copy settings page: paper priority, tray chaining, quality, density mode and levels,
// sharpness, sorting, N-up, the 4-in-1 order and duplex copy ("COPY_SET_DLG").
#include <memory>

#include "pages/binding/bound_page.h"

namespace Ui {
class CopySetDlg;
}

class CCopySetDlg : public CBoundPage {
    Q_OBJECT

public:
    explicit CCopySetDlg(QWidget* parent = nullptr);
    ~CCopySetDlg() override;

    const qnk::BindingTable& Bindings() const override;
    const std::vector<qnk::ControlRule>& ControlRules() const override;
    qnk::TextPolicy PageTextPolicy() const override;

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleFactorKey() const override { return QStringLiteral("STR_RATIO_TREE_COPY_SETTING"); }
    void BeforeLoad() override;

private:
    std::unique_ptr<Ui::CopySetDlg> m_ui;
};
