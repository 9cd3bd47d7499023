#pragma once
// Sun and fog of the level: one directional light with an ambient term, and linear distance fog.
// direction is the unit vector the sunlight travels along (pointing down into the scene); fog starts
// at fogStart metres from the eye and is full at fogEnd (fogStart < fogEnd).
#include <glm/glm.hpp>

namespace s30 {

struct Atmosphere {
    glm::vec3 sunDirection{0.0f, -1.0f, 0.0f};
    glm::vec3 sunColour{1.0f};
    float sunIntensity = 1.0f;
    glm::vec3 ambientColour{0.3f};
    glm::vec3 fogColour{0.8f};
    float fogStart = 50.0f;
    float fogEnd = 200.0f;
};

} // namespace s30
