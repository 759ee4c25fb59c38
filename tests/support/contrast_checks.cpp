/*
 * Measures how well a window's controls stand out, for tests, and reports each colour pair below
 * qnk::kReadableContrast as a line of text. The window is rendered to one image, and each enabled
 * control's parts (text, check indicator, group title, a frame's uncovered inside) are read from
 * it. Each item view's rows are read from a picture of its own viewport, once without and once
 * with the focus, and the earlier focus is handed back afterwards. Each region is summed up in a
 * Tally: its majority colour by a vote over runs, and its darkest and lightest pixel by relative
 * luminance. InkOf then picks whichever extreme contrasts more with a ground.
 */
#include "support/contrast_checks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QtTest>
#include <array>
#include <vector>

#include "platform/widgets/readable_colours.h"
#include "support/window_checks.h"

namespace qnk::test::ui {

// Colours of a dark desktop theme. Every colour group gets the same grounds; only the Disabled
// group differs, in its texts and its highlight.
QPalette DarkDesktopPalette()
{
    const QColor window(53, 53, 53);
    const QColor base(36, 36, 36);
    const QColor text(238, 238, 236);
    const QColor highlight(42, 130, 218);
    const QColor disabledText(127, 127, 127);
    QPalette palette(window, window);  // light, midlight, dark, mid and shadow from the window's grey
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, QColor(45, 45, 45));
        palette.setColor(group, QPalette::ToolTipBase, base);
        palette.setColor(group, QPalette::WindowText, disabled ? disabledText : text);
        palette.setColor(group, QPalette::Text, disabled ? disabledText : text);
        palette.setColor(group, QPalette::ButtonText, disabled ? disabledText : text);
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::PlaceholderText, disabledText);
        palette.setColor(group, QPalette::Highlight, disabled ? QColor(80, 80, 80) : highlight);
        palette.setColor(group, QPalette::HighlightedText, disabled ? disabledText : QColor(Qt::white));
        palette.setColor(group, QPalette::Link, highlight);
    }
    return palette;
}

// Adds the bool column "dark" with a light row and a dark row. A data-driven test fetches it and
// picks LowContrast, or LowContrastUnder with DarkDesktopPalette.
void AddPaletteRows()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

namespace {

// The luminance of a colour from a table of its channels: a picture holds many runs of colour.
double Luminance(QRgb colour)
{
    // Built once, on the first call, as a static local: one entry for each 8-bit channel value.
    static const std::array<double, 256> channel = [] {
        std::array<double, 256> table{};
        for (int v = 0; v < 256; ++v)
            table[static_cast<std::size_t>(v)] = qnk::RelativeLuminance(QColor(v, v, v));  // a grey's luminance is its channels'
        return table;
    }();
    // The weights sum to 1.0, so for a grey (v,v,v) this gives back channel[v], which matches how
    // the table was built.
    return 0.2126 * channel[static_cast<std::size_t>(qRed(colour))] + 0.7152 * channel[static_cast<std::size_t>(qGreen(colour))] +
           0.0722 * channel[static_cast<std::size_t>(qBlue(colour))];
}

// What a region of the picture holds: the colour most of it has (a vote over its runs of one
// colour, which the ground of a text wins), and its darkest and its lightest colour.
struct Tally {
    bool empty = true;
    QRgb ground = 0;
    QRgb darkest = 0;
    QRgb lightest = 0;
};

// A weighted majority vote over runs: a run of the current ground adds its length, a longer run of
// another colour takes over with the difference, and a shorter one subtracts. Runs A×5, B×3, A×2
// leave A with a weight of 5, then 2, then 4. A colour that covers more than half the pixels
// always wins.
Tally TallyOf(const QImage& picture, const QRegion& region)
{
    Tally tally;
    qint64 weight = 0;
    // Luminance lies in 0..1, so these start outside that range and the first pixel sets both the
    // darkest and the lightest colour.
    double dark = 2.0;
    double light = -1.0;
    // Parts of the region outside the image are dropped, so a region wholly off the image leaves
    // the tally empty.
    for (const QRect& rect : region.intersected(picture.rect())) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            // x advances by whole runs, so each run is voted on and measured once.
            for (int x = rect.left(); x <= rect.right();) {
                // The alpha byte is forced on, so pixels that differ only in alpha count as one
                // colour. It also means no colour equals the initial ground 0, so the first run
                // always takes the vote.
                const QRgb colour = line[x] | 0xFF000000u;
                int end = x + 1;
                while (end <= rect.right() && (line[end] | 0xFF000000u) == colour)
                    ++end;
                const qint64 run = end - x;
                x = end;
                tally.empty = false;
                if (colour == tally.ground) {
                    weight += run;
                } else if (run > weight) {
                    tally.ground = colour;
                    weight = run - weight;
                } else {
                    weight -= run;
                }
                const double luminance = Luminance(colour);
                if (luminance < dark) {
                    dark = luminance;
                    tally.darkest = colour;
                }
                if (luminance > light) {
                    light = luminance;
                    tally.lightest = colour;
                }
            }
        }
    }
    return tally;
}

