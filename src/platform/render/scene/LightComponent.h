#pragma once
// A point light at its object's world position; its intensity may change every frame (flicker).
#include <glm/glm.hpp>

#include "platform/engine/Component.h"

namespace s30 {

class LightComponent final : public CloneableComponent<LightComponent> {
public:
    glm::vec3 colour{1.0f, 0.9f, 0.75f};
    float intensity = 1.0f;
    float range = 10.0f;
};

} // namespace s30
