/*
 * Builds finished sprite parts by stacking Canvas calls from back to front, each blending over the
 * one before. The style makers give only three colours and leave shadow, bevel, gloss and rim
 * width to the defaults of PlateStyle. Metal returns a paint and draws nothing itself.
 */
#include "ArtKit.h"

namespace s30::assetgen {

void ArtKit::Plate(Canvas& c, const Shape& shape, const PlateStyle& s) {
    if (s.shadowBlur > 0) {
        c.Shadow(shape, {0, s.shadowOffset}, s.shadowBlur, Palette::Shadow());
    }
    c.Fill(shape, s.rim);
    // The rim colour has filled the whole shape, so shrinking the plate by rimWidth leaves a ring
    // of it showing.
    Shape inner = Grown(shape, -s.rimWidth);
    c.Fill(inner, Linear({0, shape.box.y0}, s.top, {0, shape.box.y1}, s.bottom));
    c.Bevel(inner, s.bevel, s.bevelStrength);
    if (s.gloss > 0) {
        c.Gloss(inner, s.gloss);
    }
}

void ArtKit::Glyph(Canvas& c, const Shape& shape, Color colour) {
    c.Shadow(shape, {0, 2}, 3, Palette::Shadow(0.6f));
    c.Fill(shape, Linear({0, shape.box.y0}, Lighter(colour, 0.3f), {0, shape.box.y1}, Darker(colour, 0.08f)));
}

Paint ArtKit::Metal(float y0, float y1, Color base) {
    // Lighter than the base above the middle and darker below it, like a rounded part lit from
    // above.
    return Linear({0, y0}, {0, y1},
                  Stops{{0, Lighter(base, 0.35f)},
                        {0.18f, Lighter(base, 0.12f)},
                        {0.5f, base},
                        {0.85f, Darker(base, 0.35f)},
                        {1, Darker(base, 0.5f)}});
}

PlateStyle ArtKit::OliveStyle() {
    return {Hex(0x7d8d45), Hex(0x4a5826), Hex(0x222a12)};
}

PlateStyle ArtKit::OrangeStyle() {
    return {Hex(0xf6a53a), Hex(0xc9660e), Hex(0x5a2a06)};
}

PlateStyle ArtKit::GunmetalStyle() {
    return {Hex(0x56606a), Hex(0x262c31), Hex(0x0e1113)};
}

PlateStyle ArtKit::GoldStyle() {
    return {Hex(0xffe07a), Hex(0xd4921e), Hex(0x6a440a)};
}

} // namespace s30::assetgen
