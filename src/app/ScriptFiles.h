#pragma once
// Console scripts named by --exec: read whole (a regular file of bounded size, so /dev/zero, a FIFO
// or a directory is refused with its path instead of streaming or running nothing) and cut into lines.
#include <optional>
#include <string>
#include <vector>

namespace s30 {

// The lines of the script at `path`; without a value, `error` says what is wrong and where.
std::optional<std::vector<std::string>> ReadScriptFile(const std::string& path, std::string& error);

} // namespace s30
