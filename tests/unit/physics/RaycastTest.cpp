// Ray casts and sphere overlaps: nearest hit, layer masks, the enabled flag, triggers, rays that
// start inside a body.
#include <gtest/gtest.h>

#include "PhysicsScene.h"

namespace s30::test {

// Casts rays and sphere overlaps into one fixed row of three boxes and checks which come back.
// SetUp loads that row for each test and keeps raw pointers to its colliders, so a test can switch
// one off and cast again. Most tests go through FirstHit, which reduces a cast to a name; those
// that need the point, normal or distance call the world directly. No test runs a frame, so a
// change to a collider must show in the very next cast.
class RaycastTest : public ::testing::Test {
protected:
    PhysicsScene physics;
    BoxCollider* near = nullptr;
    BoxCollider* far = nullptr;
    BoxCollider* volume = nullptr;

    void SetUp() override {
        physics.Load([this](Scene& s) {
            // Along +z from the origin: a trigger volume, then Near (layer 1), then Far (layer 2).
            volume = &PhysicsScene::Box(s, "Volume", {-1, -1, 1}, {1, 1, 2});
            volume->isTrigger = true;
            near = &PhysicsScene::Box(s, "Near", {-1, -1, 4}, {1, 1, 5}, 1);
            far = &PhysicsScene::Box(s, "Far", {-1, -1, 9}, {1, 1, 10}, 2);
        });
    }

    // Casts from the origin along +z, through the middle of all three boxes, so the mask and
    // trigger mode alone decide the answer. A miss gives "(none)", which also keeps hit.object
    // from being read when nothing was hit.
    std::string FirstHit(LayerMask mask, TriggerQuery triggers = TriggerQuery::Ignore) {
        RaycastHit hit;
        if (!physics.world.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, mask, hit, triggers)) {
            return "(none)";
        }
        return hit.object->name();
    }
};

TEST_F(RaycastTest, HitsTheNearestColliderWithPointNormalAndDistance) {
    RaycastHit hit;
    // The direction has length 2 on purpose: the distance must still be 4, the metres from z = 0
    // to Near's face, not 2, the multiple of the direction. The 0.5 offset in x shows that the
    // point lies on the ray and not at the box's centre.
    ASSERT_TRUE(physics.world.Raycast({0.5f, 0, 0}, {0, 0, 2}, 100.0f, kAllLayers, hit));
    EXPECT_EQ(hit.object, &near->gameObject());
    EXPECT_EQ(hit.collider, near);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 0.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
}

TEST_F(RaycastTest, StopsAtItsMaximumDistance) {
    RaycastHit hit;
    // Near's face is at z = 4, so 3.9 falls just short of it and 4.1 just reaches it.
    EXPECT_FALSE(physics.world.Raycast({0, 0, 0}, {0, 0, 1}, 3.9f, kAllLayers, hit));
    EXPECT_TRUE(physics.world.Raycast({0, 0, 0}, {0, 0, 1}, 4.1f, kAllLayers, hit));
}

TEST_F(RaycastTest, HonoursTheLayerMask) {
    const struct {
        LayerMask mask;
        const char* expected;
    } cases[] = {
        {kAllLayers, "Near"},
        {LayerBit(1), "Near"},
        {LayerBit(2), "Far"},
        {LayerBit(1) | LayerBit(2), "Near"},
        {LayerBit(0) | LayerBit(2), "Far"},
        {LayerBit(3), "(none)"},
        {0, "(none)"},
    };
    // Volume sits on layer 0 but is a trigger, which FirstHit ignores by default. That is why the
    // mask of layers 0 and 2 gives Far.
    for (const auto& c : cases) {
        EXPECT_EQ(FirstHit(c.mask), c.expected) << "mask " << c.mask;
    }
}

