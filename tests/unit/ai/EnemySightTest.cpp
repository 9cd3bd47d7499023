// The sight test on its own: range, the cone about the horizontal heading, and the level blocking
// the line, against the arena's colliders.
#include <gtest/gtest.h>

#include <limits>

#include "AiArena.h"
#include "platform/fps/EnemySight.h"

namespace s30::test {

namespace {

struct SightCase {
    const char* name;
    glm::vec3 facing;
    glm::vec3 target;
    bool withLevel;
    bool seen;
};

// An eye 10 m south of the wall's open east end side, at x = 15 (clear of the wall) or x = -5
// (behind it); the cone is 110 degrees wide, the range 20 m.
constexpr glm::vec3 kEye{15.0f, 1.6f, -10.0f};
constexpr glm::vec3 kEyeBehindWall{-5.0f, 1.6f, -10.0f};
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class EnemySightTest : public ::testing::TestWithParam<SightCase> {};

} // namespace

TEST_P(EnemySightTest, SeesWhatIsNearInItsConeWithNothingInTheWay) {
    AiArena arena;
    arena.Load([](Scene&) {});
    EnemySight sight;
    sight.range = 20.0f;
    const SightCase& c = GetParam();
    const bool behindWall = c.target.x < 10.0f;
    const glm::vec3 eye = behindWall ? kEyeBehindWall : kEye;
    EXPECT_EQ(sight.Sees(c.withLevel ? &arena.physics : nullptr, eye, c.facing, c.target), c.seen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnemySightTest,
    ::testing::Values(SightCase{"Ahead", {0, 0, 1}, {15, 1.6f, 5}, true, true},
                      SightCase{"BeyondRange", {0, 0, 1}, {15, 1.6f, 14}, true, false},
                      SightCase{"BehindItsBack", {0, 0, 1}, {15, 1.6f, -18}, true, false},
                      // Only the heading's horizontal part counts: looking up does not blind it.
                      SightCase{"HeadingTiltedUp", {0, 5, 2}, {15, 1.6f, 5}, true, true},
                      SightCase{"NoHeadingSeesAllRound", {0, 0, 0}, {15, 1.6f, -18}, true, true},
                      SightCase{"BehindTheWall", {0, 0, 1}, {-5, 1.6f, 5}, true, false},
                      SightCase{"NoLevelNothingBlocks", {0, 0, 1}, {-5, 1.6f, 5}, false, true},
                      SightCase{"NotANumber", {0, 0, 1}, {kNaN, 1.6f, 5}, true, false}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace s30::test
