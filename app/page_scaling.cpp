/*
 * Scales a window and its direct child widgets by a factor read from the UI text table under a
 * per-page or per-dialog key. ReadScaleFactor turns the key's text into a factor, falling back to
 * 1.0. ScaleWindowAndChildren then multiplies each child's geometry, and afterwards the window's
 * size, through ScaleCoordinate, which truncates and bounds every value.
 */
#include "app/page_scaling.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "core/text_table.h"
#include "platform/number_parse.h"

QString TreePageScaleKey(const QString& nodeName)
{
    return QStringLiteral("STR_RATIO_TREE_") + nodeName;
}

QString DialogScaleKey(const QString& dialogName)
{
    return QStringLiteral("STR_RATIO_DLG_") + dialogName;
}

namespace qnk {

double ScaleFactorFromText(const QString& text)
{
    const double value = ParseDoubleLenient(QStringView(text));
    // Non-finite and non-positive values give 1.0, so "0", "-2" or text without a number all leave
    // the window unscaled.
    if (!std::isfinite(value) || value <= 0.0)
        return 1.0;
    return value;
}

int ScaleCoordinate(int v, double factor)
{
    // Truncation toward zero: 100 x 1.25 gives 125, and -7 x 1.5 gives -10. A NaN product, for
    // instance from a NaN factor, leaves v unchanged.
    const double scaled = std::trunc(static_cast<double>(v) * factor);
    if (std::isnan(scaled))
        return v;
    constexpr double kLimit = QWIDGETSIZE_MAX;
    return static_cast<int>(std::clamp(scaled, -kLimit, kLimit));
}

QRect ScaleRect(const QRect& rect, double factor)
{
    return QRect(ScaleCoordinate(rect.x(), factor), ScaleCoordinate(rect.y(), factor),
                 ScaleCoordinate(rect.width(), factor), ScaleCoordinate(rect.height(), factor));
}

QSize ScaleSize(const QSize& size, double factor)
{
    return QSize(ScaleCoordinate(size.width(), factor), ScaleCoordinate(size.height(), factor));
}

void ScaleWindowAndChildren(QWidget* window, double factor)
{
    if (!window)
        return;
    const QSize scaled = ScaleSize(window->size(), factor);
    // Only children that are widgets and not windows of their own are scaled; other objects and
    // separate top-level windows keep their geometry.
    for (QObject* child : window->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control && !control->isWindow())
            ScaleChildWindowProc(control, factor);
    }
    window->resize(scaled);
}

}  // namespace qnk

double ReadScaleFactor(const QString& key)
{
    QString text;
    if (!GetStringByKey(key, text))
        return 1.0;
    return qnk::ScaleFactorFromText(text);
}

double ScaleByTextTable(QWidget* window, const QString& key)
{
    const double factor = ReadScaleFactor(key);
    qnk::ScaleWindowAndChildren(window, factor);
    return factor;
}

bool ScaleChildWindowProc(QWidget* child, double factor)
{
    if (child)
        child->setGeometry(qnk::ScaleRect(child->geometry(), factor));
    return true;
}
