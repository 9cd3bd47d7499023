#pragma once
// Where a ladder joins the navigation mesh: a link from the ground in front of its foot (`foot`,
// kFootStandoff back from the ladder) to the floor beyond its top (`head`, kHeadStandoff on), walked
// both ways by climbing. The climber faces the ladder along its yaw.
#include <glm/glm.hpp>

#include "platform/level/Ladder.h"

namespace s30 {

inline constexpr float kFootStandoff = 0.6f;
inline constexpr float kHeadStandoff = 0.8f;
// How far from a link's ends the mesh may lie and still be joined to it.
inline constexpr float kLadderLinkRadius = 0.6f;

struct LadderLink {
    glm::vec3 foot{0.0f};
    glm::vec3 head{0.0f};
};

LadderLink LinkOf(const Ladder& ladder);

} // namespace s30
