/*
 * Puts the binding layer's control interface on top of a DialogCore. Check, text, show and enable
 * calls go straight to the dialog core's own item methods. Combo and slider calls fetch the item
 * as a QComboBox or QAbstractSlider. When the id is missing or names another kind of control,
 * those calls do nothing, and reads return 0 or -1. A combo box that is a CMyComboBox is filled
 * through its own FillFromItems, and its remembered selection m_nLastSel is kept equal to the
 * current index.
 */
#include "pages/binding/page_controls.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>

#include "app/my_combo_box.h"
#include "platform/widgets/dialog_core.h"

namespace qnk {

bool DialogCoreControls::Has(int id) const
{
    // A control counts as present when the dialog core can find a widget for the id, whatever its
    // kind.
    return m_dialog.GetDlgItem(id) != nullptr;
}

bool DialogCoreControls::IsChecked(int id) const
{
    return m_dialog.IsDlgButtonChecked(id);
}

void DialogCoreControls::SetChecked(int id, bool checked)
{
    m_dialog.CheckDlgButton(id, checked);
}

QString DialogCoreControls::Text(int id) const
{
    return m_dialog.GetDlgItemText(id);
}

void DialogCoreControls::SetText(int id, const QString& text)
{
    m_dialog.SetDlgItemText(id, text);
}

void DialogCoreControls::SetComboItems(int id, const std::vector<ComboItem>& items)
{
    // A missing id, or a control that is not a combo box, leaves nothing to fill.
    auto* combo = m_dialog.GetDlgItemAs<QComboBox>(id);
    if (!combo)
        return;
    // The texts pass the ANSI code page as every other combo's.
    std::vector<ComboItem> shown;
    shown.reserve(items.size());
    // Each item is rebuilt from its text and data, so every combo filled here sees the same text
    // handling.
    for (const ComboItem& item : items)
        shown.push_back(ComboItemOfText(item.text, item.data));
    if (auto* own = qobject_cast<CMyComboBox*>(combo)) {
        own->FillFromItems(shown);
        // Equal items keep the box as it was; either way nothing is selected now.
        own->setCurrentIndex(-1);
        // Set along with the current index, so a later closed drop-down falls back to "nothing
        // selected" and not to an index from the old items.
        own->m_nLastSel = -1;
        return;
    }
    // A plain QComboBox is cleared and refilled, with each item's data attached so that
    // ComboItemData can read it back.
    combo->clear();
    for (const ComboItem& item : shown)
        combo->addItem(item.text, item.data);
    combo->setCurrentIndex(-1);
}

int DialogCoreControls::ComboCount(int id) const
{
    const auto* combo = m_dialog.GetDlgItemAs<QComboBox>(id);
    return combo ? combo->count() : 0;
}

int DialogCoreControls::ComboItemData(int id, int index) const
{
    const auto* combo = m_dialog.GetDlgItemAs<QComboBox>(id);
    // An index outside 0..count-1 reads as -1, as does data that is not an int; for example index
    // 3 in a box of three items.
    if (!combo || index < 0 || index >= combo->count())
        return -1;
    bool ok = false;
    const int data = combo->itemData(index).toInt(&ok);
    return ok ? data : -1;
}

int DialogCoreControls::ComboIndex(int id) const
{
    const auto* combo = m_dialog.GetDlgItemAs<QComboBox>(id);
    return combo ? combo->currentIndex() : -1;
}

void DialogCoreControls::SetComboIndex(int id, int index)
{
    auto* combo = m_dialog.GetDlgItemAs<QComboBox>(id);
    if (!combo)
        return;
    // An index outside the list becomes -1 and clears the selection; for example, 4 in a box of
    // four items selects nothing.
    if (index < 0 || index >= combo->count())
        index = -1;
    combo->setCurrentIndex(index);
    // As SelectByItemData remembers it, so that a drop-down closed without a choice returns here.
    if (auto* own = qobject_cast<CMyComboBox*>(combo))
        own->m_nLastSel = index;
}

void DialogCoreControls::SetSliderRange(int id, int minimum, int maximum)
{
    if (auto* slider = m_dialog.GetDlgItemAs<QAbstractSlider>(id))
        slider->setRange(minimum, maximum);
}

int DialogCoreControls::SliderPos(int id) const
{
    const auto* slider = m_dialog.GetDlgItemAs<QAbstractSlider>(id);
    // -1 when the id is not a slider, so callers cannot tell this apart from a slider standing at
    // -1.
    return slider ? slider->value() : -1;
}

void DialogCoreControls::SetSliderPos(int id, int pos)
{
    if (auto* slider = m_dialog.GetDlgItemAs<QAbstractSlider>(id))
        slider->setValue(pos);
}

bool DialogCoreControls::IsShown(int id) const
{
    return m_dialog.IsShown(id);
}

void DialogCoreControls::Show(int id, bool show)
{
    m_dialog.ShowItem(id, show);
}

bool DialogCoreControls::IsEnabled(int id) const
{
    return m_dialog.IsItemEnabled(id);
}

void DialogCoreControls::Enable(int id, bool enable)
{
    m_dialog.EnableItem(id, enable);
}

}  // namespace qnk
