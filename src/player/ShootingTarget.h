#pragma once
// A pop-up target of the training ground, facing -z: a hit (the message "Damage") tips it over
// backwards (its top toward +z), and it stands up again `standUpSeconds` later. Hits on a target
// that is down are still counted.
#include "platform/engine/Component.h"
#include "platform/engine/Sequence.h"

namespace s30 {

class ShootingTarget : public Component {
public:
    float standUpSeconds = 3.0f;
    float downAngle = 80.0f;

    int hits() const { return hitCount; }
    bool down() const { return knockedDown; }

    // Runs once when the target first becomes active: answers "Damage".
    void Awake() override;

private:
    void Hit();
    Sequence StandUpLater();

    int hitCount = 0;
    bool knockedDown = false;
};

} // namespace s30
