/*
 * Builds primitive meshes, a soft disc and combined meshes, and checks that they are well formed,
 * keep to their size and face the right way. The facing tests walk the indices three at a time and
 * compare cross(b - a, c - a) with a direction known to point outward; the result must be
 * negative. FindMeshFault serves as a check on good meshes and is itself tested on boxes that are
 * each spoiled in one way. Each test builds its own meshes, so none depends on another having run.
 */
#include "platform/render/MeshBuilders.h"
#include "platform/render/MeshValidation.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <string>

namespace s30 {
namespace {

// A mesh with the largest distance from the origin that its vertices may have along each axis. The
// name labels failures.
struct BuiltMesh {
    std::string name;
    MeshData mesh;
    glm::vec3 halfExtents;
};

// Box takes full sizes, so 2 x 4 x 6 gives half extents 1, 2, 3. A capsule's height includes its
// caps: radius 0.5 and height 2 reach 1.0 up and down. When the height is less than the two caps
// need, as with radius 1 and height 0.5, the shape may reach the full radius. The coarse sphere
// asks for a single division each way, too few to enclose a volume, and must still give a drawable
// mesh.
std::vector<BuiltMesh> Primitives() {
    return {
        {"box", mesh::Box({2.0f, 4.0f, 6.0f}), {1.0f, 2.0f, 3.0f}},
        {"sphere", mesh::Sphere(1.5f), {1.5f, 1.5f, 1.5f}},
        {"cylinder", mesh::Cylinder(0.5f, 3.0f), {0.5f, 1.5f, 0.5f}},
        {"capsule", mesh::Capsule(0.5f, 2.0f), {0.5f, 1.0f, 0.5f}},
        {"capsule shorter than its caps", mesh::Capsule(1.0f, 0.5f), {1.0f, 1.0f, 1.0f}},
        {"coarse sphere", mesh::Sphere(1.0f, 1, 1), {1.0f, 1.0f, 1.0f}},
    };
}

TEST(MeshBuilders, EveryPrimitiveIsADrawableMeshWithUnitNormals) {
    for (const BuiltMesh& built : Primitives()) {
        SCOPED_TRACE(built.name);
        EXPECT_EQ(FindMeshFault(built.mesh), std::nullopt);
        ASSERT_FALSE(built.mesh.indices.empty());
        for (const glm::vec3& normal : built.mesh.normals) {
            EXPECT_NEAR(glm::length(normal), 1.0f, 1e-4f);
        }
        for (const glm::vec3& p : built.mesh.positions) {
            // The extents are an upper limit with a little room for rounding; a mesh that stays
            // inside them passes.
            EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(p), built.halfExtents + 1e-4f)))
                << p.x << " " << p.y << " " << p.z;
        }
    }
}

// Front faces wind counter-clockwise on screen in a left-handed world, which makes the geometric
// normal cross(b - a, c - a) point inward; for these convex shapes that means toward the centre.
TEST(MeshBuilders, EveryTriangleOfAPrimitiveFacesOutward) {
    for (const BuiltMesh& built : Primitives()) {
        SCOPED_TRACE(built.name);
        const MeshData& m = built.mesh;
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            const glm::vec3 a = m.positions[m.indices[i]];
            const glm::vec3 b = m.positions[m.indices[i + 1]];
            const glm::vec3 c = m.positions[m.indices[i + 2]];
            // The primitives are centred on the origin, so the centroid of a triangle doubles as
            // its outward direction. The strict comparison also fails a triangle with no area,
            // whose cross product is zero.
            const glm::vec3 centroid = (a + b + c) / 3.0f;
            EXPECT_LT(glm::dot(glm::cross(b - a, c - a), centroid), 0.0f) << "triangle " << i / 3;
        }
    }
}

