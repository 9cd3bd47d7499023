// In-mission overlay: the touch buttons, aiming marks, health bar, joystick kit and minimap.
#include "ArtKit.h"
#include "PixelFont.h"

#include <algorithm>
#include <cmath>

namespace s30::assetgen {

namespace {

// The arms start below the tip and turn about it, so the tip stays where the caller put it. At
// angle pi / 2 an arm end at (-width / 2, depth) moves to (-depth, -width / 2): the arms trail to
// the left and the mark points right.
Shape Chevron(Vec2 tip, float width, float depth, float thickness, float angle) {
    // A "^" shape pointing along `angle` (0 = up).
    Vec2 l = tip + Rotated(Vec2{-width / 2, depth}, angle);
    Vec2 r = tip + Rotated(Vec2{width / 2, depth}, angle);
    // Capsule takes the radius of the stroke, hence half the thickness.
    return Union(Capsule(l, tip, thickness / 2), Capsule(tip, r, thickness / 2));
}

// The round, slightly see-through button of the HUD; the icon is drawn on top by the caller.
Shape HudDisc(Canvas& c, bool accent) {
    Vec2 m = c.Centre();
    // The margin of 5 pixels leaves room for the soft shadow and does not scale with the canvas.
    // Only the width is used, so the buttons are meant to be square.
    float r = c.Width() / 2.0f - 5;
    Shape disc = Circle(m, r);
    c.Shadow(disc, {0, 2}, 5, Palette::Shadow(0.4f));
    c.Fill(disc, Color{0.05f, 0.06f, 0.05f, 0.55f});
    Shape face = Grown(disc, -3);
    if (accent) {
        // The gradient starts 0.4 r above the centre, as if lit from above. The lower edge of the
        // face is then just under 1.4 r away, within the gradient's 1.5 r, so the darkest stop is
        // approached but not quite reached.
        c.Fill(face, Radial(m - Vec2{0, r * 0.4f}, r * 1.5f,
                            Stops{{0, Hex(0xf59a3a, 0.92f)}, {1, Hex(0xa5400c, 0.92f)}}));
    } else {
        c.Fill(face, Radial(m - Vec2{0, r * 0.4f}, r * 1.5f,
                            Stops{{0, Hex(0x5c6770, 0.78f)}, {1, Hex(0x1e2326, 0.78f)}}));
    }
    c.Bevel(face, r * 0.12f, 0.4f);
    // The line lies halfway into the 3-pixel step between disc and face and is drawn after both,
    // so it hides the seam between them.
    c.Stroke(Grown(disc, -1.5f), 2, accent ? Hex(0xffd08a, 0.9f) : Hex(0xb8a878, 0.75f));
    c.Gloss(face, 0.16f);
    return disc;
}

// Offsets are written for a canvas 110 pixels wide and multiplied by s, so at 220 pixels the
// ring's radius of 34 becomes 68. The disc below must be drawn first, since the icon is painted
// over it.
void DrawFire(Canvas& c) {
    HudDisc(c, true);
    Vec2 m = c.Centre();
    float s = c.Width() / 110.0f;
    // A reticle ring around a round of ammunition standing upright.
    Shape ring =
        Union({Ring(m, 34 * s, 3.5f * s), Capsule(m - Vec2{44 * s, 0}, m - Vec2{30 * s, 0}, 1.8f * s),
               Capsule(m + Vec2{30 * s, 0}, m + Vec2{44 * s, 0}, 1.8f * s)});
    ArtKit::Glyph(c, ring);
    // Moves only the cartridge: the ring was built from the old centre and stays in the middle of
    // the button.
    m.y += 2 * s;
    Shape casing = RectShape(m.x - 9 * s, m.y - 6 * s, m.x + 9 * s, m.y + 22 * s, 1.5f * s);
    // The upper half of an ellipse, cut where the casing begins. Its half-width of 9 equals the
    // casing's, so the two meet flush, and its tip lies at m.y - 28 s, where the metal gradient
    // below starts. The 999 only has to lie beyond the right edge of the canvas.
    Shape bullet = Intersect(Ellipse({m.x, m.y - 6 * s}, {9 * s, 22 * s}), RectShape(0, 0, 999, m.y - 6 * s));
    Shape rim = RectShape(m.x - 10.5f * s, m.y + 19 * s, m.x + 10.5f * s, m.y + 24 * s, 1.2f * s);
    Shape round = Union({casing, bullet, rim});
    c.Shadow(round, {0, 3 * s}, 5 * s, Palette::Shadow(0.6f));
    // One outline is laid behind the union before the parts are filled, so the dark edge runs
    // round the whole cartridge and not between bullet, casing and rim.
    c.Fill(Grown(round, 1.5f * s), Palette::Ink());
    c.Fill(bullet, ArtKit::Metal(m.y - 28 * s, m.y - 6 * s, Hex(0xb8a890)));
    // The gradient runs across, with its light stop at 0.35, left of the middle, which makes the
    // flat rectangle look like a cylinder. The rim below uses the same stop so that the two
    // highlights line up.
    c.Fill(casing, Linear({m.x - 9 * s, 0}, {m.x + 9 * s, 0},
                          Stops{{0, Hex(0xa77a1e)}, {0.35f, Palette::GoldLight()}, {1, Hex(0x8a5e12)}}));
    c.Fill(rim, Linear({m.x - 10.5f * s, 0}, {m.x + 10.5f * s, 0},
                       Stops{{0, Hex(0x8a5e12)}, {0.35f, Palette::GoldLight()}, {1, Hex(0x6a440a)}}));
}

// The four arms run from 0.35 r to 1.25 r, so they cross the ring and leave the middle open. On a
// canvas 100 pixels wide r is 26 and the arms begin 9.1 pixels from the centre, clear of the dot
// of radius 4.
void DrawZoom(Canvas& c) {
    HudDisc(c, false);
    Vec2 m = c.Centre();
    float r = c.Width() * 0.26f;
    Shape reticle = Union({Ring(m, r, 5), Capsule(m - Vec2{r * 1.25f, 0}, m - Vec2{r * 0.35f, 0}, 2),
                           Capsule(m + Vec2{r * 0.35f, 0}, m + Vec2{r * 1.25f, 0}, 2),
                           Capsule(m - Vec2{0, r * 1.25f}, m - Vec2{0, r * 0.35f}, 2),
                           Capsule(m + Vec2{0, r * 0.35f}, m + Vec2{0, r * 1.25f}, 2)});
    ArtKit::Glyph(c, reticle);
    // Filled after the glyph and apart from it, because it needs a colour of its own.
    c.Fill(Circle(m, 4), Palette::Orange());
}

void DrawReload(Canvas& c) {
    HudDisc(c, false);
    Vec2 m = c.Centre();
    float s = c.Width() / 128.0f;
    // A magazine inside an arrow turning back on itself.
    Shape arc = Subtract(Ring(m, 36 * s, 7 * s), RectShape(m.x - 4 * s, 0, 999, m.y - 10 * s));
    // The arrowhead points right into the gap cut from the upper right of the ring. Its base runs
    // from -50 to -22, whose middle, -36, is the ring's radius, so it sits centred on the line of
    // the arc; change both together.
    Shape head =
        Polygon({{m.x - 2 * s, m.y - 50 * s}, {m.x + 16 * s, m.y - 36 * s}, {m.x - 2 * s, m.y - 22 * s}});
    // Top and bottom are both 16 wide, but the bottom is shifted 5 to the right, which gives the
    // slant. The farthest corner, (12, 18), is about 22 from the centre, well inside the ring at
    // 36.
    Shape magazine = Polygon({{m.x - 9 * s, m.y - 18 * s},
                              {m.x + 7 * s, m.y - 18 * s},
                              {m.x + 12 * s, m.y + 18 * s},
                              {m.x - 4 * s, m.y + 18 * s}},
                             2 * s);
    ArtKit::Glyph(c, Union({arc, head, magazine}));
}

void DrawGrenade(Canvas& c) {
    HudDisc(c, false);
    Vec2 m = c.Centre();
    float s = c.Width() / 128.0f;
    // A round grenade with its lever and ring; the count is drawn over the lower right.
    Vec2 body = m + Vec2{-4 * s, 8 * s};
    Shape shell = Ellipse(body, {22 * s, 26 * s});
    // The cap reaches down to -22 while the shell's top is at -26, so they overlap by 4 and join
    // into one silhouette.
    Shape cap = RectShape(body.x - 9 * s, body.y - 34 * s, body.x + 9 * s, body.y - 22 * s, 2 * s);
    Shape lever = Capsule(body + Vec2{8 * s, -30 * s}, body + Vec2{24 * s, -4 * s}, 3 * s);
    Shape ring = Ring(body + Vec2{-14 * s, -34 * s}, 8 * s, 3 * s);
    ArtKit::Glyph(c, Union({shell, cap, lever, ring}));
    for (float y : {-8.0f, 8.0f, 24.0f}) {
        c.Fill(RectShape(body.x - 20 * s, body.y + (y - 1) * s, body.x + 20 * s, body.y + (y + 1) * s),
               Color{0, 0, 0, 0.35f});
    }
}

// The view through the sniper's scope: black all round a clear lens with a thin reticle, mil dots
// and a soft dark edge where the lens meets the tube.
void DrawScope(Canvas& c) {
    Vec2 m = c.Centre();
    float r = c.Width() / 2.0f - 6;
    Shape all = RectShape(0, 0, float(c.Width()), float(c.Height()));
    // Only the area outside the lens is painted, so the lens itself is left as it was, apart from
    // the marks that follow.
    c.Fill(Subtract(all, Circle(m, r)), Hex(0x050505));
    // The shade is clear up to 0.9 of the radius and rises to 0.85 alpha at the rim. It is
    // confined to a band 14 pixels wide, so the rest of the lens is not touched.
    c.Fill(Ring(m, r - 7, 14), Radial(m, r, Stops{{0.9f, Color{0, 0, 0, 0}}, {1, Color{0, 0, 0, 0.85f}}}));
    const Color ink{0.02f, 0.02f, 0.02f, 0.95f};
    // The thin lines stop 6 pixels short of the centre on each side, leaving a gap for the red
    // dot. Posts stand at left, right and bottom but not at the top. The pieces overlap, and
    // joining them into one shape lays the slightly transparent ink down only once.
    Shape lines = Union({RectShape(m.x - r, m.y - 1.2f, m.x - 6, m.y + 1.2f),
                         RectShape(m.x + 6, m.y - 1.2f, m.x + r, m.y + 1.2f),
                         RectShape(m.x - 1.2f, m.y - r, m.x + 1.2f, m.y - 6),
                         RectShape(m.x - 1.2f, m.y + 6, m.x + 1.2f, m.y + r),
                         // Thick posts from the rim, leaving the middle open.
                         RectShape(m.x - r, m.y - 4, m.x - r * 0.55f, m.y + 4),
                         RectShape(m.x + r * 0.55f, m.y - 4, m.x + r, m.y + 4),
                         RectShape(m.x - 4, m.y + r * 0.55f, m.x + 4, m.y + r)});
    c.Fill(lines, ink);
    for (int i = 1; i <= 4; ++i) {
        // The dots fall at 0.11, 0.22, 0.33 and 0.44 of the radius. A fifth would land at 0.55,
        // where the posts begin, so the count and the spacing depend on the start of the posts.
        float d = r * 0.11f * float(i);
        for (Vec2 at : {m + Vec2{d, 0}, m - Vec2{d, 0}, m + Vec2{0, d}, m - Vec2{0, d}}) {
            c.Fill(Circle(at, 2.6f), ink);
        }
    }
    c.Fill(Circle(m, 1.8f), Palette::Red());
}

void DrawSwitch(Canvas& c) {
    HudDisc(c, false);
    Vec2 m = c.Centre();
    float r = c.Width() * 0.22f;
    // Two arcs chasing each other, each with an arrowhead.
    Shape arcs = Subtract(Ring(m, r, 8), Union(RectShape(m.x - 6, 0, m.x + 6, m.y - r * 0.2f),
                                               RectShape(m.x - 6, m.y + r * 0.2f, m.x + 6, 999)));
    // The upper head points right and the lower one left, so both lead clockwise. Each is centred
    // on the ring's line at a distance r from the middle, but its size is fixed in pixels while r
    // grows with the canvas.
    Shape heads = Union(Polygon({{m.x + 2, m.y - r - 12}, {m.x + 16, m.y - r}, {m.x + 2, m.y - r + 12}}),
                        Polygon({{m.x - 2, m.y + r - 12}, {m.x - 16, m.y + r}, {m.x - 2, m.y + r + 12}}));
    ArtKit::Glyph(c, Union(arcs, heads));
}

// Two chevrons are stacked so that the pair is nearly centred. At a width of 100, w is 36: the
// tips lie at -19.8 and 1.8 and the arms end at -3.6 and 18 from the centre.
void DrawJump(Canvas& c) {
    HudDisc(c, false);
    Vec2 m = c.Centre();
    float w = c.Width() * 0.36f;
    ArtKit::Glyph(c, Union(Chevron(m + Vec2{0, -w * 0.55f}, w, w * 0.45f, 9, 0),
                           Chevron(m + Vec2{0, w * 0.05f}, w, w * 0.45f, 9, 0)));
}

void DrawSprint(Canvas& c) {
    HudDisc(c, false);
    Vec2 m = c.Centre();
    float w = c.Width() * 0.34f;
    // The angle pi / 2 turns the chevrons to the right, and their arms trail 0.45 w behind the
    // tips. The first one therefore reaches back to -0.3 w.
    Shape arrows = Union(Chevron(m + Vec2{w * 0.15f, 0}, w, w * 0.45f, 9, pi / 2),
                         Chevron(m + Vec2{w * 0.62f, 0}, w, w * 0.45f, 9, pi / 2));
    // The speed lines end at -0.45 w or further left, behind the arms of the first chevron. The
    // middle one starts further back than the other two.
    Shape lines = Union({Capsule(m + Vec2{-w * 0.95f, -w * 0.3f}, m + Vec2{-w * 0.45f, -w * 0.3f}, 3),
                         Capsule(m + Vec2{-w * 1.05f, 0}, m + Vec2{-w * 0.5f, 0}, 3),
                         Capsule(m + Vec2{-w * 0.95f, w * 0.3f}, m + Vec2{-w * 0.45f, w * 0.3f}, 3)});
    ArtKit::Glyph(c, Union(arrows, lines));
}

void DrawCrouch(Canvas& c) {
    HudDisc(c, false);
    Vec2 m = c.Centre();
    float w = c.Width() * 0.36f;
    // The angle pi makes the chevron point down. The shaft stops at 0.2 w, just short of the tip
    // at 0.3 w, so that its round end merges with the tip and does not stick out below it.
    Shape arrow = Union(Chevron(m + Vec2{0, w * 0.3f}, w, w * 0.45f, 9, pi),
                        Capsule(m + Vec2{0, -w * 0.7f}, m + Vec2{0, w * 0.2f}, 4.5f));
    Shape ground = Capsule(m + Vec2{-w * 0.75f, w * 0.7f}, m + Vec2{w * 0.75f, w * 0.7f}, 4.5f);
    ArtKit::Glyph(c, Union(arrow, ground));
}

// Measured for a canvas 96 pixels wide: two bars 9 wide and 32 high with a gap of 10 between them,
// even about the centre.
void DrawPause(Canvas& c) {
    HudDisc(c, false);
    Vec2 m = c.Centre();
    float s = c.Width() / 96.0f;
    ArtKit::Glyph(c, Union(RectShape(m.x - 14 * s, m.y - 16 * s, m.x - 5 * s, m.y + 16 * s, 2.5f * s),
                           RectShape(m.x + 5 * s, m.y - 16 * s, m.x + 14 * s, m.y + 16 * s, 2.5f * s)));
}

// White marks with a dark edge stay readable over sky and ground alike.
void Readable(Canvas& c, const Shape& marks, Color colour) {
    // The grown copy must come first; the marks then cover its middle and leave 1.8 pixels of dark
    // edge showing.
    c.Fill(Grown(marks, 1.8f), Color{0, 0, 0, 0.65f});
    c.Fill(marks, colour);
}

// The sizes are plain pixels and do not scale. An arm ends at 24, its round cap adds 1.6 and the
// dark edge 1.8, which makes 27.4 from the centre, so a canvas narrower than about 55 pixels would
// cut the arms off.
void DrawCrosshair(Canvas& c) {
    Vec2 m = c.Centre();
    Shape marks = Union({Capsule(m + Vec2{-24, 0}, m + Vec2{-9, 0}, 1.6f),
                         Capsule(m + Vec2{9, 0}, m + Vec2{24, 0}, 1.6f),
                         Capsule(m + Vec2{0, -24}, m + Vec2{0, -9}, 1.6f),
                         Capsule(m + Vec2{0, 9}, m + Vec2{0, 24}, 1.6f), Circle(m, 2.2f)});
    Readable(c, marks, Palette::Cream());
}

// Four strokes on the diagonals about the centre, from `inner` to `outer`.
void DrawDiagonalCross(Canvas& c, float inner, float outer, float width, Color colour) {
    Vec2 m = c.Centre();
    std::vector<Shape> parts;
    for (int i = 0; i < 4; ++i) {
        // The angles are 45, 135, 225 and 315 degrees, so i = 0 goes to the lower right.
        float a = pi / 4 + i * pi / 2;
        Vec2 d{std::cos(a), std::sin(a)};
        // The width goes to Capsule unhalved, so it acts as a radius: 2.4 draws a stroke 4.8
        // pixels thick, unlike the thickness given to Chevron.
        parts.push_back(Capsule(m + d * inner, m + d * outer, width));
    }
    Readable(c, Union(parts), colour);
}

void DrawHitMarker(Canvas& c) {
    DrawDiagonalCross(c, 9, 24, 2.4f, Hex(0xfff1e0));
}

// Like the hit marker, longer and bolder, in red: the hit killed.
void DrawKillMarker(Canvas& c) {
    DrawDiagonalCross(c, 7, 27, 3.4f, Hex(0xff3b2a));
}

// The colour-blind markers: bolder shapes in colours apart without red and green. The hit a bold
// yellow cross; the kill a blue cross inside a ring, so it differs from the hit by shape as well.
void DrawHitMarkerSafe(Canvas& c) {
    DrawDiagonalCross(c, 8, 25, 3.4f, Palette::SafeYellow());
}

void DrawKillMarkerSafe(Canvas& c) {
    DrawDiagonalCross(c, 6, 25, 3.6f, Palette::SafeBlue());
    // A second pass over the finished cross, so the ring's dark edge falls across the outer ends
    // of the strokes and keeps ring and cross apart to the eye.
    Readable(c, Ring(c.Centre(), 27, 3.0f), Palette::SafeBlue());
}

// The band of the damage arc, bowed about a centre far below the sprite.
Shape DamageBand(float w, float h) {
    // The ring's centre lies 5 h down and its radius is 4.55 h, so the middle of the band is at
    // 0.45 h and its ends hang lower. With h = 64 the centre is at 320, the radius is 291.2 and
    // the band's crest line is at y = 28.8. A larger factor gives a flatter bow.
    const float reach = h * 5.0f;
    return Intersect(Ring({w / 2, reach}, reach - h * 0.45f, h * 0.22f),
                     RectShape(w * 0.05f, 0, w * 0.95f, h));
}

// A band bowed about a centre far below, bright in its middle and fading toward its ends.
void DrawDamageArc(Canvas& c) {
    const float w = float(c.Width()), h = float(c.Height());
    const Shape band = DamageBand(w, h);
    const Paint fade = [w](Vec2 p) {
        // The 0.45 w matches the cuts in DamageBand at 0.05 w and 0.95 w, so t is 0 in the middle
        // and 1 where the band ends. Halfway out the alpha is still 0.75.
        const float t = std::abs(p.x - w / 2) / (w * 0.45f);
        // Beyond the ends t passes 1 and the alpha would turn negative; the clamp holds it at 0
        // there.
        return Color{1.0f, 0.24f, 0.14f, std::clamp(1.0f - t * t, 0.0f, 1.0f)};
    };
    // With no offset the shadow spreads evenly and serves as a red glow round the band.
    c.Shadow(band, {0, 0}, h * 0.12f, Color{0.9f, 0.05f, 0.02f, 0.7f});
    c.Fill(band, fade);
}

// The colour-blind damage arc: the band in orange, outlined dark, with a chevron at its middle
// pointing out toward the attacker, so its direction reads by shape too.
void DrawDamageArcSafe(Canvas& c) {
    const float w = float(c.Width()), h = float(c.Height());
    const Shape band = DamageBand(w, h);
    // The base at 0.42 h lies inside the band, which is 0.22 h thick about 0.45 h at its middle,
    // so the two shapes join without a gap. The tip at y = 1 nearly touches the top of the sprite.
    const Shape chevron =
        Polygon({{w / 2, 1}, {w / 2 + h * 0.4f, h * 0.42f}, {w / 2 - h * 0.4f, h * 0.42f}}, 1);
    const Shape marks = Union(band, chevron);
    c.Fill(Grown(marks, 2.5f), Color{0, 0, 0, 0.7f});
    c.Fill(marks, Palette::SafeOrange());
    // The smaller yellow copy leaves an orange border, which sets the chevron off from the band of
    // the same orange.
    c.Fill(Grown(chevron, -3.0f), Palette::SafeYellow());
}

// A sound cue, pointing up (the HUD turns it toward the sound): gunfire is a muzzle-flash burst with
// an arrowhead beyond it, footsteps two soles side by side, one ahead of the other.
void DrawShotCue(Canvas& c) {
    const Vec2 m = c.Centre();
    const Shape arrow = Polygon({{m.x, 2}, {m.x + 14, 18}, {m.x - 14, 18}}, 1.5f);
    // The burst reaches up to y = 21 and the arrowhead's base is at 18. The gap of 3 pixels is
    // bridged by the dark edges, 2.2 on each side. Downward the burst and its edge reach about y =
    // 63, so a sprite less than 64 pixels high would cut it.
    const Shape burst = Star({m.x, 41}, 20, 9, 8, 0, 1);
    const Shape marks = Union(arrow, burst);
    c.Fill(Grown(marks, 2.2f), Color{0, 0, 0, 0.7f});
    c.Fill(marks, Palette::SafeOrange());
    c.Fill(Circle({m.x, 41}, 6), Palette::SafeYellow());
}

void DrawStepCue(Canvas& c) {
    const Vec2 m = c.Centre();
    std::vector<Shape> soles;
    // For side -1 the foot is 10 to the left and 8 up, for side 1 it is 10 to the right and 8
    // down, so the left foot leads.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 at{m.x + side * 10.0f, m.y + side * 8.0f};
        soles.push_back(Ellipse(at + Vec2{0, -5}, {7, 12}));
        // The heel starts at 8 below the foot's centre and the sole ends at 7, leaving a slit of 1
        // pixel that shows the dark edge drawn beneath.
        soles.push_back(Ellipse(at + Vec2{0, 14}, {5.5f, 6}));
    }
    const Shape marks = Union(soles);
    c.Fill(Grown(marks, 2.2f), Color{0, 0, 0, 0.7f});
    c.Fill(marks, Palette::Cream());
}

// White at the edges and corners, clear in the middle; the HUD tints it red and sets its opacity.
void DrawPainVignette(Canvas& c) {
    const float w = float(c.Width()), h = float(c.Height());
    const Vec2 m = c.Centre();
    const Paint edge = [w, h, m](Vec2 p) {
        // Distances are scaled so that 1 means the edge on either axis, which fits the oval to a
        // canvas of any proportion. The middle of an edge gives t = 0.625 and an alpha of about
        // 0.68; a corner lies at 1.41, where t is clamped to 1 and the colour is fully opaque.
        const float dx = (p.x - m.x) / (w * 0.5f), dy = (p.y - m.y) / (h * 0.5f);
        const float t = std::clamp((std::sqrt(dx * dx + dy * dy) - 0.5f) / 0.8f, 0.0f, 1.0f);
        // Toward the middle a little darker, so the red deepens where it is thickest.
        return Color{1, 0.8f + 0.2f * t, 0.8f + 0.2f * t, t * t * (3 - 2 * t)};
    };
    c.Fill(RectShape(0, 0, w, h), edge);
}

void DrawHealthFrame(Canvas& c) {
    float w = float(c.Width()), h = float(c.Height());
    Shape plate = RectShape(2, 2, w - 2, h - 3, 8);
    ArtKit::Plate(c, plate,
                  {Hex(0x4a535a, 0.92f), Hex(0x20262a, 0.92f), Hex(0x0c0e10), 1, 3, 3, 0.4f, 0.1f, 1.5f});
    // The well begins at 46, right of the badge that ends at 40. These insets are fixed in pixels,
    // so only the well grows with a wider frame.
    Shape well = RectShape(46, 6, w - 8, h - 8, 4);
    c.Fill(well, Hex(0x0c0e10, 0.85f));
    c.InnerShadow(well, 4, 0.5f);
    Shape badge = RectShape(6, 5, 40, h - 7, 5);
    c.Fill(badge, Palette::Cream());
    // The middle of the badge: 23 lies halfway between 6 and 40, and (h - 2) / 2 halfway between 5
    // and h - 7. The cross is 22 pixels high and the badge h - 12, so h has to be at least 34.
    Vec2 bc{23, (h - 2) / 2};
    c.Fill(Union(RectShape(bc.x - 11, bc.y - 4, bc.x + 11, bc.y + 4, 1),
                 RectShape(bc.x - 4, bc.y - 11, bc.x + 4, bc.y + 11, 1)),
           Palette::Red());
}

void DrawHealthFill(Canvas& c) {
    float w = float(c.Width()), h = float(c.Height());
    Shape bar = RectShape(0, 0, w, h, 3);
    c.Fill(bar,
           Linear({0, 0}, {0, h}, Stops{{0, Hex(0xff7a5a)}, {0.45f, Hex(0xd4362a)}, {1, Hex(0x7c1a16)}}));
    // Notches stand at 18, 40, 62 and so on. The step is in pixels, so a wider bar gets more
    // segments, not longer ones. The gloss comes afterwards and runs over them unbroken.
    for (float x = 18; x < w; x += 22) {
        c.Fill(RectShape(x, 1, x + 2, h - 1), Color{0, 0, 0, 0.22f});
    }
    c.Gloss(bar, 0.3f);
}

void DrawJoystickBase(Canvas& c) {
    Vec2 m = c.Centre();
    float r = c.Width() / 2.0f - 6;
    Shape disc = Circle(m, r);
    // The alpha rises from 0.2 in the middle to 0.55 at the rim, so the scene shows through best
    // where the thumb moves.
    c.Fill(disc, Radial(m, r,
                        Stops{{0, Color{0.1f, 0.12f, 0.1f, 0.2f}},
                              {0.8f, Color{0.1f, 0.12f, 0.1f, 0.4f}},
                              {1, Color{0.1f, 0.12f, 0.1f, 0.55f}}}));
    c.Stroke(Grown(disc, -2), 4, Hex(0xd9cca0, 0.6f));
    c.Stroke(Circle(m, r * 0.55f), 2, Hex(0xd9cca0, 0.25f));
    for (int i = 0; i < 4; ++i) {
        float a = i * pi / 2;
        // A triangle with its tip at 0.9 r and its base at 0.74 r is built pointing up, then
        // turned about the centre by quarter turns to point up, right, down and left.
        Shape tri = Polygon({m + Rotated(Vec2{0, -r * 0.9f}, a), m + Rotated(Vec2{-r * 0.12f, -r * 0.74f}, a),
                             m + Rotated(Vec2{r * 0.12f, -r * 0.74f}, a)},
                            2);
        c.Fill(tri, Hex(0xd9cca0, 0.75f));
    }
}

void DrawJoystickKnob(Canvas& c) {
    Vec2 m = c.Centre();
    float r = c.Width() / 2.0f - 8;
    Shape knob = Circle(m, r);
    ArtKit::Plate(
        c, knob,
        {Hex(0x8f9c6a, 0.95f), Hex(0x3f4a22, 0.95f), Hex(0x1a200c), 4, 8, r * 0.2f, 0.5f, 0.2f, 2.5f});
    // Each pair is a dark circle and a light one 1.5 pixels lower, which together look like a
    // groove cut into the knob.
    for (float k : {0.35f, 0.55f}) {
        c.Stroke(Circle(m, r * k), 2, Color{0, 0, 0, 0.22f});
        c.Stroke(Circle(m + Vec2{0, 1.5f}, r * k), 1.5f, Color{1, 1, 1, 0.12f});
    }
}

void DrawTouchpadHint(Canvas& c) {
    Vec2 m = c.Centre();
    float h = c.Width() / 2.0f - 8;
    Shape pad = RoundBox(m, {h, h}, 28);
    c.Fill(pad, Color{0.1f, 0.12f, 0.1f, 0.25f});
    c.Stroke(Grown(pad, -2), 3, Hex(0xd9cca0, 0.35f));
    std::vector<Shape> arrows;
    for (int i = 0; i < 4; ++i) {
        float a = i * pi / 2;
        // The same angle moves the chevron round the centre and turns it, so each one points
        // outward. For i = 1 the offset (0, -0.72 h) becomes (0.72 h, 0) and the chevron points
        // right.
        arrows.push_back(Chevron(m + Rotated(Vec2{0, -h * 0.72f}, a), h * 0.3f, h * 0.15f, 7, a));
    }
    c.Fill(Union(arrows), Hex(0xd9cca0, 0.7f));
    // A fingertip in the middle.
    c.Fill(Circle(m, h * 0.2f), Hex(0xd9cca0, 0.3f));
    c.Stroke(Circle(m, h * 0.2f), 3, Hex(0xd9cca0, 0.7f));
}

void DrawMiniMapRing(Canvas& c) {
    Vec2 m = c.Centre();
    // The ring is 10 wide, so it ends at r + 5 and leaves 7 pixels to the edge of the canvas,
    // enough for the shadow's offset of 2 and blur of 5.
    float r = c.Width() / 2.0f - 12;
    c.Fill(Circle(m, r), Color{0.08f, 0.1f, 0.08f, 0.3f});
    Shape ring = Ring(m, r, 10);
    c.Shadow(ring, {0, 2}, 5, Palette::Shadow(0.5f));
    c.Fill(ring, Linear({0, m.y - r}, Hex(0x6a747b), {0, m.y + r}, Hex(0x262c31)));
    c.Bevel(ring, 4, 0.5f);
    for (int i = 0; i < 12; ++i) {
        float a = i * pi / 6;
        // Sine and negated cosine make i = 0 the top and let the ticks go round clockwise, as on a
        // clock face.
        Vec2 d{std::sin(a), -std::cos(a)};
        float len = i % 3 == 0 ? 12.0f : 7.0f;
        // The ring's inner edge is at r - 5. The ticks stop at r - 7, so that their round ends
        // stay just clear of it, and start at r - 17 for every third tick or r - 12 for the
        // others.
        c.Fill(Capsule(m + d * (r - 5 - len), m + d * (r - 7), 1.3f), Hex(0xd9cca0, 0.8f));
    }
    // North is marked by the minimap itself, turning with the map; the ring has none of its own.
}

void DrawMiniMapPlayer(Canvas& c) {
    Vec2 m = c.Centre();
    // The third point lies 5 pixels above the two tail corners and cuts a notch into the tail, so
    // the shape reads as an arrow with a clear front.
    Shape arrow = Polygon(
        {{m.x, 3}, {m.x + 11, c.Height() - 4.0f}, {m.x, c.Height() - 9.0f}, {m.x - 11, c.Height() - 4.0f}},
        0.8f);
    c.Fill(Grown(arrow, 1.5f), Palette::Ink());
    c.Fill(arrow, Linear({0, 0}, Palette::GoldLight(), {0, float(c.Height())}, Palette::Orange()));
    (void)m;
}

void DrawMiniMapEnemy(Canvas& c) {
    Vec2 m = c.Centre();
    c.Fill(Circle(m, 7.5f), Palette::Ink());
    // The gradient's centre is moved up and to the left, which gives the dot the highlight of a
    // small ball.
    c.Fill(Circle(m, 6), Radial(m - Vec2{1.5f, 1.5f}, 7, Stops{{0, Hex(0xff8a70)}, {1, Palette::Red()}}));
}

// The colour-blind enemy mark: a blue diamond, apart from the gold player arrow by shape and colour.
void DrawMiniMapEnemySafe(Canvas& c) {
    const Vec2 m = c.Centre();
    // Top and bottom are fixed at 0.5 and 15.5 while the sides follow the centre, so the diamond
    // is even only on a canvas 16 pixels high.
    const Shape diamond = Polygon({{m.x, 0.5f}, {m.x + 7.5f, m.y}, {m.x, 15.5f}, {m.x - 7.5f, m.y}});
    c.Fill(diamond, Palette::Ink());
    // The shrunken copy leaves the ink below showing as a border, so the mark needs no room
    // outside the diamond.
    c.Fill(Grown(diamond, -1.8f), Palette::SafeBlue());
}

} // namespace