// The colour of the region that stands out from ground the most: its darkest or its lightest.
std::optional<Ink> InkOf(const Tally& tally, QRgb ground)
{
    if (tally.empty)
        return std::nullopt;
    std::optional<Ink> found;
    for (QRgb colour : {tally.darkest, tally.lightest}) {
        const double contrast = qnk::ContrastRatio(QColor(ground), QColor(colour));
        // A colour equal to the ground is skipped. A region all of the ground's colour, whose
        // darkest and lightest pixels are both the ground, therefore yields nothing.
        if (colour != ground && (!found || contrast > found->contrast))
            found = Ink{ground, colour, contrast};
    }
    return found;
}

// For example, 4.5412 prints as "4.54:1".
QString Ratio(double contrast) { return QString::number(contrast, 'f', 2) + QStringLiteral(":1"); }

QString ColourName(QRgb colour) { return QColor(colour).name(); }

// A part of a control to read: what it is, where it is (in the control), and where its ground
// is measured when not in the part itself (an indicator stands on the control's ground). Of a
// frame's inside only what no other widget covers is read: what the window draws itself.
struct Part {
    QString what;
    QRect area;
    // Empty for a part measured on its own ground. A non-empty area is read minus the part itself.
    QRect groundArea;
    // Set only for a frame's inside. ControlFaults then reads UncoveredArea instead of the part's
    // rectangle.
    bool uncoveredOnly = false;
};

// Copies the button's text, icon and checked state into a style option, so subElementRect places
// the contents and the indicator as the style would when painting the button.
QStyleOptionButton ButtonOption(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    option.state |= button->isChecked() ? QStyle::State_On : QStyle::State_Off;
    return option;
}

