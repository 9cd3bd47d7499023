// Transforms: Euler composition, world placement through parents, and round trips.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace s30::test {

// Each axis is checked on its own, so a failure names the component that is off. The tolerance is
// absolute, wide enough for float rounding in the trigonometry.
static void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, PositiveYawTurnsForwardTowardRightAndPositivePitchLooksDown) {
    ExpectNear(EulerToQuat({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
    // Pitch 30 tips forward down by sin 30 = 0.5 and leaves cos 30 = 0.866 along z.
    ExpectNear(EulerToQuat({30, 0, 0}) * glm::vec3(0, 0, 1), {0, -0.5f, 0.8660254f});
}

TEST(TransformTest, EulerAnglesRoundTripThroughQuaternions) {
    const glm::vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 5, 0}, {45, 180, 90}};
    for (const auto& e : cases) {
        // The angles are compared as plain numbers, so 270 must come back as 270 and not as the
        // equal turn -90.
        ExpectNear(QuatToEuler(EulerToQuat(e)), e);
    }
}

TEST(TransformTest, WorldPositionFollowsParentsAndCanBeSetBack) {
    Engine engine;
    GameObject* child = nullptr;
    engine.RegisterScene(0, "A", [&](Scene& s) {
        GameObject& parent = s.CreateRoot("P");
        parent.transform.localPosition = {10, 0, 0};
        parent.transform.localEulerAngles = {0, 90, 0};
        parent.transform.localScale = glm::vec3(2.0f);
        child = &parent.AddChild("C");
        child->transform.localPosition = {0, 0, 1};
    });
    engine.LoadSceneNow(0);
    // Scale, then yaw, then offset: (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0, 0) and lands
    // at x = 12.
    ExpectNear(child->WorldPosition(), {12, 0, 0});
    child->SetWorldPosition({10, 5, 0});
    ExpectNear(child->WorldPosition(), {10, 5, 0});
    // The 5 units above the parent are divided by its scale of 2.
    ExpectNear(child->transform.localPosition, {0, 2.5f, 0});
}

} // namespace s30::test
