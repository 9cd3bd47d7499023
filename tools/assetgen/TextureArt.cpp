// Tileable 256x256 surface textures from noise. Every noise lookup uses a period that divides the
// texture, so the left edge continues the right one and the top continues the bottom.
#include "ArtKit.h"

namespace s30::assetgen {

namespace {

using Texel = std::function<Color(float x, float y)>;

void Paint(Canvas& c, const Texel& texel) {
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            c.Set(x, y, texel(x + 0.5f, y + 0.5f));
        }
    }
}

// Noise with `cells` lattice cells across a 256-pixel tile.
float N(float x, float y, int cells, int octaves, uint32_t seed) {
    float k = cells / 256.0f;
    return Noise::Fbm(x * k, y * k, cells, octaves, seed);
}

void Concrete(Canvas& c, Rng& rng) {
    uint32_t s = rng.Next();
    Paint(c, [s](float x, float y) {
        float base = N(x, y, 4, 5, s);
        float pores = Noise::Hash(int(x), int(y), s + 9) > 0.985f ? 0.75f : 1.0f;
        float stain = SmoothStep(0.55f, 0.8f, N(x, y, 2, 3, s + 5));
        Color col = Mix(Hex(0x8e8c86), Hex(0xb6b2a8), base);
        col = Mix(col, Hex(0x5e5a52), stain * 0.5f);
        return Scaled(col, pores * (0.92f + 0.16f * N(x, y, 64, 2, s + 3)));
    });
}

void Brick(Canvas& c, Rng& rng) {
    uint32_t s = rng.Next();
    Paint(c, [s](float x, float y) {
        const float rowH = 32, brickW = 64, mortar = 3;
        int row = int(y / rowH);
        float off = (row % 2) * brickW / 2;
        float bx = std::fmod(x + off, 256.0f);
        int col = int(bx / brickW);
        float lx = std::fmod(bx, brickW), ly = std::fmod(y, rowH);
        float edge = std::min({lx, brickW - lx, ly, rowH - ly});
        float tint = Noise::Hash(col, row, s);
        Color brick = Mix(Hex(0x8a3a24), Hex(0xb0583a), tint);
        brick = Scaled(brick, 0.85f + 0.3f * N(x, y, 32, 3, s + 1));
        Color mortarCol = Scaled(Hex(0xb8b0a0), 0.85f + 0.2f * N(x, y, 64, 2, s + 2));
        float m = SmoothStep(mortar - 1, mortar + 1, edge);
        // Bricks are lit from above: top edges light, bottom edges shaded.
        float shade = 1 + 0.15f * (1 - SmoothStep(0, 6, ly)) - 0.2f * (1 - SmoothStep(0, 6, rowH - ly));
        return Mix(mortarCol, Scaled(brick, shade), m);
    });
}

void Sand(Canvas& c, Rng& rng) {
    uint32_t s = rng.Next();
    Paint(c, [s](float x, float y) {
        float warp = N(x, y, 4, 3, s) * 40;
        float ripple = 0.5f + 0.5f * std::sin((y + warp) * 2 * pi / 256 * 12);
        float grain = Noise::Hash(int(x), int(y), s + 4);
        Color col = Mix(Hex(0xc8a468), Hex(0xe2c890), ripple * 0.5f + N(x, y, 8, 4, s + 1) * 0.5f);
        return Scaled(col, 0.93f + 0.14f * grain);
    });
}

void Metal(Canvas& c, Rng& rng) {
    uint32_t s = rng.Next();
    Paint(c, [s](float x, float y) {
        // Four plates, a rivet near each corner, brushed streaks and rust in the seams.
        float lx = std::fmod(x, 128.0f), ly = std::fmod(y, 128.0f);
        float seam = std::min({lx, 128 - lx, ly, 128 - ly});
        float brushed = Noise::Fbm(x / 256 * 64, y / 256 * 2, 64, 2, s);
        Color col = Mix(Hex(0x4a5258), Hex(0x6e787e), brushed * 0.6f + N(x, y, 4, 3, s + 1) * 0.4f);
        float rust = SmoothStep(0.6f, 0.8f, N(x, y, 8, 4, s + 2)) * (1 - SmoothStep(0, 14, seam));
        col = Mix(col, Hex(0x7a4a2a), rust * 0.7f);
        col = Scaled(col, 0.6f + 0.4f * SmoothStep(0, 3, seam));
        for (float rx : {10.0f, 118.0f}) {
            for (float ry : {10.0f, 118.0f}) {
                float d = std::hypot(lx - rx, ly - ry);
                if (d < 5) {
                    float lit = Clamp01(0.5f + ((rx - lx) + (ry - ly)) / 10);
                    col = Mix(Hex(0x2a3034), Hex(0xa8b0b6), lit);
                }
            }
        }
        return col;
    });
}

void Wood(Canvas& c, Rng& rng) {
    uint32_t s = rng.Next();
    Paint(c, [s](float x, float y) {
        const float plankH = 256.0f / 6;
        int plank = int(y / plankH);
        float ly = std::fmod(y, plankH);
        float tint = Noise::Hash(plank, 0, s);
        float rings = N(x, y * 8 + plank * 31, 4, 3, s + plank) * 14;
        float grain = 0.5f + 0.5f * std::sin(rings + ly * 0.35f);
        Color col = Mix(Hex(0x7a4a24), Hex(0xa8703a), grain * 0.6f + tint * 0.4f);
        float gap = SmoothStep(0, 2.5f, std::min(ly, plankH - ly));
        col = Scaled(col, 0.45f + 0.55f * gap);
        return Scaled(col, 0.92f + 0.12f * N(x, y, 64, 2, s + 7));
    });
}

