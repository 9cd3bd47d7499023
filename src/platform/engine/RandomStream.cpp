/*
 * Draws numbers from a seeded generator and, separately, computes noise that uses no generator
 * state. PerlinNoise hashes the four corners of the cell around a point through a fixed table,
 * takes a gradient value from each and blends them, so equal inputs give equal results whatever
 * was drawn before.
 */
#include "platform/engine/RandomStream.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace s30 {

int RandomStream::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The distribution includes both ends, hence the minus one: Range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(generator);
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
    // Written as a negation so that a NaN bound also returns the minimum.
    if (!(maxInclusive > minInclusive)) {
        return minInclusive;
    }
    // 24 random bits give every float step of [0, 1], both ends included.
    const double u = double(generator() >> 40) / double((1u << 24) - 1);
    return float(minInclusive + (maxInclusive - minInclusive) * u);
}

namespace {

// A fixed permutation so noise is the same on every run and machine.
constexpr std::array<uint8_t, 256> kPermutation = [] {
    std::array<uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) {
        p[i] = uint8_t(i);
    }
    uint32_t state = 0x9e3779b9u;
    // Swapping entries keeps each value from 0 to 255 in the table exactly once.
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        // The lowest bits of such a generator repeat after short cycles, so they are shifted away.
        const int j = int((state >> 8) % uint32_t(i + 1));
        const uint8_t t = p[i];
        p[i] = p[j];
        p[j] = t;
    }
    return p;
}();

// The masks keep the index inside the table and wrap 256 to 0, so the pattern repeats every 256
// units.
int Hash(int x, int y) {
    return kPermutation[(kPermutation[x & 255] + y) & 255];
}

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with zero slope at both ends, so neighbouring cells join
// without a crease.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return x;
    case 5:
        return -x;
    case 6:
        return y;
    default:
        return -y;
    }
}

} // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return 0.5f;
    }
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // Wrap the lattice coordinate before converting so huge inputs stay defined.
    const int xi = int(std::fmod(fx, 256.0f) + 256.0f) & 255;
    // Adding 256 lifts negative remainders: -1 becomes 255.
    const int yi = int(std::fmod(fy, 256.0f) + 256.0f) & 255;
    const float dx = x - fx;
    const float dy = y - fy;
    const float u = Fade(dx);
    const float v = Fade(dy);
    // Each corner gets the offset measured from itself. On a lattice point dx, dy, u and v are all
    // 0, which leaves 0 and so returns 0.5.
    const float n00 = Gradient(Hash(xi, yi), dx, dy);
    const float n10 = Gradient(Hash(xi + 1, yi), dx - 1, dy);
    const float n01 = Gradient(Hash(xi, yi + 1), dx, dy - 1);
    const float n11 = Gradient(Hash(xi + 1, yi + 1), dx - 1, dy - 1);
    const float nx0 = n00 + u * (n10 - n00);
    const float nx1 = n01 + u * (n11 - n01);
    const float n = nx0 + v * (nx1 - nx0); // in [-1, 1] for these gradients
    return std::clamp(0.5f + 0.5f * n, 0.0f, 1.0f);
}

} // namespace s30
