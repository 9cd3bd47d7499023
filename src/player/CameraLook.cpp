/*
 * Keeps the player's pitch and the recoil kick apart and joins them only when writing the
 * transform, so a kick wears off without disturbing the aim. View settings are read again each
 * frame and at each shot.
 */
#include "player/CameraLook.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/ViewModel.h"
#include "platform/input/InputState.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/scene/CameraComponent.h"
#include "platform/touch/VirtualInput.h"
#include "record/ViewSettings.h"

namespace s30 {

void CameraLook::Recoil(float strength) {
    if (!std::isfinite(strength) || strength <= 0.0f) {
        return;
    }
    // Read now: the shot may come before this frame's Update.
    const float scale = ViewSettings::Read(engine().Get<PreferenceStore>()).shakeScale();
    // With the default factor and full scale, a strength of 20 adds 2.4 degrees; quick shots add
    // up only as far as maxKick.
    kickDegrees = std::min(maxKick, kickDegrees + strength * kickPerStrength * scale);
}

void CameraLook::Awake() {
    OnMessage("dorecoil", [this](float strength) { Recoil(strength); });
    cameraComponent = gameObject().GetComponent<CameraComponent>();
    // Applied here as well, so the camera has the player's field of view before its first Update.
    ApplyViewSettings();
}

void CameraLook::ApplyViewSettings() {
    const ViewSettings view = ViewSettings::Read(engine().Get<PreferenceStore>());
    if (cameraComponent) {
        cameraComponent->verticalFovDegrees = view.fieldOfView;
    }
    if (viewModel) {
        viewModel->bobShare = view.bobShare();
    }
}

void CameraLook::Update() {
    // Comes before the pause check, so settings changed while paused take effect at once.
    ApplyViewSettings();
    const float dt = engine().deltaTime();
    if (dt <= 0.0f) {
        return;
    }
    // Upward look input (mouse moved up, touchpad dragged up) looks up, which is negative pitch.
    float look = 0.0f;
    if (const InputState* input = engine().Get<InputState>()) {
        look += input->GetAxis("Mouse Y") * degreesPerUnit + input->PadLookRate().y * dt;
    }
    if (const VirtualInput* kit = engine().Get<VirtualInput>()) {
        look += kit->GetAxis(VirtualInput::kTouchpadVertical) * degreesPerTouchPixel;
    }
    pitch = std::clamp(pitch - look, -maxPitch, maxPitch);
    // Exponential decay gives the same result at any frame rate: at 6, about 55% of the kick is
    // left after 0.1 s.
    kickDegrees *= std::exp(-kickRecovery * dt);
    // The kick is subtracted because negative pitch looks up.
    gameObject().transform.localEulerAngles.x = pitch - kickDegrees;
}

} // namespace s30
