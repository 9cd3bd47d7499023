// Routes over the arena's navigation mesh: round the wall, into the closed room, without a mesh, and
// following a route corner by corner.
#include <gtest/gtest.h>

#include <algorithm>

#include "AiArena.h"
#include "platform/fps/NavAgent.h"

namespace s30::test {

namespace {

// Walks the route as a body would, straight from corner to corner; where it ends up.
glm::vec3 WalkRoute(NavAgent& agent, glm::vec3 from) {
    glm::vec3 at = from;
    // Left unset here: it is read only after Steer has returned true and filled it in.
    glm::vec3 target;
    // Steer is asked again from each new position, which lets the agent move on to the next
    // corner. The limit of 1000 steps of 0.1 ends a walk that never arrives, so the caller's
    // distance check fails instead of the test hanging.
    for (int step = 0; step < 1000 && agent.Steer(at, target); ++step) {
        const glm::vec3 to = target - at;
        const float d = glm::length(glm::vec2(to.x, to.z));
        // The step is 0.1 measured flat, with height changing in proportion: for `to` = (3, 0, 4),
        // d is 5 and the step is (0.06, 0, 0.08). Within 0.1 the body lands on the target, which
        // also avoids dividing by zero when d is 0.
        at += d > 0.1f ? to * (0.1f / d) : to;
    }
    return at;
}

} // namespace

TEST(NavAgentTest, TheRouteBehindTheWallGoesRoundItsEnd) {
    AiArena arena;
    NavAgent agent;
    const glm::vec3 from{-5, 0, -8};
    const glm::vec3 to{-5, 0, 8};
    agent.SetDestination(arena.navMesh.get(), from, to);
    ASSERT_TRUE(agent.complete());
    const auto& corners = agent.corners();
    // Start and goal both have x = -5, so a corner beyond x = 10 can only come from a detour.
    EXPECT_TRUE(std::any_of(corners.begin(), corners.end(), [](glm::vec3 c) { return c.x > 10.0f; }));
    EXPECT_LT(FlatDistance(WalkRoute(agent, from), to), NavAgent::kCornerReach);
    glm::vec3 ignored;
    // The walk above has used the route up, so at the destination there is nothing left to steer
    // to. The order matters, as WalkRoute advances this same agent.
    EXPECT_FALSE(agent.Steer(to, ignored));
}

TEST(NavAgentTest, AnUnreachableDestinationEndsAtTheNearestReachablePoint) {
    AiArena arena;
    NavAgent agent;
    const glm::vec3 inRoom{-15, 0, -14};
    agent.SetDestination(arena.navMesh.get(), {5, 0, -8}, inRoom);
    // An incomplete route still has corners to follow, so callers must ask complete() to learn
    // whether it reaches the destination.
    EXPECT_FALSE(agent.complete());
    ASSERT_FALSE(agent.corners().empty());
    // Outside the room's walls, 2 m from its centre.
    EXPECT_GT(FlatDistance(agent.corners().back(), inRoom), 1.9f);
}

TEST(NavAgentTest, WithoutAMeshOrOffItTheRouteIsTheStraightLine) {
    AiArena arena;
    struct Case {
        const char* name;
        const NavMesh* mesh;
        glm::vec3 from;
    };
    const glm::vec3 to{-5, 0, 8};
    // The second start hangs 50 above the goal's height, too far up to belong to the mesh. Both
    // cases give a single corner, the destination, without the start, and report complete although
    // no path was searched.
    for (const Case& c : {Case{"no mesh", nullptr, {-5, 0, -8}},
                          Case{"start off the mesh", arena.navMesh.get(), {-5, 50, -8}}}) {
        NavAgent agent;
        agent.SetDestination(c.mesh, c.from, to);
        EXPECT_EQ(agent.corners(), std::vector<glm::vec3>{to}) << c.name;
        EXPECT_TRUE(agent.complete()) << c.name;
        glm::vec3 target;
        EXPECT_TRUE(agent.Steer(c.from, target)) << c.name;
        EXPECT_EQ(target, to) << c.name;
    }
}

TEST(NavAgentTest, EndingTheRouteEarlyStopsThereAndClearingForgetsIt) {
    AiArena arena;
    NavAgent agent;
    const glm::vec3 from{-5, 0, -8};
    agent.SetDestination(arena.navMesh.get(), from, {-5, 0, 8});
    const glm::vec3 stop = (agent.corners()[0] + agent.corners()[1]) * 0.5f;
    // Index 0 names the leg from corner 0 to corner 1. Corner 0 is kept and everything after it
    // gives way to `stop`, which leaves two corners and a new destination.
    agent.EndAt(0, stop);
    EXPECT_EQ(agent.corners().size(), 2u);
    EXPECT_EQ(agent.destination(), stop);
    EXPECT_LT(FlatDistance(WalkRoute(agent, from), stop), NavAgent::kCornerReach);

    agent.Clear();
    glm::vec3 target;
    EXPECT_FALSE(agent.hasRoute());
    EXPECT_FALSE(agent.Steer(from, target));
}

} // namespace s30::test
