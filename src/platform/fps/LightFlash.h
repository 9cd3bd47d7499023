#pragma once
// A short-lived light on its object: a weapon's muzzle flash, an explosion's glare. The renderer
// draws a point light (and a flash sprite) at the object, offset by `offset` along its forward axis,
// while Lit() holds. It keeps no timer of its own: it is lit until a game time.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"

namespace s30 {

class LightFlash : public CloneableComponent<LightFlash> {
public:
    glm::vec3 colour{1.0f, 0.8f, 0.45f};
    float intensity = 3.0f;
    float range = 6.0f;
    float offset = 0.6f;

    // Lights the flash for `seconds` of game time from now.
    void Flash(float seconds);
    bool Lit() const;
    glm::vec3 LightPosition() const;

private:
    double litUntil = -1.0;
};

} // namespace s30
