/*
 * Finds the widget a tap lands on by walking the draw order backwards, so what is drawn last is
 * asked first. An object's own Selectable answers for its whole rect; without one, a raycast
 * graphic passes the tap to the nearest Selectable above it.
 */
#include "platform/ui/UiHitTest.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTree.h"

namespace s30 {

namespace {

bool HasRaycastGraphic(const GameObject& o) {
    for (const auto& c : o.Components()) {
        if (const auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget) {
            return true;
        }
    }
    return false;
}

} // namespace

Selectable* HitTest(const Engine& engine, glm::vec2 point) {
    const std::vector<UiVisit> order = UiDrawOrder(engine);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (!it->blocksRaycasts) {
            continue;
        }
        const GameObject& o = *it->object;
        const auto* rect = o.GetComponent<RectTransform>();
        if (!rect || !rect->Contains(point)) {
            continue;
        }
        if (auto* own = o.GetComponent<Selectable>()) {
            if (own->IsInteractable()) {
                return own;
            }
            // A widget that is not interactable does not stop the tap: the search goes on to what
            // was drawn before it.
            continue;
        }
        if (!HasRaycastGraphic(o)) {
            continue;
        }
        Selectable* enclosing = o.parent() ? o.parent()->GetComponentInParent<Selectable>() : nullptr;
        if (!enclosing) {
            // A raycast graphic belonging to no widget swallows the tap, which is how a backdrop
            // shields what lies under it.
            return nullptr;
        }
        if (enclosing->IsInteractable()) {
            return enclosing;
        }
    }
    return nullptr;
}

} // namespace s30
