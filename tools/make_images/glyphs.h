#pragma once
// Every image the program shows, as drawing functions in a design grid. The lists are in the
// index order the program's image lists use.
#include <span>

class Canvas;

using DrawFn = void (*)(Canvas&);

struct Glyph {
    const char* name;  // file name stem
    DrawFn draw;
};

// 16-cell grid, drawn at 16 px.
std::span<const Glyph> TreeGlyphs();
std::span<const Glyph> ListGlyphs();
std::span<const Glyph> ButtonGlyphs();  // New, Edit, Delete
// 42-cell grid, drawn at 42 px.
std::span<const Glyph> ToolbarGlyphs();
// The program icon: a 16-cell design for the small sizes and a 32-cell one for the large.
void DrawIconSmall(Canvas& c);
void DrawIconLarge(Canvas& c);
