/*
 * Each solid is turned into corner points in its own frame plus a list of convex faces that index
 * them, then the corners go to world space and the faces are cut into triangles. The face lists
 * need not agree on a winding, because AddFace turns each triangle away from the mean of the
 * corners, which lies inside these convex shapes. Solids share one mesh, so face indices count
 * from the solid's first vertex and are shifted by base.
 */
#include "platform/level/SolidTriangles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace s30 {

namespace {

// Adds a convex polygon as a fan, oriented away from the solid's inner point.
void AddFace(TriangleMesh& mesh, int base, const std::vector<int>& corners, const glm::vec3& inside) {
    auto vertex = [&](int i) {
        const std::size_t at = static_cast<std::size_t>(base + i) * 3;
        return glm::vec3(mesh.vertices[at], mesh.vertices[at + 1], mesh.vertices[at + 2]);
    };
    // A face of n corners gives n - 2 triangles, all sharing corners[0]; this covers the face
    // exactly only when it is convex and its corners are listed in order round the rim.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        int a = corners[0];
        int b = corners[i];
        int c = corners[i + 1];
        const glm::vec3 normal = glm::cross(vertex(b) - vertex(a), vertex(c) - vertex(a));
        const glm::vec3 centre = (vertex(a) + vertex(b) + vertex(c)) / 3.0f;
        // Swapping two corners reverses the normal, so a triangle that faced inward now faces out.
        if (glm::dot(normal, centre - inside) < 0.0f) {
            std::swap(b, c);
        }
        mesh.indices.insert(mesh.indices.end(), {base + a, base + b, base + c});
    }
}

} // namespace

int CylinderSides(float diameter) {
    constexpr float kSideLength = 0.2f;
    const float sides = std::numbers::pi_v<float> * diameter / kSideLength;
    // The negated test also sends NaN to 16, keeping it and huge values away from the cast to int.
    // A diameter of 0.3 gives 4.7 and is raised to 8, 0.6 gives 9.4 and becomes 10, and 1.0 gives
    // 15.7 and becomes 16.
    return !(sides < 16.0f) ? 16 : std::max(8, static_cast<int>(std::ceil(sides)));
}

void AppendSolid(const Solid& solid, TriangleMesh& mesh) {
    // Taken before any corner is appended, since it must be the index of this solid's first
    // vertex.
    const int base = mesh.VertexCount();
    const glm::vec3 h = solid.size * 0.5f;
    std::vector<glm::vec3> local;
    std::vector<std::vector<int>> faces;
    switch (solid.shape) {
    case SolidShape::Box:
        // Bits 0, 1 and 2 of i choose the positive side in x, y and z: corner 5 is (+x, -y, +z).
        for (int i = 0; i < 8; ++i) {
            local.push_back({(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
        }
        // The corners of a face share one bit, and neighbours differ in a single other bit, so
        // each list walks round the rim without crossing the face.
        faces = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
        break;
    case SolidShape::Ramp:
        // Bottom corners 0-3, then the two top corners along the high end at +z.
        local = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z},
                 {-h.x, -h.y, h.z},  {-h.x, h.y, h.z},  {h.x, h.y, h.z}};
        faces = {{0, 1, 2, 3}, {3, 2, 5, 4}, {0, 1, 5, 4}, {0, 3, 4}, {1, 2, 5}};
        break;
    case SolidShape::Cylinder: {
        const int sides = CylinderSides(solid.size.x);
        std::vector<int> bottom;
        std::vector<int> top;
        for (int i = 0; i < sides; ++i) {
            const float angle =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
            local.push_back({h.x * std::cos(angle), -h.y, h.z * std::sin(angle)});
            local.push_back({h.x * std::cos(angle), h.y, h.z * std::sin(angle)});
            bottom.push_back(2 * i);
            top.push_back(2 * i + 1);
            // The last side wraps to the first pair of corners. Even indices are on the bottom rim
            // and odd ones on the top.
            const int next = (i + 1) % sides;
            faces.push_back({2 * i, 2 * next, 2 * next + 1, 2 * i + 1});
        }
        faces.push_back(bottom);
        faces.push_back(top);
        break;
    }
    }
    glm::vec3 inside(0.0f);
    for (const glm::vec3& corner : local) {
        const glm::vec3 world = solid.ToWorld(corner);
        inside += world;
        mesh.vertices.insert(mesh.vertices.end(), {world.x, world.y, world.z});
    }
    inside /= static_cast<float>(local.size());
    for (const auto& face : faces) {
        AddFace(mesh, base, face, inside);
    }
}

TriangleMesh SolidTriangles(const LevelData& level) {
    TriangleMesh mesh;
    for (const Solid& solid : level.geometry) {
        AppendSolid(solid, mesh);
    }
    for (const LevelProp& prop : level.props) {
        AppendSolid(prop.solid, mesh);
    }
    return mesh;
}

} // namespace s30
