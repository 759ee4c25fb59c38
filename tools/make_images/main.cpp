// Writes the program's images under <resources>/images/ and the resource file
// <resources>/images.qrc that lists them; optionally a contact sheet for checking them by eye.
//   qnk_make_images <resources folder> [--sheet <file stem>]
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <span>
#include <vector>

#include "canvas.h"
#include "effects.h"
#include "glyphs.h"

namespace {

// Pixel edge of the square tree, list and button images (kSmall) and of the toolbar images
// (kToolbar); both are rendered at scale 1.0.
constexpr int kSmall = 16;
constexpr int kToolbar = 42;
// Each size becomes images/icon/app_<size>.png, and WriteSheet reads s.icons[0] to s.icons[4] by
// index, so this list must keep at least five entries.
constexpr int kIconSizes[] = {16, 32, 48, 64, 256};

// Starts every image fully transparent, so pixels the drawing never touches stay see-through in
// the saved PNG.
QImage Blank(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The canvas lives in its own block so it is destroyed before the image is converted from
// premultiplied to plain ARGB32 and returned.
QImage Render(DrawFn draw, int size, double scale) {
    QImage image = Blank(size, size);
    {
        Canvas canvas(image, scale);
        draw(canvas);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Places the images left to right at x = i * size, so three 42 px toolbar images give a 126 x 42
// strip. An empty vector gives a zero-width image.
QImage Strip(const std::vector<QImage>& images, int size) {
    QImage strip = Blank(size * static_cast<int>(images.size()), size);
    QPainter p(&strip);
    for (std::size_t i = 0; i < images.size(); ++i)
        p.drawImage(static_cast<int>(i) * size, 0, images[i]);
    p.end();
    return strip.convertToFormat(QImage::Format_ARGB32);
}

class Writer {
public:
    explicit Writer(QString resources) : m_resources(std::move(resources)) {}

    // Creates missing parent folders, then writes a PNG. Only files that saved are added to
    // m_files, in saving order. A failure prints the path and clears m_ok.
    bool Save(const QImage& image, const QString& relative) {
        const QString path = m_resources + QStringLiteral("/") + relative;
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            m_ok = false;
            return false;
        }
        m_files << relative;
        return true;
    }

    // QSaveFile writes to a temporary file and replaces images.qrc only on commit, so a failed
    // write leaves the old file untouched. Paths are relative to the resources folder under prefix
    // "/", so images/tree/strip.png is listed as :/images/tree/strip.png.
    bool WriteQrc() {
        QSaveFile file(m_resources + QStringLiteral("/images.qrc"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
            return false;
        QTextStream out(&file);
        out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
        for (const QString& f : m_files)
            out << "  <file>" << f << "</file>\n";
        out << "</qresource>\n</RCC>\n";
        // QTextStream buffers its output, so it must be flushed before commit or the file could be
        // cut short.
        out.flush();
        return file.commit();
    }

    bool Ok() const { return m_ok; }

private:
    QString m_resources;
    QStringList m_files;
    // Once any Save fails this stays false; WriteAll ignores Save's return values and main checks
    // only this flag.
    bool m_ok = true;
};

struct Sets {
    std::vector<QImage> toolbar[3];  // normal, hot, disabled
    std::vector<QImage> tree, list, buttons[2];  // buttons: normal, disabled
    std::vector<QImage> icons;
};

// Renders every glyph set and saves each image, keeping the images in Sets for the contact sheet.
// The strips follow glyph order, matching the order of the single files.
Sets WriteAll(Writer& w) {
    Sets s;
    for (const Glyph& g : ToolbarGlyphs()) {
        const QImage normal = Render(g.draw, kToolbar, 1.0);
        // Hot and disabled are derived from the rendered normal image; they are not drawn
        // separately.
        const QImage states[3] = {normal, MakeHot(normal), MakeDisabled(normal)};
        const char* suffix[3] = {"", "_hot", "_disabled"};
        for (int i = 0; i < 3; ++i) {
            w.Save(states[i], QStringLiteral("images/toolbar/%1%2.png").arg(QLatin1String(g.name), QLatin1String(suffix[i])));
            s.toolbar[i].push_back(states[i]);
        }
    }
    w.Save(Strip(s.toolbar[0], kToolbar), QStringLiteral("images/toolbar/strip_normal.png"));
    w.Save(Strip(s.toolbar[1], kToolbar), QStringLiteral("images/toolbar/strip_hot.png"));
    w.Save(Strip(s.toolbar[2], kToolbar), QStringLiteral("images/toolbar/strip_disabled.png"));

    for (const Glyph& g : TreeGlyphs()) {
        s.tree.push_back(Render(g.draw, kSmall, 1.0));
        w.Save(s.tree.back(), QStringLiteral("images/tree/%1.png").arg(QLatin1String(g.name)));
    }
    w.Save(Strip(s.tree, kSmall), QStringLiteral("images/tree/strip.png"));

    for (const Glyph& g : ListGlyphs()) {
        s.list.push_back(Render(g.draw, kSmall, 1.0));
        w.Save(s.list.back(), QStringLiteral("images/list/%1.png").arg(QLatin1String(g.name)));
    }
    w.Save(Strip(s.list, kSmall), QStringLiteral("images/list/strip.png"));

    // Buttons get a normal and a _disabled file but no strip.
    for (const Glyph& g : ButtonGlyphs()) {
        const QImage normal = Render(g.draw, kSmall, 1.0);
        const QImage disabled = MakeDisabled(normal);
        w.Save(normal, QStringLiteral("images/buttons/%1.png").arg(QLatin1String(g.name)));
        w.Save(disabled, QStringLiteral("images/buttons/%1_disabled.png").arg(QLatin1String(g.name)));
        s.buttons[0].push_back(normal);
        s.buttons[1].push_back(disabled);
    }

    for (int size : kIconSizes) {
        // The 16-cell design at 16 px, the detailed 32-cell one from 32 px up.
        const bool small = size < 32;
        // Scale worked from size: 16 gives the small design at 1.0, 48 gives the large one at 1.5,
        // and 256 gives 8.0.
        const QImage icon = small ? Render(DrawIconSmall, size, size / 16.0)
                                  : Render(DrawIconLarge, size, size / 32.0);
        w.Save(icon, QStringLiteral("images/icon/app_%1.png").arg(size));
        s.icons.push_back(icon);
    }
    return s;
}

// Magnified 4 times without smoothing on a light, a dark and a selection-blue face, one sheet
// per group of rows: <stem>_toolbar.png, <stem>_small.png, <stem>_icons.png.
QImage SheetOf(const std::vector<std::vector<QImage>>& rows, int magnify) {
    // Each row is gap plus (width + gap) per image, so three 16 px images make 4 + 3 * 20 = 64.
    // The height adds each row's tallest image plus a gap, then one final gap. The three faces are
    // stacked vertically and together cover the whole sheet. FastTransformation magnifies without
    // blending pixels.
    const QColor faces[3] = {QColor(0xf0, 0xf0, 0xf0), QColor(0x3c, 0x3f, 0x41), QColor(0x38, 0x74, 0xd8)};
    const int gap = 4;
    int width = 0, height = 0;
    for (const auto& r : rows) {
        int w = gap, h = 0;
        for (const QImage& i : r) {
            w += i.width() + gap;
            h = std::max(h, i.height());
        }
        width = std::max(width, w);
        height += h + gap;
    }
    height += gap;
    QImage sheet(width, height * 3, QImage::Format_ARGB32);
    QPainter p(&sheet);
    for (int f = 0; f < 3; ++f) {
        const int y0 = f * height;
        p.fillRect(0, y0, width, height, faces[f]);
        int y = y0 + gap;
        for (const auto& r : rows) {
            int x = gap, h = 0;
            for (const QImage& i : r) {
                p.drawImage(x, y, i);
                x += i.width() + gap;
                h = std::max(h, i.height());
            }
            y += h + gap;
        }
    }
    p.end();
    return sheet.scaled(sheet.size() * magnify, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

bool WriteSheet(const Sets& s, const QString& stem) {
    std::vector<std::vector<QImage>> toolbar(std::begin(s.toolbar), std::end(s.toolbar));
    const std::vector<std::vector<QImage>> small{s.tree, s.list, s.buttons[0], s.buttons[1]};
    const std::vector<std::vector<QImage>> icons{{s.icons[0], s.icons[1], s.icons[2], s.icons[3], s.icons[4]}};
    // The && chain stops at the first failed save. The first three icons (16, 32 and 48 px) are
    // also written magnified on their own sheet.
    return SheetOf(toolbar, 3).save(stem + QStringLiteral("_toolbar.png"), "PNG") &&
           SheetOf(small, 4).save(stem + QStringLiteral("_small.png"), "PNG") &&
           SheetOf(icons, 1).save(stem + QStringLiteral("_icons.png"), "PNG") &&
           SheetOf({{s.icons[0], s.icons[1], s.icons[2]}}, 4).save(stem + QStringLiteral("_icons_small.png"), "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    // Accepts either a single folder argument, or a folder followed by --sheet and a stem. Exit
    // code 2 means bad usage and 1 means a write failed.
    if (argc != 2 && !(argc == 4 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("--sheet"))) {
        std::fprintf(stderr, "usage: %s <resources folder> [--sheet <file stem>]\n", argv[0]);
        return 2;
    }
    Writer writer(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    const Sets sets = WriteAll(writer);
    // images.qrc is written only if every image saved. The sheet is written only after the images
    // and images.qrc succeed.
    if (!writer.Ok() || !writer.WriteQrc()) {
        std::fprintf(stderr, "writing the images failed\n");
        return 1;
    }
    if (argc == 4 && !WriteSheet(sets, QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "cannot write the contact sheet\n");
        return 1;
    }
    return 0;
}
