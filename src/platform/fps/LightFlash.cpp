/*
 * Times a muzzle flash on the engine clock and places it at the anchor while that is active,
 * otherwise at a point ahead of its own object.
 */
#include "platform/fps/LightFlash.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/scene/Effects.h"

namespace s30 {

void LightFlash::Flash(float seconds) {
    // Set even when nothing is drawn, so Lit does not depend on the Effects service being there.
    litUntil = engine().time() + double(seconds);
    if (Effects* effects = engine().Get<Effects>(); effects && gameObject().ActiveInHierarchy()) {
        effects->MuzzleFlash(LightPosition(), Direction(), spriteSize, {colour, intensity, range}, inHand);
    }
}

bool LightFlash::Lit() const {
    return gameObject().ActiveInHierarchy() && engine().time() < litUntil;
}

glm::vec3 LightFlash::LightPosition() const {
    if (anchor && anchor->ActiveInHierarchy()) {
        return anchor->WorldPosition();
    }
    return gameObject().WorldPosition() + gameObject().Forward() * offset;
}

glm::vec3 LightFlash::Direction() const {
    return anchor && anchor->ActiveInHierarchy() ? anchor->Forward() : gameObject().Forward();
}

} // namespace s30
