/*
 * Draws text from a built-in bitmap font in two ways. Text and TextCentred return a Shape whose
 * function gives a signed distance to the letters, so they can be scaled and slanted, while Stamp
 * sets whole pixels straight on a canvas. Both read the glyph table through Bit and advance one
 * glyph width plus a blank column per character, so their spacing agrees.
 */
#include "PixelFont.h"

#include <cctype>
#include <string>
#include <vector>

namespace s30::assetgen {

namespace {

// Rows run from top to bottom and '#' marks a set pixel. Bit indexes the strings directly, so a
// new glyph needs all seven rows at full width.
struct Glyph {
    char c;
    const char* rows[7];
};

constexpr Glyph glyphs[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'-', {".....", ".....", ".....", ".###.", ".....", ".....", "....."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
    {':', {".....", "..#..", "..#..", ".....", "..#..", "..#..", "....."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {'_', {".....", ".....", ".....", ".....", ".....", ".....", "#####"}},
    {'(', {"...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."}},
    {')', {".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."}},
    {'%', {"##..#", "##..#", "...#.", "..#..", ".#...", "#..##", "#..##"}},
    {'\'', {"..#..", "..#..", ".....", ".....", ".....", ".....", "....."}},
};

// Lower-case letters share the capitals' glyphs. A character without an entry, such as a space,
// gives null, which Bit treats as blank, so it still takes up its column width.
const Glyph* Find(char c) {
    char u = char(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : glyphs) {
        if (g.c == u) {
            return &g;
        }
    }
    return nullptr;
}

} // namespace

bool PixelFont::Bit(char c, int col, int row) {
    if (col < 0 || col >= glyphWidth || row < 0 || row >= glyphHeight) {
        return false;
    }
    const Glyph* g = Find(c);
    return g != nullptr && g->rows[row][col] == '#';
}

float PixelFont::TextWidth(std::string_view text, float cell) {
    // The blank column after the last glyph is not counted: three characters of five columns take
    // 3 * 6 - 1 = 17 cells. Empty text is handled apart because the unsigned subtraction would
    // wrap around.
    return text.empty() ? 0 : (text.size() * (glyphWidth + 1) - 1) * cell;
}

Shape PixelFont::Text(std::string_view text, Vec2 origin, float cell, float italic) {
    // The font pixels of the whole line on one grid; each glyph is followed by a blank column.
    constexpr int advanceCells = glyphWidth + 1;
    // Here the trailing blank column is included, so each glyph starts at a multiple of
    // advanceCells.
    int columns = int(text.size()) * advanceCells;
    std::vector<uint8_t> grid(size_t(columns) * glyphHeight, 0);
    for (size_t i = 0; i < text.size(); ++i) {
        for (int row = 0; row < glyphHeight; ++row) {
            for (int col = 0; col < glyphWidth; ++col) {
                grid[size_t(row) * columns + i * advanceCells + col] = Bit(text[i], col, row);
            }
        }
    }
    float h = glyphHeight * cell;
    // The margin on the right makes room for the slant: with a height of 70 and italic 0.2, the
    // top edge moves 14 to the right while the bottom edge stays in place.
    Box box{origin.x - italic * h, origin.y, origin.x + TextWidth(text, cell) + italic * h, origin.y + h};
    // The grid is captured by value and the text is not captured at all, so the shape remains
    // valid after the caller's string is gone.
    return {[grid, columns, origin, cell, italic, h](Vec2 p) {
                // Everything beyond the grid counts as unset. The bounds are tested before the
                // index is formed, so negative cells never reach the vector.
                auto set = [&](int gx, int gy) {
                    return gx >= 0 && gy >= 0 && gx < columns && gy < glyphHeight &&
                           grid[size_t(gy) * columns + gx];
                };
                // Undo the shear: points higher up belong to glyph columns further left.
                Vec2 q{p.x - origin.x - italic * (h - (p.y - origin.y)), p.y - origin.y};
                // floor rather than a plain cast, which would round -0.5 to cell 0 and pull points
                // left of or above the text into it.
                int gx0 = int(std::floor(q.x / cell)), gy0 = int(std::floor(q.y / cell));
                bool inside = set(gx0, gy0);
                // Exact distance to the union of squares: outside, to the nearest set cell; inside,
                // to the nearest unset one. Only nearby cells matter for drawing.
                constexpr int reach = 3;
                // Also the largest distance returned. Cells outside the search window are at least
                // three cells away, so the cap never hides a nearer one.
                float best = reach * cell;
                for (int gy = gy0 - reach; gy <= gy0 + reach; ++gy) {
                    for (int gx = gx0 - reach; gx <= gx0 + reach; ++gx) {
                        // Skips cells in the same state as the point's own, since the edge lies
                        // where the state changes.
                        if (set(gx, gy) == inside) {
                            continue;
                        }
                        // Distance to the square along one axis, zero within its span. With cell
                        // 10 and q.x = 3, the next column covers 10 to 20 with its centre at 15,
                        // which gives 12 - 5 = 7.
                        float dx = std::max(std::abs(q.x - (gx + 0.5f) * cell) - cell / 2, 0.0f);
                        float dy = std::max(std::abs(q.y - (gy + 0.5f) * cell) - cell / 2, 0.0f);
                        best = std::min(best, std::hypot(dx, dy));
                    }
                }
                // Negative inside a letter, positive outside.
                return inside ? -best : best;
            },
            box};
}

// Centres the upright text, using the width without the trailing blank; a slant then leans the
// upper part to the right of that.
Shape PixelFont::TextCentred(std::string_view text, Vec2 centre, float cell, float italic) {
    return Text(text, {centre.x - TextWidth(text, cell) / 2, centre.y - glyphHeight * cell / 2}, cell,
                italic);
}

// x and y give the top left corner in canvas pixels, and each font pixel becomes a block of scale
// by scale. Unset pixels leave the canvas as it was, and a scale below 1 draws nothing.
void PixelFont::Stamp(Canvas& canvas, std::string_view text, int x, int y, int scale, Color colour) {
    for (size_t i = 0; i < text.size(); ++i) {
        for (int row = 0; row < glyphHeight; ++row) {
            for (int col = 0; col < glyphWidth; ++col) {
                if (!Bit(text[i], col, row)) {
                    continue;
                }
                // At scale 2, each five-column glyph starts 12 pixels after the one before.
                int px0 = x + int(i) * (glyphWidth + 1) * scale + col * scale;
                int py0 = y + row * scale;
                for (int yy = 0; yy < scale; ++yy) {
                    for (int xx = 0; xx < scale; ++xx) {
                        int tx = px0 + xx, ty = py0 + yy;
                        // Tested for every pixel, so text that runs over an edge is cut off there
                        // and the rest is still drawn.
                        if (tx >= 0 && ty >= 0 && tx < canvas.Width() && ty < canvas.Height()) {
                            canvas.Set(tx, ty, colour);
                        }
                    }
                }
            }
        }
    }
}

} // namespace s30::assetgen
