#pragma once
// The bot's view arithmetic: the yaw and pitch of a direction in the world's conventions (yaw turns
// +z toward +x, positive pitch looks down), and the look input that turns the view toward a wanted
// direction by at most a given angle this frame, as a person's thumb on the touchpad would, never by
// snapping. The step is bounded on the combined angle, so a diagonal turn is no faster than a
// straight one.
#include <glm/glm.hpp>

namespace s30 {

class BotAim {
public:
    struct Angles {
        float yaw = 0.0f;
        float pitch = 0.0f;
    };

    // Degrees in (-180, 180].
    static float Wrap(float degrees);
    // The angles of a direction (need not be unit length); a zero or non-finite direction gives 0, 0.
    static Angles Of(glm::vec3 direction);
    // The unit direction of a pair of angles.
    static glm::vec3 Direction(Angles angles);
    // The look input (x turns right, y looks up) that moves `current` toward `wanted` by at most
    // `maxStepDegrees`, given how many degrees one unit of input turns.
    static glm::vec2 LookInput(Angles current, Angles wanted, float maxStepDegrees, float degreesPerUnit);
    // The angles the view has after `lookInput` has been applied to `current`.
    static Angles Turned(Angles current, glm::vec2 lookInput, float degreesPerUnit);
    // The angle between two directions, in degrees (0 when either is zero).
    static float Between(glm::vec3 a, glm::vec3 b);
};

} // namespace s30
