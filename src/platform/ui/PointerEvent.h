#pragma once
// One pointer (the mouse or a finger, by id) at a point of the canvas, in reference pixels.
#include <glm/glm.hpp>

namespace s30 {

struct PointerEvent {
    static constexpr int kMouse = -1;
    int pointerId = kMouse;
    glm::vec2 position{0.0f};
};

} // namespace s30
