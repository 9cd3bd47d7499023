// navbake LEVEL.json OUT.nav: bakes the level's navigation mesh and writes it in the game's format.
// Reads the result back before finishing, so a bake that the game could not load fails the build.
#include <cstdio>

#include "platform/level/LevelLoader.h"
#include "platform/level/NavMesh.h"
#include "platform/level/NavMeshBuilder.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s LEVEL.json OUT.nav\n", argv[0]);
        return 2;
    }
    const s30::LoadResult<s30::LevelData> level = s30::LoadLevel(argv[1]);
    if (!level) {
        std::fprintf(stderr, "navbake: %s\n", level.Error().c_str());
        return 1;
    }
    const s30::LoadResult<s30::NavMeshTiles> tiles = s30::BuildNavMesh(level.Value(), s30::NavMeshSettings{});
    if (!tiles) {
        std::fprintf(stderr, "navbake: %s: %s\n", argv[1], tiles.Error().c_str());
        return 1;
    }
    const std::string written = s30::WriteNavMeshFile(argv[2], tiles.Value());
    if (!written.empty()) {
        std::fprintf(stderr, "navbake: %s\n", written.c_str());
        return 1;
    }
    const s30::LoadResult<s30::NavMesh> check = s30::NavMesh::Load(argv[2]);
    if (!check) {
        std::fprintf(stderr, "navbake: the written mesh does not load back: %s\n", check.Error().c_str());
        return 1;
    }
    std::printf("navbake: %s: %d polygons, %zu bytes of tile data\n", argv[2], check.Value().PolygonCount(),
                tiles.Value().tiles.front().size());
    return 0;
}
