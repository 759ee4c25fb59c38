#pragma once
// The SSL/TLS and CA-certificate wizard: its information page, its eight child pages and the row
// of buttons they share. Its flow (ssl_wizard_flow.h) decides every step; this window carries the
// steps out on its controls, its pages and the setting store, and keeps a chosen certificate file
// path in the registry. It creates, reads and writes no certificate and no file.
#include <array>
#include <memory>

#include "pages/network/ssl_wizard_flow.h"
#include "platform/widgets/dialog_base.h"

namespace Ui {
class SslTlsInfoDlg;
}

class CSslTlsSetDlg;
class CSTRequestCertificate;
class CSTSelfSignedCertificate;
class CSTEncrypStregthSet;
class CSTModeUsingSSL;
class CSTCertificateRequest;
class CSTInstallCertificate;
class CSTProgress;
class CSslWizardPage;

class CSslTlsInfoDlg : public qnk::DialogBase, private qnk::wizard::WizardHost {
    Q_OBJECT

public:
    // mode 0 the SSL/TLS wizard, 1 the CA-certificate wizard; installed 1, or anything else for not
    // installed (2).
    CSslTlsInfoDlg(QWidget* parent, int mode, int installed);
    ~CSslTlsInfoDlg() override;

    // The installed state as the wizard leaves it (the opener writes it back).
    int Installed() const;
    const qnk::wizard::WizardFlow& Flow() const { return *m_flow; }
    // The page window of a page code (null before set-up).
    CSslWizardPage* PageWindow(std::uint32_t page) const;
    CSslTlsSetDlg* MenuPage() const { return m_menu.get(); }
    CSTRequestCertificate* RequestPage() const { return m_request.get(); }
    CSTSelfSignedCertificate* SelfSignedPage() const { return m_selfSigned.get(); }
    CSTProgress* ProgressPage() const { return m_progress.get(); }

protected:
    void DeclareHandlers() override;
    bool OnInitDialog() override;
    void OnCancel() override;
    bool PreTranslateKey(QObject* target, QKeyEvent* key) override;
    QPushButton* EnterButton(QWidget* focus) const override;

private:
    // WizardHost
    void ApplyView(const qnk::wizard::WizardView& view) override;
    void SetCaptionKey(const QString& key) override;
    void UpdateInfoView() override;
    void ReloadPage(std::uint32_t page) override;
    void SavePage(std::uint32_t page) override;
    bool ValidatePage(std::uint32_t page) override;
    void SetProgressText(std::uint32_t page) override;
    void PostCreatingStep(int step) override;
    void ResetSslSettings() override;
    void ClearModeUsingSsl() override;
    std::uint32_t MenuChoice(std::uint32_t installed) override;
    void UpdateMenuChoices() override;
    void ChooseCertificatePath() override;
    void EndWizard() override;

    void CreatePages();
    void PlacePage(CSslWizardPage& page, int bottomId);
    std::vector<QWidget*> WizardTabStops() const;
    CSslWizardPage* CurrentPageWindow() const;
    void TabOutOfPage(bool shift);

    std::unique_ptr<Ui::SslTlsInfoDlg> m_ui;
    std::unique_ptr<qnk::wizard::WizardFlow> m_flow;
    int m_nMode;
    double m_dRatio = 1.0;
    std::array<QRect, 4> m_slots{};
    std::unique_ptr<CSslTlsSetDlg> m_menu;
    std::unique_ptr<CSTRequestCertificate> m_request;
    std::unique_ptr<CSTSelfSignedCertificate> m_selfSigned;
    std::unique_ptr<CSTEncrypStregthSet> m_strength;
    std::unique_ptr<CSTModeUsingSSL> m_modeUsing;
    std::unique_ptr<CSTCertificateRequest> m_requestText;
    std::unique_ptr<CSTInstallCertificate> m_install;
    std::unique_ptr<CSTProgress> m_progress;
};

// Runs the wizard of a mode for the TCP/IP page: the installed state from its item ("SSL_TLS_DLG"
// / "SSL_TLS_INSTALLED" or "CA_CERTIFICATE_DLG" / "CA_CERTIFICATE_INSTALLED") in, and back into
// the item however the wizard ends.
int RunSslTlsWizard(QWidget* parent, int mode);
