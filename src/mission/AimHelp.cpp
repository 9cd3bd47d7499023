/*
 * Adjusts one frame's look and fire input in favour of enemies the player can see. Apply runs
 * slow-down, pull and auto fire in that order, each behind its own switch. The first two ask
 * NearestEnemy for the enemy at the smallest angle from the view, the third casts straight along
 * it; both routes rely on FirstEnemyOnLine, so an enemy behind the level is ruled out. Apply
 * scales and adds to the input in place, so a second call in the same frame would help twice.
 */
#include "mission/AimHelp.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/CharacterDamage.h"
#include "platform/fps/FpsInput.h"
#include "platform/fps/FpsLayers.h"
#include "platform/fps/FpsLook.h"
#include "platform/fps/FpsWorld.h"
#include "platform/fps/HitLocation.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PreferenceStore.h"
#include "record/PlayerRecord.h"

namespace s30 {

namespace {

// Null counts as not alive, so a failed component lookup can be passed straight in.
bool Alive(const CharacterDamage* damage) {
    return damage && damage->hitPoints > 0.0f && !damage->Dead();
}

// The enemy's torso: where the help aims.
const GameObject* Torso(const GameObject& o) {
    if (const auto* part = o.GetComponent<HitLocation>(); part && part->region == BodyRegion::Torso) {
        return &o;
    }
    // Depth first, with the object itself tested before its children, so the first torso box in
    // child order wins. An enemy without one is skipped by NearestEnemy.
    for (const auto& child : o.Children()) {
        if (const GameObject* found = Torso(*child)) {
            return found;
        }
    }
    return nullptr;
}

// The living enemy whose hit box the line from `from` along `direction` meets first, if the level
// does not come first.
const CharacterDamage* FirstEnemyOnLine(const PhysicsWorld& physics, glm::vec3 from, glm::vec3 direction,
                                        float range) {
    RaycastHit hit;
    if (!physics.Raycast(from, direction, range, FpsLayers::kPlayerShotMask, hit) || !hit.object) {
        return nullptr;
    }
    const auto* location = hit.object->GetComponent<HitLocation>();
    const CharacterDamage* owner = location ? location->characterDamage() : nullptr;
    return Alive(owner) ? owner : nullptr;
}

float Degrees(float radians) {
    return radians * 57.29578f;
}

} // namespace

AimHelpSwitches AimHelpSwitches::Read(const PreferenceStore* prefs, bool touch) {
    // Without a preference store all three switches stay off, whatever `touch` says.
    AimHelpSwitches s;
    if (prefs) {
        s.slowDown = PlayerRecord::SwitchSetting(*prefs, RecordKeyId::AimSlowDown, touch);
        s.pull = PlayerRecord::SwitchSetting(*prefs, RecordKeyId::AimPull, touch);
        s.autoFire = PlayerRecord::SwitchSetting(*prefs, RecordKeyId::AutoFire, touch);
    }
    return s;
}

std::optional<AimHelp::Bearing> AimHelp::NearestEnemy(const Engine& engine, glm::vec3 eye, glm::vec3 forward,
                                                      float coneDegrees) {
    const FpsWorld* world = FpsWorld::Of(engine);
    const PhysicsWorld* physics = engine.Get<PhysicsWorld>();
    if (!world || !world->currentEnemyGroup || !physics || !(glm::length(forward) > 0.0f)) {
        return std::nullopt;
    }
    forward = glm::normalize(forward);
    std::optional<Bearing> best;
    for (const auto& enemy : world->currentEnemyGroup->Children()) {
        const CharacterDamage* damage = enemy->GetComponent<CharacterDamage>();
        const GameObject* torso = enemy->ActiveInHierarchy() && Alive(damage) ? Torso(*enemy) : nullptr;
        if (!torso) {
            continue;
        }
        const glm::vec3 to = torso->WorldPosition() - eye;
        const float distance = glm::length(to);
        // The negated test also rejects a NaN distance, and the lower bound keeps the division
        // below away from zero.
        if (!(distance > 0.01f) || distance > kRange) {
            continue;
        }
        const glm::vec3 direction = to / distance;
        const float angle = Degrees(std::acos(std::clamp(glm::dot(direction, forward), -1.0f, 1.0f)));
        // Angles are tested before the cast, so only a candidate that would beat the best so far
        // costs a ray. On equal angles the earlier child stays.
        if (angle > coneDegrees || (best && angle >= best->angle)) {
            continue;
        }
        // In plain sight: the line to it meets this enemy before the level.
        if (FirstEnemyOnLine(*physics, eye, direction, distance + 0.5f) != damage) {
            // Another enemy standing in front blocks the line too. A hidden enemy never becomes
            // `best`, so a visible one further from the crosshair can still be chosen.
            continue;
        }
        // The turn the look's yaw needs (it grows the other way round from the compass bearing
        // atan2(x, -z)) and the pitch up.
        float yaw = Degrees(std::atan2(forward.x, -forward.z) - std::atan2(direction.x, -direction.z));
        // Brings the difference into -180 to 180 so the turn goes the short way: 340 becomes -20.
        yaw = std::remainder(yaw, 360.0f);
        const float pitch = Degrees(std::asin(std::clamp(direction.y, -1.0f, 1.0f)) -
                                    std::asin(std::clamp(forward.y, -1.0f, 1.0f)));
        best = Bearing{yaw, pitch, angle};
    }
    return best;
}

bool AimHelp::CrosshairOnEnemy(const Engine& engine, glm::vec3 eye, glm::vec3 forward) {
    const PhysicsWorld* physics = engine.Get<PhysicsWorld>();
    return physics && glm::length(forward) > 0.0f &&
           FirstEnemyOnLine(*physics, eye, glm::normalize(forward), kRange) != nullptr;
}

void AimHelp::Apply(FpsInput& input, const FpsLook& look, const AimHelpSwitches& switches, float deltaTime) {
    if (!switches.any() || !look.inputEnabled) {
        return;
    }
    const Engine& engine = input.engine();
    const glm::vec3 eye = look.ViewPosition();
    const glm::vec3 forward = look.ViewForward();
    if (switches.slowDown && NearestEnemy(engine, eye, forward, kSlowDownDegrees)) {
        input.lookX *= kSlowDownFactor;
        input.lookY *= kSlowDownFactor;
    }
    if (switches.pull && look.zoomed() && look.degreesPerLookUnit > 0.0f) {
        if (const auto bearing = NearestEnemy(engine, eye, forward, kPullDegrees)) {
            // A gentle pull: never more than the rate allows, never past the enemy.
            const float step = kPullDegreesPerSecond * std::max(0.0f, deltaTime);
            // At 60 frames a second the step is 0.5 degrees: an enemy 5 degrees off gives a share
            // of 0.1, one 0.3 off gives 1. A zero angle also takes the 1, which avoids dividing by
            // zero.
            const float share = bearing->angle > step ? step / bearing->angle : 1.0f;
            // Converts degrees to look units. Added after the slow-down, the pull is not damped by
            // it.
            input.lookX += bearing->yaw * share / look.degreesPerLookUnit;
            input.lookY += bearing->pitch * share / look.degreesPerLookUnit;
        }
    }
    if (switches.autoFire && CrosshairOnEnemy(engine, eye, forward)) {
        input.fireHeld = true;
    }
}

} // namespace s30
