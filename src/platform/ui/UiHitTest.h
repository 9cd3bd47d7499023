#pragma once
// Hit testing of a canvas point, topmost first in draw order. An object is a candidate when it is
// active in the hierarchy, inside a canvas, its rect contains the point and no enclosing CanvasGroup
// stops raycasts; a candidate is either an interactable selectable (the hit) or carries a graphic
// marked raycastTarget. Such a graphic forwards to the nearest enclosing selectable (a button's
// label or icon) and blocks everything under it when there is none; graphics inside a
// non-interactable selectable, and non-interactable selectables themselves, are passed over.
#include <glm/glm.hpp>

namespace s30 {

class Engine;
class Selectable;

// The selectable a pointer at `point` reaches, or null.
Selectable* HitTest(const Engine& engine, glm::vec2 point);

} // namespace s30