// Order matters: QLabel derives from QFrame, so labels are handled before the frame case, which
// would otherwise read a label as an inside. A label with empty text or with a pixmap gives no
// part.
std::vector<Part> PartsOf(const QWidget* control)
{
    std::vector<Part> parts;
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (!label->text().isEmpty() && label->pixmap().isNull())
            parts.push_back({QStringLiteral("text"), label->contentsRect(), {}});
        return parts;
    }
    const auto* check = qobject_cast<const QCheckBox*>(control);
    const auto* radio = qobject_cast<const QRadioButton*>(control);
    if (check || radio) {
        const auto* button = static_cast<const QAbstractButton*>(control);
        const QStyleOptionButton option = ButtonOption(button);
        const QStyle* style = control->style();
        const QRect contents = style->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, control);
        const QRect indicator = style->subElementRect(check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, control);
        if (!button->text().isEmpty())
            parts.push_back({QStringLiteral("text"), contents, {}});
        // The indicator's ground is the whole control. ControlFaults subtracts the indicator
        // itself from that area before voting.
        parts.push_back({button->isChecked() ? QStringLiteral("checked box") : QStringLiteral("unchecked box"), indicator, control->rect()});
        return parts;
    }
    if (const auto* push = qobject_cast<const QPushButton*>(control)) {
        if (!push->text().isEmpty()) {
            const QStyleOptionButton option = ButtonOption(push);
            parts.push_back({QStringLiteral("text"), control->style()->subElementRect(QStyle::SE_PushButtonContents, &option, control), {}});
        }
        return parts;
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
        if (!box->title().isEmpty())
            parts.push_back({QStringLiteral("title"), QRect(0, 0, box->width(), box->fontMetrics().height() + 2), {}});
        return parts;
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        if (!edit->text().isEmpty())
            parts.push_back({QStringLiteral("text"), edit->rect().adjusted(3, 3, -3, -3), {}});
        return parts;
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
        // The text field, short of the arrow.
        if (!combo->currentText().isEmpty())
            parts.push_back({QStringLiteral("text"), QRect(3, 3, combo->width() - combo->height() - 3, combo->height() - 6), {}});
        return parts;
    }
    // A frame shows what its window draws inside it; a line shows only itself.
    if (const auto* frame = qobject_cast<const QFrame*>(control); frame && !qobject_cast<const QAbstractScrollArea*>(control) &&
                                                                  frame->frameShape() != QFrame::HLine && frame->frameShape() != QFrame::VLine)
        parts.push_back({QStringLiteral("inside"), frame->contentsRect(), {}, true});
    return parts;
}

// The widget as it draws itself, its children and what its window paints behind it, one pixel to
// a pixel of the layout: the colours are those of any screen, and a screen of twice the density
// would cost four times the pixels.
QImage Picture(QWidget& widget)
{
    // Filled first, so any pixel the render leaves unpainted is a known opaque black rather than
    // uninitialised memory.
    QImage picture(widget.size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    widget.render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return picture;
}

// The part of a widget's inside that no other shown widget covers (those that hold it aside).
QRegion UncoveredArea(const QWidget* frame, const QRect& inside, const QWidget& window)
{
    // Starts from the frame's inside mapped to window coordinates and clipped to the frame's
    // rectangle there.
    QRegion area(RectIn(frame, window).intersected(QRect(frame->mapTo(&window, inside.topLeft()), inside.size())));
    for (const QWidget* other : window.findChildren<QWidget*>()) {
        // Ancestors are skipped because they contain the frame and would remove all of it. The
        // frame's own children are not ancestors, so whatever they cover is removed.
        if (other != frame && !other->isAncestorOf(frame) && other->isVisibleTo(&window))
            area -= RectIn(other, window);
    }
    return area;
}

void ControlFaults(const QWidget& window, const QImage& picture, QStringList& faults)
{
    for (const QWidget* control : ShownControls(window)) {
        // Disabled controls are not checked.
        if (!control->isEnabled())
            continue;
        for (const Part& part : PartsOf(control)) {
            // Only what the user sees of it: a page scrolled in its host shows a part of its controls.
            const QRect seen = VisibleRect(control, window);
            // The part in window coordinates, cut to what is seen.
            const QRect area = QRect(control->mapTo(&window, part.area.topLeft()), part.area.size()).intersected(seen);
            QRegion region;
            for (const QRect& r : part.uncoveredOnly ? UncoveredArea(control, part.area, window) : QRegion(area))
                region += r.intersected(seen);
            const Tally tally = TallyOf(picture, region);
            if (tally.empty)
                continue;
            QRgb ground = tally.ground;
            // A part with its own ground area, such as a check box indicator, takes its ground
            // from that area minus the part's region, so the indicator's own pixels do not vote.
            if (!part.groundArea.isEmpty()) {
                const QRect groundArea(control->mapTo(&window, part.groundArea.topLeft()), part.groundArea.size());
                ground = TallyOf(picture, QRegion(groundArea.intersected(seen)) - region).ground;
            }
            // For an indicator whose pixels are all the ground colour, InkOf gives nothing, and
            // this is reported as not showing.
            const std::optional<Ink> ink = InkOf(tally, ground);
            // A part of one colour, its ground's, shows nothing to read.
            if (ink && ink->contrast < qnk::kReadableContrast)
                faults << QStringLiteral("%1: %2 %3 on %4 %5")
                              .arg(ControlName(control), part.what, ColourName(ink->ink), ColourName(ink->ground), Ratio(ink->contrast));
            else if (!ink && !part.groundArea.isEmpty())
                faults << QStringLiteral("%1: %2 does not show").arg(ControlName(control), part.what);
        }
    }
}

// Describes a row as the view would to its style, with a check indicator, so subElementRect can
// place the row's check box.
QStyleOptionViewItem RowOption(const QAbstractItemView* view, const QModelIndex& index)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(index);
    option.font = view->font();
    option.text = index.data(Qt::DisplayRole).toString();
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.checkState = static_cast<Qt::CheckState>(index.data(Qt::CheckStateRole).toInt());
    option.decorationSize = view->iconSize();
    if (!index.data(Qt::DecorationRole).isNull())
        option.features |= QStyleOptionViewItem::HasDecoration;
    return option;
}

