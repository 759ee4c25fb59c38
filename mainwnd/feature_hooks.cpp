#include "mainwnd/feature_hooks.h"

#include <utility>

namespace {

struct FeatureHooks {
    DialPanelHooks dialPanel;
    DialCsvHooks dialCsv;
    DialPrintHooks dialPrint;
    SettingsFileHooks settingsFile;
    PasswordHooks passwords;
    AboutHooks about;
};

FeatureHooks& Hooks()
{
    static FeatureHooks hooks;
    return hooks;
}

}  // namespace

void RegisterDialPanelHooks(DialPanelHooks hooks) { Hooks().dialPanel = std::move(hooks); }
void RegisterDialCsvHooks(DialCsvHooks hooks) { Hooks().dialCsv = std::move(hooks); }
void RegisterDialPrintHooks(DialPrintHooks hooks) { Hooks().dialPrint = std::move(hooks); }
void RegisterSettingsFileHooks(SettingsFileHooks hooks) { Hooks().settingsFile = std::move(hooks); }
void RegisterPasswordHooks(PasswordHooks hooks) { Hooks().passwords = std::move(hooks); }
void RegisterAboutHooks(AboutHooks hooks) { Hooks().about = std::move(hooks); }

const DialPanelHooks& RegisteredDialPanelHooks() { return Hooks().dialPanel; }
const DialCsvHooks& RegisteredDialCsvHooks() { return Hooks().dialCsv; }
const DialPrintHooks& RegisteredDialPrintHooks() { return Hooks().dialPrint; }
const SettingsFileHooks& RegisteredSettingsFileHooks() { return Hooks().settingsFile; }
const PasswordHooks& RegisteredPasswordHooks() { return Hooks().passwords; }
const AboutHooks& RegisteredAboutHooks() { return Hooks().about; }
