#pragma once
// Builders of the primitive meshes that levels and characters are made of. Every mesh is centred
// on the origin (the capsule and cylinder stand along +y), has unit normals, uvs in [0, 1] per face
// or around the surface, and valid triangle indices. Combine bakes placed parts into one mesh so
// a whole level or character draws in one call.
#include "platform/render/MeshData.h"

#include <glm/glm.hpp>
#include <utility>
#include <vector>

namespace s30::mesh {

// A box of the given full extents.
MeshData Box(const glm::vec3& size);
// A sphere; segments around and rings from pole to pole (clamped to at least 3 and 2).
MeshData Sphere(float radius, int segments = 24, int rings = 16);
// A capped cylinder of the given full height.
MeshData Cylinder(float radius, float height, int segments = 24);
// A capsule whose full height includes both hemispheres; a height below 2 * radius is raised to it.
MeshData Capsule(float radius, float height, int segments = 24, int hemisphereRings = 8);
// An outline in the z-y plane (z forward, y up; star-shaped about its vertex average, as a side
// view's parts are) extruded to `width` along x, centred on x = 0: a gun part from its side view.
MeshData Prism(const std::vector<glm::vec2>& outline, float width);
// A flat disc facing +y whose vertex alpha falls from 1 at the centre to 0 at the rim: a soft
// shadow or glow when drawn blended.
MeshData SoftDisc(float radius, int segments = 20);

// The parts transformed into one mesh. Normals follow the inverse transpose; a mirroring transform
// (negative determinant) has its triangles re-wound so they still face outward.
MeshData Combine(const std::vector<std::pair<MeshData, glm::mat4>>& parts);

} // namespace s30::mesh
