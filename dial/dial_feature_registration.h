#pragma once
// The dial library's part of the main window: each group of hooks is registered by the file that
// implements it.

// Registers every dial hook group below.
void RegisterDialFeatures();

// The panel, its editors and the group check list.
void RegisterDialPanelFeature();
// CSV import and export.
void RegisterDialCsvFeature();
// The print selection dialog and the printed lists.
void RegisterDialPrintFeature();
