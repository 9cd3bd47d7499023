/*
 * Drag adds each step to a pending sum, and BeginFrame moves that sum into the published value and
 * starts again from zero.
 */
#include "platform/touch/LookTouchpad.h"

namespace s30 {

bool LookTouchpad::Press(int64_t finger, const glm::vec2& position) {
    if (holding) {
        return false;
    }
    holding = true;
    owner = finger;
    // The first Drag is measured from here, so landing elsewhere causes no jump.
    last = position;
    return true;
}

void LookTouchpad::Drag(int64_t finger, const glm::vec2& position) {
    if (!heldBy(finger)) {
        return;
    }
    const glm::vec2 moved = position - last;
    pending += glm::vec2(moved.x, -moved.y);
    last = position;
}

// The pending sum is kept, so movement made before the lift still reaches the next frame.
void LookTouchpad::Release(int64_t finger) {
    if (heldBy(finger)) {
        holding = false;
    }
}

void LookTouchpad::BeginFrame() {
    published = pending;
    pending = glm::vec2(0.0f);
}

} // namespace s30
