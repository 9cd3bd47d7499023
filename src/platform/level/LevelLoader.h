#pragma once
// Reads a mission level file (JSON; docs/level.md describes the format) into LevelData.
//
// A file that is missing, unreadable, not JSON, or breaks the format gives an error result whose
// message names the file, the JSON pointer of the offending value and the problem, e.g.
// "data/levels/mission_level.json: /geometry/12/size/1: expected a number above 0, got -2". The loader
// never throws and has no other dependencies than the JSON library, so it can be fuzzed on its own.
#include <filesystem>
#include <string_view>

#include "platform/level/LevelData.h"
#include "platform/level/LoadResult.h"

namespace s30 {

inline constexpr int kLevelFormatVersion = 1;

LoadResult<LevelData> LoadLevel(const std::filesystem::path& path);
// Parses level text; sourceName stands for the file in error messages.
LoadResult<LevelData> ParseLevel(std::string_view text, std::string_view sourceName);

} // namespace s30
