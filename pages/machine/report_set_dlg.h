#pragma once
// The report settings page: when the device prints its activity report and its transmission and
// reception result reports ("REPORT_SET_DLG").
#include <memory>

#include "pages/binding/bound_page.h"

namespace Ui {
class ReportSetDlg;
}

class CReportSetDlg : public CBoundPage {
    Q_OBJECT

public:
    explicit CReportSetDlg(QWidget* parent = nullptr);
    ~CReportSetDlg() override;

    const qnk::BindingTable& Bindings() const override;
    qnk::TextPolicy PageTextPolicy() const override;

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleFactorKey() const override { return QStringLiteral("STR_RATIO_TREE_REPORTING"); }

private:
    std::unique_ptr<Ui::ReportSetDlg> m_ui;
};
