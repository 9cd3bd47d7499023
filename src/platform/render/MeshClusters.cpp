/*
 * Sorts the triangles of a large mesh into grid cells, cutting those that cross cell borders.
 * ClusterMesh takes each triangle through CutAlong for x, y and z in turn, files every resulting
 * polygon under the cell CellOf names, then writes each cell out as one contiguous index range
 * with its own bounds. Split and Cut do the clipping, and a cut point must come out bit for bit
 * the same for both triangles on an edge. Bound also serves callers that need the bounds of a
 * whole mesh.
 */
#include "platform/render/MeshClusters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace s30 {
namespace {

struct Corner {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    glm::vec4 colour;
};
using Polygon = std::vector<Corner>;
using CellKey = std::array<long long, 3>;

// Which order this is does not matter, only that it rests on the positions alone, so two triangles
// that walk an edge in opposite directions agree on its first end.
bool LexicallyBefore(const glm::vec3& a, const glm::vec3& b) {
    if (a.x != b.x) {
        return a.x < b.x;
    }
    if (a.y != b.y) {
        return a.y < b.y;
    }
    return a.z < b.z;
}

// Where the edge meets the plane position[axis] == at. Computed from the edge's lexically first end
// so that both triangles sharing the edge get the very same point.
Corner Cut(const Corner& a, const Corner& b, int axis, float at) {
    const bool flip = LexicallyBefore(b.position, a.position);
    const Corner& from = flip ? b : a;
    const Corner& to = flip ? a : b;
    // Split calls this just for ends strictly on opposite sides of the plane, so the divisor is
    // not zero. From 10 to 20 with the plane at 16, t is 0.6.
    const float t = (at - from.position[axis]) / (to.position[axis] - from.position[axis]);
    Corner cut;
    cut.position = from.position + (to.position - from.position) * t;
    // Rounding could leave the point slightly off the plane; set exactly, it counts as on the
    // plane for both neighbours.
    cut.position[axis] = at;
    const glm::vec3 normal = from.normal + (to.normal - from.normal) * t;
    const float length = glm::length(normal);
    // Opposite normals can cancel to zero length midway, and dividing by that would give NaN.
    cut.normal = length > 0.0f ? normal / length : from.normal;
    cut.uv = from.uv + (to.uv - from.uv) * t;
    cut.colour = from.colour + (to.colour - from.colour) * t;
    return cut;
}

// Splits a convex polygon by a plane; corners on the plane belong to both sides.
void Split(const Polygon& polygon, int axis, float at, Polygon& below, Polygon& above) {
    // Both outputs are cleared first, so neither may be the input polygon. A triangle with corners
    // at 0, 10 and 20 cut at 16 gives four corners below (0, 10 and two cuts) and three above (two
    // cuts and 20).
    below.clear();
    above.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner& a = polygon[i];
        const Corner& b = polygon[(i + 1) % polygon.size()];
        const float da = a.position[axis] - at;
        const float db = b.position[axis] - at;
        if (da <= 0.0f) {
            below.push_back(a);
        }
        if (da >= 0.0f) {
            above.push_back(a);
        }
        if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f)) {
            const Corner cut = Cut(a, b, axis, at);
            below.push_back(cut);
            above.push_back(cut);
        }
    }
}

// The polygon's pieces between consecutive grid planes along one axis.
void CutAlong(const Polygon& polygon, int axis, float cellSize, std::vector<Polygon>& out) {
    float low = polygon.front().position[axis], high = low;
    for (const Corner& c : polygon) {
        low = std::min(low, c.position[axis]);
        high = std::max(high, c.position[axis]);
    }
    Polygon rest = polygon, below, above;
    // Starts at the first plane strictly above low and stops before high, so a polygon that merely
    // touches a plane is not cut by it. With cells of 16, a span from 5 to 40 is cut at 16 and 32
    // into three pieces. Counting planes in double avoids the drift of adding up cell sizes.
    for (double plane = std::floor(double(low) / cellSize) + 1.0; plane * cellSize < high; plane += 1.0) {
        Split(rest, axis, float(plane * cellSize), below, above);
        if (below.size() >= 3) {
            out.push_back(below);
        }
        // What lies above this plane goes on to the next one; the old remainder lands in above,
        // which the next Split clears.
        rest.swap(above);
        if (rest.size() < 3) {
            return;
        }
    }
    out.push_back(std::move(rest));
}

// The centroid lies inside the piece, so corners shared with a neighbouring cell do not decide the
// key. Floor rather than truncation keeps the cells either side of zero apart: -3 / 16 goes to
// cell -1, not 0.
CellKey CellOf(const Polygon& polygon, float cellSize) {
    glm::dvec3 sum(0.0);
    for (const Corner& c : polygon) {
        sum += glm::dvec3(c.position);
    }
    const glm::dvec3 centroid = sum / double(polygon.size());
    return {static_cast<long long>(std::floor(centroid.x / cellSize)),
            static_cast<long long>(std::floor(centroid.y / cellSize)),
            static_cast<long long>(std::floor(centroid.z / cellSize))};
}

