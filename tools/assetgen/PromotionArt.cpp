// App icons and promotion cards of four made-up games: Iron Column (tanks), Hawk Strike (jets),
// Ridge Sniper (sniping) and Dune Convoy (desert trucks). Each game has one scene painted at any
// size; icons clip it to a rounded square, cards add the title in the pixel font.
#include "ArtKit.h"
#include "PixelFont.h"

#include <array>

namespace s30::assetgen {

namespace {

// The position in Games() is the game's identity: Scene picks the hero by that index and Ground
// tests it for clouds and dunes. Sky stops run from 0 at the top to 1 at the bottom. The title
// needs a space, because Card breaks it into two lines there.
struct Game {
    const char* title;
    const char* tagline;
    Stops sky;
    Color ground;
    Color accent;
};

// Built on the first call and shared afterwards. Reordering the rows would pair a title and sky
// with another game's hero, since Scene's switch uses the same numbers: 0 tank, 1 jet, 2 ridge, 3
// truck.
const std::array<Game, 4>& Games() {
    static const std::array<Game, 4> games{{
        {"IRON COLUMN", "COMMAND THE ARMOUR",
         Stops{{0, Hex(0x3a2a3c)}, {0.55f, Hex(0xd86a2a)}, {1, Hex(0xf6c26a)}}, Hex(0x3a3222),
         Palette::Orange()},
        {"HAWK STRIKE", "RULE THE SKIES",
         Stops{{0, Hex(0x1c3a6a)}, {0.6f, Hex(0x5a8ac8)}, {1, Hex(0xcfe2f0)}}, Hex(0xe8eef2), Hex(0x8ad0ff)},
        {"RIDGE SNIPER", "ONE SHOT. ONE HILL.",
         Stops{{0, Hex(0x0c1a1c)}, {0.6f, Hex(0x1f4a46)}, {1, Hex(0x6a9a7a)}}, Hex(0x14201a),
         Palette::Green()},
        {"DUNE CONVOY", "DRIVE THE DESERT",
         Stops{{0, Hex(0x6a4a7a)}, {0.5f, Hex(0xe8875a)}, {1, Hex(0xfad89a)}}, Hex(0xc8944a),
         Palette::Gold()},
    }};
    return games;
}

// Maps design units (the hero drawn in a 100x100 box) into the canvas.
struct Frame {
    Vec2 origin;
    float unit;
    // Subtracting two mapped points cancels the origin and leaves a scaled offset: f(0, 2) - f(0,
    // 0) is {0, 2 * unit}. The shadows below get their offsets this way.
    Vec2 operator()(float x, float y) const { return origin + Vec2{x, y} * unit; }
};

void Sky(Canvas& c, const Game& g) {
    // Overhangs the canvas by 2 pixels on each side, so the shape's own edge never shows in the
    // picture.
    Shape all = RectShape(-2, -2, c.Width() + 2.0f, c.Height() + 2.0f);
    c.Fill(all, Linear({0, 0}, {0, float(c.Height())}, g.sky));
}

// The y axis points down, so the tracks at 62 to 84 lie below the turret at 30 to 48. The barrel
// runs to x = 118, past the 100-unit box, so the frame needs spare room on its right.
void Tank(Canvas& c, Frame f, Rng&) {
    Color body = Hex(0x2a2f1c), light = Hex(0x55603a);
    Shape tracks = RectShape(f(4, 62).x, f(4, 62).y, f(96, 84).x, f(96, 84).y, 11 * f.unit);
    Shape hull = Polygon({f(2, 62), f(12, 48), f(84, 48), f(98, 62)}, f.unit);
    Shape turret = Polygon({f(30, 48), f(36, 32), f(66, 30), f(74, 48)}, 2 * f.unit);
    Shape barrel = RectShape(f(70, 35).x, f(70, 35).y, f(118, 40).x, f(118, 40).y, f.unit);
    // Joined into one shape so that the tank casts a single shadow and one gradient runs over all
    // its parts, with no seams where they overlap.
    Shape tank = Union({tracks, hull, turret, barrel});
    c.Shadow(tank, f(0, 2) - f(0, 0), 4 * f.unit, Palette::Shadow(0.6f));
    c.Fill(tank, Linear(f(0, 30), light, f(0, 84), body));
    c.Bevel(Union({hull, turret}), 2 * f.unit, 0.4f);
    // Six wheels spaced 14.4 units apart, with centres from x = 14 to 14 + 5 * 14.4 = 86, which
    // keeps them within the tracks (4 to 96).
    for (int i = 0; i < 6; ++i) {
        Vec2 w = f(14 + i * 14.4f, 73);
        c.Fill(Circle(w, 6 * f.unit), Hex(0x1a1d12));
        c.Fill(Circle(w, 3 * f.unit), Hex(0x6a7050));
    }
    c.Fill(Star(f(50, 40), 5 * f.unit, 2.2f * f.unit, 5, 0), Palette::Cream());
}

// The outline is drawn nose up and mirrored about x = 50, then tilted as a whole. An edit to one
// wing needs its twin: (96, 58) pairs with (4, 58).
void Jet(Canvas& c, Frame f, Rng&) {
    // Seen from above, climbing to the upper right.
    Shape jet =
        Polygon({f(50, 0), f(56, 26), f(96, 58), f(96, 66), f(57, 56), f(55, 80), f(70, 92), f(70, 97),
                 f(50, 92), f(30, 97), f(30, 92), f(45, 80), f(43, 56), f(4, 66), f(4, 58), f(44, 26)},
                0.8f * f.unit);
    Vec2 centre = f(50, 50);
    Shape turned = Turned(jet, centre, 0.55f);
    c.Shadow(turned, f(6, 10) - f(0, 0), 5 * f.unit, Color{0.05f, 0.1f, 0.2f, 0.45f});
    c.Fill(turned, Linear(f(0, 0), Hex(0x9aa6ae), f(0, 100), Hex(0x4a555c)));
    c.Bevel(turned, 2.5f * f.unit, 0.5f);
    // The canopy is turned by the same angle about the same centre as the body; with any other
    // pivot or angle it would slide off the nose.
    c.Fill(Turned(Ellipse(f(50, 30), Vec2{3.2f, 8} * f.unit), centre, 0.55f), Hex(0xf2c23a));
}

// The land and the moon are sized from the canvas, so they span it at any shape, while the reticle
// follows the frame like the other heroes.
void Ridge(Canvas& c, Frame f, Rng& rng) {
    float w = float(c.Width()), h = float(c.Height());
    c.Fill(Circle({w * 0.72f, h * 0.25f}, h * 0.12f), Hex(0xe8f0d8, 0.9f));
    // Both outlines start and end at the bottom, 2 pixels beyond the sides, so the closing edge
    // runs along the canvas's lower border and the slanted ends stay out of sight.
    std::vector<Vec2> far{{-2, h}}, near{{-2, h}};
    for (int i = 0; i <= 12; ++i) {
        float x = w * i / 12.0f;
        // The sine gives broad hills and the random part roughens them. The far crest stays within
        // 0.55 ± 0.16 of the height and the near one within 0.72 ± 0.11, so the darker near ridge,
        // filled second, sits lower on the whole.
        far.push_back({x, h * (0.55f + 0.12f * std::sin(i * 1.3f) + rng.Range(-0.04f, 0.04f))});
        near.push_back({x, h * (0.72f + 0.08f * std::sin(i * 0.8f + 2) + rng.Range(-0.03f, 0.03f))});
    }
    far.push_back({w + 2, h});
    near.push_back({w + 2, h});
    c.Fill(Polygon(far), Hex(0x1c3430));
    c.Fill(Polygon(near), Hex(0x0e1a16));
    // The reticle over the ridge.
    Vec2 m = f(50, 50);
    float r = 38 * f.unit;
    // Each hair stops at a fifth of the radius, leaving the middle open for the red dot: with r =
    // 38 units the gap is 7.6 units on each side.
    Shape reticle = Union({Ring(m, r, 3 * f.unit), Capsule(m - Vec2{r, 0}, m - Vec2{r * 0.2f, 0}, f.unit),
                           Capsule(m + Vec2{r * 0.2f, 0}, m + Vec2{r, 0}, f.unit),
                           Capsule(m - Vec2{0, r}, m - Vec2{0, r * 0.2f}, f.unit),
                           Capsule(m + Vec2{0, r * 0.2f}, m + Vec2{0, r}, f.unit)});
    // The grown copy goes down first and shows as a dark rim one unit wide, which keeps the pale
    // reticle readable against the sky.
    c.Fill(Grown(reticle, f.unit), Color{0, 0, 0, 0.5f});
    c.Fill(reticle, Hex(0xdff0d0));
    c.Fill(Circle(m, 2.5f * f.unit), Palette::Red());
}

// The chassis spans the 2-unit gap between box and cab (x 62 to 64) and overlaps the foot of both,
// so the union is one connected silhouette.
void Truck(Canvas& c, Frame f, Rng&) {
    Shape box = RectShape(f(2, 24).x, f(2, 24).y, f(62, 70).x, f(62, 70).y, 2 * f.unit);
    Shape cab = Polygon({f(64, 70), f(64, 30), f(84, 30), f(98, 50), f(98, 70)}, 2 * f.unit);
    Shape chassis = RectShape(f(0, 66).x, f(0, 66).y, f(100, 76).x, f(100, 76).y, f.unit);
    Shape truck = Union({box, cab, chassis});
    c.Shadow(truck, f(0, 3) - f(0, 0), 4 * f.unit, Palette::Shadow(0.5f));
    c.Fill(truck, Linear(f(0, 24), Hex(0x8a7a4a), f(0, 76), Hex(0x4a3e22)));
    c.Bevel(Union(box, cab), 2 * f.unit, 0.45f);
    c.Fill(Polygon({f(70, 35), f(82, 35), f(92, 50), f(70, 50)}, f.unit), Hex(0x9ad0e8));
    for (float x : {16.0f, 34.0f, 84.0f}) {
        c.Fill(Circle(f(x, 78), 9 * f.unit), Hex(0x18160e));
        c.Fill(Circle(f(x, 78), 4 * f.unit), Hex(0x8a8470));
    }
    // Six dark slats at x = 8, 18 and so on to 58. The last ends at 60, still inside the box,
    // whose side is at 62.
    for (float x = 8; x < 60; x += 10) {
        c.Fill(RectShape(f(x, 28).x, f(x, 28).y, f(x + 2, 66).x, f(x + 2, 66).y), Color{0, 0, 0, 0.18f});
    }
}

// Runs before the hero, which therefore stands in front of the dunes or clouds. The index also
// shifts the sine, so the tank's and the truck's dunes differ.
void Ground(Canvas& c, const Game& g, int game, Rng& rng) {
    float w = float(c.Width()), h = float(c.Height());
    if (game == 1) {
        // Clouds below the jet.
        for (int i = 0; i < 9; ++i) {
            Vec2 p{w * rng.Range(-0.1f, 1.1f), h * rng.Range(0.78f, 1.0f)};
            c.Fill(Circle(p, h * rng.Range(0.1f, 0.2f)), WithAlpha(g.ground, 0.85f));
        }
        return;
    }
    if (game == 2) {
        return; // the ridge draws its own land
    }
    std::vector<Vec2> dune{{-2, h}};
    for (int i = 0; i <= 16; ++i) {
        // The crest lies between 0.76 and 0.84 of the height. The gradient below starts at 0.75,
        // just above the highest crest.
        dune.push_back({w * i / 16.0f, h * (0.8f + 0.04f * std::sin(i * 0.9f + game))});
    }
    dune.push_back({w + 2, h});
    Shape land = Polygon(dune);
    c.Fill(land, Linear({0, h * 0.75f}, Lighter(g.ground, 0.15f), {0, h}, Darker(g.ground, 0.3f)));
}

// Paints back to front: sky, haze, ground, hero, dust. The steps share one Rng, so an extra random
// draw in one changes the look of those after it.
void Scene(Canvas& c, int game, Rng& rng) {
    const Game& g = Games()[size_t(game)];
    Sky(c, g);
    float w = float(c.Width()), h = float(c.Height());
    bool wide = w > h * 1.3f;
    // Icons centre the hero; cards put it on the right, leaving room for the title.
    float unit = (wide ? h * 0.62f : h * 0.7f) / 100;
    // On a 100x100 icon the unit is 0.7 and the hero starts at (15, 12), centred across. On a
    // 400x200 card the unit is 1.24 and it starts at (248, 40), right of the title.
    Vec2 origin = wide ? Vec2{w * 0.62f, h * 0.2f} : Vec2{(w - 100 * unit) / 2, h * 0.12f};
    Frame f{origin, unit};
    // A low sun haze behind the hero.
    c.Fill(Circle(f(50, 50), 70 * unit),
           Radial(f(50, 50), 70 * unit, Stops{{0, WithAlpha(g.accent, 0.35f)}, {1, WithAlpha(g.accent, 0)}}));
    Ground(c, g, game, rng);
    switch (game) {
    case 0:
        Tank(c, f, rng);
        break;
    case 1:
        Jet(c, f, rng);
        break;
    case 2:
        Ridge(c, f, rng);
        break;
    default:
        Truck(c, f, rng);
        break;
    }
    if (game == 0 || game == 3) {
        // Dust kicked up behind the vehicle.
        for (int i = 0; i < 14; ++i) {
            // The puffs centre on x = -30 to 10 units, around the vehicle's left end, and lie over
            // it because they are painted last.
            Vec2 p = f(rng.Range(-30, 10), rng.Range(55, 85));
            c.Fill(Circle(p, rng.Range(5, 12) * unit), Color{0.85f, 0.7f, 0.5f, 0.18f});
        }
    }
}

// Holds a reference, so the canvas must outlive the paint; Icon and Card keep their scene in a
// local until the fill is done. Points beyond the border take the nearest edge pixel.
Paint FromCanvas(const Canvas& src) {
    return [&src](Vec2 p) {
        int x = std::clamp(int(p.x), 0, src.Width() - 1), y = std::clamp(int(p.y), 0, src.Height() - 1);
        return src.Get(x, y);
    };
}

// The scene is painted on a canvas of its own and then used as the tile's paint, which is how the
// rounded corners clip it. Measures come from the width alone, so the layout expects a square
// canvas.
void Icon(Canvas& c, int game, Rng& rng, bool promo) {
    Canvas scene(c.Width(), c.Height());
    Scene(scene, game, rng);
    float w = float(c.Width());
    float margin = w * 0.04f;
    Shape tile = RectShape(margin, margin, w - margin, w - margin - 2, w * 0.2f);
    c.Shadow(tile, {0, w * 0.015f}, w * 0.03f, Palette::Shadow(0.6f));
    c.Fill(tile, FromCanvas(scene));
    c.Gloss(tile, 0.15f);
    c.Bevel(tile, w * 0.03f, 0.35f);
    if (promo) {
        c.Stroke(Grown(tile, -w * 0.015f), w * 0.035f, Palette::Gold());
        // At 200 pixels the tile shrinks by 3 and the band is 7 wide, so it reaches from 6.5
        // pixels inside the tile's edge to 0.5 outside, covering that edge.
        c.Bevel(Outline(Grown(tile, -w * 0.015f), w * 0.035f), 2, 0.5f);
        // NEW ribbon across the top right corner, running down-right through `p`.
        Vec2 p{w * 0.72f, w * 0.28f};
        Shape ribbon =
            Intersect(Turned(RectShape(p.x - w, p.y - w * 0.08f, p.x + w, p.y + w * 0.08f), p, pi / 4), tile);
        c.Shadow(ribbon, {0, 2}, 3, Palette::Shadow(0.5f));
        c.Fill(ribbon, Linear({0, 0}, Palette::Red(), {0, w * 0.6f}, Palette::RedDark()));
        c.Bevel(ribbon, 2, 0.4f);
        // Shares the ribbon's pivot and angle to stay in line with it. Seven rows of 0.018w make
        // 0.126w, which fits the ribbon's 0.16w.
        c.Fill(Turned(PixelFont::TextCentred("NEW", p, w * 0.018f), p, pi / 4), Palette::Cream());
    } else {
        c.Stroke(Grown(tile, -1), 2, Color{0, 0, 0, 0.6f});
    }
}

void Card(Canvas& c, int game, Rng& rng) {
    const Game& g = Games()[size_t(game)];
    Canvas scene(c.Width(), c.Height());
    Scene(scene, game, rng);
    float w = float(c.Width()), h = float(c.Height());
    Shape card = RectShape(3, 3, w - 3, h - 5, 16);
    c.Shadow(card, {0, 3}, 5, Palette::Shadow(0.6f));
    c.Fill(card, FromCanvas(scene));
    // Darken the left side so the title reads.
    c.Fill(card,
           Linear({0, 0}, {w * 0.7f, 0},
                  Stops{{0, Color{0, 0, 0, 0.55f}}, {0.6f, Color{0, 0, 0, 0.3f}}, {1, Color{0, 0, 0, 0}}}));
    std::string title = g.title;
    size_t space = title.find(' ');
    // Relies on the space being there: without one, npos + 1 wraps to 0 and both lines would hold
    // the whole title.
    std::string line1 = title.substr(0, space), line2 = title.substr(space + 1);
    // Six columns per letter, five drawn and one blank, must fit 55% of the width. With 6 letters
    // and w = 400 that gives 220 / 36 = 6.1; at w = 512 the cap of 7 applies.
    float cell = std::min(7.0f, (w * 0.55f) / (std::max(line1.size(), line2.size()) * 6.0f));
    Vec2 at{26, 34};
    for (const std::string& line : {line1, line2}) {
        Shape text = PixelFont::Text(line, at, cell, 0.18f);
        c.Shadow(text, {2, 4}, 4, Palette::Shadow(0.8f));
        c.Fill(Grown(text, 2.5f), Palette::Ink());
        c.Fill(text, Linear({0, at.y}, Palette::GoldLight(), {0, at.y + 7 * cell}, Palette::Orange()));
        c.Bevel(text, 2, 0.45f);
        // Seven rows of letter plus a gap of 1.5. After the loop `at.y` marks where the tagline
        // goes, so that must be placed afterwards.
        at.y += 8.5f * cell;
    }
    Shape tagline = PixelFont::Text(g.tagline, {28, at.y + 6}, 2);
    c.Fill(Grown(tagline, 1), Color{0, 0, 0, 0.6f});
    c.Fill(tagline, Palette::Cream());
    // A "PLAY FREE" call to action.
    Shape button = RectShape(26, h - 64, 186, h - 22, 12);
    ArtKit::Plate(c, button, ArtKit::OrangeStyle());
    ArtKit::Glyph(c, PixelFont::TextCentred("PLAY FREE", {106, h - 44}, 2.6f));
    // The border comes last so that the scene, the darkening and the text cannot cover it.
    c.Stroke(Grown(card, -1), 2, Color{0, 0, 0, 0.7f});
    c.Bevel(card, 3, 0.3f);
}

} // namespace

// Only registers makers; nothing is painted until one is called. Names count from 1 while games
// count from 0, and `i` is captured by value because the stored lambdas outlive the loop.
void AddPromotionArt(MakerTable& t) {
    for (int i = 0; i < 4; ++i) {
        std::string n = std::to_string(i + 1);
        t.sprites["Graphics/GamesPromotion/Icons/Icon" + n] = [i](Canvas& c, Rng& rng) {
            Icon(c, i, rng, false);
        };
        t.sprites["Graphics/GamesPromotion/Ads/Ad" + n] = [i](Canvas& c, Rng& rng) { Card(c, i, rng); };
        t.sprites["Graphics/Icon" + n] = [i](Canvas& c, Rng& rng) { Icon(c, i, rng, true); };
    }
}

} // namespace s30::assetgen
