/*
 * Keeps each setting write in a list and replays them into the setting store on Commit, in staging
 * order, so a later write to the same key wins; nothing reaches the store before Commit.
 */
#include "device/staged_settings.h"

#include "model/setting_store.h"

void StagedSettings::SetInt(QLatin1String section, QLatin1String key, int value)
{
    m_writes.push_back(Write{section, key, false, value, QString()});
}

void StagedSettings::SetText(QLatin1String section, QLatin1String key, const QString& text)
{
    m_writes.push_back(Write{section, key, true, 0, text});
}

void StagedSettings::Commit() const
{
    for (const Write& write : m_writes) {
        if (write.isText)
            SetSettingString(QString(write.section), QString(write.key), write.text);
        else
            SetSettingInt(QString(write.section), QString(write.key), write.value);
    }
}
