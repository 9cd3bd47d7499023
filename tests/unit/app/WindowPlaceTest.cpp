// The sizes a desktop window may take: at least 854x480 and 16:9 or wider, so that no panel of the
// 1280-wide layouts is cut off.
#include <gtest/gtest.h>

#include "app/WindowPlace.h"

namespace s30::test {

TEST(WindowPlaceTest, AllowedSizes) {
    const struct {
        glm::ivec2 asked;
        glm::ivec2 allowed;
    } cases[] = {
        {{1280, 720}, {1280, 720}}, {{1920, 1080}, {1920, 1080}}, {{2560, 1080}, {2560, 1080}},
        {{720, 900}, {854, 480}},   {{1280, 1024}, {1280, 720}},  {{1920, 1200}, {1920, 1080}},
        {{400, 300}, {854, 480}},   {{854, 480}, {854, 480}},     {{3000, 200}, {3000, 480}},
        {{0, 0}, {854, 480}},       {{-5, 900}, {854, 480}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WindowPlace::Allowed(c.asked), c.allowed) << c.asked.x << "x" << c.asked.y;
    }
}

} // namespace s30::test
