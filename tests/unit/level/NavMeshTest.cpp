/*
 * Asks one shared navigation mesh for paths, nearest points, raycasts and random points, and
 * compares the answers with distances worked out from the small level's layout. The suite builds
 * the tiles, loads them and keeps the mesh behind a static pointer until the last test is done.
 * The expected numbers rest on the wall along z = 0 from x = -20 to x = 10 and on the closed room
 * centred at (-15, -14), so moving a box in that level means working them out again. Later tests
 * feed in points off the mesh, NaN and infinity.
 */
#include <gtest/gtest.h>
#include <limits>
#include <random>

#include "SmallLevel.h"

namespace s30 {
namespace {

class SmallLevelNavigation : public testing::Test {
protected:
    static void SetUpTestSuite() {
        auto built = BuildNavMesh(SmallLevel(), NavMeshSettings{});
        // A failed ASSERT returns from the set-up, so Value() is read only from a good result.
        ASSERT_TRUE(built.Ok()) << built.Error();
        auto loaded = NavMesh::FromTiles(built.Value(), "small level");
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
        // The mesh is moved to the heap because the local result ends with this function;
        // TearDownTestSuite deletes it.
        mesh = new NavMesh(std::move(loaded.Value()));
    }
    static void TearDownTestSuite() {
        delete mesh;
        mesh = nullptr;
    }
    static NavMesh* mesh;
};

NavMesh* SmallLevelNavigation::mesh = nullptr;

// Adds up the straight legs between neighbouring corners. An empty path or a single corner gives
// 0, since the loop starts at index 1.
float PathLength(const NavPath& path) {
    float length = 0.0f;
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        length += glm::distance(path.corners[i - 1], path.corners[i]);
    }
    return length;
}

TEST_F(SmallLevelNavigation, PathGoesRoundTheWallThroughTheGapAtItsEnd) {
    const NavPath path = mesh->FindPath({0, 0, -5}, {0, 0, 5});
    ASSERT_TRUE(path.complete);
    // A path that bends needs at least a start, one turn and an end.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().z, -5.0f, 0.1f);
    EXPECT_NEAR(path.corners.back().z, 5.0f, 0.1f);
    // Round the end at x = 10 and back: well over twice the 10 m straight line.
    EXPECT_GT(PathLength(path), 22.0f);
    bool passedTheEnd = false;
    for (const glm::vec3& corner : path.corners) {
        passedTheEnd = passedTheEnd || corner.x > 10.0f;
    }
    EXPECT_TRUE(passedTheEnd);
}

TEST_F(SmallLevelNavigation, PathInTheOpenIsAStraightLine) {
    const NavPath path = mesh->FindPath({-10, 0, -6}, {10, 0, -6});
    ASSERT_TRUE(path.complete);
    EXPECT_EQ(path.corners.size(), 2u);
}

TEST_F(SmallLevelNavigation, PathIntoTheClosedRoomIsIncompleteAndEndsOutside) {
    const NavPath path = mesh->FindPath({0, 0, -5}, {-15, 0, -14});
    EXPECT_FALSE(path.complete);
    // An incomplete path still has corners: it leads as far as the walker can get.
    ASSERT_FALSE(path.corners.empty());
    const glm::vec3 end = path.corners.back();
    // The room's walls are centred 2 m from its middle, so being more than 2 m away on either axis
    // is enough to be outside. An end at x = -12.4 gives 2.6 and passes.
    const bool outsideRoom = std::fabs(end.x + 15.0f) > 2.0f || std::fabs(end.z + 14.0f) > 2.0f;
    EXPECT_TRUE(outsideRoom) << end.x << " " << end.z;
}

TEST_F(SmallLevelNavigation, PathFromFarOffTheMeshIsEmpty) {
    const NavPath path = mesh->FindPath({500, 0, 500}, {0, 0, -5});
    EXPECT_FALSE(path.complete);
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(SmallLevelNavigation, NearestPointSnapsDownToTheGroundOrReportsNothing) {
    const NavPoint above = mesh->NearestPoint({3, 1.5f, -7});
    ASSERT_TRUE(above.found);
    EXPECT_NEAR(above.position.y, 0.0f, 0.15f);
    EXPECT_NEAR(above.position.x, 3.0f, 0.01f);
    // Inside the wall the nearest walkable ground is past the agent radius from its face.
    const NavPoint inWall = mesh->NearestPoint({0, 0, 0});
    ASSERT_TRUE(inWall.found);
    // The wall face is 0.2 m from the centre line and the raycast test expects the walkable edge
    // near 0.6 m, so 0.5 leaves some slack.
    EXPECT_GE(std::fabs(inWall.position.z), 0.5f);
    EXPECT_FALSE(mesh->NearestPoint({300, 0, 0}).found);
}

// The first tolerance is horizontal and the second vertical: 0.8 m up is within 1.0 and 1.5 m is
// not, while the wall's centre is too far sideways from walkable ground for 0.2 m.
TEST_F(SmallLevelNavigation, IsOnMeshHonoursBothTolerances) {
    EXPECT_TRUE(mesh->IsOnMesh({0, 0, -5}, 0.5f, 1.0f));
    EXPECT_TRUE(mesh->IsOnMesh({0, 0.8f, -5}, 0.5f, 1.0f));
    EXPECT_FALSE(mesh->IsOnMesh({0, 1.5f, -5}, 0.5f, 1.0f)) << "too high above the ground";
    EXPECT_FALSE(mesh->IsOnMesh({0, 0, 0}, 0.2f, 1.0f)) << "inside the wall";
    EXPECT_TRUE(mesh->IsOnMesh({-15, 0, -14}, 0.5f, 1.0f)) << "the closed room is walkable, only cut off";
}

TEST_F(SmallLevelNavigation, RaycastStopsAtTheWallAndPassesInTheOpen) {
    const NavRaycastHit blocked = mesh->Raycast({0, 0, -5}, {0, 0, 5});
    ASSERT_TRUE(blocked.startOnMesh);
    ASSERT_TRUE(blocked.blocked);
    // The walkable edge lies the agent radius before the wall face at z = -0.2.
    EXPECT_NEAR(blocked.point.z, -0.6f, 0.25f);
    // The ray is 10 m long from z = -5, so stopping at z = -0.6 means 4.4 m travelled, a fraction
    // of 0.44.
    EXPECT_NEAR(blocked.fraction, 0.44f, 0.03f);
    // Only the normal's axis is checked, not which way along z it points.
    EXPECT_NEAR(std::fabs(blocked.normal.z), 1.0f, 0.05f);

    const NavRaycastHit open = mesh->Raycast({-10, 0, -6}, {10, 0, -6});
    EXPECT_TRUE(open.startOnMesh);
    EXPECT_FALSE(open.blocked);
    EXPECT_FLOAT_EQ(open.fraction, 1.0f);

    EXPECT_FALSE(mesh->Raycast({400, 0, 0}, {0, 0, 0}).startOnMesh);
}

TEST_F(SmallLevelNavigation, RandomPointsStayWithinTheRadiusOnTheMeshAndRepeatWithTheSeed) {
    // Both generators start from one seed and are used in step, so each pair of calls must give
    // exactly equal points.
    std::mt19937 first(42);
    std::mt19937 second(42);
    const glm::vec3 centre(0, 0, -8);
    for (int i = 0; i < 200; ++i) {
        const NavPoint a = mesh->RandomPointNear(centre, 5.0f, first);
        const NavPoint b = mesh->RandomPointNear(centre, 5.0f, second);
        ASSERT_TRUE(a.found);
        // The radius is measured in the ground plane; the extra millimetre allows for float
        // rounding.
        EXPECT_LE(std::hypot(a.position.x - centre.x, a.position.z - centre.z), 5.0f + 1e-3f);
        EXPECT_TRUE(mesh->IsOnMesh(a.position, 0.05f, 0.3f));
        EXPECT_LT(a.position.z, -0.5f) << "never on the far side of the wall";
        EXPECT_EQ(a.position, b.position);
    }
}

TEST_F(SmallLevelNavigation, RandomPointNearAPointOffTheMeshIsNotFound) {
    std::mt19937 random(1);
    EXPECT_FALSE(mesh->RandomPointNear({300, 0, 300}, 5.0f, random).found);
}

TEST_F(SmallLevelNavigation, RandomPointToleratesAGeneratorOutsideTheUnitRange) {
    // The query also takes a callable that returns a float. 1.0 matters as the first value outside
    // a half-open unit range, and NaN because it fails every ordered comparison.
    for (const float value : {-1.0f, 1.0f, 7.5f, std::nanf("")}) {
        const NavPoint point = mesh->RandomPointNear({0, 0, -8}, 3.0f, [value] { return value; });
        ASSERT_TRUE(point.found);
        EXPECT_TRUE(mesh->IsOnMesh(point.position, 0.05f, 0.3f));
    }
}

TEST_F(SmallLevelNavigation, QueriesWithNonFiniteOrHugePointsFindNothing) {
    const float inf = std::numeric_limits<float>::infinity();
    std::mt19937 random(3);
    // The three points cover NaN, infinity and a finite but huge coordinate, each on a different
    // axis, so checking a single axis would not be enough.
    for (const glm::vec3 bad :
         {glm::vec3(std::nanf(""), 0, 0), glm::vec3(0, inf, 0), glm::vec3(0, 0, -1e30f)}) {
        EXPECT_TRUE(mesh->FindPath(bad, {0, 0, -5}).corners.empty());
        EXPECT_TRUE(mesh->FindPath({0, 0, -5}, bad).corners.empty());
        EXPECT_FALSE(mesh->NearestPoint(bad).found);
        EXPECT_FALSE(mesh->IsOnMesh(bad, 0.5f, 1.0f));
        // The start is good here and only the end is bad, so the ray must report no hit instead of
        // a made-up one.
        EXPECT_FALSE(mesh->Raycast({0, 0, -5}, bad).blocked);
        EXPECT_FALSE(mesh->RandomPointNear(bad, 3.0f, random).found);
    }
    // A NaN tolerance makes the answer no, whereas the infinite radius below must still produce a
    // point.
    EXPECT_FALSE(mesh->IsOnMesh({0, 0, -5}, std::nanf(""), 1.0f));
    EXPECT_TRUE(mesh->RandomPointNear({0, 0, -5}, inf, random).found) << "a bad radius searches no farther";
}

} // namespace
} // namespace s30
