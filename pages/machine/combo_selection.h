#pragma once
// What a combo box of choices stands for now: the item data of its selection, -1 when nothing is
// selected (the value the pages store for an empty choice).
namespace qnk {
class PageControls;
}

int SelectedComboValue(const qnk::PageControls& controls, int comboId);
