#pragma once
// The certificate wizard's eight child pages. Each is a frameless page of the wizard's window that
// loads its controls from "SSL_TLS_DLG" when the wizard asks, checks them and stores them only when
// the wizard says so; none has buttons of its own. Enter and Esc stop at the page, and Tab runs
// through the page's stops and hands over to the wizard's buttons at either end.
#include <QDateTime>
#include <functional>
#include <memory>

#include "core/result_codes.h"
#include "model/dialog_rows.h"
#include "pages/binding/bound_dialog_host.h"
#include "platform/widgets/page_base.h"

namespace qnk {
class Clock;
}

namespace Ui {
class SslTlsSetDlg;
class STRequestCertificate;
class STSelfSignedCertificate;
class STEncrypStregthSet;
class STModeUsingSSL;
class STCertificateRequest;
class STInstallCertificate;
class STProgress;
}  // namespace Ui

namespace qnk::wizard {
// The clock of the progress page's pauses and the wall clock of the self-signed page's start date.
// The program's definitions are weak and always give the system's; the test-support library's
// replace them with what a test sets below.
Clock& WizardClock();
QDateTime WizardNow();
// Tests: null / empty restores the system's. Defined in the test-support library.
void SetWizardClockForTest(Clock* clock);
void SetWizardNowForTest(std::function<QDateTime()> now);
}  // namespace qnk::wizard

class CSslWizardPage : public qnk::PageBase {
    Q_OBJECT

public:
    explicit CSslWizardPage(QWidget* parent = nullptr) : PageBase(parent) {}

    // Where Tab goes past the page's last stop (shift false) or before its first (shift true).
    std::function<void(bool shift)> m_tabOut;
    // Puts the focus on the page's first (shift false) or last tab stop; false when it has none.
    bool FocusEntry(bool shift);
    bool HasTabStops() const;
    qnk::PageControls& Controls() { return m_bound.Controls(); }

protected:
    virtual const DlgTextItem* TextItems() const = 0;
    virtual QString ScaleKey() const = 0;
    bool OnInitDialog() override;
    bool PreTranslateKey(QObject* target, QKeyEvent* key) override;

    // The page's table is loaded, checked (a refusal owned by the page) and stored through it.
    qnk::BoundDialogHost m_bound{*this, this};
    double m_dRatio = 1.0;
};

// The menu: which task the next page is for, by the installed state.
class CSslTlsSetDlg : public CSslWizardPage {
    Q_OBJECT

public:
    // installed: the wizard's state at the time of asking (null: not installed).
    CSslTlsSetDlg(int mode, std::function<int()> installed);
    ~CSslTlsSetDlg() override;

    void UpdateChoices();
    std::uint32_t GetNextPage(std::uint32_t installed) const;

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleKey() const override { return QStringLiteral("STR_RATIO_DLG_SSL_TLS_SETTING"); }
    bool OnInitDialog() override;

private:
    std::unique_ptr<Ui::SslTlsSetDlg> m_ui;
    int m_nMode;
    std::function<int()> m_installed;
};

// The certificate request's subject.
class CSTRequestCertificate : public CSslWizardPage {
    Q_OBJECT

public:
    CSTRequestCertificate();
    ~CSTRequestCertificate() override;
    void LoadSettings();
    void SaveSettings();
    QnkResult ValidateSettings();

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleKey() const override { return QStringLiteral("STR_RATIO_DLG_SSL_TLS_INFORMATION"); }
    bool OnInitDialog() override;

private:
    std::unique_ptr<Ui::STRequestCertificate> m_ui;
};

// The self-signed certificate's fields; its start date is the clock's at every load.
class CSTSelfSignedCertificate : public CSslWizardPage {
    Q_OBJECT

public:
    CSTSelfSignedCertificate();
    ~CSTSelfSignedCertificate() override;
    void LoadSettings();
    void SaveSettings();
    QnkResult ValidateSettings();

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleKey() const override { return QStringLiteral("STR_RATIO_DLG_SSL_TLS_INFORMATION"); }
    bool OnInitDialog() override;

private:
    std::unique_ptr<Ui::STSelfSignedCertificate> m_ui;
};

// A page of one bound combo box (strength, mode).
class CSslComboPage : public CSslWizardPage {
    Q_OBJECT

public:
    void LoadSettings();
    void SaveSettings();

protected:
    virtual const qnk::BindingTable& Bindings() const = 0;
    bool OnInitDialog() override;
};

class CSTEncrypStregthSet : public CSslComboPage {
    Q_OBJECT

public:
    CSTEncrypStregthSet();
    ~CSTEncrypStregthSet() override;

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleKey() const override { return QStringLiteral("STR_RATIO_DLG_ENCRYP_STRENGTH_SETTING"); }
    const qnk::BindingTable& Bindings() const override;

private:
    std::unique_ptr<Ui::STEncrypStregthSet> m_ui;
};

class CSTModeUsingSSL : public CSslComboPage {
    Q_OBJECT

public:
    CSTModeUsingSSL();
    ~CSTModeUsingSSL() override;

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleKey() const override { return QStringLiteral("STR_RATIO_DLG_MODE_USING_SSL_TLS"); }
    const qnk::BindingTable& Bindings() const override;

private:
    std::unique_ptr<Ui::STModeUsingSSL> m_ui;
};

// The request text and the install text: free text nothing fills or reads.
class CSTCertificateRequest : public CSslWizardPage {
    Q_OBJECT

public:
    CSTCertificateRequest();
    ~CSTCertificateRequest() override;

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleKey() const override { return QStringLiteral("STR_RATIO_DLG_CERTIFCATE_REQUEST"); }

private:
    std::unique_ptr<Ui::STCertificateRequest> m_ui;
};

class CSTInstallCertificate : public CSslWizardPage {
    Q_OBJECT

public:
    CSTInstallCertificate();
    ~CSTInstallCertificate() override;

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleKey() const override { return QStringLiteral("STR_RATIO_DLG_INSTALL_CERTIFICATE"); }

private:
    std::unique_ptr<Ui::STInstallCertificate> m_ui;
};

// The progress and confirmation text; on its posted step it pauses, then moves the wizard on.
class CSTProgress : public CSslWizardPage {
    Q_OBJECT

public:
    // stillCreating: the wizard still shows its creating page; advance: its progress step.
    CSTProgress(std::function<bool()> stillCreating, std::function<void(int step)> advance);
    ~CSTProgress() override;

    void SetResultText(std::uint32_t page);

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleKey() const override { return QStringLiteral("STR_RATIO_DLG_CERTIF_CREATE_PROGRESS"); }
    void DeclareHandlers() override;

private:
    qintptr OnStep(quintptr step);

    std::unique_ptr<Ui::STProgress> m_ui;
    std::function<bool()> m_stillCreating;
    std::function<void(int)> m_advance;
    int m_waits = 0;
};
