// The character mover on small test levels: flat ground, walls, kerbs, ledges, slopes and a low
// ceiling, driven the way a player controller drives it (a velocity, gravity while in the air).
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"

namespace s30::test {

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kGravity = 9.81f;

} // namespace

// Holds one level and its mover. The mover pointer is set while the scene is being built, so Load
// must run before Walk or Feet; fallSpeed carries over from one Walk to the next and builds up
// during a fall.
class CharacterMoverTest : public ::testing::Test {
protected:
    PhysicsScene physics;
    CharacterMover* mover = nullptr;
    float fallSpeed = 0.0f;

    // The level from `build`, with the mover's feet at `feet`, settled onto the ground.
    void Load(glm::vec3 feet, const std::function<void(Scene&)>& build) {
        physics.Load([&](Scene& s) {
            build(s);
            mover = &PhysicsScene::Mover(s, "Player", feet);
        });
        // Half a second is ample for the usual start 0.05 m above the floor, a drop of about 0.1
        // s.
        for (int i = 0; i < 30; ++i) {
            Walk({0, 0, 0});
        }
    }

    // One frame at a horizontal velocity (m/s), falling under gravity when not grounded.
    void Walk(glm::vec3 velocity) {
        physics.Frame();
        if (!mover->isGrounded()) {
            fallSpeed -= kGravity * kDt;
        } else {
            // Grounded, the mover is still pushed down at 1 m/s, about 1.7 cm a frame, so that the
            // next move meets the floor again. It also drops the speed gathered in a fall, so the
            // next fall does not start with it.
            fallSpeed = -1.0f;
        }
        // The y of the given velocity is ignored; height changes come from fallSpeed alone.
        mover->Move(glm::vec3(velocity.x, fallSpeed, velocity.z) * kDt);
    }

    glm::vec3 Feet() const { return mover->gameObject().WorldPosition(); }

    // The top face lies at y = 0, so the height of the feet reads directly as height above the
    // ground.
    static void Floor(Scene& s) { PhysicsScene::Box(s, "Floor", {-50, -1, -50}, {50, 0, 50}); }
};

TEST_F(CharacterMoverTest, WalksOnFlatGroundStayingGroundedEveryFrame) {
    Load({0, 0.05f, 0}, Floor);
    ASSERT_TRUE(mover->isGrounded());
    const float height = Feet().y;
    EXPECT_NEAR(height, 0.0f, 0.05f);
    for (int frame = 0; frame < 300; ++frame) {
        // The heading turns slowly, to about 0.6 rad by the end, so the walk is not along one axis
        // only. The path is 300 / 60 * 4 = 20 m, which stays well inside the 50 m floor.
        const float angle = float(frame) * 0.002f;
        Walk(glm::vec3(std::cos(angle), 0, std::sin(angle)) * 4.0f);
        ASSERT_TRUE(mover->isGrounded()) << "frame " << frame;
        // Compared with the settled height rather than 0, since the mover may rest slightly above
        // the floor; the tight tolerance catches any bobbing.
        ASSERT_NEAR(Feet().y, height, 1e-3f) << "frame " << frame;
    }
    EXPECT_GT(glm::length(Feet()), 5.0f);
}

TEST_F(CharacterMoverTest, StandingStillOnTheGroundStaysGroundedWithoutDrifting) {
    Load({0, 0.05f, 0}, Floor);
    const glm::vec3 start = Feet();
    for (int frame = 0; frame < 300; ++frame) {
        Walk({0, 0, 0});
        ASSERT_TRUE(mover->isGrounded()) << "frame " << frame;
    }
    EXPECT_NEAR(glm::length(Feet() - start), 0.0f, 1e-4f);
}

TEST(CharacterMoverStartTest, ABodyLaidOutOnTheGroundIsGroundedBeforeItsFirstMove) {
    struct Case {
        const char* what;
        float feetY;
        bool grounded;
    };
    const Case cases[] = {
        {"standing on the floor", 0.0f, true},
        {"a hair above it", 0.02f, true},
        {"a metre above it", 1.0f, false},
    };
    for (const Case& c : cases) {
        PhysicsScene physics;
        CharacterMover* mover = nullptr;
        // The mover is laid out before the floor, so the floor enters the world after it.
        physics.Load([&](Scene& s) {
            mover = &PhysicsScene::Mover(s, "Player", {0.0f, c.feetY, 0.0f});
            PhysicsScene::Box(s, "Floor", {-50, -1, -50}, {50, 0, 50});
        });
        // No Move is made here, so the grounded state has to come from where the body stands and
        // not from a sweep.
        physics.Frame();
        EXPECT_EQ(mover->isGrounded(), c.grounded) << c.what;
    }
}

