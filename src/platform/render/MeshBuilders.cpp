/*
 * Generates indexed triangle meshes for simple solids and a fading disc, and merges meshes into
 * one. The shapes are centred on the origin, except Prism, which keeps its outline's coordinates.
 * Each builder adds vertices with outward normals first and then triangles, because AddTriangle
 * reads those normals to settle the winding; builders can therefore pass corners in either order.
 * Round shapes are made of rings that JoinRings stitches together. Combine copies indices
 * directly, so it has to preserve the winding itself.
 */
#include "platform/render/MeshBuilders.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <iterator>
#include <utility>

namespace s30::mesh {
namespace {

// Appends a triangle wound as a front face of our left-handed world: its geometric normal
// cross(b - a, c - a) points against the outward normal. Degenerate triangles (at poles, or the
// flat body of a capsule of zero length) are dropped.
void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const glm::vec3 geometric =
        glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    // The squared length of the cross product is the square of twice the area, so this drops
    // triangles whose doubled area is below about 1e-7. Their vertices stay in the mesh, unused.
    if (glm::dot(geometric, geometric) < 1e-14f) {
        return;
    }
    const glm::vec3 outward = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
    // The sum of the three normals is enough for the test, as only its side of the triangle
    // matters. Swapping two corners reverses the geometric normal.
    if (glm::dot(geometric, outward) > 0.0f) {
        std::swap(b, c);
    }
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

uint32_t AddVertex(MeshData& mesh, const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
    return static_cast<uint32_t>(mesh.positions.size() - 1);
}

// Joins consecutive rings of equal length (segments + 1 vertices each, the seam duplicated so
// the uvs wrap) into quads.
void JoinRings(MeshData& mesh, uint32_t firstVertex, int ringCount, int segments) {
    // With 8 segments the stride is 9. From firstVertex 0, ring 1 and s 2 give a = 11, b = 12, c =
    // 20 and d = 21. The loop over s stops at segments, so the duplicated seam vertex ends a ring
    // and is never joined to the start of the next.
    const uint32_t stride = static_cast<uint32_t>(segments + 1);
    for (int ring = 0; ring + 1 < ringCount; ++ring) {
        for (int s = 0; s < segments; ++s) {
            const uint32_t a = firstVertex + static_cast<uint32_t>(ring) * stride + static_cast<uint32_t>(s);
            const uint32_t b = a + 1;
            const uint32_t c = a + stride;
            const uint32_t d = c + 1;
            AddTriangle(mesh, a, c, b);
            AddTriangle(mesh, b, c, d);
        }
    }
}

// Starts at +z and turns towards +x: with 8 segments, s = 2 gives (1, 0, 0). Passing s equal to
// segments comes back to the start, which is how callers make the seam vertex.
glm::vec3 RingDirection(int s, int segments) {
    const float theta = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
    return {std::sin(theta), 0.0f, std::cos(theta)};
}

// The cap has its own rim vertices instead of sharing the side's, because its normal is vertical
// and the edge must shade as a sharp one. normalY is 1 for a top cap and -1 for a bottom one.
void AddCap(MeshData& mesh, float radius, float y, float normalY, int segments) {
    const glm::vec3 normal{0.0f, normalY, 0.0f};
    const uint32_t centre = AddVertex(mesh, {0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    const uint32_t first = static_cast<uint32_t>(mesh.positions.size());
    for (int s = 0; s <= segments; ++s) {
        const glm::vec3 dir = RingDirection(s, segments);
        // Multiplying by normalY flips v on the bottom cap, so a texture is not mirrored when seen
        // from below: the rim point at +z gets v 0 on top and v 1 underneath.
        AddVertex(mesh, {dir.x * radius, y, dir.z * radius}, normal,
                  {0.5f + 0.5f * dir.x, 0.5f - 0.5f * dir.z * normalY});
    }
    for (int s = 0; s < segments; ++s) {
        AddTriangle(mesh, centre, first + static_cast<uint32_t>(s), first + static_cast<uint32_t>(s) + 1);
    }
}

} // namespace

// Every face gets four vertices of its own, 24 in all, since corners shared between faces would
// need three different normals.
MeshData Box(const glm::vec3& size) {
    struct Face {
        glm::vec3 normal;
        glm::vec3 up;
    };
    // "up" is the face's top edge as seen from outside, so textures stand upright on the sides.
    static constexpr Face faces[] = {
        {{0, 0, -1}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, -1}},
    };
    // The absolute value keeps the corners on the side their normals point to even for a negative
    // size.
    const glm::vec3 half = glm::abs(size) * 0.5f;
    MeshData mesh;
    for (const Face& face : faces) {
        // For the face towards -z with up +y this gives +x, the right-hand side as seen from
        // outside in a left-handed world.
        const glm::vec3 right = glm::cross(face.up, -face.normal);
        // Normal, right and up lie on different axes, so their sum has only 1 or -1 in each
        // component before scaling. For size (2, 4, 6) the top left of the -z face is (-1, 1, -1)
        // times (1, 2, 3), which is (-1, 2, -3).
        const auto corner = [&](float x, float y) { return (face.normal + right * x + face.up * y) * half; };
        const uint32_t topLeft = AddVertex(mesh, corner(-1, 1), face.normal, {0, 0});
        const uint32_t topRight = AddVertex(mesh, corner(1, 1), face.normal, {1, 0});
        const uint32_t bottomRight = AddVertex(mesh, corner(1, -1), face.normal, {1, 1});
        const uint32_t bottomLeft = AddVertex(mesh, corner(-1, -1), face.normal, {0, 1});
        AddTriangle(mesh, topLeft, topRight, bottomRight);
        AddTriangle(mesh, topLeft, bottomRight, bottomLeft);
    }
    return mesh;
}

// Too small counts are raised to the least that encloses a volume: 3 segments, and 2 rings for the
// two poles and an equator.
MeshData Sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    MeshData mesh;
    for (int r = 0; r <= rings; ++r) {
        // phi runs from 0 at the top pole to pi at the bottom one. Each pole is a full ring of
        // coincident vertices, so that each can carry its own u.
        const float phi = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const glm::vec3 dir = RingDirection(s, segments);
            const glm::vec3 normal{dir.x * std::sin(phi), std::cos(phi), dir.z * std::sin(phi)};
            AddVertex(mesh, normal * radius, normal,
                      {static_cast<float>(s) / static_cast<float>(segments),
                       static_cast<float>(r) / static_cast<float>(rings)});
        }
    }
    JoinRings(mesh, 0, rings + 1, segments);
    return mesh;
}

