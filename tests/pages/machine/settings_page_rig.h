#pragma once
// What the tests of the machine, sound, LCD and key-speed pages share: the page on a shown window
// (so that clicks reach its controls), the message boxes a case saw, the setting store by item,
// and the empty bands a collapsed row would leave.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QWidget>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/app.h"
#include "mainwnd/main_window_rig.h"
#include "model/setting_store.h"
#include "support/shown_page.h"
#include "support/empty_bands.h"

namespace qnk::test {

// The texts of the message boxes a test saw (none is shown: a script answers them all).
inline QString BoxTexts(const qnk::MessageBoxScript& boxes)
{
    QStringList texts;
    for (const qnk::MessageBoxRecord& record : boxes.records())
        texts << record.text;
    return texts.join(QStringLiteral(" | "));
}

inline int Stored(const char* section, const char* item)
{
    return GetSettingInt(QString::fromLatin1(section), QString::fromLatin1(item));
}
inline void Store(const char* section, const char* item, int value)
{
    SetSettingInt(QString::fromLatin1(section), QString::fromLatin1(item), value);
}

}  // namespace qnk::test
