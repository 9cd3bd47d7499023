// The look's field of view and kicks as the player's view settings shape them: a zoom magnifies as
// much from any normal field of view, and a shake scale of 0 keeps the view steady.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "platform/fps/FpsLook.h"

namespace s30::test {

namespace {

// How much a zoom to `zoomed` from `normal` magnifies the centre of the view.
float Magnification(float normal, float zoomed) {
    return std::tan(glm::radians(normal) * 0.5f) / std::tan(glm::radians(zoomed) * 0.5f);
}

} // namespace

TEST(FpsLookTest, AZoomMagnifiesAsMuchFromAnyNormalFieldOfView) {
    const struct {
        float weaponZoom;
        float normal;
    } cases[] = {{50.0f, 60.0f}, {50.0f, 80.0f}, {12.0f, 50.0f}, {12.0f, 80.0f}, {40.0f, 72.0f}};
    for (const auto& c : cases) {
        const float zoomed = FpsLook::ZoomedFieldOfView(c.weaponZoom, c.normal);
        EXPECT_NEAR(Magnification(c.normal, zoomed),
                    Magnification(FpsLook::kReferenceFieldOfView, c.weaponZoom), 1e-3f)
            << c.weaponZoom << " from " << c.normal;
        EXPECT_LT(zoomed, c.normal);
    }
    EXPECT_NEAR(FpsLook::ZoomedFieldOfView(50.0f, 60.0f), 50.0f, 1e-4f);
    EXPECT_NEAR(FpsLook::ZoomedFieldOfView(50.0f, 80.0f), 68.25f, 0.01f);
}

TEST(FpsLookTest, KicksAndShakesScaleWithTheShakeScale) {
    FpsLook steady;
    steady.shakeScale = 0.0f;
    steady.AddRecoil(2.0f, 1.0f);
    steady.AddShake(3.0f);
    EXPECT_EQ(steady.recoilPitch(), 0.0f);
    EXPECT_EQ(steady.shake(), 0.0f);

    FpsLook shaken;
    shaken.AddRecoil(2.0f, 1.0f);
    shaken.AddShake(3.0f);
    shaken.AddShake(1.0f); // a weaker blast does not cut a stronger shake short
    EXPECT_EQ(shaken.recoilPitch(), 2.0f);
    EXPECT_EQ(shaken.shake(), 3.0f);
}

} // namespace s30::test
