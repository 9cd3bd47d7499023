/*
 * Turns look input into the view. Update adds the frame's look to yaw and pitch, fades recoil and
 * shake, and eases the field of view; Apply then writes it all to the transforms. Yaw turns the
 * owning object while pitch goes to the camera, so the body stays upright. Recoil and shake are
 * kept apart from yaw and pitch, so they fade without shifting the aim.
 */
#include "platform/fps/FpsLook.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/FpsInput.h"
#include "platform/render/scene/CameraComponent.h"

namespace s30 {

namespace {

constexpr float kRecoilRecovery = 9.0f; // per second, as a fraction of the kick left
constexpr float kShakeRecovery = 6.0f;  // the same for a shake

float Finite(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

} // namespace

void FpsLook::Awake() {
    input = gameObject().GetComponent<FpsInput>();
    fieldOfView = normalFieldOfView;
}

float FpsLook::ZoomedFieldOfView(float zoomedFieldOfView, float normal) {
    const float half = glm::radians(std::clamp(Finite(zoomedFieldOfView), 1.0f, 179.0f)) * 0.5f;
    const float from = glm::radians(std::clamp(Finite(normal), 1.0f, 179.0f)) * 0.5f;
    const float reference = glm::radians(kReferenceFieldOfView) * 0.5f;
    // Scaling the tangents keeps the magnification the same for every normal view: when normal
    // equals kReferenceFieldOfView the two cancel and the zoomed angle comes back unchanged.
    return std::clamp(glm::degrees(2.0f * std::atan(std::tan(half) * std::tan(from) / std::tan(reference))),
                      1.0f, 179.0f);
}

// Kicks add up, so quick shots climb; shakeScale weakens recoil as well as shakes.
void FpsLook::AddRecoil(float up, float side) {
    kickUp += Finite(up) * shakeScale;
    kickSide += Finite(side) * shakeScale;
}

void FpsLook::AddShake(float degrees) {
    // The stronger shake wins instead of adding: 2 degrees arriving during 3 leaves 3.
    shakeDegrees = std::max(shakeDegrees, std::abs(Finite(degrees)) * shakeScale);
}

void FpsLook::SetZoom(bool zoomed, float zoomedFieldOfView) {
    zooming = zoomed;
    zoomedSpec = zoomedFieldOfView;
}

void FpsLook::Update() {
    const float dt = engine().deltaTime();
    if (input && inputEnabled) {
        input->Refill();
        yaw = std::fmod(yaw + Finite(input->lookX) * degreesPerLookUnit + Finite(input->lookRateX) * dt,
                        360.0f);
        pitch -= Finite(input->lookY) * degreesPerLookUnit + Finite(input->lookRateY) * dt;
    }
    // The exponential makes the fade independent of frame rate: one step of 0.1 s or two of 0.05 s
    // both leave about 41% of the kick.
    const float recover = 1.0f - std::exp(-kRecoilRecovery * dt);
    kickUp -= kickUp * recover;
    kickSide -= kickSide * recover;
    const float target = zooming ? ZoomedFieldOfView(zoomedSpec, normalFieldOfView) : normalFieldOfView;
    fieldOfView += (target - fieldOfView) * (1.0f - std::exp(-zoomSharpness * dt));
    shakeTime += dt;
    shakeDegrees -= shakeDegrees * (1.0f - std::exp(-kShakeRecovery * dt));
    // The fade alone would only approach zero, so a tiny rest is cut off.
    if (shakeDegrees < 0.01f) {
        shakeDegrees = 0.0f;
    }
    Apply();
}

void FpsLook::Apply() {
    const float base = baseOrientation.x;
    // The limit holds for base plus pitch: with a base of 10 and a maxPitch of 80, pitch runs from
    // -90 to 70. Clamping the stored value means turning back responds at once.
    pitch = std::clamp(pitch, -maxPitch - base, maxPitch - base);
    // Recoil lifts the view (negative pitch looks up) but never past the limit.
    // A shake jitters both ways at two unrelated rates, so it reads as a tremor, not a sway.
    const float shakePitch = shakeDegrees * std::sin(shakeTime * 47.0f);
    const float shakeYaw = shakeDegrees * 0.7f * std::sin(shakeTime * 61.0f + 1.3f);
    const float viewPitch = std::clamp(base + pitch - kickUp + shakePitch, -maxPitch, maxPitch);
    gameObject().transform.localEulerAngles = {0.0f, baseOrientation.y + yaw + kickSide + shakeYaw, 0.0f};
    if (camera) {
        camera->transform.localPosition = {0.0f, eyeHeight, 0.0f};
        camera->transform.localEulerAngles = {viewPitch, 0.0f, baseOrientation.z + roll};
        // The zoom reaches the renderer through the camera.
        if (!cameraComponent) {
            // Looked up on first need and kept; while none is found, each Apply tries again.
            cameraComponent = camera->GetComponent<CameraComponent>();
        }
        if (cameraComponent) {
            cameraComponent->verticalFovDegrees = fieldOfView;
        }
    }
}

glm::quat FpsLook::ViewRotation() const {
    // Without a camera the result has no pitch, as the object only carries yaw.
    return camera ? camera->WorldRotation() : gameObject().WorldRotation();
}

glm::vec3 FpsLook::ViewForward() const {
    return ViewRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
}

glm::vec3 FpsLook::ViewPosition() const {
    return camera ? camera->WorldPosition() : gameObject().WorldPosition() + glm::vec3(0.0f, eyeHeight, 0.0f);
}

} // namespace s30
