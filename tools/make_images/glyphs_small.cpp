// 16 x 16 images: the settings tree, the dial lists and the dial panel's buttons.
#include <QPainterPath>
#include <QRectF>
#include <array>
#include <cmath>

#include "canvas.h"
#include "glyphs.h"
#include "palette.h"

using namespace palette;

namespace {

// A person: round head and a dome of shoulders, centred on column cx (cell-centre coordinate).
void Person(Canvas& c, double cx, double top, double bottom, const QColor& fill, const QColor& line) {
    QPainterPath body;
    const double r = 3.0;
    const double shoulders = top + 4.5;
    body.moveTo(cx - r, bottom);
    body.lineTo(cx - r, shoulders + 1.5);
    body.arcTo(QRectF(cx - r, shoulders, 2 * r, 3.0), 180, -180);
    body.lineTo(cx + r, bottom);
    body.closeSubpath();
    c.Path(body, fill, line);
    c.Circle(cx, top + 2.0, 2.0, fill, line);
}

void Star(Canvas& c, double cx, double cy, double outer, double inner, const QColor& fill,
          const QColor& line) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF p(cx + r * std::cos(a), cy + r * std::sin(a));
        if (i == 0)
            star.moveTo(p);
        else
            star.lineTo(p);
    }
    star.closeSubpath();
    c.Path(star, fill, line);
}

void Envelope(Canvas& c, double x, double y, double w, double h, const QColor& fill, const QColor& line) {
    c.Box(x, y, w, h, fill, line);
    const double midX = x + w / 2.0;
    QPainterPath flap;
    flap.moveTo(x + 0.5, y + 0.5);
    flap.lineTo(midX, y + h / 2.0 + 1.0);
    flap.lineTo(x + w - 0.5, y + 0.5);
    c.Path(flap, {}, line);
}

// A rack server seen from the front: outlined box, two drive slots and a green lamp.
void Server(Canvas& c, double x, double y, double w, double h, const QColor& fill, const QColor& line) {
    c.Box(x, y, w, h, fill, line);
    const double unit = (h - 1) / 2.0;
    c.Fill(x + 1, y + unit, w - 2, 1, line);
    for (int i = 0; i < 2; ++i) {
        const double top = y + 1 + i * unit;
        c.Fill(x + 2, top + (unit - 2) / 2.0, w - 6, 1, kGreyDark);
        c.Fill(x + w - 3, top + (unit - 2) / 2.0, 1, 1, kGreenFill);
    }
}

// Tree 0: the dial registration group, a desk telephone.
void TreeDialRegistration(Canvas& c) {
    c.Polygon({{3.5, 8.5}, {12.5, 8.5}, {14.5, 14.5}, {1.5, 14.5}}, kBlueLight, kBlueLine);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            c.Fill(5 + col * 2, 10 + row * 2, 1, 1, kBlueLine);
    QPainterPath handset;
    handset.moveTo(1.5, 7.5);
    handset.lineTo(1.5, 3.5);
    handset.quadTo(8.0, 0.5, 14.5, 3.5);
    handset.lineTo(14.5, 7.5);
    handset.lineTo(11.5, 7.5);
    handset.lineTo(11.5, 5.5);
    handset.quadTo(8.0, 4.0, 4.5, 5.5);
    handset.lineTo(4.5, 7.5);
    handset.closeSubpath();
    c.Path(handset, kBlueFill, kBlueLine);
}

// Tree 1: the address book, a book with index tabs and a person on its cover.
void TreeAddressBook(Canvas& c) {
    c.Box(2, 1, 11, 14, kBlueFill, kBlueLine);
    c.Fill(3, 2, 1, 12, kBlueLine);
    c.Fill(13, 3, 2, 2, kAmberFill);
    c.Fill(13, 6, 2, 2, kGreenFill);
    c.Fill(13, 9, 2, 2, kRedFill);
    c.Fill(7, 4, 3, 3, kPaper);
    c.Fill(6, 8, 5, 3, kPaper);
    c.Fill(6, 8, 1, 1, kBlueFill);
    c.Fill(10, 8, 1, 1, kBlueFill);
    c.Fill(6, 12, 5, 1, kBlueLight);
}

// Tree 2: one address-book slot, a star.
void TreeAddressSlot(Canvas& c) {
    Star(c, 8.0, 8.5, 7.0, 3.0, kAmberFill, kAmberLine);
}

