#pragma once
// A point on the navigation mesh, or found == false when none was near enough.
#include <glm/glm.hpp>

namespace s30 {

struct NavPoint {
    bool found = false;
    glm::vec3 position{0.0f};
};

} // namespace s30
