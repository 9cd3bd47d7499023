/*
 * Builds shapes as closures that return a point's signed distance to an edge, each paired with a
 * box that bounds it. Basic shapes compute the distance directly; combinators hold copies of their
 * inputs and adjust either the distance they return or the point they are asked about. Because
 * inputs are copied, a result stays valid after its parts are gone, and nested combinations cost
 * more per point. A change to a distance formula usually needs a matching change to the box, since
 * drawing relies on it.
 */
#include "Shape.h"

#include <limits>
#include <utility>

namespace s30::assetgen {

Shape Circle(Vec2 c, float r) {
    return {[=](Vec2 p) { return Length(p - c) - r; }, {c.x - r, c.y - r, c.x + r, c.y + r}};
}

Shape Ellipse(Vec2 c, Vec2 radii) {
    // Scaled-circle approximation: exact on the axes, close enough for soft art.
    return {[=](Vec2 p) {
                Vec2 q = {(p.x - c.x) / radii.x, (p.y - c.y) / radii.y};
                float k = Length(q);
                // Scaled by the smaller radius, so the outline is exact but distances off the long
                // ends read short: with radii 20 and 10, a point 10 past the long end gives 5.
                // Neither radius may be zero.
                return (k - 1) * std::min(radii.x, radii.y);
            },
            {c.x - radii.x, c.y - radii.y, c.x + radii.x, c.y + radii.y}};
}

Shape RoundBox(Vec2 c, Vec2 half, float radius) {
    // A corner radius larger than half a side is cut down to it, so an oversized value gives a
    // pill or a circle.
    radius = std::min({radius, half.x, half.y});
    return {[=](Vec2 p) {
                Vec2 q = {std::abs(p.x - c.x) - half.x + radius, std::abs(p.y - c.y) - half.y + radius};
                Vec2 outside = {std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
                return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
            },
            {c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y}};
}

Shape RectShape(float x0, float y0, float x1, float y1, float radius) {
    return RoundBox({(x0 + x1) / 2, (y0 + y1) / 2}, {(x1 - x0) / 2, (y1 - y0) / 2}, radius);
}

Shape Capsule(Vec2 a, Vec2 b, float r) {
    return {[=](Vec2 p) {
                Vec2 pa = p - a, ba = b - a;
                // `h` is the nearest position along the segment, from 0 at `a` to 1 at `b`. The
                // floor on the divisor lets both ends coincide, which gives a circle.
                float h = Clamp01(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-6f));
                return Length(pa - ba * h) - r;
            },
            Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.Expanded(r)};
}

// Needs at least one vertex. Either winding works, and `rounding` grows the outline outwards, so
// corners become round and the shape larger.
Shape Polygon(std::vector<Vec2> v, float rounding) {
    Box box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
            std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (Vec2 q : v) {
        box = box.United({q.x, q.y, q.x, q.y});
    }
    return {[v = std::move(v), rounding](Vec2 p) {
                size_t n = v.size();
                float d = Dot(p - v[0], p - v[0]);
                float s = 1;
                // `j` trails `i`, starting at the last vertex, so the closing edge is included.
                for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
                    Vec2 e = v[j] - v[i];
                    Vec2 w = p - v[i];
                    Vec2 b = w - e * Clamp01(Dot(w, e) / std::max(Dot(e, e), 1e-9f));
                    d = std::min(d, Dot(b, b));
                    bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
                    // Flips the sign for each edge crossed by a horizontal ray from the point; an
                    // odd count means inside. Using >= on one end and < on the other counts a
                    // shared vertex once.
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
                        s = -s;
                    }
                }
                return s * std::sqrt(d) - rounding;
            },
            box.Expanded(rounding)};
}

Shape Star(Vec2 c, float outer, float inner, int points, float rotation, float rounding) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        float a = rotation - pi / 2 + i * pi / points;
        // Takes off the rounding that Polygon adds back, so the tips keep their reach: outer 46
        // with rounding 3 puts vertices at 43.
        float r = (i % 2 == 0 ? outer : inner) - rounding;
        v.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return Polygon(std::move(v), rounding);
}

