/*
 * Cuts meshes into pieces on a grid of cells and checks that nothing is lost on the way. Small
 * meshes must pass through unchanged, while large closed ones must come out with the same area, no
 * open edges and the same facing. Each cluster is a run of indices with bounds, and the tests
 * follow these runs through the index list to the positions. The helpers at the top measure
 * closedness and area for input and output alike.
 */
#include "platform/render/MeshClusters.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/MeshValidation.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <tuple>

namespace s30 {
namespace {

constexpr float kCell = 16.0f;

using Point = std::tuple<float, float, float>;
// Positions are compared without tolerance, so two pieces that share a cut must have computed the
// very same point. The tuple supplies the ordering that the map needs.
Point Key(const glm::vec3& p) {
    return {p.x, p.y, p.z};
}

// Directed edges by exact end positions: a closed mesh without cracks holds every edge both ways.
std::map<std::pair<Point, Point>, int> UnpairedEdges(const MeshData& m) {
    std::map<std::pair<Point, Point>, int> open;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        for (int k = 0; k < 3; ++k) {
            const Point a = Key(m.positions[m.indices[t + size_t(k)]]);
            const Point b = Key(m.positions[m.indices[t + size_t((k + 1) % 3)]]);
            auto reverse = open.find({b, a});
            // The condition itself takes one off the count of the waiting reverse edge. If two A
            // to B edges are open, B to A leaves one and neither branch runs; the entry goes when
            // its count reaches zero. An edge with no reverse waiting is recorded as open.
            if (reverse != open.end() && --reverse->second == 0) {
                open.erase(reverse);
            } else if (reverse == open.end()) {
                ++open[{a, b}];
            }
        }
    }
    return open;
}

float Area(const MeshData& m) {
    // Summed in double, since a cut mesh adds up many small triangles and float rounding would eat
    // into the tolerance.
    double area = 0.0;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const glm::vec3 a = m.positions[m.indices[t]];
        area += 0.5 *
                glm::length(glm::cross(m.positions[m.indices[t + 1]] - a, m.positions[m.indices[t + 2]] - a));
    }
    return float(area);
}

MeshData Placed(const MeshData& part, const glm::mat4& transform) {
    // Combining a single part writes the transform into its positions and normals.
    return mesh::Combine({{part, transform}});
}

struct Case {
    std::string name;
    MeshData mesh;
};

// The slab covers x from -47 to 53 and its top lies at y = 0, exactly on a cell boundary. The
// turned and tilted shapes make cuts slantwise across faces, where rounding could pull
// neighbouring pieces apart.
std::vector<Case> LargeClosedMeshes() {
    return {
        {"ground slab",
         Placed(mesh::Box({100.0f, 1.0f, 100.0f}), glm::translate(glm::mat4(1.0f), {3.0f, -0.5f, -7.0f}))},
        {"long wall turned off the grid",
         Placed(mesh::Box({70.0f, 4.0f, 1.0f}),
                glm::rotate(glm::mat4(1.0f), glm::radians(33.0f), {0, 1, 0}))},
        {"block tilted about every axis",
         Placed(mesh::Box({40.0f, 25.0f, 30.0f}),
                glm::rotate(glm::rotate(glm::mat4(1.0f), glm::radians(30.0f), {1, 0, 0}), glm::radians(20.0f),
                            {0, 0, 1}))},
    };
}

TEST(MeshClusters, AMeshThatFitsACellStaysWhole) {
    // Each side is shorter than 16, yet the box is centred on the origin and so crosses the cell
    // boundaries at 0. It must stay whole because of its size, wherever it lies.
    const MeshData box = mesh::Box({10.0f, 3.0f, 15.0f});
    const ClusteredMesh clustered = ClusterMesh(box, kCell);
    EXPECT_EQ(clustered.mesh.positions, box.positions);
    EXPECT_EQ(clustered.mesh.indices, box.indices);
    ASSERT_EQ(clustered.clusters.size(), 1u);
    EXPECT_EQ(clustered.clusters[0].firstIndex, 0u);
    EXPECT_EQ(clustered.clusters[0].indexCount, box.indices.size());
    EXPECT_NEAR(clustered.clusters[0].radius, glm::length(glm::vec3(5.0f, 1.5f, 7.5f)), 1e-4f);

    const MeshData big = mesh::Box(glm::vec3(100.0f));
    // A cell size of zero, below zero or NaN means no cutting, even for a box of 100. NaN needs
    // its own case because a test such as size <= 0 is false for it.
    for (const float noCells : {0.0f, -1.0f, std::nanf("")}) {
        EXPECT_EQ(ClusterMesh(big, noCells).clusters.size(), 1u);
    }
}