TEST_F(RaycastTest, SkipsDisabledCollidersAndSwitchedOffObjects) {
    near->SetEnabled(false);
    EXPECT_EQ(FirstHit(kAllLayers), "Far");
    near->SetEnabled(true);
    EXPECT_EQ(FirstHit(kAllLayers), "Near");
    near->gameObject().SetActive(false);
    EXPECT_EQ(FirstHit(kAllLayers), "Far");
    near->gameObject().SetActive(true);
    EXPECT_EQ(FirstHit(kAllLayers), "Near");
}

// The collider's own flag and the object's active state are separate: switching the object back on
// must not re-enable a collider that was disabled by itself.
TEST_F(RaycastTest, ADisabledColliderStaysOutWhenItsObjectIsSwitchedBackOn) {
    near->SetEnabled(false);
    near->gameObject().SetActive(false);
    near->gameObject().SetActive(true);
    EXPECT_EQ(FirstHit(kAllLayers), "Far");
}

TEST_F(RaycastTest, HitsTriggersOnlyWhenAskedTo) {
    EXPECT_EQ(FirstHit(kAllLayers, TriggerQuery::Ignore), "Near");
    EXPECT_EQ(FirstHit(kAllLayers, TriggerQuery::Collide), "Volume");
}

TEST_F(RaycastTest, ARayFromInsideABodyLeavesIt) {
    RaycastHit hit;
    // The start, z = 4.5, is inside Near (4 to 5). The body around the start is not reported, so
    // the first hit is Far at z = 9.
    ASSERT_TRUE(physics.world.Raycast({0, 0, 4.5f}, {0, 0, 1}, 100.0f, kAllLayers, hit));
    EXPECT_EQ(hit.object->name(), "Far");
}

TEST_F(RaycastTest, RaycastAllListsEveryColliderNearestFirst) {
    const auto hits =
        physics.world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100.0f, kAllLayers, TriggerQuery::Collide);
    // Asserted, not expected, because the lines below index the list.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object->name(), "Volume");
    EXPECT_EQ(hits[1].object->name(), "Near");
    EXPECT_EQ(hits[2].object->name(), "Far");
}

TEST_F(RaycastTest, DegenerateRaysHitNothing) {
    RaycastHit hit;
    EXPECT_FALSE(physics.world.Raycast({0, 0, 0}, {0, 0, 0}, 100.0f, kAllLayers, hit));
    EXPECT_FALSE(physics.world.Raycast({0, 0, 0}, {0, 0, 1}, 0.0f, kAllLayers, hit));
    EXPECT_FALSE(physics.world.Raycast({0, 0, 0}, {0, 0, 1}, -5.0f, kAllLayers, hit));
}

TEST_F(RaycastTest, SphereOverlapFindsTheBodiesWithinItsRadiusOnTheMaskedLayers) {
    using Names = std::vector<std::string>;
    auto names = [&](glm::vec3 center, float radius, LayerMask mask) {
        Names result;
        for (GameObject* o : physics.world.SphereOverlap(center, radius, mask)) {
            result.push_back(o->name());
        }
        // Sorted so that the comparison does not depend on the order in which the world returns
        // bodies.
        std::sort(result.begin(), result.end());
        return result;
    };
    // From z = 7 the gap to Near (ends at 5) and to Far (starts at 9) is 2 m, so radius 1 reaches
    // neither and 2.5 reaches both.
    EXPECT_EQ(names({0, 0, 7}, 1.0f, kAllLayers), Names{});
    EXPECT_EQ(names({0, 0, 7}, 2.5f, kAllLayers), (Names{"Far", "Near"}));
    EXPECT_EQ(names({0, 0, 7}, 2.5f, LayerBit(2)), Names{"Far"});
    // This sphere lies wholly inside Volume, yet the list is empty: the overlap leaves triggers
    // out.
    EXPECT_EQ(names({0, 0, 1.5f}, 0.5f, kAllLayers), Names{});
    EXPECT_EQ(names({0, 0, 7}, 0.0f, kAllLayers), Names{});
}

} // namespace s30::test
