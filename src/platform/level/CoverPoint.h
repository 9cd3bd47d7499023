#pragma once
// A place an enemy can take cover: the point on the ground beside a low solid (crate, sandbags,
// barrier, wall end) and the yaw, in degrees, of the way from the point toward that solid. A threat
// roughly along that way is shielded at crouch height; standing up there clears the top to shoot.
#include <glm/glm.hpp>

namespace s30 {

struct CoverPoint {
    glm::vec3 position{0.0f};
    float yaw = 0.0f;

    // The horizontal unit vector from the point toward its shield.
    glm::vec3 Toward() const;
};

} // namespace s30
