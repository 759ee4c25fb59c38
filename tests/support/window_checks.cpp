#include "support/window_checks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTreeView>
#include <QtTest>
#include <algorithm>
#include <map>
#include <vector>

namespace qnk::test::ui {

namespace {

bool HasControlId(const QWidget* widget)
{
    return widget->property("ctrlId").isValid();
}

QWidget* StopOf(QWidget* widget, const QWidget& window)
{
    if (auto* radio = qobject_cast<QRadioButton*>(widget); radio && radio->group())
        return radio->group()->buttons().isEmpty() ? widget : radio->group()->buttons().front();
    QWidget* control = ControlOf(widget, window);
    return control ? control : widget;
}

// Whether going from a to b keeps the reading order: down, right in the same row, or up into a
// column that starts right of a.
bool InReadingOrder(const QRect& a, const QRect& b)
{
    const bool sameRow = a.top() < b.bottom() && b.top() < a.bottom();
    if (sameRow)
        return b.left() >= a.left();
    if (b.top() >= a.bottom())
        return true;
    return b.left() >= a.right();
}

// Tab (Shift+Tab when back) on the focus; where the focus is then in the window, or null.
QWidget* PressTab(const QWidget& window, bool back)
{
    QWidget* from = QApplication::focusWidget();
    if (back)
        QTest::keyClick(from, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(from, Qt::Key_Tab);
    // Some controls move the focus on from the event loop.
    QCoreApplication::processEvents();
    return FocusInside(window);
}

// The stops one walk reaches from start, each as the control (or radio group's first radio) that
// holds the focused widget; a repeated stop ends the walk as well.
std::vector<QWidget*> Walk(QWidget& window, QWidget* start, bool back, QStringList& faults, QWidget** lastWidget = nullptr,
                           bool* wrapped = nullptr)
{
    std::vector<QWidget*> widgets{start};
    if (wrapped)
        *wrapped = false;
    for (int step = 0; step < 400; ++step) {
        QWidget* from = QApplication::focusWidget();
        QWidget* focus = PressTab(window, back);
        if (focus == from)
            break;  // nowhere further to go: a page alone in its window
        if (focus == widgets.front() && wrapped)
            *wrapped = true;
        if (!focus || focus == widgets.front())
            break;
        if (std::find(widgets.begin(), widgets.end(), focus) != widgets.end()) {
            faults << QStringLiteral("%1 goes round without coming back to %2")
                          .arg(back ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab"), ControlName(StopOf(start, window)));
            break;
        }
        widgets.push_back(focus);
    }
    if (qEnvironmentVariableIsSet("QNK_TAB_TRACE")) {
        for (QWidget* w : widgets)
            qInfo("%s %s", back ? "back" : "tab", qPrintable(ControlName(w) + QLatin1Char(' ') + w->metaObject()->className()));
    }
    if (lastWidget)
        *lastWidget = widgets.back();
    std::vector<QWidget*> stops;
    for (QWidget* widget : widgets) {
        QWidget* stop = StopOf(widget, window);
        if (!widget->isVisibleTo(&window) || !widget->isEnabled())
            faults << ControlName(stop) + QStringLiteral(": reached while hidden or disabled");
        // Tab enters a radio group at its checked radio.
        if (auto* radio = qobject_cast<QRadioButton*>(widget);
            radio && radio->group() && radio->group()->checkedButton() && radio->group()->checkedButton() != radio)
            faults << ControlName(radio) + QStringLiteral(": Tab enters its group here, not at the checked ") +
                          ControlName(radio->group()->checkedButton());
        if (stops.empty() || stops.back() != stop)
            stops.push_back(stop);
    }
    return stops;
}

}  // namespace

QRect RectIn(const QWidget* widget, const QWidget& window)
{
    return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
}

QWidget* FocusInside(const QWidget& window)
{
    QWidget* focus = QApplication::focusWidget();
    return focus && window.isAncestorOf(focus) ? focus : nullptr;
}

QStringList ControlNames(const std::vector<QWidget*>& controls)
{
    QStringList names;
    for (const QWidget* control : controls)
        names << ControlName(control);
    return names;
}

QString ControlName(const QWidget* control)
{
    if (!control)
        return QStringLiteral("(none)");
    const QVariant id = control->property("ctrlId");
    return QStringLiteral("%1 %2").arg(id.isValid() ? QString::number(id.toInt()) : QStringLiteral("-"), control->objectName());
}

QWidget* ControlOf(QWidget* widget, const QWidget& window)
{
    QWidget* control = nullptr;
    for (QWidget* w = widget; w && w != &window; w = w->parentWidget()) {
        if (HasControlId(w)) {
            control = w;
            break;
        }
    }
    return control;
}

std::vector<QWidget*> ShownControls(const QWidget& window)
{
    std::vector<QWidget*> shown;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!HasControlId(widget) || !widget->isVisibleTo(&window))
            continue;
        // A part of a composite control is the control's own business.
        bool part = false;
        for (QWidget* up = widget->parentWidget(); up && up != &window; up = up->parentWidget())
            part = part || HasControlId(up);
        if (!part)
            shown.push_back(widget);
    }
    return shown;
}

QStringList TabFaults(QWidget& window, QWidget* first, QStringList* visited)
{
    QStringList faults;
    if (!first) {
        faults << QStringLiteral("no first tab stop");
        return faults;
    }
    first->setFocus(Qt::TabFocusReason);
    QWidget* start = FocusInside(window);
    if (!start) {
        faults << ControlName(first) + QStringLiteral(": the first tab stop takes no focus");
        return faults;
    }
    QWidget* last = nullptr;
    bool ring = false;
    const std::vector<QWidget*> forward = Walk(window, start, false, faults, &last, &ring);
    // A dialog's Tab order is a ring: read in order, it steps back once, from its last stop to its
    // first. A page's order runs from its first stop out of the page without stepping back.
    QStringList backSteps;
    const std::size_t steps = ring ? forward.size() : forward.size() - 1;
    for (std::size_t i = 0; i < steps; ++i) {
        QWidget* from = forward[i];
        QWidget* to = forward[(i + 1) % forward.size()];
        if (!InReadingOrder(RectIn(from, window), RectIn(to, window)))
            backSteps << ControlName(from) + QStringLiteral(": Tab goes against the reading order to ") + ControlName(to);
    }
    if (backSteps.size() > (ring ? 1 : 0))
        faults += backSteps;
    if (visited)
        *visited << ControlNames(forward);

    // Every shown, enabled control that takes the focus from Tab is on the way.
    std::vector<QWidget*> expected;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus) ||
            widget->focusProxy() || !ControlOf(widget, window))
            continue;
        QWidget* stop = StopOf(widget, window);
        if (std::find(expected.begin(), expected.end(), stop) == expected.end())
            expected.push_back(stop);
    }
    for (QWidget* stop : expected) {
        if (std::find(forward.begin(), forward.end(), stop) == forward.end())
            faults << ControlName(stop) + QStringLiteral(": Tab never reaches it");
    }

    // Shift+Tab from the last stop walks the same way back.
    if (forward.size() > 1 && last) {
        last->setFocus(Qt::BacktabFocusReason);
        if (QWidget* from = FocusInside(window)) {
            std::vector<QWidget*> back = Walk(window, from, true, faults);
            std::reverse(back.begin(), back.end());
            if (back != forward) {
                faults << QStringLiteral("Shift+Tab does not walk Tab's way back: [%1] against [%2]")
                              .arg(ControlNames(forward).join(QStringLiteral(", ")), ControlNames(back).join(QStringLiteral(", ")));
            }
        }
    }
    return faults;
}