// Tree 3: speed dial, a keypad.
void TreeSpeedDial(Canvas& c) {
    c.Box(2, 0, 12, 16, kGreyLight, kGreyLine);
    c.Box(4, 2, 8, 3, kBlueLight, kBlueLine);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            c.Fill(4 + col * 3, 6 + row * 3, 2, 2, kBlueFill);
}

// Tree 4: fax and e-mail, a page behind an envelope.
void TreeFaxEmail(Canvas& c) {
    c.Box(6, 0, 9, 11, kPaper, kGreyLine);
    for (int i = 0; i < 3; ++i)
        c.Fill(8, 2 + i * 2, 5, 1, kGreyDark);
    Envelope(c, 1, 6, 11, 9, kBlueLight, kBlueLine);
}

// Tree 5: scan to server, an arrow into a server.
void TreeScanToServer(Canvas& c) {
    Server(c, 6, 1, 9, 14, kGreyLight, kGreyLine);
    c.Polygon({{0.5, 6.5}, {2.5, 6.5}, {2.5, 4.5}, {5.5, 7.5}, {5.5, 8.5}, {2.5, 11.5}, {2.5, 9.5},
               {0.5, 9.5}},
              kGreenFill, kGreenLine);
}

// A registration card: an avatar square and two text lines.
void Card(Canvas& c, const QColor& fill, const QColor& line, const QColor& accent) {
    c.Box(1, 3, 14, 10, fill, line);
    c.Fill(3, 5, 3, 3, accent);
    c.Fill(7, 5, 6, 1, line);
    c.Fill(7, 7, 5, 1, kGreyDark);
    c.Fill(3, 10, 10, 1, kGreyDark);
}

// Tree 6 and 8: a fax or e-mail number, unselected and selected.
void TreeNumber(Canvas& c) { Card(c, kPaper, kGreyLine, kBlueFill); }
void TreeNumberSelected(Canvas& c) { Card(c, kBlueLight, kBlueLine, kBlueLine); }

// Tree 7 and 9: a scan-to-server number, unselected and selected.
void TreeServerNumber(Canvas& c) { Server(c, 1, 3, 14, 11, kGreyLight, kGreyLine); }
void TreeServerNumberSelected(Canvas& c) { Server(c, 1, 3, 14, 11, kBlueLight, kBlueLine); }

// Tree 10: group dial, three people.
void TreeGroupDial(Canvas& c) {
    Person(c, 4.5, 1.0, 11.5, kSteelFill, kSteelLine);
    Person(c, 11.5, 1.0, 11.5, kSteelFill, kSteelLine);
    Person(c, 8.0, 4.0, 15.5, kBlueFill, kBlueLine);
}

// Tree 11: one group, two people.
void TreeGroup(Canvas& c) {
    Person(c, 5.5, 2.0, 14.5, kSteelFill, kSteelLine);
    Person(c, 10.5, 3.0, 15.5, kBlueFill, kBlueLine);
}

// Tree 12: machine settings, a gear.
void TreeMachineSettings(Canvas& c) {
    QPainterPath gear;
    const int teeth = 8;
    const double cx = 8.0, cy = 8.0, outer = 7.5, inner = 5.5;
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = (i - 1.5) * 2 * M_PI / (teeth * 4);
        const double r = ((i % 4) < 2) ? outer : inner;
        const QPointF p(cx + r * std::cos(a), cy + r * std::sin(a));
        if (i == 0)
            gear.moveTo(p);
        else
            gear.lineTo(p);
    }
    gear.closeSubpath();
    gear.addEllipse(QPointF(cx, cy), 2.0, 2.0);
    gear.setFillRule(Qt::OddEvenFill);
    c.Path(gear, kSteelFill, kSteelLine);
}

// Tree 13: machine information, an "i" in a circle.
void TreeMachineInformation(Canvas& c) {
    c.Circle(8.0, 8.0, 7.0, kBlueFill, kBlueLine);
    c.Fill(7, 3, 2, 2, kPaper);
    c.Fill(7, 6, 2, 6, kPaper);
    c.Fill(6, 6, 1, 1, kPaper);
    c.Fill(6, 11, 4, 1, kPaper);
}

// List: nothing, a fax number, an e-mail address, a group, a server destination.
void ListNone(Canvas&) {}

void ListFax(Canvas& c) {
    c.Box(4, 0, 8, 7, kPaper, kGreyLine);
    c.Fill(6, 2, 4, 1, kGreyDark);
    c.Fill(6, 4, 4, 1, kGreyDark);
    c.Box(1, 6, 14, 9, kGreyFill, kGreyLine);
    c.Fill(3, 8, 10, 1, kInk);
    c.Box(3, 10, 5, 3, kBlueLight, kBlueLine);
    c.Fill(10, 10, 1, 1, kInk);
    c.Fill(12, 10, 1, 1, kInk);
    c.Fill(10, 12, 1, 1, kInk);
    c.Fill(12, 12, 1, 1, kInk);
}

