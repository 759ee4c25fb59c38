/*
 * Checks ShowCodedMessage, which turns a result code into a message box. It finds the code's row,
 * reads the row's key from the text table, picks the normal or service caption and an owner
 * window, fills an optional insert, shows the box and returns its answer. The fixture loads a
 * small scratch table holding only the keys the tests use, and records boxes in a
 * MessageBoxScript. A last test checks the static row table itself.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QWidget>
#include <set>

#include "core/app.h"
#include "core/coded_message.h"
#include "core/text_table.h"
#include "support/gui_app.h"
#include "support/scratch_text_table.h"
#include "platform/widgets/message_box.h"
#include "platform/win_types.h"

namespace {

class CodedMessageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        theApp.ResetForTest();
        ClearStringTableForTest();
        // STR_MSG_NUMBER_ERR holds format directives on purpose, to show that an insert never
        // triggers printf-style formatting.
        ASSERT_EQ(qnk::test::LoadScratchTextTable(m_dir,
                                                  "STR_CAPTION=Normal caption\n"
                "STR_SERVICEMAN_CAPTION=Service caption\n"
                "STR_MSG_CONNECT_CUT=cut\n"
                "STR_MSG_CONNECT_USB=usb\n"
                "STR_MSG_COMPATIBLE_ERR=incompatible\n"
                "STR_MSG_TERMINATION_SAVE=Save %s now? 100%%\n"
                "STR_MSG_USE_PC_DATA=Upload?\n"
                "STR_MSG_NUMBER_ERR=%s%s%n%d\n"
                                                  "STR_MSG_SM_PASSWORD_ERR=bad password\n"),
                  0);
    }
    void TearDown() override
    {
        theApp.ResetForTest();
        ClearStringTableForTest();
    }
    // Fails the test unless exactly one box was shown, then hands back the most recent record.
    const qnk::MessageBoxRecord& OnlyBox() const
    {
        EXPECT_EQ(m_boxes.records().size(), 1u);
        return m_boxes.records().back();
    }

    // Declared first so the GUI application exists before the QWidget members are built and
    // outlives them, since members are constructed in declaration order.
    qnk::test::GuiApplicationFirst m_gui;
    QTemporaryDir m_dir;
    qnk::MessageBoxScript m_boxes;
    QWidget m_caller;
    QWidget m_modal;
    QWidget m_active;
};

TEST_F(CodedMessageTest, CodeZeroShowsNothing)
{
    // QNK_OK shows no box and answers IDOK, as if one had been accepted.
    EXPECT_EQ(theApp.ShowCodedMessage(QNK_OK, &m_caller, MB_OK), IDOK);
    EXPECT_TRUE(m_boxes.records().empty());
}

TEST_F(CodedMessageTest, ShowsTextCaptionOwnerAndStyleAndReturnsTheAnswer)
{
    // The script answers the next box with IDCANCEL, which ShowCodedMessage must pass back.
    m_boxes.pushAnswer(IDCANCEL);
    EXPECT_EQ(theApp.ShowCodedMessage(Q_USE_PC_DATA, &m_caller, MB_OKCANCEL), IDCANCEL);
    const auto& box = OnlyBox();
    EXPECT_EQ(box.text, QStringLiteral("Upload?"));
    EXPECT_EQ(box.caption, QStringLiteral("Normal caption"));
    EXPECT_EQ(box.owner, &m_caller);
    EXPECT_EQ(box.style, MB_OKCANCEL);
    // The pause flag is 0 again after the box.
    EXPECT_EQ(theApp.GetSensePaused(), 0);
}

TEST_F(CodedMessageTest, TerminationSaveFillsThePathUnderTheServiceCaption)
{
    m_boxes.pushAnswer(IDNO);
    // Only the table's %s takes the path; the path's own %s is left alone, and 100%% becomes a
    // single %.
    EXPECT_EQ(theApp.ShowCodedMessage(Q_TERMINATION_SAVE, &m_caller, MB_YESNOCANCEL, QStringLiteral("/data/%s.DAT")), IDNO);
    const auto& box = OnlyBox();
    EXPECT_EQ(box.text, QStringLiteral("Save /data/%s.DAT now? 100%"));
    EXPECT_EQ(box.caption, QStringLiteral("Service caption"));
    EXPECT_EQ(box.style, MB_YESNOCANCEL);
}

TEST_F(CodedMessageTest, HostileTableTextWithAnInsertNeverFormats)
{
    theApp.ShowCodedMessage(E_NUMBER, &m_caller, MB_OK, QStringLiteral("X"));
    // Only the first %s takes the insert; the other directives stay as literal text.
    EXPECT_EQ(OnlyBox().text, QStringLiteral("X%s%n%d"));
}

TEST_F(CodedMessageTest, WithoutAnInsertTheTextIsShownAsItStands)
{
    theApp.ShowCodedMessage(E_NUMBER, &m_caller, MB_OK);
    EXPECT_EQ(OnlyBox().text, QStringLiteral("%s%s%n%d"));
}

struct OwnerCase {
    const char* name;
    QnkResult code;
    bool modalSet;
    bool callerGiven;
    bool activeSet;
    // Index into the owners array of the test below.
    int expectedOwner;  // 0 none, 1 caller, 2 modal, 3 active
};

class CodedMessageOwner : public CodedMessageTest, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(CodedMessageOwner, FollowsTheOwnerRule)
{
    const OwnerCase& c = GetParam();
    if (c.modalSet)
        theApp.m_pModalWnd = &m_modal;
    if (c.activeSet)
        theApp.m_pActiveWnd = &m_active;
    theApp.ShowCodedMessage(c.code, c.callerGiven ? &m_caller : nullptr, MB_OK);
    QWidget* const owners[] = {nullptr, &m_caller, &m_modal, &m_active};
    EXPECT_EQ(OnlyBox().owner, owners[c.expectedOwner]);
}

// LINK_E_IO and LINK_E_NOT_OPEN go to the modal dialog when one is set, ahead of caller and active
// window. Any other code, or a link error with no modal dialog, goes to the caller. Without a
// caller the active window is used, and with neither the box has no owner.
INSTANTIATE_TEST_SUITE_P(Cases, CodedMessageOwner, ::testing::Values(
    OwnerCase{"link_cut_goes_to_modal_dialog", LINK_E_IO, true, true, false, 2},
    OwnerCase{"not_open_goes_to_modal_dialog", LINK_E_NOT_OPEN, true, true, true, 2},
    OwnerCase{"incompatible_stays_with_caller", LINK_E_INCOMPATIBLE, true, true, false, 1},
    OwnerCase{"other_code_stays_with_caller", Q_USE_PC_DATA, true, true, false, 1},
    OwnerCase{"link_error_without_modal_uses_caller", LINK_E_IO, false, true, false, 1},
    OwnerCase{"no_caller_falls_back_to_active", Q_USE_PC_DATA, false, false, true, 3},
    OwnerCase{"no_owner_at_all", Q_USE_PC_DATA, false, false, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CodedMessageTest, CodeWithoutARowShowsAnEmptyTextUnderTheNormalCaption)
{
    // This code has no row, so the text is empty and the caption normal, and no table box appears.
    theApp.ShowCodedMessage(E_NO_SETTINGS_FILE_NAME, &m_caller, MB_OK);
    EXPECT_TRUE(OnlyBox().text.isEmpty());
    EXPECT_EQ(OnlyBox().caption, QStringLiteral("Normal caption"));
}

TEST_F(CodedMessageTest, WhilePausedNothingIsShownAndTheAnswerIsOk)
{
    theApp.SetSensePaused(1);
    // While paused the call shows nothing and answers IDOK, whatever buttons were asked for.
    EXPECT_EQ(theApp.ShowCodedMessage(Q_TERMINATION_SAVE, &m_caller, MB_YESNOCANCEL, QStringLiteral("p")), IDOK);
    EXPECT_TRUE(m_boxes.records().empty());
    EXPECT_EQ(theApp.GetSensePaused(), 1);  // the holder of the pause clears it, not the box
}

TEST_F(CodedMessageTest, MissingMessageKeyShowsTheTableBoxFirst)
{
    // E_GROUP_NAME has a row whose key is absent from the scratch table, so the failed lookup's
    // box comes first, then the message box with an empty text.
    theApp.ShowCodedMessage(E_GROUP_NAME, &m_caller, MB_OK);
    ASSERT_EQ(m_boxes.records().size(), 2u);
    EXPECT_EQ(m_boxes.records()[0].text, QStringLiteral("Can not get StringTable."));
    EXPECT_TRUE(m_boxes.records()[1].text.isEmpty());
    EXPECT_EQ(m_boxes.records()[1].caption, QStringLiteral("Normal caption"));
}

TEST(CodedMessageTable, RowsAreUniqueMessageKeysWithKnownCaptions)
{
    std::size_t count = 0;
    const CodedMessageRow* rows = CodedMessageTable(count);
    // 68 rows, 33 of them under the service caption. Each code and key is unique, every key starts
    // with STR_MSG_, no row carries the fatal bit, and FindCodedMessageRow returns each row's own
    // address.
    EXPECT_EQ(count, 68u);
    std::set<QnkResult> codes;
    std::set<std::string> keys;
    std::size_t serviceRows = 0;
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_TRUE(codes.insert(rows[i].code).second) << std::hex << rows[i].code;
        EXPECT_TRUE(keys.insert(rows[i].messageKey).second) << rows[i].messageKey;
        EXPECT_EQ(std::string(rows[i].messageKey).rfind("STR_MSG_", 0), 0u) << rows[i].messageKey;
        EXPECT_EQ(rows[i].code & RESULT_FATAL_BIT, 0u);
        serviceRows += rows[i].serviceManCaption ? 1 : 0;
        EXPECT_EQ(FindCodedMessageRow(rows[i].code), &rows[i]);
    }
    EXPECT_EQ(serviceRows, 33u);
    // Codes that must have no row.
    for (QnkResult code : {LINK_E_REPORTED, E_NO_MEMORY, E_WINDOW_SETUP, E_NO_SETTINGS_FILE_NAME, QnkResult(0x8002010a)})
        EXPECT_EQ(FindCodedMessageRow(code), nullptr) << std::hex << code;
}

}  // namespace
