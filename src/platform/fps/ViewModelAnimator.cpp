#include "platform/fps/ViewModelAnimator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace s30 {

namespace {

constexpr float kTwoPi = 6.2831853f;
// Steps per metre walked, as the bob's phase turns once per two steps.
constexpr float kBobRadiansPerMetre = 1.9f;
constexpr float kSprintSpeed = 5.5f;
// Metres the model lags per degree the view turned, at most kSwayLimit; it returns at kSwayReturn/s.
constexpr float kSwayPerDegree = 0.0011f;
constexpr float kSwayLimit = 0.035f;
constexpr float kSwayReturn = 9.0f;
constexpr float kKickRecovery = 11.0f;
constexpr float kKickLimit = 1.6f;
// The longest step the springs take.
constexpr float kLongestStep = 1.0f / 60.0f;

float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float Approach(float value, float goal, float rate, float dt) {
    return goal + (value - goal) * std::exp(-rate * dt);
}

} // namespace

void ViewModelAnimator::Reset(int model) {
    *this = ViewModelAnimator{};
    shown = target = model;
}

void ViewModelAnimator::Shot(float strength) {
    if (std::isfinite(strength) && strength > 0.0f) {
        kick = std::min(kick + strength, kKickLimit);
    }
}

void ViewModelAnimator::ReloadStarted(float seconds) {
    reloadSeconds = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    reloadElapsed = 0.0f;
}

void ViewModelAnimator::ReloadEnded() {
    reloadSeconds = 0.0f;
    reloadElapsed = 0.0f;
}

float ViewModelAnimator::reloadProgress() const {
    return reloadSeconds > 0.0f ? std::clamp(reloadElapsed / reloadSeconds, 0.0f, 1.0f) : 0.0f;
}

void ViewModelAnimator::SwitchTo(int model) {
    target = model;
    if (phaseNow == Phase::Ready && model == shown) {
        return;
    }
    if (phaseNow != Phase::Lowering) {
        phaseNow = Phase::Lowering;
    }
    ReloadEnded();
}

void ViewModelAnimator::StepSwitch(float dt) {
    if (phaseNow == Phase::Lowering) {
        current.lowered = std::min(1.0f, current.lowered + dt / kLowerSeconds);
        if (current.lowered >= 1.0f) {
            shown = target;
            phaseNow = Phase::Raising;
            kick = 0.0f;
        }
    } else if (phaseNow == Phase::Raising) {
        if (target != shown) {
            phaseNow = Phase::Lowering;
            return;
        }
        current.lowered = std::max(0.0f, current.lowered - dt / kRaiseSeconds);
        if (current.lowered <= 0.0f) {
            phaseNow = Phase::Ready;
        }
    }
}

glm::vec3 ViewModelAnimator::ReloadTilt() const {
    // The weapon turns over to bring the magazine well into view, the old magazine drops out, the
    // new one goes in, and the weapon comes back up.
    const float r = reloadProgress();
    return glm::vec3(14.0f, -10.0f, 28.0f) * (Smooth(0.0f, 0.15f, r) * (1.0f - Smooth(0.82f, 1.0f, r)));
}

void ViewModelAnimator::StepSprings(float dt, const ViewModelMotion& motion) {
    time += dt;
    const float speed = std::isfinite(motion.speed) ? std::max(motion.speed, 0.0f) : 0.0f;
    bobPhase = std::fmod(bobPhase + speed * kBobRadiansPerMetre * dt, kTwoPi * 2.0f);
    const float bobShare = std::isfinite(motion.bob) ? std::clamp(motion.bob, 0.0f, 1.0f) : 1.0f;
    bobStrength = Approach(
        bobStrength, motion.grounded ? std::min(speed / kSprintSpeed, 1.4f) * bobShare : 0.0f, 8.0f, dt);
    sprintShare = Approach(sprintShare, motion.sprinting && motion.grounded ? 1.0f : 0.0f, 7.0f, dt);

    // The dip is a damped spring kicked down by a take-off and harder by a landing.
    if (motion.jump) {
        dipSpeed -= 0.35f;
    }
    if (motion.grounded && !wasGrounded) {
        dipSpeed -= 0.5f;
    }
    wasGrounded = motion.grounded;
    const float stiffness = 160.0f, damping = 18.0f;
    dipSpeed += (-stiffness * dip - damping * dipSpeed) * dt;
    dip = std::clamp(dip + dipSpeed * dt, -0.08f, 0.05f);

    glm::vec2 look = motion.look;
    if (!std::isfinite(look.x) || !std::isfinite(look.y)) {
        look = glm::vec2(0.0f);
    }
    sway = glm::clamp(sway - look * kSwayPerDegree, glm::vec2(-kSwayLimit), glm::vec2(kSwayLimit));
    sway *= std::exp(-kSwayReturn * dt);
    kick *= std::exp(-kKickRecovery * dt);

    const bool canAim = motion.aiming && phaseNow == Phase::Ready && !reloading() && sprintShare < 0.5f;
    current.aim = std::clamp(current.aim + (canAim ? dt : -dt) / kAimSeconds, 0.0f, 1.0f);
}

void ViewModelAnimator::Step(float dt, const ViewModelMotion& motion) {
    if (!std::isfinite(dt) || dt <= 0.0f) {
        return;
    }
    // A long frame is cut into short steps: the dip's spring stays stable and the reload pose keeps
    // time with the weapon's own reload however slow the frame rate. The frame's one-off events (a
    // take-off, the look's turn) count once.
    dt = std::min(dt, float(Engine::kMaxDelta));
    const int steps = int(std::ceil(dt / kLongestStep));
    const float step = dt / float(steps);
    ViewModelMotion rest = motion;
    rest.jump = false;
    rest.look = glm::vec2(0.0f);
    for (int i = 0; i < steps; ++i) {
        StepSwitch(step);
        if (reloading()) {
            reloadElapsed = std::min(reloadElapsed + step, reloadSeconds);
        }
        StepSprings(step, i == 0 ? motion : rest);
    }

    const float steady = 1.0f - 0.85f * current.aim;
    const float breathe = std::sin(time * 1.7f);
    glm::vec3 offset{0.0f, breathe * 0.0018f * steady, 0.0f};
    glm::vec3 euler{breathe * 0.35f * steady, 0.0f, 0.0f};
    const float bob = bobStrength * steady;
    offset +=
        glm::vec3(std::sin(bobPhase * 0.5f) * 0.011f, -std::abs(std::cos(bobPhase * 0.5f)) * 0.009f, 0.0f) *
        bob;
    euler.z += std::sin(bobPhase * 0.5f) * 1.5f * bob;
    // Sprinting carries the weapon low and canted across the chest.
    euler += glm::vec3(18.0f, -22.0f, 10.0f) * sprintShare;
    offset += glm::vec3(-0.03f, -0.03f, -0.02f) * sprintShare;
    offset.y += dip;
    offset += glm::vec3(sway.x, sway.y, 0.0f) * steady;
    euler += glm::vec3(-sway.y * 300.0f, sway.x * 300.0f, 0.0f) * steady;
    offset.z -= 0.045f * kick * (1.0f - 0.5f * current.aim);
    euler.x -= 7.0f * kick * (1.0f - 0.6f * current.aim);
    euler += ReloadTilt();
    offset.y -= current.lowered * 0.28f;
    euler.x += current.lowered * 35.0f;

    const float r = reloadProgress();
    current.magazine = reloading() ? Smooth(0.18f, 0.38f, r) * (1.0f - Smooth(0.55f, 0.78f, r)) : 0.0f;
    current.offset = offset;
    current.eulerDegrees = euler;
}

} // namespace s30
