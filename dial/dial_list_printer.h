#pragma once
// Prints the speed-dial list (speed dials and scan-to-server destinations), the group-dial list
// and the favourite list, as the print selection dialog chose them, on a printer the user picks.
// Coordinates are the printer's device pixels (the printer runs in high resolution); a list that
// does not fit goes on over as many pages as it needs, and a paper too small for a single row is
// refused before anything is printed.
#include <QFont>
#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/result_codes.h"
#include "device/dial_entries.h"

class QPainter;
class QPrinter;
class QWidget;

inline constexpr int kPrintPageFull = 1000;  // a page routine's answer: go on on the next page

// "31 DEC 2024" in the order of the date-format setting (0 year.month.day, 1 month.day.year,
// 2 day.month.year); empty for any other setting. A month without a name prints as "---".
QString FormatDialDate(std::uint16_t packedDate);

class CDialListPrinter {
public:
    // Cell edges of one row (device pixels).
    struct Cell {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    explicit CDialListPrinter(const DialLists& lists);
    ~CDialListPrinter();
    CDialListPrinter(const CDialListPrinter&) = delete;
    CDialListPrinter& operator=(const CDialListPrinter&) = delete;

    // Asks for a printer (owned by owner) and prints the chosen lists on it: 0 also when the user
    // cancelled; otherwise the code of the failure.
    QnkResult Print(QWidget* owner);
    // Prints the chosen lists on a printer already set up (what Print does after the dialog).
    QnkResult PrintOn(QPrinter& printer);
    // After a print the printer did not accept: the print system's reason, when it gave one.
    const QString& FailureReason() const { return m_strFailureReason; }
    // The selection from "SELECT_PRINT_ITEM_DLG".
    void ReadSelection();

    bool m_bPrintFavorites = false;
    bool m_bPrintSpeedDials = false;
    bool m_bPrintGroups = false;
    std::vector<int> m_vecFavoriteNos;   // empty: every slot
    std::vector<int> m_vecSpeedDialNos;  // empty: every number
    std::vector<int> m_vecGroupNos;      // empty: every group

private:
    enum class ListKind { SpeedDials, Groups, Favorites };

    QnkResult CheckPaper() const;
    QnkResult PrintList(QPainter& painter, QPrinter& printer, ListKind kind);
    int PrintHeader(QPainter& painter, const QString& title);
    int RunListRoutine(QPainter& painter, ListKind kind, int y);
    void DrawHeads(QPainter& painter, int y, const int* widths, const char* const* heads, int count);
    int PrintSpeedDialPage(QPainter& painter);
    int PrintFavoritePage(QPainter& painter);
    int PrintGroupDialPage(QPainter& painter);
    // Moves cells first..last down by one row; false (nothing else changed) when the row would
    // pass the bottom limit.
    bool MoveDown(int first, int last);
    void DrawCell(QPainter& painter, int index);
    void DrawCellText(QPainter& painter, int index, const QString& text, int alignment, bool wrap);
    // The part of a cell its text may use.
    QRectF InsetRect(const Cell& cell) const;
    // One centred line, condensed where it would not fit.
    void DrawFittedLine(QPainter& painter, const QRectF& rect, const QString& text);
    void SelectBody(QPainter& painter);

    const DialLists& m_lists;
    QString m_strFailureReason;
    int m_nTitleUnit = 0;
    int m_nColumnUnit = 0;
    int m_nBottomLimit = 0;
    int m_nTitleHeight = 0;  // h1: the title font's cell height
    int m_nBodyHeight = 0;   // h: the body font's cell height
    int m_nFavoriteResume = 0;
    int m_nSpeedDialResume = 0;
    int m_nGroupResume = 0;
    int m_nMemberResume = 0;
    int m_nRowsDrawn = 0;  // rows drawn on the current page (to see a page that holds none)
    std::array<Cell, 6> m_rcColumn{};
    QFont m_lfTitle;
    QFont m_lfBody;
};
