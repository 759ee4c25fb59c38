/*
 * Wraps a resource path's built-in pixels in a QImage without decoding, and makes a pixmap from
 * them, falling back to decoding the resource when the path is not in the pack.
 */
#include "mainwnd/packed_images.h"

namespace qnk {

QImage PackedResourceImage(const QString& path)
{
    for (const PackedImage& image : PackedImages()) {
        if (path == QLatin1StringView(image.path)) {
            // Pixels are 4 bytes each, so a row's stride is width * 4; a 42-pixel row spans 168
            // bytes.
            return QImage(reinterpret_cast<const uchar*>(image.pixels), image.width, image.height,
                          image.width * static_cast<int>(sizeof(std::uint32_t)),
                          image.alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        }
    }
    return {};
}

QPixmap ResourcePixmap(const QString& path)
{
    const QImage packed = PackedResourceImage(path);
    return packed.isNull() ? QPixmap(path) : QPixmap::fromImage(packed);
}

}  // namespace qnk
