#pragma once
// The main window's own feature dialogs and files, handed to it through its hooks: the settings
// file, the service-man password dialogs and the about box.
void RegisterMainWindowFeatures();
