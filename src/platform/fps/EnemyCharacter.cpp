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
#include "platform/fps/LightFlash.h"
#include "platform/fps/SpreadDirection.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsWorld.h"

namespace s30 {

namespace {

constexpr float kFallAngle = -90.0f; // negative pitch tips the top backwards
constexpr float kShotVolume = 0.7f;
constexpr float kArrivalDistance = 0.1f;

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
        damage->AddDeathListener([this](CharacterDamage&) { Die(); });
    }
}

void EnemyCharacter::Die() {
    dying = true;
    if (mover) {
        mover->SetEnabled(false); // the body no longer blocks the way
    }
}

void EnemyCharacter::Update() {
    const float dt = engine().deltaTime();
    if (dying) {
        if (fall < 1.0f) {
            fall = fallSeconds > 0.0f ? std::min(1.0f, fall + dt / fallSeconds) : 1.0f;
            if (GameObject* body = bodyModel()) {
                // Eased in, as a falling body speeds up.
                body->transform.localEulerAngles.x = kFallAngle * fall * fall;
            }
        }
        return;
    }
    const FpsWorld* world = FpsWorld::Of(engine());
    if (!ai || (world && !world->aiEnabled) || dt <= 0.0f) {
        return;
    }
    Walk(dt);
    if (ai->hasAimPoint && Finite(ai->aimPoint)) {
        Face(ai->aimPoint, dt);
        if (ai->fireRequested && engine().time() >= nextShotTime) {
            nextShotTime = engine().time() + double(std::max(fireInterval, 0.05f));
            Fire();
        }
    }
}

void EnemyCharacter::Walk(float dt) {
    glm::vec3 step{0.0f};
    if (ai->hasMoveTarget && Finite(ai->moveTarget)) {
        glm::vec3 to = ai->moveTarget - gameObject().WorldPosition();
        to.y = 0.0f;
        const float distance = glm::length(to);
        if (distance > kArrivalDistance) {
            const float speed = std::isfinite(ai->moveSpeed) ? std::max(ai->moveSpeed, 0.0f) : 0.0f;
            step = to / distance * std::min(speed * dt, distance);
            if (!ai->hasAimPoint) {
                Face(ai->moveTarget, dt);
            }
        }
    }
    if (mover && mover->inWorld()) {
        // A grounded enemy standing still has nothing to sweep: the level around it is static.
        if (mover->isGrounded() && step == glm::vec3(0.0f)) {
            verticalSpeed = -1.0f;
            return;
        }
        verticalSpeed = mover->isGrounded() ? -1.0f : verticalSpeed - gravity * dt;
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

void EnemyCharacter::Fire() {
    const glm::vec3 eye = gameObject().WorldPosition() + glm::vec3(0.0f, eyeHeight, 0.0f);
    const glm::vec3 to = ai->aimPoint - eye;
    const float length = glm::length(to);
    if (!(length > 1e-4f)) {
        return;
    }
    const glm::vec3 direction =
        SpreadDirection(to / length, shotSpread, engine().Random(RandomSystem::Spread));
    FpsWorld::PlaySound(engine(), fps_sounds::kEnemyShot, eye, kShotVolume);
    if (LightFlash* flash = gameObject().GetComponentInChildren<LightFlash>()) {
        flash->Flash(0.05f);
    }
    const PhysicsWorld* physics = engine().Get<PhysicsWorld>();
    RaycastHit hit;
    if (!physics || !physics->Raycast(eye, direction, shotRange, FpsLayers::kEnemyShotMask, hit) ||
        !hit.object) {
        return;
    }
    if (FpsPlayer* player = hit.object->GetComponentInParent<FpsPlayer>()) {
        player->ApplyDamage(shotDamage);
    }
}

} // namespace s30
