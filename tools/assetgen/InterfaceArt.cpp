// Menu interface pieces: buttons, panels, empty and locked stars, level-button overlays, balance
// icons, the progress bar and the flat white square.
#include "ArtKit.h"

namespace s30::assetgen {

namespace {

// The three states in which each button style is drawn; AddInterfaceArt registers one sprite for
// each.
enum class Look { Normal, Pressed, Greyed };

// The style is taken by value, so the changes made for one state do not leak into the sprites of
// the others. They must be made before Plate is called, which draws from the changed style.
void DrawButton(Canvas& c, PlateStyle style, Look look) {
    float margin = 5;
    float radius = c.Height() * 0.28f;
    float sink = look == Look::Pressed ? 2.5f : 0;
    // For a height of 100 the plate runs from y = 4 to 93, and pressed from 6.5 to 95.5. The
    // larger space below is for the shadow; sinking moves the plate without resizing it.
    Shape plate =
        RectShape(margin, margin - 1 + sink, c.Width() - margin, c.Height() - margin - 2 + sink, radius);
    if (look == Look::Pressed) {
        style.top = Darker(style.top, 0.22f);
        style.bottom = Darker(style.bottom, 0.12f);
        // The smaller and tighter shadow goes with the lower position: the plate seems closer to
        // the ground.
        style.shadowOffset = 1;
        style.shadowBlur = 3;
        style.gloss = 0.06f;
        style.bevelStrength = 0.25f;
    } else if (look == Look::Greyed) {
        // Greyed mixes 85 per cent toward a grey of the same brightness, so a trace of the style's
        // own hue remains.
        style.top = Greyed(Darker(style.top, 0.1f), 0.85f);
        style.bottom = Greyed(style.bottom, 0.85f);
        style.rim = Greyed(style.rim, 0.8f);
        style.gloss = 0.08f;
        style.bevelStrength = 0.25f;
    }
    ArtKit::Plate(c, plate, style);
    if (look == Look::Pressed) {
        // Shrinking by the rim's width keeps the shadow on the face and off the rim.
        c.InnerShadow(Grown(plate, -style.rimWidth), 6, 0.35f);
    }
    // A thin inset line under the rim gives the stamped-plate look of equipment labels.
    Shape inset = Outline(Grown(plate, -style.rimWidth - 4), 1.2f);
    c.Fill(inset, Color{1, 1, 1, look == Look::Greyed ? 0.06f : 0.12f});
}

void DrawPanelBackground(Canvas& c, Rng& rng) {
    Shape panel = RectShape(2, 2, c.Width() - 2, c.Height() - 2, 18);
    // Takes one number from the shared random source and hands it to the grain as its seed. The
    // other makers here draw none, so only the panel's grain depends on it.
    uint32_t seed = rng.Next();
    Vec2 m = c.Centre();
    // Length(m) is the distance from the centre to a corner. The gradient reaches 1.1 times as
    // far, so the corners come close to the darkest stop without reaching it.
    Paint base =
        Radial(m, Length(m) * 1.1f, Stops{{0, Hex(0x3c454b)}, {0.6f, Hex(0x2b3237)}, {1, Hex(0x171b1e)}});
    c.Fill(panel, Grain(base, 0.07f, 3, seed));
    // Faint diagonal tread lines.
    for (int i = -c.Height(); i < c.Width(); i += 14) {
        // Each line climbs to the right by the full height. The loop therefore starts at minus the
        // height: that line meets the top at x = 0, and the ones after it fill the lower left
        // part.
        Shape line = Capsule({float(i), float(c.Height())}, {float(i + c.Height()), 0}, 1.5f);
        c.Fill(Intersect(line, panel), Color{1, 1, 1, 0.025f});
    }
    c.InnerShadow(panel, 14, 0.45f);
    c.Bevel(panel, 3, 0.35f);
}

void DrawPanelFrame(Canvas& c) {
    Shape outer = RectShape(4, 4, c.Width() - 4, c.Height() - 4, 18);
    Shape band = Subtract(outer, Grown(outer, -12));
    c.Shadow(band, {0, 3}, 6, Palette::Shadow(0.5f));
    c.Fill(band, Hex(0x3a3320));
    // Leaves 2 of the band's 12 pixels uncovered on either side, so the dark fill below shows as a
    // border along both edges.
    Shape inner = Subtract(Grown(outer, -2), Grown(outer, -10));
    c.Fill(inner, Linear({0, 0}, Palette::KhakiLight(), {0, float(c.Height())}, Palette::SandDark()));
    c.Bevel(inner, 3, 0.5f);
    // Corner brackets with rivets.
    float w = float(c.Width()), h = float(c.Height());
    for (int corner = 0; corner < 4; ++corner) {
        // Corners count from top left, top right, bottom left to bottom right. The signs point
        // from the corner toward the middle, so the same offsets serve all four.
        float sx = corner % 2 == 0 ? 1.0f : -1.0f, sy = corner < 2 ? 1.0f : -1.0f;
        Vec2 o{corner % 2 == 0 ? 4.0f : w - 4, corner < 2 ? 4.0f : h - 4};
        // Where a sign is negative the second edge comes before the first, so min and max put them
        // in order. At the right side the pair w - 4 and w - 68 becomes a box from w - 68 to w -
        // 4.
        Shape bracket = Union(RectShape(std::min(o.x, o.x + sx * 64), std::min(o.y, o.y + sy * 20),
                                        std::max(o.x, o.x + sx * 64), std::max(o.y, o.y + sy * 20), 6),
                              RectShape(std::min(o.x, o.x + sx * 20), std::min(o.y, o.y + sy * 64),
                                        std::max(o.x, o.x + sx * 20), std::max(o.y, o.y + sy * 64), 6));
        ArtKit::Plate(c, bracket, {Hex(0x6a747b), Hex(0x2c3236), Hex(0x101315), 2, 4, 3, 0.5f, 0.1f, 1.5f});
        // One rivet sits at the elbow and one near the end of each arm, placed on the middle line
        // of arms 20 pixels wide.
        for (Vec2 rivet : {Vec2{o.x + sx * 10, o.y + sy * 10}, Vec2{o.x + sx * 44, o.y + sy * 10},
                           Vec2{o.x + sx * 10, o.y + sy * 44}}) {
            Shape r = Circle(rivet, 3.5f);
            c.Fill(r, Radial(rivet - Vec2{1, 1}, 4, Stops{{0, Hex(0xc8ced2)}, {1, Hex(0x3a4045)}}));
        }
    }
}

Shape Padlock(Vec2 centre, float size) {
    Shape body = RoundBox(centre + Vec2{0, size * 0.2f}, {size * 0.5f, size * 0.38f}, size * 0.1f);
    // Keeps the ring only above the centre line. The body's top is at -0.18 size and the ring's
    // centre at -0.15 size, so what shows above the body is the upper arch.
    Shape shackle = Intersect(Ring(centre + Vec2{0, -size * 0.15f}, size * 0.3f, size * 0.14f),
                              RectShape(centre.x - size, centre.y - size, centre.x + size, centre.y));
    Shape legs = Union(RectShape(centre.x - size * 0.37f, centre.y - size * 0.16f, centre.x - size * 0.23f,
                                 centre.y + size * 0.05f),
                       RectShape(centre.x + size * 0.23f, centre.y - size * 0.16f, centre.x + size * 0.37f,
                                 centre.y + size * 0.05f));
    return Union({body, shackle, legs});
}

void DrawPadlock(Canvas& c, Vec2 centre, float size) {
    Shape lock = Padlock(centre, size);
    c.Shadow(lock, {0, size * 0.06f}, size * 0.12f, Palette::Shadow(0.7f));
    c.Fill(lock, Hex(0x2a2108));
    // The dark rim is a twentieth of the size but at least 1 pixel: 2 for a size of 40, and 1
    // instead of 0.5 for a size of 10.
    Shape inner = Grown(lock, -std::max(1.0f, size * 0.05f));
    c.Fill(inner, Linear({0, centre.y - size * 0.5f}, Palette::GoldLight(), {0, centre.y + size * 0.6f},
                         Palette::GoldDark()));
    c.Bevel(inner, size * 0.08f, 0.45f);
    Vec2 hole = centre + Vec2{0, size * 0.15f};
    c.Fill(Union(Circle(hole, size * 0.08f),
                 RectShape(hole.x - size * 0.035f, hole.y, hole.x + size * 0.035f, hole.y + size * 0.2f)),
           Hex(0x3a2a08));
}

void DrawEmptyStar(Canvas& c, bool locked) {
    // A five-pointed star standing on two points reaches less far below its centre than above, so
    // it is moved down a little to look centred.
    Vec2 centre = c.Centre() + Vec2{0, 2};
    float outer = c.Width() / 2.0f - 4;
    Shape star = Star(centre, outer, outer * 0.48f, 5, 0, outer * 0.08f);
    c.Fill(Grown(star, 1), Color{1, 1, 1, 0.18f});
    c.Fill(star, Linear({0, centre.y - outer}, Hex(0x1c2124), {0, centre.y + outer}, Hex(0x394046)));
    c.InnerShadow(star, outer * 0.25f, 0.6f);
    if (locked) {
        DrawPadlock(c, centre + Vec2{0, outer * 0.05f}, outer * 0.75f);
    }
}

void DrawLevelButton(Canvas& c) {
    // DrawLevelLock uses the same rectangle and corner radius, so that its dark cover fits over
    // this plate; change both together.
    Shape plate = RectShape(8, 7, c.Width() - 8, c.Height() - 10, 18);
    ArtKit::Plate(c, plate, ArtKit::OliveStyle());
    Shape inset = Grown(plate, -10);
    c.Fill(inset, Color{0, 0, 0, 0.12f});
    c.InnerShadow(inset, 6, 0.3f);
}

void DrawLevelLock(Canvas& c) {
    Shape plate = RectShape(8, 7, c.Width() - 8, c.Height() - 10, 18);
    c.Fill(plate, Color{0.07f, 0.08f, 0.09f, 0.78f});
    // Hazard stripes along the bottom edge.
    Shape strip = Intersect(plate, RectShape(0, c.Height() - 34.0f, float(c.Width()), c.Height() - 20.0f));
    // A stripe is 8 wide, followed by a gap of 8, and leans 14 to the right over a height of 14.
    // Starting at -20 lets the leaning stripes fill the strip from its left end; what sticks out
    // is cut off by the strip.
    for (int x = -20; x < c.Width() + 20; x += 16) {
        Shape stripe = Polygon({{float(x), c.Height() - 20.0f},
                                {x + 8.0f, c.Height() - 20.0f},
                                {x + 22.0f, c.Height() - 34.0f},
                                {x + 14.0f, c.Height() - 34.0f}});
        c.Fill(Intersect(stripe, strip), Color{0.95f, 0.7f, 0.15f, 0.85f});
    }
    c.Stroke(plate, 2, Color{0, 0, 0, 0.7f});
    DrawPadlock(c, c.Centre() + Vec2{0, -10}, c.Width() * 0.42f);
}

void DrawSelected(Canvas& c) {
    float w = float(c.Width()), h = float(c.Height());
    Shape frame = RectShape(3, 3, w - 3, h - 3, 20);
    Shape band = Subtract(frame, Grown(frame, -6));
    // Four boxes of 38 per cent leave the middle 24 per cent of each side open, so cutting the
    // band with them keeps only its corners.
    Shape corners = Union({RectShape(0, 0, w * 0.38f, h * 0.38f), RectShape(w * 0.62f, 0, w, h * 0.38f),
                           RectShape(0, h * 0.62f, w * 0.38f, h), RectShape(w * 0.62f, h * 0.62f, w, h)});
    Shape marks = Intersect(band, corners);
    c.Shadow(marks, {0, 0}, 8, WithAlpha(Palette::Gold(), 0.8f));
    c.Fill(marks, Hex(0x4a2e04));
    Shape inner = Grown(marks, -1.2f);
    c.Fill(inner, Linear({0, 0}, Palette::GoldLight(), {0, h}, Palette::Orange()));
}

void DrawGoldCoin(Canvas& c) {
    Vec2 m = c.Centre();
    float r = c.Width() / 2.0f - 4;
    Shape coin = Circle(m, r);
    ArtKit::Plate(
        c, coin,
        {Palette::GoldLight(), Palette::GoldDark(), Hex(0x5a3a06), 2, 3, r * 0.18f, 0.55f, 0.22f, 2});
    Shape groove = Ring(m, r * 0.72f, 1.6f);
    c.Fill(groove, Color{0.45f, 0.28f, 0.02f, 0.55f});
    Shape star = Star(m, r * 0.5f, r * 0.22f, 5, 0, 1);
    // The light copy lies 1 pixel lower and is then covered by the dark star, leaving a bright
    // lower edge that makes the star look stamped into the coin.
    c.Fill(Moved(star, {0, 1}), Color{1, 1, 0.8f, 0.5f});
    c.Fill(star, Hex(0xb67c12));
}

void DrawCash(Canvas& c) {
    float w = float(c.Width()), h = float(c.Height());
    // Counts down so that the rearmost note is painted first and the front one last. Higher notes
    // sit further up and to the right and are darkened by 0.15 for each step back.
    for (int i = 2; i >= 0; --i) {
        float dy = i * 5.0f, dx = i * 2.0f;
        Shape note = Turned(RectShape(6 + dx, h * 0.28f - dy + 6, w - 6 + dx, h * 0.78f - dy + 6, 4),
                            {w / 2, h / 2}, -0.12f);
        PlateStyle s{Hex(0x9fc27a), Hex(0x557a35), Hex(0x1e3410), 1.5f, 3, 3, 0.35f, 0.1f, 1.5f};
        if (i > 0) {
            s.top = Darker(s.top, 0.15f * i);
            s.bottom = Darker(s.bottom, 0.15f * i);
        }
        ArtKit::Plate(c, note, s);
        if (i == 0) {
            // The middle of the front note before turning: 0.53 h lies halfway between 0.28 h and
            // 0.78 h, with the same 6 added.
            Vec2 centre{w / 2 + 1, h * 0.53f + 6};
            c.Fill(Turned(Ring(centre, h * 0.13f, 2), centre, -0.12f), Hex(0x2a4a18));
            // Repeats the front note's rectangle and turns it by the same angle about the same
            // point, so that the inset line stays parallel to the note's edge. A change to the
            // note has to be made here as well.
            c.Fill(Turned(Outline(Grown(RectShape(6, h * 0.28f + 6, w - 6, h * 0.78f + 6, 4), -4), 1.2f),
                          {w / 2, h / 2}, -0.12f),
                   Color{0.1f, 0.2f, 0.05f, 0.5f});
        }
    }
}

void DrawProgressFrame(Canvas& c) {
    float w = float(c.Width()), h = float(c.Height());
    // The plate is h - 7 high and the corner radius is half of that, so the ends are full half
    // circles.
    Shape outer = RectShape(3, 3, w - 3, h - 4, (h - 7) / 2);
    ArtKit::Plate(c, outer, ArtKit::GunmetalStyle());
    Shape well = Grown(outer, -6);
    c.Fill(well, Hex(0x0d1012));
    c.InnerShadow(well, 6, 0.6f);
}

void DrawProgressFill(Canvas& c) {
    float w = float(c.Width()), h = float(c.Height());
    Shape bar = RectShape(1, 1, w - 1, h - 1, (h - 2) / 2);
    c.Fill(bar,
           Linear({0, 0}, {0, h},
                  Stops{{0, Palette::GoldLight()}, {0.45f, Palette::Gold()}, {1, Palette::OrangeDark()}}));
    // The stripes lean right by the full height, so the loop starts at -h to cover the left end.
    // Intersecting with the bar keeps them inside its round ends.
    for (float x = -h; x < w + h; x += 22) {
        Shape stripe = Polygon({{x, h}, {x + 10, h}, {x + 10 + h, 0}, {x + h, 0}});
        c.Fill(Intersect(stripe, bar), Color{1, 1, 1, 0.12f});
    }
    c.Bevel(bar, 4, 0.4f);
    c.Gloss(bar, 0.3f);
}

} // namespace

void AddInterfaceArt(MakerTable& t) {
    struct Size {
        const char* name;
        PlateStyle style;
    };
    for (const Size& size : {Size{"Small", ArtKit::OliveStyle()}, Size{"Medium", ArtKit::OliveStyle()},
                             Size{"Large", ArtKit::OrangeStyle()}}) {
        std::string base = std::string("Graphics/UI/Buttons/") + size.name;
        // A copy for the makers to capture by value: they run after this function has returned,
        // when the list of sizes is gone.
        PlateStyle style = size.style;
        t.sprites[base + "Normal"] = [style](Canvas& c, Rng&) { DrawButton(c, style, Look::Normal); };
        t.sprites[base + "Pressed"] = [style](Canvas& c, Rng&) { DrawButton(c, style, Look::Pressed); };
        t.sprites[base + "Greyed"] = [style](Canvas& c, Rng&) { DrawButton(c, style, Look::Greyed); };
    }
    // Filed without a wrapper because it takes the random source itself and so already has the
    // table's form.
    t.sprites["Graphics/UI/Panel/Background"] = DrawPanelBackground;
    t.sprites["Graphics/UI/Panel/Frame"] = [](Canvas& c, Rng&) { DrawPanelFrame(c); };
    t.sprites["Graphics/UI/Stars/Empty"] = [](Canvas& c, Rng&) { DrawEmptyStar(c, false); };
    t.sprites["Graphics/UI/Stars/Locked"] = [](Canvas& c, Rng&) { DrawEmptyStar(c, true); };
    t.sprites["Graphics/UI/Level/Button"] = [](Canvas& c, Rng&) { DrawLevelButton(c); };
    t.sprites["Graphics/UI/Level/Lock"] = [](Canvas& c, Rng&) { DrawLevelLock(c); };
    t.sprites["Graphics/UI/Level/Selected"] = [](Canvas& c, Rng&) { DrawSelected(c); };
    t.sprites["Graphics/UI/Balance/Gold"] = [](Canvas& c, Rng&) { DrawGoldCoin(c); };
    t.sprites["Graphics/UI/Balance/Cash"] = [](Canvas& c, Rng&) { DrawCash(c); };
    t.sprites["Graphics/UI/Progress/Frame"] = [](Canvas& c, Rng&) { DrawProgressFrame(c); };
    t.sprites["Graphics/UI/Progress/Fill"] = [](Canvas& c, Rng&) { DrawProgressFill(c); };
    // Writes the pixels directly, so the canvas is solid white right up to its edges and corners.
    t.sprites["Graphics/UI/White"] = [](Canvas& c, Rng&) {
        for (int y = 0; y < c.Height(); ++y) {
            for (int x = 0; x < c.Width(); ++x) {
                c.Set(x, y, {1, 1, 1, 1});
            }
        }
    };
}

} // namespace s30::assetgen
