#pragma once
// The fax receive page: memory reception (received faxes held in memory, printed in a time window
// or after a password), reduction, print and reception modes, forwarding with its destination
// dialog, rings, footer, call transfer, the trays that print faxes and duplex printing.
//
// Memory reception that was on when the page loaded locks its password and window: switching it
// off (by click or by an arrow key on the ON radio) first asks for the stored password through the
// code dialog; a wrong code or Cancel leaves it on. Nothing of that, and no focus move of the
// window's entry rules, runs while the page loads.
#include <QString>
#include <memory>

#include "pages/binding/bound_page.h"

namespace Ui {
class FaxRxSetDlg;
}

class CFaxRxSetDlg : public CBoundPage {
    Q_OBJECT

public:
    explicit CFaxRxSetDlg(QWidget* parent = nullptr);
    ~CFaxRxSetDlg() override;

    const qnk::BindingTable& Bindings() const override;
    qnk::TextPolicy PageTextPolicy() const override;
    const std::vector<qnk::ControlRule>& ControlRules() const override;

    void UpdateControls();
    void ClearMemoryRxFields();
    void UpdateTrayRows();

    // Handlers (public so tests can drive them as the message map does).
    void OnMemoryRxOnClicked();
    void OnMemoryRxOffClicked();
    void OnMemoryRxArrowKey();
    void OnForwardClicked();
    void OnPasswordUpdate();
    void CheckTimeText(int ctrlId);
    void PadTimeEdit(int ctrlId);

    bool MemoryRxWasOn() const { return m_bMemoryRxWasOn != 0; }
    int ForwardRadio() const { return m_nForwardRadio; }

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleFactorKey() const override { return QStringLiteral("STR_RATIO_TREE_FAX_RX_OPERATION"); }
    void DeclareHandlers() override;
    void InitPageControls() override;
    void BeforeLoad() override;
    void AfterLoad() override;
    QnkResult ValidateMore() override;
    bool PreTranslateKey(QObject* target, QKeyEvent* key) override;

private:
    // Runs the code dialog for the password in the edit; true when it may go on (no password, or
    // the right code). Otherwise ON is checked again and takes the focus.
    bool ConfirmMemoryRxPassword();
    bool PageIsActive() const;

    std::unique_ptr<Ui::FaxRxSetDlg> m_ui;
    QString m_strLastHour = QStringLiteral("00");
    QString m_strLastMinute = QStringLiteral("00");
    bool m_bPadHour = false;  // set while the page pads an hour edit itself
    bool m_bPadMinute = false;
    int m_bMemoryRxWasOn = 0;
    int m_nForwardRadio = -1;
    QString m_strLastPassword;
};
