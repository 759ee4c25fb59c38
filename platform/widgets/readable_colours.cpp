#include "platform/widgets/readable_colours.h"

#include <algorithm>
#include <cmath>

namespace qnk {
namespace {

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor Mix(const QColor& from, const QColor& toward, double share)
{
    const auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), toward.red()), channel(from.green(), toward.green()), channel(from.blue(), toward.blue()));
}

double LeastContrast(const QColor& colour, std::initializer_list<QColor> grounds)
{
    double least = 21.0;
    for (const QColor& ground : grounds)
        least = std::min(least, ContrastRatio(colour, ground));
    return least;
}

}  // namespace

double RelativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableMix(const QColor& from, const QColor& toward, std::initializer_list<QColor> grounds, double contrast)
{
    // Fine enough that the colour found lies within a shade of the nearest readable one.
    constexpr int kSteps = 64;
    QColor best = from;
    double bestContrast = LeastContrast(from, grounds);
    for (int step = 0; step <= kSteps && bestContrast < contrast; ++step) {
        const QColor mixed = Mix(from, toward, static_cast<double>(step) / kSteps);
        if (const double reached = LeastContrast(mixed, grounds); reached > bestContrast) {
            best = mixed;
            bestContrast = reached;
        }
    }
    return best;
}

RowColours QuietSelectionColours(const QPalette& palette, QPalette::ColorGroup group)
{
    const QColor base = palette.color(group, QPalette::Base);
    const QColor text = palette.color(group, QPalette::Text);
    // A grey between the rows' ground and their text, as near the ground as keeps both apart.
    return {ReadableMix(base, text, {base, text}), text};
}

QColor IndicatorOutline(const QPalette& palette, bool focused)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::Text);
    // A line one pixel wide, smoothed round a radio's circle, shows paler than its colour: the
    // colour keeps more than the contrast the line needs.
    constexpr double kThinLineContrast = 4.5;
    return ReadableMix(focused ? palette.color(QPalette::Highlight) : base, text, {base, window}, kThinLineContrast);
}

}  // namespace qnk
