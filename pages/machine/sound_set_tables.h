#pragma once
// The sound page's tables: its texts, the one list of sound levels its ten combos offer, its
// binding rows and the rule that greys the levels out while the sound is off.
#include <vector>

#include "model/dialog_rows.h"
#include "pages/binding/page_binding.h"

inline constexpr int IDC_SOUND_FRAME = 3200;
inline constexpr int IDC_SOUND_ON = 3201;
inline constexpr int IDC_SOUND_OFF = 3202;

extern const DlgTextItem g_SoundSetText[];
extern const ComboValueItem g_SoundLevelChoices[];

const qnk::BindingTable& SoundSetBindings();
// The levels, their labels and the four lower group boxes follow the on/off radios; only the
// rows of the variant's text table take part (a variant without them leaves them alone).
std::vector<qnk::ControlRule> SoundSetControlRules(std::uint32_t variantMask);
