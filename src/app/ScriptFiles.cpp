/*
 * Reads console scripts into lines and starts the player's autoexec. Both readers share
 * ReadScriptLines; the one for the command line only puts the option's name before the error.
 */
#include "app/ScriptFiles.h"

#include <sstream>

#include "app/console/Console.h"
#include "platform/os/BoundedFile.h"
#include "platform/os/DataDirectory.h"

namespace s30 {

namespace {
// Far beyond any script a test or a player writes.
constexpr std::size_t kMaxScriptBytes = 16u << 20;
} // namespace

std::optional<std::vector<std::string>> ReadScriptFile(const std::string& path, std::string& error) {
    auto lines = ReadScriptLines(path, error);
    if (!lines) {
        error = "--exec: " + error;
    }
    return lines;
}

// The overload taking an error code does not throw: a folder that cannot be examined counts as
// having no autoexec.
bool HasAutoexec() {
    std::error_code error;
    return std::filesystem::exists(ResolveConfigDirectory() / "autoexec.cfg", error);
}

void RunAutoexec(Console& console) {
    if (HasAutoexec()) {
        console.Execute(kAutoexecLine);
    }
}

std::optional<std::vector<std::string>> ReadScriptLines(const std::string& path, std::string& error) {
    BoundedRead read = ReadBoundedFile(path, kMaxScriptBytes);
    if (!read.bytes) {
        error = read.error;
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::istringstream in(*read.bytes);
    // Blank lines are kept, but a final newline adds none: "a\n\nb\n" gives "a", "" and "b".
    for (std::string line; std::getline(in, line);) {
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace s30
