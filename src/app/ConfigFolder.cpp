/*
 * Works out the folder from the environment afresh on each call; it only builds the path, and
 * neither creates nor checks the folder.
 */
#include "app/ConfigFolder.h"

#include <cstdlib>

namespace s30 {

std::string ConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') {
        return std::string(xdg) + "/strike30";
    }
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') {
        return std::string(home) + "/.config/strike30";
    }
    return {};
}

} // namespace s30
