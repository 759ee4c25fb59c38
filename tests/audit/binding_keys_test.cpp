// Every key the pages' tables name against what it names: each (section, item) of a binding row
// must be an item of the setting sections (the accessors ignore an unknown key without a word,
// so a mistyped key would load 0 and store nothing), and each text key of a text table, a choice
// table or a slider label must be in the shipped English text table (else the page shows an
// empty label, or the table's error box).
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <set>
#include <vector>

#include "core/text_table_parser.h"
#include "model/setting_store.h"
#include "pages/binding/page_binding.h"
#include "pages/machine/machine_binding_tables.h"
#include "pages/network/network_binding_tables.h"

namespace {

using namespace qnk;

bool HasSettingItem(const BoundKey& key)
{
    const CSettingItem* item = FindSettingSection(key.section);
    for (; item && !item->key.isEmpty(); ++item) {
        if (item->key == key.item)
            return true;
    }
    return false;
}

// The (section, item) pairs of a page's bindings that the setting sections lack.
std::vector<BoundKey> UnknownSettingKeys(const PageTables& page)
{
    std::vector<BoundKey> unknown;
    if (!page.bindings)
        return unknown;
    for (const BoundKey& key : BoundKeys(page.bindings()))
        if (!HasSettingItem(key))
            unknown.push_back(key);
    return unknown;
}

void AddChoiceKeys(const ComboValueItem* rows, std::vector<QString>& keys)
{
    for (const ComboValueItem* row = rows; row && !IsComboTableEnd(*row); ++row)
        keys.push_back(QString::fromLatin1(row->key));
}

// Every text key a page's tables name: its text table, the choice tables and label keys of its
// rows, and its other choice tables.
std::vector<QString> TextKeys(const PageTables& page)
{
    std::vector<QString> keys;
    for (const DlgTextItem* row = page.texts; row && !IsDlgTextEnd(*row); ++row) {
        if (row->key && *row->key)
            keys.push_back(QString::fromLatin1(row->key));
    }
    if (page.bindings) {
        for (const Binding& row : page.bindings().rows) {
            AddChoiceKeys(row.combo.rows, keys);
            for (const char* key : {row.slider.suffixKey, row.slider.formatKey}) {
                if (key && *key)
                    keys.push_back(QString::fromLatin1(key));
            }
        }
    }
    for (const ComboValueItem* rows : page.otherChoices)
        AddChoiceKeys(rows, keys);
    return keys;
}

std::set<QString> ShippedTextKeys()
{
    std::set<QString> keys;
    QFile file(QStringLiteral(QNK_SOURCE_DIR "/resources/text/RN-QT52QNRSTR.tbl"));
    if (!file.open(QIODevice::ReadOnly))
        return keys;
    std::vector<TextTableEntry> entries;
    if (ParseTextTable(file.readAll(), entries).status != TextTableParseStatus::Ok)
        return keys;
    for (const TextTableEntry& entry : entries)
        keys.insert(entry.key);
    return keys;
}

std::vector<PageTables> EveryCatalogue()
{
    std::vector<PageTables> pages = MachineBindingTables();
    for (PageTables& page : NetworkBindingTables())
        pages.push_back(std::move(page));
    return pages;
}

TEST(BindingKeys, EverySettingKeyOfEveryBindingTableExists)
{
    for (const PageTables& page : EveryCatalogue()) {
        for (const BoundKey& key : UnknownSettingKeys(page))
            ADD_FAILURE() << page.name << ": no setting item " << qPrintable(key.section) << " / "
                          << qPrintable(key.item);
    }
}

TEST(BindingKeys, EveryTextKeyOfEveryPageTableIsInTheEnglishTable)
{
    const std::set<QString> shipped = ShippedTextKeys();
    ASSERT_FALSE(shipped.empty());
    for (const PageTables& page : EveryCatalogue()) {
        for (const QString& key : TextKeys(page)) {
            if (!shipped.count(key))
                ADD_FAILURE() << page.name << ": no text " << qPrintable(key);
        }
    }
}

TEST(BindingKeys, CataloguesNameEachPageOnce)
{
    std::set<QString> names;
    for (const PageTables& page : EveryCatalogue()) {
        ASSERT_NE(page.name, nullptr);
        EXPECT_TRUE(names.insert(QString::fromLatin1(page.name)).second) << page.name;
    }
}

// The checks themselves: a key spelt as it "should" be is refused where the real key is misspelt,
// and a row's own section, a choice table's keys and a label key are all looked at.
const ComboValueItem kProbeChoices[] = {
    {0x400, "STR_MSG_INVALID_RANGE_VALUE", 0, 0},
    {0x400, "STR_NO_SUCH_CHOICE_TEXT", 1, 0},
    {kComboTableEnd, "", 0, 0},
};
const DlgTextItem kProbeTexts[] = {
    {0x400, 1, "STR_NO_SUCH_LABEL_TEXT"},
    {0x400, 2, ""},
    {0, kDlgTextEnd, nullptr},
};

const BindingTable& ProbeBindings()
{
    static const BindingTable table{"ADMINSTRATOR_NO_DLG", {
        NumberEdit("ADMINSTRATOR_NO", 1),
        NumberEdit("ADMINISTRATOR_NO", 2),
        NumberEdit("SNMP_UDP_PORT", 3).InSection("SNMP_SET_DLG"),
        NumberEdit("SNMP_UDP_PORT", 4),
        Combo("ADM_NO_USER_NO", 5, {.rows = kProbeChoices}),
        Slider("ADM_NO_USER_NO", 6, {.minimum = 0, .maximum = 1, .labelCtrl = 7, .suffixKey = "STR_NO_SUCH_SUFFIX"}),
        NumberEdit("ADM_NO_USER_NO", 8).InSection("NO_SUCH_SECTION"),
    }};
    return table;
}

TEST(BindingKeys, ChecksFindWrongSettingAndTextKeys)
{
    const PageTables probe{"probe", ProbeBindings, kProbeTexts, {kProbeChoices}};
    std::vector<QString> unknown;
    for (const BoundKey& key : UnknownSettingKeys(probe))
        unknown.push_back(key.section + QLatin1Char('/') + key.item);
    EXPECT_EQ(unknown, (std::vector<QString>{QStringLiteral("ADMINSTRATOR_NO_DLG/ADMINISTRATOR_NO"),
                                             QStringLiteral("ADMINSTRATOR_NO_DLG/SNMP_UDP_PORT"),
                                             QStringLiteral("NO_SUCH_SECTION/ADM_NO_USER_NO")}));

    const std::set<QString> shipped = ShippedTextKeys();
    std::vector<QString> missing;
    for (const QString& key : TextKeys(probe)) {
        if (!shipped.count(key))
            missing.push_back(key);
    }
    EXPECT_EQ(missing, (std::vector<QString>{QStringLiteral("STR_NO_SUCH_LABEL_TEXT"),
                                             QStringLiteral("STR_NO_SUCH_CHOICE_TEXT"),
                                             QStringLiteral("STR_NO_SUCH_SUFFIX"),
                                             QStringLiteral("STR_NO_SUCH_CHOICE_TEXT")}));
}

}  // namespace
