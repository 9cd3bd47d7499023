#pragma once
// The soldier's animation clips as the game's clip file (see SoldierClips.h for its form).
#include <string>

namespace s30::assetgen {

// The clip file's text: the same for every run.
std::string SoldierClipsJson();
// Where it goes under the output folder.
std::string SoldierClipsPath();

} // namespace s30::assetgen