namespace {

// Where anything inside widget's parent can be seen, in window coordinates: every holder's area
// less the scroll bars along its own edges, clipped by the holders around it.
QRect ViewAround(const QWidget* widget, const QWidget& window)
{
    QRect view;
    bool first = true;
    for (const QWidget* holder = widget->parentWidget(); holder; holder = holder->parentWidget()) {
        QRect area = RectIn(holder, window);
        for (const QScrollBar* bar : holder->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
            if (bar->isHidden() || bar == widget || bar->isAncestorOf(widget))
                continue;
            const QRect at = RectIn(bar, window);
            if (bar->orientation() == Qt::Vertical)
                area.setRight(std::min(area.right(), at.left() - 1));
            else
                area.setBottom(std::min(area.bottom(), at.top() - 1));
        }
        view = first ? area : view & area;
        first = false;
        if (holder == &window)
            break;
    }
    return view;
}

// Whether the part seen of whole is all of it, or, where whole is larger than the view on an
// axis, as much of it as the view holds from its start.
bool SeenInFull(const QRect& whole, const QRect& seen, const QRect& view)
{
    const bool across = whole.width() > view.width() ? seen.left() == whole.left() && seen.width() == view.width()
                                                     : seen.left() == whole.left() && seen.width() == whole.width();
    const bool down = whole.height() > view.height() ? seen.top() == whole.top() && seen.height() == view.height()
                                                     : seen.top() == whole.top() && seen.height() == whole.height();
    return !seen.isEmpty() && across && down;
}

}  // namespace