// The squared cross product is four times the squared area, so the limit drops triangles below
// about 5e-8 square metres.
bool Degenerate(const Corner& a, const Corner& b, const Corner& c) {
    const glm::vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
    return glm::dot(cross, cross) < 1e-14f;
}

} // namespace

void Bound(const std::vector<glm::vec3>& points, MeshCluster& cluster) {
    if (points.empty()) {
        cluster.low = cluster.high = cluster.centre = glm::vec3(0.0f);
        cluster.radius = 0.0f;
        return;
    }
    // Seeded from a real point, so the box is not stretched to take in the origin.
    cluster.low = cluster.high = points.front();
    for (const glm::vec3& p : points) {
        cluster.low = glm::min(cluster.low, p);
        cluster.high = glm::max(cluster.high, p);
    }
    cluster.centre = (cluster.low + cluster.high) * 0.5f;
    cluster.radius = 0.0f;
    for (const glm::vec3& p : points) {
        // Measured to the farthest point, which is never more than half the box's diagonal and
        // often less.
        cluster.radius = std::max(cluster.radius, glm::length(p - cluster.centre));
    }
}

ClusteredMesh ClusterMesh(const MeshData& mesh, float cellSize) {
    ClusteredMesh out;
    glm::vec3 low(0.0f), high(0.0f);
    if (!mesh.positions.empty()) {
        low = high = mesh.positions.front();
        for (const glm::vec3& p : mesh.positions) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
    }
    const glm::vec3 extent = high - low;
    // Written as a negated comparison so that a NaN cell size also leaves the mesh whole. An empty
    // mesh has zero extent and ends here too.
    if (!(cellSize > 0.0f) || std::max({extent.x, extent.y, extent.z}) <= cellSize) {
        out.mesh = mesh;
        MeshCluster whole;
        whole.indexCount = uint32_t(mesh.indices.size());
        Bound(mesh.positions, whole);
        out.clusters.push_back(whole);
        return out;
    }

    const bool coloured = !mesh.colours.empty();
    const auto corner = [&](uint32_t i) {
        return Corner{mesh.positions[i], mesh.normals[i], mesh.uvs[i],
                      coloured ? mesh.colours[i] : glm::vec4(1.0f)};
    };
    // An ordered map, so the same mesh yields its clusters in the same order each time: by cell x,
    // then y, then z.
    std::map<CellKey, std::vector<Polygon>> cells;
    std::vector<Polygon> pieces, next;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        pieces.assign(
            1, Polygon{corner(mesh.indices[t]), corner(mesh.indices[t + 1]), corner(mesh.indices[t + 2])});
        // The pieces cut along one axis are the input for the next, so after z each fits in a
        // single cell.
        for (int axis = 0; axis < 3; ++axis) {
            next.clear();
            for (const Polygon& piece : pieces) {
                CutAlong(piece, axis, cellSize, next);
            }
            pieces.swap(next);
        }
        for (Polygon& piece : pieces) {
            cells[CellOf(piece, cellSize)].push_back(std::move(piece));
        }
    }

    MeshData& m = out.mesh;
    std::vector<glm::vec3> clusterPoints;
    for (const auto& [key, polygons] : cells) {
        MeshCluster cluster;
        cluster.firstIndex = uint32_t(m.indices.size());
        clusterPoints.clear();
        for (const Polygon& polygon : polygons) {
            // Fans keep the winding; the pieces of a triangle are convex.
            for (size_t i = 1; i + 1 < polygon.size(); ++i) {
                if (Degenerate(polygon[0], polygon[i], polygon[i + 1])) {
                    continue;
                }
                // Corners are written out per triangle and not shared, so each index equals its
                // vertex's position in the arrays. A five-cornered polygon becomes three triangles
                // and nine vertices.
                for (const Corner* c : {&polygon[0], &polygon[i], &polygon[i + 1]}) {
                    m.indices.push_back(uint32_t(m.positions.size()));
                    m.positions.push_back(c->position);
                    m.normals.push_back(c->normal);
                    m.uvs.push_back(c->uv);
                    if (coloured) {
                        m.colours.push_back(c->colour);
                    }
                    clusterPoints.push_back(c->position);
                }
            }
        }
        cluster.indexCount = uint32_t(m.indices.size()) - cluster.firstIndex;
        // A cell whose triangles were all too thin wrote no indices, so skipping it leaves no gap
        // between the ranges of its neighbours.
        if (cluster.indexCount == 0) {
            continue;
        }
        Bound(clusterPoints, cluster);
        out.clusters.push_back(cluster);
    }
    return out;
}

} // namespace s30
