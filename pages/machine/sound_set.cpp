/*
 * Sound settings page whose control rules vary by variant: on every call, m_rules, built from
 * SoundSetControlRules, is asked for the list that matches theApp's current variant mask.
 */
#include "pages/machine/sound_set.h"

#include "core/app.h"
#include "pages/machine/sound_set_tables.h"
#include "ui_sound_set.h"

CSoundSet::CSoundSet(QWidget* parent)
    : CBoundPage(parent), m_ui(std::make_unique<Ui::SoundSet>()), m_rules(SoundSetControlRules)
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
    return m_rules.For(theApp.m_dwVariantMask);
}

const DlgTextItem* CSoundSet::TextItems() const
{
    return g_SoundSetText;
}
