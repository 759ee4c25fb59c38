#pragma once
// The TCP/IP page: the network switch, the automatic or fixed IPv4 address with subnet mask and
// gateway, the link speed, and one switch per network protocol. Its check boxes and buttons open
// the protocol dialogs its variant shows; a check box whose dialog is cancelled is unchecked again.
// Its IPsec button edits the lists its maker hands it.
#include <memory>

#include "mainwnd/tree_page_roles.h"
#include "pages/binding/bound_page.h"

struct IpsecLists;

namespace Ui {
class TcpIpSetDlg;
}

class CTcpIpSetDlg : public CBoundPage, public AddressFieldFocus {
    Q_OBJECT

public:
    // ipsecLists: what the IPsec button edits (null: none, and the button opens nothing).
    explicit CTcpIpSetDlg(IpsecLists* ipsecLists = nullptr, QWidget* parent = nullptr);
    ~CTcpIpSetDlg() override;

    const qnk::BindingTable& Bindings() const override;
    const std::vector<qnk::VariantRule>& VariantRules() const override;
    int FailingField() const override { return m_nFailField; }
    void FocusAddressField(QWidget* addressControl, int field) override;
    bool PreTranslatePageKey(QObject* target, QKeyEvent* key) override;
    QPushButton* EnterButton(QWidget* focus) const override;

    const std::vector<qnk::ControlRule>& ControlRules() const override;

    // With the network on and HTTP off, IPP is unchecked; then the control rules are applied
    // again (the switches' own handlers apply them; this is for the changes the page makes).
    void UpdateControls();

    int m_nFailField = -1;

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleFactorKey() const override { return QStringLiteral("STR_RATIO_TREE_AM_NETWORK_SETTING"); }
    bool OnInitDialog() override;
    void DeclareHandlers() override;
    void AfterLoad() override;
    QnkResult ValidateMore() override;
    void AfterStore() override;
    void OnBoundControlChanged(int ctrlId) override;

private:
    void OnIpModeChanged();
    void OnAddressProtocol();
    // A check box opens its dialog only when the click checked it; Cancel unchecks it again.
    template <class Dialog>
    void OpenFromCheckBox(int ctrlId);
    template <class Dialog>
    void OpenFromButton();
    QnkResult Fail(QnkResult code, int ctrlId, int field);

    std::unique_ptr<Ui::TcpIpSetDlg> m_ui;
    qnk::ControlRulesByMask m_rules;
    IpsecLists* m_pIpsecLists;
};
