/*
 * Derives recoloured images pixel by pixel. MapPixels converts to non-premultiplied ARGB32, leaves
 * fully transparent pixels untouched and hands every other pixel to a colour function. MakeHot and
 * MakeDisabled supply two such functions.
 */
#include "effects.h"

#include <QColor>
#include <algorithm>

namespace {

template <typename Fn>
QImage MapPixels(const QImage& source, Fn fn) {
    QImage out = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int a = qAlpha(row[x]);
            if (a == 0)
                continue;
            row[x] = fn(QColor::fromRgba(row[x])).rgba();
        }
    }
    return out;
}

}  // namespace

QImage MakeHot(const QImage& normal) {
    return MapPixels(normal, [](QColor c) {
        float h = 0, s = 0, v = 0, a = 0;
        c.getHsvF(&h, &s, &v, &a);
        s = std::min(1.0f, s * 1.15f);
        // A value of 0.5 becomes 0.59; both saturation and value are capped at 1.
        v = std::min(1.0f, v * 1.12f + 0.03f);
        return QColor::fromHsvF(h < 0 ? 0 : h, s, v, a);
    });
}

QImage MakeDisabled(const QImage& normal) {
    return MapPixels(normal, [](QColor c) {
        // Grey is halved and lifted by about 107, so black maps to 107 and white to 235, with blue
        // two higher.
        const double grey = 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
        const int g = static_cast<int>(grey * 0.5 + 255 * 0.42 + 0.5);
        QColor out(std::clamp(g, 0, 255), std::clamp(g, 0, 255), std::clamp(g + 2, 0, 255));
        out.setAlpha(c.alpha());
        return out;
    });
}
