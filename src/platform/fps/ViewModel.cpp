/*
 * Turns the drawn weapon's state into animator events, steps the animator with the body's motion,
 * and places the models from the resulting pose. Weapon events are not reported here but found by
 * comparing the weapon index, rounds and reload flag with those remembered from the last update.
 * Each update must follow the inventory first, then step, then pose, or the model would show a
 * state one frame old.
 */
#include "platform/fps/ViewModel.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/FpsLook.h"
#include "platform/fps/Weapon.h"
#include "platform/fps/WeaponInventory.h"
#include "platform/ui/Animator.h"

namespace s30 {

namespace {

// Degrees from a to b the short way round.
float TurnBetween(float a, float b) {
    // Adding 540 (a full turn plus a half) keeps the remainder positive for two yaws within -180
    // to 180. From 170 to -170: -340 + 540 = 200, less 180 is 20 degrees, not -340.
    float d = std::fmod(b - a + 540.0f, 360.0f) - 180.0f;
    return std::isfinite(d) ? d : 0.0f;
}

} // namespace

void ViewModel::Shot() {
    const int shown = animation.shownModel();
    animation.Shot(shown >= 0 && shown < int(rigs.size()) ? rigs[std::size_t(shown)].kick : 1.0f);
}

bool ViewModel::scoped() const {
    const int shown = animation.shownModel();
    return !hidden && shown >= 0 && shown < int(rigs.size()) && rigs[std::size_t(shown)].scope &&
           animation.phase() == ViewModelAnimator::Phase::Ready && animation.aimed();
}

void ViewModel::Start() {
    const int first = inventory ? inventory->currentWeapon() : 0;
    animation.Reset(first);
    // Remembering the first weapon here keeps the first update from animating a switch to it.
    followedWeapon = first;
    Pose();
}

void ViewModel::FollowInventory() {
    if (!inventory || !inventory->initialised()) {
        return;
    }
    const int drawn = inventory->currentWeapon();
    const Weapon* weapon = inventory->current();
    if (drawn != followedWeapon) {
        followedWeapon = drawn;
        animation.SwitchTo(drawn);
        // The counts restart from the new weapon. Otherwise changing from 30 rounds to a magazine
        // of 8 would play 22 kicks.
        lastRounds = weapon ? weapon->magazineRounds : 0;
        wasReloading = weapon && weapon->reloading();
        return;
    }
    if (!weapon) {
        return;
    }
    // One kick per round gone, so 30 falling to 28 between updates gives two. A reload raises the
    // count and plays none.
    if (weapon->magazineRounds < lastRounds) {
        for (int i = weapon->magazineRounds; i < lastRounds; ++i) {
            Shot();
        }
    }
    lastRounds = weapon->magazineRounds;
    if (weapon->reloading() && !wasReloading) {
        animation.ReloadStarted(weapon->spec.reloadSeconds);
    } else if (!weapon->reloading() && wasReloading) {
        animation.ReloadEnded();
    }
    wasReloading = weapon->reloading();
}

ViewModelMotion ViewModel::Motion() {
    ViewModelMotion m;
    if (motion) {
        m.speed = motion->GetFloat("speed");
        m.grounded = motion->GetBool("grounded");
        m.jump = motion->GetBool("jump");
    }
    m.sprinting = m.speed > sprintSpeed;
    m.bob = bobShare;
    // The zoom is read only when both inventory and look are set; otherwise the value from
    // SetAiming counts.
    m.aiming = inventory && look ? look->zoomed() : aimHeld;
    if (GameObject* parent = gameObject().parent()) {
        const glm::vec3 f = parent->WorldRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        // The clamp matters because rounding can leave f.y just past 1, where asin gives NaN.
        const glm::vec2 view{glm::degrees(std::atan2(f.x, f.z)),
                             glm::degrees(std::asin(glm::clamp(f.y, -1.0f, 1.0f)))};
        // The first update has no earlier view to compare with, so it reports no turn rather than
        // a jump from zero.
        if (haveLastView) {
            m.look = {TurnBetween(lastView.x, view.x), view.y - lastView.y};
        }
        lastView = view;
        haveLastView = true;
    }
    return m;
}

void ViewModel::Update() {
    FollowInventory();
    animation.Step(engine().deltaTime(), Motion());
    Pose();
}

void ViewModel::Pose() {
    const int shown = animation.shownModel();
    const bool showScope = scoped();
    const ViewModelPose& pose = animation.pose();
    for (std::size_t i = 0; i < rigs.size(); ++i) {
        Rig& rig = rigs[i];
        if (!rig.model) {
            continue;
        }
        // While the scope shows, no rig matches, so even the shown weapon's model is switched off.
        const bool active = int(i) == shown && !hidden && !showScope;
        if (rig.model->activeSelf() != active) {
            rig.model->SetActive(active);
        }
        if (!active) {
            continue;
        }
        // At the hip the muzzle turns a little in toward the crosshair; on the sights it points true.
        const glm::vec3 rest = glm::mix(rig.hip, rig.aim, pose.aim);
        rig.model->transform.localPosition = rest + pose.offset;
        rig.model->transform.localEulerAngles =
            pose.eulerDegrees + glm::vec3(0.0f, -2.5f * (1.0f - pose.aim), 0.0f);
        const glm::vec3 out = rig.magazineOut * pose.magazine;
        if (rig.magazine) {
            rig.magazine->transform.localPosition = out;
        }
        if (rig.leftArm) {
            // The free hand takes the old magazine out and brings the new one.
            rig.leftArm->transform.localPosition = out * 0.9f;
        }
    }
}

} // namespace s30
