#include "app/ScriptFiles.h"

#include <sstream>

#include "platform/os/BoundedFile.h"

namespace s30 {

namespace {
// Far beyond any script a test or a player writes.
constexpr std::size_t kMaxScriptBytes = 16u << 20;
} // namespace

std::optional<std::vector<std::string>> ReadScriptFile(const std::string& path, std::string& error) {
    BoundedRead read = ReadBoundedFile(path, kMaxScriptBytes);
    if (!read.bytes) {
        error = "--exec: " + read.error;
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::istringstream in(*read.bytes);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace s30
