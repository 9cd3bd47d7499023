#pragma once
// Seedable random streams, one per system, so one system's draws never shift another's.
#include <cstdint>
#include <random>

namespace s30 {

enum class RandomSystem { Uniforms, AI, Spread, Sounds, Lights, Ads, General, Count };

class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : generator(seed) {}
    void Seed(uint64_t seed) { generator.seed(seed); }

    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    std::mt19937_64& Generator() { return generator; }

private:
    std::mt19937_64 generator;
};

// Two-dimensional gradient noise in [0, 1], continuous, 0.5 at integer lattice points.
float PerlinNoise(float x, float y);

} // namespace s30
