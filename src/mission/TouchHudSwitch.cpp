/*
 * Polls the last used input device on enabling and on every update, and switches both thumb
 * control objects to match.
 */
#include "mission/TouchHudSwitch.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputState.h"

namespace s30 {

bool TouchHudSwitch::shown() const {
    const InputState* input = engine().Get<InputState>();
    // Without an input service this is false, so the controls hide.
    return input && input->lastDevice() == InputDevice::Touch;
}

void TouchHudSwitch::Follow() {
    const bool show = shown();
    for (GameObject* part : {holdButtons, joystick}) {
        if (part && part->activeSelf() != show) {
            part->SetActive(show);
        }
    }
}

} // namespace s30