MeshData Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const float half = height * 0.5f;
    MeshData mesh;
    for (int ring = 0; ring < 2; ++ring) {
        for (int s = 0; s <= segments; ++s) {
            const glm::vec3 dir = RingDirection(s, segments);
            // Side normals are horizontal, so the wall shades as round; the caps added below
            // repeat the rim with vertical normals.
            AddVertex(mesh, {dir.x * radius, ring == 0 ? half : -half, dir.z * radius}, dir,
                      {static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(ring)});
        }
    }
    JoinRings(mesh, 0, 2, segments);
    AddCap(mesh, radius, half, 1.0f, segments);
    AddCap(mesh, radius, -half, -1.0f, segments);
    return mesh;
}

// height is the whole length from pole to pole, with both hemispheres included.
MeshData Capsule(float radius, float height, int segments, int hemisphereRings) {
    segments = std::max(segments, 3);
    hemisphereRings = std::max(hemisphereRings, 1);
    // A shorter capsule becomes a sphere: the two equators coincide and the flat body between them
    // is dropped.
    height = std::max(height, 2.0f * radius);
    // For radius 0.5 and height 2 the hemispheres are centred at y 0.5 and -0.5.
    const float centreOffset = height * 0.5f - radius;
    MeshData mesh;
    // Rings from the top pole to the top equator, then from the bottom equator to the bottom
    // pole; the quads between the two equators are the cylindrical body.
    int ringCount = 0;
    for (int half = 0; half < 2; ++half) {
        for (int r = 0; r <= hemisphereRings; ++r) {
            // half 0 covers 0 to 90 degrees and half 1 covers 90 to 180. With 4 hemisphere rings,
            // half 1 and r 2 give 90 * 1.5 = 135 degrees. Both halves include 90, which makes the
            // two equators.
            const float phi =
                glm::half_pi<float>() *
                (static_cast<float>(half) + static_cast<float>(r) / static_cast<float>(hemisphereRings));
            const float offset = half == 0 ? centreOffset : -centreOffset;
            for (int s = 0; s <= segments; ++s) {
                const glm::vec3 dir = RingDirection(s, segments);
                const glm::vec3 normal{dir.x * std::sin(phi), std::cos(phi), dir.z * std::sin(phi)};
                const glm::vec3 position = normal * radius + glm::vec3{0.0f, offset, 0.0f};
                // v follows the real height, not the ring number, so the texture is not squeezed
                // on the body: with radius 0.5 and height 2 the equators get 0.25 and 0.75. The
                // test avoids dividing by zero when radius and height are both zero.
                const float v = height > 0.0f ? (height * 0.5f - position.y) / height : 0.0f;
                AddVertex(mesh, position, normal, {static_cast<float>(s) / static_cast<float>(segments), v});
            }
            ++ringCount;
        }
    }
    JoinRings(mesh, 0, ringCount, segments);
    return mesh;
}

