/*
 * Holds the yaw in a field, changes it each frame from look input or the ladder's direction, and
 * writes it to the transform. The field is the source, so a yaw set only on the transform is lost
 * at the next unpaused Update; SetYaw changes both.
 */
#include "player/BodyLook.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputState.h"
#include "platform/touch/VirtualInput.h"

namespace s30 {

namespace {

// The signed smallest turn from `from` to `to`, in degrees.
float AngleBetween(float from, float to) {
    // From 350 to 10 the difference is -340, which becomes a turn of 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) {
        d -= 360.0f;
    } else if (d < -180.0f) {
        d += 360.0f;
    }
    return d;
}

} // namespace

void BodyLook::SetYaw(float degrees) {
    bodyYaw = degrees;
    gameObject().transform.localEulerAngles.y = bodyYaw;
}

void BodyLook::Awake() {
    bodyYaw = gameObject().transform.localEulerAngles.y;
}

void BodyLook::Update() {
    const float dt = engine().deltaTime();
    if (dt <= 0.0f) {
        return;
    }
    const glm::vec2 flat(ladderFacing.x, ladderFacing.z);
    // A facing with no horizontal part gives no angle, so the yaw then stays as it is.
    if (climbing && glm::length(flat) > 1e-4f) {
        const float target = glm::degrees(std::atan2(flat.x, flat.y));
        // The cap keeps a long frame from swinging past the target. At a rate of 8, a 0.02 s frame
        // closes 0.16 of the gap.
        bodyYaw += AngleBetween(bodyYaw, target) * std::min(1.0f, dt * ladderTurnRate);
    } else if (!climbing) {
        float turn = 0.0f;
        if (const InputState* input = engine().Get<InputState>()) {
            // The pad gives a rate, so only its share is multiplied by the frame time.
            turn += input->GetAxis("Mouse X") * degreesPerUnit + input->PadLookRate().x * dt;
        }
        if (const VirtualInput* kit = engine().Get<VirtualInput>()) {
            turn += kit->GetAxis(VirtualInput::kTouchpadHorizontal) * degreesPerTouchPixel;
        }
        bodyYaw = std::fmod(bodyYaw + turn, 360.0f);
    }
    gameObject().transform.localEulerAngles.y = bodyYaw;
}

} // namespace s30
