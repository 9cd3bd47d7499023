#pragma once
// One enemy of a mission's group: its patrol route, its behaviours and an optional uniform hint. Waypoint 0
// is where the enemy is placed when its mission starts; the route has at least two points. Positions are
// world positions: the groups stand at the scene origin without rotation or scale.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/level/EnemyBehaviour.h"

namespace s30 {

struct EnemySpawn {
    std::string name;
    std::vector<glm::vec3> waypoints;
    // Index into the uniform materials (0 to 4), or -1 for none; the game draws uniforms at random.
    int uniformHint = -1;
    // What it may do besides fighting and chasing; a file that names none gives it every behaviour.
    EnemyBehaviours behaviours = kEveryEnemyBehaviour;
};

} // namespace s30
