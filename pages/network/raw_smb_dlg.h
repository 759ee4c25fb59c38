#pragma once
// The RAW port dialog (the TCP port of raw printing and whether it is bidirectional) and the SMB
// dialog (user authentication for SMB).
#include <memory>

#include "pages/network/network_dialog.h"

namespace Ui {
class RawPortSetDlg;
class SmbSetDlg;
}

class CRawPortSetDlg : public CNetworkDialog {
    Q_OBJECT

public:
    explicit CRawPortSetDlg(QWidget* parent = nullptr);
    ~CRawPortSetDlg() override;

protected:
    DialogSetup Setup() const override;
    const qnk::BindingTable& Bindings() const override;
    void SetUpControls() override;
    bool Refused() override;
    // The generic variants' hidden bidirectional line closes up.
    void LayOut() override { CloseUpHiddenRows(); }

private:
    std::unique_ptr<Ui::RawPortSetDlg> m_ui;
};

class CSmbSetDlg : public CNetworkDialog {
    Q_OBJECT

public:
    explicit CSmbSetDlg(QWidget* parent = nullptr);
    ~CSmbSetDlg() override;

protected:
    DialogSetup Setup() const override;
    const qnk::BindingTable& Bindings() const override;

private:
    std::unique_ptr<Ui::SmbSetDlg> m_ui;
};
