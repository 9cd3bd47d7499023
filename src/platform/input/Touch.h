#pragma once
// One finger on the screen, by id: where it went down and where it is now, in canvas reference
// pixels.
#include <glm/glm.hpp>

namespace s30 {

struct Touch {
    long long id = 0;
    glm::vec2 downPosition{0.0f};
    glm::vec2 position{0.0f};
    // Went down / was lifted in the current frame (a lifted finger stays listed until the frame ends).
    bool began = false;
    bool ended = false;
};

} // namespace s30
