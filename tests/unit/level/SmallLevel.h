#pragma once
// A 40 x 40 m test level for navigation tests: a long wall across the middle with a 10 m way round at
// its east end, and a closed room in the south-west corner that nothing can walk into.
#include "platform/level/LevelData.h"
#include "platform/level/NavMesh.h"
#include "platform/level/NavMeshBuilder.h"

namespace s30 {

inline Solid SmallLevelBox(glm::vec3 centre, glm::vec3 size) {
    Solid solid;
    solid.name = "Box";
    solid.position = centre;
    solid.size = size;
    return solid;
}

inline LevelData SmallLevel() {
    LevelData level;
    level.geometry = {
        SmallLevelBox({0, -0.5f, 0}, {40, 1, 40}),   // ground, top at y = 0
        SmallLevelBox({-5, 1.5f, 0}, {30, 3, 0.4f}), // wall from x = -20 to x = 10
        SmallLevelBox({-15, 1.5f, -12}, {4, 3, 0.3f}), SmallLevelBox({-15, 1.5f, -16}, {4, 3, 0.3f}),
        SmallLevelBox({-13, 1.5f, -14}, {0.3f, 3, 4}), SmallLevelBox({-17, 1.5f, -14}, {0.3f, 3, 4})};
    return level;
}

inline NavMeshTiles SmallLevelTiles() {
    auto tiles = BuildNavMesh(SmallLevel(), NavMeshSettings{});
    return tiles.Value();
}

} // namespace s30
