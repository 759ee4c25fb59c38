#include "program/feature_registration.h"

void RegisterAllFeatures()
{
    // Each feature library adds its registration call here (the dial panel, the machine and
    // network pages, the settings file, the password dialogs, the about box). Until one exists,
    // the main window and its page host run with their safe defaults: no pages beyond the empty
    // host, no dial panel contents, no password accepted.
}
