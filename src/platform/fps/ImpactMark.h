#pragma once
// A bullet mark: a small square decal lying on a surface, drawn by the renderer as a dark quad
// facing along `normal` at its object's position. The ImpactMarks pool owns its life.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"

namespace s30 {

class ImpactMark : public CloneableComponent<ImpactMark> {
public:
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float size = 0.08f;
    glm::vec4 colour{0.08f, 0.08f, 0.08f, 0.85f};
    double expiresAt = 0.0;
};

} // namespace s30