QRect VisibleRect(const QWidget* widget, const QWidget& window)
{
    return RectIn(widget, window) & ViewAround(widget, window);
}

QStringList FocusOutOfView(QWidget& window, bool back)
{
    QStringList faults;
    QWidget* start = FocusInside(window);
    if (!start)
        return faults;
    int returns = 0;
    for (int step = 0; step < 1000 && returns < 2; ++step) {
        QWidget* from = QApplication::focusWidget();
        QWidget* focus = PressTab(window, back);
        if (!focus || focus == from)
            break;
        if (focus == start)
            ++returns;
        QWidget* control = ControlOf(focus, window);
        if (!control)
            control = focus;
        const QRect whole = RectIn(control, window);
        const QRect seen = VisibleRect(control, window);
        if (!SeenInFull(whole, seen, ViewAround(control, window))) {
            QWidget* came = ControlOf(from, window);
            faults << QStringLiteral("%1: focused by %2 from %3 with %4 of its %5x%6 px in view")
                          .arg(ControlName(control), back ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab"),
                               ControlName(came ? came : from),
                               seen.isEmpty() ? QStringLiteral("none") : QStringLiteral("%1x%2").arg(seen.width()).arg(seen.height()))
                          .arg(whole.width())
                          .arg(whole.height());
        }
    }
    return faults;
}

QString EditShowsItsEnd(const QWidget* control)
{
    const auto* edit = qobject_cast<const QLineEdit*>(control);
    // The window's focus field belongs to the user, active window or not.
    if (!edit || edit->window()->focusWidget() == edit || edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal)
        return {};
    // The field shows the text from where its caret is in view: a caret beyond the field's room
    // has pushed the text's start out to the left.
    const int room = EditTextRoom(edit);
    const int toCaret = edit->fontMetrics().horizontalAdvance(edit->displayText().left(edit->cursorPosition())) + 1;
    if (toCaret > room)
        return QStringLiteral("shows \"%1\" from its end (its start is %2 px out of view)").arg(edit->text()).arg(toCaret - room);
    return {};
}

QStringList EditsShowingTheirEnd(const QWidget& window)
{
    QStringList faults;
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        if (!edit->isVisibleTo(&window) || qobject_cast<const QComboBox*>(edit->parentWidget()))
            continue;
        const QString end = EditShowsItsEnd(edit);
        if (!end.isEmpty()) {
            const QWidget* control = ControlOf(const_cast<QLineEdit*>(edit), window);
            faults << ControlName(control ? control : edit) + QStringLiteral(": ") + end;
        }
    }
    return faults;
}

