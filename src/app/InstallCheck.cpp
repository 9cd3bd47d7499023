/*
 * Tries the generated files in turn and returns the first failure with the remedy attached, so
 * later problems stay unreported until the earlier ones are cured.
 */
#include "app/InstallCheck.h"

#include "platform/assets/ImageFileCheck.h"
#include "platform/fps/MissionNavMesh.h"
#include "platform/level/NavMeshFile.h"
#include "scenes/MissionLevelFile.h"

namespace s30 {

namespace {
// Starts with a semicolon because it is joined straight onto the problem text.
constexpr const char* kRemedy = "; the game's files are damaged: reinstall or rebuild the game";
} // namespace

std::string InstallProblem(const std::filesystem::path& assetRoot) {
    if (const std::string bad = FirstBadImage(assetRoot); !bad.empty()) {
        return DamagedInstall("generated image " + bad);
    }
    // Read from its own default path, so assetRoot does not affect this check.
    if (const LoadResult<NavMeshTiles> navMesh = ReadNavMeshFile(MissionNavMesh::DefaultPath()); !navMesh) {
        return DamagedInstall(navMesh.Error());
    }
    if (const LoadResult<LevelData> level = LoadMissionLevelFile(); !level) {
        return DamagedInstall("mission level " + level.Error());
    }
    return {};
}

std::string DamagedInstall(const std::string& problem) {
    return problem + kRemedy;
}

} // namespace s30
