#pragma once
// What the file flows need of the main window (CSV import and export, printing the lists, the
// settings file): the window that owns their dialogs and messages, the lists they read or
// replace, the files they remember, the current page they store first, and the one step that shows
// the data they replaced. The main window implements it; the flows see only this.
#include <QString>

#include "core/result_codes.h"
#include "device/record_stream.h"
#include "mainwnd/replaced_data.h"

class CMainItemDlg;
class QWidget;
struct DialLists;

class FileFlowHost {
public:
    // The parent of the flows' dialogs and the owner of their messages.
    virtual QWidget& FlowWindow() = 0;
    virtual DialLists& Dials() = 0;
    // Which paper trays the machine the settings came from has.
    virtual LinkTrayFlags TrayFlags() const = 0;
    virtual CMainItemDlg& PageHost() = 0;

    // The CSV file and the settings file the window remembers (the dialogs start there).
    virtual const QString& CsvPath() const = 0;
    virtual const QString& CsvName() const = 0;
    virtual void SetCsvFile(const QString& path, const QString& name) = 0;
    virtual const QString& DatPath() const = 0;
    virtual const QString& DatName() const = 0;
    virtual void SetDatFile(const QString& path, const QString& name) = 0;
    // The window's caption.
    virtual void SetCaption(const QString& caption) = 0;

    // Stores the current page: its code and failing control (a flow stops on a code and posts it).
    virtual QnkResult StoreCurrentPage(QWidget** failingControl) = 0;
    // Posts the report of a code: the message is shown and the control focused after the flow.
    virtual void PostReportError(QnkResult code, QWidget* failingControl) = 0;

    // The window shows the data the flow has just put in its place, in that source's order.
    virtual void ShowReplacedData(ReplacedData source) = 0;

protected:
    ~FileFlowHost() = default;
};
