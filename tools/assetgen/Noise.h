#pragma once
// Deterministic randomness for the generator: a small PCG stream and tileable lattice noise. Nothing
// here depends on the standard library's distributions, whose output differs between
// implementations, so the same seed gives the same bytes everywhere.
#include <cstdint>
#include <string_view>

namespace s30::assetgen {

class Rng {
public:
    explicit Rng(uint64_t seed);
    static uint64_t SeedFor(std::string_view name); // a stable seed per asset path

    uint32_t Next();
    float Uniform();                 // [0, 1)
    float Range(float lo, float hi); // [lo, hi)
    float Bipolar() { return Uniform() * 2 - 1; }

private:
    uint64_t state;
};

class Noise {
public:
    // Smooth value noise in [0, 1] that repeats every `period` lattice cells in x and y.
    static float Value(float x, float y, int period, uint32_t seed);
    // Sum of octaves, each doubling the frequency (and the period, so it stays tileable).
    static float Fbm(float x, float y, int period, int octaves, uint32_t seed, float gain = 0.5f);
    // Distance to the nearest of one random point per cell, tileable; about 0..1.
    static float Cells(float x, float y, int period, uint32_t seed);
    static float Hash(int x, int y, uint32_t seed); // [0, 1)
};

} // namespace s30::assetgen
