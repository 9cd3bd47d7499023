#include "PixelFont.h"

#include <cctype>
#include <limits>
#include <string>

namespace s30::assetgen {

namespace {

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
    return text.empty() ? 0 : (text.size() * (glyphWidth + 1) - 1) * cell;
}

Shape PixelFont::Text(std::string_view text, Vec2 origin, float cell, float italic) {
    std::string s(text);
    float advance = (glyphWidth + 1) * cell;
    float h = glyphHeight * cell;
    Box box{origin.x - italic * h, origin.y, origin.x + TextWidth(text, cell) + italic * h, origin.y + h};
    return {[s, origin, cell, italic, advance, h](Vec2 p) {
                // Undo the shear: points higher up belong to glyph columns further left.
                Vec2 q{p.x - origin.x - italic * (h - (p.y - origin.y)), p.y - origin.y};
                int at = int(std::floor(q.x / advance));
                float best = std::numeric_limits<float>::max();
                float half = cell * 0.5f;
                float round = cell * 0.18f;
                for (int i = std::max(0, at - 1); i <= std::min(int(s.size()) - 1, at + 1); ++i) {
                    for (int row = 0; row < glyphHeight; ++row) {
                        for (int col = 0; col < glyphWidth; ++col) {
                            if (!Bit(s[size_t(i)], col, row)) {
                                continue;
                            }
                            // Pixels join with their neighbours so strokes read as solid bars.
                            float cx = i * advance + (col + 0.5f) * cell, cy = (row + 0.5f) * cell;
                            float dx = std::abs(q.x - cx) - half + round;
                            float dy = std::abs(q.y - cy) - half + round;
                            float d = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) +
                                      std::min(std::max(dx, dy), 0.0f) - round;
                            best = std::min(best, d);
                        }
                    }
                }
                if (best == std::numeric_limits<float>::max()) {
                    best = cell * 2;
                }
                return best;
            },
            box};
}

Shape PixelFont::TextCentred(std::string_view text, Vec2 centre, float cell, float italic) {
    return Text(text, {centre.x - TextWidth(text, cell) / 2, centre.y - glyphHeight * cell / 2}, cell,
                italic);
}

void PixelFont::Stamp(Canvas& canvas, std::string_view text, int x, int y, int scale, Color colour) {
    for (size_t i = 0; i < text.size(); ++i) {
        for (int row = 0; row < glyphHeight; ++row) {
            for (int col = 0; col < glyphWidth; ++col) {
                if (!Bit(text[i], col, row)) {
                    continue;
                }
                int px0 = x + int(i) * (glyphWidth + 1) * scale + col * scale;
                int py0 = y + row * scale;
                for (int yy = 0; yy < scale; ++yy) {
                    for (int xx = 0; xx < scale; ++xx) {
                        int tx = px0 + xx, ty = py0 + yy;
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
