#pragma once
// The defaults of every setting section, in storage order. Used by the setting store to build and
// reset its tables; other code reaches the settings only through model/setting_store.h.
#include "model/setting_store.h"

#include <vector>

struct SettingSectionDefaults {
    QString key;
    std::vector<CSettingItem> items;  // without the end item
};

const std::vector<SettingSectionDefaults>& SettingDefaults();