// Files a maker for each sprite under its resource path. The wrappers give the drawing functions
// the two-argument form the table calls for; they ignore the random source, so these sprites do
// not vary with it. A new drawing needs an entry here, under a path not yet taken, since assigning
// to a path again replaces its maker.
void AddHudArt(MakerTable& t) {
    t.sprites["Graphics/UI/HUD/Fire"] = [](Canvas& c, Rng&) { DrawFire(c); };
    t.sprites["Graphics/UI/HUD/Zoom"] = [](Canvas& c, Rng&) { DrawZoom(c); };
    t.sprites["Graphics/UI/HUD/SwitchWeapon"] = [](Canvas& c, Rng&) { DrawSwitch(c); };
    t.sprites["Graphics/UI/HUD/Reload"] = [](Canvas& c, Rng&) { DrawReload(c); };
    t.sprites["Graphics/UI/HUD/Grenade"] = [](Canvas& c, Rng&) { DrawGrenade(c); };
    t.sprites["Graphics/UI/HUD/Scope"] = [](Canvas& c, Rng&) { DrawScope(c); };
    t.sprites["Graphics/UI/HUD/Jump"] = [](Canvas& c, Rng&) { DrawJump(c); };
    t.sprites["Graphics/UI/HUD/Sprint"] = [](Canvas& c, Rng&) { DrawSprint(c); };
    t.sprites["Graphics/UI/HUD/Crouch"] = [](Canvas& c, Rng&) { DrawCrouch(c); };
    t.sprites["Graphics/UI/HUD/Pause"] = [](Canvas& c, Rng&) { DrawPause(c); };
    t.sprites["Graphics/UI/HUD/Crosshair"] = [](Canvas& c, Rng&) { DrawCrosshair(c); };
    t.sprites["Graphics/UI/HUD/HitMarker"] = [](Canvas& c, Rng&) { DrawHitMarker(c); };
    t.sprites["Graphics/UI/HUD/KillMarker"] = [](Canvas& c, Rng&) { DrawKillMarker(c); };
    t.sprites["Graphics/UI/HUD/DamageArc"] = [](Canvas& c, Rng&) { DrawDamageArc(c); };
    t.sprites["Graphics/UI/HUD/HitMarkerSafe"] = [](Canvas& c, Rng&) { DrawHitMarkerSafe(c); };
    t.sprites["Graphics/UI/HUD/KillMarkerSafe"] = [](Canvas& c, Rng&) { DrawKillMarkerSafe(c); };
    t.sprites["Graphics/UI/HUD/DamageArcSafe"] = [](Canvas& c, Rng&) { DrawDamageArcSafe(c); };
    t.sprites["Graphics/UI/HUD/ShotCue"] = [](Canvas& c, Rng&) { DrawShotCue(c); };
    t.sprites["Graphics/UI/HUD/StepCue"] = [](Canvas& c, Rng&) { DrawStepCue(c); };
    t.sprites["Graphics/UI/HUD/PainVignette"] = [](Canvas& c, Rng&) { DrawPainVignette(c); };
    t.sprites["Graphics/UI/HUD/HealthFrame"] = [](Canvas& c, Rng&) { DrawHealthFrame(c); };
    t.sprites["Graphics/UI/HUD/HealthFill"] = [](Canvas& c, Rng&) { DrawHealthFill(c); };
    t.sprites["Graphics/UI/Touch/JoystickBase"] = [](Canvas& c, Rng&) { DrawJoystickBase(c); };
    t.sprites["Graphics/UI/Touch/JoystickKnob"] = [](Canvas& c, Rng&) { DrawJoystickKnob(c); };
    t.sprites["Graphics/UI/Touch/TouchpadHint"] = [](Canvas& c, Rng&) { DrawTouchpadHint(c); };
    t.sprites["Graphics/UI/MiniMap/Ring"] = [](Canvas& c, Rng&) { DrawMiniMapRing(c); };
    t.sprites["Graphics/UI/MiniMap/Player"] = [](Canvas& c, Rng&) { DrawMiniMapPlayer(c); };
    t.sprites["Graphics/UI/MiniMap/Enemy"] = [](Canvas& c, Rng&) { DrawMiniMapEnemy(c); };
    t.sprites["Graphics/UI/MiniMap/EnemySafe"] = [](Canvas& c, Rng&) { DrawMiniMapEnemySafe(c); };
}

} // namespace s30::assetgen
