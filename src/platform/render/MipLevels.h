#pragma once
// Mipmap levels of an RGBA8 image made on the CPU. A software GL driver makes each texture's chain
// by drawing every level, which costs it a shader compile and a wait per level (tens of ms a
// texture at start-up); a box filter here costs a few ms for the largest sprite.
#include <cstdint>
#include <vector>

namespace s30 {

struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// The next smaller level: half the size, rounded down but never below 1, each pixel the rounded
// mean of the 2x2 pixels it covers (the pixel itself twice along a side of length 1).
MipLevel HalveRgba(const uint8_t* rgba, int width, int height);

} // namespace s30
