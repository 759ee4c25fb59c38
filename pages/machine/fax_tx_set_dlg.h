#pragma once
// The fax transmission page: scan density, quality, memory or feeder transmission, and the
// transmission header on devices that have it.
#include <memory>

#include "pages/binding/bound_page.h"

namespace Ui {
class FaxTxSetDlg;
}

class CFaxTxSetDlg : public CBoundPage {
    Q_OBJECT

public:
    explicit CFaxTxSetDlg(QWidget* parent = nullptr);
    ~CFaxTxSetDlg() override;

    const qnk::BindingTable& Bindings() const override;
    qnk::TextPolicy PageTextPolicy() const override;

    // The header box is shown and enabled only on a device with the header option.
    void UpdateHeaderRow();

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleFactorKey() const override { return QStringLiteral("STR_RATIO_TREE_FAX_TX_OPERATION"); }
    void AfterLoad() override { UpdateHeaderRow(); }

private:
    std::unique_ptr<Ui::FaxTxSetDlg> m_ui;
};
