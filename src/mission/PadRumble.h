#pragma once
// The pad's rumble in play: a short light buzz for each round the drawn weapon fires and a longer,
// stronger one when the player is hit, while a pad is the input in use (a pad lying on the desk
// stays still while the mouse plays). Pads without rumble ignore it (the event pump asks only those
// that have it).
#include "platform/engine/Component.h"

namespace s30 {

class FpsPlayer;
class WeaponInventory;

class PadRumble : public Component {
public:
    static constexpr float kShotStrength = 0.35f;
    static constexpr float kShotSeconds = 0.08f;
    static constexpr float kHitStrength = 0.8f;
    static constexpr float kHitSeconds = 0.25f;

    FpsPlayer* player = nullptr;
    WeaponInventory* inventory = nullptr;

    void Start() override;
    void Update() override;

private:
    int RoundsFired() const;
    int roundsSeen = 0;
    int hitsSeen = 0;
    int weaponSeen = -1;
};

} // namespace s30
