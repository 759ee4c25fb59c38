#pragma once
// The layout rules of the network dialogs whose rows depend on the variant, as pure functions over
// rectangles: the dialogs collect the rectangles of what they show, these say where everything
// goes and how tall the dialog becomes.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

#include "model/dialog_rows.h"

namespace qnk::net {

inline constexpr int kLabelKind = 1;
inline constexpr int kControlKind = 2;

struct LayoutMove {
    int ctrlId;
    QPoint topLeft;
};
struct StackResult {
    std::vector<LayoutMove> moves;  // one per entry, in entry order
    int clientHeight = 0;
};

// The IPP dialog: entries (shown controls in child order, labels of kind 1 before their control)
// are stacked from startY. A label stays level with the control after it; each other control
// moves the line down by its height and 8, or 32 before OK; OK and Cancel share the last line. The
// client area ends 16 below the last entry.
StackResult StackIppRows(const std::vector<CtrlLayoutItem>& entries, int startY, int okId, int cancelId);

// The SNMP dialog: as the IPP stacking, but a section heading (a label followed by another label)
// takes a line of its own, the range label sits beside the control before it, and the gaps are
// tighter for a known model (2, 6 before OK, 6 below) than for others (8, 32, 16).
struct SnmpStackRule {
    int okId;
    int cancelId;
    int besideId;  // the label placed on the line of the control before it
    bool knownModel;
};
StackResult StackSnmpRows(const std::vector<CtrlLayoutItem>& entries, int startY, const SnmpStackRule& rule);

// The WSD dialog's lines: rows in table order with their control's top, kind (2: shares its line
// with the next row) and whether it is shown. A hidden row gives its line to the next shown one
// and everything below moves up with it.
struct LineRow {
    int top;
    int kind;
    bool shown;
};
struct LineResult {
    std::vector<int> tops;  // the new top of every row
    int shrink = 0;         // how much less tall the dialog becomes
};
LineResult CompactLines(const std::vector<LineRow>& rows);

// The address filter dialog with its address rows hidden: the two switches stacked one switch
// height apart, the buttons spread evenly below, the client area fitted around them.
struct FilterLayout {
    QPoint permission;
    QPoint refusal;
    QPoint ok;
    QPoint cancel;
    QSize client;
};
FilterLayout LayOutAddressFilter(const QRect& permission, const QRect& refusal, const QRect& ok, const QRect& cancel);

}  // namespace qnk::net
