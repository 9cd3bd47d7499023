#pragma once
// The answer of a walkability line test along the navigation mesh. When blocked, the walk stops at
// point (fraction of the way, 0 to 1) against a mesh edge with the given horizontal normal.
#include <glm/glm.hpp>

namespace s30 {

struct NavRaycastHit {
    bool startOnMesh = false;
    bool blocked = false;
    float fraction = 1.0f;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};

} // namespace s30
