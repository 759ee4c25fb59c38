#pragma once
// The communication settings page: tone or pulse dialling as the device's line allows, the line
// monitor volume, PSTN or PBX with the PBX prefix, and on Japanese lines the TEL/FAX mode, its
// ring-back time and the answering machine.
#include <memory>

#include "pages/binding/bound_page.h"

namespace Ui {
class CommunicateSetDlg;
}

class CCommunicateSetDlg : public CBoundPage {
    Q_OBJECT

public:
    explicit CCommunicateSetDlg(QWidget* parent = nullptr);
    ~CCommunicateSetDlg() override;

    const qnk::BindingTable& Bindings() const override;
    const std::vector<qnk::ControlRule>& ControlRules() const override;
    qnk::TextPolicy PageTextPolicy() const override;

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleFactorKey() const override { return QStringLiteral("STR_RATIO_TREE_COMM_SETTING"); }
    void InitPageControls() override;
    // The rows the line offers (dial mode, fax country) follow the data just loaded.
    void AfterLoad() override;

private:
    std::unique_ptr<Ui::CommunicateSetDlg> m_ui;
};
