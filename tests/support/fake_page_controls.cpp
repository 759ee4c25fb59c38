/*
 * Keeps a map from id to FakeControl and answers the PageControls interface from it, so page code
 * under test works on plain fields instead of widgets. Setters ignore undeclared ids (and the
 * kind-specific ones also ignore a control of another kind), log a line, then change the state;
 * getters give false, empty, 0 or -1 for an undeclared id. Click, Choose and Move go through those
 * same setters, so a test's user actions are logged just like the page's own calls.
 */
#include "fake_page_controls.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qnk::test {

FakePageControls& FakePageControls::Add(int id, FakeKind kind)
{
    // A fresh default control replaces any earlier one under the same id, so re-adding a radio
    // through this overload drops its group and resets every field and counter.
    FakeControl control;
    control.kind = kind;
    m_controls[id] = control;
    return *this;
}

FakePageControls& FakePageControls::Add(std::initializer_list<int> ids, FakeKind kind)
{
    for (const int id : ids)
        Add(id, kind);
    return *this;
}

FakePageControls& FakePageControls::AddRadioGroup(std::initializer_list<int> ids)
{
    // Group numbers start at 1 and only grow, because group 0 means no group; each call gets a
    // group of its own.
    const int group = m_nextGroup++;
    for (const int id : ids) {
        Add(id, FakeKind::Radio);
        m_controls[id].group = group;
    }
    return *this;
}

FakeControl& FakePageControls::At(int id)
{
    if (FakeControl* control = Mutable(id))
        return *control;
    // The scratch is reset on every miss, so whatever a test wrote through an earlier bad id does
    // not carry over to the next one.
    ADD_FAILURE() << "no fake control " << id;
    m_scratch = FakeControl();
    return m_scratch;
}

const FakeControl* FakePageControls::Find(int id) const
{
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : &it->second;
}

FakeControl* FakePageControls::Mutable(int id)
{
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : &it->second;
}

void FakePageControls::Record(const QString& call, int id, const QString& argument)
{
    // A null argument gives a two-part line such as "Show 7"; any other argument, even an empty
    // string, adds a third part, so SetText with a null QString logs no text.
    m_log.push_back(argument.isNull() ? QStringLiteral("%1 %2").arg(call).arg(id)
                                      : QStringLiteral("%1 %2 %3").arg(call).arg(id).arg(argument));
}

void FakePageControls::Click(int radioOrCheck)
{
    const FakeControl* control = Find(radioOrCheck);
    if (!control)
        return;
    // A click only ever checks a radio but flips a check box; going through SetChecked logs it and
    // applies group exclusivity.
    SetChecked(radioOrCheck, control->kind == FakeKind::Radio ? true : !control->checked);
}

void FakePageControls::Choose(int comboId, int data)
{
    const FakeControl* control = Find(comboId);
    if (!control)
        return;
    const auto it = std::find_if(control->items.begin(), control->items.end(),
                                 [data](const ComboItem& item) { return item.data == data; });
    // The item's position, not its data, becomes the index: with item data {4, 9, 16}, Choose(id,
    // 9) selects index 1, and data no item carries selects -1, which is still logged.
    SetComboIndex(comboId, it == control->items.end() ? -1 : static_cast<int>(it - control->items.begin()));
}

void FakePageControls::Move(int sliderId, int pos)
{
    SetSliderPos(sliderId, pos);
}

bool FakePageControls::Has(int id) const
{
    return Find(id) != nullptr;
}

bool FakePageControls::IsChecked(int id) const
{
    const FakeControl* control = Find(id);
    return control && control->checked;
}

void FakePageControls::SetChecked(int id, bool checked)
{
    FakeControl* control = Mutable(id);
    if (!control || (control->kind != FakeKind::Radio && control->kind != FakeKind::Check))
        return;
    Record(QStringLiteral("SetChecked"), id, QString::number(checked ? 1 : 0));
    // The group's other radios are unchecked by changing their state directly, so only the clicked
    // id is logged; unchecking a radio leaves the others as they are.
    if (checked && control->group != 0) {
        for (auto& [otherId, other] : m_controls) {
            if (otherId != id && other.group == control->group)
                other.checked = false;
        }
    }
    control->checked = checked;
}

