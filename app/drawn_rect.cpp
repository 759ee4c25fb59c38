#include "app/drawn_rect.h"

#include <QLabel>
#include <QRect>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>

namespace qnk {

namespace {

// A label that draws its text alone, on one line from its leading edge: its text ends where
// the text's widest line ends.
bool DrawsOnlyItsLeadingText(const QLabel* label)
{
    if (label->frameWidth() != 0 || label->autoFillBackground() || label->wordWrap() || label->text().isEmpty())
        return false;
    if (label->textFormat() == Qt::RichText || label->textFormat() == Qt::MarkdownText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return false;
    const Qt::Alignment shown = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    return label->layoutDirection() == Qt::LeftToRight && (shown & Qt::AlignLeft) &&
           !(shown & (Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify));
}

}  // namespace

QRect DrawnRect(const QWidget* control)
{
    const QRect whole = control->geometry();
    const auto* label = qobject_cast<const QLabel*>(control);
    if (!label || !DrawsOnlyItsLeadingText(label))
        return whole;
    // As the label lays its text out: inside its contents, margin and indent.
    const int start = label->contentsRect().left() + label->margin() + std::max(label->indent(), 0);
    const int flags = label->buddy() ? Qt::TextShowMnemonic : 0;
    const int textWidth = label->fontMetrics().size(flags, label->text()).width();
    return QRect(whole.topLeft(), QSize(std::min(whole.width(), start + textWidth), whole.height()));
}

}  // namespace qnk
