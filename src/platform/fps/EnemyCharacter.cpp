#include "platform/fps/EnemyCharacter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/CharacterDamage.h"
#include "platform/fps/EnemyAi.h"
#include "platform/fps/FpsLayers.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsSounds.h"
#include "platform/fps/FpsWorld.h"
#include "platform/fps/Grenade.h"
#include "platform/fps/ShotEffects.h"
#include "platform/fps/SpreadDirection.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsWorld.h"

namespace s30 {

namespace {

constexpr float kFallAngle = 90.0f; // positive pitch tips the top forwards
constexpr float kShotVolume = 0.7f;
constexpr float kArrivalDistance = 0.1f;
// Hits above this height (from the feet) are on the head, below the other on the legs.
constexpr float kHeadHitHeight = 1.45f;
constexpr float kLegHitHeight = 0.85f;
constexpr float kHeadFallShare = 0.7f;
constexpr float kLegFallShare = 1.5f;
constexpr float kKneelDrop = 0.35f;

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

GameObject* EnemyCharacter::bodyModel() const {
    return gameObject().Child(0);
}

GameObject* EnemyCharacter::meshHolder() const {
    GameObject* body = bodyModel();
    return body ? body->Child(1) : nullptr;
}

void EnemyCharacter::Awake() {
    ai = gameObject().GetComponent<EnemyAi>();
    damage = gameObject().GetComponent<CharacterDamage>();
    mover = gameObject().GetComponent<CharacterMover>();
    if (damage) {
        lastHitPoints = damage->hitPoints;
        damage->AddDeathListener([this](CharacterDamage&) { Die(); });
    }
}

void EnemyCharacter::Die() {
    NoticeHit();
    // The killing shot pushes the body along its path: from the front it falls on its back, from
    // behind on its face, from a side over the other side.
    const glm::vec3 push{hitDirection.x, 0.0f, hitDirection.z};
    const float length = glm::length(push);
    const glm::vec3 along = length > 1e-4f ? push / length : -gameObject().Forward();
    glm::vec3 forward = gameObject().Forward();
    forward.y = 0.0f;
    forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : glm::vec3(0, 0, 1);
    const glm::vec3 right{forward.z, 0.0f, -forward.x};
    fallPitch = glm::dot(along, forward);
    fallRoll = -glm::dot(along, right);
    dying = true;
    if (mover) {
        mover->SetEnabled(false); // the body no longer blocks the way
    }
}

void EnemyCharacter::Fall(float dt) {
    if (fall >= 1.0f) {
        return;
    }
    // By where the killing shot landed: a head shot drops the body at once, a leg shot buckles the
    // knees first, so it sinks and topples slowly.
    const BodyRegion region = lastHitRegion();
    const float seconds = region == BodyRegion::Head  ? fallSeconds * kHeadFallShare
                          : region == BodyRegion::Leg ? fallSeconds * kLegFallShare
                                                      : fallSeconds;
    fall = seconds > 0.0f ? std::min(1.0f, fall + dt / seconds) : 1.0f;
    if (GameObject* body = bodyModel()) {
        // Eased in, as a falling body speeds up; a ducked body has less far to fall.
        const float angle = kFallAngle * fall * fall;
        body->transform.localEulerAngles = {angle * fallPitch, 0.0f, angle * fallRoll};
        if (region == BodyRegion::Leg) {
            // The buckle: down on the knees and back to the ground's level as the body lies.
            body->transform.localPosition.y =
                -crouchDepth * crouched - kKneelDrop * std::sin(fall * 3.14159265f) * (1.0f - crouched);
        }
    }
}

void EnemyCharacter::NoticeHit() {
    if (!damage || !(damage->hitPoints < lastHitPoints)) {
        return;
    }
    lastHitPoints = damage->hitPoints;
    hitAt = engine().time();
    const glm::vec3 d = damage->lastHitDirection;
    hitDirection = glm::length(d) > 1e-6f ? glm::normalize(d) : -gameObject().Forward();
    const glm::vec3 offset = damage->lastHitPoint - gameObject().WorldPosition();
    hitHeight = std::clamp(offset.y, 0.0f, 2.0f);
    const glm::vec3 forward = gameObject().Forward();
    hitSide = std::clamp(offset.x * forward.z - offset.z * forward.x, -1.0f, 1.0f);
}

void EnemyCharacter::Update() {
    const float dt = engine().deltaTime();
    if (dying) {
        Fall(dt);
        return;
    }
    NoticeHit();
    const FpsWorld* world = FpsWorld::Of(engine());
    if (!ai || ai->held || (world && !world->aiEnabled) || dt <= 0.0f) {
        lastSpeed = 0.0f;
        return;
    }
    const float wanted = ai->crouch ? 1.0f : 0.0f;
    if (crouched != wanted) {
        const float most = crouchRate * dt;
        crouched = std::clamp(wanted, crouched - most, crouched + most);
        if (GameObject* body = bodyModel()) {
            body->transform.localPosition.y = -crouchDepth * crouched;
        }
    }
    if (ai->climbing) {
        lastSpeed = 0.0f; // the AI carries the body up or down the ladder
    } else {
        Walk(dt);
    }
    if (ai->hasAimPoint && Finite(ai->aimPoint)) {
        Face(ai->aimPoint, dt);
        const double now = engine().time();
        if (ai->fireRequested && now >= nextShotTime && !reloading()) {
            nextShotTime = now + double(std::max(fireInterval, 0.05f));
            Fire();
            if (roundsLeft < 0) {
                roundsLeft = std::max(magazineRounds, 1);
            }
            if (--roundsLeft <= 0) {
                roundsLeft = std::max(magazineRounds, 1);
                reloadEnds = now + double(reloadSeconds);
                FpsWorld::PlaySound(engine(), fps_sounds::kReload, gameObject().WorldPosition(), kShotVolume);
            }
        }
    }
}

void EnemyCharacter::Walk(float dt) {
    glm::vec3 step{0.0f};
    lastSpeed = 0.0f;
    if (ai->hasMoveTarget && Finite(ai->moveTarget)) {
        glm::vec3 to = ai->moveTarget - gameObject().WorldPosition();
        to.y = 0.0f;
        const float distance = glm::length(to);
        if (distance > kArrivalDistance) {
            const float speed = std::isfinite(ai->moveSpeed) ? std::max(ai->moveSpeed, 0.0f) : 0.0f;
            step = to / distance * std::min(speed * dt, distance);
            lastSpeed = glm::length(step) / dt;
            if (!ai->hasAimPoint) {
                Face(ai->moveTarget, dt);
            }
        }
    }
    if (mover && mover->inWorld()) {
        // A grounded enemy standing still has nothing to sweep: the level around it is static.
        if (mover->isGrounded() && step == glm::vec3(0.0f)) {
            verticalSpeed = 0.0f;
            return;
        }
        // On the ground the mover keeps the body on it down slopes and steps, so only a body in
        // the air is moved down (a sweep saved each frame for every walking enemy).
        verticalSpeed = mover->isGrounded() ? 0.0f : verticalSpeed - gravity * dt;
        mover->Move(step + glm::vec3(0.0f, verticalSpeed * dt, 0.0f));
    } else {
        gameObject().SetWorldPosition(gameObject().WorldPosition() + step);
    }
}

void EnemyCharacter::Face(glm::vec3 point, float dt) {
    const glm::vec3 to = point - gameObject().WorldPosition();
    if (to.x * to.x + to.z * to.z < 1e-6f) {
        return;
    }
    float& yaw = gameObject().transform.localEulerAngles.y;
    const float target = glm::degrees(std::atan2(to.x, to.z));
    float delta = std::remainder(target - yaw, 360.0f);
    const float most = turnSpeed * dt;
    delta = std::clamp(delta, -most, most);
    yaw = std::remainder(yaw + delta, 360.0f);
}

BodyRegion EnemyCharacter::lastHitRegion() const {
    return hitHeight > kHeadHitHeight  ? BodyRegion::Head
           : hitHeight < kLegHitHeight ? BodyRegion::Leg
                                       : BodyRegion::Torso;
}

bool EnemyCharacter::reloading() const {
    return engine().time() < reloadEnds;
}

void EnemyCharacter::ThrowGrenadeAt(glm::vec3 target, FpsPlayer* player) {
    const glm::vec3 hand = gameObject().WorldPosition() + glm::vec3(0.0f, EyeHeight() + 0.2f, 0.0f) +
                           gameObject().Forward() * 0.3f;
    const float t = std::max(grenadeFlightSeconds, 0.2f);
    GameObject& g = gameObject().scene().CreateRoot("EnemyGrenade");
    g.transform.localPosition = hand;
    auto& grenade = g.AddComponent<Grenade>();
    // The launch that lands on the target after t seconds under the grenade's gravity.
    grenade.velocity = (target - hand) / t + glm::vec3(0.0f, 0.5f * grenade.gravity * t, 0.0f);
    grenade.maxDamage = 0.0f;
    grenade.playerDamage = grenadeDamage;
    grenade.target = player;
    grenade.thrower = &gameObject();
    grenade.Arm();
    FpsWorld::PlaySound(engine(), fps_sounds::kGrenadeThrow, hand, kShotVolume);
}

void EnemyCharacter::Fire() {
    shotAt = engine().time();
    const glm::vec3 eye = gameObject().WorldPosition() + glm::vec3(0.0f, EyeHeight(), 0.0f);
    const glm::vec3 to = ai->aimPoint - eye;
    const float length = glm::length(to);
    if (!(length > 1e-4f)) {
        return;
    }
    const glm::vec3 direction =
        SpreadDirection(to / length, shotSpread, engine().Random(RandomSystem::Spread));
    FpsWorld::PlaySound(engine(), fps_sounds::kEnemyShot, eye, kShotVolume);
    ++shots;
    const PhysicsWorld* physics = engine().Get<PhysicsWorld>();
    RaycastHit hit;
    if (!physics || !physics->Raycast(eye, direction, shotRange, FpsLayers::kEnemyShotMask, hit) ||
        !hit.object) {
        shotEnd = eye + direction * shotRange;
        return;
    }
    shotEnd = hit.point;
    if (FpsPlayer* player = hit.object->GetComponentInParent<FpsPlayer>()) {
        player->ApplyDamageFrom(shotDamage, eye);
    } else {
        ShotEffects::LevelHit(engine(), hit.object, hit.point, hit.normal);
    }
}

} // namespace s30
