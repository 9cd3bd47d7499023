#pragma once
// Exact line-of-sight and overlap tests against level solids, without a physics engine: for level
// checks, tools and AI placement. Both work in the solid's own frame, so yaw is handled exactly.
#include <glm/glm.hpp>

#include "platform/level/Solid.h"

namespace s30 {

// Whether the segment from a to b passes through the solid (touching its surface counts).
bool SegmentHitsSolid(const Solid& solid, const glm::vec3& a, const glm::vec3& b);

// Whether an upright capsule overlaps the solid. The capsule's axis runs from (x, bottom + radius, z)
// to (x, top - radius, z). Boxes and cylinders are tested exactly; a ramp is taken as its bounding box,
// so a capsule under its slope counts as overlapping.
bool UprightCapsuleHitsSolid(const Solid& solid, const glm::vec3& foot, float radius, float height);

} // namespace s30
