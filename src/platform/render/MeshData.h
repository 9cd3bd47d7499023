#pragma once
// Geometry made in code, before it reaches the GPU. Positions, normals and uvs are parallel arrays
// of equal length; colours are either empty (white) or of that length too; indices are triangles
// (three per face, each below the vertex count). Front faces wind clockwise as seen from outside,
// which is counter-clockwise on screen in our left-handed world (see docs/rendering.md).
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace s30 {

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colours; // optional per-vertex tint
    std::vector<uint32_t> indices;

    size_t VertexCount() const { return positions.size(); }
};

} // namespace s30