namespace {

// The widest entry of a column, the rows under collapsed ones included (their width is kept while
// they are closed, so that opening them does not move the view), with its indent.
int WidestEntry(const QTreeView* list, const QModelIndex& parent, int column, int depth)
{
    const QAbstractItemModel* model = list->model();
    const int indent = column == 0 ? list->indentation() * (depth + (list->rootIsDecorated() ? 1 : 0)) : 0;
    int widest = 0;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        widest = std::max(widest, list->sizeHintForIndex(model->index(row, column, parent)).width() + indent);
        const QModelIndex first = model->index(row, 0, parent);
        if (model->hasChildren(first))
            widest = std::max(widest, WidestEntry(list, first, column, depth + 1));
    }
    return widest;
}

// How wide a list's content must be: its columns as wide as they are, the last as wide as its
// widest entry (with the indent or check box it has) and its head.
int NeededListWidth(const QTreeView* list)
{
    const QHeaderView* sections = list->header();
    int last = -1;
    int width = 0;
    for (int visual = 0; visual < sections->count(); ++visual) {
        const int column = sections->logicalIndex(visual);
        if (sections->isSectionHidden(column))
            continue;
        if (last >= 0)
            width += sections->sectionSize(last);
        last = column;
    }
    if (last < 0)
        return 0;
    const int head = list->header()->isHidden()
                         ? 0
                         : HeadWidthNeeded(list->header(), last, list->model()->headerData(last, Qt::Horizontal).toString());
    return width + std::max(head, WidestEntry(list, QModelIndex(), last, 0));
}

QString Bar(const QScrollBar* bar)
{
    return QStringLiteral("%1 bar of range %2").arg(bar->orientation() == Qt::Horizontal ? QStringLiteral("a sideways") : QStringLiteral("an upright"))
        .arg(bar->maximum() - bar->minimum());
}

// How far a text's pixels may stop short of the box its font gives it, or run past it (bearings,
// the room under a line): a fit within it says nothing either way.
constexpr int kGlyphSlack = 2;

// A window with bars of its own (a page's: scroll bars that are neither a control nor a list's),
// where what its shown controls draw reaches from the content's origin, and the area its shown
// bars leave.
struct PageBarRoom {
    const QWidget* holder = nullptr;
    std::vector<const QScrollBar*> bars;
    QSize reach;
    QSize area;
    int Reach(Qt::Orientation axis) const { return axis == Qt::Horizontal ? reach.width() : reach.height(); }
    int Area(Qt::Orientation axis) const { return axis == Qt::Horizontal ? area.width() : area.height(); }
    // Everything drawn on that axis is in view without its bar, past doubt.
    bool Fits(Qt::Orientation axis) const { return Reach(axis) + kGlyphSlack <= Area(axis); }
    // Something drawn on that axis lies past the area, past doubt.
    bool Overflows(Qt::Orientation axis) const { return Reach(axis) > Area(axis) + kGlyphSlack; }
};

