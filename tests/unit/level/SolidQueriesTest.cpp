/*
 * Compares segment and capsule tests against boxes, ramps and cylinders with hand-worked answers,
 * then checks the triangles AppendSolid makes for the same shapes. The constant solids below serve
 * both halves, so changing one shifts expected values in several tests. Segments come from a table
 * and run in both directions, while capsules are placed just inside and just outside their reach.
 * The triangle tests cover facing, the number of cylinder sides and the direction of yaw.
 */
#include <cmath>
#include <utility>

#include <gtest/gtest.h>

#include "platform/level/SolidQueries.h"
#include "platform/level/SolidTriangles.h"

namespace s30 {
namespace {

// The position is the solid's centre and the size its full extents: y 1.5 with height 3 spans 0 to
// 3. Yaw is in degrees.
Solid MakeSolid(SolidShape shape, glm::vec3 position, glm::vec3 size, float yaw = 0.0f) {
    Solid solid;
    solid.shape = shape;
    solid.position = position;
    solid.size = size;
    solid.yaw = yaw;
    return solid;
}

// The text in what labels failures and also becomes the test's name, so it must stay unique once
// its punctuation and spaces turn into underscores.
struct SegmentCase {
    const char* what;
    Solid solid;
    glm::vec3 a;
    glm::vec3 b;
    bool hits;
};

class SegmentAgainstSolid : public testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentAgainstSolid, HitsExactlyWhenTheSegmentEntersTheSolid) {
    const SegmentCase& c = GetParam();
    EXPECT_EQ(SegmentHitsSolid(c.solid, c.a, c.b), c.hits) << c.what;
    // Swapping the ends must not change the answer, which catches code that only looks for an
    // entry from one side.
    EXPECT_EQ(SegmentHitsSolid(c.solid, c.b, c.a), c.hits) << c.what << " (reversed)";
}

// A wall 10 m long along x, 0.4 m thick, 3 m tall, standing on the ground at the origin.
const Solid kWall = MakeSolid(SolidShape::Box, {0, 1.5f, 0}, {10, 3, 0.4f});
// The same wall turned 90 degrees: it now runs along z.
const Solid kTurnedWall = MakeSolid(SolidShape::Box, {0, 1.5f, 0}, {10, 3, 0.4f}, 90.0f);
// A ramp rising toward +z from y 0 to y 2 over 4 m.
const Solid kRamp = MakeSolid(SolidShape::Ramp, {0, 1, 0}, {2, 2, 4});
// A round tank of radius 2 about the y axis, from y = 0 to y = 4.
const Solid kTank = MakeSolid(SolidShape::Cylinder, {0, 2, 0}, {4, 4, 4});

// Some cases are close calls. The segment stopping short ends at z = -0.3, 0.1 m before the wall's
// face. The ramp's surface is at y = (z + 2) / 2, so at z = 1.5 it is 1.75, above the segment at
// 1.5, but at z = -1.5 only 0.25. The segment past the bounding corner follows x + z = 3.5, which
// cuts the corner at (2, 2) yet stays 3.5 / sqrt(2) = 2.47 from the axis, outside the radius of 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentAgainstSolid,
    testing::Values(
        SegmentCase{"through the wall", kWall, {0, 1.6f, -5}, {0, 1.6f, 5}, true},
        SegmentCase{"over the wall", kWall, {0, 3.2f, -5}, {0, 3.2f, 5}, false},
        SegmentCase{"past its end", kWall, {5.5f, 1.6f, -5}, {5.5f, 1.6f, 5}, false},
        SegmentCase{"stopping short", kWall, {0, 1.6f, -5}, {0, 1.6f, -0.3f}, false},
        SegmentCase{"along x meets the turned wall", kTurnedWall, {-5, 1.6f, 3}, {5, 1.6f, 3}, true},
        SegmentCase{"along z misses the turned wall", kTurnedWall, {3, 1.6f, -5}, {3, 1.6f, 5}, false},
        SegmentCase{"under the high end of the ramp", kRamp, {-3, 1.5f, 1.5f}, {3, 1.5f, 1.5f}, true},
        SegmentCase{"above the low end of the ramp", kRamp, {-3, 1.5f, -1.5f}, {3, 1.5f, -1.5f}, false},
        SegmentCase{"through the tank", kTank, {-5, 1, 0}, {5, 1, 0}, true},
        SegmentCase{"past the tank's round side", kTank, {-5, 1, 1.9f}, {5, 1, 1.9f}, true},
        SegmentCase{"past the tank's bounding corner", kTank, {-1.5f, 1, 5}, {5, 1, -1.5f}, false},
        SegmentCase{"above the tank", kTank, {-5, 4.5f, 0}, {5, 4.5f, 0}, false}),
    [](const testing::TestParamInfo<SegmentCase>& testInfo) {
        std::string name = testInfo.param.what;
        for (char& c : name) {
            // The test framework does not accept spaces or punctuation in names. The cast is
            // needed because isalnum is undefined for negative char values.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(UprightCapsule, OverlapsABoxOnlyWithinItsRadiusAndHeight) {
    // A capsule of radius 0.4 and height 1.8 next to the wall's face at z = -0.2.
    EXPECT_TRUE(UprightCapsuleHitsSolid(kWall, {0, 0, -0.5f}, 0.4f, 1.8f));
    // The position is the capsule's foot. From z = -0.65 the gap to the face is 0.45, more than
    // the radius of 0.4; from -0.5 it is 0.3.
    EXPECT_FALSE(UprightCapsuleHitsSolid(kWall, {0, 0, -0.65f}, 0.4f, 1.8f));
    EXPECT_FALSE(UprightCapsuleHitsSolid(kWall, {0, 3.05f, 0}, 0.4f, 1.8f)) << "standing on top";
    EXPECT_TRUE(UprightCapsuleHitsSolid(kTurnedWall, {0.5f, 0, 4}, 0.4f, 1.8f));
    // Past the wall's end the nearest point is the edge at (0.2, 5), and sqrt(0.3² + 0.3²) = 0.42
    // just exceeds the radius, although each axis alone is within it.
    EXPECT_FALSE(UprightCapsuleHitsSolid(kTurnedWall, {0.5f, 0, 5.3f}, 0.4f, 1.8f));
}

// The foot at (1.9, 1.9) is 2.69 from the axis, beyond the tank's radius plus the capsule's, 2.4,
// though both coordinates are below 2. At x = 2.2 the gap is only 0.2.
TEST(UprightCapsule, SeesACylinderAsRoundNotAsItsBox) {
    // Just outside the bounding box corner is well clear of the round tank.
    EXPECT_FALSE(UprightCapsuleHitsSolid(kTank, {1.9f, 0, 1.9f}, 0.4f, 1.8f));
    EXPECT_TRUE(UprightCapsuleHitsSolid(kTank, {2.2f, 0, 0}, 0.4f, 1.8f));
}

TEST(SolidTriangles, FaceOutOfEverySolidShape) {
    for (const Solid& solid : {kWall, kTurnedWall, kRamp, kTank}) {
        TriangleMesh mesh;
        AppendSolid(solid, mesh);
        // Without this an empty mesh would pass, as the loop over triangles would never run.
        ASSERT_GT(mesh.TriangleCount(), 0);
        glm::vec3 centre(0.0f);
        for (int v = 0; v < mesh.VertexCount(); ++v) {
            centre += glm::vec3(mesh.vertices[v * 3], mesh.vertices[v * 3 + 1], mesh.vertices[v * 3 + 2]);
        }
        // The average of the corners lies inside any convex solid, even if corners are repeated. A
        // shape with a hollow could fail the test below with correct triangles.
        centre /= static_cast<float>(mesh.VertexCount());
        for (int t = 0; t < mesh.TriangleCount(); ++t) {
            glm::vec3 corner[3];
            for (int k = 0; k < 3; ++k) {
                const int v = mesh.indices[t * 3 + k];
                corner[k] = {mesh.vertices[v * 3], mesh.vertices[v * 3 + 1], mesh.vertices[v * 3 + 2]};
            }
            // The winding order sets the normal's direction. It is not normalised because only the
            // sign of the dot product counts, and a triangle without area gives 0 and fails.
            const glm::vec3 normal = glm::cross(corner[1] - corner[0], corner[2] - corner[0]);
            const glm::vec3 middle = (corner[0] + corner[1] + corner[2]) / 3.0f;
            EXPECT_GT(glm::dot(normal, middle - centre), 0.0f) << solid.name << " triangle " << t;
        }
    }
}

TEST(SolidTriangles, ASmallCylinderTakesFewerSidesThanATank) {
    // Sides round the rim (two triangles each) and two caps of sides - 2 each.
    const std::pair<float, int> cases[] = {{0.3f, 8},  {0.6f, 10}, {0.8f, 13},
                                           {1.2f, 16}, {4.0f, 16}, {900.0f, 16}};
    for (const auto& [diameter, sides] : cases) {
        const Solid drum = MakeSolid(SolidShape::Cylinder, {0, 0.5f, 0}, {diameter, 1, diameter});
        TriangleMesh mesh;
        AppendSolid(drum, mesh);
        // The sum comes to 4 * sides - 4: 28 triangles for 8 sides, 60 for 16. From 1.2 m up the
        // expected count stays at 16.
        EXPECT_EQ(mesh.TriangleCount(), 2 * sides + 2 * (sides - 2)) << diameter;
        for (int v = 0; v < mesh.VertexCount(); ++v) {
            // The drum stands on the y axis, so x and z alone give the radius. A corner in the
            // middle of a cap would fail, which fits caps of sides - 2 triangles.
            EXPECT_NEAR(std::hypot(mesh.vertices[v * 3], mesh.vertices[v * 3 + 2]), diameter / 2,
                        1e-3f * diameter)
                << diameter << ": a corner off the rim";
        }
    }
}

TEST(SolidTriangles, TurnsSolidsSoPositiveYawTurnsForwardTowardRight) {
    // A 1 x 1 x 4 box turned +90: its long side runs along x, so its corners reach x = +-2.
    const Solid beam = MakeSolid(SolidShape::Box, {0, 0.5f, 0}, {1, 1, 4}, 90.0f);
    TriangleMesh mesh;
    AppendSolid(beam, mesh);
    // Starting far below any real coordinate lets the first vertex replace both values.
    float maxX = -1e9f;
    float maxZ = -1e9f;
    for (int v = 0; v < mesh.VertexCount(); ++v) {
        maxX = std::max(maxX, mesh.vertices[v * 3]);
        maxZ = std::max(maxZ, mesh.vertices[v * 3 + 2]);
    }
    EXPECT_NEAR(maxX, 2.0f, 1e-5f);
    EXPECT_NEAR(maxZ, 0.5f, 1e-5f);
    // The local forward end (+z) ends up at +x.
    EXPECT_NEAR(beam.ToWorld({0, 0, 2}).x, 2.0f, 1e-5f);
}

} // namespace
} // namespace s30
