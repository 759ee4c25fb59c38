#pragma once
// The e-mail page: whether the device sends e-mail, its sender name, address and default subject,
// the SMTP server with port and time-out, POP before SMTP with its server, wait, account, password,
// port and time-out, and SMTP authentication. The Enable/Disable choice is stored the moment it is
// clicked; everything else when the page is saved. The named variants show the two servers as
// address controls that stay empty and disabled, and store no server names.
#include <QString>
#include <memory>

#include "pages/binding/bound_page.h"

namespace Ui {
class EmailSetDlg;
}

class CEmailSetDlg : public CBoundPage {
    Q_OBJECT

public:
    explicit CEmailSetDlg(QWidget* parent = nullptr);
    ~CEmailSetDlg() override;

    const qnk::BindingTable& Bindings() const override;
    const std::vector<qnk::VariantRule>& VariantRules() const override;
    qnk::TextPolicy PageTextPolicy() const override { return {.hideUnmatched = true}; }

    // The controls the Enable/Disable choice and the two group switches enable.
    const std::vector<qnk::ControlRule>& ControlRules() const override;
    // Each slider's value label: its position in seconds and the unit.
    void UpdateSliderLabels();

    // The last text of each password field that its input type accepted (or that was loaded).
    QString m_strLastPop3Password;
    QString m_strLastSmtpPassword;

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleFactorKey() const override { return QStringLiteral("STR_RATIO_TREE_AM_E_MAIL_SETTING"); }
    void DeclareHandlers() override;
    void InitPageControls() override;
    void AfterLoad() override;
    void AfterStore() override;
    // Stores "EMAIL_ENABLE" at once on a click of any switch (never while loading).
    void OnBoundControlChanged(int ctrlId) override;

private:
    void ShrinkHiddenFoot();
    void SetUpEdits();

    std::unique_ptr<Ui::EmailSetDlg> m_ui;
    qnk::ControlRulesByMask m_rules;
};
