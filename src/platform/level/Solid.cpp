/*
 * Converts points between a solid's local frame and the world, turning about the y axis by yaw
 * degrees.
 */
#include "platform/level/Solid.h"

#include <cmath>

namespace s30 {

glm::vec3 Solid::ToWorld(const glm::vec3& local) const {
    const float radians = glm::radians(yaw);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return position + glm::vec3(local.x * c + local.z * s, local.y, -local.x * s + local.z * c);
}

// Inverse of ToWorld: subtracts position first, then turns back by yaw.
glm::vec3 Solid::ToLocal(const glm::vec3& world) const {
    const glm::vec3 d = world - position;
    const float radians = glm::radians(yaw);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {d.x * c - d.z * s, d.y, d.x * s + d.z * c};
}

} // namespace s30