// Outline points are (z, y) pairs, extruded along x. They may run in either direction, but each
// side must face away from the average of the points, as it does in a convex outline; both the
// side normals and the end fans rely on it.
MeshData Prism(const std::vector<glm::vec2>& outline, float width) {
    MeshData mesh;
    const size_t n = outline.size();
    if (n < 3) {
        return mesh;
    }
    glm::vec2 centre{0.0f};
    for (const glm::vec2& p : outline) {
        centre += p;
    }
    centre /= static_cast<float>(n);
    const float half = std::abs(width) * 0.5f;
    // Each side of the outline is a flat quad facing away from the centre.
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 b = outline[(i + 1) % n];
        const glm::vec2 edge = b - a;
        // A repeated point makes an edge without direction, which cannot be normalised.
        if (glm::dot(edge, edge) < 1e-12f) {
            continue;
        }
        // Perpendicular to the edge, then turned away from the centre if needed. For the edge (0,
        // 0) to (2, 0) with the centre at (1, 1), (0, -2) becomes (0, -1) and already points away.
        glm::vec2 across = glm::normalize(glm::vec2(edge.y, -edge.x));
        if (glm::dot(across, (a + b) * 0.5f - centre) < 0.0f) {
            across = -across;
        }
        const glm::vec3 normal{0.0f, across.y, across.x};
        const float length = glm::length(edge);
        // u spans the width once, while v runs in outline units, so a longer side repeats the
        // texture instead of stretching it.
        const uint32_t p0 = AddVertex(mesh, {-half, a.y, a.x}, normal, {0, 0});
        const uint32_t p1 = AddVertex(mesh, {half, a.y, a.x}, normal, {1, 0});
        const uint32_t p2 = AddVertex(mesh, {half, b.y, b.x}, normal, {1, length});
        const uint32_t p3 = AddVertex(mesh, {-half, b.y, b.x}, normal, {0, length});
        AddTriangle(mesh, p0, p1, p2);
        AddTriangle(mesh, p0, p2, p3);
    }
    // The two flat ends, fanned from the centre.
    for (const float side : {half, -half}) {
        const glm::vec3 normal{side > 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f};
        // The ends use outline coordinates as uvs, with y negated because v grows downwards.
        const uint32_t middle = AddVertex(mesh, {side, centre.y, centre.x}, normal, {centre.x, -centre.y});
        const uint32_t first = static_cast<uint32_t>(mesh.positions.size());
        for (const glm::vec2& p : outline) {
            AddVertex(mesh, {side, p.y, p.x}, normal, {p.x, -p.y});
        }
        for (size_t i = 0; i < n; ++i) {
            AddTriangle(mesh, middle, first + static_cast<uint32_t>(i),
                        first + static_cast<uint32_t>((i + 1) % n));
        }
    }
    return mesh;
}

