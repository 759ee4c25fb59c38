#pragma once
// What the main window hands to the features that live in libraries of their own (the dial panel,
// the CSV file, list printing, the settings file, the password dialogs, the about box): each
// library fills its group of hooks from its own registration function, which the program calls
// once before the main window opens (no static initialisers, whose order across static libraries
// is unknown). The main window calls a hook when it is set; an empty hook does the safe thing:
// nothing, nothing written, no password accepted.
#include <QString>
#include <functional>

#include "core/result_codes.h"

class CQNKDlg;

// The dial panel: the dial sub-items of a tree node, the dial list's columns and rows, the
// panel's state for a tree item's data, and the group check marks of a dial number.
struct DialPanelHooks {
    std::function<void(CQNKDlg& window, int nodeType)> addDialTreeItems;
    std::function<void(CQNKDlg& window)> setupDialListColumns;
    std::function<void(CQNKDlg& window)> fillDialList;
    std::function<void(CQNKDlg& window, int itemData)> updateDialPanel;
    std::function<void(CQNKDlg& window, int number)> checkGroupsOfNumber;
};

// The CSV import and export flows, each with its questions and file dialog; the result is shown
// by the main window.
struct DialCsvHooks {
    std::function<QnkResult(CQNKDlg& window)> importFlow;
    std::function<QnkResult(CQNKDlg& window)> exportFlow;
};

// The print selection dialog and the list printing job (after the main window's refusal check).
struct DialPrintHooks {
    std::function<QnkResult(CQNKDlg& window)> printDialListsFlow;
};

// The settings file: open, save and save as with their dialogs, and the write at exit.
struct SettingsFileHooks {
    std::function<QnkResult(CQNKDlg& window)> openFlow;
    std::function<QnkResult(CQNKDlg& window)> saveFlow;
    std::function<QnkResult(CQNKDlg& window)> saveAsFlow;
    std::function<QnkResult(CQNKDlg& window, const QString& path)> writeDatFile;
};

// The service-man password dialog (IDOK when the password was accepted) and the password change.
struct PasswordHooks {
    std::function<int(CQNKDlg& window)> serviceManPasswordDialog;
    std::function<int(CQNKDlg& window)> changePasswordDialog;
};

// The about box.
struct AboutHooks {
    std::function<int(CQNKDlg& window)> aboutBox;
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

// Every group back to empty.
void ClearFeatureHooksForTest();
