#include "platform/widgets/current_row_reports.h"

#include <QItemSelectionModel>
#include <QMetaObject>
#include <QTreeView>

namespace qnk {

namespace {

constexpr char kRouted[] = "qnkCurrentRowRouted";

}  // namespace

void ReportCurrentRowOnlyWithFocus(QTreeView* view)
{
    QItemSelectionModel* selection = view ? view->selectionModel() : nullptr;
    if (!selection || view->property(kRouted).toBool())
        return;
    // The view's own handler also sends the report; it runs only where a report is right.
    if (!QObject::disconnect(selection, SIGNAL(currentChanged(QModelIndex,QModelIndex)), view,
                             SLOT(currentChanged(QModelIndex,QModelIndex))))
        return;
    view->setProperty(kRouted, true);
    QObject::connect(selection, &QItemSelectionModel::currentChanged, view,
                     [view](const QModelIndex& current, const QModelIndex& previous) {
                         // A handler of the change may have moved the row again; that move was
                         // handled on its own.
                         if (view->currentIndex() != current)
                             return;
                         if (view->isVisible() && view->hasFocus()) {
                             QMetaObject::invokeMethod(view, "currentChanged", Qt::DirectConnection,
                                                       Q_ARG(QModelIndex, current), Q_ARG(QModelIndex, previous));
                             return;
                         }
                         if (!view->isVisible())
                             return;
                         if (current.isValid() && view->hasAutoScroll())
                             view->scrollTo(current);
                         view->viewport()->update();
                     });
}

}  // namespace qnk
