#pragma once
// A ladder: a climbable strip from a foot point to a top point, facing along yaw (the climber faces
// +z of the ladder's frame). The navigation mesh links the ground at its foot with the floor beyond
// its top (LadderLink), so enemies' routes may climb it.
#include <glm/glm.hpp>
#include <string>

namespace s30 {

struct Ladder {
    std::string name;
    glm::vec3 bottom{0.0f};
    glm::vec3 top{0.0f};
    float yaw = 0.0f;
    float width = 0.6f;
};

} // namespace s30
