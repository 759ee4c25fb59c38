#pragma once
// A settings page of one variant, as the page host creates it in service-man mode: the program's
// state reset, the variant's identity and text table set, the setting tables at their defaults,
// and the page created on a shown parent (so that clicks reach its controls).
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
#include "support/empty_bands.h"

namespace qnk::test {

template <class Page>
struct PageRig {
    PageRig()
    {
        parent.resize(700, 1000);
        parent.show();
        page = std::make_unique<Page>();
        page->Create(&parent);
        page->show();
    }
    ~PageRig() { page.reset(); }

    // The user's click on a button, choice in a combo and slider move.
    void Click(int id) { page->template GetDlgItemAs<QAbstractButton>(id)->click(); }
    void Choose(int id, int index)
    {
        auto* combo = page->template GetDlgItemAs<QComboBox>(id);
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    void MoveSlider(int id, QAbstractSlider::SliderAction action)
    {
        page->template GetDlgItemAs<QAbstractSlider>(id)->triggerAction(action);
    }
    // The item data of a combo's selection, -1 for none.
    int Selected(int id) const
    {
        const int index = page->Controls().ComboIndex(id);
        return index < 0 ? -1 : page->Controls().ComboItemData(id, index);
    }

    QWidget parent;
    std::unique_ptr<Page> page;
};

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
