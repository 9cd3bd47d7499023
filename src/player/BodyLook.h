#pragma once
// The body-look component of the game's own first-person controller: it turns the player's body
// about the vertical axis, from the look input (mouse, gamepad stick, the phone's look touchpad), or
// toward the ladder while the controller says the player is climbing. Pitch belongs to CameraLook.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"

namespace s30 {

class BodyLook : public Component {
public:
    // Set by the controller while climbing: the body then turns to face along `ladderFacing`
    // instead of following the look input.
    bool climbing = false;
    glm::vec3 ladderFacing{0.0f, 0.0f, 1.0f};

    // Degrees per unit of the "Mouse X" axis (0.1 a mouse pixel) and per touchpad pixel.
    float degreesPerUnit = 3.0f;
    float degreesPerTouchPixel = 0.15f;
    // How quickly the body swings round to the ladder (fraction of the gap per second).
    float ladderTurnRate = 8.0f;

    float yaw() const { return bodyYaw; }
    // Turns the body to `degrees` at once (placing the player).
    void SetYaw(float degrees);

    // Runs once when the player first becomes active: takes the yaw the body was laid out with.
    void Awake() override;
    // Runs every frame: turns the body; nothing while the game is paused.
    void Update() override;

private:
    float bodyYaw = 0.0f;
};

} // namespace s30
