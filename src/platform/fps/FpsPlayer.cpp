/*
 * Each frame moves a live body or lets a dead one sink and fall; `restarting` chooses, and once
 * Die sets it nothing here clears it. Move settles crouching first, then speed and vertical speed,
 * moves the mover, and hands the distance really covered to Footsteps and the weapon animator.
 * Damage from either enemy entry point passes the god mode test and ends in
 * ApplyUnconditionalDamage, the one place that lowers hit points. The eye height is eased here and
 * handed to FpsLook, which places the camera.
 */
#include "platform/fps/FpsPlayer.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/FpsInput.h"
#include "platform/fps/FpsLook.h"
#include "platform/fps/FpsSounds.h"
#include "platform/fps/FpsWorld.h"
#include "platform/physics/CharacterMover.h"
#include "platform/ui/Animator.h"

namespace s30 {

namespace {

constexpr float kEyeSharpness = 10.0f; // per second: how fast the eye follows crouching
constexpr float kDeathDropSharpness = 4.0f;
constexpr float kDeathRoll = 35.0f; // degrees the view leans as it falls
constexpr float kStepVolume = 0.5f;
constexpr float kMaxSingleDamage = 1.0e6f;

float Ease(float from, float to, float sharpness, float dt) {
    return from + (to - from) * (1.0f - std::exp(-sharpness * dt));
}

} // namespace

void FpsPlayer::Awake() {
    mover = gameObject().GetComponent<CharacterMover>();
    input = gameObject().GetComponent<FpsInput>();
    look = gameObject().GetComponent<FpsLook>();
    eyeHeight = standingEyeHeight;
    OnMessage("Damage", [this](float amount) { ApplyDamage(amount); });
}

void FpsPlayer::Start() {
    engine().SetTimeScale(1.0f);
}

bool FpsPlayer::grounded() const {
    return mover && mover->isGrounded();
}

void FpsPlayer::ApplyDamageFrom(float amount, glm::vec3 from) {
    // Counted before ApplyDamage tests god mode, so blocked hits still give a direction. One NaN
    // or infinite coordinate makes the sum non-finite, and the hit is then not counted, though its
    // damage still goes on.
    if (amount > 0.0f && std::isfinite(from.x + from.y + from.z)) {
        ++hits;
        hitFrom = from;
    }
    ApplyDamage(amount);
}

void FpsPlayer::ApplyDamage(float amount) {
    const FpsWorld* world = FpsWorld::Of(engine());
    if (world && world->godMode) {
        return;
    }
    ApplyUnconditionalDamage(amount);
}

void FpsPlayer::ApplyUnconditionalDamage(float amount) {
    if (!(amount > 0.0f)) {
        return; // NaN, zero or negative: damage never heals
    }
    // Capped so the hit points stay finite for the HUD's rounding.
    hitPoints -= std::fmin(amount, kMaxSingleDamage);
    // Later hits still lower the hit points, but `restarting` keeps Die from running twice.
    if (!restarting && hitPoints <= 0.0f) {
        Die();
    }
}

void FpsPlayer::Die() {
    restarting = true;
    if (look) {
        look->inputEnabled = false;
        look->SetZoom(false, look->normalFieldOfView);
    }
    // Runs over a copy, since a listener that adds another would grow the vector during the loop;
    // the new one is not called for this death.
    const auto listeners = deathListeners;
    for (const auto& listener : listeners) {
        listener();
    }
}

void FpsPlayer::Update() {
    const float dt = engine().deltaTime();
    if (restarting) {
        eyeHeight = Ease(eyeHeight, deadEyeHeight, kDeathDropSharpness, dt);
        if (look) {
            look->eyeHeight = eyeHeight;
            look->roll = Ease(look->roll, kDeathRoll, kDeathDropSharpness, dt);
        }
        // The body still falls if it died in the air.
        if (mover && dt > 0.0f) {
            fallSpeed = mover->isGrounded() ? 0.0f : fallSpeed - gravity * dt;
            mover->Move({0.0f, fallSpeed * dt, 0.0f});
        }
        return;
    }
    if (input) {
        input->Refill();
    }
    Move(dt);
    eyeHeight = Ease(eyeHeight, crouched ? crouchingEyeHeight : standingEyeHeight, kEyeSharpness, dt);
    if (look) {
        look->eyeHeight = eyeHeight;
    }
}

void FpsPlayer::SetCrouched(bool value) {
    if (value == crouched || !mover) {
        return;
    }
    if (!value && !mover->CanStandUp(standingHeight)) {
        return; // no headroom: stay down
    }
    crouched = value;
    const float h = value ? crouchingHeight : standingHeight;
    mover->SetHeight(h);
    // Half the height keeps the capsule's bottom at the feet: centre 0.9 standing, 0.5 crouched.
    mover->SetCenter({0.0f, h * 0.5f, 0.0f});
}

void FpsPlayer::Move(float dt) {
    if (!mover || dt <= 0.0f) {
        return;
    }
    const bool wasGrounded = mover->isGrounded();
    glm::vec2 stick{0.0f};
    bool wantsCrouch = false, wantsSprint = false, wantsJump = false;
    if (input) {
        stick = {std::isfinite(input->moveX) ? input->moveX : 0.0f,
                 std::isfinite(input->moveY) ? input->moveY : 0.0f};
        wantsCrouch = input->crouchHeld;
        wantsSprint = input->sprintHeld;
        wantsJump = input->jumpPressed;
    }
    // Only a stick longer than 1 is cut: (1, 1) becomes about (0.71, 0.71), so diagonals are no
    // faster, while a half push still walks at half speed.
    if (glm::dot(stick, stick) > 1.0f) {
        stick = glm::normalize(stick);
    }
    // Must come before the speed is chosen: standing up can be refused, and speed and sprint go by
    // the resulting state, not the button.
    SetCrouched(wantsCrouch);
    // Sprinting is forward running only.
    sprintingNow = wantsSprint && !crouched && stick.y > 0.1f;
    const float speed = crouched ? crouchSpeed : sprintingNow ? sprintSpeed : walkSpeed;

    // Walk along the body's heading, flattened so pitch never slows walking.
    glm::vec3 forward = gameObject().Forward();
    forward.y = 0.0f;
    forward = glm::dot(forward, forward) > 1e-8f ? glm::normalize(forward) : glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 right{forward.z, 0.0f, -forward.x};
    const glm::vec3 horizontal = (right * stick.x + forward * stick.y) * speed;

    if (wasGrounded) {
        fallSpeed = -1.0f; // a small push keeps the mover in touch with slopes
        if (wantsJump) {
            if (crouched) {
                SetCrouched(false);
            }
            // Still crouched here means there was no headroom, and the jump is dropped.
            if (!crouched) {
                fallSpeed = jumpSpeed;
                FpsWorld::PlaySound(engine(), fps_sounds::kJump, gameObject().WorldPosition(), kStepVolume);
            }
        }
    } else {
        fallSpeed -= gravity * dt;
    }
    const glm::vec3 before = gameObject().WorldPosition();
    mover->Move((horizontal + glm::vec3(0.0f, fallSpeed, 0.0f)) * dt);
    // Taken from real positions, not the requested speed, so pushing against a wall adds no
    // footsteps and shows no speed on the animator.
    glm::vec3 moved = gameObject().WorldPosition() - before;
    if (mover->isGrounded() && fallSpeed < -1.0f) {
        fallSpeed = -1.0f;
    }
    moved.y = 0.0f;
    Footsteps(glm::length(moved));
    if (weaponAnimator) {
        weaponAnimator->SetBool("grounded", wasGrounded);
        weaponAnimator->SetBool("jump", wasGrounded && fallSpeed > 0.0f);
        weaponAnimator->SetFloat("speed", glm::length(moved) / dt, 0.15f, dt);
    }
}

void FpsPlayer::Footsteps(float travelled) {
    const bool groundedNow = mover->isGrounded();
    const glm::vec3 at = gameObject().WorldPosition();
    if (groundedNow && !wasGroundedLastFrame) {
        FpsWorld::PlaySound(engine(), fps_sounds::kLand, at, kStepVolume);
    }
    wasGroundedLastFrame = groundedNow;
    if (!groundedNow) {
        return;
    }
    // Only distance on the ground counts. At 4 m/s a 2.2 m stride gives a step about every 0.55 s;
    // standing still uses up nothing.
    strideLeft -= travelled;
    if (strideLeft <= 0.0f) {
        const float stride = sprintingNow ? sprintStride : walkStride;
        if (travelled > 0.0f) {
            FpsWorld::PlaySound(engine(), sprintingNow ? fps_sounds::kRun : fps_sounds::kWalk, at,
                                crouched ? kStepVolume * 0.5f : kStepVolume);
        }
        strideLeft = stride;
    }
}

} // namespace s30
