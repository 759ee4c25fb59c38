#include "support/readability.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTreeView>
#include <algorithm>

#include "support/window_checks.h"

namespace qnk::test::ui {

// The text shown must fit the edit's text area, inside its side margins and with room for the
// caret. A password's echo is left out: how long it is tells nothing, and it scrolls.
int EditTextRoom(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    return area.width() - margins.left() - margins.right() - 2 * 2;
}

// A list's head draws a section's text inside the section less the style's margins (and the sort
// mark where it shows one), and elides what does not fit.
QRect HeadTextRoom(const QHeaderView* head, int column, const QString& text)
{
    QStyleOptionHeader option;
    option.initFrom(head);
    option.rect = QRect(0, 0, head->sectionSize(column), head->height());
    option.section = column;
    option.text = text;
    option.textAlignment = head->defaultAlignment();
    option.orientation = head->orientation();
    if (head->isSortIndicatorShown() && head->sortIndicatorSection() == column)
        option.sortIndicator = head->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
    return head->style()->subElementRect(QStyle::SE_HeaderLabel, &option, head);
}

// The section width a head's text needs: the text and the room round it that the style keeps.
int HeadWidthNeeded(const QHeaderView* head, int column, const QString& text)
{
    return head->fontMetrics().horizontalAdvance(text) + head->sectionSize(column) - HeadTextRoom(head, column, text).width();
}

namespace {

// How much room a text takes as a control draws it: its widest line as wide as its glyphs
// advance, one line's height and the spacing of each further line. A '&' that marks an access key
// is not drawn where the control shows it as an underline.
QSize TextSize(const QFontMetrics& metrics, QString text, bool mnemonic)
{
    if (mnemonic) {
        text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return QSize(width, metrics.height() + (static_cast<int>(lines.size()) - 1) * metrics.lineSpacing());
}

QString Needs(const QString& text, const QSize& needed, const QRect& room)
{
    return QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
        .arg(text).arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height());
}

// One rule for every control that shows a text: the text (with the icon drawn beside it) lies
// inside the rectangle the control draws it into. Past that rectangle it runs over the frame or
// is cut off at the control's edge; none of these controls elides.
QString CutUnlessInside(const QString& text, const QSize& needed, const QRect& room)
{
    if (needed.width() > room.width() || needed.height() > room.height())
        return Needs(text, needed, room);
    return {};
}

// A label starts its text inside its contents at its margin and, where it has a frame and no
// indent of its own, half an 'x' further, on the side the text is aligned to; the text may run on
// to the frame's inside edge on the other side. A centred text has its whole contents.
QRect LabelTextRoom(const QLabel* label)
{
    QRect room = label->contentsRect();
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    const int start = label->margin() + std::max(indent, 0);
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (align & Qt::AlignLeft)
        room.setLeft(room.left() + start);
    if (align & Qt::AlignRight)
        room.setRight(room.right() - start);
    if (align & Qt::AlignTop)
        room.setTop(room.top() + start);
    if (align & Qt::AlignBottom)
        room.setBottom(room.bottom() - start);
    return room;
}

QString LabelCut(const QLabel* label)
{
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return {};
    const QRect room = LabelTextRoom(label);
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            return QStringLiteral("\"%1\" wraps to %2 px of height, has %3").arg(label->text()).arg(needed).arg(label->height());
        return {};
    }
    return CutUnlessInside(label->text(), TextSize(label->fontMetrics(), label->text(), label->buddy() != nullptr), room);
}

// A button draws its icon and, 4 px on, its text in the style's contents rectangle: beside the
// indicator of a check box or radio, inside the bevel of a push button.
QString ButtonCut(const QAbstractButton* button)
{
    if (button->text().isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button)) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(button)) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
    }
    const QRect room = button->style()->subElementRect(contents, &option, button);
    QSize needed = TextSize(button->fontMetrics(), button->text(), true);
    if (!button->icon().isNull())
        needed = QSize(needed.width() + 4 + button->iconSize().width(), std::max(needed.height(), button->iconSize().height()));
    return CutUnlessInside(button->text(), needed, room);
}

// A frame's title is drawn where the style places it, a little way in from the frame's corner;
// it must end inside the frame.
QString GroupTitleCut(const QGroupBox* box)
{
    if (box->title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    if (!box->rect().contains(title))
        return QStringLiteral("title ") + Needs(box->title(), QSize(title.right() + 1, title.height()), box->rect());
    return {};
}

QString EditCut(const QLineEdit* edit)
{
    if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal)
        return {};
    const int room = EditTextRoom(edit);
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

QString HeadCut(const QHeaderView* head, int column, const QString& text)
{
    const int needed = HeadWidthNeeded(head, column, text);
    if (text.isEmpty() || needed <= head->sectionSize(column))
        return {};
    return QStringLiteral("\"%1\" needs %2, has %3").arg(text).arg(needed).arg(head->sectionSize(column));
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
            if (const QString cut = HeadCut(head, column, text); !cut.isEmpty())
                cuts << QStringLiteral("head %1 ").arg(column) + cut;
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

}  // namespace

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

QStringList Unreadable(const QWidget& window, bool checkEdits)
{
    return CutTexts(window, checkEdits) + OverlappingControls(window);
}

}  // namespace qnk::test::ui
