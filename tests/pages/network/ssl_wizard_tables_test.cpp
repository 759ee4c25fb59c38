// The wizard pages' tables: every item their bindings name exists in the setting tables (a wrong
// key loads and stores nothing, silently), and the subject checks over fake controls: blank,
// country and period rules, the failing control of each.
#include <gtest/gtest.h>

#include "model/setting_store.h"
#include "pages/network/network_binding_tables.h"
#include "pages/network/ssl_wizard_tables.h"
#include "support/fake_page_controls.h"

using namespace qnk::wizard;

namespace {

bool ItemExists(const QString& section, const QString& item)
{
    for (const CSettingItem* row = FindSettingSection(section); row && !row->key.isEmpty(); ++row) {
        if (row->key == item)
            return true;
    }
    return false;
}

}  // namespace

TEST(SslWizardTablesTest, EveryBoundItemExists)
{
    for (const qnk::PageTables& tables : NetworkBindingTables()) {
        if (!tables.bindings)
            continue;
        for (const qnk::BoundKey& key : qnk::BoundKeys(tables.bindings()))
            EXPECT_TRUE(ItemExists(key.section, key.item)) << tables.name << ": " << key.section.toStdString() << " / "
                                                          << key.item.toStdString();
    }
}

TEST(SslWizardTablesTest, RequestChecksFailOnTheFirstBadFieldInFieldOrder)
{
    struct Case {
        std::vector<std::pair<int, const char*>> changed;
        int failCtrl;  // 0: every field passes
    };
    const std::vector<Case> cases = {
        {{}, 0},
        {{{2913, " "}}, 2913},
        {{{2921, "D"}}, 2921},
        {{{2921, "D E"}}, 2921},  // the country takes letters only
        {{{2923, ""}}, 2923},
        {{{2919, "a_b"}, {2915, " "}}, 2915},  // the earlier field is reported
    };
    for (const Case& c : cases) {
        qnk::test::FakePageControls controls;
        const std::pair<int, const char*> good[] = {{2913, "Lab"}, {2915, "Dev"}, {2917, "Town"}, {2919, "State"},
                                                    {2921, "DE"}, {2923, "a@b.c"}};
        for (const auto& [id, text] : good)
            controls.Add(id, qnk::test::FakeKind::Edit).At(id).text = QString::fromLatin1(text);
        for (const auto& [id, text] : c.changed)
            controls.At(id).text = QString::fromLatin1(text);
        int failCtrl = -1;
        const QnkResult code = qnk::ValidateBindings(SslRequestBindings(), controls, {}, failCtrl);
        EXPECT_EQ(code, c.failCtrl == 0 ? QNK_OK : E_INVALID_RANGE_VALUE) << c.failCtrl;
        if (c.failCtrl != 0) {
            EXPECT_EQ(failCtrl, c.failCtrl);
        }
    }
}