void ListEmail(Canvas& c) { Envelope(c, 1, 3, 14, 10, kBlueLight, kBlueLine); }
void ListGroup(Canvas& c) { TreeGroup(c); }
void ListServer(Canvas& c) { Server(c, 3, 1, 10, 14, kGreyLight, kGreyLine); }

// A page with a folded corner, cells x..x+9, y..y+12.
void Page(Canvas& c, double x, double y) {
    c.Polygon({{x + 0.5, y + 0.5}, {x + 6.5, y + 0.5}, {x + 9.5, y + 3.5}, {x + 9.5, y + 13.5},
               {x + 0.5, y + 13.5}},
              kPaper, kGreyLine);
    c.Polygon({{x + 6.5, y + 0.5}, {x + 6.5, y + 3.5}, {x + 9.5, y + 3.5}}, kGreyFill, kGreyLine);
}

// Button 309: New, a page with a green plus.
void ButtonNew(Canvas& c) {
    Page(c, 1, 1);
    c.Box(9, 6, 3, 9, kGreenFill, kGreenLine);
    c.Box(6, 9, 9, 3, kGreenFill, kGreenLine);
    c.Fill(10, 7, 1, 7, kGreenFill);
}

// Button 310: Edit, a pencil across a page.
void ButtonEdit(Canvas& c) {
    Page(c, 1, 1);
    QPainterPath pencil;
    pencil.moveTo(4.5, 14.5);
    pencil.lineTo(5.0, 11.0);
    pencil.lineTo(12.5, 3.5);
    pencil.lineTo(15.5, 6.5);
    pencil.lineTo(8.0, 14.0);
    pencil.closeSubpath();
    c.Path(pencil, kAmberFill, kAmberLine);
    c.Polygon({{4.5, 14.5}, {5.0, 11.0}, {8.0, 14.0}}, kPaper, kAmberLine);
    c.Fill(4, 14, 1, 1, kInk);
    c.Polygon({{12.5, 3.5}, {14.0, 2.0}, {17.0, 5.0}, {15.5, 6.5}}, kRedFill, kRedLine);
}

// Button 311: Delete, a red cross.
void ButtonDelete(Canvas& c) {
    // Arms two cells wide on the diagonals, corners on cell centres.
    c.Polygon({{2.5, 4.5}, {4.5, 2.5}, {8.0, 6.0}, {11.5, 2.5}, {13.5, 4.5}, {10.0, 8.0}, {13.5, 11.5},
               {11.5, 13.5}, {8.0, 10.0}, {4.5, 13.5}, {2.5, 11.5}, {6.0, 8.0}},
              kRedFill, kRedLine);
}

constexpr std::array kTree{
    Glyph{"00_dial_registration", TreeDialRegistration},
    Glyph{"01_address_book", TreeAddressBook},
    Glyph{"02_address_book_slot", TreeAddressSlot},
    Glyph{"03_speed_dial", TreeSpeedDial},
    Glyph{"04_fax_email", TreeFaxEmail},
    Glyph{"05_scan_to_server", TreeScanToServer},
    Glyph{"06_fax_email_number", TreeNumber},
    Glyph{"07_server_number", TreeServerNumber},
    Glyph{"08_fax_email_number_selected", TreeNumberSelected},
    Glyph{"09_server_number_selected", TreeServerNumberSelected},
    Glyph{"10_group_dial", TreeGroupDial},
    Glyph{"11_group", TreeGroup},
    Glyph{"12_machine_settings", TreeMachineSettings},
    Glyph{"13_machine_information", TreeMachineInformation},
};

constexpr std::array kList{
    Glyph{"00_none", ListNone},   Glyph{"01_fax", ListFax},       Glyph{"02_email", ListEmail},
    Glyph{"03_group", ListGroup}, Glyph{"04_server", ListServer},
};

constexpr std::array kButtons{
    Glyph{"new", ButtonNew},
    Glyph{"edit", ButtonEdit},
    Glyph{"delete", ButtonDelete},
};

}  // namespace

std::span<const Glyph> TreeGlyphs() { return kTree; }
std::span<const Glyph> ListGlyphs() { return kList; }
std::span<const Glyph> ButtonGlyphs() { return kButtons; }
