#pragma once
// Page controls without widgets, for the tests of binding tables and page rules: each control is
// declared by id and kind, and what the interface is asked to do is kept as the control's state
// (checked, text, items and selection, range and position, shown and enabled) plus a log of every
// change, so a test can set controls as a user would and read what a load left.
#include <QString>
#include <initializer_list>
#include <map>
#include <vector>

#include "pages/binding/page_controls.h"

namespace qnk::test {

enum class FakeKind { Radio, Check, Edit, Label, Combo, Slider, Other };

struct FakeControl {
    FakeKind kind = FakeKind::Other;
    int group = 0;  // radios: the group (radios of one group are exclusive); 0 none
    bool checked = false;
    QString text;
    std::vector<ComboItem> items;
    int index = -1;
    int minimum = 0;
    int maximum = 100;
    int pos = 0;
    bool shown = true;
    bool enabled = true;
    int textSets = 0;   // SetText calls, also with an equal text
    int itemFills = 0;  // SetComboItems calls
};

class FakePageControls final : public PageControls {
public:
    // Declares a control (again: replaces it); chainable.
    FakePageControls& Add(int id, FakeKind kind);
    FakePageControls& Add(std::initializer_list<int> ids, FakeKind kind);
    // Declares radios of one exclusive group: checking one unchecks the others.
    FakePageControls& AddRadioGroup(std::initializer_list<int> ids);

    // The control's state; a test may change it as a user would (At() of an undeclared id fails
    // the test and returns a scratch control).
    FakeControl& At(int id);
    const FakeControl* Find(int id) const;

    // A user's choices, with the rules of the control: one radio of a group, an item by its data
    // (-1 when no item has it), a slider position clamped into the range.
    void Click(int radioOrCheck);
    void Choose(int comboId, int data);
    void Move(int sliderId, int pos);

    // "SetText 2192 000042", "Show 1575 0", ... in call order; mutating calls only.
    const std::vector<QString>& Log() const { return m_log; }
    void ClearLog() { m_log.clear(); }

    bool Has(int id) const override;
    bool IsChecked(int id) const override;
    void SetChecked(int id, bool checked) override;
    QString Text(int id) const override;
    void SetText(int id, const QString& text) override;
    void SetComboItems(int id, const std::vector<ComboItem>& items) override;
    int ComboCount(int id) const override;
    int ComboItemData(int id, int index) const override;
    int ComboIndex(int id) const override;
    void SetComboIndex(int id, int index) override;
    void SetSliderRange(int id, int minimum, int maximum) override;
    int SliderPos(int id) const override;
    void SetSliderPos(int id, int pos) override;
    bool IsShown(int id) const override;
    void Show(int id, bool show) override;
    bool IsEnabled(int id) const override;
    void Enable(int id, bool enable) override;

private:
    FakeControl* Mutable(int id);
    void Record(const QString& call, int id, const QString& argument);

    std::map<int, FakeControl> m_controls;
    std::vector<QString> m_log;
    int m_nextGroup = 1;
    FakeControl m_scratch;
};

}  // namespace qnk::test
