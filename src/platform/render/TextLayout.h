#pragma once
// Line metrics of text in one font: pen advances with kerning, lines split at '\n'. Measuring and
// drawing both go through here so a measured string is exactly as wide as it is drawn.
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace s30 {

struct TextLines {
    std::vector<std::u32string> lines;
    std::vector<int> widths; // pixels, one per line
    int width = 0;           // the widest line
    int height = 0;          // line skip between lines, the font's height for the last
    int lineSkip = 0;
};

// The pen advance from prev (0 at a line start) to the origin of the glyph after c.
int PenAdvance(TTF_Font* font, char32_t prev, char32_t c);
TextLines LayOutLines(TTF_Font* font, const std::u32string& text);

} // namespace s30
