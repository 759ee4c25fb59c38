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

// The tallest empty band between the shown controls of a page, top to bottom, and below the last
// one: a page whose hidden rows were collapsed has none taller than its own row spacing.
inline int WidestGap(const qnk::DialogCore& page, int pageHeight)
{
    std::vector<std::pair<int, int>> spans;
    for (const QWidget* control : page.TemplateControls()) {
        if (qnk::DialogCore::IsShown(control))
            spans.emplace_back(control->geometry().top(), control->geometry().top() + control->height());
    }
    std::sort(spans.begin(), spans.end());
    int widest = 0;
    int reached = 0;
    for (const auto& [top, bottom] : spans) {
        widest = std::max(widest, top - reached);
        reached = std::max(reached, bottom);
    }
    return std::max(widest, pageHeight - reached);
}

}  // namespace qnk::test