TEST(MeshClusters, LargeMeshesAreCutIntoCellsWithoutCracksOrLostSurface) {
    for (const Case& c : LargeClosedMeshes()) {
        SCOPED_TRACE(c.name);
        // Checked first, so that an open edge found after cutting must come from the cutting.
        ASSERT_TRUE(UnpairedEdges(c.mesh).empty()) << "the input is not closed";
        const ClusteredMesh out = ClusterMesh(c.mesh, kCell);
        const MeshData& m = out.mesh;
        EXPECT_EQ(FindMeshFault(m), std::nullopt);
        EXPECT_GT(out.clusters.size(), 4u);
        // If one side of an edge is split and the other is not, the long edge finds no matching
        // reverse and stays open.
        EXPECT_TRUE(UnpairedEdges(m).empty()) << "cutting left T-junctions";
        EXPECT_NEAR(Area(m), Area(c.mesh), Area(c.mesh) * 1e-4f);

        uint32_t next = 0;
        for (const MeshCluster& cluster : out.clusters) {
            // Each run must start where the one before ended, so there are no gaps or overlaps;
            // the check after the loop makes sure that the last run reaches the end.
            EXPECT_EQ(cluster.firstIndex, next) << "clusters cover the indices in order";
            next += cluster.indexCount;
            // Finds the low corner of the cell that holds the centre: -20 on an axis gives
            // floor(-1.25) * 16 = -32, a cell from -32 to -16.
            const glm::vec3 cellLow = glm::floor(cluster.centre / kCell) * kCell;
            for (uint32_t i = cluster.firstIndex; i < cluster.firstIndex + cluster.indexCount; ++i) {
                const glm::vec3 p = m.positions[m.indices[i]];
                EXPECT_TRUE(glm::all(glm::greaterThanEqual(p, cellLow - 1e-3f)) &&
                            glm::all(glm::lessThanEqual(p, cellLow + kCell + 1e-3f)))
                    << "a piece leaves its cell";
                // The box must hold its points exactly, while the sphere is given a small
                // tolerance for the rounding in the distance.
                EXPECT_TRUE(glm::all(glm::greaterThanEqual(p, cluster.low)) &&
                            glm::all(glm::lessThanEqual(p, cluster.high)));
                EXPECT_LE(glm::length(p - cluster.centre), cluster.radius + 1e-3f);
            }
        }
        EXPECT_EQ(next, m.indices.size());

        // Pieces keep the front-face winding of the faces they come from.
        for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            const glm::vec3 a = m.positions[m.indices[t]];
            const glm::vec3 cross =
                glm::cross(m.positions[m.indices[t + 1]] - a, m.positions[m.indices[t + 2]] - a);
            const glm::vec3 normal =
                m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] + m.normals[m.indices[t + 2]];
            ASSERT_LT(glm::dot(cross, normal), 0.0f) << "triangle " << t / 3;
        }
    }
}

TEST(MeshClusters, CutPointsCarryInterpolatedAttributes) {
    // On the slab's top face the uvs run linearly from corner to corner; the colours repeat them.
    MeshData slab = mesh::Box({100.0f, 1.0f, 100.0f});
    for (const glm::vec2& uv : slab.uvs) {
        slab.colours.emplace_back(uv, 0.5f, 1.0f);
    }
    const ClusteredMesh out = ClusterMesh(slab, kCell);
    int onTop = 0;
    for (size_t i = 0; i < out.mesh.positions.size(); ++i) {
        const glm::vec3 p = out.mesh.positions[i];
        // Skips the sides and the underside, where the formula below does not hold.
        if (out.mesh.normals[i].y < 0.99f) {
            continue;
        }
        ++onTop;
        // Maps x from -50..50 to u from 0..1, and z the other way round to v. A cut at x = 16 must
        // have u = (0.32 + 1) * 0.5 = 0.66.
        const glm::vec2 expected{(p.x / 50.0f + 1.0f) * 0.5f, (1.0f - p.z / 50.0f) * 0.5f};
        EXPECT_NEAR(out.mesh.uvs[i].x, expected.x, 1e-4f);
        EXPECT_NEAR(out.mesh.uvs[i].y, expected.y, 1e-4f);
        EXPECT_NEAR(glm::distance(glm::vec2(out.mesh.colours[i]), expected), 0.0f, 1e-4f);
        EXPECT_FLOAT_EQ(out.mesh.colours[i].a, 1.0f);
    }
    // A side of 100 is 6.25 cells long, so it touches at least 7.
    EXPECT_GT(onTop, 7 * 7 * 6) << "the top face is cut into at least 7 x 7 cells";
}

} // namespace
} // namespace s30
