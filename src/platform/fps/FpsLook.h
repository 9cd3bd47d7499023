#pragma once
// The look component, on the player's body: it turns the body by yaw and the camera (a child at eye
// height) by pitch, both measured from a base orientation that the mission sets from the spawn point.
// It owns the camera's placement: eye height and roll come from the player (crouch, death), the
// recoil kick is added on top of the aimed pitch and recovers by itself, and the field of view eases
// toward the zoomed or normal value, and reaches the camera's CameraComponent when it has one.
//
// Invariants: the total pitch (base pitch + pitch) stays within +-maxPitch; look input moves the
// view by its value times `degreesPerLookUnit`, never scaled by frame time (the touchpad reports
// each frame's movement, the mouse its delta); look rates (a pad's stick) turn it by degrees per
// second of game time.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Component.h"

namespace s30 {

class CameraComponent;
class FpsInput;

class FpsLook final : public Component {
public:
    // Euler degrees (x pitch, y yaw, z roll) the view turns from.
    glm::vec3 baseOrientation{0.0f};
    float yaw = 0.0f;
    float pitch = 0.0f;
    float degreesPerLookUnit = 10.0f;
    float maxPitch = 85.0f;
    // When false the view ignores look input (the player is dead).
    bool inputEnabled = true;

    GameObject* camera = nullptr;
    float eyeHeight = 1.6f;
    float roll = 0.0f;

    // The field of view out of the zoom; a change takes effect from the next frame, easing like
    // the zoom.
    float normalFieldOfView = kReferenceFieldOfView;
    float fieldOfView = kReferenceFieldOfView;
    // How quickly the field of view eases toward its target (per second).
    float zoomSharpness = 14.0f;
    // How much of every kick and shake reaches the view: 0 keeps it steady.
    float shakeScale = 1.0f;

    // The normal field of view the weapons' zoomed fields of view are given for. With another one
    // a zoom magnifies as much as it would from this (the tangents of the half-angles keep their
    // ratio).
    static constexpr float kReferenceFieldOfView = 60.0f;
    // The field of view a weapon zoomed to `zoomedFieldOfView` shows from `normal`.
    static float ZoomedFieldOfView(float zoomedFieldOfView, float normal);

    // Kicks the view up by `up` degrees and sideways by `side` (times shakeScale); both recover
    // over time.
    void AddRecoil(float up, float side);
    // Shakes the view (a blast nearby) by up to `degrees` either way, dying away over about half a
    // second (times shakeScale).
    void AddShake(float degrees);
    float shake() const { return shakeDegrees; }
    // Zoom toward `zoomedFieldOfView` (given for the reference field of view) while `zoomed`, else
    // back to normal.
    void SetZoom(bool zoomed, float zoomedFieldOfView);
    bool zoomed() const { return zooming; }

    // The view's world rotation and where it looks from.
    glm::quat ViewRotation() const;
    glm::vec3 ViewForward() const;
    glm::vec3 ViewPosition() const;
    float recoilPitch() const { return kickUp; }

    // Runs once, before the first Update: finds the input component on the same object.
    void Awake() override;
    // Runs every frame: applies look input, recovers recoil, eases the zoom and places the camera.
    void Update() override;
    // Writes the body's and camera's transforms from the current angles (also for callers that
    // change the angles between frames, such as placing the player on a spawn point).
    void Apply();

private:
    FpsInput* input = nullptr;
    CameraComponent* cameraComponent = nullptr;
    float kickUp = 0.0f;
    float kickSide = 0.0f;
    bool zooming = false;
    float zoomedSpec = kReferenceFieldOfView;
    float shakeDegrees = 0.0f;
    float shakeTime = 0.0f;
};

} // namespace s30
