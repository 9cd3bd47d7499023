#pragma once
// A walking route over the navigation mesh: the corner points of the straight path, from the start
// (snapped onto the mesh) to the end. complete is false when the end could not be reached and the
// route stops at the reachable point nearest to it.
#include <glm/glm.hpp>
#include <vector>

namespace s30 {

struct NavPath {
    std::vector<glm::vec3> corners;
    // One per corner: whether the way from it to the next corner is a ladder link (climbed, not
    // walked).
    std::vector<bool> linkFrom;
    bool complete = false;
};

} // namespace s30
