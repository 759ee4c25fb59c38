#pragma once
// Named points of the program's start-up. They cost nothing unless a recorder is installed: the
// start-up benchmark installs one to time each phase of the set-up in the real program.

namespace qnk {

using StartupMarkRecorder = void (*)(const char* phase);

// The phase named has just ended.
void MarkStartup(const char* phase);
// Installs the recorder (nullptr removes it). Called before the program starts.
void SetStartupMarkRecorder(StartupMarkRecorder recorder);

}  // namespace qnk
