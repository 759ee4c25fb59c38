// The program icon: a multifunction printer (document feeder, printer body, paper out, cassette).
#include "canvas.h"
#include "glyphs.h"
#include "palette.h"

using namespace palette;

void DrawIconSmall(Canvas& c) {
    // The boxes overlap by one row (feeder 0..2, upper part 2..4, body 4..11, cassette 11..14), so
    // each shares an outline row with the one before and the later box draws it.
    c.Box(5, 0, 6, 3, kPaper, kGreyLine);
    c.Box(3, 2, 10, 3, kGreyLight, kGreyLine);
    c.Box(1, 4, 14, 8, kGreyFill, kGreyLine);
    c.Fill(2, 5, 12, 1, kBlueFill);
    c.Fill(10, 7, 3, 2, kBlueFill);
    c.Fill(3, 8, 6, 1, kInk);
    c.Fill(4, 9, 4, 2, kPaper);
    c.Box(1, 11, 14, 4, kGreyLight, kGreyLine);
    c.Fill(6, 13, 4, 1, kGreyDark);
}

void DrawIconLarge(Canvas& c) {
    c.Box(9, 0, 14, 6, kPaper, kGreyLine);
    c.Fill(11, 2, 10, 1, kGreyDark);
    c.Box(5, 4, 22, 5, kGreyLight, kGreyLine);
    c.Box(2, 8, 28, 14, kGreyFill, kGreyLine);
    c.Fill(3, 9, 26, 2, kBlueFill);
    c.Box(19, 12, 8, 4, kBlueLight, kBlueLine);
    c.Fill(20, 17, 2, 2, kGreenFill);
    c.Fill(24, 17, 2, 2, kInk);
    c.Box(3, 21, 26, 9, kGreyLight, kGreyLine);
    c.Fill(20, 25, 6, 1, kGreyDark);
    // The dark slot is drawn before the paper box, which covers part of it and hangs over the
    // cassette's top.
    c.Fill(4, 17, 13, 2, kInk);
    c.Box(6, 18, 10, 8, kPaper, kGreyLine);
    c.Fill(8, 20, 6, 1, kGreyDark);
    c.Fill(8, 22, 6, 1, kGreyDark);
    // Two feet under the cassette's bottom row 29.
    c.Fill(4, 30, 3, 2, kInk);
    c.Fill(25, 30, 3, 2, kInk);
}
