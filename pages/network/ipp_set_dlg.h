#pragma once
// The IPP dialog: the printer attributes the device announces over IPP, the operations and
// document formats it supports. The rows its variant shows are stacked from the top and the
// dialog shrinks to them; the items of hidden rows go back as they were loaded.
#include <QString>
#include <memory>

#include "pages/network/network_dialog.h"

namespace Ui {
class IppSetDlg;
}

class CIppSetDlg : public CNetworkDialog {
    Q_OBJECT

public:
    explicit CIppSetDlg(QWidget* parent = nullptr);
    ~CIppSetDlg() override;

protected:
    DialogSetup Setup() const override;
    const qnk::BindingTable& Bindings() const override;
    void DeclareHandlers() override;
    void SetUpControls() override;
    void AfterLoad() override;
    void LayOut() override;
    bool Refused() override;

private:
    std::unique_ptr<Ui::IppSetDlg> m_ui;
    QString m_strLastPassword;
};
