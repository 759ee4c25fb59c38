/*
 * Prints the dial lists chosen in the selection dialog: speed dials with server destinations,
 * groups and favourites. Print runs the print dialog, reads the stored selection and hands the
 * printer to PrintOn. PrintOn sizes units, fonts and the bottom limit from the page, checks the
 * paper, and starts each chosen list on a new page through PrintList. PrintList calls the list's
 * page routine until it no longer returns kPrintPageFull. The routines share m_rcColumn, the cells
 * of the current row that MoveDown steps down the page, and keep their place across pages in the
 * m_n*Resume members.
 */
#include "dial/dial_list_printer.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <numeric>

#include <pwd.h>
#include <unistd.h>

#include "app/modal_scope.h"
#include "app/wait_cursor.h"
#include "core/app.h"
#include "dial/print_number_list.h"
#include "dial/select_pri_item_dlg.h"
#include "dial/zero_filled.h"
#include "model/setting_store.h"
#include "platform/widgets/print_dialog.h"
#include "platform/widgets/print_target.h"

namespace {

// The settings section from which ReadSelection takes the print flags, the number-list modes and
// the numbers.
const QString kSelectionSection = QStringLiteral("SELECT_PRINT_ITEM_DLG");

constexpr int kHeadsLeft = 188;          // left edge of the header text and of every table
constexpr int kContinuedHeadsTop = 94;   // the column heads on every page after a list's first
// This is taken from the page width before the rest is split into kUnitsPerLine column units.
constexpr double kSideMargins = 377.968;
// This is taken from the page height to give m_nBottomLimit, the line no row may pass.
constexpr double kBottomMargin = 283.476;
constexpr int kPenWidth = 5;
// Texts keep off the cell borders: a quarter of the body font's cell at the sides, and the
// pen's width above and below (the body font is sized so that two lines still fit a row).
constexpr int kSideInsetsPerCell = 4;
constexpr int kTopInset = kPenWidth;
// Each table's widths add up to this count: 7+24+64+12+13, 7+24+64+7+5+13, 7+24+67+9+13 and
// 7+33+7+73 all make 120, so every table spans the same width.
constexpr int kUnitsPerLine = 120;

constexpr int kSpeedHeadWidths[] = {7, 24, 64, 12, 13};
constexpr const char* kSpeedHeads[] = {"SP-NO.", "DESTINATION STATION", "DESTINATION NUMBER", "DETAIL", "SET DATE"};
// The DETAIL head's 12 units are these two cells of 7 and 5.
constexpr int kSpeedCellWidths[] = {7, 24, 64, 7, 5, 13};  // DETAIL spans the time and the speed
constexpr int kFavoriteWidths[] = {7, 24, 67, 9, 13};
constexpr const char* kFavoriteHeads[] = {"FA-NO.", "DESTINATION STATION", "DESTINATION NUMBER", "SPEED", "SET DATE"};
constexpr int kGroupWidths[] = {7, 33, 7, 73};
constexpr const char* kGroupHeads[] = {"KEY-NO.", "NAME", "NO.", "DESTINATION STATION"};

// These are indexed by month minus 1.
constexpr const char* kMonthNames[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Only speed codes 1 to 3 have a text; any other gives empty text, which DrawCellText leaves
// undrawn.
QString SpeedText(int speed)
{
    switch (speed) {
    case 1:
        return QStringLiteral("9.6");
    case 2:
        return QStringLiteral("14.4");
    case 3:
        return QStringLiteral("33.6");
    default:
        return {};
    }
}

// A font whose cell (ascent and descent) is cellHeight device pixels, as the list's row heights
// are counted in cells.
QFont CellFont(const QString& family, int cellHeight, QPaintDevice* device)
{
    // The face is a family with a typewriter hint, so another fixed-width face may be drawn if
    // this family is missing.
    QFont font(family);
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(std::max(cellHeight, 1));
    const int measured = QFontMetrics(font, device).height();
    // There is one correction, by the ratio: cellHeight 50 measured at 60 becomes pixel size
    // 50*50/60 = 41.
    if (measured > cellHeight && measured > 0)
        font.setPixelSize(std::max(cellHeight * cellHeight / measured, 1));
    return font;
}

QString NameOf(const char* field)
{
    return DialFieldText(field, kDialNameSize);
}

QString AddressOf(const CSpeedDialEntry& entry)
{
    return DialFieldText(entry.m_szAddress, kDialAddressSize);
}

// Returns the first entry with that number, or null.
template <class Entry>
const Entry* FindNumber(const std::vector<Entry>& list, int number)
{
    for (const Entry& entry : list) {
        if (entry.m_nNumber == number)
            return &entry;
    }
    return nullptr;
}

const CFavoriteEntry* FindSlot(const std::vector<CFavoriteEntry>& list, int slot)
{
    for (const CFavoriteEntry& entry : list) {
        if (entry.m_nSlot == slot)
            return &entry;
    }
    return nullptr;
}

// An empty selection means the whole list in order: highest 20 gives 1 to 20. A selection is kept
// in the order it is given.
std::vector<int> Sequence(const std::vector<int>& selected, int highest)
{
    if (!selected.empty())
        return selected;
    std::vector<int> all(static_cast<std::size_t>(highest));
    std::iota(all.begin(), all.end(), 1);
    return all;
}

// The signed-in user: the login's names in the environment, else the account's own name (a
// session started without a login shell, such as from a service, sets neither).
QString UserName()
{
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("LOGNAME");
    if (name.isEmpty()) {
        if (const passwd* account = ::getpwuid(::getuid()))
            name = QString::fromLocal8Bit(account->pw_name);
    }
    return name;
}

// The options of the print dialog: the selection and the page numbers are taken away (every
// list is printed whole, as the selection dialog chose it); the printer's properties (paper,
// orientation, the queue's options), copies with collation and printing into a file stay.
constexpr QAbstractPrintDialog::PrintDialogOptions kPrintDialogOptions{
    QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
    QAbstractPrintDialog::PrintCollateCopies};

const QString kJobTitle = QStringLiteral("Dial lists");

// NotAccepted, and any other value, gives E_PRINT_FAILED.
QnkResult CodeOf(qnk::PrintDelivery delivery)
{
    switch (delivery) {
    case qnk::PrintDelivery::Ok:
        return QNK_OK;
    case qnk::PrintDelivery::FileNotWritten:
        return E_WRITE_FILE;
    case qnk::PrintDelivery::NotAccepted:
        break;
    }
    return E_PRINT_FAILED;
}

}  // namespace

// Day is in bits 0-4, month in bits 5-8 and the year after 2000 in bits 9-15, so years run from
// 2000 to 2127. A month field outside 1-12 prints "---", and a date-format setting other than 0, 1
// or 2 gives empty text.
QString FormatDialDate(std::uint16_t packedDate)
{
    const int day = packedDate & 0x1F;
    const int month = (packedDate >> 5) & 0x0F;
    const int year = 2000 + (packedDate >> 9);
    const QString monthName =
        month >= 1 && month <= 12 ? QString::fromLatin1(kMonthNames[month - 1]) : QStringLiteral("---");
    switch (GetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_DATE_FORMAT_SET"))) {
    case 0:
        return QStringLiteral("%1.%2.%3").arg(ZeroFilled(year, 4), monthName, TwoDigits(day));
    case 1:
        return QStringLiteral("%1.%2.%3").arg(monthName, TwoDigits(day), ZeroFilled(year, 4));
    case 2:
        return QStringLiteral("%1.%2.%3").arg(TwoDigits(day), monthName, ZeroFilled(year, 4));
    default:
        return {};
    }
}

CDialListPrinter::CDialListPrinter(const DialLists& lists) : m_lists(lists)
{
}

CDialListPrinter::~CDialListPrinter() = default;

// Each choice sets the target with its checkId. Numbers are read only when the list is printed and
// its mode setting is nonzero; otherwise they stay empty, which Sequence turns into the whole
// list.
void CDialListPrinter::ReadSelection()
{
    struct Target {
        int checkId;
        bool* flag;
        std::vector<int>* numbers;
    };
    const Target targets[] = {
        {IDC_SPI_PRINT_SPEED_DIAL, &m_bPrintSpeedDials, &m_vecSpeedDialNos},
        {IDC_SPI_PRINT_GROUP_DIAL, &m_bPrintGroups, &m_vecGroupNos},
        {IDC_SPI_PRINT_ADDRESS_BOOK, &m_bPrintFavorites, &m_vecFavoriteNos},
    };
    int count = 0;
    const PrintListChoice* choices = PrintListChoices(count);
    for (int i = 0; i < count; ++i) {
        const PrintListChoice& choice = choices[i];
        for (const Target& target : targets) {
            if (target.checkId != choice.checkId)
                continue;
            *target.flag = GetSettingInt(kSelectionSection, QString::fromLatin1(choice.printItem)) != 0;
            target.numbers->clear();
            if (*target.flag && GetSettingInt(kSelectionSection, QString::fromLatin1(choice.modeItem)) != 0) {
                *target.numbers = ExpandNumberList(
                    GetSettingString(kSelectionSection, QString::fromLatin1(choice.numbersItem)), choice.highest);
            }
        }
    }
}

QnkResult CDialListPrinter::Print(QWidget* owner)
{
    QPrinter printer(QPrinter::HighResolution);
    bool chosen = false;
    {
        // The scope is closed as soon as the dialog returns, before the selection is read or
        // anything is drawn.
        qnk::ModalScope scope(owner);
        chosen = qnk::ExecPrintDialog(printer, owner, kPrintDialogOptions);
    }
    // A cancelled dialog is no error and prints nothing.
    if (!chosen)
        return QNK_OK;
    ReadSelection();
    WaitCursor wait;
    return PrintOn(printer);
}

QnkResult CDialListPrinter::CheckPaper() const
{
    // The column unit is 0 when fewer than 120 pixels remain across; the title unit is 0 when the
    // page is under 78 pixels wide.
    if (m_nColumnUnit <= 0 || m_nTitleUnit <= 0)
        return E_PRINT_PAPER_TOO_SMALL;
    // A page after a list's first holds its heads at the top and must hold at least one row.
    if (kContinuedHeadsTop + m_nBodyHeight + 2 * m_nBodyHeight > m_nBottomLimit)
        return E_PRINT_PAPER_TOO_SMALL;
    return QNK_OK;
}

QnkResult CDialListPrinter::PrintOn(QPrinter& printer)
{
    m_strFailureReason.clear();
    // With no list chosen the print target is never opened.
    if (!m_bPrintSpeedDials && !m_bPrintGroups && !m_bPrintFavorites)
        return QNK_OK;
    // Drawn first and then written into its file or handed to its queue, each through a layer
    // that reports a failure to deliver it.
    qnk::PrintTarget target(printer, kJobTitle);
    if (target.status() != qnk::PrintDelivery::Ok)
        return CodeOf(target.status());
    QPrinter& surface = target.surface();
    const int horzRes = surface.width();
    const int vertRes = surface.height();
    const int dpiY = surface.logicalDpiY();
    m_nBottomLimit = static_cast<int>(vertRes - kBottomMargin);
    // The header box spans title units 22 to 55 of these 78.
    m_nTitleUnit = horzRes / 78;
    m_nColumnUnit = static_cast<int>(horzRes - kSideMargins) / kUnitsPerLine;
    // Twelve points in device pixels: 100 at 600 dpi.
    m_nTitleHeight = dpiY * 12 / 72;
    // This is 8.5 points: 70 at 600 dpi, the fraction dropped. A body row is two of these.
    m_nBodyHeight = static_cast<int>(dpiY * 8.5 / 72);
    m_lfTitle = CellFont(QStringLiteral("Courier"), m_nTitleHeight, &surface);
    // The body font's cell is the body height less the top inset.
    m_lfBody = CellFont(QStringLiteral("LinePrinter"), m_nBodyHeight - kTopInset, &surface);
    if (const QnkResult paper = CheckPaper(); paper != QNK_OK)
        return paper;

    QPainter painter;
    if (!painter.begin(&surface))
        return E_PRINT_FAILED;
    bool firstPage = true;
    QnkResult result = QNK_OK;
    // Lists print in this fixed order, each after the first starting on a new page.
    for (ListKind kind : {ListKind::SpeedDials, ListKind::Groups, ListKind::Favorites}) {
        const bool printed = kind == ListKind::SpeedDials ? m_bPrintSpeedDials
                             : kind == ListKind::Groups   ? m_bPrintGroups
                                                          : m_bPrintFavorites;
        if (!printed)
            continue;
        if (!firstPage && !surface.newPage()) {
            result = E_PRINT_FAILED;
            break;
        }
        firstPage = false;
        result = PrintList(painter, surface, kind);
        if (result != QNK_OK)
            break;
    }
    // The painter is ended before delivery; an end failure counts only when nothing failed before
    // it.
    if (!painter.end() && result == QNK_OK)
        result = E_PRINT_FAILED;
    if (result != QNK_OK)
        return result;
    // Delivery happens only when every list was drawn; its reason is kept for the caller along
    // with the code.
    const qnk::PrintDelivery delivered = target.Deliver();
    m_strFailureReason = target.reason();
    return CodeOf(delivered);
}

QnkResult CDialListPrinter::PrintList(QPainter& painter, QPrinter& printer, ListKind kind)
{
    // Titles are indexed by the ListKind's integer value, so they must follow that enum's order.
    static const QString kTitles[] = {QStringLiteral("SPEED DIAL LIST"), QStringLiteral("GROUP DIAL LIST"),
                                      QStringLiteral("FAVORITE LIST")};
    // The header is drawn only on a list's first page, and its heads start just below it.
    int y = PrintHeader(painter, kTitles[static_cast<int>(kind)]);
    bool continuation = false;
    for (;;) {
        // Counted per page, so an empty continued page can be told apart.
        m_nRowsDrawn = 0;
        if (RunListRoutine(painter, kind, y) != kPrintPageFull)
            return QNK_OK;
        // A page that held no row at all would be followed by another just like it.
        if (continuation && m_nRowsDrawn == 0)
            return E_PRINT_PAPER_TOO_SMALL;
        if (!printer.newPage())
            return E_PRINT_FAILED;
        continuation = true;
        // Continued pages skip the header and put the heads at a fixed height.
        y = kContinuedHeadsTop;
    }
}

void CDialListPrinter::SelectBody(QPainter& painter)
{
    painter.setFont(m_lfBody);
    painter.setPen(QPen(Qt::black, kPenWidth, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.setBackgroundMode(Qt::TransparentMode);
}

int CDialListPrinter::PrintHeader(QPainter& painter, const QString& title)
{
    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setFont(m_lfTitle);
    painter.setPen(QPen(Qt::black, kPenWidth, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    const int h1 = m_nTitleHeight;
    // From title units 22 to 55 across, and from one to four title heights down; the sender lines
    // start at its bottom.
    const QRect box(QPoint(22 * m_nTitleUnit, h1), QPoint(55 * m_nTitleUnit - 1, 4 * h1 - 1));
    painter.drawRect(box);
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, title);

    painter.setFont(m_lfBody);
    // TEL stays empty.
    const QString sender =
        QStringLiteral("NAME:%1\nTEL:\nDATE:%2").arg(UserName(), FormatDialDate(GetPackedDate()));
    const QRect textRect = painter.boundingRect(QRect(kHeadsLeft, 4 * h1, 0, 0), Qt::AlignLeft | Qt::AlignTop, sender);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, sender);
    painter.restore();
    return textRect.top() + textRect.height();
}

void CDialListPrinter::DrawHeads(QPainter& painter, int y, const int* widths, const char* const* heads, int count)
{
    SelectBody(painter);
    int x = kHeadsLeft;
    for (int i = 0; i < count; ++i) {
        // A head cell is one body height tall, half of a body row.
        Cell cell{x, y, x + widths[i] * m_nColumnUnit, y + m_nBodyHeight};
        // QRect from two points includes both corners, so -1 keeps each border inside its cell.
        const QRect rect(QPoint(cell.left, cell.top), QPoint(cell.right - 1, cell.bottom - 1));
        painter.drawRect(rect);
        DrawFittedLine(painter, InsetRect(cell), QString::fromLatin1(heads[i]));
        x = cell.right;
    }
}

int CDialListPrinter::RunListRoutine(QPainter& painter, ListKind kind, int y)
{
    // The cells start on the heads' row; each page routine's first MoveDown puts the first row
    // below the heads.
    const auto setRowCells = [this, y](const int* widths, int count) {
        int x = kHeadsLeft;
        for (int i = 0; i < count; ++i) {
            const int right = x + widths[i] * m_nColumnUnit;
            m_rcColumn[static_cast<std::size_t>(i)] = Cell{x, y, right, y + m_nBodyHeight};
            x = right;
        }
    };
    switch (kind) {
    case ListKind::SpeedDials:
        DrawHeads(painter, y, kSpeedHeadWidths, kSpeedHeads, 5);
        setRowCells(kSpeedCellWidths, 6);
        return PrintSpeedDialPage(painter);
    case ListKind::Groups:
        DrawHeads(painter, y, kGroupWidths, kGroupHeads, 4);
        setRowCells(kGroupWidths, 4);
        return PrintGroupDialPage(painter);
    case ListKind::Favorites:
        DrawHeads(painter, y, kFavoriteWidths, kFavoriteHeads, 5);
        setRowCells(kFavoriteWidths, 5);
        return PrintFavoritePage(painter);
    }
    return 0;
}

// Steps cells first..last down by one row (two body heights). Only the bottom of cell first is
// checked: at bottom 1000 with rows of 140 and a limit of 1100 it refuses, and then nothing moves.
bool CDialListPrinter::MoveDown(int first, int last)
{
    const int rowHeight = 2 * m_nBodyHeight;
    if (m_rcColumn[static_cast<std::size_t>(first)].bottom + rowHeight > m_nBottomLimit)
        return false;
    for (int i = first; i <= last; ++i) {
        Cell& cell = m_rcColumn[static_cast<std::size_t>(i)];
        cell.top = cell.bottom;
        cell.bottom += rowHeight;
    }
    return true;
}

void CDialListPrinter::DrawCell(QPainter& painter, int index)
{
    const Cell& cell = m_rcColumn[static_cast<std::size_t>(index)];
    painter.drawRect(QRect(QPoint(cell.left, cell.top), QPoint(cell.right - 1, cell.bottom - 1)));
}

QRectF CDialListPrinter::InsetRect(const Cell& cell) const
{
    // The side inset is a quarter of the body height but never less than the pen width: 70 gives
    // 17.
    const int side = std::max(m_nBodyHeight / kSideInsetsPerCell, kPenWidth);
    const QRectF rect(QPointF(cell.left + side, cell.top + kTopInset), QPointF(cell.right - side, cell.bottom - kTopInset));
    // When the insets leave no room, the whole cell is used.
    return rect.isValid() ? rect : QRectF(QPointF(cell.left, cell.top), QPointF(cell.right, cell.bottom));
}

void CDialListPrinter::DrawFittedLine(QPainter& painter, const QRectF& rect, const QString& text)
{
    // A head wider than its narrow column is drawn condensed rather than over the borders.
    const qreal wide = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(text);
    if (wide <= rect.width() || wide <= 0) {
        painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
        return;
    }
    painter.save();
    QFont condensed = painter.font();
    // The font is stretched by width over text advance: a text 300 wide in 240 gets stretch 80.
    condensed.setStretch(std::max(1, static_cast<int>(std::floor(100.0 * rect.width() / wide))));
    painter.setFont(condensed);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter.restore();
}

void CDialListPrinter::DrawCellText(QPainter& painter, int index, const QString& text, int alignment, bool wrap)
{
    if (text.isEmpty())
        return;
    const Cell& cell = m_rcColumn[static_cast<std::size_t>(index)];
    const QRectF rect = InsetRect(cell);
    painter.save();
    // The clip keeps wrapped lines from spilling below or beside the cell.
    painter.setClipRect(rect);
    QTextOption option(static_cast<Qt::Alignment>(alignment));
    // Words move to the next line as in an edit control; a word longer than the cell breaks.
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    painter.drawText(rect, text, option);
    painter.restore();
}

int CDialListPrinter::PrintSpeedDialPage(QPainter& painter)
{
    // The speed-dial list runs up to kServerDestLastNumber; numbers above kSpeedDialCount print
    // the server destination.
    const std::vector<int> numbers = Sequence(m_vecSpeedDialNos, kServerDestLastNumber);
    // The counter stays across calls, so the next page resumes at the row that did not fit.
    for (; m_nSpeedDialResume < static_cast<int>(numbers.size()); ++m_nSpeedDialResume) {
        const int s = numbers[static_cast<std::size_t>(m_nSpeedDialResume)];
        // The check comes before any drawing, so a row that does not fit moves whole to the next
        // page.
        if (!MoveDown(0, 5))
            return kPrintPageFull;
        for (int i = 0; i < 6; ++i)
            DrawCell(painter, i);
        ++m_nRowsDrawn;
        DrawCellText(painter, 0, QStringLiteral("SD-") + ThreeDigits(s), Qt::AlignCenter, false);
        if (s <= kSpeedDialCount) {
            if (const CSpeedDialEntry* entry = FindNumber(m_lists.m_vecSpeedDial, s)) {
                DrawCellText(painter, 1, NameOf(entry->m_szName), Qt::AlignLeft | Qt::AlignTop, true);
                DrawCellText(painter, 2, AddressOf(*entry), Qt::AlignLeft | Qt::AlignTop, true);
                // The time is printed only for kind 0 with both hour and minute non-negative.
                if (entry->m_nKind == 0 && entry->m_nBatchHour >= 0 && entry->m_nBatchMinute >= 0) {
                    DrawCellText(painter, 3,
                                 TwoDigits(entry->m_nBatchHour) + QLatin1Char(':') + TwoDigits(entry->m_nBatchMinute),
                                 Qt::AlignHCenter | Qt::AlignTop, true);
                }
                DrawCellText(painter, 4, SpeedText(entry->m_nSpeed), Qt::AlignHCenter | Qt::AlignTop, true);
                DrawCellText(painter, 5, FormatDialDate(entry->m_wDate), Qt::AlignHCenter | Qt::AlignTop, true);
            }
        } else if (const CServerDestEntry* dest = FindNumber(m_lists.m_vecServerDest, s)) {
            DrawCellText(painter, 1, NameOf(dest->m_szName), Qt::AlignLeft | Qt::AlignTop, true);
            DrawCellText(painter, 2, dest->m_strAddress, Qt::AlignLeft | Qt::AlignTop, true);
            // Only the low 16 bits are the packed date.
            DrawCellText(painter, 5, FormatDialDate(static_cast<std::uint16_t>(dest->m_nDate & 0xFFFF)),
                         Qt::AlignHCenter | Qt::AlignTop, true);
        }
    }
    return 0;
}

int CDialListPrinter::PrintFavoritePage(QPainter& painter)
{
    const std::vector<int> slots = Sequence(m_vecFavoriteNos, kFavoriteSlotCount);
    for (; m_nFavoriteResume < static_cast<int>(slots.size()); ++m_nFavoriteResume) {
        const int f = slots[static_cast<std::size_t>(m_nFavoriteResume)];
        if (!MoveDown(0, 4))
            return kPrintPageFull;
        for (int i = 0; i < 5; ++i)
            DrawCell(painter, i);
        ++m_nRowsDrawn;
        DrawCellText(painter, 0, QStringLiteral("FA-") + TwoDigits(f), Qt::AlignCenter, false);
        const CFavoriteEntry* favorite = FindSlot(m_lists.m_vecFavorite, f);
        if (!favorite)
            continue;
        QString name, address, speed, date;
        // Kind 1 names a speed dial up to kSpeedDialCount and a server destination above it; kind
        // 0 names a group. A missing target leaves only the FA number.
        if (favorite->m_nKind == 1 && favorite->m_nNumber <= kSpeedDialCount) {
            if (const CSpeedDialEntry* entry = FindNumber(m_lists.m_vecSpeedDial, favorite->m_nNumber)) {
                name = NameOf(entry->m_szName);
                address = AddressOf(*entry);
                speed = SpeedText(entry->m_nSpeed);
                date = FormatDialDate(entry->m_wDate);
            }
        } else if (favorite->m_nKind == 1) {
            if (const CServerDestEntry* dest = FindNumber(m_lists.m_vecServerDest, favorite->m_nNumber)) {
                name = NameOf(dest->m_szName);
                address = dest->m_strAddress;
                date = FormatDialDate(static_cast<std::uint16_t>(dest->m_nDate & 0xFFFF));
            }
        } else if (favorite->m_nKind == 0) {
            if (const CGroupDialEntry* group = FindNumber(m_lists.m_vecGroupDial, favorite->m_nNumber)) {
                name = NameOf(group->m_szName);
                date = FormatDialDate(group->m_wDate);
            }
        }
        DrawCellText(painter, 1, name, Qt::AlignLeft | Qt::AlignTop, true);
        DrawCellText(painter, 2, address, Qt::AlignLeft | Qt::AlignTop, true);
        DrawCellText(painter, 3, speed, Qt::AlignHCenter | Qt::AlignTop, true);
        DrawCellText(painter, 4, date, Qt::AlignHCenter | Qt::AlignTop, true);
    }
    return 0;
}

int CDialListPrinter::PrintGroupDialPage(QPainter& painter)
{
    const std::vector<int> groups = Sequence(m_vecGroupNos, kGroupDialCount);
    const int rowHeight = 2 * m_nBodyHeight;
    for (; m_nGroupResume < static_cast<int>(groups.size()); ++m_nGroupResume) {
        const int g = groups[static_cast<std::size_t>(m_nGroupResume)];
        // The label and name are shown only on a group's first row; a group carried onto a new
        // page continues without them.
        const QString label = m_nMemberResume == 0 ? QStringLiteral("GD-") + TwoDigits(g) : QString();
        // This reserves one row in the group cells, which also covers the first member row.
        if (!MoveDown(0, 1))
            return kPrintPageFull;
        const CGroupDialEntry* group = FindNumber(m_lists.m_vecGroupDial, g);
        const QString name = group && m_nMemberResume == 0 ? NameOf(group->m_szName) : QString();
        const auto drawGroupCells = [&] {
            DrawCell(painter, 0);
            DrawCell(painter, 1);
            // The label heads its group beside the name, however many member rows the group spans.
            DrawCellText(painter, 0, label, Qt::AlignHCenter | Qt::AlignTop, false);
            DrawCellText(painter, 1, name, Qt::AlignLeft | Qt::AlignTop, true);
        };
        int lastMemberBottom = -1;
        // Members are read up to the first zero or kGroupMemberSlots, starting where the last page
        // stopped.
        for (int index = m_nMemberResume; group && index < kGroupMemberSlots && group->m_anMembers[index] != 0;
             ++index) {
            const int member = group->m_anMembers[index];
            // When a member row does not fit, the group cells close at the last member drawn here,
            // and nothing is drawn if none was. The group number is not advanced, so the next page
            // resumes at this member.
            if (!MoveDown(2, 3)) {
                if (lastMemberBottom >= 0) {
                    m_rcColumn[0].bottom = m_rcColumn[1].bottom = lastMemberBottom;
                    drawGroupCells();
                }
                m_nMemberResume = index;
                return kPrintPageFull;
            }
            DrawCell(painter, 2);
            DrawCell(painter, 3);
            ++m_nRowsDrawn;
            QString text;
            if (member <= kSpeedDialCount) {
                if (const CSpeedDialEntry* entry = FindNumber(m_lists.m_vecSpeedDial, member))
                    text = QStringLiteral("SD-%1 %2\n       %3").arg(ThreeDigits(member), NameOf(entry->m_szName),
                                                                     AddressOf(*entry));
            } else if (const CServerDestEntry* dest = FindNumber(m_lists.m_vecServerDest, member)) {
                text = QStringLiteral("SD-%1 %2\n       %3").arg(ThreeDigits(member), NameOf(dest->m_szName),
                                                                 dest->m_strAddress);
            }
            DrawCellText(painter, 2, TwoDigits(index + 1), Qt::AlignCenter, false);
            DrawCellText(painter, 3, text, Qt::AlignLeft | Qt::AlignTop, false);
            lastMemberBottom = m_rcColumn[3].bottom;
        }
        // The next group starts at its first member.
        m_nMemberResume = 0;
        if (lastMemberBottom < 0) {
            // No member: one empty member row beside the group cells, which just fitted.
            m_rcColumn[2].top = m_rcColumn[3].top = m_rcColumn[0].top;
            m_rcColumn[2].bottom = m_rcColumn[3].bottom = m_rcColumn[0].top + rowHeight;
            DrawCell(painter, 2);
            DrawCell(painter, 3);
            ++m_nRowsDrawn;
            lastMemberBottom = m_rcColumn[3].bottom;
        }
        // The group cells stretch down to the last member row so that their borders enclose every
        // member.
        m_rcColumn[0].bottom = m_rcColumn[1].bottom = lastMemberBottom;
        drawGroupCells();
    }
    return 0;
}
