#include "support/window_checks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTreeView>
#include <QtTest>
#include <algorithm>

namespace qnk::test::ui {

namespace {

bool HasControlId(const QWidget* widget)
{
    return widget->property("ctrlId").isValid();
}

// Button texts mark their access key with '&', which is not drawn.
QString DrawnText(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QString LabelCut(const QLabel* label)
{
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return {};
    const QRect room = label->contentsRect();
    const QFontMetrics metrics = label->fontMetrics();
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(room.width());
        if (needed > room.height())
            return QStringLiteral("\"%1\" wraps to %2 px of height, has %3").arg(label->text()).arg(needed).arg(room.height());
        return {};
    }
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const int height = metrics.height() + (static_cast<int>(lines.size()) - 1) * metrics.lineSpacing();
    if (width > room.width() || height > room.height())
        return QStringLiteral("\"%1\" needs %2x%3, has %4x%5").arg(label->text()).arg(width).arg(height).arg(room.width()).arg(room.height());
    return {};
}

QString ButtonCut(const QAbstractButton* button)
{
    if (button->text().isEmpty())
        return {};
    const QFontMetrics metrics = button->fontMetrics();
    int needed = 0;
    if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button))
        needed = button->sizeHint().width();
    else
        needed = metrics.horizontalAdvance(DrawnText(button->text())) + 6;  // the bevel's inside
    if (needed > button->width() || metrics.height() > button->height())
        return QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
            .arg(button->text()).arg(needed).arg(metrics.height()).arg(button->width()).arg(button->height());
    return {};
}

QString GroupTitleCut(const QGroupBox* box)
{
    if (box->title().isEmpty())
        return {};
    // The title starts a little way in from the frame's corner and must end before the other one.
    const int needed = box->fontMetrics().horizontalAdvance(DrawnText(box->title())) + 16;
    if (needed > box->width())
        return QStringLiteral("title \"%1\" needs %2, has %3").arg(box->title()).arg(needed).arg(box->width());
    return {};
}

// The text shown must fit the edit's text area, inside its side margins and with room for the
// caret. A password's echo is left out: how long it is tells nothing, and it scrolls.
QString EditCut(const QLineEdit* edit)
{
    if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal)
        return {};
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    const int room = area.width() - margins.left() - margins.right() - 2 * 2;
    const int needed = edit->fontMetrics().horizontalAdvance(edit->displayText()) + 1;
    if (needed > room)
        return QStringLiteral("text \"%1\" needs %2, has %3").arg(edit->displayText()).arg(needed).arg(room);
    return {};
}

void ListCutsUnder(const QTreeView* list, const QModelIndex& parent, int depth, QStringList& cuts)
{
    const QAbstractItemModel* model = list->model();
    const int indent = list->indentation() * (depth + (list->rootIsDecorated() ? 1 : 0));
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            if (list->isColumnHidden(column))
                continue;
            const QModelIndex index = model->index(row, column, parent);
            const int needed = list->sizeHintForIndex(index).width() + (column == 0 ? indent : 0);
            if (needed > list->columnWidth(column)) {
                cuts << QStringLiteral("column %1 cuts \"%2\" (needs %3, has %4)")
                            .arg(column).arg(index.data().toString()).arg(needed).arg(list->columnWidth(column));
            }
        }
        const QModelIndex first = model->index(row, 0, parent);
        if (model->hasChildren(first))
            ListCutsUnder(list, first, depth + 1, cuts);
    }
}

QString ListCut(const QTreeView* list)
{
    QStringList cuts;
    const QHeaderView* head = list->header();
    if (head && !head->isHidden()) {
        for (int column = 0; column < head->count(); ++column) {
            if (head->isSectionHidden(column))
                continue;
            const QString text = list->model()->headerData(column, Qt::Horizontal).toString();
            const int needed = head->fontMetrics().horizontalAdvance(text) + 12;  // the section's margins
            if (!text.isEmpty() && needed > head->sectionSize(column))
                cuts << QStringLiteral("head %1 \"%2\" needs %3, has %4").arg(column).arg(text).arg(needed).arg(head->sectionSize(column));
        }
    }
    ListCutsUnder(list, QModelIndex(), 0, cuts);
    // Many rows of one list cut the same way: the first few say enough.
    if (cuts.size() > 3) {
        const qsizetype more = cuts.size() - 3;
        cuts = cuts.mid(0, 3);
        cuts << QStringLiteral("and %1 more").arg(more);
    }
    return cuts.join(QStringLiteral("; "));
}