TEST_F(CharacterMoverTest, SlidesAlongAWallHitAtFortyFiveDegrees) {
    Load({0, 0.05f, 0}, [](Scene& s) {
        Floor(s);
        PhysicsScene::Box(s, "Wall", {-50, 0, 2}, {50, 3, 3});
    });
    uint8_t seenFlags = CollidedNone;
    for (int frame = 0; frame < 60; ++frame) {
        Walk(glm::normalize(glm::vec3(1, 0, 1)) * 4.0f);
        // The flags are gathered over all frames, because the wall is met only part of the way
        // through the walk.
        seenFlags |= mover->collisionFlags();
        ASSERT_TRUE(mover->isGrounded()) << "frame " << frame;
    }
    // Against the wall (its face at z = 2, less the radius), having kept the along-wall speed.
    EXPECT_NEAR(Feet().z, 2.0f - 0.4f, 0.05f);
    // Along x the velocity is 4 * 0.707 = 2.83 m/s, so an unhindered second gives 2.83 m; sticking
    // to the wall, reached after some 34 frames, would leave about 1.6 m.
    EXPECT_GT(Feet().x, 2.5f);
    EXPECT_TRUE(seenFlags & CollidedSides);
}

TEST_F(CharacterMoverTest, StepsUpKerbsUpToItsStepOffsetOnly) {
    const struct {
        float kerb;
        bool climbs;
    } cases[] = {{0.1f, true}, {0.3f, true}, {0.45f, false}, {0.6f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kerb);
        // Each height needs a fresh level. Walk steps the fixture's own scene, so the loop below
        // repeats its fall rule against this one.
        PhysicsScene fresh;
        mover = nullptr;
        fallSpeed = 0.0f;
        fresh.Load([&](Scene& s) {
            Floor(s);
            PhysicsScene::Box(s, "Kerb", {1, 0, -5}, {6, c.kerb, 5});
            mover = &PhysicsScene::Mover(s, "Player", {0, 0.05f, 0});
        });
        for (int frame = 0; frame < 90; ++frame) {
            fresh.Frame();
            fallSpeed = mover->isGrounded() ? -1.0f : fallSpeed - kGravity * kDt;
            // The first 20 frames let the mover settle. The other 70 at 3 m/s cover 3.5 m, enough
            // to be on top of the kerb, which runs from x = 1 to 6, but not to walk off its far
            // side.
            mover->Move(glm::vec3(frame < 20 ? 0.0f : 3.0f, fallSpeed, 0) * kDt);
        }
        const glm::vec3 feet = mover->gameObject().WorldPosition();
        EXPECT_TRUE(mover->isGrounded());
        if (c.climbs) {
            EXPECT_GT(feet.x, 2.0f);
            EXPECT_NEAR(feet.y, c.kerb, 0.05f);
        } else {
            // A kerb that is too high acts as a wall: the centre stops one radius, 0.4, before its
            // face at x = 1.
            EXPECT_NEAR(feet.x, 1.0f - 0.4f, 0.05f);
            EXPECT_NEAR(feet.y, 0.0f, 0.05f);
        }
    }
}

