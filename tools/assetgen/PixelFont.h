#pragma once
// A built-in 5x7 pixel font (capitals, digits, a little punctuation), since the generator uses no
// font library. Titles are drawn as shapes, each font pixel a slightly rounded square, so they take
// bevels, outlines and shadows like any other shape; labels are stamped pixel by pixel.
#include "Canvas.h"

#include <string_view>

namespace s30::assetgen {

class PixelFont {
public:
    static constexpr int glyphWidth = 5;
    static constexpr int glyphHeight = 7;

    // Whether font pixel (col, row) of character c is set; unknown characters are blank.
    static bool Bit(char c, int col, int row);
    // Width in pixels of `text` drawn with font pixels of `cell` size (one blank column between).
    static float TextWidth(std::string_view text, float cell);
    // The text as a shape, top left at `origin`; `italic` shears rightwards going up.
    static Shape Text(std::string_view text, Vec2 origin, float cell, float italic = 0);
    // The text centred on `centre`.
    static Shape TextCentred(std::string_view text, Vec2 centre, float cell, float italic = 0);
    // Stamps text with hard pixels of `scale` screen pixels each (for labels).
    static void Stamp(Canvas& canvas, std::string_view text, int x, int y, int scale, Color colour);
};

} // namespace s30::assetgen
