#include "mission/TouchInputBridge.h"

#include <algorithm>
#include <cmath>

#include "mission/AimHelp.h"
#include "mission/GameUI.h"
#include "mission/LookSettings.h"
#include "platform/engine/Engine.h"
#include "platform/fps/FpsInput.h"
#include "platform/fps/FpsLook.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/input/InputState.h"
#include "platform/prefs/PreferenceStore.h"
#include "record/PlayerRecord.h"

namespace s30 {

void TouchInputBridge::Install(FpsInput& input, FpsPlayer* player) {
    input.refill = [player](FpsInput& in) { Refill(in, player); };
}

int TouchInputBridge::LookDivisor(float sensitivity) {
    if (!std::isfinite(sensitivity)) {
        sensitivity = kDefaultSensitivity;
    }
    // Clamped before rounding so that no stored value can overflow the integer.
    const int r = int(std::nearbyint(std::clamp(sensitivity * 100.0f, -1.0e6f, 1.0e6f)));
    return std::max(1, 100 - r);
}

void TouchInputBridge::Refill(FpsInput& input, const FpsPlayer* player) {
    if (!player || player->restarting) {
        input.fireHeld = false;
        return;
    }
    Engine& engine = input.engine();
    const InputState* device = engine.Get<InputState>();
    const Platform platform = device ? device->platform() : Platform::Desktop;
    const PreferenceStore* prefs = engine.Get<PreferenceStore>();
    const FpsLook* look = input.gameObject().GetComponent<FpsLook>();
    const bool zoomed = look && look->zoomed();
    if (platform != Platform::Phone && platform != Platform::Desktop) {
        RefillOther(input);
    } else if (device && device->lastDevice() == InputDevice::Touch) {
        const float sensitivity = prefs ? PlayerRecord::Sensitivity(*prefs) : kDefaultSensitivity;
        RefillPhone(input, *device, sensitivity, engine.timeScale());
        LookSettings::Read(prefs).Apply(input, false, zoomed);
    } else {
        input.RefillStock();
        LookSettings::Read(prefs).Apply(input, true, zoomed);
    }
    if (look) {
        // Aim help left at "Auto" is on for a touch device, off on the desktop.
        const bool touchDevice = platform == Platform::Phone;
        AimHelp::Apply(input, *look, AimHelpSwitches::Read(prefs, touchDevice), engine.deltaTime());
    }
}

void TouchInputBridge::RefillPhone(FpsInput& input, const InputState& device, float sensitivity,
                                   float timeScale) {
    // The stock mapping fills every input without a touch source; the touch sources then replace
    // the rest.
    input.RefillStock();
    const float d = float(LookDivisor(sensitivity));
    input.moveX = device.GetVirtualAxis("JSHor");
    input.moveY = device.GetVirtualAxis("JSVer");
    input.lookX = timeScale * device.GetVirtualAxis("TPadHor") / d;
    input.lookY = timeScale * device.GetVirtualAxis("TPadVer") / d;
    input.fireHeld = GameUI::doFire;
    input.zoomHeld = GameUI::doZoom;
    input.jumpPressed = GameUI::doJump;
    input.crouchHeld = GameUI::doCrouch;
    input.sprintHeld = GameUI::doSprint;
    input.selectNextWeaponPressed = GameUI::switchWeapon;
    // The HUD's reload and grenade buttons hold the joystick kit's buttons of those names; the
    // weapon and the inventory act on the press, not on every held frame.
    input.reloadPressed = input.reloadPressed || device.GetVirtualButton("Reload");
    input.grenadePressed = input.grenadePressed || device.GetVirtualButton("Grenade");
}

void TouchInputBridge::RefillOther(FpsInput& input) {
    // Elsewhere the inputs that have a touch source are not written: they keep their values.
    struct Kept {
        float moveX, moveY, lookX, lookY;
        bool fire, zoom, jump, crouch, sprint, nextWeapon;
    };
    const Kept kept{
        input.moveX,    input.moveY,       input.lookX,      input.lookY,      input.fireHeld,
        input.zoomHeld, input.jumpPressed, input.crouchHeld, input.sprintHeld, input.selectNextWeaponPressed};
    input.RefillStock();
    input.moveX = kept.moveX;
    input.moveY = kept.moveY;
    input.lookX = kept.lookX;
    input.lookY = kept.lookY;
    input.fireHeld = kept.fire;
    input.zoomHeld = kept.zoom;
    input.jumpPressed = kept.jump;
    input.crouchHeld = kept.crouch;
    input.sprintHeld = kept.sprint;
    input.selectNextWeaponPressed = kept.nextWeapon;
}

} // namespace s30