std::vector<PageBarRoom> PageBarRooms(const QWidget& window)
{
    std::map<const QWidget*, PageBarRoom> rooms;
    for (const QScrollBar* bar : window.findChildren<QScrollBar*>()) {
        const QWidget* holder = bar->parentWidget();
        if (bar->property("ctrlId").isValid() || !holder || !holder->isVisibleTo(&window))
            continue;
        bool listBar = false;
        for (const QWidget* up = holder; up && !listBar; up = up->parentWidget())
            listBar = qobject_cast<const QAbstractScrollArea*>(up) != nullptr;
        if (!listBar)
            rooms[holder].bars.push_back(bar);
    }
    std::vector<PageBarRoom> found;
    for (auto& [holder, room] : rooms) {
        room.holder = holder;
        // The bars have moved every control by their value.
        int scrolledX = 0;
        int scrolledY = 0;
        room.area = holder->size();
        for (const QScrollBar* bar : room.bars) {
            if (bar->isHidden())
                continue;
            if (bar->orientation() == Qt::Vertical) {
                room.area.rwidth() -= bar->width();
                scrolledY = bar->value();
            } else {
                room.area.rheight() -= bar->height();
                scrolledX = bar->value();
            }
        }
        // A control wholly inside the area draws there whatever it draws; of one that crosses its
        // edge, what it draws is looked at.
        QRect controls;
        for (const QWidget* child : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!HasControlId(child) || !child->isVisibleTo(holder))
                continue;
            const QRect whole = child->geometry().translated(scrolledX, scrolledY);
            const bool crosses = whole.right() >= room.area.width() - kGlyphSlack || whole.bottom() >= room.area.height() - kGlyphSlack;
            controls |= crosses ? DrawnPixels(child).translated(scrolledX, scrolledY) : whole;
        }
        room.reach = QSize(controls.right() + 1, controls.bottom() + 1);
        found.push_back(room);
    }
    return found;
}

}  // namespace

QRect DrawnPixels(const QWidget* control)
{
    QImage image(control->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const_cast<QWidget*>(control)->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom)).translated(control->pos());
}

QStringList ControlsOutOfReach(const QWidget& window)
{
    QStringList faults;
    for (const PageBarRoom& room : PageBarRooms(window)) {
        for (const QScrollBar* bar : room.bars) {
            const bool across = bar->orientation() == Qt::Horizontal;
            if (!room.Overflows(bar->orientation()))
                continue;
            const int reach = across ? room.reach.width() : room.reach.height();
            const int view = across ? room.area.width() : room.area.height();
            if (!bar->isVisibleTo(&window) || bar->maximum() + view < reach)
                faults << ControlName(room.holder)
                              + QStringLiteral(": what its controls draw reaches %1 px %2 in a view of %3 px, and %4")
                                    .arg(reach).arg(across ? QStringLiteral("across") : QStringLiteral("down")).arg(view)
                                    .arg(bar->isVisibleTo(&window) ? QStringLiteral("its bar goes only to %1").arg(bar->maximum())
                                                                   : QStringLiteral("no bar shows"));
        }
    }
    return faults;
}

QStringList NeedlessScrollBars(const QWidget& window)
{
    QStringList faults;
    for (const QTreeView* list : window.findChildren<QTreeView*>()) {
        const QScrollBar* bar = list->horizontalScrollBar();
        if (!list->isVisibleTo(&window) || !bar->isVisibleTo(&window))
            continue;
        const int needed = NeededListWidth(list);
        if (needed <= list->viewport()->width())
            faults << ControlName(list) + QStringLiteral(": shows %1 while its entries need %2 px of %3")
                                              .arg(Bar(bar)).arg(needed).arg(list->viewport()->width());
    }
    for (const PageBarRoom& room : PageBarRooms(window)) {
        for (const QScrollBar* bar : room.bars) {
            if (bar->isVisibleTo(&window) && room.Fits(bar->orientation()))
                faults << ControlName(room.holder) + QStringLiteral(": shows %1 while what its controls draw fits the %3x%4 px its bars leave")
                                                         .arg(Bar(bar)).arg(room.area.width()).arg(room.area.height());
        }
    }
    return faults;
}

QString ListNotAtItsStart(const QAbstractItemView* list)
{
    const QScrollBar* down = list->verticalScrollBar();
    const QScrollBar* across = list->horizontalScrollBar();
    if (down->value() == down->minimum() && across->value() == across->minimum())
        return {};
    const QModelIndex top = list->indexAt(QPoint(1, 1));
    return QStringLiteral("starts scrolled to \"%1\" (%2 down, %3 across)").arg(top.data().toString()).arg(down->value()).arg(across->value());
}

}  // namespace qnk::test::ui
