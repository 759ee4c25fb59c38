/*
 * Tests the global application object theApp and the switch-block dial mode. A fixture resets
 * theApp before and after each test, so no test sees another's changes. The state tests cover the
 * values at start, restoring them after changes, the one-shot pause flag and flags shared between
 * two threads. The dial-mode tests never touch theApp: each works on a copy of the default switch
 * block with three bytes set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "build_config.h"
#include "core/app.h"

namespace {

class AppStateTest : public ::testing::Test {
protected:
    // theApp is one object for the whole test process, so a reset on both sides keeps each test's
    // changes from reaching the next.
    void SetUp() override { theApp.ResetForTest(); }
    void TearDown() override { theApp.ResetForTest(); }
};

TEST_F(AppStateTest, StartsAsTheShippedModelWithNothingConnected)
{
    EXPECT_EQ(theApp.m_wModelCode, 0x3A51);
    EXPECT_EQ(theApp.m_dwVariantMask, 0x800u);
    // The literal and the build configuration are both checked, so a change to either shows here.
    EXPECT_EQ(theApp.m_wModelCode, qnk::build::kModelCode);
    EXPECT_EQ(theApp.m_dwState, 0u);
    EXPECT_EQ(theApp.m_bKnownModel, 1);
    EXPECT_EQ(theApp.m_bHasTray2, 1);
    EXPECT_EQ(theApp.m_bHasTray3, 1);
    EXPECT_EQ(theApp.m_bDevInfoByte4, 1);
    EXPECT_EQ(theApp.m_wDevInfoWord5, 0x100);
    EXPECT_EQ(theApp.m_nDialMode, 1);
    EXPECT_EQ(theApp.m_bHelpEnabled, 1);
    EXPECT_EQ(theApp.m_nEnergySaveFlag, 0);
    EXPECT_EQ(theApp.m_pModalWnd, nullptr);
    EXPECT_TRUE(theApp.m_strServiceManPass.isEmpty());
    EXPECT_EQ(theApp.GetSensePaused(), 0);
    EXPECT_EQ(theApp.GetSensePolling(), 0);
    EXPECT_EQ(theApp.GetClosing(), 0);
}

TEST_F(AppStateTest, SwitchBlockStartsAsTheDeviceDefault)
{
    const std::uint8_t expected[SWITCH_BLOCK_SIZE] = {
        0x01, 0x00, 0x86, 0x0C, 0x00, 0x00, 0x07, 0x60, 0x00, 0xA1, 0x20, 0x80, 0x10, 0x12, 0x00, 0x03,
        0x00, 0x01, 0x78, 0xE0, 0x80, 0x07, 0x04, 0x02, 0x02, 0x00, 0x00, 0xA7, 0x14, 0x40, 0x2A, 0x0D,
        0x40, 0x00, 0xA0, 0x8A, 0x00, 0x21, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x00, 0xA8,
        0x01, 0x09, 0x00, 0x00, 0x00, 0xA8, 0x21, 0x09, 0x10, 0x00, 0x2A, 0x00, 0x0F, 0x00, 0x80, 0x00,
    };
    EXPECT_EQ(0, std::memcmp(theApp.m_abySwitch, expected, SWITCH_BLOCK_SIZE));
    EXPECT_EQ(0, std::memcmp(DefaultSwitchBlock(), expected, SWITCH_BLOCK_SIZE));
}

TEST_F(AppStateTest, ResetForTestRestoresIdentityStateAndBlock)
{
    theApp.SetIdentityForTest(0x3A62, 0x200);
    theApp.m_dwState = STATE_CONNECTED | STATE_DEVICE_DATA;
    theApp.m_abySwitch[10] = 0;
    theApp.SetSensePaused(1);
    theApp.SetClosing(1);
    theApp.m_runMainDialog = [] {};
    theApp.ResetForTest();
    EXPECT_EQ(theApp.m_wModelCode, qnk::build::kModelCode);
    EXPECT_EQ(theApp.m_dwVariantMask, qnk::build::kVariantMask);
    EXPECT_EQ(theApp.m_dwState, 0u);
    // Byte 10 of the default block is 0x20, so a byte set to 0 coming back to 0x20 shows the whole
    // block was restored.
    EXPECT_EQ(theApp.m_abySwitch[10], 0x20);
    EXPECT_EQ(theApp.GetSensePaused(), 0);
    EXPECT_EQ(theApp.GetClosing(), 0);
    EXPECT_FALSE(theApp.m_runMainDialog);
}

TEST_F(AppStateTest, PauseFlagIsTakenOnlyOnce)
{
    // The first call takes the clear flag and returns true; the second finds it set and returns
    // false. Only SetSensePaused(0) frees it again.
    EXPECT_TRUE(theApp.TestAndSetSensePaused());
    EXPECT_FALSE(theApp.TestAndSetSensePaused());
    theApp.SetSensePaused(0);
    EXPECT_TRUE(theApp.TestAndSetSensePaused());
}

// A race here shows only under ThreadSanitizer, which runs this test (tests/CMakeLists.txt).
TEST_F(AppStateTest, FlagsWrittenOnOneThreadAreSeenOnAnother)
{
    std::thread sense([] {
        for (int i = 0; i < 1000; ++i) {
            theApp.SetSensePolling(i & 1);
            (void)theApp.GetSensePaused();
            (void)theApp.GetClosing();
        }
        // Setting 1 after the loop fixes the final value. The join below orders this write before
        // the main thread reads it.
        theApp.SetSensePolling(1);
    });
    for (int i = 0; i < 1000; ++i) {
        theApp.SetSensePaused(i & 1);
        (void)theApp.GetSensePolling();
    }
    sense.join();
    EXPECT_EQ(theApp.GetSensePolling(), 1);
}

struct DialModeCase {
    const char* name;
    std::uint8_t byte4;
    std::uint8_t byte10;
    std::uint8_t byte63;
    int expected;
};

class DialModeTest : public ::testing::TestWithParam<DialModeCase> {};

TEST_P(DialModeTest, FollowsTheSwitchBits)
{
    const DialModeCase& c = GetParam();
    std::uint8_t block[SWITCH_BLOCK_SIZE];
    // Starting from the default block means only the three bytes under test differ between cases.
    std::copy(DefaultSwitchBlock(), DefaultSwitchBlock() + SWITCH_BLOCK_SIZE, block);
    block[4] = c.byte4;
    block[10] = c.byte10;
    block[63] = c.byte63;
    EXPECT_EQ(DialModeFromSwitch(block), c.expected);
}

// The cases give the order of precedence. The 0x20 bit of byte 10 gives 0 whatever else is set.
// With that bit clear, the 0x10 bit of byte 63 gives 1. Failing both, the 0x04 bit of byte 4
// chooses 2 when set and 3 when clear.
INSTANTIATE_TEST_SUITE_P(Cases, DialModeTest,
    ::testing::Values(
        DialModeCase{"byte10_bit_wins_over_everything", 0x04, 0x20, 0x10, 0},
        DialModeCase{"byte10_bit_alone", 0x00, 0xFF, 0x00, 0},
        DialModeCase{"byte63_bit_whatever_pulse_says", 0x04, 0x00, 0x10, 1},
        DialModeCase{"byte63_bit_pulse_off", 0x00, 0xDF, 0x10, 1},
        DialModeCase{"pulse_on", 0x04, 0x00, 0x00, 2},
        DialModeCase{"pulse_off", 0xFB, 0x00, 0xEF, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The default block has byte 10 at 0x20, so by the first case above the mode is 0.
TEST(DialModeDefault, FreshStartIsModeZero)
{
    EXPECT_EQ(DialModeFromSwitch(DefaultSwitchBlock()), 0);
}

}  // namespace
