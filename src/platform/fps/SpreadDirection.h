#pragma once
// A direction drawn uniformly over the disc of a cone around `direction` (unit length in, unit out),
// `halfAngleDegrees` wide; no spread returns the direction unchanged.
#include <glm/glm.hpp>

namespace s30 {

class RandomStream;

glm::vec3 SpreadDirection(glm::vec3 direction, float halfAngleDegrees, RandomStream& random);

} // namespace s30
