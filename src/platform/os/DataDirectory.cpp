#include "platform/os/DataDirectory.h"

#include <cstdlib>

namespace s30 {

std::filesystem::path ResolveDataDirectory(const std::string& fromCommandLine) {
    if (!fromCommandLine.empty()) {
        return fromCommandLine;
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "strike30";
    }
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        return std::filesystem::path(home) / ".local" / "share" / "strike30";
    }
    return std::filesystem::path(".") / "strike30-data";
}

} // namespace s30
