#pragma once
// The program's images, decoded when it was built (see resources/image_pack): showing one costs
// a copy of its pixels instead of a PNG decode at every start.
#include <QImage>
#include <QPixmap>
#include <QString>
#include <cstdint>
#include <span>

namespace qnk {

struct PackedImage {
    const char* path;  // the resource path, ":/images/..."
    int width;
    int height;
    bool alpha;  // premultiplied ARGB32 pixels; else RGB32
    const std::uint32_t* pixels;
};

// Every image of the resource file, in its order.
std::span<const PackedImage> PackedImages();

// The image at this resource path, sharing the built-in pixels; a null image when none is packed.
QImage PackedResourceImage(const QString& path);
// The pixmap of the image at this resource path: the packed one, or the resource decoded when
// it is not packed.
QPixmap ResourcePixmap(const QString& path);

}  // namespace qnk
