// Firing positions taken from the route: the corner round the wall's end with a clear line to the
// player, points along a straight approach, and none when the player is shut in.
#include <gtest/gtest.h>

#include "AiArena.h"
#include "platform/fps/EnemySight.h"
#include "platform/fps/FiringPositions.h"
#include "platform/fps/NavAgent.h"

namespace s30::test {

namespace {

constexpr float kEye = 1.6f;
constexpr float kRange = 21.0f;

std::vector<glm::vec3> Route(const AiArena& arena, glm::vec3 from, glm::vec3 to) {
    NavAgent agent;
    agent.SetDestination(arena.navMesh.get(), from, to);
    return agent.corners();
}

} // namespace

TEST(FiringPositionsTest, TheFirstClearPointAlongTheRouteRoundTheWall) {
    AiArena arena;
    arena.Load([](Scene&) {});
    const glm::vec3 player{-5, 0, 6};
    const glm::vec3 head = player + glm::vec3(0, 1.6f, 0);
    const auto route = Route(arena, {-5, 0, -8}, player);
    const auto choice = FiringPositions::Choose(&arena.physics, route, head, kEye, kRange);
    ASSERT_TRUE(choice.found);
    EXPECT_TRUE(EnemySight::ClearLine(&arena.physics, choice.position + glm::vec3(0, kEye, 0), head));
    // Round the wall's end, well short of the player.
    EXPECT_GT(choice.position.x, 8.0f);
    EXPECT_GT(FlatDistance(choice.position, player), 10.0f);
}

TEST(FiringPositionsTest, NoPositionSeesIntoTheClosedRoom) {
    AiArena arena;
    arena.Load([](Scene&) {});
    const glm::vec3 player{-15, 0, -14};
    const auto route = Route(arena, {5, 0, -8}, player);
    EXPECT_FALSE(
        FiringPositions::Choose(&arena.physics, route, player + glm::vec3(0, 1.6f, 0), kEye, kRange).found);
}

TEST(FiringPositionsTest, WithoutALevelTheFirstPointInRangeIsChosen) {
    const std::vector<glm::vec3> route{{0, 0, -40}, {0, 0, 0}};
    const auto choice = FiringPositions::Choose(nullptr, route, {0, 1.6f, 0}, kEye, 10.0f);
    ASSERT_TRUE(choice.found);
    EXPECT_LE(glm::distance(choice.position + glm::vec3(0, kEye, 0), glm::vec3(0, 1.6f, 0)), 10.0f);
    EXPECT_GT(glm::distance(choice.position + glm::vec3(0, kEye, 0), glm::vec3(0, 1.6f, 0)),
              10.0f - FiringPositions::kSpacing);
}

TEST(FiringPositionsTest, RoutesWithoutASegmentGiveNothing) {
    for (const std::vector<glm::vec3>& route :
         {std::vector<glm::vec3>{}, std::vector<glm::vec3>{{1, 0, 1}}}) {
        EXPECT_FALSE(FiringPositions::Choose(nullptr, route, {0, 1.6f, 0}, kEye, kRange).found);
    }
}

} // namespace s30::test
