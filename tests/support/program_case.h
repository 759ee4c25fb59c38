#pragma once
// The program-wide state of one Qt test case: everything back to a fresh program's, then the
// identity, mode, texts and registry values the case needs. Pages and dialogs read theApp, the
// setting tables and the text table directly, so every case starts from here.
//
//   void init() { QVERIFY(qnk::test::StartPageCase({.variantMask = 0x01})); }
//   void cleanup() { qnk::test::ResetProgramState(); }
#include <QSettings>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "core/app.h"
#include "core/registry.h"
#include "core/text_table.h"
#include "core/variant_names.h"
#include "device/record_stream.h"
#include "mainwnd/feature_hooks.h"
#include "mainwnd/main_dlg.h"
#include "mainwnd/tree_page_registry.h"
#include "model/setting_store.h"
#include "model/window_tables.h"
#include "platform/widgets/dialog_base.h"
#include "platform/user_settings_file.h"
#include "program/feature_registration.h"

namespace qnk::test {

// Every shared state back to a fresh program's, with the program's features registered as it
// registers them (tests then replace what they stand in for).
inline void ResetProgramState()
{
    theApp.ResetForTest();
    ResetSettingTablesToDefaults();
    ResetRecordStreamStateForTest();
    ResetUiTableRuntimeFields();
    ClearStringTableForTest();
    ClearTreePageFactoriesForTest();
    ClearFeatureHooksForTest();
    RegisterAllFeatures();
    qnk::DialogBase::ClearModalScriptsForTest();
    CQNKDlg::SetHelpOpenerForTest({});
}

// The text table the program would load for its model and variant.
inline bool LoadShippedTable()
{
    return LoadStringTable(qnk::ShortNameForModel(theApp.m_wModelCode), theApp.m_dwVariantMask) == 0;
}

// The shipped English table, whatever variant the case set (the service-man variants' own table
// names are not shipped).
inline bool LoadEnglishTable()
{
    ClearStringTableForTest();
    return LoadStringTableFromFileForTest(QStringLiteral(QNK_BINARY_DIR "/bin/RN-QT52QNRSTR.tbl")) == 0;
}

// A settings page's or dialog's case: the pages are created in service-man mode, on the model the
// English table belongs to.
struct PageCase {
    std::uint32_t variantMask = 0x400;
    std::uint16_t modelCode = 0x3A51;
    bool serviceMan = true;
    int knownModel = 1;
};
// Resets everything and takes the case's identity, with the English texts; false when the text
// table could not be loaded.
inline bool StartPageCase(const PageCase& pageCase)
{
    ResetProgramState();
    theApp.SetIdentityForTest(pageCase.modelCode, pageCase.variantMask);
    theApp.m_bKnownModel = pageCase.knownModel;
    if (pageCase.serviceMan)
        theApp.m_dwState |= STATE_SERVICE_MAN;
    return LoadEnglishTable();
}

// Points the registry at the model's key and removes the named values, so that what one case
// saved (a file path, a password) does not reach the next. Removed, not emptied: an empty
// password is a password.
inline void ClearRegistryValues(std::initializer_list<const char*> names)
{
    theApp.m_registry.SetKey(RegistryRoot::CurrentUser, qnk::RegistryKeyPathForModel(theApp.m_wModelCode));
    std::unique_ptr<QSettings> settings;
    if (qnk::OpenSettingsFile(theApp.m_registry.KeyPath(), settings, true) != qnk::SettingsFileResult::Ok)
        return;
    for (const char* name : names)
        settings->remove(QString::fromLatin1(name));
    settings->sync();
}

}  // namespace qnk::test
