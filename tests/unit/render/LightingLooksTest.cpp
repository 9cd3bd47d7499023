// The five lighting looks: each lights the world from above, and they differ where a player sees it.
#include <gtest/gtest.h>

#include "platform/render/LightingLooks.h"

namespace s30 {
namespace {

TEST(LightingLooksTest, EveryLookHasASunFromAboveAHazeAndASky) {
    // Looks are visited through the name table, with the index cast to the enum, so a look is
    // tested if its position has a name there.
    for (std::size_t i = 0; i < kLightingLookNames.size(); ++i) {
        const LookLighting& l = LightingFor(LightingLook(i));
        // The direction is the way the light travels, so a sun overhead has a negative y. The
        // margin of 0.1 also rules out a sun lying on the horizon.
        EXPECT_LT(l.sun.direction.y, -0.1f) << kLightingLookNames[i];
        EXPECT_NEAR(glm::length(l.sun.direction), 1.0f, 1e-4f) << kLightingLookNames[i];
        EXPECT_TRUE(l.fog.enabled && l.fog.end > l.fog.start) << kLightingLookNames[i];
        EXPECT_TRUE(l.sky.enabled) << kLightingLookNames[i];
        EXPECT_GE(l.sky.cloudCover, 0.0f);
        EXPECT_LE(l.sky.cloudCover, 1.0f);
    }
}

TEST(LightingLooksTest, NightIsDarkAndLitByItsLampsOvercastIsCloudedAndDuskIsLow) {
    const LookLighting& noon = LightingFor(LightingLook::Noon);
    const LookLighting& night = LightingFor(LightingLook::Night);
    const LookLighting& overcast = LightingFor(LightingLook::Overcast);
    const LookLighting& dusk = LightingFor(LightingLook::Dusk);
    EXPECT_LT(night.sun.intensity, noon.sun.intensity * 0.5f);
    EXPECT_LT(night.fog.colour.r + night.fog.colour.g + night.fog.colour.b, 0.5f);
    EXPECT_GT(night.lampIntensity, noon.lampIntensity * 2.0f);
    // These are the four looks other than Overcast, which must beat each of them strictly.
    for (LightingLook other : {LightingLook::Morning, LightingLook::Noon, LightingLook::Dusk, LightingLook::Night}) {
        EXPECT_GT(overcast.sky.cloudCover, LightingFor(other).sky.cloudCover);
    }
    // Both values are negative, and the one nearer zero is the flatter ray: -0.3 is greater than
    // -0.9.
    EXPECT_GT(dusk.sun.direction.y, noon.sun.direction.y) << "the dusk sun is lower";
}

} // namespace
} // namespace s30
