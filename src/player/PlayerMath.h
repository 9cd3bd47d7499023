#pragma once
// Vector helpers the player's components share.
#include <glm/glm.hpp>

namespace s30 {

// The unit vector along `v`, or zero for a vector too short to have a direction (no input, markers
// at one point), so a missing direction never turns into NaN.
inline glm::vec3 Normalised(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

} // namespace s30