QString FakePageControls::Text(int id) const
{
    const FakeControl* control = Find(id);
    return control ? control->text : QString();
}

void FakePageControls::SetText(int id, const QString& text)
{
    FakeControl* control = Mutable(id);
    if (!control)
        return;
    Record(QStringLiteral("SetText"), id, text);
    control->text = text;
    // Counted even when the text equals the current one, so a test can tell a rewrite of the same
    // text from no write.
    ++control->textSets;
}

void FakePageControls::SetComboItems(int id, const std::vector<ComboItem>& items)
{
    FakeControl* control = Mutable(id);
    if (!control || control->kind != FakeKind::Combo)
        return;
    Record(QStringLiteral("SetComboItems"), id, QString::number(items.size()));
    control->items = items;
    // New items always drop the selection, so the index has to be set again after a fill.
    control->index = -1;
    ++control->itemFills;
}

int FakePageControls::ComboCount(int id) const
{
    const FakeControl* control = Find(id);
    return control ? static_cast<int>(control->items.size()) : 0;
}

int FakePageControls::ComboItemData(int id, int index) const
{
    const FakeControl* control = Find(id);
    if (!control || index < 0 || index >= static_cast<int>(control->items.size()))
        return -1;
    return control->items[static_cast<std::size_t>(index)].data;
}

int FakePageControls::ComboIndex(int id) const
{
    const FakeControl* control = Find(id);
    return control ? control->index : -1;
}

void FakePageControls::SetComboIndex(int id, int index)
{
    FakeControl* control = Mutable(id);
    if (!control || control->kind != FakeKind::Combo)
        return;
    Record(QStringLiteral("SetComboIndex"), id, QString::number(index));
    // The log keeps the index asked for, while the state keeps -1 for one outside the items, such
    // as index 5 with three items.
    control->index = index >= 0 && index < static_cast<int>(control->items.size()) ? index : -1;
}

void FakePageControls::SetSliderRange(int id, int minimum, int maximum)
{
    FakeControl* control = Mutable(id);
    if (!control || control->kind != FakeKind::Slider)
        return;
    Record(QStringLiteral("SetSliderRange"), id, QStringLiteral("%1..%2").arg(minimum).arg(maximum));
    control->minimum = minimum;
    // A reversed range collapses onto its minimum: SetSliderRange(id, 10, 5) gives 10..10, and a
    // position of 0 is then clamped up to 10.
    control->maximum = std::max(minimum, maximum);
    control->pos = std::clamp(control->pos, control->minimum, control->maximum);
}

int FakePageControls::SliderPos(int id) const
{
    const FakeControl* control = Find(id);
    return control ? control->pos : -1;
}

void FakePageControls::SetSliderPos(int id, int pos)
{
    FakeControl* control = Mutable(id);
    if (!control || control->kind != FakeKind::Slider)
        return;
    Record(QStringLiteral("SetSliderPos"), id, QString::number(pos));
    // A slider keeps its position inside its range, as the real one does.
    control->pos = std::clamp(pos, control->minimum, control->maximum);
}

bool FakePageControls::IsShown(int id) const
{
    const FakeControl* control = Find(id);
    return control && control->shown;
}

void FakePageControls::Show(int id, bool show)
{
    FakeControl* control = Mutable(id);
    if (!control)
        return;
    Record(QStringLiteral("Show"), id, QString::number(show ? 1 : 0));
    control->shown = show;
}

bool FakePageControls::IsEnabled(int id) const
{
    const FakeControl* control = Find(id);
    return control && control->enabled;
}

void FakePageControls::Enable(int id, bool enable)
{
    FakeControl* control = Mutable(id);
    if (!control)
        return;
    Record(QStringLiteral("Enable"), id, QString::number(enable ? 1 : 0));
    control->enabled = enable;
}

}  // namespace qnk::test
