/*
 * Forwards each start-up mark to one process-wide recorder function, and does nothing while none
 * is set.
 */
#include "platform/startup_marks.h"

namespace qnk {

namespace {

StartupMarkRecorder g_recorder = nullptr;

}  // namespace

void MarkStartup(const char* phase)
{
    if (g_recorder)
        g_recorder(phase);
}

void SetStartupMarkRecorder(StartupMarkRecorder recorder)
{
    g_recorder = recorder;
}

}  // namespace qnk
