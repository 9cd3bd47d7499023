/*
 * Splits text into lines and sums pen advances from SDL_ttf into each line's width and the size of
 * the whole block. Kerning depends on the pair of glyphs, so the previous character is carried
 * along a line and starts again at 0 on the next.
 */
#include "platform/render/TextLayout.h"

#include <SDL_ttf.h>
#include <algorithm>

namespace s30 {

int PenAdvance(TTF_Font* font, char32_t prev, char32_t c) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // A glyph that cannot be measured counts as zero wide, and only its kerning is left.
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minX, &maxX, &minY, &maxY, &advance) != 0) {
        advance = 0;
    }
    const int kerning =
        prev == 0 ? 0
                  : TTF_GetFontKerningSizeGlyphs32(font, static_cast<Uint32>(prev), static_cast<Uint32>(c));
    return advance + kerning;
}

TextLines LayOutLines(TTF_Font* font, const std::u32string& text) {
    TextLines out;
    out.lineSkip = TTF_FontLineSkip(font);
    size_t start = 0;
    while (true) {
        const size_t end = text.find(U'\n', start);
        out.lines.push_back(
            text.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start));
        if (end == std::u32string::npos) {
            break;
        }
        // A '\n' at the end of the text therefore yields a last, empty line.
        start = end + 1;
    }
    for (const std::u32string& line : out.lines) {
        int width = 0;
        char32_t prev = 0;
        for (char32_t c : line) {
            width += PenAdvance(font, prev, c);
            prev = c;
        }
        out.widths.push_back(width);
        out.width = std::max(out.width, width);
    }
    // Empty text still has one line of width 0, but its height stays 0.
    if (text.empty()) {
        return out;
    }
    // Three lines with a skip of 30 and a font height of 28 are 30 * 2 + 28 = 88 tall.
    out.height = out.lineSkip * static_cast<int>(out.lines.size() - 1) + TTF_FontHeight(font);
    return out;
}

} // namespace s30