QWidget* StopOf(QWidget* widget, const QWidget& window)
{
    if (auto* radio = qobject_cast<QRadioButton*>(widget); radio && radio->group())
        return radio->group()->buttons().isEmpty() ? widget : radio->group()->buttons().front();
    QWidget* control = ControlOf(widget, window);
    return control ? control : widget;
}

QRect RectIn(const QWidget* control, const QWidget& window)
{
    return QRect(control->mapTo(&window, QPoint(0, 0)), control->size());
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

QWidget* FocusIn(const QWidget& window)
{
    QWidget* focus = QApplication::focusWidget();
    return focus && window.isAncestorOf(focus) ? focus : nullptr;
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
        if (back)
            QTest::keyClick(from, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(from, Qt::Key_Tab);
        // Some controls move the focus on from the event loop.
        QCoreApplication::processEvents();
        QWidget* focus = FocusIn(window);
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

// A text that was never looked up shows its key.
QString ShownKey(const QWidget* control)
{
    const QString text = control->property("text").toString();
    const QString title = control->property("title").toString();
    for (const QString& shown : {text, title}) {
        if (shown.startsWith(QLatin1String("STR_")))
            return QStringLiteral("shows the text key %1").arg(shown);
    }
    return {};
}

QString TextCut(const QWidget* control, bool checkEdits)
{
    if (QString key = ShownKey(control); !key.isEmpty())
        return key;
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return LabelCut(label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return ButtonCut(button);
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return GroupTitleCut(box);
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return checkEdits ? EditCut(edit) : QString();
    if (const auto* list = qobject_cast<const QTreeView*>(control))
        return ListCut(list);
    return {};
}

QStringList CutTexts(const QWidget& window, bool checkEdits)
{
    QStringList faults;
    for (const QWidget* control : ShownControls(window)) {
        const QString cut = TextCut(control, checkEdits);
        if (!cut.isEmpty())
            faults << ControlName(control) + QStringLiteral(": ") + cut;
    }
    return faults;
}

QStringList OverlappingControls(const QWidget& window)
{
    QStringList faults;
    const std::vector<QWidget*> shown = ShownControls(window);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QWidget* a = shown[i];
        const QWidget* parent = a->parentWidget();
        if (!parent->rect().contains(a->geometry()))
            faults << ControlName(a) + QStringLiteral(": lies partly outside its window");
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const QWidget* b = shown[j];
            if (b->parentWidget() != parent || !a->geometry().intersects(b->geometry()))
                continue;
            const bool aFrames = qobject_cast<const QGroupBox*>(a) != nullptr;
            const bool bFrames = qobject_cast<const QGroupBox*>(b) != nullptr;
            if ((aFrames && a->geometry().contains(b->geometry())) || (bFrames && b->geometry().contains(a->geometry())))
                continue;
            faults << ControlName(a) + QStringLiteral(": overlaps ") + ControlName(b);
        }
    }
    return faults;
}

QStringList TabFaults(QWidget& window, QWidget* first, QStringList* visited)
{
    QStringList faults;
    if (!first) {
        faults << QStringLiteral("no first tab stop");
        return faults;
    }
    first->setFocus(Qt::TabFocusReason);
    QWidget* start = FocusIn(window);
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
    if (visited) {
        for (const QWidget* stop : forward)
            *visited << ControlName(stop);
    }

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
        if (QWidget* from = FocusIn(window)) {
            std::vector<QWidget*> back = Walk(window, from, true, faults);
            std::reverse(back.begin(), back.end());
            if (back != forward) {
                QStringList there;
                QStringList again;
                for (const QWidget* s : forward)
                    there << ControlName(s);
                for (const QWidget* s : back)
                    again << ControlName(s);
                faults << QStringLiteral("Shift+Tab does not walk Tab's way back: [%1] against [%2]")
                              .arg(there.join(QStringLiteral(", ")), again.join(QStringLiteral(", ")));
            }
        }
    }
    return faults;
}

}  // namespace qnk::test::ui
