#pragma once
// Console scripts named by --exec: read whole (a regular file of bounded size, so /dev/zero, a FIFO
// or a directory is refused with its path instead of streaming or running nothing) and cut into lines.
#include <optional>
#include <string>
#include <vector>

namespace s30 {

class Console;

// The lines of the script at `path`; without a value, `error` says what is wrong and where.
std::optional<std::vector<std::string>> ReadScriptFile(const std::string& path, std::string& error);
// The player's autoexec.cfg in the config folder runs at every start, before the command line's
// scripts and commands, through the console's `exec`.
inline constexpr const char* kAutoexecLine = "exec autoexec.cfg";
bool HasAutoexec();
// Runs autoexec.cfg when there is one (headless runs, where lines run at once).
void RunAutoexec(Console& console);

// The same without naming --exec in the error (for the console's `exec`).
std::optional<std::vector<std::string>> ReadScriptLines(const std::string& path, std::string& error);

} // namespace s30
