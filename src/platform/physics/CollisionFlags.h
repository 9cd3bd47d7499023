#pragma once
// Which sides of a character mover touched something during its last Move.
#include <cstdint>

namespace s30 {

enum CollisionFlags : uint8_t {
    CollidedNone = 0,
    CollidedSides = 1,
    CollidedAbove = 2,
    CollidedBelow = 4,
};

} // namespace s30
