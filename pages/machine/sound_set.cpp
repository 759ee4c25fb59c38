#include "pages/machine/sound_set.h"

#include "core/app.h"
#include "pages/machine/sound_set_tables.h"
#include "ui_sound_set.h"

CSoundSet::CSoundSet(QWidget* parent) : CBoundPage(parent), m_ui(std::make_unique<Ui::SoundSet>())
{
    SetupTemplate(*m_ui);
}

CSoundSet::~CSoundSet() = default;

const qnk::BindingTable& CSoundSet::Bindings() const
{
    return SoundSetBindings();
}

const std::vector<qnk::ControlRule>& CSoundSet::ControlRules() const
{
    if (m_rules.empty() || m_rulesMask != theApp.m_dwVariantMask) {
        m_rulesMask = theApp.m_dwVariantMask;
        m_rules = SoundSetControlRules(m_rulesMask);
    }
    return m_rules;
}

const DlgTextItem* CSoundSet::TextItems() const
{
    return g_SoundSetText;
}
