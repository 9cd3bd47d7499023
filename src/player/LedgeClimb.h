#pragma once
// An edge-climb trigger: the player (tag "Player") who walks into its volume is lifted onto the
// ledge, at the marker `ledgeTop`. Its box collider is laid out switched off where a climb trigger
// enabler (EdgeClimbTriggerActivate) arms it; until then the wall cannot be climbed.
#include "platform/engine/Component.h"

namespace s30 {

class LedgeClimb : public Component {
public:
    GameObject* ledgeTop = nullptr;

    int climbs() const { return climbCount; }

    // Runs in the physics step when a collider enters the volume.
    void OnTriggerEnter(GameObject& other) override;

private:
    int climbCount = 0;
};

} // namespace s30
