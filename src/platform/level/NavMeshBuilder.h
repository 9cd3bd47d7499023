#pragma once
// Bakes a navigation mesh from a level's solids with Recast: one Detour tile over the whole level.
// Baking takes seconds, so it runs at build time (tools/navbake); the game only loads the result.
#include "platform/level/LevelData.h"
#include "platform/level/LoadResult.h"
#include "platform/level/NavMeshFile.h"
#include "platform/level/NavMeshSettings.h"

namespace s30 {

// Fails with a message naming the Recast step that could not be completed.
LoadResult<NavMeshTiles> BuildNavMesh(const LevelData& level, const NavMeshSettings& settings);

} // namespace s30
