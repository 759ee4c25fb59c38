#pragma once
// What the tests of the machine, sound, LCD and key-speed pages share beyond the page probe: the
// message boxes a case saw and the empty bands a collapsed row would leave.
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
#include "support/page_probe.h"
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

}  // namespace qnk::test
