#pragma once
// The sound page: sound on or off, and the level of ten sounds. The levels are greyed out while
// the sound is off; nothing on the page can fail validation.
#include <memory>
#include <vector>

#include "pages/binding/bound_page.h"

namespace Ui {
class SoundSet;
}

class CSoundSet : public CBoundPage {
    Q_OBJECT

public:
    explicit CSoundSet(QWidget* parent = nullptr);
    ~CSoundSet() override;

    const qnk::BindingTable& Bindings() const override;
    const std::vector<qnk::ControlRule>& ControlRules() const override;

    // Enables or disables the levels by the on/off radios (a click on either runs it too).
    void UpdateControls() { UpdateControlRules(); }

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleFactorKey() const override { return QStringLiteral("STR_RATIO_TREE_AC_SOUND_SETTING"); }

private:
    std::unique_ptr<Ui::SoundSet> m_ui;
    // The rule over the rows of the variant the page was built for.
    qnk::ControlRulesByMask m_rules;
};
