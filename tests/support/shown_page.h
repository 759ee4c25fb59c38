#pragma once
// A page on a shown window of its own, as the page host holds it: created on the window (its
// set-up and first load run there), placed, shown and, where a test walks it with Tab, held
// between two edits of the window so that the focus can leave it at either end. The user's
// clicks, choices and slider moves by control id, and the page's store.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <QtTest>
#include <memory>
#include <optional>

#include "core/result_codes.h"

namespace qnk::test {

struct PageWindowLayout {
    QSize window{700, 1000};
    // Where the page sits in the window and its size; none, invalid: what its creation gave it.
    std::optional<QPoint> pageAt{};
    QSize pageSize{};
    // An edit above the page and one below it, before and after it in the focus chain.
    bool tabGuards = false;
    // The window made the active one (focus and key clicks as on screen).
    bool activate = false;
};

// A tree page as the page host holds it, in a window with room for the tallest page: Tab can
// leave it at either end.
inline const PageWindowLayout kPageHostWindow{.window = {1000, 1200}, .pageAt = QPoint(0, 10), .tabGuards = true};

template <class Page>
class ShownPage {
public:
    explicit ShownPage(PageWindowLayout layout = {}) : ShownPage(std::make_unique<Page>(), layout) {}
    // A page made elsewhere (by a factory); it must not be null.
    ShownPage(std::unique_ptr<Page> made, PageWindowLayout layout)
        : m_page(std::move(made)), page(*m_page)
    {
        window.resize(layout.window);
        if (layout.tabGuards) {
            before = new QLineEdit(&window);
            before->setGeometry(0, 0, 4, 4);
        }
        created = page.Create(&window);
        if (layout.pageSize.isValid())
            page.setGeometry(QRect(layout.pageAt.value_or(QPoint(0, 0)), layout.pageSize));
        else if (layout.pageAt)
            page.move(*layout.pageAt);
        if (layout.tabGuards) {
            after = new QLineEdit(&window);
            after->setGeometry(0, layout.window.height() - 10, 4, 4);
            after->raise();
        }
        page.show();
        window.show();
        if (layout.activate)
            QApplication::setActiveWindow(&window);
        if (layout.tabGuards)
            QCoreApplication::processEvents();
    }
    ShownPage(const ShownPage&) = delete;
    ShownPage& operator=(const ShownPage&) = delete;
    // The page goes before the window that parents it.
    ~ShownPage() { m_page.reset(); }

    Page& operator*() { return page; }
    Page* operator->() { return &page; }
    QWidget* operator[](int id) const { return page.GetDlgItem(id); }

    // The user's click on a button (the page's command handlers run), choice in a combo box and
    // move of a slider.
    void Click(int id)
    {
        auto* button = page.template GetDlgItemAs<QAbstractButton>(id);
        QVERIFY2(button, qPrintable(QString::number(id)));
        button->click();
    }
    void Choose(int id, int index)
    {
        auto* combo = page.template GetDlgItemAs<QComboBox>(id);
        QVERIFY2(combo, qPrintable(QString::number(id)));
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    void MoveSlider(int id, QAbstractSlider::SliderAction action)
    {
        auto* slider = page.template GetDlgItemAs<QAbstractSlider>(id);
        QVERIFY2(slider, qPrintable(QString::number(id)));
        slider->triggerAction(action);
    }
    // The item data of a combo box's selection, -1 for none.
    int Selected(int id) const
    {
        const int index = page.Controls().ComboIndex(id);
        return index < 0 ? -1 : page.Controls().ComboItemData(id, index);
    }
    // Stores the page: the result code and the failing control's id (-1 none).
    QnkResult Save(int* failingId = nullptr)
    {
        QWidget* failing = nullptr;
        const QnkResult code = page.SaveSettings(&failing);
        if (failingId)
            *failingId = failing ? failing->property("ctrlId").toInt() : -1;
        return code;
    }

    QWidget window;
    QLineEdit* before = nullptr;  // with tabGuards, owned by window
    QLineEdit* after = nullptr;

private:
    std::unique_ptr<Page> m_page;

public:
    Page& page;
    bool created = false;
};

}  // namespace qnk::test
