#pragma once
// The platform the game runs as: a phone (touch controls, `--touch`) or the desktop.
namespace s30 {

enum class Platform { Desktop, Phone };

} // namespace s30
