#pragma once
// What the mission scene's HUD and panels add to the shared widget set: the lighter shades that
// leave the frozen mission visible underneath.
#include <glm/glm.hpp>

#include "scenes/Widgets.h"

namespace s30::mission_ui {

// The mission builders lay out with the shared widgets as if they were their own.
using namespace widgets;

inline constexpr glm::vec4 kShade{0.04f, 0.05f, 0.06f, 0.62f};
inline constexpr glm::vec4 kChip{0.05f, 0.07f, 0.08f, 0.55f};

} // namespace s30::mission_ui
