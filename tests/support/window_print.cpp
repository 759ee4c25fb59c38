/*
 * Builds SHA-1 digests of a window's state for tests to compare. WindowPrint feeds in every widget
 * under the window: its readable and writable properties, parent, window-space rectangle and
 * visibility, a label's buddy, the items of views and combo boxes, and header section sizes. It
 * then adds the focus chain, the focused widget and the window's grabbed pixels. LayoutPrint keeps
 * only the frame the keyboard walks: the size, then for each shown widget outside leaveOut its
 * name, ctrlId, rectangle, enabled state, focus policy and proxy, then the chain through those
 * same widgets. Every value passes through AddValue, which writes objects by class and name and
 * pictures by their pixels.
 */
#include "support/window_print.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDebug>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMetaProperty>
#include <QPixmap>
#include <QWidget>

namespace qnk::test::ui {

namespace {

// Writes an object as class and name, or "null", so that no address reaches the digest.
QString ObjectText(const QObject* object)
{
    return object ? QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(':') + object->objectName()
                  : QStringLiteral("null");
}

void AddImage(QCryptographicHash& hash, const QImage& image)
{
    // The size goes in first, so images whose rows give the same bytes but differ in shape still
    // hash apart.
    hash.addData(QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()));
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), image.bytesPerLine()));
}

// A value as text, without what differs from one run to the next for the same state (addresses,
// an icon's cache key): an object by its class and name, a picture by its pixels.
void AddValue(QCryptographicHash& hash, const QVariant& value)
{
    const QMetaType type = value.metaType();
    // Any QObject pointer is hashed by ObjectText, so the same widget gives the same text in every
    // run.
    if (type.flags() & QMetaType::PointerToQObject) {
        hash.addData(ObjectText(value.value<QObject*>()).toUtf8());
    } else if (type == QMetaType::fromType<QIcon>()) {
        const QIcon icon = value.value<QIcon>();
        // A null icon adds nothing but the closing newline; otherwise it is rendered at 32 pixels
        // and hashed by its pixels.
        if (!icon.isNull())
            AddImage(hash, icon.pixmap(32).toImage());
    } else if (type == QMetaType::fromType<QPixmap>()) {
        AddImage(hash, value.value<QPixmap>().toImage());
    } else {
        QString text;
        // Other types are hashed by their QDebug text; nospace keeps the text free of the spaces
        // QDebug would otherwise put between parts.
        QDebug(&text).nospace() << value;
        hash.addData(text.toUtf8());
    }
    // Each value ends with a newline, so two neighbouring values cannot run together into the same
    // bytes as a different pair.
    hash.addData("\n");
}

void AddProperties(QCryptographicHash& hash, const QObject& object)
{
    const QMetaObject* meta = object.metaObject();
    hash.addData(meta->className());
    // propertyCount includes the properties of the base classes, so inherited properties such as
    // geometry are hashed too.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // What a window holds, not what it works out from that (a size hint polishes the widget).
        if (!property.isReadable() || !property.isWritable())
            continue;
        hash.addData(property.name());
        AddValue(hash, property.read(&object));
    }
    // Dynamic properties, set through setProperty, are not in the meta-object's list, so they are
    // read by name here.
    for (const QByteArray& name : object.dynamicPropertyNames()) {
        hash.addData(name);
        AddValue(hash, object.property(name.constData()));
    }
}

void AddItems(QCryptographicHash& hash, const QAbstractItemModel& model, const QModelIndex& parent)
{
    const int rows = model.rowCount(parent);
    const int columns = model.columnCount(parent);
    // The shape goes in before the cells, so a 2x3 model and a 3x2 model with the same cell values
    // hash apart.
    hash.addData(QByteArray::number(rows) + ',' + QByteArray::number(columns) + '\n');
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QModelIndex index = model.index(row, column, parent);
            // Each cell adds these eight roles and then its item flags, all through AddValue.
            for (int role : {int(Qt::DisplayRole), int(Qt::CheckStateRole), int(Qt::ToolTipRole), int(Qt::AccessibleTextRole),
                             int(Qt::FontRole), int(Qt::ForegroundRole), int(Qt::BackgroundRole), int(Qt::TextAlignmentRole)})
                AddValue(hash, index.data(role));
            AddValue(hash, QVariant::fromValue(int(model.flags(index))));
        }
        // Only the first column's index is checked for children; any subtree hangs from it.
        if (model.hasChildren(model.index(row, 0, parent)))
            AddItems(hash, model, model.index(row, 0, parent));
    }
    // Horizontal headers are hashed once, only at the top level, where the parent index is
    // invalid.
    for (int column = 0; column < columns && !parent.isValid(); ++column)
        AddValue(hash, model.headerData(column, Qt::Horizontal));
}

