#pragma once
// A point light of the level. Lights inside buildings flicker; the scene gives them the flickering
// component, others stay steady.
#include <glm/glm.hpp>
#include <string>

namespace s30 {

struct LevelLight {
    std::string name;
    glm::vec3 position{0.0f};
    glm::vec3 colour{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;
    bool flicker = false;
};

} // namespace s30
