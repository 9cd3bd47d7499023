/*
 * Press fixes the base and the thumb, Drag moves only the thumb, and Axes and knobPosition work
 * out their results from the offset between the two. Drag and Release ignore a finger that does
 * not own the stick, so callers may pass them any finger.
 */
#include "platform/touch/FloatingJoystick.h"

#include <algorithm>
#include <cmath>

namespace s30 {

bool FloatingJoystick::Press(int64_t finger, const glm::vec2& position) {
    if (holding) {
        return false;
    }
    holding = true;
    owner = finger;
    base = fixed ? fixedBase : position;
    thumb = position;
    return true;
}

void FloatingJoystick::Drag(int64_t finger, const glm::vec2& position) {
    if (heldBy(finger)) {
        thumb = position;
    }
}

// The base and thumb keep their last values; Axes reads zero from here on because `holding` is
// off.
void FloatingJoystick::Release(int64_t finger) {
    if (heldBy(finger)) {
        holding = false;
    }
}

glm::vec2 FloatingJoystick::Axes() const {
    if (!holding || !(radius > 0.0f)) {
        return glm::vec2(0.0f);
    }
    const glm::vec2 offset = thumb - base;
    const float distance = glm::length(offset);
    // The cap of 0.99 keeps the divisor below above zero.
    const float zone = std::clamp(deadZone, 0.0f, 0.99f);
    const float magnitude = std::min(distance / radius, 1.0f);
    // Also true for NaN. Past this point the distance is above zero, so the division for the
    // direction has a valid divisor.
    if (!(magnitude > zone)) {
        return glm::vec2(0.0f);
    }
    // With radius 110 and dead zone 0.1, an offset of 60.5 is magnitude 0.55 and gives 0.45 / 0.9
    // = 0.5.
    const float scaled = (magnitude - zone) / (1.0f - zone);
    const glm::vec2 direction = offset / distance;
    return glm::vec2(direction.x, -direction.y) * scaled;
}

glm::vec2 FloatingJoystick::knobPosition() const {
    const glm::vec2 offset = thumb - base;
    const float distance = glm::length(offset);
    if (distance <= radius || !(distance > 0.0f)) {
        return thumb;
    }
    return base + offset * (radius / distance);
}

} // namespace s30
