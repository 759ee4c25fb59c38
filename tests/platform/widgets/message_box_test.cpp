/*
 * Checks the scripted message box: while a MessageBoxScript lives, each MessageBox call is
 * recorded with its owner, text, caption and style and gets the next queued answer, or the default
 * button once none is left. A newer script takes the calls until it is destroyed. With neither a
 * script nor an application object, MessageBox answers as if the box were dismissed.
 */
#include "platform/widgets/message_box.h"

#include <gtest/gtest.h>

#include "platform/win_types.h"

namespace {

TEST(MessageBoxScript, RecordsEveryBoxAndAnswersInOrder)
{
    qnk::MessageBoxScript script;
    script.pushAnswer(IDNO);
    script.pushAnswer(IDCANCEL);
    auto* owner = reinterpret_cast<QWidget*>(0x1234);  // recorded, never touched
    EXPECT_EQ(qnk::MessageBox(owner, QStringLiteral("Save?"), QStringLiteral("Cap"), MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
    // Text is recorded as given, markup included, and an empty caption is accepted.
    EXPECT_EQ(qnk::MessageBox(nullptr, QStringLiteral("<b>x</b>"), QString(), MB_OKCANCEL), IDCANCEL);
    ASSERT_EQ(script.records().size(), 2u);
    EXPECT_EQ(script.records()[0].owner, owner);
    EXPECT_EQ(script.records()[0].text, QStringLiteral("Save?"));
    EXPECT_EQ(script.records()[0].caption, QStringLiteral("Cap"));
    EXPECT_EQ(script.records()[0].style, MB_YESNOCANCEL | MB_ICONQUESTION);
    EXPECT_EQ(script.records()[1].text, QStringLiteral("<b>x</b>"));
    script.clear();
    EXPECT_TRUE(script.records().empty());
}

// The style picks the answer: IDOK for OK and OK/Cancel, IDYES for Yes/No and Yes/No/Cancel. Icon
// bits do not change it, and an icon with no button bits counts as OK. Calls answered this way are
// still recorded.
TEST(MessageBoxScript, DryScriptGivesTheDefaultButton)
{
    qnk::MessageBoxScript script;
    struct Case { unsigned style; int answer; };
    const Case cases[] = {
        {MB_OK, IDOK}, {MB_OKCANCEL | MB_ICONWARNING, IDOK}, {MB_YESNO, IDYES},
        {MB_YESNOCANCEL | MB_ICONERROR, IDYES}, {MB_ICONINFORMATION, IDOK},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qnk::MessageBox(nullptr, QStringLiteral("t"), QStringLiteral("c"), c.style), c.answer) << c.style;
    EXPECT_EQ(script.records().size(), std::size(cases));
}

TEST(MessageBoxScript, InnerScriptHidesTheOuterUntilItGoes)
{
    qnk::MessageBoxScript outer;
    outer.pushAnswer(IDNO);
    {
        qnk::MessageBoxScript inner;
        inner.pushAnswer(IDCANCEL);
        EXPECT_EQ(qnk::MessageBox(nullptr, QStringLiteral("inner"), QString(), MB_YESNOCANCEL), IDCANCEL);
        EXPECT_EQ(inner.records().size(), 1u);
    }
    // Once the inner script is gone the outer one answers again, and it holds no record of the
    // inner call.
    EXPECT_EQ(qnk::MessageBox(nullptr, QStringLiteral("outer"), QString(), MB_YESNO), IDNO);
    ASSERT_EQ(outer.records().size(), 1u);
    EXPECT_EQ(outer.records()[0].text, QStringLiteral("outer"));
}

TEST(MessageBox, WithoutScriptOrUserInterfaceCountsAsDismissed)
{
    // No application object in this binary: nothing can be shown, so nothing is confirmed.
    struct Case { unsigned style; int answer; };
    // Dismissal answers Cancel where the style has it, otherwise No, and OK for an OK-only box.
    const Case cases[] = {{MB_OK, IDOK}, {MB_OKCANCEL, IDCANCEL}, {MB_YESNO, IDNO}, {MB_YESNOCANCEL, IDCANCEL}};
    for (const Case& c : cases)
        EXPECT_EQ(qnk::MessageBox(nullptr, QStringLiteral("t"), QStringLiteral("c"), c.style), c.answer) << c.style;
}

}  // namespace
