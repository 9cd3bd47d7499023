#pragma once
// The controls panel (ControlsMenu) as the menu scene and the mission scene both lay it out: a card
// over a shaded screen, the table of actions with their two key slots and their pad slot down the
// left, the pad's three sliders down the right, "Reset" and "Back" under them, and the line that
// names clashes (or what a slot is waiting for) along the bottom. Laid out off; the opener shows it.
#include "scenes/Widgets.h"

namespace s30 {

class ControlsMenu;

namespace widgets {

ControlsMenu& BuildControlsPanel(GameObject& canvas, const Art& art);

} // namespace widgets
} // namespace s30
