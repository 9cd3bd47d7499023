#pragma once
// The mission level as loaded from its file: static geometry, tagged props, ladders, lights, sun and
// fog, cover points, and the spawn points and enemy groups of all missions.
//
// This kit knows nothing of scene objects; the mission scene builder turns a LevelData into objects,
// colliders and draw items. Invariants of a loaded level (LoadLevel checks them): as many enemy groups
// as spawn points, one pair per mission, named Spawn1... and Group1... in mission order; every enemy
// has at least two waypoints; all numbers are finite. How many missions there are is the game's to
// check.
#include <string>
#include <vector>

#include "platform/level/Atmosphere.h"
#include "platform/level/CoverPoint.h"
#include "platform/level/EnemyGroup.h"
#include "platform/level/Ladder.h"
#include "platform/level/LevelLight.h"
#include "platform/level/LevelProp.h"
#include "platform/level/Solid.h"
#include "platform/level/SpawnPoint.h"

namespace s30 {

struct LevelData {
    std::string name;
    Atmosphere atmosphere;
    std::vector<Solid> geometry;
    std::vector<LevelProp> props;
    std::vector<Ladder> ladders;
    // Baked by the level generator beside low solids; may be empty.
    std::vector<CoverPoint> cover;
    std::vector<LevelLight> lights;
    std::vector<SpawnPoint> spawns;
    std::vector<EnemyGroup> groups;
};

} // namespace s30
