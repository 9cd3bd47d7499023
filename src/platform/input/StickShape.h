#pragma once
// How a thumbstick's raw position becomes input: a radial dead zone (the stick's rest wobble in any
// direction reads as zero, and the rest of the travel is stretched back to the full 0..1 so no speed
// is lost at the edge of the zone) and a response curve (magnitude to a power, for fine aim near
// the centre and full speed at the rim).
#include <glm/glm.hpp>

namespace s30 {

// `deadZone` 0..<1; the result's length never exceeds 1.
glm::vec2 RadialDeadZone(glm::vec2 raw, float deadZone);
// `exponent` >= 1 bends small deflections down; 1 is linear.
glm::vec2 ResponseCurve(glm::vec2 stick, float exponent);

} // namespace s30
