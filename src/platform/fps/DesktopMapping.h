#pragma once
// The stock mapping of the input component, over the input kit's named axes and buttons (so a
// gamepad works too, and rebound keys follow) and a few inputs of its own: by default WASD move,
// mouse look, left mouse fire, right mouse zoom, R reload, space jump, C crouch, shift sprint, Q or E
// (the "NextWeapon" button) or the wheel up next weapon, the wheel down previous, 0-9 select
// directly, G (the "Grenade" button) throws a grenade, V (or the joystick kit's "Toggle Camera")
// toggles the camera; the pad's right stick turns at a rate. Mouse look is scaled by the time scale
// and the stick's rate by game time, so a paused game does not turn.
namespace s30 {

class FpsInput;
class InputState;

struct DesktopMapping {
    // Look input per unit of the "Mouse X" / "Mouse Y" axes.
    static constexpr float kLookScale = 0.2f;

    static void Apply(FpsInput& input, const InputState& device, float timeScale);
};

} // namespace s30
