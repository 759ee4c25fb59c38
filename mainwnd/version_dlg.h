#pragma once
// The about box: the product text of the build's variant, the notice of the variants that have
// one, and the program's version for the model. The box grows shorter by the notice line when
// the variant has no notice.
#include <QString>
#include <cstdint>
#include <memory>

#include "model/service_dialog_texts.h"
#include "platform/widgets/dialog_base.h"

namespace Ui {
class VersionDlg;
}

// The version shown for a model code.
QString VersionTextForModel(std::uint16_t modelCode);

class CVersionDlg : public qnk::DialogBase {
    Q_OBJECT

public:
    explicit CVersionDlg(QWidget* parent = nullptr);
    ~CVersionDlg() override;

    double RatioForTest() const;  // the text table's scale applied (test-support library)

protected:
    bool OnInitDialog() override;

private:
    void ApplyVariantTexts();

    std::unique_ptr<Ui::VersionDlg> m_ui;
    double m_dRatio = 1.0;
};
