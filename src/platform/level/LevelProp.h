#pragma once
// A tagged prop of the level (a crate, a barrel, a vehicle, sandbags ...): solid like static geometry,
// but a separate object in the scene whose collider carries the tag, so that game code can tell what
// was hit or what to draw.
#include <string>

#include "platform/level/Solid.h"

namespace s30 {

struct LevelProp {
    std::string tag;
    Solid solid;
};

} // namespace s30
