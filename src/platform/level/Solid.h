#pragma once
// One piece of solid level geometry: a box, a ramp (a wedge) or an upright cylinder, turned about the
// vertical axis only. Solids are what the player collides with, what enemies walk on and around, and
// what the navigation mesh is baked from.
//
// Invariants (the loader enforces them): every size component is positive; a cylinder's size.x equals
// its size.z (the diameter). position is the centre of the solid's bounding box; yaw is in degrees,
// positive turning +z toward +x. A ramp's sloping face rises from its bottom at local -z to its full
// height at local +z.
#include <glm/glm.hpp>
#include <string>

#include "platform/level/Surface.h"

namespace s30 {

enum class SolidShape { Box, Ramp, Cylinder };

struct Solid {
    std::string name;
    SolidShape shape = SolidShape::Box;
    glm::vec3 position{0.0f};
    glm::vec3 size{1.0f};
    float yaw = 0.0f;
    Surface surface = Surface::Concrete;
    Finish finish = Finish::Bare; // what it is drawn with; optional in a level file
    glm::vec3 tint{1.0f};

    glm::vec3 Min() const { return position - size * 0.5f; }
    glm::vec3 Max() const { return position + size * 0.5f; }
    // A point given in the solid's frame (origin at its centre, unturned) in world space.
    glm::vec3 ToWorld(const glm::vec3& local) const;
    // A world point in the solid's frame.
    glm::vec3 ToLocal(const glm::vec3& world) const;
};

} // namespace s30
