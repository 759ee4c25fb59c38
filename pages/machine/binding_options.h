#pragma once
// Binding options spelled by what they set, for the rows whose options differ from the defaults in
// one or two members (a designated initializer would leave the rest to a warning).
#include <functional>

#include "pages/binding/page_binding.h"

namespace qnk {

// Radio groups: the radio checked when no choice has the value, the value stored when none is.
inline RadioOptions RadioFallbacks(int loadFallback, int noneChecked)
{
    RadioOptions options;
    options.loadFallback = loadFallback;
    options.noneChecked = noneChecked;
    return options;
}

// A combo over a choice table, the first row selected for a value no row has.
inline ComboOptions ComboOf(const ComboValueItem* rows)
{
    ComboOptions options;
    options.rows = rows;
    return options;
}

// A slider over minimum..maximum with its own mapping both ways.
inline SliderOptions SliderMapped(int minimum, int maximum, std::function<int(int)> toPosition,
                                  std::function<int(int)> toValue)
{
    SliderOptions options;
    options.minimum = minimum;
    options.maximum = maximum;
    options.toPosition = std::move(toPosition);
    options.toValue = std::move(toValue);
    return options;
}

// A check box checked only by exactly its on value.
inline CheckOptions CheckedWhenOn()
{
    CheckOptions options;
    options.load = CheckLoad::ExactlyOn;
    return options;
}

// A row whose load and store are the page's own.
inline CustomOptions CustomLoadStore(std::function<void(PageControls&, int)> load,
                                     std::function<int(const PageControls&, int)> store)
{
    CustomOptions options;
    options.load = std::move(load);
    options.store = std::move(store);
    return options;
}

// Text policies.
inline TextPolicy HideUnmatchedRows()
{
    TextPolicy policy;
    policy.hideUnmatched = true;
    return policy;
}
inline TextPolicy EveryRowApplies()
{
    TextPolicy policy;
    policy.noMaskColumn = true;
    return policy;
}

}  // namespace qnk
