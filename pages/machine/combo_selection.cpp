/*
 * Returns the selected item's data, or -1 when the combo has no selection.
 */
#include "pages/machine/combo_selection.h"

#include "pages/binding/page_controls.h"

int SelectedComboValue(const qnk::PageControls& controls, int comboId)
{
    const int index = controls.ComboIndex(comboId);
    return index < 0 ? -1 : controls.ComboItemData(comboId, index);
}
