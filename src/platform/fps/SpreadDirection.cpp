/*
 * Tilts a unit direction by a random angle inside a cone, using two random draws: one for how far,
 * one for which way round.
 */
#include "platform/fps/SpreadDirection.h"

#include <cmath>

#include "platform/engine/RandomStream.h"

namespace s30 {

glm::vec3 SpreadDirection(glm::vec3 direction, float halfAngleDegrees, RandomStream& random) {
    // Written negated so that NaN also counts as no spread; it returns before any draw is taken.
    if (!(halfAngleDegrees > 0.0f)) {
        return direction;
    }
    const float u = random.Value();
    const float v = random.Value();
    // sqrt spreads shots evenly over the cone's cross-section instead of crowding its centre.
    const float angle = glm::radians(std::fmin(halfAngleDegrees, 89.0f)) * std::sqrt(u);
    const float phi = 6.2831853f * v;
    // Near vertical, the y axis would be almost parallel to the direction and the cross product
    // too short to normalise.
    const glm::vec3 helper = std::fabs(direction.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 side = glm::normalize(glm::cross(helper, direction));
    const glm::vec3 up = glm::cross(direction, side);
    const glm::vec3 offset = side * std::cos(phi) + up * std::sin(phi);
    return glm::normalize(direction * std::cos(angle) + offset * std::sin(angle));
}

} // namespace s30
