#pragma once
// The baked navigation mesh on disk: a small header, then the Detour tile data, so loading a mission
// costs a file read instead of a Recast build.
//
// Layout (little-endian): "S30N", u32 version, f32 origin[3], f32 tileWidth, f32 tileHeight,
// u32 maxTiles, u32 maxPolys, u32 tileCount, then per tile u32 byteCount, u32 FNV-1a checksum of the
// bytes, and the bytes. Reading checks every count against what is left of the file and every index
// inside each tile against the tile's own counts, so a corrupt or truncated file is an error result,
// never an out-of-bounds read once Detour takes the tiles.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/level/LoadResult.h"

namespace s30 {

inline constexpr std::uint32_t kNavMeshFileVersion = 1;
// Mesh coordinates and query points beyond this many metres from the origin are refused.
inline constexpr float kMaxNavCoordinate = 1.0e6f;

struct NavMeshTiles {
    float origin[3] = {0.0f, 0.0f, 0.0f};
    float tileWidth = 0.0f;
    float tileHeight = 0.0f;
    std::uint32_t maxTiles = 1;
    std::uint32_t maxPolys = 0;
    std::vector<std::vector<unsigned char>> tiles;
};

std::vector<unsigned char> EncodeNavMesh(const NavMeshTiles& navMesh);
// sourceName stands for the file in error messages.
LoadResult<NavMeshTiles> DecodeNavMesh(const std::vector<unsigned char>& bytes, std::string_view sourceName);

// Writes atomically enough for a build step: a temporary file renamed over the target. Returns an
// error message, empty on success.
std::string WriteNavMeshFile(const std::filesystem::path& path, const NavMeshTiles& navMesh);
LoadResult<NavMeshTiles> ReadNavMeshFile(const std::filesystem::path& path);

// Checks one Detour tile's header and internal indices; returns a description of the first fault,
// empty when the tile is sound.
std::string CheckDetourTile(const unsigned char* data, std::size_t size, std::uint32_t maxPolys);

} // namespace s30
