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

    float normalFieldOfView = 60.0f;
    float fieldOfView = 60.0f;
    // How quickly the field of view eases toward its target (per second).
    float zoomSharpness = 14.0f;

    // Kicks the view up by `up` degrees and sideways by `side`; both recover over time.
    void AddRecoil(float up, float side);
    // Zoom toward `zoomedFieldOfView` while `zoomed`, else back to normal.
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
    float zoomTarget = 60.0f;
};

} // namespace s30
