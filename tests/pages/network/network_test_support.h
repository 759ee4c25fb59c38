#pragma once
// What the network page and dialog tests share: the program state per case, the variant, the
// store's items by key, address controls typed as text, the message boxes shown and screenshots.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <QtTest>

#include "app/ip_address_ctrl.h"
#include "app/startup.h"
#include "core/app.h"
#include "core/coded_message.h"
#include "core/text_table.h"
#include "mainwnd/main_window_rig.h"
#include "mainwnd/settings_snapshot.h"
#include "model/setting_store.h"
#include "platform/message_box.h"

namespace qnk::test::net {

inline constexpr std::uint32_t kGeneric = 0x01;
inline constexpr std::uint32_t kNamed = 0x400;

// The program's own font, for which the templates are laid out (call once per test binary).
inline void UseProgramFont()
{
    qnk::ApplyApplicationFont(*qApp);
}

// A fresh program with the shipped texts, then the variant of the case.
inline bool StartCase(std::uint32_t variantMask, int knownModel = 1)
{
    return StartPageCase({.variantMask = variantMask, .knownModel = knownModel});
}

// A page created on a shown host widget, as the page host creates it.
template <class Page>
struct ShownPage {
    QWidget host;
    Page page;
    ShownPage()
    {
        host.resize(600, 680);
        page.Create(&host);
        page.show();
        host.show();
    }
    void Click(int id) { page.template GetDlgItemAs<QAbstractButton>(id)->click(); }
};

// A stored item: an int when the value is one, else a text.
struct StoredItem {
    const char* section;
    const char* item;
    QVariant value;
};
inline void Store(const StoredItem& s)
{
    if (s.value.typeId() == QMetaType::Int)
        SetSettingInt(QString::fromLatin1(s.section), QString::fromLatin1(s.item), s.value.toInt());
    else
        SetSettingString(QString::fromLatin1(s.section), QString::fromLatin1(s.item), s.value.toString());
}
inline QVariant Stored(const StoredItem& s)
{
    if (s.value.typeId() == QMetaType::Int)
        return GetSettingInt(QString::fromLatin1(s.section), QString::fromLatin1(s.item));
    return GetSettingString(QString::fromLatin1(s.section), QString::fromLatin1(s.item));
}

// "192.168.1." fills the first three fields and leaves the last blank; "" clears every field.
inline void TypeAddress(CMyIPAddressCtrl* control, const QString& text)
{
    QVERIFY(control);
    control->ClearAddress();
    if (text.isEmpty())
        return;
    const QStringList parts = text.split(QLatin1Char('.'));
    for (int i = 0; i < CMyIPAddressCtrl::kFields && i < parts.size(); ++i)
        control->Field(i)->setText(parts[i]);
}

// The text the coded message of code shows.
inline QString MessageText(QnkResult code)
{
    const CodedMessageRow* row = FindCodedMessageRow(code);
    return row ? StringByKey(QString::fromLatin1(row->messageKey)) : QString();
}

inline void SaveShot(QWidget& widget, const QString& name)
{
    QDir().mkpath(QStringLiteral(QNK_BINARY_DIR "/screenshots/network"));
    const QString path = QStringLiteral(QNK_BINARY_DIR "/screenshots/network/") + name + QStringLiteral(".png");
    QVERIFY2(widget.grab().save(path), qPrintable(path));
}

// Every shown control lies inside the window and overlaps no other shown control (frames may
// hold controls), and every label's and button's text fits. Lists every fault it finds.
inline void ExpectTidy(const QWidget& window, const std::vector<QWidget*>& controls)
{
    std::vector<QWidget*> shown;
    for (QWidget* c : controls) {
        if (!c->isHidden())
            shown.push_back(c);
    }
    QStringList faults;
    const auto id = [](const QWidget* c) { return QString::number(c->property("ctrlId").toInt()); };
    for (QWidget* c : shown) {
        if (!QRect(QPoint(0, 0), window.size()).contains(c->geometry()))
            faults << id(c) + QStringLiteral(" lies outside the window");
        const QString text = c->property("text").toString();
        const int advance = c->fontMetrics().horizontalAdvance(text);
        const bool fits = c->inherits("QLabel")                                           ? advance <= c->width()
                          : (c->inherits("QCheckBox") || c->inherits("QRadioButton")) ? c->sizeHint().width() <= c->width()
                          : c->inherits("QPushButton")                                    ? advance + 8 <= c->width()
                                                                                          : true;
        if (!fits)
            faults << id(c) + QStringLiteral(" cuts \"%1\" (%2 wide)").arg(text).arg(c->width());
        if (c->inherits("QGroupBox"))
            continue;
        for (QWidget* other : shown) {
            if (other != c && !other->inherits("QGroupBox") && id(c) < id(other) &&
                c->geometry().intersects(other->geometry()))
                faults << id(c) + QStringLiteral(" overlaps ") + id(other);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(window.objectName() + QStringLiteral(": ") + faults.join(QStringLiteral("; "))));
}

}  // namespace qnk::test::net