TEST(MeshBuilders, BoxFacesHaveUprightUvsOnTheSides) {
    const MeshData box = mesh::Box(glm::vec3(2.0f));
    // The uv v = 0 edge of a side face is its top.
    for (size_t i = 0; i < box.positions.size(); ++i) {
        // Side faces are those whose normal has no vertical part; the top and bottom have no
        // upright direction and are skipped.
        if (box.normals[i].y == 0.0f) {
            // Comparing the two conditions tests both ways at once: an upper vertex must have v =
            // 0 and a lower one must not.
            EXPECT_EQ(box.uvs[i].y == 0.0f, box.positions[i].y > 0.0f) << "vertex " << i;
        }
    }
}

TEST(MeshBuilders, CombineOffsetsIndicesAndTransformsEachPart) {
    const MeshData box = mesh::Box(glm::vec3(1.0f));
    const MeshData sphere = mesh::Sphere(0.5f, 8, 6);
    const glm::mat4 moved = glm::translate(glm::mat4(1.0f), {10.0f, 0.0f, 0.0f});
    const glm::mat4 turned = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {0.0f, 1.0f, 0.0f});
    const MeshData combined = mesh::Combine({{box, moved}, {sphere, turned}});

    ASSERT_EQ(combined.VertexCount(), box.VertexCount() + sphere.VertexCount());
    ASSERT_EQ(combined.indices.size(), box.indices.size() + sphere.indices.size());
    EXPECT_EQ(FindMeshFault(combined), std::nullopt);
    // The first part starts at vertex 0, so its indices come through unchanged. Those of the
    // second part must be raised by the vertex count of the first, or they would draw the box's
    // vertices.
    for (size_t i = 0; i < box.indices.size(); ++i) {
        EXPECT_EQ(combined.indices[i], box.indices[i]);
    }
    for (size_t i = 0; i < sphere.indices.size(); ++i) {
        EXPECT_EQ(combined.indices[box.indices.size() + i], sphere.indices[i] + box.VertexCount());
    }
    EXPECT_FLOAT_EQ(combined.positions[0].x, box.positions[0].x + 10.0f);
    // A yaw of 90 degrees takes +z to +x.
    const size_t firstSphere = box.VertexCount();
    // A vertex from the middle of the list is compared before and after the turn, at the same
    // place within its part.
    const glm::vec3 before = sphere.normals[sphere.VertexCount() / 2];
    const glm::vec3 after = combined.normals[firstSphere + sphere.VertexCount() / 2];
    // The turn maps (x, z) to (z, -x): a normal of (0, 0, 1) becomes (1, 0, 0).
    EXPECT_NEAR(after.x, before.z, 1e-5f);
    EXPECT_NEAR(after.z, -before.x, 1e-5f);
}

TEST(MeshBuilders, CombineKeepsNormalsUnitAndFacesOutwardUnderScaleAndMirroring) {
    const MeshData box = mesh::Box(glm::vec3(1.0f));
    // The first is an uneven stretch, which changes the length of a normal unless it is normalised
    // again. The other two have a negative determinant (-1 for one mirrored axis, -2 * -1 * -0.5 =
    // -1 for three), which turns the winding round, so Combine must reverse the index order to
    // keep faces outward.
    const glm::mat4 transforms[] = {
        glm::scale(glm::mat4(1.0f), {3.0f, 0.5f, 1.0f}),
        glm::scale(glm::mat4(1.0f), {-1.0f, 1.0f, 1.0f}),
        glm::scale(glm::mat4(1.0f), {-2.0f, -1.0f, -0.5f}),
    };
    for (const glm::mat4& transform : transforms) {
        const MeshData m = mesh::Combine({{box, transform}});
        for (const glm::vec3& normal : m.normals) {
            EXPECT_NEAR(glm::length(normal), 1.0f, 1e-5f);
        }
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            const glm::vec3 a = m.positions[m.indices[i]];
            const glm::vec3 b = m.positions[m.indices[i + 1]];
            const glm::vec3 c = m.positions[m.indices[i + 2]];
            // The normal of the triangle's first corner gives the outward direction, so winding
            // and normals must agree after the transform.
            EXPECT_LT(glm::dot(glm::cross(b - a, c - a), m.normals[m.indices[i]]), 0.0f);
        }
    }
}

