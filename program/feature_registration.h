#pragma once
// The one place the program's feature libraries are put together: their page factories and main
// window hooks, registered before the main window opens.

// Calls every feature library's registration function. The program's main() calls it once; tests
// call it after resetting the registries, so they see the program as it ships. Registering again
// replaces what was registered before.
void RegisterAllFeatures();
