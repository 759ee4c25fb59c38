#include "platform/qt_ini_text.h"

#include "platform/user_settings_file.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Values = std::vector<std::pair<QString, QVariant>>;

// Qt's own writing, in a folder kept in memory where there is one (Qt syncs every file it writes).
class QtWriter {
public:
    QtWriter() : m_dir(QStringLiteral("/dev/shm/qt-ini-text-XXXXXX"))
    {
        if (!m_dir.isValid())
            m_fallback = std::make_unique<QTemporaryDir>();
    }
    bool Valid() const { return m_dir.isValid() || (m_fallback && m_fallback->isValid()); }

    // The text Qt writes for the values set one after another on a new file.
    QByteArray FileOf(const Values& values) { return Written({}, values); }

    // The text Qt writes when the value is set on a file holding text.
    QByteArray Written(const QByteArray& text, const Values& values)
    {
        const QString path = (m_dir.isValid() ? m_dir.path() : m_fallback->path()) +
                             QStringLiteral("/%1.ini").arg(++m_files);  // Qt caches per name
        {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
                return "<unwritable>";
        }
        {
            QSettings settings(path, QSettings::IniFormat);
            for (const auto& [key, value] : values)
                settings.setValue(key, value);
        }
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QTemporaryDir> m_fallback;
    int m_files = 0;
};

QString S(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Every place a value can go in a file Qt wrote: a value changed, one added before, between or
// after the others of its section, a section added before, between or after the others, with
// [General] and the literal section "General" in their places, names Qt escapes, and names
// whose slashes Qt tidies.
TEST(QtIniText, PutsTheValueWhereQtWouldInAFileQtWrote)
{
    QtWriter qt;
    ASSERT_TRUE(qt.Valid());
    const std::vector<Values> files = {
        {},
        {{S("A"), S("1")}},
        {{S("S/B"), S("2")}, {S("S/D"), S("4")}, {S("T/x"), S("y")}},
        {{S("General/x"), S("1")}, {S("a/b/c"), S("3")}, {S("a/b-x"), S("5")}, {S("Root"), S("r")}},
        {{S("Sub/Name"), S("old")}, {S("Sub/Other"), S("o")}, {S("k y%\u00e9\u20ac"), S("1")}},
    };
    const QStringList keys = {
        S("A"), S("C"), S("Root"), S("S/A"), S("S/C"), S("S/E"), S("S/D"), S("R/k"), S("0/k"), S("Z/k"), S("General/k"),
        S("General/x"), S("Sub/Name"), S("a/b/c"), S("a/b/a"), S("a/b\u00e9"), S("k y%\u00e9\u20ac"), S("/S//C/"),
        S("B/C"), S("b/C"), S("%/x y"),
    };
    for (const Values& values : files) {
        const QByteArray text = qt.FileOf(values);
        for (const QString& key : keys) {
            SCOPED_TRACE(text.toStdString() + " + " + key.toStdString());
            const std::optional<QByteArray> made = qnk::QtIniTextWithValue(text, key, S("v"));
            ASSERT_TRUE(made);
            EXPECT_EQ(*made, qt.Written(text, {{key, S("v")}}));
        }
    }
}

// Every kind of value the program writes, each written as Qt writes it (escapes, quotes, UTF-8,
// the marks Qt puts before text it would otherwise read as something else).
TEST(QtIniText, WritesEachValueAsQtDoes)
{
    QtWriter qt;
    ASSERT_TRUE(qt.Valid());
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte.append(static_cast<char>(b));
    const QVariant values[] = {
        S("v"), S(""), QString(), S("@x"), S("@@x"), S("@ByteArray(x)"), S("@Variant(x)"), S(" x"), S("x "), S("x,y"),
        S("a;b"), S("a=b"), S("\"quoted\" \\back\\"), S("/home/a b/\u00e9\u20ac\U0001F600.csv"),
        QString(QChar(u'\0')) + S("1a"), S("\x01" "1fG\a\b\f\n\r\t\v\x1f\x7f"), S("\\0\\x41"),
        everyByte, QByteArray("a,b"), QByteArray(" x "), QByteArray(), QVariant(-5), QVariant(7u),
        QVariant(std::numeric_limits<qlonglong>::min()), QVariant(std::numeric_limits<qulonglong>::max()),
    };
    const QByteArray files[] = {qt.FileOf({}), qt.FileOf({{S("S/B"), S("2")}, {S("S/D"), S("4")}})};
    for (const QByteArray& text : files) {
        for (const QVariant& value : values) {
            SCOPED_TRACE(text.toStdString() + " + " + value.toString().toStdString());
            const std::optional<QByteArray> made = qnk::QtIniTextWithValue(text, S("S/C"), value);
            ASSERT_TRUE(made);
            EXPECT_EQ(*made, qt.Written(text, {{S("S/C"), value}}));
        }
    }
}

// A value spelt otherwise than Qt spells it, in a file laid out as Qt writes one, keeps its line:
// Qt reads it as before, and the file with the value set passes the check the settings file is
// opened with, which then need not be made again for it.
TEST(QtIniText, KeepsOtherValuesAsTheyAreSpelt)
{
    QtWriter qt;
    ASSERT_TRUE(qt.Valid());
    const QByteArray text = "[a]\nb=\"quoted\"\nc=x\\x41\nd=@String(y)\n";
    ASSERT_TRUE(qnk::LooksLikeIniFile(text));
    const std::optional<QByteArray> made = qnk::QtIniTextWithValue(text, S("a/k"), S("v"));
    ASSERT_TRUE(made);
    EXPECT_EQ(*made, QByteArray("[a]\nb=\"quoted\"\nc=x\\x41\nd=@String(y)\nk=v\n"));
    EXPECT_TRUE(qnk::LooksLikeIniFile(*made));
    // Both rewritten by Qt, in its own spelling: the same values.
    EXPECT_EQ(qt.Written(*made, {{S("a/z"), S("1")}}), qt.Written(text, {{S("a/k"), S("v")}, {S("a/z"), S("1")}}));
}

// A file not laid out as Qt writes one, or a value whose text is not known here, is left to Qt:
// a line put into such a file would not be where Qt puts it.
TEST(QtIniText, LeavesOtherFilesAndValuesToQt)
{
    const char* texts[] = {
        "; note\n[General]\nA=1\n",
        "[General]\r\nA=1\r\n",
        "\xEF\xBB\xBF[General]\nA=1\n",
        "[General]\nA=1",
        "A=1\n",
        "[b]\nx=1\n\n[a]\ny=2\n",
        "[a]\nz=1\nb=2\n",
        "[a]\nb=1\nb=2\n",
        "[a]\nb=1\n\n[a]\nc=2\n",
        "[a]\nx=1\n[b]\ny=2\n",
        "[a]\nx=1\n\n\n[b]\ny=2\n",
        "[a]\n\n[b]\ny=2\n",
        "[a]\n",
        "[a]\nx=1\n\n",
        "[general]\nA=1\n",
        "[General]\nA\\B=1\n",
        "[a]\nk%e9=1\n",
        "[a]\nk%=1\n",
        "[a]\nk y=1\n",
        "[a\\b]\nk=1\n",
        "[a]\n=1\n",
        "[a]\nnovalue\n",
        "[a]x\nk=1\n",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(qnk::QtIniTextWithValue(QByteArray(text), S("a/k"), S("v")));
    }
    const QVariant values[] = {
        QString(QChar(0xD800)), S("a") + QChar(0xDC00), QStringList{S("a"), S("b")}, QVariant(1.5), QVariant(true),
        QVariant(), QVariant(QDate(2026, 1, 1)),
    };
    for (const QVariant& value : values) {
        SCOPED_TRACE(value.typeName() ? value.typeName() : "invalid");
        EXPECT_FALSE(qnk::QtIniTextWithValue("[a]\nk=1\n", S("a/k"), value));
    }
    EXPECT_FALSE(qnk::QtIniTextWithValue("", S("/"), S("v")));
    EXPECT_FALSE(qnk::QtIniTextWithValue("", S("general/k"), S("v")));
}

}  // namespace
