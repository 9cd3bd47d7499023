#pragma once
// Where a pad's focus may be and where it goes: the widgets on the screen that a tap at their centre
// would reach (so a panel opened over another takes the focus, and a backdrop hides what is under
// it; a page laid out beside the screen holds none), moved between by direction, and the mark that
// shows the focused one.
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/UiDrawList.h"

namespace s30 {

class Engine;
class Selectable;

// Interactable, focusable widgets that a tap at their centre would hit, in draw order.
std::vector<Selectable*> FocusCandidates(const Engine& engine);
// Whether the focus may stay on `widget` (the test of FocusCandidates, for one widget).
bool CanHoldFocus(const Engine& engine, const Selectable& widget);
// Where the focus goes first among `candidates`: the one marked firstFocus, else the first in
// reading order (top row first, then left to right). Null when there are none.
Selectable* FirstFocus(const std::vector<Selectable*>& candidates);
// The candidate nearest `from` in `direction` (a unit step: x right, y down), favouring those in
// line with it; null when none lies that way.
Selectable* NextFocus(const std::vector<Selectable*>& candidates, const Selectable& from,
                      glm::vec2 direction);
// The focus mark: a gold frame just outside the widget's rect.
void AddFocusMark(const Selectable& widget, UiDrawList& out);

} // namespace s30
