/*
 * Turns a cover point's yaw into a level direction: 0 degrees gives +z, 90 gives +x.
 */
#include "platform/level/CoverPoint.h"

#include <cmath>

namespace s30 {

glm::vec3 CoverPoint::Toward() const {
    const float radians = glm::radians(yaw);
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

} // namespace s30
