// Side views of the armoury weapons and the sidearm, muzzle to the right. Each weapon is a
// list of parts (steel, polymer or wood) drawn over one soft shadow of the whole silhouette.
#include "ArtKit.h"

#include <map>
#include <string>
#include <string_view>

#include "platform/fps/WeaponDefinitions.h"

namespace s30::assetgen {

namespace {

// Builds side-view weapon drawings from hard-coded coordinates in which x grows toward the muzzle
// and y grows downward. A drawing function takes one seed from the generator, fills a Gun with
// parts and details, some through shared helpers such as the rail and the trigger guard, and ends
// with Render. Nothing reaches the canvas before that call, which paints the shadow, then the
// parts in the order they were added, then the details. The last function ties these drawings to
// the weapon table, so the sprite maker calls them later by art path.
enum class Finish { Steel, DarkSteel, Polymer, Tan, Wood };

struct Part {
    Shape shape;
    Finish finish;
};

// Holds a reference to the canvas, so the canvas must outlive it. The order of Add calls is the
// stacking order: a later part covers an earlier one where they overlap. Details land above the
// parts even when they were added first.
class Gun {
public:
    explicit Gun(Canvas& canvas, uint32_t seed) : c(canvas), seed(seed) {}

    void Add(Shape s, Finish f) { parts.push_back({std::move(s), f}); }
    // Capsule takes a radius, so the width is halved: a 1.5 line becomes a capsule of radius 0.75.
    void Line(Vec2 a, Vec2 b, float w, Color colour) { details.push_back({Capsule(a, b, w / 2), colour}); }
    void Detail(Shape s, Color colour) { details.push_back({std::move(s), colour}); }

    // Leaves both lists filled, so a second call would paint the weapon again over itself,
    // translucent shadow included.
    void Render() {
        std::vector<Shape> all;
        for (const Part& p : parts) {
            all.push_back(p.shape);
        }
        // Merging the parts first gives one even shadow; a shadow for each part would darken where
        // parts overlap and would fall on parts already painted.
        Shape silhouette = Union(all);
        c.Shadow(silhouette, {4, 9}, 10, Palette::Shadow(0.45f));
        for (const Part& p : parts) {
            // The slightly larger near-black copy goes down first and leaves a 1.2 rim around the
            // fill. As this happens part by part, a later part's rim also shows against the parts
            // beneath it, which keeps joints readable.
            c.Fill(Grown(p.shape, 1.2f), Hex(0x0a0c0d));
            c.Fill(p.shape, PaintFor(p));
            c.Bevel(p.shape, 3, p.finish == Finish::Steel || p.finish == Finish::DarkSteel ? 0.5f : 0.35f);
        }
        for (const auto& [shape, colour] : details) {
            c.Fill(shape, colour);
        }
    }

private:
    // Shades a part across the height of its own bounding box, so a thin barrel runs through the
    // same range of tones as a deep receiver. Parts with the same finish share a seed; the
    // textured finishes offset it by 0, 1 and 2 so that their noise differs.
    Paint PaintFor(const Part& p) const {
        float y0 = p.shape.box.y0, y1 = p.shape.box.y1;
        switch (p.finish) {
        case Finish::Steel:
            return ArtKit::Metal(y0, y1, Hex(0x4c555c));
        case Finish::DarkSteel:
            return ArtKit::Metal(y0, y1, Hex(0x2a3034));
        case Finish::Polymer:
            return Grain(Linear({0, y0}, {0, y1},
                                Stops{{0, Hex(0x7b8a47)}, {0.5f, Hex(0x56652c)}, {1, Hex(0x343f19)}}),
                         0.06f, 2, seed);
        case Finish::Tan:
            return Grain(Linear({0, y0}, {0, y1},
                                Stops{{0, Hex(0xd9c48e)}, {0.5f, Hex(0xb39a62)}, {1, Hex(0x7a6640)}}),
                         0.06f, 2, seed + 1);
        case Finish::Wood: {
            uint32_t s = seed + 2;
            // The paint is used after this function has returned, so the bounds and seed are
            // captured by value.
            return [y0, y1, s](Vec2 q) {
                // Dividing x by 40 but y by 3 makes the noise change about 13 times more slowly
                // along the weapon than across it, which stretches it into lengthwise grain.
                float grain = Noise::Fbm(q.x / 40, q.y / 3, 1 << 10, 3, s);
                // The sine is remapped to 0..1 and repeats about every 7 units of y; the noise
                // shifts its phase, so the stripes waver instead of running straight.
                float stripes = 0.5f + 0.5f * std::sin(q.y * 0.9f + grain * 9);
                Color base = Mix(Hex(0x8a4f22), Hex(0x5e3214), stripes * 0.6f);
                // The floor of 1 avoids dividing by zero for a shape with no height, and the clamp
                // covers points sampled just outside the box.
                float t = Clamp01((q.y - y0) / std::max(1.0f, y1 - y0));
                // Brightness falls from 1.25 at the top edge to 0.80 at the bottom.
                return Scaled(base, 1.25f - 0.45f * t);
            };
        }
        }
        // Reached only if the finish is none of the listed values; the magenta makes that obvious
        // in the picture.
        return Solid(Hex(0xff00ff));
    }

