#include "platform/widgets/list_refill.h"

#include <QScrollBar>
#include <QTreeWidget>

namespace qnk {

void ClearListForRefill(QTreeWidget* list)
{
    if (!list)
        return;
    list->clear();
    // The bars keep their value until the view lays itself out again, which is after the new rows
    // are in: set back now, or the new rows show from the old place.
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->minimum());
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->minimum());
}

}  // namespace qnk
