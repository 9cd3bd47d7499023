#pragma once
// The look touchpad: one finger's movement, in reference pixels (x right, y up), summed between two
// frames and published once per frame, so every reader of a frame sees the same value and a frame
// without movement reads zero.
#include <cstdint>

#include <glm/glm.hpp>

namespace s30 {

class LookTouchpad {
public:
    // Takes the finger if none is on the pad; false when another finger is.
    bool Press(int64_t finger, const glm::vec2& position);
    void Drag(int64_t finger, const glm::vec2& position);
    void Release(int64_t finger);
    // Publishes the movement since the last call as this frame's.
    void BeginFrame();

    bool heldBy(int64_t finger) const { return holding && finger == owner; }
    glm::vec2 frameMovement() const { return published; }

private:
    bool holding = false;
    int64_t owner = 0;
    glm::vec2 last{0.0f};
    glm::vec2 pending{0.0f};
    glm::vec2 published{0.0f};
};

} // namespace s30
