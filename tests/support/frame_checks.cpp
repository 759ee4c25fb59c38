/*
 * Collects the size-limit faults of a top-level window's frame, one text per fault. A user-sized
 * window needs a positive minimum and room to grow on both axes. Any other window must have a
 * minimum and maximum equal to its current size. A non-window yields no faults.
 */
#include "support/frame_checks.h"

#include <QWidget>

namespace qnk::test::ui {

namespace {

QString SizeText(const QSize& size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

}  // namespace

QStringList FrameSizeFaults(const QWidget& window, bool userSized)
{
    QStringList faults;
    if (!window.isWindow())
        return faults;
    const QSize minimum = window.minimumSize();
    const QSize maximum = window.maximumSize();
    if (userSized) {
        if (minimum.width() <= 0 || minimum.height() <= 0)
            faults << QStringLiteral("frame: no minimum size (%1)").arg(SizeText(minimum));
        // Equal bounds on either axis count as a fault: a minimum of 400x300 with a maximum of
        // 400x900 cannot widen, so it is reported.
        if (maximum.width() <= minimum.width() || maximum.height() <= minimum.height())
            faults << QStringLiteral("frame: cannot grow past %1").arg(SizeText(maximum));
        return faults;
    }
    if (minimum != window.size() || maximum != window.size())
        faults << QStringLiteral("frame: %1 can be sized from %2 to %3").arg(SizeText(window.size()), SizeText(minimum), SizeText(maximum));
    return faults;
}

}  // namespace qnk::test::ui
