#pragma once
// The LDAP page: whether directory lookup is used, the server and its ports (the SSL port only
// while SSL is on), the search base, attribute and method, the time-out and the number of
// results, and the account, password and method of the bind. The named variants show the server
// as an empty, disabled address control and store no server name.
#include <QString>
#include <memory>

#include "pages/binding/bound_page.h"

namespace Ui {
class LdapSetDlg;
}

class CLdapSetDlg : public CBoundPage {
    Q_OBJECT

public:
    explicit CLdapSetDlg(QWidget* parent = nullptr);
    ~CLdapSetDlg() override;

    const qnk::BindingTable& Bindings() const override;
    const std::vector<qnk::VariantRule>& VariantRules() const override;
    const std::vector<qnk::ControlRule>& ControlRules() const override;
    qnk::TextPolicy PageTextPolicy() const override { return {.noMaskColumn = true}; }
    bool PreTranslatePageKey(QObject* target, QKeyEvent* key) override;

    // The last text of the password edit that its input check accepted (or that was loaded).
    QString m_strLastPassword;

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleFactorKey() const override { return QStringLiteral("STR_RATIO_TREE_AM_LDAP_SETTING"); }
    void InitPageControls() override;
    void DeclareHandlers() override;
    void AfterLoad() override;
    void AfterStore() override;

private:
    std::unique_ptr<Ui::LdapSetDlg> m_ui;
};
