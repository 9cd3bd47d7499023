// The bot turns like a thumb on the touchpad: never more than its step a frame, along the shorter
// way round, and in the world's angle conventions.
#include <gtest/gtest.h>

#include <cmath>

#include "app/bot/BotAim.h"

namespace s30 {
namespace {

TEST(BotAim, AnglesFollowTheWorldConventions) {
    const struct {
        glm::vec3 direction;
        float yaw, pitch;
    } cases[] = {
        {{0, 0, 1}, 0, 0},   {{1, 0, 0}, 90, 0},  {{-1, 0, 0}, -90, 0}, {{0, 0, -3}, 180, 0},
        {{0, -1, 1}, 0, 45}, {{0, 1, 0}, 0, -90}, {{0, 0, 0}, 0, 0},    {{NAN, 0, 1}, 0, 0},
    };
    for (const auto& c : cases) {
        const BotAim::Angles a = BotAim::Of(c.direction);
        EXPECT_NEAR(a.yaw, c.yaw, 1e-4f) << c.direction.x << " " << c.direction.y << " " << c.direction.z;
        EXPECT_NEAR(a.pitch, c.pitch, 1e-4f) << c.direction.x << " " << c.direction.y << " " << c.direction.z;
    }
}

TEST(BotAim, DirectionReadsBackAsItsAngles) {
    for (const BotAim::Angles a :
         {BotAim::Angles{30, 10}, BotAim::Angles{-150, -40}, BotAim::Angles{179, 80}}) {
        const BotAim::Angles back = BotAim::Of(BotAim::Direction(a));
        EXPECT_NEAR(back.yaw, a.yaw, 1e-3f);
        EXPECT_NEAR(back.pitch, a.pitch, 1e-3f);
    }
}

TEST(BotAim, TurnsAtMostOneStepTheShorterWayRound) {
    const struct {
        BotAim::Angles current, wanted;
        float step;
        glm::vec2 input; // with 10 degrees a unit
    } cases[] = {
        {{0, 0}, {2, 0}, 4, {0.2f, 0}},       // within one step: all the way
        {{0, 0}, {90, 0}, 4, {0.4f, 0}},      // bounded
        {{170, 0}, {-170, 0}, 30, {2.0f, 0}}, // across the seam: 20 degrees to the right
        {{0, 10}, {0, -10}, 4, {0, 0.4f}},    // looking up lowers the pitch
        {{0, 0}, {30, 40}, 5, {0.3f, -0.4f}}, // a diagonal is bounded on the combined angle
        {{0, 0}, {90, 0}, 0, {0, 0}},         // a stopped clock does not turn
    };
    for (const auto& c : cases) {
        const glm::vec2 input = BotAim::LookInput(c.current, c.wanted, c.step, 10.0f);
        EXPECT_NEAR(input.x, c.input.x, 1e-5f);
        EXPECT_NEAR(input.y, c.input.y, 1e-5f);
        EXPECT_LE(glm::length(input) * 10.0f, c.step + 1e-4f);
    }
}

TEST(BotAim, TurnedAppliesTheInputTheWayTheLookDoes) {
    const BotAim::Angles turned = BotAim::Turned({175, 5}, {1.0f, 0.5f}, 10.0f);
    EXPECT_NEAR(turned.yaw, -175.0f, 1e-4f);
    EXPECT_NEAR(turned.pitch, 0.0f, 1e-4f);
}

TEST(BotAim, WrapKeepsAnglesInOneTurn) {
    const struct {
        float in, out;
    } cases[] = {{0, 0}, {180, 180}, {-180, 180}, {190, -170}, {-190, 170}, {720, 0}, {INFINITY, 0}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(BotAim::Wrap(c.in), c.out) << c.in;
    }
}

} // namespace
} // namespace s30
