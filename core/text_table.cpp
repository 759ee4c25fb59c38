#include "core/text_table.h"
#include "core/text_table_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <cstdio>
#include <vector>

#include "core/text_format.h"
#include "core/text_table_parser.h"
#include "platform/notice.h"
#include "platform/regular_file_read.h"
#include "platform/system_dir.h"
#include "platform/win_types.h"

namespace {

QString FrameworkCaption()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
}

// The framework's own message box: an OK button and the exclamation icon it adds to OK boxes.
void ShowFrameworkMessage(const QString& text)
{
    qnk::ShowNotice(text, FrameworkCaption(), MB_OK | MB_ICONWARNING);
}

}  // namespace

LoadedTable& StringTable()
{
    static LoadedTable table;
    return table;
}

int LoadStringTableFile(const QString& path, const QString& shortName)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    const qnk::FileReadResult file = qnk::ReadRegularFile(path, kTextTableMaxFileBytes);
    if (file.status != qnk::FileReadStatus::Ok) {
        // Whatever keeps the file from being read, the user is told the one thing they can act
        // on; this line says why.
        std::fprintf(stderr, "qnk: UI text table %s: %s\n", qUtf8Printable(shownPath), qUtf8Printable(file.reason));
        ShowFrameworkMessage(qnk::FillPlaceholder(QStringLiteral("Can not find %sQNKSTR.tbl."), shortName));
        return -1;
    }
    const TextTableParseResult result = ParseTextTable(file.bytes, StringTable().entries);
    StringTable().Reindex();
    if (result.status != TextTableParseStatus::Ok) {
        // The table is the product's own file, so no message box: the program just ends, and this
        // line says why.
        std::fprintf(stderr, "qnk: UI text table %s: %s\n", qUtf8Printable(shownPath),
                     qUtf8Printable(TextTableParseReason(result)));
        return -1;
    }
    return 0;
}

QString StringTableFileName(const QString& shortName, std::uint32_t variantMask)
{
    return shortName + ((variantMask & 0x800) ? QStringLiteral("QNRSTR.tbl") : QStringLiteral("QNKSTR.tbl"));
}

int LoadStringTable(const QString& shortName, std::uint32_t variantMask)
{
    const QString path = QDir(qnk::SystemDirectory()).filePath(StringTableFileName(shortName, variantMask));
    return LoadStringTableFile(path, shortName);
}

bool GetStringByKey(const QString& key, QString& out)
{
    const LoadedTable& table = StringTable();
    const auto found = table.firstEntryOfKey.constFind(ThroughAnsiCodePage(key));
    if (found != table.firstEntryOfKey.cend()) {
        out = table.entries[*found].value;
        return true;
    }
    ShowFrameworkMessage(QStringLiteral("Can not get StringTable."));
    return false;
}

QString StringByKey(const QString& key)
{
    QString text;
    GetStringByKey(key, text);
    return text;
}
