#pragma once
// The record notice's layout, the same on every screen that shows it: a framed card over a shade,
// a gold heading, the text and "OK", drawn over everything built before it on the canvas.
#include <vector>

#include "scenes/Widgets.h"

namespace s30 {

class GameObject;

// Builds the panel "RecordNotice" (laid out off) as the canvas's last child and its controller on the
// canvas; the notice opens while one of `hosts` is shown.
void BuildRecordNotice(GameObject& canvas, const widgets::Art& art, std::vector<GameObject*> hosts);

} // namespace s30
