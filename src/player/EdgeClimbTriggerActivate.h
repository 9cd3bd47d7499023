#pragma once
// The climb trigger enabler: the first time anything enters its own trigger volume it switches on a
// box collider placed elsewhere (for example a LedgeClimb trigger), so that trigger only works after
// the player has passed this point. It never switches it off again.
#include "platform/engine/Component.h"

namespace s30 {

class BoxCollider;

class EdgeClimbTriggerActivate : public Component {
public:
    BoxCollider* triggerToActivate = nullptr;

    // Runs in the physics step when a collider, whatever its tag, enters the volume.
    void OnTriggerEnter(GameObject& other) override;
};

} // namespace s30
