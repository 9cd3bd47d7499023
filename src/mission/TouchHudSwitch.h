#pragma once
// Shows the HUD's thumb controls (the hold buttons and the joystick) only while touch is the input
// in use: a pad, the mouse or the keyboard hides them, the next finger brings them back. Lives on
// the HUD panel; the thumb controls never take a pad's focus, since in play the pad's buttons are
// the player's.
#include "platform/engine/Component.h"

namespace s30 {

class TouchHudSwitch : public Component {
public:
    GameObject* holdButtons = nullptr;
    GameObject* joystick = nullptr;

    void OnEnable() override { Follow(); }
    void Update() override { Follow(); }

    // Whether the thumb controls are shown now.
    bool shown() const;

private:
    void Follow();
};

} // namespace s30
