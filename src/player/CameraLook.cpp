#include "player/CameraLook.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputState.h"
#include "platform/touch/VirtualInput.h"

namespace s30 {

void CameraLook::Recoil(float strength) {
    if (!std::isfinite(strength) || strength <= 0.0f) {
        return;
    }
    kickDegrees = std::min(maxKick, kickDegrees + strength * kickPerStrength);
}

void CameraLook::Awake() {
    OnMessage("dorecoil", [this](float strength) { Recoil(strength); });
}

void CameraLook::Update() {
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
    kickDegrees *= std::exp(-kickRecovery * dt);
    gameObject().transform.localEulerAngles.x = pitch - kickDegrees;
}

} // namespace s30
