#pragma once
// The DNS dialog of the TCP/IP page: host name, domain name with its automatic switch, and three
// DNS servers - IPv4 address controls in the generic variants, text fields (IPv4 or IPv6) in the
// named ones, whose octet items OK clears. Rows a variant hides close up.
#include <memory>

#include "pages/network/network_dialog.h"

namespace Ui {
class DnsConfDlg;
}

class CDnsConfDlg : public CNetworkDialog {
    Q_OBJECT

public:
    explicit CDnsConfDlg(QWidget* parent = nullptr);
    ~CDnsConfDlg() override;

protected:
    DialogSetup Setup() const override;
    const qnk::BindingTable& Bindings() const override;
    void SetUpControls() override;
    void AfterLoad() override;
    bool Refused() override;
    void AfterStore() override;
    void LayOut() override;

private:
    bool RefuseServer(int ctrlId, int field);
    bool ServersRefused();
    bool ServerTextsRefused();

    std::unique_ptr<Ui::DnsConfDlg> m_ui;
};

// The Bonjour dialog: the Bonjour name and the protocol announced first.
namespace Ui {
class BonjourSetDlg;
}

class CBonjourSetDlg : public CNetworkDialog {
    Q_OBJECT

public:
    explicit CBonjourSetDlg(QWidget* parent = nullptr);
    ~CBonjourSetDlg() override;

protected:
    DialogSetup Setup() const override;
    const qnk::BindingTable& Bindings() const override;
    void SetUpControls() override;
    bool Refused() override;

private:
    std::unique_ptr<Ui::BonjourSetDlg> m_ui;
};
