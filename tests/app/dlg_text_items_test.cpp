// A modal dialog of any library puts its text table on its controls: the rows that apply to the
// build get their texts, the others and the rows without a key are left alone, and a table that
// names a control the dialog lacks costs nothing.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "app/dlg_text_items.h"
#include "core/text_table.h"
#include "platform/widgets/dlg_item.h"
#include "platform/widgets/message_box.h"
#include "support/gui_app.h"

namespace {

constexpr int IDC_NAME_LABEL = 1020;
constexpr int IDC_OK = 1023;
constexpr int IDC_CANCEL = 1024;
constexpr int IDC_NOT_IN_DIALOG = 1099;

class DlgTextItemsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(LoadStringTableFromFileForTest(QStringLiteral(QNK_SOURCE_DIR "/resources/text/RN-QT52QNRSTR.tbl")), 0);
        qnk::SetCtrlId(m_label, IDC_NAME_LABEL);
        qnk::SetCtrlId(m_ok, IDC_OK);
        qnk::SetCtrlId(m_cancel, IDC_CANCEL);
        m_cancel->setText(QStringLiteral("as in the template"));
    }
    void TearDown() override { ClearStringTableForTest(); }

    struct GuiFirst {
        GuiFirst() { qnk::test::EnsureGuiApplication(); }
    } m_gui;
    qnk::MessageBoxScript m_boxes;
    QDialog m_dialog;
    QLabel* m_label = new QLabel(&m_dialog);
    QPushButton* m_ok = new QPushButton(&m_dialog);
    QPushButton* m_cancel = new QPushButton(&m_dialog);
};

TEST_F(DlgTextItemsTest, RowsThatApplySetTheirTexts)
{
    const DlgTextItem rows[] = {
        {kEveryVariant, 0, "STR_CAPTION"},
        {0xff00, IDC_NAME_LABEL, "STR_MAIN_UI_TXT_CONNECT_STATE"},
        {0x00ff, IDC_OK, "STR_MAIN_UI_TXT_OFF_LINE"},  // another variant's text: not for this build
        {0x0, IDC_OK, "STR_MAIN_UI_TXT_OFF_LINE"},     // mask 0 matches no variant
        {0xffff, IDC_OK, "STR_MAIN_UI_TXT_ON_LINE"},
        {0xffff, IDC_CANCEL, ""},  // no key: the template's text stays
        {0xffff, IDC_NOT_IN_DIALOG, "STR_DR_BTN_EDIT"},
        {0, kDlgTextEnd, nullptr},
        {0xffff, IDC_CANCEL, "STR_DR_BTN_DELETE"},  // past the end row
    };
    ApplyDlgTextItems(&m_dialog, rows, 0x800);
    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("Device Settings Utility"));
    EXPECT_EQ(m_label->text(), QStringLiteral("Connection status"));
    EXPECT_EQ(m_ok->text(), QStringLiteral("Online"));
    EXPECT_EQ(m_cancel->text(), QStringLiteral("as in the template"));
    EXPECT_TRUE(m_boxes.records().empty());
}

TEST_F(DlgTextItemsTest, NoTableOrNoWindowDoesNothing)
{
    ApplyDlgTextItems(&m_dialog, nullptr, 0x800);
    const DlgTextItem rows[] = {{kEveryVariant, 0, "STR_CAPTION"}, {0, kDlgTextEnd, nullptr}};
    ApplyDlgTextItems(nullptr, rows, 0x800);
    ApplyDlgTextItems(&m_dialog, rows, 0);  // a build without variant bits: no row applies
    EXPECT_TRUE(m_dialog.windowTitle().isEmpty());
    EXPECT_TRUE(m_boxes.records().empty());
}

}  // namespace
