/*
 * Checks SetTextByKey against a scratch string table of three keys. Id 0 writes the looked-up text
 * to the window caption, and a control id writes it to the child that carries that id. A missing
 * key returns 0, leaves the text as it was and raises one message box. An unknown id or a null
 * window returns 0 and raises no box.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/text_table.h"
#include "core/widgets/text_table_widgets.h"
#include "platform/widgets/dlg_item.h"
#include "platform/widgets/message_box.h"
#include "support/gui_app.h"
#include "support/scratch_text_table.h"

namespace {

class SetTextByKeyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Emptied first so that keys left from an earlier test cannot answer a lookup here.
        ClearStringTableForTest();
        // The escaped backslash puts the two characters \t into the file, and the loader must turn
        // them into a tab. STR_EMPTY has an empty value, which must still count as found.
        ASSERT_EQ(qnk::test::LoadScratchTextTable(m_dir, "STR_TITLE=Window title\nSTR_LABEL=Label\\ttext\nSTR_EMPTY=\n"), 0);
        qnk::SetCtrlId(m_label, 1001);
        qnk::SetCtrlId(m_button, 1002);
        m_label->setText(QStringLiteral("old label"));
        m_button->setText(QStringLiteral("old button"));
    }
    void TearDown() override { ClearStringTableForTest(); }

    // Declared first because members are built in declaration order, so the application exists
    // before the dialog and its children.
    qnk::test::GuiApplicationFirst m_gui;
    QTemporaryDir m_dir;
    qnk::MessageBoxScript m_boxes;
    QDialog m_dialog;
    QLabel* m_label = new QLabel(&m_dialog);
    QPushButton* m_button = new QPushButton(&m_dialog);
};

TEST_F(SetTextByKeyTest, IdZeroSetsTheWindowCaption)
{
    EXPECT_EQ(SetTextByKey(&m_dialog, QStringLiteral("STR_TITLE"), 0), 1);
    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("Window title"));
}

TEST_F(SetTextByKeyTest, ControlIdSetsThatControlsText)
{
    EXPECT_EQ(SetTextByKey(&m_dialog, QStringLiteral("STR_LABEL"), 1001), 1);
    EXPECT_EQ(m_label->text(), QStringLiteral("Label\ttext"));
    EXPECT_EQ(m_button->text(), QStringLiteral("old button"));
    EXPECT_EQ(SetTextByKey(&m_dialog, QStringLiteral("STR_EMPTY"), 1002), 1);
    EXPECT_TRUE(m_button->text().isEmpty());
    EXPECT_TRUE(m_boxes.records().empty());
}

TEST_F(SetTextByKeyTest, MissingKeyReportsAndLeavesTheText)
{
    EXPECT_EQ(SetTextByKey(&m_dialog, QStringLiteral("STR_NOT_THERE"), 1001), 0);
    EXPECT_EQ(m_label->text(), QStringLiteral("old label"));
    ASSERT_EQ(m_boxes.records().size(), 1u);
    EXPECT_EQ(m_boxes.records()[0].text, QStringLiteral("Can not get StringTable."));
}

TEST_F(SetTextByKeyTest, UnknownControlIdSetsNothing)
{
    EXPECT_EQ(SetTextByKey(&m_dialog, QStringLiteral("STR_LABEL"), 4242), 0);
    EXPECT_EQ(SetTextByKey(nullptr, QStringLiteral("STR_LABEL"), 0), 0);
    EXPECT_EQ(m_label->text(), QStringLiteral("old label"));
    EXPECT_TRUE(m_boxes.records().empty());
}

}  // namespace
