// The application state's test seams (core/app.h, core/password_hash.h, core/text_table.h); only
// tests link this, so the program can neither change its identity nor lower the password cost.
#include <QFileInfo>
#include <atomic>

#include "build_config.h"
#include "core/app.h"
#include "core/password_hash.h"
#include "core/password_hash_cost.h"
#include "core/text_table.h"
#include "core/text_table_store.h"

void CQNKApp::SetIdentityForTest(std::uint16_t modelCode, std::uint32_t variantMask)
{
    m_wModelCode = modelCode;
    m_dwVariantMask = variantMask;
}

void CQNKApp::ResetForTest()
{
    m_wModelCode = qnk::build::kModelCode;
    m_dwVariantMask = qnk::build::kVariantMask;
    m_registry.SetKey(RegistryRoot::CurrentUser, QString());
    m_runMainDialog = nullptr;
    SetStartValues();
}

namespace {

std::atomic<bool> g_lowestPasswordCost{false};

}  // namespace

// Replaces the program's weak definition in every binary that links this file.
PasswordHashCost ServiceManPasswordHashCost()
{
    return g_lowestPasswordCost.load() ? PasswordHashCost{crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}
                                       : kServiceManPasswordCost;
}

void SetLowestServiceManPasswordCostForTest(bool lowest)
{
    g_lowestPasswordCost.store(lowest);
}

int LoadStringTableFromFileForTest(const QString& path)
{
    return LoadStringTableFile(path, QFileInfo(path).completeBaseName());
}

void ClearStringTableForTest()
{
    StringTable().entries.clear();
    StringTable().Reindex();
}
