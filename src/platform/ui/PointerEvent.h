#pragma once
// One pointer (the mouse or a finger, by id) at a point of the canvas, in reference pixels.
#include <glm/glm.hpp>

namespace s30 {

struct PointerEvent {
    static constexpr long long kMouse = -1;
    // The console's `pointer` command holds widgets with this id.
    static constexpr long long kConsole = -2;
    long long pointerId = kMouse;
    glm::vec2 position{0.0f};
};

} // namespace s30