TEST_F(CharacterMoverTest, WalksUpGentleSlopesButNotSteepOnes) {
    const struct {
        float degrees;
        bool climbs;
    } cases[] = {{20.0f, true}, {35.0f, true}, {60.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        PhysicsScene fresh;
        fallSpeed = 0.0f;
        fresh.Load([&](Scene& s) {
            Floor(s);
            // A long slab tilted about z, rising toward +x from its foot at x = 1.
            BoxCollider& ramp = PhysicsScene::Box(s, "Ramp", {-5, -0.5f, -5}, {5, 0.5f, 5});
            const float a = glm::radians(c.degrees);
            GameObject& o = ramp.gameObject();
            o.transform.localEulerAngles = {0, 0, c.degrees};
            // Places the slab so that the lower end of its top face, local corner (-5, 0.5), lands
            // on (1, 0). At 20 degrees the centre goes to about (5.87, 1.24) and the turned corner
            // lies at (-4.87, -1.24) from it.
            o.transform.localPosition = {1 + 5 * std::cos(a) + 0.5f * std::sin(a),
                                         5 * std::sin(a) - 0.5f * std::cos(a), 0};
            mover = &PhysicsScene::Mover(s, "Player", {0, 0.05f, 0});
        });
        for (int frame = 0; frame < 120; ++frame) {
            fresh.Frame();
            fallSpeed = mover->isGrounded() ? -1.0f : fallSpeed - kGravity * kDt;
            mover->Move(glm::vec3(3.0f, fallSpeed, 0) * kDt);
        }
        const glm::vec3 feet = mover->gameObject().WorldPosition();
        if (c.climbs) {
            // At 20 degrees a height of 1 m is reached about 2.7 m past the foot; two seconds at 3
            // m/s leave room for that even with the first metre on the flat.
            EXPECT_GT(feet.y, 1.0f);
            EXPECT_TRUE(mover->isGrounded());
        } else {
            EXPECT_LT(feet.y, 0.3f);
            EXPECT_LT(feet.x, 1.0f);
        }
    }
}

class LedgeTest : public CharacterMoverTest {
protected:
    // A platform ending at x = 1, three metres above the ground.
    void LoadLedge() {
        Load({0, 0.05f, 0}, [](Scene& s) {
            PhysicsScene::Box(s, "Platform", {-10, -1, -5}, {1, 0, 5});
            PhysicsScene::Box(s, "Ground", {-50, -4, -50}, {50, -3, 50});
        });
    }
};

TEST_F(LedgeTest, StopsAtTheLedgeWhenAskedTo) {
    LoadLedge();
    mover->stopAtLedges = true;
    for (int frame = 0; frame < 120; ++frame) {
        Walk({3, 0, 0});
        ASSERT_TRUE(mover->isGrounded()) << "frame " << frame;
    }
    EXPECT_NEAR(Feet().y, 0.0f, 0.05f);
    EXPECT_GT(Feet().x, 0.5f);
    // The centre may pass the edge at x = 1 by up to the radius, 0.4, while part of the capsule is
    // still over the platform.
    EXPECT_LT(Feet().x, 1.0f + 0.4f);
}

TEST_F(LedgeTest, WalksOffTheLedgeFallsAndLandsGroundedAgain) {
    LoadLedge();
    bool leftTheGround = false;
    for (int frame = 0; frame < 180; ++frame) {
        // 40 frames at 3 m/s make 2 m, past x = 1.4 where the capsule is clear of the platform.
        // The remaining 140 frames have no sideways speed and far outlast the 3 m fall, which
        // takes under 0.8 s.
        Walk({frame < 40 ? 3.0f : 0.0f, 0, 0});
        leftTheGround = leftTheGround || !mover->isGrounded();
    }
    EXPECT_TRUE(leftTheGround);
    EXPECT_TRUE(mover->isGrounded());
    EXPECT_NEAR(Feet().y, -3.0f, 0.05f);
    EXPECT_GT(Feet().x, 1.0f);
}

TEST_F(CharacterMoverTest, UnderALowCeilingThereIsNoHeadroomToStandUp) {
    Load({0, 0.05f, 0}, [](Scene& s) {
        Floor(s);
        PhysicsScene::Box(s, "Ceiling", {-1, 1.3f, -50}, {3, 2, 50});
    });
    // Crouched under the ceiling edge's open side, then in under it.
    mover->SetHeight(1.0f);
    // The centre is half the new height, which keeps the bottom of the capsule at the feet.
    mover->SetCenter({0, 0.5f, 0});
    mover->gameObject().transform.localPosition.x = -3.0f;
    EXPECT_TRUE(mover->CanStandUp(1.8f));
    mover->Teleport({1.0f, Feet().y, 0});
    EXPECT_FALSE(mover->CanStandUp(1.8f));
    // The ceiling's underside is at 1.3, so a height of 1.2 fits below it where 1.8 does not.
    EXPECT_TRUE(mover->CanStandUp(1.2f));
}

TEST_F(CharacterMoverTest, HitsTheCeilingWhenRisingAndIsNotGroundedThen) {
    Load({0, 0.05f, 0}, [](Scene& s) {
        Floor(s);
        PhysicsScene::Box(s, "Ceiling", {-5, 2.2f, -5}, {5, 3, 5});
    });
    physics.Frame();
    // Moves directly, since Walk would replace the upward motion with fallSpeed. The head starts
    // at 1.8 and the ceiling is at 2.2, so only about 0.4 of the 1 m can be travelled.
    const uint8_t flags = mover->Move({0, 1.0f, 0});
    EXPECT_TRUE(flags & CollidedAbove);
    EXPECT_FALSE(mover->isGrounded());
    EXPECT_NEAR(Feet().y + 1.8f, 2.2f, 0.05f);
}

TEST_F(CharacterMoverTest, OtherCastsHitTheMoverButItsOwnSweepsIgnoreIt) {
    Load({0, 0.05f, 0}, Floor);
    RaycastHit hit;
    // At a height of 1 m the ray passes above the floor and meets the capsule's side after about
    // 4.6 m, well within its 10 m.
    ASSERT_TRUE(physics.world.Raycast({-5, 1, 0}, {1, 0, 0}, 10.0f, kAllLayers, hit));
    EXPECT_EQ(hit.collider, mover);
    // A ray from the eyes, inside the capsule, leaves it.
    EXPECT_FALSE(physics.world.Raycast(Feet() + glm::vec3(0, 1.6f, 0), {1, 0, 0}, 10.0f, kAllLayers, hit));
}

} // namespace s30::test
