/*
 * Plain arithmetic on points, boxes and colours, which the drawing code builds its shapes and
 * paints from. The functions take their input by value or const reference and return a new value,
 * so nothing here holds state. Lighter, Darker and Greyed go through Mix, and Mix through Lerp,
 * which does not clamp t.
 */
#pragma once
// Small value types of the asset generator's 2D drawing: points, boxes and colours. Colours are
// straight (not premultiplied) sRGB-ish floats in 0..1; the canvas premultiplies when it blends.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace s30::assetgen {

constexpr float pi = 3.14159265358979f;

struct Vec2 {
    float x = 0;
    float y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, float s) {
    return {a.x * s, a.y * s};
}
inline Vec2 operator*(float s, Vec2 a) {
    return {a.x * s, a.y * s};
}
inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Length(Vec2 a) {
    return std::sqrt(Dot(a, a));
}
// With y growing downward a positive angle turns clockwise on screen: (0, -1), up, turned by pi /
// 2 becomes (1, 0), right.
inline Vec2 Rotated(Vec2 v, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
// The edges must differ, as their difference is the divisor; with e0 above e1 the ramp falls
// instead of rising.
inline float SmoothStep(float e0, float e1, float v) {
    float t = Clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Axis-aligned bounds in pixels; drawing outside a shape's box is skipped.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    Box Expanded(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
    Box Moved(Vec2 by) const { return {x0 + by.x, y0 + by.y, x1 + by.x, y1 + by.y}; }
    Box United(const Box& o) const {
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    // Boxes that do not overlap give x1 below x0 or y1 below y0, so test for that before using the
    // result as a size.
    Box Intersected(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};

inline Color Hex(uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}
inline Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
inline Color WithAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}
// White takes the alpha of c, so mixing changes the colour and leaves the opacity as it was.
inline Color Lighter(Color c, float t) {
    return Mix(c, Color{1, 1, 1, c.a}, t);
}
inline Color Darker(Color c, float t) {
    return Mix(c, Color{0, 0, 0, c.a}, t);
}
inline Color Scaled(Color c, float k) {
    return {Clamp01(c.r * k), Clamp01(c.g * k), Clamp01(c.b * k), c.a};
}
inline Color Greyed(Color c, float t) {
    float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return Mix(c, Color{l, l, l, c.a}, t);
}

} // namespace s30::assetgen