// Every row of the view that lies wholly in its viewport, in order.
std::vector<QModelIndex> RowsInView(const QAbstractItemView* view)
{
    std::vector<QModelIndex> rows;
    const QRect viewport = view->viewport()->rect();
    // Walks down from the row at (1,1), one pixel inside the viewport. Each step probes at
    // bottom()+2: bottom()+1 is the next row's first line, so the probe lands inside that row. The
    // walk stops when the probe finds no row or the same row again, which happens at the last row.
    for (QModelIndex index = view->indexAt(QPoint(1, 1)).siblingAtColumn(0); index.isValid();) {
        const QRect rect = view->visualRect(index);
        // Only the row's vertical extent is tested, with a one-pixel-wide rectangle at the
        // viewport's left, so a row cut off at the bottom ends the walk but horizontal scrolling
        // does not.
        if (!viewport.contains(QRect(viewport.left(), rect.top(), 1, rect.height())))
            break;
        rows.push_back(index);
        const QModelIndex next = view->indexAt(QPoint(1, rect.bottom() + 2)).siblingAtColumn(0);
        if (!next.isValid() || next == index)
            break;
        index = next;
    }
    return rows;
}

// A row across the viewport.
QRect RowRect(const QAbstractItemView* view, const QModelIndex& index)
{
    const QRect cell = view->visualRect(index);
    // Spans the whole viewport width, so the row's indentation and its other columns count toward
    // its colours.
    return QRect(0, cell.top(), view->viewport()->width(), cell.height());
}

