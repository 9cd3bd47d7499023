#pragma once
// The game's folders in the home directory, by the XDG base directory rules:
//   the player record (and screenshots): the --data folder, else $XDG_DATA_HOME/strike30, else
//     ~/.local/share/strike30;
//   configuration the player writes (autoexec.cfg): $XDG_CONFIG_HOME/strike30, else ~/.config/strike30;
//   state the game keeps for itself (the log files, the console's history): $XDG_STATE_HOME/strike30,
//     else ~/.local/state/strike30.
// A variable that does not hold an absolute path is ignored, as the rules ask.
#include <filesystem>
#include <string>

namespace s30 {

std::filesystem::path ResolveDataDirectory(const std::string& fromCommandLine);
std::filesystem::path ResolveConfigDirectory();
std::filesystem::path ResolveStateDirectory();

} // namespace s30
