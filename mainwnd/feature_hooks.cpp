/*
 * Holds the three hook groups in one store. Each Register call replaces its whole group, and each
 * accessor returns a reference to the stored group, whose functions stay empty until registered.
 */
#include "mainwnd/feature_hooks.h"

#include <utility>

namespace {

struct FeatureHooks {
    DialPanelHooks dialPanel;
    DialCsvHooks dialCsv;
    DialPrintHooks dialPrint;
};

FeatureHooks& Hooks()
{
    // A function-local static is built on its first call, so a registration from any library never
    // finds the store unconstructed.
    static FeatureHooks hooks;
    return hooks;
}

}  // namespace

void RegisterDialPanelHooks(DialPanelHooks hooks) { Hooks().dialPanel = std::move(hooks); }
void RegisterDialCsvHooks(DialCsvHooks hooks) { Hooks().dialCsv = std::move(hooks); }
void RegisterDialPrintHooks(DialPrintHooks hooks) { Hooks().dialPrint = std::move(hooks); }

const DialPanelHooks& RegisteredDialPanelHooks() { return Hooks().dialPanel; }
const DialCsvHooks& RegisteredDialCsvHooks() { return Hooks().dialCsv; }
const DialPrintHooks& RegisteredDialPrintHooks() { return Hooks().dialPrint; }
