/*
 * Fits a label's path to its width: the whole path is held in a label property, the label shows an
 * elided copy, and a child filter object refits it on resize, font or style changes.
 */
#include "mainwnd/path_text.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

#include "platform/widgets/control_names.h"

namespace qnk {

namespace {

const char* const kWholeTextProperty = "qnkWholePathText";
const char* const kFitterName = "qnkPathTextFitter";

void ShowFitted(QLabel* label)
{
    label->setText(FittedPathText(label, WholePathText(label)));
    NameFollowsText(label);
}

class PathTextFitter : public QObject {
public:
    explicit PathTextFitter(QLabel* label) : QObject(label), m_label(label)
    {
        setObjectName(QString::fromLatin1(kFitterName));
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning false lets the label still handle the event itself; on Resize the refit uses
        // the new contents width.
        if (watched == m_label && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange ||
                                   event->type() == QEvent::StyleChange))
            ShowFitted(m_label);
        return false;
    }

private:
    QLabel* m_label;
};

}  // namespace

void KeepPathTextFitted(QLabel* label)
{
    // A direct child with the fitter's name means the label is already kept fitted, so a second
    // call installs nothing.
    if (!label || label->findChild<QObject*>(QString::fromLatin1(kFitterName), Qt::FindDirectChildrenOnly))
        return;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setProperty(kWholeTextProperty, label->text());
    new PathTextFitter(label);
    ShowFitted(label);
}

void SetPathText(QLabel* label, const QString& path)
{
    if (!label)
        return;
    label->setProperty(kWholeTextProperty, path);
    ShowFitted(label);
}

QString WholePathText(const QLabel* label)
{
    if (!label)
        return {};
    const QVariant whole = label->property(kWholeTextProperty);
    return whole.isValid() ? whole.toString() : label->text();
}

QString FittedPathText(const QLabel* label, const QString& path)
{
    if (!label)
        return path;
    // A 200-pixel contents rect with margin 2 and indent 4 leaves 200 - 4 - 8 = 188 pixels; a
    // negative indent counts as 0, and a negative room is clamped to 0.
    const int room = label->contentsRect().width() - 2 * label->margin() - 2 * std::max(label->indent(), 0);
    return QFontMetrics(label->font()).elidedText(path, Qt::ElideRight, std::max(room, 0));
}

}  // namespace qnk
