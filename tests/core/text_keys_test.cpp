// Every text key the program's sources name must be in the shipped English table: a missing
// key shows "Can not get StringTable." and leaves its window without text, so it fails loudly
// only on screen.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <map>
#include <set>
#include <span>

#include "core/coded_message.h"
#include "core/text_table_parser.h"
#include "model/camera_print_texts.h"
#include "model/copy_set_texts.h"
#include "model/dial_dialog_texts.h"
#include "model/dial_dest_print_texts.h"
#include "model/dialog_rows.h"
#include "model/fax_line_page_texts.h"
#include "model/fax_rx_texts.h"
#include "model/machine_info_tables.h"
#include "model/mic_tray_tables.h"
#include "model/paper_set_tables.h"
#include "model/report_scan_texts.h"
#include "model/service_dialog_texts.h"
#include "model/user_set_tables.h"
#include "model/window_tables.h"
#include "platform/number_parse.h"

namespace {

// The shipped variant's table and that of a variant with service-man mode: both wordings
// (resources/CMakeLists.txt).
const char* const kShippedTables[] = {"RN-QT52QNRSTR.tbl", "W71QNKSTR.tbl"};
// Folders of program sources (tests hold keys made up to test misses).
const char* const kSourceFolders[] = {"platform", "core", "model", "device", "app", "mainwnd", "dial", "pages"};

QString SourceDir()
{
    return QString::fromUtf8(QNK_SOURCE_DIR);
}

// The tables as the build ships them (some are made from another at build time).
QString ShippedTablePath(const char* name)
{
    return QStringLiteral(QNK_BINARY_DIR "/bin/") + QString::fromLatin1(name);
}

std::map<QString, QString> LoadShippedTable(const char* name)
{
    std::map<QString, QString> table;
    QFile f(ShippedTablePath(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    std::vector<TextTableEntry> entries;
    const TextTableParseResult result = ParseTextTable(f.readAll(), entries);
    EXPECT_EQ(result.status, TextTableParseStatus::Ok) << name << ": " << qPrintable(TextTableParseReason(result));
    for (const TextTableEntry& e : entries)
        table.emplace(e.key, e.value);  // the first entry of a key wins
    return table;
}

// Key -> where it is named (a file, or a table and its row).
using KeyUses = std::map<QString, QString>;

// Calls visit(file relative to the source root, its text) for every program source.
void ForEachSourceFile(const std::function<void(const QString&, const QString&)>& visit)
{
    for (const char* folder : kSourceFolders) {
        const QString root = QDir(SourceDir()).filePath(QString::fromLatin1(folder));
        QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                visit(QDir(SourceDir()).relativeFilePath(path), QString::fromUtf8(f.readAll()));
        }
    }
}

// Every key written out as a literal, and every scale key a literal name completes
// (TreePageScaleKey("AM_USB_SETTING") asks for "STR_RATIO_TREE_AM_USB_SETTING").
KeyUses KeysInSources()
{
    static const QRegularExpression literal(QStringLiteral("\"(STR_[A-Za-z0-9_ ]*)\""));
    static const QRegularExpression scaleName(
        QStringLiteral("\\b(TreePageScaleKey|DialogScaleKey)\\s*\\(\\s*(?:QStringLiteral\\s*\\(|QLatin1String\\s*\\(|"
                       "QString::fromLatin1\\s*\\()?\\s*\"([A-Za-z0-9_]+)\""));
    KeyUses keys;
    ForEachSourceFile([&](const QString& file, const QString& text) {
        auto matches = literal.globalMatch(text);
        while (matches.hasNext()) {
            const QString key = matches.next().captured(1);
            if (key.endsWith(QLatin1Char('_')))
                continue;  // a prefix that code completes, such as "STR_RATIO_DLG_"
            keys.emplace(key, file);
        }
        auto calls = scaleName.globalMatch(text);
        while (calls.hasNext()) {
            const auto call = calls.next();
            const QString prefix = call.captured(1) == QLatin1String("TreePageScaleKey")
                                       ? QStringLiteral("STR_RATIO_TREE_")
                                       : QStringLiteral("STR_RATIO_DLG_");
            keys.emplace(prefix + call.captured(2), file);
        }
    });
    return keys;
}

QString RowPlace(const char* table, std::size_t row)
{
    return QStringLiteral("%1 row %2").arg(QString::fromLatin1(table)).arg(row + 1);
}

void AddKey(KeyUses& keys, const char* key, const char* table, std::size_t row)
{
    if (key && key[0] != '\0')
        keys.emplace(QString::fromLatin1(key), RowPlace(table, row));
}

void AddKey(KeyUses& keys, QLatin1String key, const char* table, std::size_t row)
{
    if (!key.isEmpty())
        keys.emplace(QString(key), RowPlace(table, row));
}

// The key column of every row of a table.
template <typename Row, typename Owner, typename Key>
void AddRowKeys(KeyUses& keys, std::span<Row> rows, Key Owner::*key, const char* table)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        AddKey(keys, rows[i].*key, table, i);
}

// A page's or dialog's text table: rows up to the one with control id -1.
void AddDlgTextKeys(KeyUses& keys, const DlgTextItem* rows, const char* table)
{
    for (std::size_t i = 0; rows && !IsDlgTextEnd(rows[i]); ++i)
        AddKey(keys, rows[i].key, table, i);
}

// A choice table: rows up to its end row.
void AddComboKeys(KeyUses& keys, const ComboValueItem* rows, const char* table)
{
    for (std::size_t i = 0; rows && !IsComboTableEnd(rows[i]); ++i)
        AddKey(keys, rows[i].key, table, i);
}

// The text tables of the pages and dialogs, each listed once here by its name. A table defined
// in the program's sources but missing from these lists fails TablesOfPagesAndDialogsAreListed,
// so that every row of every table is read below; rows added to a listed table need nothing here.
struct NamedDlgTextTable {
    const char* name;
    const DlgTextItem* rows;
};
struct NamedComboTable {
    const char* name;
    const ComboValueItem* rows;
};
#define QNK_KEY_TABLE(table) {#table, table}
const std::vector<NamedDlgTextTable> kDlgTextTables = {
    QNK_KEY_TABLE(g_PassDlgTextItems),
    QNK_KEY_TABLE(g_ChangePassDlgTextItems),
    QNK_KEY_TABLE(g_VersionDlgTextItems),
    QNK_KEY_TABLE(g_SdFaxMailRegistTextItems),
    QNK_KEY_TABLE(g_SdFaxMailDetailTextItems),
    QNK_KEY_TABLE(g_GroupNameEditTextItems),
    QNK_KEY_TABLE(g_AbDelTextItems),
    QNK_KEY_TABLE(g_SelectPriItemTextItems),
    QNK_KEY_TABLE(g_SdFtpSubRegistTextItems),
    QNK_KEY_TABLE(g_PaperSetTextItems),
    QNK_KEY_TABLE(g_CustomPaperSizeTray1TextItems),
    QNK_KEY_TABLE(g_CustomPaperSizeTray2TextItems),
    QNK_KEY_TABLE(g_UserSetTextItems),
    QNK_KEY_TABLE(g_CopySetTextItems),
    QNK_KEY_TABLE(g_ReportSetTextItems),
    QNK_KEY_TABLE(g_ScanSetTextItems),
    QNK_KEY_TABLE(g_CameraPrintTextItems),
    QNK_KEY_TABLE(g_CommunicateSetTextItems),
    QNK_KEY_TABLE(g_AutoRedialTextItems),
    QNK_KEY_TABLE(g_FaxTxSetTextItems),
    QNK_KEY_TABLE(g_FaxRxSetText),
    QNK_KEY_TABLE(g_ForwardLocationText),
};
const std::vector<NamedComboTable> kPageComboTables = {
    QNK_KEY_TABLE(g_MicPaperSizeTable),
    QNK_KEY_TABLE(g_MicPaperTypeTable),
    QNK_KEY_TABLE(g_SdFtpColorChoices),
    QNK_KEY_TABLE(g_SdFtpFormatChoices),
    QNK_KEY_TABLE(g_SdFtpResolutionChoices),
    QNK_KEY_TABLE(g_SdFtpCodingChoices),
    QNK_KEY_TABLE(g_SdFtpModeChoices),
    QNK_KEY_TABLE(g_SdFtpScanAreaChoices),
    QNK_KEY_TABLE(g_Tray1PaperSizeTable),
    QNK_KEY_TABLE(g_Tray2PaperSizeTable),
    QNK_KEY_TABLE(g_FaxPttTable),
    QNK_KEY_TABLE(g_TimeZoneHourTable),
    QNK_KEY_TABLE(g_TimeZoneMinuteTable),
    QNK_KEY_TABLE(g_DateFormatTable),
    QNK_KEY_TABLE(g_PresetZoomTable),
    QNK_KEY_TABLE(g_CopyQualityChoices),
    QNK_KEY_TABLE(g_ReportActivityChoices),
    QNK_KEY_TABLE(g_ReportTxResultChoices),
    QNK_KEY_TABLE(g_ReportRxResultChoices),
    QNK_KEY_TABLE(g_ScanFileSizeChoices),
    QNK_KEY_TABLE(g_ScanSizeChoices),
    QNK_KEY_TABLE(g_CameraImageQualityChoices),
    QNK_KEY_TABLE(g_CameraNupLayoutChoices),
    QNK_KEY_TABLE(g_CameraTray2PaperSizeChoices),
    QNK_KEY_TABLE(g_CameraTray3PaperSizeChoices),
    QNK_KEY_TABLE(g_CommRbtSignalTimeChoices),
    QNK_KEY_TABLE(g_FaxTxQualityChoices),
};
#undef QNK_KEY_TABLE
// The text tables of the settings pages: their keys are read through the page libraries' table
// catalogues by the audit's BindingKeys test (this binary links no page library), so they are
// listed here by name only.
const char* const kCatalogueTextTables[] = {
    "g_AdminNumberText",
    "g_RemoteMonitorText",
    "g_MemoryDirectText",
    "g_CameraDirectText",
    "g_USBSetText",
    "g_AutoLogoutText",
    "g_BonjourProtocolChoices",
    "g_BonjourSetText",
    "g_CaMenuTexts",
    "g_DnsConfText",
    "g_EmailSetText",
    "g_EncrypStrengthChoices",
    "g_IppAuthenticationChoices",
    "g_IppDocumentFormatChoices",
    "g_IppSetText",
    "g_IpsecDelIkeText",
    "g_IpsecDelPeerText",
    "g_IpsecDelSaText",
    "g_IpsecDhGroupTexts",
    "g_IpsecGenDhGroupChoices",
    "g_IpsecGenSetText",
    "g_IpsecGenStateChoices",
    "g_IpsecIkeSetText",
    "g_IpsecPeerSetText",
    "g_IpsecSaSetText",
    "g_IpsecSetText",
    "g_IpsecStateTexts",
    "g_KeySpeedChoices",
    "g_KeySpeedText",
    "g_LcdContrastText",
    "g_MachineAutoContinueChoices",
    "g_MachineCalibrationChoices",
    "g_MachineKeySpeedChoices",
    "g_MachineLanguageTable",
    "g_MachinePanelResetChoices",
    "g_MachineSetText",
    "g_MachineTonerEmptyStopChoices",
    "g_MachineTonerNearEmptyChoices",
    "g_ModeUsingSslChoices",
    "g_PublicAccessChoices",
    "g_RawBidirectionChoices",
    "g_RawPortSetText",
    "g_SmbNtlmChoices",
    "g_SmbSetText",
    "g_SmbUserAuthChoices",
    "g_SnmpSetText",
    "g_SoundLevelChoices",
    "g_SoundSetText",
    "g_SpeedDuplexChoices",
    "g_SslInstallTexts",
    "g_SslMenuTexts",
    "g_SslModeTexts",
    "g_SslProgressTexts",
    "g_SslRequestTextTexts",
    "g_SslRequestTexts",
    "g_SslSelfSignedTexts",
    "g_SslStrengthTexts",
    "g_TcpIpSetText",
    "g_UserAuthnText",
    "g_WsdPrintText",
    "kAllowSetChoices",
    "kAuthFailsChoices",
    "kDiscoveryChoices",
    "kReadLevelChoices",
    "kSnmpChoices",
    "kV1IpxChoices",
    "kV1V2Choices",
    "kV3Choices",
    "kWriteChoices",
    "kWriteLevelChoices",
    "g_LdapSetText",
    "g_LdapSearchMethodChoices",
};

// Every key the program's tables name, read from the tables themselves: the window tables, the
// message table, the machine-information and counter tables and the pages' and dialogs' tables.
KeyUses KeysInTables()
{
    KeyUses keys;
    AddRowKeys(keys, TreeTableRows(), &TreeTableItem::textKey, "g_TreeTable");
    AddRowKeys(keys, MenuTableRows(), &MenuTableItem::textKey, "g_MenuTable");
    AddRowKeys(keys, ToolbarButtonRows(), &ToolbarButtonItem::textKey, "g_ToolbarButtons");
    AddRowKeys(keys, DialRegLayoutRows(), &DialRegLayoutItem::textKey, "g_DialRegLayout");
    AddRowKeys(keys, DialListColumnRows(), &ListColumnItem::textKey, "g_DialListColumns");
    std::size_t messageCount = 0;
    const CodedMessageRow* messages = CodedMessageTable(messageCount);
    AddRowKeys(keys, std::span(messages, messageCount), &CodedMessageRow::messageKey, "the message table");
    AddKey(keys, kCaptionKey, "the message table's captions", 0);
    AddKey(keys, kServiceManCaptionKey, "the message table's captions", 1);
    AddRowKeys(keys, std::span(g_MachineInfoTable, g_MachineInfoCount), &MachineInfoItem::textKey, "g_MachineInfoTable");
    AddRowKeys(keys, std::span(g_CounterTable, kCounterRowCount), &CounterItem::textKey, "g_CounterTable");
    for (const NamedDlgTextTable& table : kDlgTextTables)
        AddDlgTextKeys(keys, table.rows, table.name);
    for (const NamedComboTable& table : kPageComboTables)
        AddComboKeys(keys, table.rows, table.name);
    return keys;
}

void ExpectEveryKeyShipped(const KeyUses& keys)
{
    for (const char* name : kShippedTables) {
        const auto table = LoadShippedTable(name);
        for (const auto& [key, where] : keys)
            EXPECT_TRUE(table.count(key)) << name << " lacks " << qPrintable(key) << " (named in " << qPrintable(where) << ")";
    }
}

TEST(TextKeys, EveryKeyInTheSourcesIsInEachShippedTable)
{
    const auto keys = KeysInSources();
    EXPECT_GT(keys.size(), 60u);  // the message table alone names more
    ExpectEveryKeyShipped(keys);
}

TEST(TextKeys, EveryKeyOfTheProgramsTablesIsInEachShippedTable)
{
    const auto keys = KeysInTables();
    // The window tables, the message table and the two information tables name well over 150.
    EXPECT_GT(keys.size(), 150u);
    ExpectEveryKeyShipped(keys);
}

TEST(TextKeys, TablesOfPagesAndDialogsAreListed)
{
    static const QRegularExpression definition(
        QStringLiteral("\\b(?:DlgTextItem|ComboValueItem)\\s+([A-Za-z_][A-Za-z0-9_]*)\\s*\\[[^\\]]*\\]\\s*="));
    std::set<QString> listed;
    for (const auto& t : kDlgTextTables)
        listed.insert(QString::fromLatin1(t.name));
    for (const auto& t : kPageComboTables)
        listed.insert(QString::fromLatin1(t.name));
    for (const char* name : kCatalogueTextTables)
        listed.insert(QString::fromLatin1(name));
    ForEachSourceFile([&](const QString& file, const QString& text) {
        auto matches = definition.globalMatch(text);
        while (matches.hasNext()) {
            const QString name = matches.next().captured(1);
            EXPECT_TRUE(listed.count(name)) << "the text table " << qPrintable(name) << " of " << qPrintable(file)
                                            << " is not read by the key check: add it to its list";
        }
    });
}

TEST(TextKeys, TheFileDialogsHaveTheirTitles)
{
    for (const char* name : kShippedTables) {
        const auto table = LoadShippedTable(name);
        for (const char* key : {"STR_DLG_DIALIMPORT", "STR_DLG_DIALEXPORT"})
            EXPECT_TRUE(table.count(QString::fromLatin1(key))) << name << " lacks " << key;
    }
}

// The exit question is asked whenever there is data and a connection, changed or not, so its
// text must not claim that anything was changed.
TEST(TextKeys, TheExitQuestionDoesNotClaimChanges)
{
    for (const char* name : kShippedTables) {
        const auto table = LoadShippedTable(name);
        const auto it = table.find(QStringLiteral("STR_MSG_TERMINATION_UPDATE"));
        ASSERT_NE(it, table.end()) << name;
        EXPECT_FALSE(it->second.contains(QStringLiteral("chang"), Qt::CaseInsensitive)) << name << ": " << qPrintable(it->second);
        EXPECT_TRUE(it->second.contains(QStringLiteral("machine"), Qt::CaseInsensitive)) << name;
    }
}

TEST(TextKeys, ShippedTablesEndWithALineFeedAndHaveNoEmptyTexts)
{
    for (const char* name : kShippedTables) {
        QFile f(ShippedTablePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = f.readAll();
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_EQ(bytes.back(), '\n') << name;
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << name << " starts with a byte-order mark";
        std::set<QString> seen;
        for (const auto& [key, value] : LoadShippedTable(name)) {
            EXPECT_FALSE(value.isEmpty()) << name << ": " << qPrintable(key);
            EXPECT_TRUE(key.startsWith(QStringLiteral("STR_"))) << name << ": " << qPrintable(key);
        }
    }
}

TEST(TextKeys, NoShippedTextHoldsMoreThanOnePlaceholder)
{
    static const QRegularExpression placeholder(QStringLiteral("%[sdi]"));
    for (const char* name : kShippedTables) {
        for (const auto& [key, value] : LoadShippedTable(name)) {
            QString plain = value;
            plain.remove(QStringLiteral("%%"));
            EXPECT_LE(plain.count(placeholder), 1) << name << ": " << qPrintable(key);
        }
    }
}

TEST(TextKeys, EveryScaleFactorIsAPositiveNumber)
{
    for (const char* name : kShippedTables) {
        int ratios = 0;
        for (const auto& [key, value] : LoadShippedTable(name)) {
            if (!key.startsWith(QStringLiteral("STR_RATIO_")))
                continue;
            ++ratios;
            const std::optional<double> number = qnk::ParseDoubleStrict(value);
            ASSERT_TRUE(number.has_value()) << name << ": " << qPrintable(key) << "=" << qPrintable(value);
            EXPECT_GT(*number, 0.0) << name << ": " << qPrintable(key);
            EXPECT_LE(*number, 4.0) << name << ": " << qPrintable(key);
        }
        EXPECT_GT(ratios, 0) << name;
    }
}

}  // namespace
