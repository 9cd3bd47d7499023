#pragma once
// The mission level the game ships: data/levels/mission_level.json among the game's files, holding
// one enemy group per mission of the mission table. Read by the mission scene as it builds, and by
// the start-up check so that a missing or damaged file stops the start instead of leaving an empty
// mission.
#include "platform/level/LevelData.h"
#include "platform/level/LoadResult.h"

namespace s30 {

// The level, or "FILE: what is wrong" (a JSON pointer where the file has one).
LoadResult<LevelData> LoadMissionLevelFile();

} // namespace s30
