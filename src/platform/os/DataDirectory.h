#pragma once
// Where the player record lives: the --data folder, else $XDG_DATA_HOME/strike30, else
// ~/.local/share/strike30.
#include <filesystem>
#include <string>

namespace s30 {

std::filesystem::path ResolveDataDirectory(const std::string& fromCommandLine);

} // namespace s30
