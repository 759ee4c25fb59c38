#pragma once
// The camera direct print page without widgets: how its tray rows close up over the paper-type
// rows that no variant shows, and which tray-1 paper sizes it offers for the chosen media type.
#include <QRect>
#include <QString>
#include <map>
#include <vector>

#include "model/camera_print_texts.h"

namespace qnk {
class PageControls;
}

namespace qnk::camera {

// The controls the compaction moves.
inline constexpr int IDC_CDP_TRAY2_FRAME = 2136;
inline constexpr int IDC_CDP_TRAY2_TYPE_LABEL = 2156;
inline constexpr int IDC_CDP_TRAY2_PLAIN = 2157;
inline constexpr int IDC_CDP_TRAY2_RECYCLED = 2158;
inline constexpr int IDC_CDP_TRAY2_SIZE_LABEL = 2159;
inline constexpr int IDC_CDP_TRAY2_SIZE = 2160;
inline constexpr int IDC_CDP_TRAY3_FRAME = 2137;
inline constexpr int IDC_CDP_TRAY3_TYPE_LABEL = 2161;
inline constexpr int IDC_CDP_TRAY3_PLAIN = 2162;
inline constexpr int IDC_CDP_TRAY3_RECYCLED = 2163;
inline constexpr int IDC_CDP_TRAY3_SIZE_LABEL = 2164;
inline constexpr int IDC_CDP_TRAY3_SIZE = 2165;
inline constexpr int IDC_CDP_TRAY1_SIZE = 2155;

// Control rectangles by id, in the page's client coordinates.
using Rects = std::map<int, QRect>;

// Moves each tray's paper-size row up into the place of its paper-type row, shrinks the tray
// frames by what their rows gave up and moves the tray-3 frame up behind tray 2. Returns the
// height the page gives up (the sum of both moves). A tray whose controls are missing, or whose
// size row does not lie below its type row, stays as it is.
int CompactTrayRows(Rects& rects);

// ---- tray-1 paper sizes -----------------------------------------------------------------------
// The media class of a tray-1 media type: glossy for Glossy and Glossy 2, postcard for Postcard,
// every other type (none checked too) the other class.
const char* MediaClassOf(int tray1MediaType);
// The rows offered for a media class, in table order: every class's and its own.
std::vector<CameraPaperSizeItem> PaperSizesFor(const QString& mediaClass);
// The code to select among the offered rows: the remembered size when it is offered, else Letter
// for the fax countries that use it (39 and 5), else A4.
int PaperSizeToSelect(const std::vector<CameraPaperSizeItem>& offered, int remembered, int faxCountry);

// What the tray-1 paper size list keeps between refills.
struct Tray1PaperState {
    QString mediaClass;      // the class the list was last filled for; empty: never filled
    int paperSize = 0;       // the size last chosen (-1: none)
};
// Refills the tray-1 paper size list (IDC_CDP_TRAY1_SIZE) for the media type now checked and selects the
// remembered size, which then follows the selection. False, and nothing touched, when the class
// was and stays the other class (its list is already right).
bool RefillTray1PaperSizes(PageControls& controls, Tray1PaperState& state, int tray1MediaType, int faxCountry);

}  // namespace qnk::camera
