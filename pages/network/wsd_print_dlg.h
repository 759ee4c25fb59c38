#pragma once
// The WSD print dialog: the secure-mode switch (shown in no variant, stored as loaded) and the
// device's name and place, read-only. Its hidden lines give their place to the lines below.
#include <memory>

#include "pages/network/network_dialog.h"

namespace Ui {
class WsdPrintDlg;
}

class CWSDPrint : public CNetworkDialog {
    Q_OBJECT

public:
    explicit CWSDPrint(QWidget* parent = nullptr);
    ~CWSDPrint() override;

protected:
    DialogSetup Setup() const override;
    const qnk::BindingTable& Bindings() const override;
    void AfterLoad() override;
    void LayOut() override;

private:
    std::unique_ptr<Ui::WsdPrintDlg> m_ui;
};
