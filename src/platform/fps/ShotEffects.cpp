/*
 * Translates shots into calls on the Effects service, working out the positions, directions and
 * impact styles it needs. The service is looked up on each call, and without it nothing is drawn.
 */
#include "platform/fps/ShotEffects.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/ImpactSurface.h"
#include "platform/fps/LightFlash.h"

namespace s30 {

ImpactStyle ShotEffects::StyleOf(const GameObject* struck) {
    // A null object and one with no ImpactSurface on it or above it both end up as concrete.
    const ImpactSurface* surface = struck ? struck->GetComponentInParent<ImpactSurface>() : nullptr;
    switch (surface ? surface->surface : Surface::Concrete) {
    case Surface::Concrete:
        return ImpactStyle::Concrete;
    case Surface::Brick:
        return ImpactStyle::Brick;
    case Surface::Sand:
        return ImpactStyle::Sand;
    case Surface::Metal:
        return ImpactStyle::Metal;
    case Surface::Wood:
        return ImpactStyle::Wood;
    case Surface::Camo:
        return ImpactStyle::Cloth;
    }
    return ImpactStyle::Concrete;
}

void ShotEffects::EnemyShot(LightFlash& muzzle, glm::vec3 end) {
    // Done before the service is looked up, so the muzzle counts as lit even without Effects.
    muzzle.Flash(LightFlash::kShotSeconds);
    if (Effects* effects = muzzle.engine().Get<Effects>()) {
        effects->Tracer(muzzle.LightPosition(), end);
    }
}

void ShotEffects::EjectCasing(Engine& engine, glm::vec3 muzzle, glm::vec3 forward) {
    Effects* effects = engine.Get<Effects>();
    if (!effects) {
        return;
    }
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    // For a forward of (0, 0, 1) this gives (1, 0, 0). Aiming straight up or down makes the
    // product zero, which cannot be normalized, so the next line then uses the world X axis.
    glm::vec3 right = glm::cross(up, forward);
    right = glm::length(right) > 1e-4f ? glm::normalize(right) : glm::vec3(1.0f, 0.0f, 0.0f);
    // The ejection port sits back along the barrel; the case flies up and to the right.
    const glm::vec3 port = muzzle - forward * 0.45f + right * 0.03f + up * 0.02f;
    // With that same forward, the case is thrown at (2.2, 1.8, -0.4): mostly right and up, and a
    // little backward.
    effects->Casing(port, right * 2.2f + up * 1.8f - forward * 0.4f);
}

void ShotEffects::LevelHit(Engine& engine, const GameObject* struck, glm::vec3 point, glm::vec3 normal) {
    if (Effects* effects = engine.Get<Effects>()) {
        effects->Impact(point, normal, StyleOf(struck));
    }
}

void ShotEffects::BodyHit(Engine& engine, glm::vec3 point, glm::vec3 direction, bool head) {
    if (Effects* effects = engine.Get<Effects>()) {
        effects->BodyHit(point, direction, head);
    }
}

} // namespace s30
