#pragma once
// The user authentication dialog: whether the device allows public access.
#include <memory>

#include "pages/network/network_dialog.h"

namespace Ui {
class UserAuthnDlg;
}

class CUserAuthnDlg : public CNetworkDialog {
    Q_OBJECT

public:
    explicit CUserAuthnDlg(QWidget* parent = nullptr);
    ~CUserAuthnDlg() override;

protected:
    DialogSetup Setup() const override;
    const qnk::BindingTable& Bindings() const override;

private:
    std::unique_ptr<Ui::UserAuthnDlg> m_ui;
};
