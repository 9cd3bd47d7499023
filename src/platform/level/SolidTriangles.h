#pragma once
// The surfaces of a level's solids (static geometry and props) as one indexed triangle list, for baking
// the navigation mesh and for drawing or colliding with level geometry. Every triangle faces out of its
// solid: cross(v1 - v0, v2 - v0) points away from the solid, so upward faces have a positive y normal.
#include <vector>

#include "platform/level/LevelData.h"

namespace s30 {

struct TriangleMesh {
    std::vector<float> vertices; // x, y, z per vertex
    std::vector<int> indices;    // three per triangle

    int VertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

// Sides of the polygon that stands in for a cylinder `diameter` across: about one every 20 cm of its
// rim, from 8 for a gas bottle to 16 for a barrel of a metre and more, so small round props cost few
// triangles.
int CylinderSides(float diameter);

void AppendSolid(const Solid& solid, TriangleMesh& mesh);
TriangleMesh SolidTriangles(const LevelData& level);

} // namespace s30
