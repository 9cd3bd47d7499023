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
#include "platform/fps/LightFlash.h"
#include "platform/fps/ShotEffects.h"
#include "platform/fps/SoldierClips.h"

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

// The same pose for the other side of the body.
SoldierPose Mirrored(const SoldierPose& p) {
    SoldierPose m = p;
    m.legL = p.legR;
    m.legR = p.legL;
    m.armL = p.armR;
    m.armR = p.armL;
    m.armRollL = -p.armRollR;
    m.armRollR = -p.armRollL;
    m.torsoRoll = -p.torsoRoll;
    return m;
}

// The upper body (arms, torso lean, head) of `upper` over the legs of `legs`.
SoldierPose UpperOver(const SoldierPose& legs, const SoldierPose& upper) {
    SoldierPose pose = legs;
    pose.armL = upper.armL;
    pose.armR = upper.armR;
    pose.armRollL = upper.armRollL;
    pose.armRollR = upper.armRollR;
    pose.headPitch = upper.headPitch;
    return pose;
}

// Clips that move only the legs, under the upper body's aim when fighting.
bool LegsOnly(SoldierAnim anim) {
    return anim == SoldierAnim::Walk || anim == SoldierAnim::Run || anim == SoldierAnim::Turn;
}

SoldierPose At(const SoldierClip& clip, float t) {
    return SoldierPose::Blend(clip.a, clip.b, std::clamp(t / std::max(clip.length, 1e-3f), 0.0f, 1.0f));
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
    muzzle = gameObject().GetComponentInChildren<LightFlash>();
    clips = engine().Get<SoldierClips>();
    shotsSeen = body ? body->shotsFired() : 0;
    // Figures posed one frame in several take turns by their place in the group, so the frames
    // share the work.
    if (const GameObject* group = gameObject().parent()) {
        for (std::size_t i = 0; i < group->ChildCount(); ++i) {
            if (group->Child(i) == &gameObject()) {
                stagger = long(i);
            }
        }
    }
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
    if (body->shotsFired() != shotsSeen) {
        shotsSeen = body->shotsFired();
        shotClock = 0.0f;
        shotPending = true;
    } else {
        shotClock += dt;
    }
    ++frame;
    const float fireAt = clips ? std::max(clips->Of(SoldierAnim::Fire).fireAt, 0.0f) : 0.0f;
    const bool shotDue = shotPending && shotClock >= fireAt;
    if (clips) {
        // The clocks run every frame, so a figure posed now and then (or only for a shot) stands
        // exactly as one posed every frame would; posing it is what is saved.
        Advance(anim(), dt);
        int stride = 1;
        if (shotDue || (Visible(stride) && (frame + stagger) % stride == 0)) {
            Apply(Pose());
            ++posed;
        }
    }
    // The shot shows at the fire clip's moment, from the muzzle where this frame's pose holds it.
    if (shotDue) {
        shotPending = false;
        if (muzzle) {
            ShotEffects::EnemyShot(*muzzle, body->lastShotEnd());
        }
    }
}

const SoldierClip& EnemyAnimator::ClipFor(SoldierAnim anim) const {
    if (anim != SoldierAnim::Flinch) {
        return clips->Of(anim);
    }
    return clips->Flinch(body->lastHitRegion());
}

void EnemyAnimator::Advance(SoldierAnim next, float dt) {
    if (next != playing) {
        fadeFrom = Pose(); // where the figure stands as the clip changes
        fade = 0.0f;
        clipTime = 0.0f;
        playing = next;
    }
    const SoldierClip& clip = ClipFor(playing);
    clipTime += dt;
    if (clip.timing != ClipTiming::Once) {
        // Gait clips advance with the ground covered, so the feet keep pace with it.
        const float amount = clip.timing == ClipTiming::Metres ? body->speed() * dt : dt;
        phase = std::fmod(phase + amount / std::max(clip.length, 1e-3f), 1.0f);
    }
    const bool aiming = LegsOnly(playing) && ai && ai->hasAimPoint && Fighting(brain);
    const float fadeStep = dt / std::max(fadeSeconds, 1e-3f);
    aimWeight = std::clamp(aimWeight + (aiming ? fadeStep : -fadeStep), 0.0f, 1.0f);
    // A flinch is a jolt: it snaps in rather than fading.
    const float into = playing == SoldierAnim::Flinch ? flinchFadeSeconds : fadeSeconds;
    fade = std::min(1.0f, fade + dt / std::max(into, 1e-3f));
}

SoldierPose EnemyAnimator::Pose() const {
    const SoldierClip& clip = ClipFor(playing);
    SoldierPose pose = clip.timing != ClipTiming::Once
                           ? SoldierPose::Blend(clip.a, clip.b, 0.5f - 0.5f * std::cos(phase * 6.2831853f))
                           : At(clip, clipTime);
    if (playing == SoldierAnim::Flinch) {
        // The clips flinch from a hit on the right, from the front: mirrored for the left, and the
        // lean reversed for a hit from behind.
        if (body->lastHitSide() < 0.0f) {
            pose = Mirrored(pose);
        }
        if (glm::dot(body->lastHitDirection(), gameObject().Forward()) > 0.0f) {
            pose.torsoPitch = -pose.torsoPitch;
            pose.headPitch = -pose.headPitch;
        }
    }
    // A fighting enemy holds its aim over the legs' clip, and its rifle kicks at each shot.
    if (aimWeight > 0.0f && LegsOnly(playing)) {
        const SoldierClip& fire = clips->Of(SoldierAnim::Fire);
        const SoldierPose& held =
            shotClock < fire.length ? At(fire, shotClock) : clips->Of(SoldierAnim::Aim).a;
        pose = SoldierPose::Blend(pose, UpperOver(pose, held), aimWeight);
    }
    return fade < 1.0f ? SoldierPose::Blend(fadeFrom, pose, fade) : pose;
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
