/*
 * Turns seeds and lattice coordinates into repeatable random values. Rng carries state, so the
 * order of its calls matters, while the Noise functions are pure and hash the cell coordinates
 * instead. Value, and Fbm through it, and Cells wrap those coordinates before hashing, which makes
 * their patterns tile.
 */
#include "Noise.h"

#include <algorithm>
#include <cmath>

namespace s30::assetgen {

Rng::Rng(uint64_t seed) : state(seed * 6364136223846793005ULL + 1442695040888963407ULL) {
    Next();
}

uint64_t Rng::SeedFor(std::string_view name) {
    uint64_t h = 1469598103934665603ULL; // FNV-1a
    for (char c : name) {
        h = (h ^ uint8_t(c)) * 1099511628211ULL;
    }
    return h;
}

uint32_t Rng::Next() {
    uint64_t old = state;
    state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    uint32_t xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = uint32_t(old >> 59u);
    // The mask keeps the left shift within 0 to 31, also when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

float Rng::Uniform() {
    // Keeps 24 bits, which a float holds exactly, so the largest result stays just below 1.
    return (Next() >> 8) * (1.0f / 16777216.0f);
}

float Rng::Range(float lo, float hi) {
    return lo + (hi - lo) * Uniform();
}

float Noise::Hash(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h >> 8) * (1.0f / 16777216.0f);
}

static int Wrap(int v, int period) {
    // The remainder of a negative number is negative in C++, hence the second step: -1 with period
    // 4 becomes 3.
    return ((v % period) + period) % period;
}

float Noise::Value(float x, float y, int period, uint32_t seed) {
    int ix = int(std::floor(x)), iy = int(std::floor(y));
    float fx = x - ix, fy = y - iy;
    float ux = fx * fx * (3 - 2 * fx), uy = fy * fy * (3 - 2 * fy);
    int x0 = Wrap(ix, period), x1 = Wrap(ix + 1, period);
    int y0 = Wrap(iy, period), y1 = Wrap(iy + 1, period);
    float a = Hash(x0, y0, seed), b = Hash(x1, y0, seed);
    float c = Hash(x0, y1, seed), d = Hash(x1, y1, seed);
    return (a + (b - a) * ux) + ((c + (d - c) * ux) - (a + (b - a) * ux)) * uy;
}

float Noise::Fbm(float x, float y, int period, int octaves, uint32_t seed, float gain) {
    float sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += Value(x, y, period, seed + uint32_t(o) * 101u) * amp;
        norm += amp;
        amp *= gain;
        x *= 2;
        y *= 2;
        period *= 2;
    }
    // Dividing by the summed weights keeps the range of a single octave; at least one octave is
    // needed.
    return sum / norm;
}

float Noise::Cells(float x, float y, int period, uint32_t seed) {
    int ix = int(std::floor(x)), iy = int(std::floor(y));
    float best = 9;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            int cx = ix + dx, cy = iy + dy;
            // The hash uses the wrapped cell but the position the unwrapped one, so distances stay
            // right across the seam.
            int wx = Wrap(cx, period), wy = Wrap(cy, period);
            float px = cx + Hash(wx, wy, seed), py = cy + Hash(wx, wy, seed + 7);
            best = std::min(best, std::hypot(px - x, py - y));
        }
    }
    return best;
}

} // namespace s30::assetgen
