/*
 * Copies one moment of device state into the input component, keeping nothing between calls: each
 * field it handles is overwritten outright, so a press from an earlier call cannot linger.
 */
#include "platform/fps/DesktopMapping.h"

#include "platform/fps/FpsInput.h"
#include "platform/input/InputState.h"

namespace s30 {

namespace {

// Position is the selection index, so key "0" picks index 0, not the tenth.
constexpr const char* kDigitKeys[FpsInput::kDirectSelections] = {"0", "1", "2", "3", "4",
                                                                 "5", "6", "7", "8", "9"};

} // namespace

void DesktopMapping::Apply(FpsInput& in, const InputState& d, float timeScale) {
    in.moveX = d.GetAxis("Horizontal");
    in.moveY = d.GetAxis("Vertical");
    // With an axis reading of 3, time scale 1 gives 0.6 and time scale 0 gives none.
    in.lookX = timeScale * d.GetAxis("Mouse X") * kLookScale;
    in.lookY = timeScale * d.GetAxis("Mouse Y") * kLookScale;
    const glm::vec2 padLook = d.PadLookRate();
    in.lookRateX = padLook.x;
    in.lookRateY = padLook.y;

    in.fireHeld = d.GetButton("Fire1");
    in.firePressed = d.GetButtonDown("Fire1");
    in.zoomHeld = d.GetButton("Fire2");
    in.zoomPressed = d.GetButtonDown("Fire2");
    in.reloadPressed = d.GetButtonDown("Reload");
    in.jumpPressed = d.GetButtonDown("Jump");
    in.jumpHeld = d.GetButton("Jump");
    in.crouchHeld = d.GetButton("Crouch");
    in.sprintHeld = d.GetButton("Sprint");
    const float wheel = d.mouseScroll();
    // Only the wheel's sign counts: a reading of 3 sets the same single flag as 1. Holding the
    // button's press against a downward wheel sets both flags.
    in.selectNextWeaponPressed = d.GetButtonDown("NextWeapon") || wheel > 0.0f;
    in.selectPreviousWeaponPressed = wheel < 0.0f;
    for (int i = 0; i < FpsInput::kDirectSelections; ++i) {
        in.selectWeaponPressed[std::size_t(i)] = d.GetKeyDown(kDigitKeys[i]);
    }
    in.toggleCameraPressed = d.GetButtonDown("ToggleCamera");
    in.grenadePressed = d.GetButtonDown("Grenade");
}

} // namespace s30
