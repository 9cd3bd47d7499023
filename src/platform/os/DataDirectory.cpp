/*
 * The three folders are worked out from the environment, with a command-line override for the data
 * folder alone. Paths are only composed here; no folder is created or checked.
 */
#include "platform/os/DataDirectory.h"

#include <cstdlib>

namespace s30 {

namespace {

// $VARIABLE/strike30, else ~/<underHome>/strike30, else ./strike30-<fallback>.
std::filesystem::path XdgFolder(const char* variable, const char* underHome, const char* fallback) {
    const char* xdg = std::getenv(variable);
    // The leading slash test passes over an empty or relative value as if the variable were unset.
    if (xdg && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "strike30";
    }
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        return std::filesystem::path(home) / underHome / "strike30";
    }
    return std::filesystem::path(".") / (std::string("strike30-") + fallback);
}

} // namespace

std::filesystem::path ResolveDataDirectory(const std::string& fromCommandLine) {
    if (!fromCommandLine.empty()) {
        // Taken exactly as given: it may be relative, and no "strike30" is appended.
        return fromCommandLine;
    }
    return XdgFolder("XDG_DATA_HOME", ".local/share", "data");
}

std::filesystem::path ResolveConfigDirectory() {
    return XdgFolder("XDG_CONFIG_HOME", ".config", "config");
}

std::filesystem::path ResolveStateDirectory() {
    return XdgFolder("XDG_STATE_HOME", ".local/state", "state");
}

} // namespace s30