Shape Ring(Vec2 c, float radius, float thickness) {
    return {[=](Vec2 p) { return std::abs(Length(p - c) - radius) - thickness / 2; },
            Box{c.x, c.y, c.x, c.y}.Expanded(radius + thickness / 2)};
}

// The list must not be empty, since the first box seeds the total.
Shape Union(const std::vector<Shape>& shapes) {
    Box box = shapes.front().box;
    for (const Shape& s : shapes) {
        box = box.United(s.box);
    }
    return {[shapes](Vec2 p) {
                float d = std::numeric_limits<float>::max();
                for (const Shape& s : shapes) {
                    // Far outside a part's box its distance cannot win by much; skip the work.
                    if (p.x < s.box.x0 - 4 || p.x > s.box.x1 + 4 || p.y < s.box.y0 - 4 ||
                        p.y > s.box.y1 + 4) {
                        float dx = std::max({s.box.x0 - p.x, p.x - s.box.x1, 0.0f});
                        float dy = std::max({s.box.y0 - p.y, p.y - s.box.y1, 0.0f});
                        // Stands in for the part's distance with that to its box, which is above 4
                        // here, so a skipped part never marks a point as inside.
                        d = std::min(d, std::sqrt(dx * dx + dy * dy));
                        continue;
                    }
                    d = std::min(d, s(p));
                }
                return d;
            },
            box};
}

Shape Union(const Shape& a, const Shape& b) {
    return Union(std::vector<Shape>{a, b});
}

Shape Subtract(const Shape& a, const Shape& b) {
    // Cutting can only remove area, so the box of `a` still holds.
    return {[a, b](Vec2 p) { return std::max(a(p), -b(p)); }, a.box};
}

Shape Intersect(const Shape& a, const Shape& b) {
    return {[a, b](Vec2 p) { return std::max(a(p), b(p)); }, a.box.Intersected(b.box)};
}

Shape Grown(const Shape& s, float by) {
    // Shrinking leaves the box as it was: larger than needed, but still valid.
    return {[s, by](Vec2 p) { return s(p) - by; }, s.box.Expanded(std::max(by, 0.0f))};
}

Shape Outline(const Shape& s, float width) {
    return {[s, width](Vec2 p) { return std::abs(s(p)) - width / 2; }, s.box.Expanded(width / 2)};
}

Shape Moved(const Shape& s, Vec2 by) {
    return {[s, by](Vec2 p) { return s(p - by); }, s.box.Moved(by)};
}

Shape Turned(const Shape& s, Vec2 pivot, float angle) {
    // The rotated box is bounded by the circle around the pivot through the box's far corner.
    float r = 0;
    for (Vec2 corner : {Vec2{s.box.x0, s.box.y0}, Vec2{s.box.x1, s.box.y0}, Vec2{s.box.x0, s.box.y1},
                        Vec2{s.box.x1, s.box.y1}}) {
        r = std::max(r, Length(corner - pivot));
    }
    // Turns the point back instead of the shape forward. The box is a square around the pivot, so
    // a distant pivot makes it large.
    return {[s, pivot, angle](Vec2 p) { return s(pivot + Rotated(p - pivot, -angle)); },
            Box{pivot.x, pivot.y, pivot.x, pivot.y}.Expanded(r)};
}

Shape Resized(const Shape& s, Vec2 pivot, float k) {
    // Samples the original at the scaled-back point, then multiplies by `k` to return to pixels:
    // at k = 2 a distance of 3 becomes 6. `k` must be positive.
    return {[s, pivot, k](Vec2 p) { return s(pivot + (p - pivot) * (1 / k)) * k; },
            {pivot.x + (s.box.x0 - pivot.x) * k, pivot.y + (s.box.y0 - pivot.y) * k,
             pivot.x + (s.box.x1 - pivot.x) * k, pivot.y + (s.box.y1 - pivot.y) * k}};
}

} // namespace s30::assetgen
