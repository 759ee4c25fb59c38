// Build-time helper: writes the program's icon at a size the drawn images do not come in, scaled
// down from the nearest larger one, for the desktop's icon theme.
// Usage: qnk_icon_scale <in.png> <out.png> <size>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: qnk_icon_scale <in.png> <out.png> <size>\n");
        return 2;
    }
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[3]).toInt(&ok);
    if (!ok || size < 1 || size > 1024) {
        std::fprintf(stderr, "qnk_icon_scale: bad size %s\n", argv[3]);
        return 2;
    }
    const QImage in(QString::fromLocal8Bit(argv[1]));
    if (in.isNull()) {
        std::fprintf(stderr, "qnk_icon_scale: cannot read %s\n", argv[1]);
        return 1;
    }
    const QImage out = in.convertToFormat(QImage::Format_ARGB32)
                           .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!out.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "qnk_icon_scale: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
