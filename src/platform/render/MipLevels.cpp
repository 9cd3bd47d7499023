/*
 * Shrinks an RGBA8 image to half size with a 2x2 box filter, channel by channel.
 */
#include "platform/render/MipLevels.h"

#include <algorithm>
#include <cstddef>

namespace s30 {

MipLevel HalveRgba(const uint8_t* rgba, int width, int height) {
    MipLevel level;
    level.width = std::max(1, width / 2);
    level.height = std::max(1, height / 2);
    level.rgba.resize(std::size_t(level.width) * std::size_t(level.height) * 4);
    const auto at = [&](int x, int y, int c) {
        return unsigned(rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4 + std::size_t(c)]);
    };
    for (int y = 0; y < level.height; ++y) {
        // The clamp matters when the height is 1: row 1 does not exist, so row 0 is read twice.
        const int y0 = std::min(2 * y, height - 1);
        const int y1 = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < level.width; ++x) {
            const int x0 = std::min(2 * x, width - 1);
            const int x1 = std::min(2 * x + 1, width - 1);
            uint8_t* out = &level.rgba[(std::size_t(y) * std::size_t(level.width) + std::size_t(x)) * 4];
            for (int c = 0; c < 4; ++c) {
                // The sum is taken in unsigned, beyond a byte's range, and the added 2 rounds it:
                // 10, 11, 11 and 11 give 45 / 4 = 11.
                out[c] = uint8_t((at(x0, y0, c) + at(x1, y0, c) + at(x0, y1, c) + at(x1, y1, c) + 2) / 4);
            }
        }
    }
    return level;
}

} // namespace s30
