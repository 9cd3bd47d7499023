/*
 * A grenade goes through three stages driven by Update: it flies and bounces until it rests,
 * explodes when the time set by Arm comes, then stays on unseen until its glare is over and
 * destroys itself. Explode shares one centre and radius among enemy damage, player damage, camera
 * shake and the visible blast. Enemies are found by their hit boxes, while the player is reached
 * directly through `target`, or through `thrower` for the shake alone.
 */
#include "platform/fps/Grenade.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/CharacterDamage.h"
#include "platform/fps/FpsLayers.h"
#include "platform/fps/FpsLook.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsSounds.h"
#include "platform/fps/FpsWorld.h"
#include "platform/fps/HitLocation.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/scene/Effects.h"
#include "platform/render/scene/MeshLibrary.h"
#include "platform/render/scene/MeshRenderer.h"

namespace s30 {

namespace {

// The grenade's radius: it keeps this clear of surfaces, well outside the shapes' collision margin,
// so the next frame's ray does not start inside what it bounced off.
constexpr float kRadius = 0.08f;
// Below this speed after a bounce it lies still.
constexpr float kRestSpeed = 0.5f;
constexpr float kExplosionVolume = 1.0f;
// How far below the blast the ground may be and still be scorched.
constexpr float kScorchReach = 2.5f;

} // namespace

void Grenade::Awake() {
    MeshLibrary* library = engine().Get<MeshLibrary>();
    if (!library || gameObject().GetComponent<MeshRenderer>()) {
        return;
    }
    Material body;
    body.colour = {0.2f, 0.24f, 0.16f, 1.0f};
    auto& drawn = gameObject().AddComponent<MeshRenderer>(library->Get("Sphere"), body);
    drawn.meshScale = {kRadius * 1.6f, kRadius * 2.0f, kRadius * 1.6f};
}

void Grenade::ShowBlast(glm::vec3 centre) {
    if (auto* drawn = gameObject().GetComponent<MeshRenderer>()) {
        drawn->visible = false;
    }
    Effects* effects = engine().Get<Effects>();
    if (!effects) {
        return;
    }
    glm::vec3 ground{0.0f};
    glm::vec3 normal{0.0f};
    RaycastHit hit;
    // Starts 0.2 above the centre so that a surface right at the grenade is still below the ray's
    // start; the ray therefore ends 2.3 below the centre. With no hit, ground and normal stay
    // zero.
    if (const PhysicsWorld* physics = engine().Get<PhysicsWorld>();
        physics && physics->Raycast(centre + glm::vec3(0.0f, 0.2f, 0.0f), {0.0f, -1.0f, 0.0f}, kScorchReach,
                                    FpsLayers::kGrenadeMask, hit)) {
        ground = hit.point;
        normal = hit.normal;
    }
    effects->Explosion(centre, radius, kGlareSeconds, {{1.0f, 0.7f, 0.4f}, 8.0f, radius * 2.0f}, ground,
                       normal);
}

void Grenade::Arm() {
    // A NaN, infinite, zero or negative fuse counts as 0, so the grenade goes off at its next
    // Update.
    const double fuse = std::isfinite(fuseSeconds) && fuseSeconds > 0.0f ? fuseSeconds : 0.0;
    explodesAt = engine().time() + fuse;
}

void Grenade::Update() {
    const double now = engine().time();
    if (done) {
        if (now >= removeAt) {
            engine().Destroy(gameObject());
        }
        return;
    }
    if (!resting) {
        // Moves before the fuse is tested, so the blast happens where this frame's flight ended.
        Fly(engine().deltaTime());
    }
    if (now >= explodesAt) {
        Explode();
    }
}

void Grenade::Fly(float dt) {
    glm::vec3 position = gameObject().transform.localPosition;
    const glm::vec3 step = velocity * dt;
    const float length = glm::length(step);
    const PhysicsWorld* physics = engine().Get<PhysicsWorld>();
    RaycastHit hit;
    if (!std::isfinite(length)) {
        velocity = glm::vec3(0.0f);
        resting = true;
        return;
    }
    // The length test also keeps step / length from dividing by zero. The ray reaches one radius
    // past the step, so a surface is met before the centre gets to it.
    if (physics && length > 1e-6f &&
        physics->Raycast(position, step / length, length + kRadius, FpsLayers::kGrenadeMask, hit)) {
        position = hit.point + hit.normal * kRadius;
        velocity = glm::reflect(velocity, hit.normal) * bounciness;
        // Rests only on ground whose normal is within 60 degrees of straight up; a slow touch on a
        // wall leaves it falling.
        if (glm::length(velocity) < kRestSpeed && hit.normal.y > 0.5f) {
            velocity = glm::vec3(0.0f);
            resting = true;
        }
    } else {
        position += step;
        velocity.y -= gravity * dt;
    }
    gameObject().transform.localPosition = position;
}

void Grenade::HurtPlayer(glm::vec3 centre) const {
    if (!target || !(playerDamage > 0.0f) || !(radius > 0.0f)) {
        return;
    }
    // Measured to the chest, so a grenade at the feet does its full harm.
    const glm::vec3 chest = target->gameObject().WorldPosition() + glm::vec3(0.0f, 1.0f, 0.0f);
    // The 1 m taken off matches the chest's height. At the feet the distance is 1, so d is 0 and
    // the harm full; with radius 5, a blast 3.5 m from the chest gives d 2.5 and half. Past the
    // radius the amount is 0, which ApplyDamageFrom ignores.
    const float d = std::max(0.0f, glm::distance(centre, chest) - 1.0f);
    target->ApplyDamageFrom(playerDamage * std::clamp(1.0f - d / radius, 0.0f, 1.0f), centre);
}

void Grenade::ShakePlayer(glm::vec3 centre) const {
    // The player is the target of an enemy's grenade and the thrower of their own.
    GameObject* player = target ? &target->gameObject() : thrower;
    FpsLook* look = player ? player->GetComponent<FpsLook>() : nullptr;
    if (!look || !(radius > 0.0f)) {
        return;
    }
    const float reach = radius * kShakeReach;
    const float d = glm::distance(centre, look->ViewPosition());
    // Fades in a straight line: half of kShakeDegrees at half the reach, nothing from the reach
    // outward.
    if (d < reach) {
        look->AddShake(kShakeDegrees * (1.0f - d / reach));
    }
}

void Grenade::Explode() {
    if (done) {
        return;
    }
    // Set before any hit is dealt, so a call that comes back here meanwhile returns at once.
    done = true;
    const glm::vec3 centre = gameObject().WorldPosition();
    if (const PhysicsWorld* physics = engine().Get<PhysicsWorld>(); physics && radius > 0.0f) {
        struct Target {
            HitLocation* part = nullptr;
            float distance = 0.0f;
            HitLocation* torso = nullptr;
        };
        // One entry per character, so a body with many hit boxes in range is hurt once. The
        // nearest part sets the damage, but the torso takes the hit if it was found. With radius 4
        // and maxDamage 100, a hand at 1 m and a torso at 2 m give 75 to the torso.
        std::map<CharacterDamage*, Target> targets;
        std::vector<CharacterDamage*> order; // first found first, so results do not depend on addresses
        for (GameObject* o : physics->SphereOverlap(centre, radius, LayerBit(FpsLayers::kEnemyHitBox))) {
            HitLocation* part = o->GetComponent<HitLocation>();
            CharacterDamage* owner = part ? part->characterDamage() : nullptr;
            if (!owner) {
                continue;
            }
            const float d = glm::distance(centre, o->WorldPosition());
            auto [it, added] = targets.try_emplace(owner);
            if (added) {
                order.push_back(owner);
            }
            Target& t = it->second;
            if (!t.part || d < t.distance) {
                t.part = part;
                t.distance = d;
            }
            if (part->region == BodyRegion::Torso) {
                t.torso = part;
            }
        }
        for (CharacterDamage* owner : order) {
            const Target& t = targets[owner];
            const float damage = maxDamage * std::clamp(1.0f - t.distance / radius, 0.0f, 1.0f);
            // Distance goes to a hit box's origin, which can lie beyond the radius though its
            // shape overlaps; such a character gets no hit.
            if (damage <= 0.0f) {
                continue;
            }
            HitLocation* via = t.torso ? t.torso : t.part;
            glm::vec3 away = via->gameObject().WorldPosition() - centre;
            // A part exactly at the centre has no direction to normalize, so it is pushed straight
            // up.
            away = glm::length(away) > 1e-6f ? glm::normalize(away) : glm::vec3(0.0f, 1.0f, 0.0f);
            via->ApplyHit(damage, away, centre, thrower, true, true);
        }
    }
    HurtPlayer(centre);
    ShakePlayer(centre);
    ShowBlast(centre);
    removeAt = engine().time() + kGlareSeconds;
    FpsWorld::PlaySound(engine(), fps_sounds::kExplosion, centre, kExplosionVolume);
}

} // namespace s30
