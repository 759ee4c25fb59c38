#pragma once
// Which lines the two information pages show, from their tables: the labels of the
// machine-information and counter tables, the tray-3 line of each page, and the counter
// section headings, each shown only while its section has a line.
#include <QString>
#include <vector>

#include "pages/machine/info_page_layout.h"

inline constexpr int IDC_TC_TRAY3 = 2314;

namespace qnk::info {

// The first row of each label control, in table order.
std::vector<InfoLabel> MachineInfoLabels();
std::vector<InfoLabel> CounterLabels();

// The configuration page: the tray-3 line follows the device.
void ApplyConfigRowVisibility(std::vector<LayoutRow>& rows, bool hasTray3);

// The counter section headings and the section each stands over; the other headings (the page
// title, the normal faces and the total scan heading) keep their own visibility.
struct CounterHeading {
    int headingId;
    int sectionId;
};
extern const CounterHeading g_CounterHeadings[7];

// The counter page: the tray-3 line follows the device, then each heading of g_CounterHeadings
// is shown only while its section has a shown line. The page runs it through its own two row
// operations, SetCounterRowVisible (control id, flag) and IsCounterSectionVisible (section id).
template <class CounterPage>
void ApplyCounterRowVisibilityOn(CounterPage& page, bool hasTray3)
{
    // The tray-3 line first, so that a heading is decided on the lines really shown.
    page.SetCounterRowVisible(IDC_TC_TRAY3, hasTray3);
    for (const CounterHeading& h : g_CounterHeadings)
        page.SetCounterRowVisible(h.headingId, page.IsCounterSectionVisible(h.sectionId));
}
// The same over bare layout rows.
void ApplyCounterRowVisibility(std::vector<LayoutRow>& rows, bool hasTray3);

// The value of a counter line ("%i" of the stored count, which is never negative).
QString CounterValueText(int labelId);

}  // namespace qnk::info
