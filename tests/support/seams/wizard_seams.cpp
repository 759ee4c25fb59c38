// The certificate wizard's test seams (pages/network/ssl_wizard_pages.h); only tests link this.
#include "pages/network/ssl_wizard_pages.h"

namespace qnk::wizard {

void SetWizardClockForTest(Clock* clock)
{
    g_testClock = clock;
}

void SetWizardNowForTest(std::function<QDateTime()> now)
{
    g_testNow = std::move(now);
}

}  // namespace qnk::wizard