// A flat disc at y 0 facing up. Its fade is carried in the vertex colours, which AddVertex does
// not fill, so a colour must be added with each vertex to keep the arrays in step.
MeshData SoftDisc(float radius, int segments) {
    segments = std::max(segments, 3);
    // Alpha by distance from the centre, piecewise linear: a dark core easing out to the rim.
    constexpr std::pair<float, float> rings[] = {{0.0f, 1.0f}, {0.45f, 0.8f}, {0.75f, 0.35f}, {1.0f, 0.0f}};
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    MeshData mesh;
    AddVertex(mesh, glm::vec3(0.0f), up, {0.5f, 0.5f});
    mesh.colours.emplace_back(1.0f);
    // Entry 0 is the centre vertex already added. For radius 2 the rings lie at 0.9, 1.5 and 2,
    // with alpha 0.8, 0.35 and 0.
    for (size_t r = 1; r < std::size(rings); ++r) {
        const auto [fraction, alpha] = rings[r];
        for (int s = 0; s <= segments; ++s) {
            const glm::vec3 dir = RingDirection(s, segments);
            AddVertex(mesh, dir * radius * fraction, up,
                      {0.5f + 0.5f * fraction * dir.x, 0.5f - 0.5f * fraction * dir.z});
            mesh.colours.emplace_back(1.0f, 1.0f, 1.0f, alpha);
        }
    }
    for (int s = 0; s < segments; ++s) {
        AddTriangle(mesh, 0, 1 + static_cast<uint32_t>(s), 2 + static_cast<uint32_t>(s));
    }
    // Vertex 0 is the centre, so the three rings start at vertex 1.
    JoinRings(mesh, 1, static_cast<int>(std::size(rings)) - 1, segments);
    return mesh;
}

// Parts are appended in order with their transforms applied to the vertices; an empty list gives
// an empty mesh.
MeshData Combine(const std::vector<std::pair<MeshData, glm::mat4>>& parts) {
    MeshData out;
    // One coloured part is enough to give every vertex a colour, white where its part has none, so
    // that colours stays either empty or as long as positions.
    const bool anyColours =
        std::any_of(parts.begin(), parts.end(), [](const auto& part) { return !part.first.colours.empty(); });
    for (const auto& [part, transform] : parts) {
        const uint32_t base = static_cast<uint32_t>(out.positions.size());
        // The inverse transpose keeps normals perpendicular under uneven scaling: stretching x by
        // 2 turns the direction (1, 1, 0) into (0.5, 1, 0). The length changes too, hence the
        // normalising below.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
        // A negative determinant, such as from scaling x by -1, turns triangles inside out;
        // swapping two corners restores the front face.
        const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
        for (size_t i = 0; i < part.positions.size(); ++i) {
            out.positions.push_back(glm::vec3(transform * glm::vec4(part.positions[i], 1.0f)));
            const glm::vec3 normal =
                i < part.normals.size() ? normalMatrix * part.normals[i] : glm::vec3{0, 1, 0};
            const float length = glm::length(normal);
            out.normals.push_back(length > 0.0f ? normal / length : glm::vec3{0, 1, 0});
            out.uvs.push_back(i < part.uvs.size() ? part.uvs[i] : glm::vec2{0.0f});
            if (anyColours) {
                out.colours.push_back(i < part.colours.size() ? part.colours[i] : glm::vec4{1.0f});
            }
        }
        for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
            // Indices are relative to their own part: after a first part of 24 vertices, index 5
            // of the second becomes 29.
            const uint32_t a = base + part.indices[i];
            const uint32_t b = base + part.indices[i + 1];
            const uint32_t c = base + part.indices[i + 2];
            if (mirrored) {
                out.indices.insert(out.indices.end(), {a, c, b});
            } else {
                out.indices.insert(out.indices.end(), {a, b, c});
            }
        }
    }
    return out;
}

} // namespace s30::mesh
