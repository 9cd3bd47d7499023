#include "platform/fps/EnemyAnimator.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/fps/EnemyAi.h"
#include "platform/fps/EnemyBrain.h"
#include "platform/fps/EnemyCharacter.h"
#include "platform/fps/FpsLook.h"

namespace s30 {

namespace {

// The figure's joints, from the feet, as EnemyBodyBuilder lays the parts out.
constexpr glm::vec3 kWaist{0.0f, 0.85f, 0.0f};
constexpr glm::vec3 kNeck{0.0f, 1.45f, 0.0f};
constexpr glm::vec3 kShoulderL{-0.31f, 1.42f, 0.0f};
constexpr glm::vec3 kShoulderR{0.31f, 1.42f, 0.0f};
constexpr glm::vec3 kHipL{-0.11f, 0.85f, 0.0f};
constexpr glm::vec3 kHipR{0.11f, 0.85f, 0.0f};
enum Part { kFace, kHelmet, kTorso, kArmL, kArmR, kLegL, kLegR };

constexpr double kFlinchSeconds = 0.4;
constexpr double kRecoilSeconds = 0.2;
constexpr float kRunSpeed = 2.6f;
constexpr float kWalkSpeed = 0.15f;
constexpr float kTurnRate = 45.0f; // degrees per second
// Beyond 60 degrees off the view's axis a figure is off screen.
constexpr float kOnScreenCosine = 0.5f;

glm::quat Turn(float pitch, float roll) {
    return EulerToQuat({pitch, 0.0f, roll});
}

bool Fighting(const EnemyBrain* brain) {
    if (!brain) {
        return false;
    }
    const EnemyBrain::Mode mode = brain->mode();
    return mode == EnemyBrain::Mode::Engage || mode == EnemyBrain::Mode::Alert;
}

} // namespace

void EnemyAnimator::Awake() {
    ai = gameObject().GetComponent<EnemyAi>();
    brain = gameObject().GetComponent<EnemyBrain>();
    body = gameObject().GetComponent<EnemyCharacter>();
    GameObject* meshes = body ? body->meshHolder() : nullptr;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        parts[i] = meshes && i < meshes->ChildCount() ? meshes->Child(i) : nullptr;
        rest[i] = parts[i] ? parts[i]->transform.localPosition : glm::vec3(0.0f);
    }
    lastYaw = gameObject().transform.localEulerAngles.y;
}

SoldierAnim EnemyAnimator::anim() const {
    if (!body) {
        return SoldierAnim::Idle;
    }
    const double now = engine().time();
    if (body->dead()) {
        return SoldierAnim::Death;
    }
    if (now - body->lastHitTime() < kFlinchSeconds) {
        return SoldierAnim::Flinch;
    }
    if (brain && brain->state() == BrainStateId::Climb) {
        return SoldierAnim::Climb;
    }
    if (ai && ai->throwing) {
        return SoldierAnim::Throw;
    }
    if (body->reloading()) {
        return SoldierAnim::Reload;
    }
    const float speed = body->speed();
    if (speed > kRunSpeed) {
        return SoldierAnim::Run;
    }
    if (speed > kWalkSpeed) {
        return SoldierAnim::Walk;
    }
    if (body->crouchAmount() > 0.5f) {
        return SoldierAnim::Crouch;
    }
    if (now - body->lastShotTime() < kRecoilSeconds) {
        return SoldierAnim::Fire;
    }
    if (brain && brain->state() == BrainStateId::Peek) {
        return SoldierAnim::Peek;
    }
    if (ai && ai->hasAimPoint && Fighting(brain)) {
        return SoldierAnim::Aim;
    }
    if (std::fabs(yawRate) > kTurnRate) {
        return SoldierAnim::Turn;
    }
    return SoldierAnim::Idle;
}

bool EnemyAnimator::Visible(int& stride) const {
    stride = 1;
    const FpsLook* view = brain ? brain->PlayerView() : nullptr;
    if (!view) {
        return true; // nothing to measure from: pose every frame
    }
    const glm::vec3 eye = view->ViewPosition();
    const glm::vec3 to = gameObject().WorldPosition() + glm::vec3(0.0f, 1.0f, 0.0f) - eye;
    const float distance = glm::length(to);
    if (distance <= kCloseDistance) {
        return true;
    }
    if (distance > farDistance || glm::dot(to / distance, view->ViewForward()) < kOnScreenCosine) {
        return false;
    }
    stride = distance > nearDistance ? std::max(farEvery, 1) : 1;
    return true;
}

