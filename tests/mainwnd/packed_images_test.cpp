/*
 * Checks the packed images against the resource list: every PNG the resource file lists must come
 * back from PackedResourceImage with the same size, alpha and pixels as that file decoded from
 * disk, and the packed set must hold as many images as the list names. A name that was not packed,
 * or an empty name, must give a null image.
 */
#include "mainwnd/packed_images.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Every PNG the resource file lists, as it names them.
QStringList ImagesOfTheResourceFile()
{
    QFile qrc(QStringLiteral(QNK_SOURCE_DIR "/resources/images.qrc"));
    if (!qrc.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    // The capture is the path relative to the resources folder, used both for the file on disk
    // and, after ":/", for the packed lookup.
    static const QRegularExpression entry(QStringLiteral("<file>([^<]+\\.png)</file>"));
    for (const QRegularExpressionMatch& m : entry.globalMatch(QString::fromUtf8(qrc.readAll())))
        names << m.captured(1);
    return names;
}

TEST(PackedImages, EveryListedImageIsPackedWithTheSamePixels)
{
    const QStringList names = ImagesOfTheResourceFile();
    // An empty list means the file could not be read or listed nothing, which would let the loop
    // pass without checking anything.
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(qnk::PackedImages().size(), static_cast<std::size_t>(names.size()));
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QImage decoded(QStringLiteral(QNK_SOURCE_DIR "/resources/") + name);
        ASSERT_FALSE(decoded.isNull());
        const QImage packed = qnk::PackedResourceImage(QStringLiteral(":/") + name);
        ASSERT_FALSE(packed.isNull());
        EXPECT_EQ(packed.size(), decoded.size());
        EXPECT_EQ(packed.hasAlphaChannel(), decoded.hasAlphaChannel());
        // The decoded image is first converted to the packed image's format, so that pixels are
        // compared in one format.
        EXPECT_EQ(packed, decoded.convertToFormat(packed.format()));
    }
}

TEST(PackedImages, AnImageNotPackedIsNull)
{
    EXPECT_TRUE(qnk::PackedResourceImage(QStringLiteral(":/images/none.png")).isNull());
    EXPECT_TRUE(qnk::PackedResourceImage(QString()).isNull());
}

}  // namespace
