#pragma once
// The touch input bridge: the refill step of the FPS framework's input component in the mission.
// While touch is the input in use (a phone until a pad, mouse or keyboard is used; anywhere once a
// finger lands) the movement joystick, the look touchpad and the HUD's six touch flags drive the
// player, with the look scaled by the stored sensitivity and the time scale (a paused game does not
// turn); otherwise the framework's stock mapping drives everything; on a platform that is neither a
// phone nor a desktop only the inputs that have no touch source are written. Either way the
// player's look settings (LookSettings: mouse and zoom sensitivity, invert Y) then scale the look.
//
// The bridge keeps no state and clears no flag: a held jump button reads as jump pressed in every
// frame until it is released. While the player is missing or restarting it only lets go of fire.
#include "platform/input/Platform.h"

namespace s30 {

class FpsInput;
class FpsPlayer;
class InputState;

class TouchInputBridge {
public:
    static constexpr float kDefaultSensitivity = 0.5f;

    // Installs the bridge as `input`'s refill step; `player` is the framework's player component.
    static void Install(FpsInput& input, FpsPlayer* player);

    // One refill, as Install's step runs it.
    static void Refill(FpsInput& input, const FpsPlayer* player);

    // The divisor of the touchpad values: 100 minus the sensitivity in whole percent (halves to
    // even), never below 1; a sensitivity that is not a finite number counts as the default.
    static int LookDivisor(float sensitivity);

private:
    static void RefillPhone(FpsInput& input, const InputState& device, float sensitivity, float timeScale);
    static void RefillOther(FpsInput& input);
};

} // namespace s30
