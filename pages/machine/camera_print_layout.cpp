/*
 * Works out, without widgets, how the camera print page closes up its tray rows and fills its
 * tray-1 paper size list. The compaction edits a map of control rectangles in place and skips ids
 * not in it. The paper size path runs from a media type to its class, to the table rows for that
 * class, to the code to select, and ends by writing the list and reading its selection back into
 * the caller's state.
 */
#include "pages/machine/camera_print_layout.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "core/text_table.h"
#include "pages/binding/page_controls.h"

namespace qnk::camera {

namespace {

// The union of all listed rectangles; nullopt as soon as one id is absent.
std::optional<QRect> BoundsOf(const Rects& rects, std::initializer_list<int> ids)
{
    std::optional<QRect> bounds;
    for (int id : ids) {
        const auto it = rects.find(id);
        if (it == rects.end())
            return std::nullopt;
        bounds = bounds ? bounds->united(it->second) : it->second;
    }
    return bounds;
}

// How far a tray's size row lies below the top of its type row; 0 when either is missing.
int RiseOf(const Rects& rects, std::initializer_list<int> typeRow, int sizeLabel)
{
    const std::optional<QRect> type = BoundsOf(rects, typeRow);
    const auto label = rects.find(sizeLabel);
    if (!type || label == rects.end())
        return 0;
    // Clamped at 0, so a size row above its type row moves nothing. Example: type rows topped at
    // 100 and a size label at 130 give 30.
    return std::max(0, label->second.top() - type->top());
}

void MoveUp(Rects& rects, int id, int by)
{
    if (const auto it = rects.find(id); it != rects.end())
        it->second.translate(0, -by);
}

// The top stays put and the height never goes below 0.
void ShrinkBy(Rects& rects, int id, int by)
{
    if (const auto it = rects.find(id); it != rects.end())
        it->second.setHeight(std::max(0, it->second.height() - by));
}

constexpr int kGlossy = 2;
constexpr int kPostcard = 5;
constexpr int kGlossy2 = 11;

constexpr int kLetter = 12;
constexpr int kA4 = 2;
constexpr int kLetterCountries[] = {39, 5};

}  // namespace

int CompactTrayRows(Rects& rects)
{
    const int rise2 = RiseOf(rects, {IDC_CDP_TRAY2_TYPE_LABEL, IDC_CDP_TRAY2_PLAIN, IDC_CDP_TRAY2_RECYCLED}, IDC_CDP_TRAY2_SIZE_LABEL);
    MoveUp(rects, IDC_CDP_TRAY2_SIZE_LABEL, rise2);
    MoveUp(rects, IDC_CDP_TRAY2_SIZE, rise2);
    ShrinkBy(rects, IDC_CDP_TRAY2_FRAME, rise2);
    MoveUp(rects, IDC_CDP_TRAY3_FRAME, rise2);

    // Tray 3's rise is measured on its own rows, which the first move left where they were; its
    // size row then rises by both, its frame shrinks by its own.
    const int rise3 = RiseOf(rects, {IDC_CDP_TRAY3_TYPE_LABEL, IDC_CDP_TRAY3_PLAIN, IDC_CDP_TRAY3_RECYCLED}, IDC_CDP_TRAY3_SIZE_LABEL);
    MoveUp(rects, IDC_CDP_TRAY3_SIZE_LABEL, rise2 + rise3);
    MoveUp(rects, IDC_CDP_TRAY3_SIZE, rise2 + rise3);
    ShrinkBy(rects, IDC_CDP_TRAY3_FRAME, rise3);
    // Example: rises of 30 and 25 move the tray-2 size row up 30, move the tray-3 frame up 30 and
    // shrink it by 25, move the tray-3 size row up 55, and return 55.
    return rise2 + rise3;
}

const char* MediaClassOf(int tray1MediaType)
{
    if (tray1MediaType == kGlossy || tray1MediaType == kGlossy2)
        return kCameraMediaGlossy;
    if (tray1MediaType == kPostcard)
        return kCameraMediaPostcard;
    return kCameraMediaOther;
}

std::vector<CameraPaperSizeItem> PaperSizesFor(const QString& mediaClass)
{
    std::vector<CameraPaperSizeItem> rows;
    for (const CameraPaperSizeItem* row = g_CameraPaperSizeTable; row->mediaClass && row->mediaClass[0]; ++row) {
        const QLatin1String rowClass(row->mediaClass);
        if (rowClass == QLatin1String(kCameraMediaAll) || rowClass == mediaClass)
            rows.push_back(*row);
    }
    return rows;
}

int PaperSizeToSelect(const std::vector<CameraPaperSizeItem>& offered, int remembered, int faxCountry)
{
    for (const CameraPaperSizeItem& row : offered) {
        if (row.code == remembered)
            return remembered;
    }
    // Reached when the remembered size is not offered; the fallback may itself be missing from the
    // list, which the refill handles.
    const bool letter = std::find(std::begin(kLetterCountries), std::end(kLetterCountries), faxCountry) !=
                        std::end(kLetterCountries);
    return letter ? kLetter : kA4;
}

bool RefillTray1PaperSizes(PageControls& controls, Tray1PaperState& state, int tray1MediaType, int faxCountry)
{
    const QString mediaClass = QLatin1String(MediaClassOf(tray1MediaType));
    const QString other = QLatin1String(kCameraMediaOther);
    // The state starts with an empty class, so the first call always fills the list.
    if (state.mediaClass == other && mediaClass == other)
        return false;
    state.mediaClass = mediaClass;
    const std::vector<CameraPaperSizeItem> offered = PaperSizesFor(mediaClass);
    std::vector<ComboItem> items;
    int selected = -1;
    const int code = PaperSizeToSelect(offered, state.paperSize, faxCountry);
    for (const CameraPaperSizeItem& row : offered) {
        if (row.code == code && selected < 0)
            selected = static_cast<int>(items.size());
        items.push_back({StringByKey(QLatin1String(row.key)), row.code});
    }
    controls.SetComboItems(IDC_CDP_TRAY1_SIZE, items);
    // A code not in the list selects the first item; an empty list leaves the index at -1.
    controls.SetComboIndex(IDC_CDP_TRAY1_SIZE, selected < 0 && !items.empty() ? 0 : selected);
    const int index = controls.ComboIndex(IDC_CDP_TRAY1_SIZE);
    // Read back from the list, so the remembered size is what is actually shown, -1 when nothing
    // is.
    state.paperSize = index < 0 ? -1 : controls.ComboItemData(IDC_CDP_TRAY1_SIZE, index);
    return true;
}

}  // namespace qnk::camera
