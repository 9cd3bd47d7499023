/*
 * Offsets a ladder's ends horizontally along its yaw, keeping their heights: at yaw 0, ends at z =
 * 0 give a foot at z = -0.6 and a head at z = 0.8.
 */
#include "platform/level/LadderLink.h"

#include <cmath>

namespace s30 {

LadderLink LinkOf(const Ladder& ladder) {
    const float yaw = glm::radians(ladder.yaw);
    const glm::vec3 facing{std::sin(yaw), 0.0f, std::cos(yaw)};
    return {ladder.bottom - facing * kFootStandoff, ladder.top + facing * kHeadStandoff};
}

} // namespace s30
