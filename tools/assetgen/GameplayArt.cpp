// Results-screen and level-button star artwork, and the tick of a met condition.
#include "ArtKit.h"

namespace s30::assetgen {

namespace {

void DrawStar(Canvas& c, Color top, Color bottom, Color rim, float margin) {
    // With one tip straight up, the lower tips reach only about 0.81 of the radius down, so the
    // star is moved down a little to look centred.
    Vec2 centre = c.Centre() + Vec2{0, c.Height() * 0.03f};
    float outer = c.Width() / 2.0f - margin;
    Shape star = Star(centre, outer, outer * 0.48f, 5, 0, outer * 0.08f);
    c.Shadow(star, {0, outer * 0.06f}, outer * 0.12f, Palette::Shadow(0.6f));
    c.Fill(star, rim);
    // The lower limit of 1.5 pixels keeps the rim visible on small stars.
    Shape inner = Grown(star, -std::max(1.5f, outer * 0.07f));
    c.Fill(inner, Linear({0, centre.y - outer}, top, {0, centre.y + outer}, bottom));
    // Facets: the classic pressed-metal star, each arm lit on one side.
    for (int i = 0; i < 5; ++i) {
        // Starts at the top, since y grows downwards, and goes round in steps of 72 degrees.
        float a = -pi / 2 + i * 2 * pi / 5;
        Vec2 tip = centre + Vec2{std::cos(a), std::sin(a)} * outer;
        float b = a + pi / 5;
        // The factor 0.48 must match the inner radius given to Star above, or the facets miss the
        // notches.
        Vec2 notch = centre + Vec2{std::cos(b), std::sin(b)} * outer * 0.48f;
        // Covers the half of the arm between its tip and the next notch. The intersection keeps
        // the shade off the rim.
        c.Fill(Intersect(inner, Polygon({centre, tip, notch})), Color{0, 0, 0, 0.16f});
    }
    c.Bevel(inner, outer * 0.12f, 0.4f);
    c.Gloss(inner, 0.22f);
}

void DrawTick(Canvas& c) {
    Vec2 m = c.Centre();
    // The 6 pixels left around the disc give the plate's shadow some room before the canvas ends.
    float r = c.Width() / 2.0f - 6;
    Shape disc = Circle(m, r);
    ArtKit::Plate(c, disc, {Hex(0x79d24c), Hex(0x2f7a1c), Hex(0x163d0c), 3, 6, r * 0.2f, 0.5f, 0.25f, 3});
    float w = r * 0.17f;
    // Both strokes share the point at the bottom of the tick, so their round ends join without a
    // gap.
    Shape tick = Union(Capsule(m + Vec2{-r * 0.45f, r * 0.02f}, m + Vec2{-r * 0.12f, r * 0.36f}, w),
                       Capsule(m + Vec2{-r * 0.12f, r * 0.36f}, m + Vec2{r * 0.5f, -r * 0.36f}, w));
    ArtKit::Glyph(c, tick, Palette::Cream());
}

} // namespace

void AddGameplayArt(MakerTable& t) {
    // Only registers the makers; drawing happens when one is called. None of them uses the random
    // generator, so these sprites do not depend on its state.
    t.sprites["Graphics/GamePlay/Tick"] = [](Canvas& c, Rng&) { DrawTick(c); };
    t.sprites["Graphics/GamePlay/RedStar"] = [](Canvas& c, Rng&) {
        DrawStar(c, Hex(0xff6a4a), Hex(0xa81c14), Hex(0x4a0a06), 8);
    };
    t.sprites["Graphics/GameMenu/GoldStar"] = [](Canvas& c, Rng&) {
        DrawStar(c, Palette::GoldLight(), Palette::GoldDark(), Hex(0x5a3a06), 4);
    };
}

} // namespace s30::assetgen
