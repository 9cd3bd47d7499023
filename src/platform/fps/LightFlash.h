#pragma once
// A muzzle: where a weapon's shots flash from and the light they cast. Flash shows the flash
// sprite (one or two frames, random roll and size, `spriteSize` metres across) with its point
// light in the run's Effects, at the object offset by `offset` along its forward axis, and keeps
// Lit() true for the given game time.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"

namespace s30 {

class LightFlash : public CloneableComponent<LightFlash> {
public:
    static constexpr float kShotSeconds = 0.05f;

    glm::vec3 colour{1.0f, 0.8f, 0.45f};
    float intensity = 3.0f;
    float range = 6.0f;
    float offset = 0.6f;
    float spriteSize = 0.35f;
    // The player's own weapon: its flash is drawn over everything, like the weapon in hand.
    bool inHand = false;
    // Where the muzzle really is when something else shows the weapon (a model in hand): the
    // flash then sits at this object, pointing its way, instead of at `offset` ahead.
    const GameObject* anchor = nullptr;

    // Flashes now, lit for `seconds` of game time.
    void Flash(float seconds);
    bool Lit() const;
    glm::vec3 LightPosition() const;
    glm::vec3 Direction() const;

private:
    double litUntil = -1.0;
};

} // namespace s30