void AddWidget(QCryptographicHash& hash, const QWidget& widget, const QWidget& window)
{
    AddProperties(hash, widget);
    // The parent is hashed by name, so moving a widget under another parent changes the digest
    // even when nothing else does.
    hash.addData(ObjectText(widget.parentWidget()).toUtf8());
    AddValue(hash, QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size()));
    AddValue(hash, widget.isVisibleTo(&window));
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        hash.addData(ObjectText(label->buddy()).toUtf8());
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget); view && view->model()) {
        // A header view adds its section sizes, each marked h for hidden or s for shown, instead
        // of walking its model.
        if (const auto* head = qobject_cast<const QHeaderView*>(view)) {
            for (int section = 0; section < head->count(); ++section)
                hash.addData(QByteArray::number(head->sectionSize(section)) + (head->isSectionHidden(section) ? "h" : "s"));
        } else {
            AddItems(hash, *view->model(), view->rootIndex());
            // The current row is -1 when the view has no current index.
            AddValue(hash, view->currentIndex().row());
        }
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget); combo && combo->model())
        AddItems(hash, *combo->model(), combo->rootModelIndex());
}

// The order Tab follows through the widgets taken, from the window round to it again.
template <typename Taken>
void AddFocusChain(QCryptographicHash& hash, const QWidget& window, Taken taken)
{
    // The step cap ends the walk if the chain never returns to the window.
    int steps = 0;
    for (const QWidget* w = window.nextInFocusChain(); w && w != &window && steps < 100000; w = w->nextInFocusChain(), ++steps) {
        if (taken(w))
            hash.addData(ObjectText(w).toUtf8());
    }
}

bool Inside(const QWidget* widget, const QWidget* part)
{
    // Is true when widget is part itself or lies inside it. A null part holds nothing, so nothing
    // is left out.
    return part && (widget == part || part->isAncestorOf(widget));
}

}  // namespace

QByteArray LayoutPrint(const QWidget& window, const QWidget* leaveOut)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    AddValue(hash, window.size());
    // The same filter picks the widgets and the focus chain entries, so the chain only names
    // widgets the loop has already hashed.
    const auto taken = [&window, leaveOut](const QWidget* w) {
        return window.isAncestorOf(w) && !Inside(w, leaveOut) && w->isVisibleTo(&window);
    };
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!taken(widget))
            continue;
        hash.addData(ObjectText(widget).toUtf8());
        AddValue(hash, widget->property("ctrlId"));
        AddValue(hash, QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()));
        AddValue(hash, widget->isEnabled());
        AddValue(hash, int(widget->focusPolicy()));
        hash.addData(ObjectText(widget->focusProxy()).toUtf8());
    }
    AddFocusChain(hash, window, taken);
    return hash.result();
}

QByteArray WindowPrint(QWidget& window)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    AddWidget(hash, window, window);
    for (const QWidget* widget : window.findChildren<QWidget*>())
        AddWidget(hash, *widget, window);
    // This chain takes every descendant, shown or not, unlike LayoutPrint's.
    AddFocusChain(hash, window, [&window](const QWidget* w) { return window.isAncestorOf(w); });
    // The focus widget is looked up across the whole application, so focus outside the window
    // still changes the digest.
    hash.addData(ObjectText(QApplication::focusWidget()).toUtf8());
    AddImage(hash, window.grab().toImage());
    return hash.result();
}

}  // namespace qnk::test::ui
