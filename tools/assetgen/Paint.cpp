/*
 * Builds paints as closures that own copies of their colours and stops, so they can outlive the
 * call that made them. The gradients reduce a point to one position and look it up with Sample.
 */
#include "Paint.h"

#include "Noise.h"

namespace s30::assetgen {

// Needs at least one stop; positions outside the range take the nearest end colour.
Color Sample(const Stops& stops, float t) {
    if (t <= stops.front().first) {
        return stops.front().second;
    }
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].first) {
            float span = stops[i].first - stops[i - 1].first;
            float k = span > 0 ? (t - stops[i - 1].first) / span : 1;
            return Mix(stops[i - 1].second, stops[i].second, k);
        }
    }
    return stops.back().second;
}

Paint Solid(Color c) {
    return [c](Vec2) { return c; };
}

Paint Linear(Vec2 from, Vec2 to, Stops stops) {
    Vec2 d = to - from;
    // The floor avoids dividing by zero when both ends coincide.
    float len2 = std::max(Dot(d, d), 1e-6f);
    return [=](Vec2 p) { return Sample(stops, Dot(p - from, d) / len2); };
}

Paint Linear(Vec2 from, Color a, Vec2 to, Color b) {
    return Linear(from, to, Stops{{0, a}, {1, b}});
}

Paint Radial(Vec2 c, float radius, Stops stops) {
    return [=](Vec2 p) { return Sample(stops, Length(p - c) / radius); };
}

Paint Grain(Paint base, float amount, float scale, uint32_t seed) {
    return [=](Vec2 p) {
        Color c = base(p);
        // Maps the noise to -1..1, so an amount of 0.2 scales brightness between 0.8 and 1.2.
        float n = Noise::Fbm(p.x / scale, p.y / scale, 1 << 12, 3, seed) * 2 - 1;
        return Scaled(c, 1 + n * amount);
    };
}

} // namespace s30::assetgen
