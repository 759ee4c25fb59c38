#pragma once
// A link over a simulated device whose pipes wait out their time limits, and hold back what the
// device trickles, on a clock of the test's (the link measures its limits on the pipes' clock),
// so the time a fault costs is measured without waiting for it.
#include "link_session_fixture.h"

#include <chrono>

namespace linktest {

using Millis = std::chrono::milliseconds;

class LinkFaultTest : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        qnk::usb::SimDeviceConfig config;
        config.timeLimitClock = &m_deviceClock;
        Link().SetUsbHost(std::make_unique<qnk::usb::SimHost>(m_firmware, config));
    }

    // How long the device has kept the link waiting since the last call.
    Millis WaitedSinceLastLook()
    {
        const qnk::Clock::TimePoint now = m_deviceClock.now();
        const auto waited = std::chrono::duration_cast<Millis>(now - m_lastLook);
        m_lastLook = now;
        return waited;
    }

    // A download that must work: the lists are emptied first, so only the device can fill them.
    void ExpectAWorkingDownload()
    {
        Link().Dials().m_vecSpeedDial.clear();
        EXPECT_EQ(DownloadAndCommit(), QNK_OK);
        EXPECT_FALSE(Link().Dials().m_vecSpeedDial.empty());
        EXPECT_EQ(m_firmware->PendingReplyBytes(), 0u);
    }

    // Declared after the link's fixture, so it goes first: TearDown has closed the link by then.
    qnk::TestClock m_deviceClock{true};
    qnk::Clock::TimePoint m_lastLook = m_deviceClock.now();
};

}  // namespace linktest