TEST(MeshBuilders, CombineFillsMissingColoursWithWhiteWhenAnyPartHasThem) {
    MeshData tinted = mesh::Box(glm::vec3(1.0f));
    tinted.colours.assign(tinted.VertexCount(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    const MeshData plain = mesh::Box(glm::vec3(1.0f));
    // The untinted part comes first, so the front colour belongs to it and the back colour to the
    // tinted one. Without the fill the colour list would be shorter than the vertex list, which
    // FindMeshFault refuses.
    const MeshData combined = mesh::Combine({{plain, glm::mat4(1.0f)}, {tinted, glm::mat4(1.0f)}});
    ASSERT_EQ(combined.colours.size(), combined.VertexCount());
    EXPECT_EQ(combined.colours.front(), glm::vec4(1.0f));
    EXPECT_EQ(combined.colours.back(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
}

TEST(MeshBuilders, ASoftDiscFacesUpAndFadesOutToItsRim) {
    const MeshData disc = mesh::SoftDisc(2.0f, 12);
    EXPECT_EQ(FindMeshFault(disc), std::nullopt);
    ASSERT_EQ(disc.colours.size(), disc.VertexCount());
    for (size_t i = 0; i < disc.VertexCount(); ++i) {
        const float fromCentre = glm::length(disc.positions[i]);
        EXPECT_FLOAT_EQ(disc.positions[i].y, 0.0f);
        EXPECT_LE(fromCentre, 2.0f + 1e-5f);
        // Alpha is pinned at the centre and at the rim; vertices between them may have any value.
        if (fromCentre < 1e-6f) {
            EXPECT_FLOAT_EQ(disc.colours[i].a, 1.0f);
        } else if (fromCentre > 2.0f - 1e-5f) {
            EXPECT_FLOAT_EQ(disc.colours[i].a, 0.0f);
        }
    }
    // Seen from above, every triangle is a front face: its geometric normal points down.
    ASSERT_FALSE(disc.indices.empty());
    for (size_t i = 0; i < disc.indices.size(); i += 3) {
        const glm::vec3 a = disc.positions[disc.indices[i]];
        const glm::vec3 b = disc.positions[disc.indices[i + 1]];
        const glm::vec3 c = disc.positions[disc.indices[i + 2]];
        // The disc lies flat at y = 0, so the cross product is vertical and the sign of its y
        // tells the facing.
        EXPECT_LT(glm::cross(b - a, c - a).y, 0.0f) << "triangle " << i / 3;
    }
}

TEST(MeshValidation, MalformedMeshesAreRefusedWithAReason) {
    struct Case {
        std::string name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*spoil)(MeshData&);
        std::string expected;
    };
    // Each case breaks one rule of an otherwise valid box. Three colours are neither none nor one
    // per vertex, the two counts that are accepted.
    const Case cases[] = {
        {"index past the end", [](MeshData& m) { m.indices[4] = 9999; }, "past the last vertex"},
        {"partial triangle", [](MeshData& m) { m.indices.pop_back(); }, "not a multiple of 3"},
        {"missing normal", [](MeshData& m) { m.normals.pop_back(); }, "normals and uvs must match"},
        {"missing uv", [](MeshData& m) { m.uvs.pop_back(); }, "normals and uvs must match"},
        {"short colours", [](MeshData& m) { m.colours.assign(3, glm::vec4(1.0f)); }, "colours must be empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshData m = mesh::Box(glm::vec3(1.0f));
        c.spoil(m);
        const auto fault = FindMeshFault(m);
        ASSERT_TRUE(fault.has_value());
        // Looks for a part of the message, so the words around it can change without breaking the
        // test.
        EXPECT_NE(fault->find(c.expected), std::string::npos) << *fault;
    }
}

} // namespace
} // namespace s30