// focused only labels the faults; LowContrast sets or clears the focus before each call.
void ViewFaults(QAbstractItemView* view, bool focused, QStringList& faults)
{
    const std::vector<QModelIndex> rows = RowsInView(view);
    if (rows.empty())
        return;
    // Only the viewport is rendered, in its own coordinates, which are the coordinates visualRect
    // gives.
    const QImage picture = Picture(*view->viewport());
    const QString state = focused ? QStringLiteral("with the focus") : QStringLiteral("without the focus");
    // The unselected area, whose majority colour is the ground of ordinary rows. For example, if
    // Highlight equals Base, a selected row's ground equals this colour, their contrast is 1.0,
    // and a fault is reported.
    QRegion others(view->viewport()->rect());
    for (const QModelIndex& row : rows) {
        if (view->selectionModel() && view->selectionModel()->isRowSelected(row.row(), row.parent()))
            others -= RowRect(view, row);
    }
    const QRgb rowsGround = TallyOf(picture, others).ground;
    const QString name = ControlName(view);
    for (const QModelIndex& row : rows) {
        const QRegion rowArea(RowRect(view, row));
        const Tally rowColours = TallyOf(picture, rowArea);
        const QRgb rowGround = rowColours.ground;
        const bool selected = view->selectionModel() && view->selectionModel()->isRowSelected(row.row(), row.parent());
        const QString rowName = QStringLiteral("row \"%1\"").arg(row.data(Qt::DisplayRole).toString());
        if (selected) {
            if (const double contrast = qnk::ContrastRatio(QColor(rowGround), QColor(rowsGround)); contrast < qnk::kReadableContrast)
                faults << QStringLiteral("%1: selected %2 %3: %4 among rows of %5 %6")
                              .arg(name, rowName, state, ColourName(rowGround), ColourName(rowsGround), Ratio(contrast));
            if (const std::optional<Ink> ink = InkOf(rowColours, rowGround); ink && ink->contrast < qnk::kReadableContrast)
                faults << QStringLiteral("%1: selected %2 %3: text %4 on %5 %6")
                              .arg(name, rowName, state, ColourName(ink->ink), ColourName(rowGround), Ratio(ink->contrast));
        }
        if (row.data(Qt::CheckStateRole).isValid()) {
            const QStyleOptionViewItem option = RowOption(view, row);
            const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
            const QRegion boxArea(box);
            // The box's ink is measured against the row's majority colour outside the box, so on a
            // selected row the selection colour is its ground.
            const std::optional<Ink> ink = InkOf(TallyOf(picture, boxArea), TallyOf(picture, rowArea - boxArea).ground);
            // Unlike a text part, a check box that is one colour with its row counts as a fault.
            if (!ink || ink->contrast < qnk::kReadableContrast)
                faults << QStringLiteral("%1: the box of %2 %3 %4")
                              .arg(name, rowName, state, ink ? ColourName(ink->ink) + QStringLiteral(" on ") + ColourName(ink->ground) +
                                                                   QLatin1Char(' ') + Ratio(ink->contrast)
                                                             : QStringLiteral("does not show"));
        }
    }
}

}  // namespace

// The public form of the tally: the ground is the region's own majority colour.
std::optional<Ink> InkIn(const QImage& picture, const QRegion& region)
{
    const Tally tally = TallyOf(picture, region);
    return InkOf(tally, tally.ground);
}

QStringList LowContrast(QWidget& window)
{
    QStringList faults;
    // Control parts are read from one picture of the whole window, taken before any focus changes.
    ControlFaults(window, Picture(window), faults);
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        // Headers are skipped, and so are hidden and disabled views.
        if (!view->isVisibleTo(&window) || !view->isEnabled() || qobject_cast<QHeaderView*>(view))
            continue;
        // Remembered so the focus can be put back after both passes, so that the next view's
        // unfocused pass starts from the same state.
        QWidget* const before = QApplication::focusWidget();
        if (view->hasFocus())
            view->clearFocus();
        ViewFaults(view, false, faults);
        view->setFocus(Qt::OtherFocusReason);
        // A view that does not take the focus gets only the unfocused pass.
        if (view->hasFocus())
            ViewFaults(view, true, faults);
        if (before)
            before->setFocus(Qt::OtherFocusReason);
    }
    return faults;
}

QStringList LowContrastUnder(QWidget& window, const QPalette& palette, const QString& paletteName)
{
    QWidget* top = window.window();
    const QPalette before = top->palette();
    // Decides what is put back afterwards: the window's own palette if it had one, or else a
    // default QPalette, which sets no roles, instead of keeping the palette passed in.
    const bool ownPalette = top->testAttribute(Qt::WA_SetPalette);
    top->setPalette(palette);
    QStringList faults;
    // The palette is set on the top-level widget while LowContrast runs on window, so a child
    // widget passed here is checked under its top-level widget's palette.
    for (const QString& fault : LowContrast(window))
        faults << paletteName + QStringLiteral(": ") + fault;
    top->setPalette(ownPalette ? before : QPalette());
    return faults;
}

// "Light" means the palette the window already has; only the dark pass changes it.
QStringList LowContrastOnLightAndDark(QWidget& window)
{
    QStringList faults;
    for (const QString& fault : LowContrast(window))
        faults << QStringLiteral("light: ") + fault;
    return faults + LowContrastUnder(window, DarkDesktopPalette(), QStringLiteral("dark"));
}

}  // namespace qnk::test::ui
