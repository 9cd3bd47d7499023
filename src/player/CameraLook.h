#pragma once
// The camera-look component of the game's own first-person controller, on the view camera: it
// pitches the view from the look input (mouse, gamepad stick, the phone's look touchpad) and
// answers the message "dorecoil" (one float, the recoil strength) by kicking the view up; the kick
// wears off by itself. Yaw belongs to BodyLook on the body. The player's view settings hold: the
// camera's field of view, no kick with the camera shake off, no walking bob of the weapon in hand
// with the view bob off.
#include "platform/engine/Component.h"

namespace s30 {

class CameraComponent;
class ViewModel;

class CameraLook : public Component {
public:
    float degreesPerUnit = 3.0f;
    float degreesPerTouchPixel = 0.15f;
    float maxPitch = 85.0f;
    // Degrees of kick per unit of recoil strength, and the most a kick can add up to.
    float kickPerStrength = 0.12f;
    float maxKick = 12.0f;
    // How quickly the kick wears off (fraction per second, exponential).
    float kickRecovery = 6.0f;
    // The weapon in hand, whose bob follows the view settings.
    ViewModel* viewModel = nullptr;

    // Positive looks down.
    float pitch = 0.0f;
    float kick() const { return kickDegrees; }

    // Kicks the view up by `strength` x kickPerStrength degrees.
    void Recoil(float strength);

    // Runs once when the camera first becomes active: answers "dorecoil".
    void Awake() override;
    // Runs every frame: applies the look input, wears the kick off and turns the camera; the view
    // stands still while the game is paused.
    void Update() override;

private:
    void ApplyViewSettings();

    float kickDegrees = 0.0f;
    CameraComponent* cameraComponent = nullptr;
};

} // namespace s30