void EnemyAnimator::Update() {
    const float dt = engine().deltaTime();
    if (!body || dt <= 0.0f) {
        return;
    }
    const float yaw = gameObject().transform.localEulerAngles.y;
    yawRate = std::remainder(yaw - lastYaw, 360.0f) / dt;
    lastYaw = yaw;
    pending += dt;
    ++frame;
    int stride = 1;
    if (!Visible(stride) || frame % stride != 0) {
        return;
    }
    const float step = pending;
    pending = 0.0f;
    Apply(Evaluate(anim(), step));
    ++posed;
}

SoldierPose EnemyAnimator::Evaluate(SoldierAnim next, float dt) {
    if (next != playing) {
        fadeFrom = shown;
        fade = 0.0f;
        clipTime = 0.0f;
        playing = next;
    }
    const SoldierClip& clip = ClipOf(playing);
    clipTime += dt;
    SoldierPose pose;
    if (clip.cycles) {
        // Gait clips advance with the ground covered, so the feet keep pace with it.
        const float length = clip.strideMetres > 0.0f ? clip.strideMetres : clip.seconds;
        const float amount = clip.strideMetres > 0.0f ? body->speed() * dt : dt;
        phase = std::fmod(phase + amount / std::max(length, 1e-3f), 1.0f);
        pose = SoldierPose::Blend(clip.a, clip.b, 0.5f - 0.5f * std::cos(phase * 6.2831853f));
    } else {
        pose = SoldierPose::Blend(clip.a, clip.b, std::min(1.0f, clipTime / std::max(clip.seconds, 1e-3f)));
    }
    // A fighting enemy holds its aim over the legs' clip.
    const bool legsOnly =
        playing == SoldierAnim::Walk || playing == SoldierAnim::Run || playing == SoldierAnim::Turn;
    const bool aiming = legsOnly && ai && ai->hasAimPoint && Fighting(brain);
    const float fadeStep = dt / std::max(fadeSeconds, 1e-3f);
    aimWeight = std::clamp(aimWeight + (aiming ? fadeStep : -fadeStep), 0.0f, 1.0f);
    if (aimWeight > 0.0f && legsOnly) {
        const SoldierPose& held = ClipOf(SoldierAnim::Aim).a;
        SoldierPose upper = pose;
        upper.armL = held.armL;
        upper.armR = held.armR;
        upper.armRollL = held.armRollL;
        upper.armRollR = held.armRollR;
        upper.headPitch = held.headPitch;
        pose = SoldierPose::Blend(pose, upper, aimWeight);
    }
    fade = std::min(1.0f, fade + fadeStep);
    shown = fade < 1.0f ? SoldierPose::Blend(fadeFrom, pose, fade) : pose;
    return shown;
}

void EnemyAnimator::Apply(const SoldierPose& pose) {
    const glm::vec3 drop{0.0f, -pose.drop, 0.0f};
    const glm::quat upper = Turn(pose.torsoPitch, pose.torsoRoll);
    const auto place = [&](Part part, glm::vec3 position, const glm::quat& rotation) {
        if (GameObject* o = parts[part]) {
            o->transform.localPosition = position + drop;
            o->transform.localEulerAngles = QuatToEuler(rotation);
        }
    };
    // Upper-body parts turn with the torso about the waist, and each about its own joint.
    const auto hung = [&](Part part, glm::vec3 joint, const glm::quat& own) {
        place(part, kWaist + upper * ((joint - kWaist) + own * (rest[part] - joint)), upper * own);
    };
    hung(kTorso, kWaist, glm::quat(1, 0, 0, 0));
    const glm::quat head = Turn(pose.headPitch, 0.0f);
    hung(kFace, kNeck, head);
    hung(kHelmet, kNeck, head);
    hung(kArmL, kShoulderL, Turn(pose.armL, pose.armRollL));
    hung(kArmR, kShoulderR, Turn(pose.armR, pose.armRollR));
    const glm::quat legL = Turn(pose.legL, 0.0f);
    const glm::quat legR = Turn(pose.legR, 0.0f);
    place(kLegL, kHipL + legL * (rest[kLegL] - kHipL), legL);
    place(kLegR, kHipR + legR * (rest[kLegR] - kHipR), legR);
}

} // namespace s30
