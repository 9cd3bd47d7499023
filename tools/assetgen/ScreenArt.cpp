// Full-screen art: the splash screen's Strike30 title and the menu background; and the game's own
// icon, drawn at every size the desktop asks for.
#include "ArtKit.h"
#include "PixelFont.h"

#include <algorithm>
#include <string>

namespace s30::assetgen {

namespace {

// Takes nothing from the generator; the banner's grain has a fixed seed, so the title looks the
// same whatever the Rng holds. Banner and stars go down first, the lettering over them.
void Title(Canvas& c, Rng&) {
    float w = float(c.Width()), h = float(c.Height());
    Vec2 m = c.Centre();
    // Stencilled khaki banner behind the word.
    Shape banner = Polygon({{50, h * 0.2f}, {w - 30, h * 0.12f}, {w - 50, h * 0.8f}, {30, h * 0.88f}}, 6);
    c.Shadow(banner, {0, 8}, 16, Palette::Shadow(0.6f));
    c.Fill(banner, Grain(Linear({0, h * 0.12f}, Hex(0x6a7640), {0, h * 0.88f}, Hex(0x3a4420)), 0.12f, 4, 77));
    c.Bevel(banner, 6, 0.35f);
    // Follows a copy of the banner shrunk by 12 pixels, so the pale line runs inside the edge at
    // an even distance.
    c.Stroke(Grown(banner, -12), 3, Hex(0xd9cca0, 0.35f));
    // Star emblems either side.
    for (float x : {88.0f, w - 88}) {
        Shape star = Star({x, m.y - 14}, 46, 20, 5, 0, 3);
        ArtKit::Plate(c, star, ArtKit::GoldStyle());
    }
    // The word: STRIKE in cream, 30 in orange, leaning forward.
    float cell = 15;
    std::string word = "STRIKE";
    std::string num = "30";
    float total = PixelFont::TextWidth(word + " " + num, cell) - cell * 2;
    // 3.5 cells is half the letters' seven rows, so the word is centred vertically 16 pixels above
    // the canvas's middle, which leaves room for the subtitle.
    Vec2 at{m.x - total / 2, m.y - 16 - 3.5f * cell};
    Shape s1 = PixelFont::Text(word, at, cell, 0.22f);
    // A separate shape, so that the number can have its own colours. It starts two cells (30
    // pixels) after the word, closer than a real space would put it.
    Shape s2 = PixelFont::Text(num, {at.x + PixelFont::TextWidth(word, cell) + cell * 2, at.y}, cell, 0.22f);
    // Each shape gets all its layers before the next begins, so the number's shadow and ink rim
    // fall over the word's last letter where they meet. Within a shape the grown ink copy must
    // precede the fill, or it would hide the letters.
    for (auto [shape, top, bottom] : {std::tuple{s1, Palette::Cream(), Palette::Khaki()},
                                      std::tuple{s2, Palette::GoldLight(), Palette::Orange()}}) {
        c.Shadow(shape, {6, 10}, 10, Palette::Shadow(0.85f));
        c.Fill(Grown(shape, 6), Palette::Ink());
        c.Fill(shape, Linear({0, at.y}, top, {0, at.y + 7 * cell}, bottom));
        c.Bevel(shape, 5, 0.5f);
        c.Gloss(shape, 0.15f);
    }
    Shape sub = PixelFont::TextCentred("MISSION BASED COMBAT", {m.x, h * 0.72f}, 4.5f);
    c.Fill(Grown(sub, 1.5f), Color{0, 0, 0, 0.6f});
    c.Fill(sub, Palette::KhakiLight());
}

// Works from the far distance forwards. The sand is filled after the mesas and the base and hides
// their lower edges, so those may dip below the ground line.
void MenuBackground(Canvas& c, Rng& rng) {
    float w = float(c.Width()), h = float(c.Height());
    Shape all = RectShape(-2, -2, w + 2, h + 2);
    c.Fill(
        all,
        Linear({0, 0}, {0, h * 0.72f},
               Stops{{0, Hex(0x1c2430)}, {0.45f, Hex(0x5a4a4a)}, {0.8f, Hex(0xc8703a)}, {1, Hex(0xf0b060)}}));
    // Sun and haze.
    Vec2 sun{w * 0.68f, h * 0.66f};
    // The glow's alpha falls to 0 exactly at the circle's radius, so no rim is visible.
    c.Fill(Circle(sun, h * 0.6f),
           Radial(sun, h * 0.6f, Stops{{0, Hex(0xffd890, 0.5f)}, {1, Hex(0xffd890, 0)}}));
    c.Fill(Circle(sun, h * 0.07f), Hex(0xffe6b0));
    // Distant mesas.
    std::vector<Vec2> mesa{{-2, h * 0.75f}};
    for (int i = 0; i <= 20; ++i) {
        float x = w * i / 20.0f;
        float k = Noise::Fbm(i * 0.7f, 3, 64, 3, 5);
        // Points 3, 10 and 17 are lifted by a further 6% of the height, which makes a few peaks
        // stand out from the noise.
        mesa.push_back({x, h * (0.62f + 0.08f * k) + (i % 7 == 3 ? -h * 0.06f : 0)});
    }
    mesa.push_back({w + 2, h * 0.75f});
    c.Fill(Polygon(mesa), Hex(0x6a4a44, 0.85f));
    // The base: hangars, tents, a watchtower and a fence, all in silhouette.
    Color sil = Hex(0x1e1a18);
    float groundY = h * 0.74f;
    std::vector<Shape> base;
    // Cutting an ellipse at the ground line leaves its upper half, a rounded hangar. The extra
    // pixel sinks it into the sand and avoids a gap.
    base.push_back(
        Intersect(Ellipse({w * 0.2f, groundY}, {w * 0.12f, h * 0.13f}), RectShape(0, 0, w, groundY + 1)));
    base.push_back(
        Intersect(Ellipse({w * 0.36f, groundY}, {w * 0.08f, h * 0.09f}), RectShape(0, 0, w, groundY + 1)));
    for (float x : {0.52f, 0.58f, 0.9f}) {
        base.push_back(
            Polygon({{w * x - 40, groundY + 1}, {w * x, groundY - 46}, {w * x + 40, groundY + 1}}));
    }
    // Positions across scale with the width, but the tower, tents and fence have fixed pixel
    // heights, so they look smaller on a larger canvas.
    float tx = w * 0.8f;
    base.push_back(RectShape(tx - 34, groundY - 170, tx + 34, groundY - 130, 2));
    base.push_back(Polygon({{tx - 44, groundY - 170}, {tx, groundY - 200}, {tx + 44, groundY - 170}}));
    base.push_back(Capsule({tx - 26, groundY - 130}, {tx - 36, groundY}, 4));
    base.push_back(Capsule({tx + 26, groundY - 130}, {tx + 36, groundY}, 4));
    base.push_back(Capsule({tx - 30, groundY - 70}, {tx + 30, groundY - 100}, 2.5f));
    base.push_back(Capsule({tx + 30, groundY - 70}, {tx - 30, groundY - 100}, 2.5f));
    base.push_back(Capsule({tx, groundY - 200}, {tx, groundY - 230}, 2));
    // Posts every 64 pixels from the left edge; the two thin capsules after the loop are the
    // wires, running the full width.
    for (float x = 0; x < w; x += 64) {
        base.push_back(Capsule({x, groundY + 2}, {x, groundY - 34}, 2.5f));
    }
    base.push_back(Capsule({0, groundY - 28}, {w, groundY - 28}, 1));
    base.push_back(Capsule({0, groundY - 16}, {w, groundY - 16}, 1));
    c.Fill(Union(base), sil);
    // A lit window in the tower.
    c.Fill(RectShape(tx - 22, groundY - 162, tx + 22, groundY - 142, 2), Hex(0xf2c23a, 0.85f));
    // Foreground sand with tracks.
    Shape ground = RectShape(-2, groundY, w + 2, h + 2);
    // The one draw from the generator in this painter: it varies the sand's grain and nothing
    // else.
    uint32_t seed = rng.Next();
    c.Fill(ground, Grain(Linear({0, groundY}, Hex(0x4a3424), {0, h}, Hex(0x1a120c)), 0.15f, 6, seed));
    // Each track widens from 6 pixels at the horizon to 60 at the bottom and moves outwards for
    // perspective. With w = 1000 the left one runs from x = 460 down to 60, the right one from 540
    // to 940.
    for (float k : {-0.2f, 0.2f}) {
        c.Fill(Polygon({{w * (0.5f + k * 0.2f), groundY},
                        {w * (0.5f + k * 0.2f) + 6, groundY},
                        {w * (0.5f + k * 2.2f) + 60, h + 2},
                        {w * (0.5f + k * 2.2f), h + 2}}),
               Color{0, 0, 0, 0.25f});
    }
    // Vignette keeps the eye on the menu in the middle.
    c.Fill(all,
           Radial(c.Centre(), Length(c.Centre()),
                  Stops{{0, Color{0, 0, 0, 0}}, {0.6f, Color{0, 0, 0, 0.1f}}, {1, Color{0, 0, 0, 0.65f}}}));
}

// An olive plate with a gold scope ring and a red aim point; "30" joins it where it can be read.
void AppIcon(Canvas& c, Rng&) {
    // Measures are fractions of the width so that one routine serves all sizes. Thin parts have a
    // floor of 1 pixel: at 16 pixels the bevel would be 0.48 and could fade out.
    const float w = float(c.Width());
    const Vec2 m = c.Centre();
    PlateStyle style = ArtKit::OliveStyle();
    style.shadowOffset = w * 0.02f;
    style.shadowBlur = w * 0.03f;
    style.bevel = std::max(1.0f, w * 0.03f);
    style.rimWidth = std::max(1.0f, w * 0.015f);
    ArtKit::Plate(c, RectShape(w * 0.04f, w * 0.04f, w * 0.96f, w * 0.94f, w * 0.2f), style);
    const Vec2 aim{m.x, m.y - w * 0.02f};
    const float radius = w * 0.3f;
    const float line = std::max(1.0f, w * 0.055f);
    Shape sight = Ring(aim, radius, line);
    for (Vec2 dir : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        // The hairs cross the ring, from 0.45 to 1.25 of its radius, and leave the centre clear
        // for the red dot. At 256 pixels the radius is 76.8, so they run from about 35 to 96.
        const Vec2 inner{aim.x + dir.x * radius * 0.45f, aim.y + dir.y * radius * 0.45f};
        const Vec2 outer{aim.x + dir.x * radius * 1.25f, aim.y + dir.y * radius * 1.25f};
        sight = Union(sight, Capsule(inner, outer, line * 0.5f));
    }
    ArtKit::Plate(c, sight, ArtKit::GoldStyle());
    c.Fill(Circle(aim, std::max(1.0f, w * 0.06f)), Palette::Red());
    // Leaves the number off the 16 and 32 icons, where a font pixel would be about one screen
    // pixel or less; at 48 it is about 1.5.
    if (w >= 48) {
        const Shape number = PixelFont::TextCentred("30", {w * 0.7f, w * 0.8f}, w * 0.032f, 0.2f);
        c.Fill(Grown(number, w * 0.02f), Palette::Ink());
        c.Fill(number, Palette::Orange());
    }
}

} // namespace

// The size appears only in the sprite's name; AppIcon reads the real size from the canvas it is
// given.
void AddScreenArt(MakerTable& t) {
    for (int size : {16, 32, 48, 64, 128, 256}) {
        t.sprites["Graphics/App/Icon" + std::to_string(size)] = AppIcon;
    }
    t.sprites["Graphics/UI/Splash/Title"] = Title;
    t.sprites["Graphics/UI/Menu/Background"] = MenuBackground;
}

} // namespace s30::assetgen
