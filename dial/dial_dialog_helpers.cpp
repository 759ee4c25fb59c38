/*
 * Sets up a dial editor: the variant's text rows first, then the key's scaling.
 */
#include "dial/dial_dialog_helpers.h"

#include "app/dlg_text_items.h"
#include "app/page_scaling.h"
#include "core/app.h"

void SetUpDialDialog(QWidget* dialog, const DlgTextItem* rows, const char* scaleKey)
{
    ApplyDlgTextItems(dialog, rows, theApp.m_dwVariantMask);
    ScaleByTextTable(dialog, QString::fromLatin1(scaleKey));
}
