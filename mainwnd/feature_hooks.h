#pragma once
// What the main window hands to the features that live in libraries above it (the dial panel, the
// CSV file, list printing): each library fills its group of hooks from its own registration
// function, which the program calls once before the main window opens (no static initialisers,
// whose order across static libraries is unknown). Each group sees the window only through the
// small host it needs. The window's own dialogs and files (the .DAT commands, the password dialogs,
// the about box) are no hooks: the window calls them itself. Without a hook a file command reports
// E_FEATURE_MISSING and the window has no dial panel.
#include <functional>
#include <memory>

#include "core/result_codes.h"
#include "mainwnd/dial_panel_host.h"

class FileFlowHost;

// The dial panel of a main window: made once, when the window sets itself up, and held by it.
struct DialPanelHooks {
    std::function<std::unique_ptr<DialPanel>(DialPanelHost& host)> makePanel;
};

// The CSV import and export flows, each with its questions and file dialog; the result is shown
// by the main window.
struct DialCsvHooks {
    std::function<QnkResult(FileFlowHost& host)> importFlow;
    std::function<QnkResult(FileFlowHost& host)> exportFlow;
};

// The print selection dialog and the list printing job (after the main window's refusal check).
struct DialPrintHooks {
    std::function<QnkResult(FileFlowHost& host)> printDialListsFlow;
};

// Each replaces the whole group registered before.
void RegisterDialPanelHooks(DialPanelHooks hooks);
void RegisterDialCsvHooks(DialCsvHooks hooks);
void RegisterDialPrintHooks(DialPrintHooks hooks);

const DialPanelHooks& RegisteredDialPanelHooks();
const DialCsvHooks& RegisteredDialCsvHooks();
const DialPrintHooks& RegisteredDialPrintHooks();

// Every group back to empty (tests; defined in the test-support library).
void ClearFeatureHooksForTest();
