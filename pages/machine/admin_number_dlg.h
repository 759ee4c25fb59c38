#pragma once
// The admin number page: the device's admin and user numbers (six digits each) and, per
// function, whether users may use it or are restricted. A number shorter than six digits, or one
// with anything but digits, keeps the page from being left.
#include <memory>

#include "pages/binding/bound_page.h"

namespace Ui {
class AdminNumberDlg;
}

class CAddminMode : public CBoundPage {
    Q_OBJECT

public:
    explicit CAddminMode(QWidget* parent = nullptr);
    ~CAddminMode() override;

    const qnk::BindingTable& Bindings() const override;

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleFactorKey() const override { return QStringLiteral("STR_RATIO_TREE_AM_ADMINISTRATOR_NO"); }
    // The number edits take digits only, six typed at most (a longer number the program sets stays
    // whole).
    void InitPageControls() override;

private:
    std::unique_ptr<Ui::AdminNumberDlg> m_ui;
};
