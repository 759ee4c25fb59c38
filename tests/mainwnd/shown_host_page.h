#pragma once
// The page a page host shows, as the user sees it: the one of its pages that is not hidden.
#include <QList>

#include "mainwnd/main_item_dlg.h"
#include "mainwnd/tree_page.h"

namespace qnk::test {

// Null when the host shows no page (or, wrongly, more than one).
inline CTreePage* ShownHostPage(const CMainItemDlg& host)
{
    CTreePage* shown = nullptr;
    for (CTreePage* page : host.findChildren<CTreePage*>(Qt::FindDirectChildrenOnly)) {
        if (page->isHidden())
            continue;
        if (shown)
            return nullptr;
        shown = page;
    }
    return shown;
}

}  // namespace qnk::test
