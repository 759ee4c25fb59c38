#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Windows1252, TableRows)
{
    struct Row { unsigned char byte; char16_t unicode; };
    const Row rows[] = {
        {0x00, 0x0000}, {0x41, u'A'}, {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160},
        {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x96, 0x2013}, {0x99, 0x2122}, {0x9D, 0x009D},
        {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE4, 0x00E4}, {0xFF, 0x00FF},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.byte));
        EXPECT_EQ(qnk::Windows1252ToUnicode(r.byte), r.unicode);
        unsigned char back = 0;
        ASSERT_TRUE(qnk::UnicodeToWindows1252(r.unicode, back));
        EXPECT_EQ(back, r.byte);
    }
}

TEST(Windows1252, EveryByteSurvivesTheRoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = qnk::FromWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(qnk::ToWindows1252(text), all);
}

TEST(Windows1252, CharactersOutsideBecomeQuestionMarks)
{
    struct Case { QString text; QByteArray bytes; };
    const Case cases[] = {
        {QStringLiteral("Grüße €"), QByteArray("Gr\xFC\xDF" "e \x80")},
        {QStringLiteral("aĀЖb"), QByteArray("a??b")},
        {QStringLiteral("x😀y"), QByteArray("x?y")},                         // one character, one "?"
        {QString(QChar(0xD800)) + QLatin1Char('z'), QByteArray("?z")},       // lone surrogate
        {QString(QChar(0x0080)), QByteArray("?")},                           // C1 control with a glyph row
        {QString(QChar(0x0000)) + QLatin1Char('a'), QByteArray("\0a", 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(qnk::ToWindows1252(c.text), c.bytes);
    }
    EXPECT_EQ(qnk::ThroughWindows1252(QStringLiteral("Café – ☃ 😀")), QStringLiteral("Café – ? ?"));
}

// The one-pass trip through the code page equals the two conversions it stands for, for every
// UTF-16 code unit alone, behind ASCII, and in pairs (surrogate pairs among them).
TEST(Windows1252, TripThroughTheCodePageEqualsBothConversions)
{
    const auto twoConversions = [](const QString& text) { return qnk::FromWindows1252(qnk::ToWindows1252(text)); };
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        const QChar c(static_cast<char16_t>(unit));
        for (const QString& text : {QString(c), QStringLiteral("ab") + c + QLatin1Char('z')}) {
            ASSERT_EQ(qnk::ThroughWindows1252(text), twoConversions(text)) << std::hex << unsigned(unit);
        }
    }
    const QString mixed[] = {
        QString(),
        QStringLiteral("plain ASCII"),
        QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("tail"),
        QString(QChar(0xDC00)) + QChar(0xD800),  // a low and a high surrogate, in the wrong order
        QStringLiteral("x") + QChar(0xD83D),     // a high surrogate at the end
        QString::fromUtf8("\xE2\x82\xAC\xC5\xA0\x7F\xC2\x80"),
    };
    for (const QString& text : mixed)
        EXPECT_EQ(qnk::ThroughWindows1252(text), twoConversions(text)) << text.toStdString();
}

}  // namespace
