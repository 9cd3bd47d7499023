#pragma once
// The touch layout editor's panel, switched off, on a scene's canvas: the HUD's controls over a dark
// screen where the HUD would be, and the editor's tools on a card in the middle. The menu scene and
// the mission scene each carry one, opened from the settings pages' touch page.
#include "scenes/Widgets.h"

namespace s30 {

class TouchLayoutEditor;

namespace widgets {

TouchLayoutEditor& BuildTouchLayoutEditor(GameObject& canvas, const Art& art);

} // namespace widgets
} // namespace s30
