/*
 * A hit tips the target over and starts a timed sequence that rights it; knockedDown lets only the
 * first hit start one, so later hits raise the count without lengthening the time down.
 */
#include "player/ShootingTarget.h"

#include "platform/engine/GameObject.h"

namespace s30 {

void ShootingTarget::Awake() {
    OnMessage("Damage", [this](float /*damage*/) { Hit(); });
}

void ShootingTarget::Hit() {
    ++hitCount;
    if (knockedDown) {
        return;
    }
    knockedDown = true;
    gameObject().transform.localEulerAngles.x = downAngle;
    StartSequence(StandUpLater());
}

Sequence ShootingTarget::StandUpLater() {
    co_await WaitForSeconds{standUpSeconds};
    knockedDown = false;
    gameObject().transform.localEulerAngles.x = 0.0f;
}

} // namespace s30