void Camo(Canvas& c, Rng& rng) {
    uint32_t s = rng.Next();
    Paint(c, [s](float x, float y) {
        // Woodland pattern: thresholded noise layers, each blob a flat dye, over woven cloth.
        float a = N(x, y, 4, 4, s), b = N(x, y, 4, 4, s + 11), d = N(x, y, 8, 3, s + 23);
        Color col = Hex(0x8a8a5a);
        if (a > 0.52f) {
            col = Hex(0x4e5a2a);
        }
        if (b > 0.58f) {
            col = Hex(0x6a5230);
        }
        if (d > 0.64f) {
            col = Hex(0x1e221a);
        }
        float weave = ((int(x) + int(y)) % 2 == 0 ? 1.04f : 0.96f) * (0.95f + 0.1f * N(x, y, 128, 1, s + 5));
        return Scaled(col, weave);
    });
}

// Lime render over brick: mottled and trowel-marked, with patches fallen away to the brick beneath.
// Near white, so a solid's tint gives the wall its colour.
void Plaster(Canvas& c, Rng& rng) {
    uint32_t s = rng.Next();
    Canvas bricks(c.Width(), c.Height());
    Rng brickSeed(s + 1);
    Brick(bricks, brickSeed);
    Paint(c, [s, &bricks](float x, float y) {
        float mottle = N(x, y, 4, 5, s);
        float trowel = N(x, y * 2.0f, 8, 2, s + 2);
        Color col = Mix(Hex(0xd8d0c0), Hex(0xf2ece0), mottle * 0.7f + trowel * 0.3f);
        float grime = SmoothStep(0.6f, 0.85f, N(x, y, 2, 3, s + 3));
        col = Mix(col, Hex(0xa89c88), grime * 0.45f);
        float fallen = N(x, y, 8, 4, s + 4);
        if (fallen > 0.75f) {
            return Scaled(bricks.Get(int(x), int(y)), 1.1f);
        }
        // The broken edge of the render is a rim of shadow round each patch.
        float rim = SmoothStep(0.7f, 0.75f, fallen);
        return Scaled(col, (1 - 0.35f * rim) * (0.95f + 0.08f * N(x, y, 64, 2, s + 5)));
    });
}

// Concrete blockwork: four blocks a course, half-bond, each block its own shade, grey mortar.
void Blockwork(Canvas& c, Rng& rng) {
    uint32_t s = rng.Next();
    Paint(c, [s](float x, float y) {
        const float rowH = 32, blockW = 64, mortar = 2;
        int row = int(y / rowH);
        float off = (row % 2) * blockW / 2;
        float bx = std::fmod(x + off, 256.0f);
        int col = int(bx / blockW);
        float lx = std::fmod(bx, blockW), ly = std::fmod(y, rowH);
        float edge = std::min({lx, blockW - lx, ly, rowH - ly});
        float shade = Noise::Hash(col, row, s);
        Color block = Mix(Hex(0x9a9890), Hex(0xc4c0b4), shade * 0.6f + N(x, y, 16, 3, s + 1) * 0.4f);
        float pores = Noise::Hash(int(x), int(y), s + 9) > 0.97f ? 0.8f : 1.0f;
        block = Scaled(block, pores);
        Color mortarCol = Scaled(Hex(0x8a867c), 0.9f + 0.15f * N(x, y, 64, 2, s + 2));
        float m = SmoothStep(mortar - 0.5f, mortar + 1.5f, edge);
        float lit = 1 + 0.08f * (1 - SmoothStep(0, 4, ly)) - 0.12f * (1 - SmoothStep(0, 4, rowH - ly));
        return Mix(mortarCol, Scaled(block, lit), m);
    });
}

// Corrugated sheet steel: upright ribs lit from one side, rust running down from the ribs' seams.
// Light grey, so a container's tint gives its paint.
void Corrugated(Canvas& c, Rng& rng) {
    uint32_t s = rng.Next();
    Paint(c, [s](float x, float y) {
        const float rib = 16.0f;
        float phase = std::fmod(x, rib) / rib * 2 * pi;
        float slope = std::cos(phase);
        Color col = Scaled(Hex(0xc8cacc), 0.8f + 0.22f * slope);
        col = Scaled(col, 0.94f + 0.1f * N(x, y, 8, 3, s));
        // Streaks: long in y, narrow in x (scaled by whole periods, so the tile still wraps).
        float streak = SmoothStep(0.62f, 0.82f, N(x * 4.0f, y, 8, 2, s + 1));
        col = Mix(col, Hex(0x7a4e30), streak * 0.55f);
        float dent = SmoothStep(0.75f, 0.9f, N(x, y, 4, 3, s + 2));
        return Scaled(col, 1 - 0.15f * dent);
    });
}

} // namespace

void AddTextures(MakerTable& t) {
    t.sprites["Textures/Plaster"] = Plaster;
    t.sprites["Textures/Blockwork"] = Blockwork;
    t.sprites["Textures/Corrugated"] = Corrugated;
    t.sprites["Textures/Concrete"] = Concrete;
    t.sprites["Textures/Brick"] = Brick;
    t.sprites["Textures/Sand"] = Sand;
    t.sprites["Textures/Metal"] = Metal;
    t.sprites["Textures/Wood"] = Wood;
    t.sprites["Textures/Camo"] = Camo;
}

} // namespace s30::assetgen
