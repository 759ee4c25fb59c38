#pragma once
// The scan settings page: image format, coding, resolution, quality, density, sharpness, scan
// size, file splitting and the start key's colour ("SCAN_SET_DLG").
#include <memory>

#include "pages/binding/bound_page.h"

namespace Ui {
class ScanSetDlg;
}

class CScanSetDlg : public CBoundPage {
    Q_OBJECT

public:
    explicit CScanSetDlg(QWidget* parent = nullptr);
    ~CScanSetDlg() override;

    const qnk::BindingTable& Bindings() const override;
    const std::vector<qnk::ControlRule>& ControlRules() const override;
    qnk::TextPolicy PageTextPolicy() const override;

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleFactorKey() const override { return QStringLiteral("STR_RATIO_TREE_SCAN_SETTING"); }
    void InitPageControls() override;

private:
    std::unique_ptr<Ui::ScanSetDlg> m_ui;
};
