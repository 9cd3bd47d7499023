// The bot's route hands out corners as they are reached; without a mesh it is the straight way.
#include <gtest/gtest.h>

#include "app/bot/BotRoute.h"

namespace s30 {
namespace {

TEST(BotRoute, WithoutAMeshTheRouteIsTheStraightLine) {
    BotRoute route;
    glm::vec3 toward;
    EXPECT_FALSE(route.Steer({0, 0, 0}, toward));
    route.Plan(nullptr, {0, 0, 0}, {0, 0, 10});
    ASSERT_TRUE(route.Steer({0, 0, 0}, toward));
    EXPECT_EQ(toward, glm::vec3(0, 0, 10));
    EXPECT_FLOAT_EQ(route.Remaining({0, 0, 4}), 6.0f);
    EXPECT_FLOAT_EQ(route.Deviation({3, 0, 4}), 3.0f);
    // Within reach of the end there is nowhere left to walk.
    EXPECT_FALSE(route.Steer({0, 0, 9.7f}, toward));
    EXPECT_FLOAT_EQ(route.Remaining({0, 0, 9.7f}), 0.0f);
    route.Clear();
    EXPECT_FALSE(route.planned());
}

} // namespace
} // namespace s30
