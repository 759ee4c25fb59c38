// The certificate wizard's test seams (pages/network/ssl_wizard_pages.h); only tests link this.
// Its clocks replace the program's weak ones in every binary that links the file, which every
// test that sets one does.
#include "pages/network/ssl_wizard_pages.h"

#include "platform/clock.h"

namespace qnk::wizard {

namespace {

Clock* g_testClock = nullptr;
std::function<QDateTime()> g_testNow;

}  // namespace

Clock& WizardClock()
{
    return g_testClock ? *g_testClock : SystemClock::instance();
}

QDateTime WizardNow()
{
    return g_testNow ? g_testNow() : QDateTime::currentDateTime();
}

void SetWizardClockForTest(Clock* clock)
{
    g_testClock = clock;
}

void SetWizardNowForTest(std::function<QDateTime()> now)
{
    g_testNow = std::move(now);
}

}  // namespace qnk::wizard