    Canvas& c;
    uint32_t seed;
    std::vector<Part> parts;
    // Flat-coloured marks that get no rim or bevel and do not count towards the shadow.
    std::vector<std::pair<Shape, Color>> details;
};

// Translucent black darkens whatever finish lies below, so one colour serves steel, polymer and
// tan alike.
const Color groove{0, 0, 0, 0.45f};
const Color shine{1, 1, 1, 0.25f};

// The bar is 7 high, so callers pass the receiver's top edge minus 7: 63 for a receiver starting
// at 70. Notches start 4 in from the left end; from 140 to 300 they run from 144 to 288, which
// makes 19.
void Rail(Gun& g, float x0, float x1, float y) {
    g.Add(RectShape(x0, y, x1, y + 7, 1), Finish::DarkSteel);
    for (float x = x0 + 4; x < x1 - 4; x += 8) {
        g.Detail(RectShape(x, y + 1, x + 3, y + 4), groove);
    }
}

// Only a slot's left edge is tested against x1, so the last one may run past it: 300 to 364 with
// step 10 ends with a slot from 360 to 365. The step must be positive or the loop would not end.
void Vents(Gun& g, float x0, float x1, float y, float h, float step) {
    for (float x = x0; x < x1; x += step) {
        g.Detail(RectShape(x, y, x + step * 0.5f, y + h, 2), Color{0, 0, 0, 0.55f});
    }
}

// Cutting the ring with a box that starts at its centre height keeps just the lower half. The
// trigger then hangs from near the centre, slanting backwards, with a length that follows the
// radius.
void TriggerGuard(Gun& g, Vec2 centre, float r) {
    g.Add(Intersect(Ring(centre, r, 4),
                    RectShape(centre.x - r - 4, centre.y, centre.x + r + 4, centre.y + r + 4)),
          Finish::DarkSteel);
    g.Add(Capsule(centre + Vec2{-2, -2}, centre + Vec2{-5, r * 0.7f}, 2.5f), Finish::Steel);
}

// Takes the top left corner and stands 26 high with its foot. Callers place it so the foot
// overlaps the rail by 1 and stops where the notches begin; any lower and the notches, being
// details, would show on top of the foot.
void RedDot(Gun& g, float x, float y) {
    g.Add(RectShape(x, y, x + 44, y + 20, 5), Finish::DarkSteel);
    g.Add(RectShape(x + 8, y + 20, x + 36, y + 26, 1), Finish::DarkSteel);
    g.Detail(RectShape(x + 39, y + 4, x + 44, y + 16, 2), WithAlpha(Palette::Orange(), 0.9f));
    g.Detail(RectShape(x + 6, y + 3, x + 30, y + 5, 1), shine);
}

// Neighbouring parts overlap by a few units, as the receiver and fore-end do from 300 to 306, so
// no gap opens at the joints. Keep that overlap when moving a part.
void SCRifle(Canvas& c, Rng& rng) {
    Gun g(c, rng.Next());
    g.Add(Polygon({{26, 78}, {126, 80}, {126, 108}, {60, 126}, {30, 132}, {22, 128}}, 3), Finish::Polymer);
    g.Add(RectShape(120, 70, 306, 106, 4), Finish::Steel);
    g.Add(Polygon({{168, 104}, {196, 104}, {186, 152}, {160, 150}}, 3), Finish::Polymer);
    g.Add(Polygon({{232, 104}, {266, 104}, {278, 150}, {252, 160}, {242, 132}}, 2), Finish::DarkSteel);
    g.Add(RectShape(300, 72, 404, 100, 5), Finish::Polymer);
    g.Add(RectShape(400, 81, 468, 90, 1), Finish::Steel);
    g.Add(RectShape(462, 76, 490, 95, 2), Finish::DarkSteel);
    g.Add(RectShape(380, 58, 388, 72, 1), Finish::DarkSteel);
    Rail(g, 140, 300, 63);
    RedDot(g, 190, 38);
    TriggerGuard(g, {150, 112}, 13);
    Vents(g, 316, 392, 80, 10, 12);
    g.Line({126, 86}, {300, 86}, 1.5f, groove);
    g.Detail(RectShape(250, 78, 284, 86, 2), Color{0, 0, 0, 0.5f}); // ejection port
    // Four grooves, at 466, 472, 478 and 484; the last ends at 487, inside the muzzle block that
    // ends at 490.
    for (float x = 466; x < 488; x += 6) {
        g.Detail(RectShape(x, 80, x + 3, 91), groove);
    }
    g.Render();
}

void AMRifle(Canvas& c, Rng& rng) {
    Gun g(c, rng.Next());
    // Skeleton stock with cheek rest.
    Shape stock = Subtract(Polygon({{14, 84}, {128, 84}, {128, 114}, {70, 120}, {30, 144}, {14, 144}}, 3),
                           Polygon({{44, 100}, {104, 98}, {74, 112}, {48, 126}}, 4));
    // The opening is cut from the shape itself, so the shadow, rim and bevel follow its inner edge
    // too.
    g.Add(stock, Finish::DarkSteel);
    g.Add(RectShape(122, 80, 280, 112, 4), Finish::Steel);
    g.Add(Polygon({{156, 110}, {182, 110}, {174, 156}, {150, 154}}, 3), Finish::DarkSteel);
    g.Add(RectShape(206, 110, 240, 158, 2), Finish::DarkSteel);
    g.Add(RectShape(276, 84, 380, 106, 4), Finish::DarkSteel);
    g.Add(RectShape(376, 89, 468, 100, 1), Finish::Steel);
    g.Add(RectShape(462, 82, 504, 106, 3), Finish::DarkSteel);
    // Scope: tube with front and rear bells on two rings.
    g.Add(RectShape(172, 60, 204, 82, 2), Finish::DarkSteel);
    g.Add(RectShape(248, 60, 280, 82, 2), Finish::DarkSteel);
    // Added after the rings so the tube covers their top 2 units; the bells come next and cover
    // the tube's ends.
    g.Add(RectShape(150, 44, 330, 62, 8), Finish::DarkSteel);
    g.Add(Polygon({{296, 38}, {348, 32}, {348, 74}, {296, 68}}, 3), Finish::DarkSteel);
    g.Add(Polygon({{120, 40}, {160, 44}, {160, 62}, {120, 66}}, 3), Finish::DarkSteel);
    g.Add(RectShape(214, 34, 232, 46, 2), Finish::Steel);
    g.Detail(RectShape(344, 36, 349, 70, 2), WithAlpha(Hex(0x6ab0ff), 0.8f));
    g.Detail(RectShape(150, 47, 330, 50, 1.5f), shine);
    // Folded bipod under the fore-end.
    g.Add(Capsule({362, 108}, {440, 116}, 3.5f), Finish::Steel);
    // Added after the leg to cover its rounded end at the pivot.
    g.Add(Circle({362, 108}, 6), Finish::DarkSteel);
    TriggerGuard(g, {140, 118}, 12);
    for (float x = 470; x < 500; x += 8) {
        g.Detail(RectShape(x, 87, x + 4, 101), groove);
    }
    Vents(g, 290, 370, 90, 10, 14);
    g.Line({128, 96}, {276, 96}, 1.5f, groove);
    g.Render();
}

void CQ16(Canvas& c, Rng& rng) {
    Gun g(c, rng.Next());
    // Collapsible stock: buffer tube and butt.
    g.Add(RectShape(60, 80, 140, 94, 3), Finish::DarkSteel);
    // Added after the buffer tube, so the butt hides the tube's rear end.
    g.Add(Polygon({{40, 74}, {92, 76}, {96, 100}, {62, 124}, {40, 126}}, 4), Finish::Tan);
    g.Add(RectShape(134, 70, 296, 104, 4), Finish::Steel);
    g.Add(Polygon({{176, 102}, {202, 102}, {192, 148}, {168, 146}}, 3), Finish::Tan);
    g.Add(Polygon({{238, 102}, {268, 102}, {276, 146}, {250, 150}}, 2), Finish::Tan);
    g.Add(RectShape(290, 70, 374, 100, 5), Finish::Tan);
    g.Add(RectShape(370, 80, 420, 89, 1), Finish::Steel);
    g.Add(RectShape(414, 76, 436, 93, 2), Finish::DarkSteel);
    // One bar spans both receiver and fore-end, which works because their top edges are both at
    // 70.
    Rail(g, 150, 370, 63);
    g.Add(Polygon({{156, 63}, {166, 50}, {178, 50}, {180, 63}}, 1), Finish::DarkSteel);
    g.Add(Polygon({{354, 63}, {360, 48}, {366, 48}, {368, 63}}, 1), Finish::DarkSteel);
    g.Add(Polygon({{318, 100}, {338, 100}, {334, 132}, {320, 132}}, 3), Finish::DarkSteel);
    TriggerGuard(g, {160, 110}, 13);
    Vents(g, 300, 364, 78, 10, 10);
    g.Detail(RectShape(244, 76, 276, 84, 2), Color{0, 0, 0, 0.5f});
    g.Line({140, 86}, {290, 86}, 1.5f, groove);
    for (float y = 92; y < 112; y += 6) {
        g.Detail(RectShape(48, y, 80, y + 2), groove);
    }
    g.Render();
}

void SMG(Canvas& c, Rng& rng) {
    Gun g(c, rng.Next());
    // Wire folding stock.
    g.Add(Subtract(Polygon({{92, 74}, {172, 78}, {172, 98}, {100, 112}, {92, 110}}, 2),
                   Polygon({{106, 84}, {164, 86}, {164, 92}, {108, 102}}, 2)),
          Finish::DarkSteel);
    g.Add(RectShape(166, 66, 336, 106, 6), Finish::Steel);
    g.Add(Polygon({{206, 104}, {236, 104}, {228, 152}, {200, 150}}, 3), Finish::Polymer);
    g.Add(RectShape(262, 104, 288, 164, 2), Finish::DarkSteel);
    g.Add(RectShape(332, 80, 388, 92, 2), Finish::Steel);
    g.Add(RectShape(380, 76, 398, 96, 2), Finish::DarkSteel);
    g.Add(RectShape(184, 56, 196, 66, 1), Finish::DarkSteel);
    g.Add(RectShape(316, 56, 324, 66, 1), Finish::DarkSteel);
    TriggerGuard(g, {196, 112}, 12);
    g.Detail(RectShape(250, 74, 300, 82, 2), Color{0, 0, 0, 0.5f});
    g.Line({172, 94}, {330, 94}, 1.5f, groove);
    // Six ribs, from 112 to 152; the last ends at 154, short of the magazine's lower edge at 164.
    for (float y = 112; y < 160; y += 8) {
        g.Detail(RectShape(264, y, 286, y + 2), groove);
    }
    g.Render();
}

void SMG3(Canvas& c, Rng& rng) {
    Gun g(c, rng.Next());
    g.Add(Polygon({{46, 76}, {150, 80}, {150, 104}, {80, 122}, {50, 126}, {42, 122}}, 4), Finish::Polymer);
    g.Add(RectShape(144, 66, 330, 106, 5), Finish::DarkSteel);
    g.Add(Polygon({{186, 104}, {214, 104}, {204, 152}, {178, 150}}, 3), Finish::Polymer);
    g.Add(Polygon({{244, 104}, {272, 104}, {282, 168}, {256, 172}}, 2), Finish::DarkSteel);
    // Long shroud with a vertical fore-grip.
    g.Add(RectShape(326, 72, 456, 100, 8), Finish::Steel);
    g.Add(Polygon({{352, 98}, {374, 98}, {372, 142}, {354, 142}}, 4), Finish::Polymer);
    g.Add(RectShape(452, 80, 472, 92, 2), Finish::DarkSteel);
    Rail(g, 160, 320, 59);
    RedDot(g, 200, 34);
    TriggerGuard(g, {176, 112}, 12);
    Vents(g, 340, 446, 80, 12, 13);
    g.Detail(RectShape(270, 76, 310, 84, 2), Color{0, 0, 0, 0.5f});
    g.Line({150, 94}, {324, 94}, 1.5f, groove);
    g.Render();
}

void Slugger(Canvas& c, Rng& rng) {
    Gun g(c, rng.Next());
    g.Add(Polygon({{12, 86}, {146, 82}, {146, 108}, {110, 112}, {40, 140}, {14, 142}}, 4), Finish::Wood);
    g.Add(Polygon({{130, 82}, {160, 82}, {150, 128}, {126, 124}}, 4), Finish::Wood);
    g.Add(RectShape(142, 72, 260, 108, 4), Finish::Steel);
    g.Add(RectShape(256, 76, 498, 88, 3), Finish::Steel);
    g.Add(RectShape(256, 92, 470, 104, 4), Finish::DarkSteel);
    // Must follow the barrel and the tube below it, since it wraps over the whole tube and the
    // barrel's lowest 2 units.
    g.Add(RectShape(300, 86, 392, 110, 8), Finish::Wood);
    g.Add(RectShape(486, 70, 494, 77, 1), Finish::DarkSteel);
    TriggerGuard(g, {180, 114}, 13);
    // Nine ribs, from 310 to 382, in translucent brown rather than the black groove colour to suit
    // the wood.
    for (float x = 310; x < 386; x += 9) {
        g.Detail(RectShape(x, 89, x + 3, 107, 1.5f), Color{0.15f, 0.07f, 0.02f, 0.6f});
    }
    g.Detail(RectShape(200, 80, 240, 90, 2), Color{0, 0, 0, 0.5f});
    g.Line({260, 79}, {494, 79}, 1.2f, shine);
    g.Render();
}

void Pistol(Canvas& c, Rng& rng) {
    Gun g(c, rng.Next());
    g.Add(Polygon({{52, 108}, {100, 106}, {96, 166}, {64, 168}, {46, 158}}, 5), Finish::Polymer);
    g.Add(RectShape(44, 92, 208, 112, 4), Finish::DarkSteel);
    // Added after the frame, so the slide covers the frame's top 4 units.
    g.Add(RectShape(40, 64, 214, 96, 5), Finish::Steel);
    g.Add(RectShape(194, 54, 202, 64, 1), Finish::DarkSteel);
    g.Add(RectShape(50, 54, 62, 64, 1), Finish::DarkSteel);
    TriggerGuard(g, {120, 116}, 13);
    for (float x = 54; x < 90; x += 7) {
        g.Detail(RectShape(x, 68, x + 3, 92), groove);
    }
    g.Detail(RectShape(130, 70, 170, 78, 2), Color{0, 0, 0, 0.45f});
    g.Detail(RectShape(44, 68, 210, 70, 1), shine);
    for (float y = 118; y < 160; y += 8) {
        // The right end sits 1 unit higher than the left, which tilts the grip lines slightly.
        g.Detail(Polygon({{58, y}, {92, y - 1}, {92, y + 2}, {58, y + 3}}), Color{0, 0, 0, 0.25f});
    }
    g.Render();
}

} // namespace

void AddWeaponArt(MakerTable& t) {
    // Each weapon's side view, by its name in the weapon definitions, made at the path its row names;
    // a weapon without a drawing here stops the generator.
    const std::map<std::string_view, SpriteMaker> drawings = {
        {"Pistol", Pistol}, {"SCRifle", SCRifle}, {"AMRifle", AMRifle}, {"CQ16", CQ16},
        {"SMG", SMG},       {"SMG3", SMG3},       {"Slugger", Slugger},
    };
    for (const WeaponDefinition& weapon : kWeaponDefinitions) {
        // The lookup throws std::out_of_range for an unknown name. A drawing whose name is in no
        // row is simply not registered, and if two rows share an art path the later one wins.
        t.sprites[std::string(weapon.art)] = drawings.at(weapon.name());
    }
}

} // namespace s30::assetgen
