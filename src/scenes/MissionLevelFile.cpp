/*
 * Loads the shipped level and turns a wrong number of enemy groups into a failure, so callers have
 * a single result to check.
 */
#include "scenes/MissionLevelFile.h"

#include <string>

#include "campaign/MissionTable.h"
#include "platform/level/LevelLoader.h"
#include "platform/os/GameFiles.h"

namespace s30 {

LoadResult<LevelData> LoadMissionLevelFile() {
    const std::filesystem::path path = GameFilesRoot() / "data" / "levels" / "mission_level.json";
    LoadResult<LevelData> level = LoadLevel(path);
    // Value is read only after the load has succeeded; a failed load skips this check and is
    // returned with its own error.
    if (level && level.Value().groups.size() != std::size_t(kMissionCount)) {
        std::string problem = path.string();
        problem += ": holds ";
        problem += std::to_string(level.Value().groups.size());
        problem += " missions, the game plays ";
        problem += std::to_string(kMissionCount);
        return LoadResult<LevelData>::Failure(problem);
    }
    return level;
}

} // namespace s30
