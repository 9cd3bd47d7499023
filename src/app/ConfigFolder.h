#pragma once
// The player's configuration folder: $XDG_CONFIG_HOME/strike30, or ~/.config/strike30 when that is
// unset or not an absolute path (the XDG rule). Empty when neither variable gives a place.
#include <string>

namespace s30 {

std::string ConfigFolder();

} // namespace s30
