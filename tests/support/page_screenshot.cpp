#include "support/page_screenshot.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

#include "platform/dialog_core.h"

namespace qnk::test {

namespace {

// The room a control's text needs beside its check mark or radio circle.
int TextWidthNeeded(const QWidget* control, const QString& text)
{
    const int width = control->fontMetrics().horizontalAdvance(text);
    if (qobject_cast<const QAbstractButton*>(control) && !qobject_cast<const QPushButton*>(control))
        return width + control->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 8;
    return width;
}

QString TextOf(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
        QString widest;
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) > combo->fontMetrics().horizontalAdvance(widest))
                widest = combo->itemText(i);
        }
        return widest;
    }
    return {};
}

// A combo box needs its arrow beside the text.
int RoomFor(const QWidget* control)
{
    if (qobject_cast<const QComboBox*>(control))
        return control->width() - control->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 8;
    return control->width();
}

}  // namespace

void ExpectReadableAndSave(const qnk::DialogCore& window, const QString& fileName)
{
    std::vector<const QWidget*> shown;
    for (const QWidget* control : window.TemplateControls()) {
        if (qnk::DialogCore::IsShown(control))
            shown.push_back(control);
    }
    for (const QWidget* control : shown) {
        const QString text = TextOf(control);
        const QString name = control->objectName();
        QVERIFY2(TextWidthNeeded(control, text) <= RoomFor(control),
                 qPrintable(name + QStringLiteral(": \"") + text + QStringLiteral("\" does not fit")));
        if (qobject_cast<const QGroupBox*>(control))
            continue;
        for (const QWidget* other : shown) {
            if (other == control || qobject_cast<const QGroupBox*>(other))
                continue;
            QVERIFY2(!other->geometry().intersects(control->geometry()),
                     qPrintable(name + QStringLiteral(" overlaps ") + other->objectName()));
        }
    }
    QWidget* self = window.TemplateControls().empty() ? nullptr : window.TemplateControls().front()->parentWidget();
    QVERIFY(self);
    QVERIFY(self->grab().save(QStringLiteral(QNK_BINARY_DIR "/") + fileName));
}

}  // namespace qnk::test
