#pragma once
// The SNMP dialog: the UDP port, the v1/v2c community names and write permission, and the v3 and
// trap settings that no variant shows (their items go back as loaded). The rows the variant shows
// are stacked and the dialog shrinks to them.
#include <QString>
#include <array>
#include <memory>

#include "pages/network/network_dialog.h"

namespace Ui {
class SnmpSetDlg;
}

class CSnmpSetDlg : public CNetworkDialog {
    Q_OBJECT

public:
    explicit CSnmpSetDlg(QWidget* parent = nullptr);
    ~CSnmpSetDlg() override;

protected:
    DialogSetup Setup() const override;
    const qnk::BindingTable& Bindings() const override;
    void DeclareHandlers() override;
    void SetUpControls() override;
    void LayOut() override;
    bool Refused() override;

private:
    bool PortRefused();
    // Refused characters, an empty text (when refused), fewer than minChars characters, or the
    // same text as differentFrom: the message, the edit focused, true. A hidden edit passes.
    bool TextRefused(int ctrlId, bool emptyRefused, int minChars = 0, const QString* differentFrom = nullptr);

    std::unique_ptr<Ui::SnmpSetDlg> m_ui;
    std::array<QString, 4> m_strLastPassword;
};
