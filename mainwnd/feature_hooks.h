#pragma once
// What the main window hands to the features that live in libraries of their own (the dial panel,
// the CSV file, list printing, the settings file, the password dialogs, the about box): each
// library fills its group of hooks from its own registration function, which the program calls
// once before the main window opens (no static initialisers, whose order across static libraries
// is unknown). Each group sees the window only through the small host it needs. The main window
// calls a hook when it is set; without one a file command reports E_FEATURE_MISSING, the panel
// stays as it is, no password is accepted and no settings file is written.
#include <QString>
#include <functional>

#include "core/result_codes.h"

class DialPanelHost;
class FileFlowHost;
class QWidget;

// The dial panel: the dial sub-items of a tree node, the dial list's columns and rows, the
// panel's state for a tree item's data, and the group check marks of a dial number.
struct DialPanelHooks {
    std::function<void(DialPanelHost& host, int nodeType)> addDialTreeItems;
    std::function<void(DialPanelHost& host)> setupDialListColumns;
    std::function<void(DialPanelHost& host)> fillDialList;
    std::function<void(DialPanelHost& host, int itemData)> updateDialPanel;
    std::function<void(DialPanelHost& host, int number)> checkGroupsOfNumber;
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

// The settings file: open, save and save as with their dialogs, and the write at exit.
struct SettingsFileHooks {
    std::function<QnkResult(FileFlowHost& host)> openFlow;
    std::function<QnkResult(FileFlowHost& host)> saveFlow;
    std::function<QnkResult(FileFlowHost& host)> saveAsFlow;
    std::function<QnkResult(FileFlowHost& host, const QString& path)> writeDatFile;
};

// The service-man password dialog (IDOK when the password was accepted) and the password change,
// each over the given parent.
struct PasswordHooks {
    std::function<int(QWidget& parent)> serviceManPasswordDialog;
    std::function<int(QWidget& parent)> changePasswordDialog;
};

// The about box over the given parent.
struct AboutHooks {
    std::function<int(QWidget& parent)> aboutBox;
};

// Each replaces the whole group registered before.
void RegisterDialPanelHooks(DialPanelHooks hooks);
void RegisterDialCsvHooks(DialCsvHooks hooks);
void RegisterDialPrintHooks(DialPrintHooks hooks);
void RegisterSettingsFileHooks(SettingsFileHooks hooks);
void RegisterPasswordHooks(PasswordHooks hooks);
void RegisterAboutHooks(AboutHooks hooks);

const DialPanelHooks& RegisteredDialPanelHooks();
const DialCsvHooks& RegisteredDialCsvHooks();
const DialPrintHooks& RegisteredDialPrintHooks();
const SettingsFileHooks& RegisteredSettingsFileHooks();
const PasswordHooks& RegisteredPasswordHooks();
const AboutHooks& RegisteredAboutHooks();

// Every group back to empty (tests; defined in the test-support library).
void ClearFeatureHooksForTest();
