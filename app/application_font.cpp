#include "app/application_font.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <utility>

namespace qnk {

namespace {

constexpr const char* kKeeperName = "qnk_application_font_keeper";

// Puts the program's font back whenever something else has set one, before a widget is drawn in
// the other:
// - QGuiApplication::setFont, and so QApplication::setFont for all widgets, tells the application
//   (an ApplicationFontChange before any widget hears of it; QGuiApplication's alone tells no
//   widget at all);
// - QApplication::setFont for one widget class tells only the widgets of that class, and a widget
//   made later takes that class's font when it is made;
// - a new style or a theme change may bring the theme's class fonts back in silence.
// So the font is looked at on each of these events, and on a widget's polish before it is first
// shown; setting the program's font for all widgets drops every class font, and every widget then
// resolves to it.
class ApplicationFontKeeper final : public QObject {
public:
    ApplicationFontKeeper(QApplication& app, const QFont& font) : QObject(&app), m_font(font)
    {
        setObjectName(QString::fromLatin1(kKeeperName));
        // On the application object, the filter sees the events of every object of its thread.
        app.installEventFilter(this);
    }

    void Apply()
    {
        const bool applying = std::exchange(m_applying, true);
        QApplication::setFont(m_font);
        m_applying = applying;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_applying)
            return false;
        switch (event->type()) {
        case QEvent::ApplicationFontChange:
        case QEvent::Polish:
        case QEvent::StyleChange:
        case QEvent::ThemeChange:
            if (watched == parent() ? QApplication::font() != m_font
                                    : watched->isWidgetType() && QApplication::font(static_cast<QWidget*>(watched)) != m_font)
                Apply();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QFont m_font;
    bool m_applying = false;
};

}  // namespace

QFont ApplicationFont()
{
    QFont font(QString::fromLatin1(kAppFontFamily));
    font.setPixelSize(kAppFontPixelSize);
    return font;
}

void ApplyApplicationFont(QApplication& app)
{
    // Only the keeper has its name among the application's children.
    auto* keeper = static_cast<ApplicationFontKeeper*>(app.findChild<QObject*>(QString::fromLatin1(kKeeperName), Qt::FindDirectChildrenOnly));
    if (!keeper)
        keeper = new ApplicationFontKeeper(app, ApplicationFont());  // the application owns it
    keeper->Apply();
}

}  // namespace qnk
