#include "platform/widgets/deferred_icon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <memory>
#include <optional>

namespace qnk {
namespace {

// Where the icon comes from, and the icon once read; shared by the copies an icon makes of its
// engine, so that it is read once for all of them.
class StandardIconSource {
public:
    StandardIconSource(const QStyle* style, QStyle::StandardPixmap pixmap, const QStyleOption* option,
                       const QWidget* widget)
        : m_style(const_cast<QStyle*>(style)), m_pixmap(pixmap), m_widget(const_cast<QWidget*>(widget))
    {
        if (option)
            m_option = *option;
    }

    bool Read() const { return m_read; }

    const QIcon& Icon()
    {
        if (!m_read) {
            m_read = true;
            // A style gone since the icon was asked for gives none; a widget gone counts as none.
            const QStyleOption* option = m_option ? &*m_option : nullptr;
            if (m_style)
                m_icon = m_style->standardIcon(m_pixmap, option, m_widget);
        }
        return m_icon;
    }

private:
    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_pixmap;
    std::optional<QStyleOption> m_option;
    QPointer<QWidget> m_widget;
    bool m_read = false;
    QIcon m_icon;
};

class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::shared_ptr<StandardIconSource> source) : m_source(std::move(source)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // As a pixmap icon paints itself: its pixmap for the rectangle, in the device's pixels,
        // drawn into the rectangle (an icon's own painting would align it in the rectangle again).
        const QPaintDevice* device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, Icon().pixmap(rect.size() * ratio, mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    QString iconName() override { return Icon().name(); }
    // Qt asks whenever the icon is set or copied; only icons the style is known to have are
    // deferred, so the answer before reading is theirs.
    bool isNull() override { return m_source->Read() && Icon().isNull(); }
    QString key() const override { return QStringLiteral("qnk.deferred"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(m_source); }

private:
    const QIcon& Icon() { return m_source->Icon(); }

    std::shared_ptr<StandardIconSource> m_source;
};

}  // namespace

QIcon DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap pixmap, const QStyleOption* option,
                           const QWidget* widget)
{
    if (!style)
        return {};
    // The overflow buttons of toolbars: every toolbar makes one, and it shows only when the
    // toolbar is too narrow for its buttons. Every style has images for them.
    const bool shownOnlySometimes =
        pixmap == QStyle::SP_ToolBarHorizontalExtensionButton || pixmap == QStyle::SP_ToolBarVerticalExtensionButton;
    // A plain option is kept (the toolbar gives its direction); a subclass's fields would be lost.
    const bool plainOption = !option || option->type == QStyleOption::SO_Default;
    if (!shownOnlySometimes || !plainOption)
        return style->standardIcon(pixmap, option, widget);
    return QIcon(new DeferredIconEngine(std::make_shared<StandardIconSource>(style, pixmap, option, widget)));
}

}  // namespace qnk
