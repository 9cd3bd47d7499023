#include "platform/render/EffectAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace s30 {

namespace {

static_assert(int(EffectCell::Count) <= EffectAtlas::kColumns * EffectAtlas::kRows);

struct Texel {
    float grey;     // brightness of what covers
    float coverage; // alpha
};

float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Repeatable value noise in [0, 1] over a small lattice, for ragged edges and smoke texture.
float Hash(int x, int y) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

float Noise(float x, float y) {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = int(fx);
    const int iy = int(fy);
    const float tx = Smooth(0.0f, 1.0f, x - fx);
    const float ty = Smooth(0.0f, 1.0f, y - fy);
    const float top = Hash(ix, iy) + (Hash(ix + 1, iy) - Hash(ix, iy)) * tx;
    const float bottom = Hash(ix, iy + 1) + (Hash(ix + 1, iy + 1) - Hash(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

// One image at a point of its cell, x and y in [-1, 1] with y up.
Texel Sample(EffectCell cell, float x, float y) {
    const float r = std::sqrt(x * x + y * y);
    const float angle = std::atan2(y, x);
    switch (cell) {
    case EffectCell::Puff: {
        const float billow = 0.7f + 0.3f * Noise(x * 3.0f + 7.0f, y * 3.0f + 3.0f);
        return {0.85f + 0.15f * billow, Smooth(1.0f, 0.25f, r) * billow};
    }
    case EffectCell::Flash: {
        // A hot core with six uneven tongues of flame.
        const float rays =
            std::pow(std::abs(std::cos(angle * 3.0f)), 6.0f) * (0.7f + 0.3f * Noise(angle * 2.0f, 1.0f));
        const float core = std::exp(-r * r * 18.0f);
        const float tongues = rays * Smooth(1.0f, 0.1f, r);
        return {1.0f, std::min(1.0f, core + tongues * 0.9f + Smooth(0.6f, 0.0f, r) * 0.35f)};
    }
    case EffectCell::Hole: {
        // A black hole in a grey ring of chipped surface with ragged cracks.
        const float ragged = r * (1.0f + 0.35f * (Noise(angle * 2.5f + 4.0f, 2.0f) - 0.5f));
        const float hole = Smooth(0.42f, 0.34f, ragged);
        const float chipped = Smooth(0.95f, 0.5f, ragged) * 0.8f;
        return {hole > 0.5f ? 0.02f : 0.35f, std::max(hole, chipped)};
    }
    case EffectCell::Streak: {
        // Across x a thin glowing line; along y bright at the head (top), fading to the tail.
        const float across = std::exp(-x * x * 40.0f);
        const float along = Smooth(-1.0f, 0.6f, y) * Smooth(1.0f, 0.85f, y);
        return {1.0f, across * along};
    }
    case EffectCell::Scorch: {
        const float ragged = r * (1.0f + 0.4f * (Noise(angle * 1.6f + 9.0f, 5.0f) - 0.5f));
        const float soot = 0.8f + 0.2f * Noise(x * 5.0f, y * 5.0f);
        return {0.04f, Smooth(0.95f, 0.3f, ragged) * soot};
    }
    case EffectCell::Spark:
        return {1.0f, std::exp(-r * r * 10.0f)};
    case EffectCell::Casing: {
        // A brass cylinder seen side on: a rounded box with a highlight down one side.
        const float inside = Smooth(0.42f, 0.36f, std::abs(x)) * Smooth(0.95f, 0.88f, std::abs(y));
        return {0.6f + 0.4f * Smooth(0.3f, -0.1f, x), inside};
    }
    case EffectCell::Ring:
        return {1.0f, std::exp(-(r - 0.7f) * (r - 0.7f) * 60.0f)};
    case EffectCell::Count:
        break;
    }
    return {0.0f, 0.0f};
}

} // namespace

ImageData EffectAtlas::Make() {
    ImageData image;
    image.name = "EffectAtlas";
    image.width = kColumns * kCellPixels;
    image.height = kRows * kCellPixels;
    image.rgba.assign(std::size_t(image.width * image.height * 4), 0);
    // Images end two texels inside their cell, so filtering never reaches the next one.
    constexpr float kInner = float(kCellPixels) * 0.5f - 2.0f;
    for (int c = 0; c < int(EffectCell::Count); ++c) {
        const int left = (c % kColumns) * kCellPixels;
        const int top = (c / kColumns) * kCellPixels;
        for (int py = 0; py < kCellPixels; ++py) {
            for (int px = 0; px < kCellPixels; ++px) {
                const float x = (float(px) + 0.5f - float(kCellPixels) * 0.5f) / kInner;
                const float y = (float(kCellPixels) * 0.5f - float(py) - 0.5f) / kInner;
                Texel t{0.0f, 0.0f};
                if (std::abs(x) <= 1.0f && std::abs(y) <= 1.0f) {
                    t = Sample(EffectCell(c), x, y);
                }
                const float a = std::clamp(t.coverage, 0.0f, 1.0f);
                const auto grey = uint8_t(std::lround(std::clamp(t.grey, 0.0f, 1.0f) * a * 255.0f));
                uint8_t* p = &image.rgba[std::size_t(((top + py) * image.width + left + px) * 4)];
                p[0] = p[1] = p[2] = grey;
                p[3] = uint8_t(std::lround(a * 255.0f));
            }
        }
    }
    return image;
}

glm::vec4 EffectAtlas::Rect(EffectCell cell) {
    const int c = std::clamp(int(cell), 0, int(EffectCell::Count) - 1);
    const float w = 1.0f / float(kColumns);
    const float h = 1.0f / float(kRows);
    const float left = float(c % kColumns) * w;
    const float top = float(c / kColumns) * h;
    return {left, top, left + w, top + h};
}

} // namespace s30
