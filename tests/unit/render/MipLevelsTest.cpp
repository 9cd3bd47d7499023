/*
 * Checks the step that halves an RGBA image, first on grey tables that cover rounding and odd or
 * single-pixel sizes, then on coloured pixels to show that channels do not mix.
 */
#include "platform/render/MipLevels.h"

#include <gtest/gtest.h>

namespace s30 {
namespace {

struct HalvingCase {
    const char* what;
    int width;
    int height;
    std::vector<uint8_t> rgba;
    MipLevel expected;
};

// Grey pixels (the value in every channel) keep the tables short.
std::vector<uint8_t> Greys(std::initializer_list<int> values) {
    std::vector<uint8_t> rgba;
    for (const int v : values) {
        rgba.insert(rgba.end(), {uint8_t(v), uint8_t(v), uint8_t(v), uint8_t(v)});
    }
    return rgba;
}

TEST(MipLevels, EachPixelIsTheRoundedMeanOfTheBlockItCovers) {
    // Worked sums: 0 + 10 + 20 + 31 = 61, and 61 / 4 = 15.25 gives 15, while 2 / 4 = 0.5 gives 1.
    // With a single row or column the mean is of two pixels, so 0 and 9 give 4.5, rounded to 5.
    const HalvingCase cases[] = {
        {"2x2 to 1x1", 2, 2, Greys({0, 10, 20, 31}), {1, 1, Greys({15})}},
        {"rounds half up", 2, 2, Greys({0, 0, 0, 2}), {1, 1, Greys({1})}},
        {"4x2 to 2x1", 4, 2, Greys({0, 4, 100, 100, 8, 12, 200, 200}), {2, 1, Greys({6, 150})}},
        {"an odd last column is dropped", 3, 2, Greys({0, 4, 255, 8, 12, 255}), {1, 1, Greys({6})}},
        {"a single row pairs with itself", 4, 1, Greys({0, 10, 20, 40}), {2, 1, Greys({5, 30})}},
        {"a single column pairs with itself", 1, 2, Greys({0, 9}), {1, 1, Greys({5})}},
        {"1x1 stays", 1, 1, Greys({77}), {1, 1, Greys({77})}},
    };
    for (const HalvingCase& c : cases) {
        const MipLevel level = HalveRgba(c.rgba.data(), c.width, c.height);
        EXPECT_EQ(level.width, c.expected.width) << c.what;
        EXPECT_EQ(level.height, c.expected.height) << c.what;
        EXPECT_EQ(level.rgba, c.expected.rgba) << c.what;
    }
}

TEST(MipLevels, ChannelsAreFilteredApart) {
    // Each colour has one full pixel of four: 255 / 4 = 63.75 gives 64. Alpha is 510 / 4 = 127.5,
    // giving 128. The blue pixel has zero alpha and still counts in full, so colour is not
    // weighted by alpha.
    const std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 0, 0, 0, 0, 0};
    const MipLevel level = HalveRgba(rgba.data(), 2, 2);
    EXPECT_EQ(level.rgba, (std::vector<uint8_t>{64, 64, 64, 128}));
}

} // namespace
} // namespace s30
