/*
 * Reshapes a stick's vector by scaling its length alone, so both functions keep its direction.
 * Neither holds state, and a vector of non-finite length gives zero.
 */
#include "platform/input/StickShape.h"

#include <algorithm>
#include <cmath>

namespace s30 {

glm::vec2 RadialDeadZone(glm::vec2 raw, float deadZone) {
    const float length = glm::length(raw);
    // The 0.95 cap keeps the divisor below from reaching zero.
    const float zone = std::clamp(std::isfinite(deadZone) ? deadZone : 0.0f, 0.0f, 0.95f);
    if (!std::isfinite(length) || length <= zone) {
        return glm::vec2(0.0f);
    }
    // With a zone of 0.2, a length of 0.6 becomes 0.4 / 0.8 = 0.5.
    const float stretched = std::min(1.0f, (length - zone) / (1.0f - zone));
    return raw * (stretched / length);
}

glm::vec2 ResponseCurve(glm::vec2 stick, float exponent) {
    const float length = glm::length(stick);
    if (!(length > 0.0f) || !std::isfinite(length)) {
        return glm::vec2(0.0f);
    }
    const float e = std::isfinite(exponent) ? std::clamp(exponent, 1.0f, 4.0f) : 1.0f;
    // With exponent 2, a length of 0.5 becomes 0.25.
    const float bent = std::pow(std::min(length, 1.0f), e);
    return stick * (bent / length);
}

} // namespace s30
