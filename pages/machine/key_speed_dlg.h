#pragma once
// The key speed page: when a held key starts repeating and how fast it repeats. The rows a
// variant does not have are hidden and disabled.
#include <memory>

#include "pages/binding/bound_page.h"

namespace Ui {
class KeySpeedDlg;
}

class CKeySpeedDlg : public CBoundPage {
    Q_OBJECT

public:
    explicit CKeySpeedDlg(QWidget* parent = nullptr);
    ~CKeySpeedDlg() override;

    const qnk::BindingTable& Bindings() const override;
    qnk::TextPolicy PageTextPolicy() const override { return {.hideUnmatched = true}; }

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleFactorKey() const override { return QStringLiteral("STR_RATIO_TREE_AC_KEY_SPEED"); }

private:
    std::unique_ptr<Ui::KeySpeedDlg> m_ui;
};
