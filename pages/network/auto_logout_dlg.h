#pragma once
// The auto logout dialog: the administrator's and the user's logout times, 1 to 60 minutes.
#include <memory>

#include "pages/network/network_dialog.h"

namespace Ui {
class AutoLogoutDlg;
}

class CAutoLogoutDlg : public CNetworkDialog {
    Q_OBJECT

public:
    explicit CAutoLogoutDlg(QWidget* parent = nullptr);
    ~CAutoLogoutDlg() override;

protected:
    DialogSetup Setup() const override;
    const qnk::BindingTable& Bindings() const override;
    void SetUpControls() override;
    bool Refused() override;

private:
    bool TimeRefused(int ctrlId);

    std::unique_ptr<Ui::AutoLogoutDlg> m_ui;
};
