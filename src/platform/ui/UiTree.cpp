/*
 * Collects and sorts the root canvases, then walks each tree depth first into one flat list,
 * passing opacity and raycast state down the recursion.
 */
#include "platform/ui/UiTree.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace s30 {

namespace {

// A nested canvas is reached by the walk from its root, so listing it as a root too would visit
// its objects twice.
bool BelowAnotherCanvas(const GameObject& o) {
    for (const GameObject* p = o.parent(); p; p = p->parent()) {
        if (p->GetComponent<Canvas>()) {
            return true;
        }
    }
    return false;
}

void Walk(GameObject& o, float alpha, bool blocks, std::vector<UiVisit>& out) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!o.activeSelf() || o.destroyed()) {
        return;
    }
    if (const auto* group = o.GetComponent<CanvasGroup>()) {
        // Both values are this call's own copies, so siblings are unaffected. A group at 0.5
        // inside another at 0.5 gives 0.25, and a group that stops raycasts cannot be overruled
        // deeper down.
        alpha *= group->alpha;
        blocks = blocks && group->blocksRaycasts;
    }
    out.push_back({&o, alpha, blocks});
    for (std::size_t i = 0; i < o.ChildCount(); ++i) {
        Walk(*o.Child(i), alpha, blocks, out);
    }
}

} // namespace

std::vector<GameObject*> RootCanvases(const Engine& engine) {
    // The live canvases, in scene order; a canvas being destroyed is not drawn.
    std::vector<GameObject*> canvases;
    engine.ForEachLive<Canvas>([&](Canvas& canvas) {
        GameObject& o = canvas.gameObject();
        // Comparing with the last entry lists an object once when its canvases come one after
        // another.
        if (!o.destroyed() && !BelowAnotherCanvas(o) && (canvases.empty() || canvases.back() != &o)) {
            canvases.push_back(&o);
        }
    });
    // The sort must be stable, since equal sort orders keep their scene order.
    std::stable_sort(canvases.begin(), canvases.end(), [](const GameObject* a, const GameObject* b) {
        return a->GetComponent<Canvas>()->sortOrder < b->GetComponent<Canvas>()->sortOrder;
    });
    return canvases;
}

std::vector<UiVisit> UiDrawOrder(const Engine& engine) {
    std::vector<UiVisit> order;
    for (GameObject* canvas : RootCanvases(engine)) {
        Walk(*canvas, 1.0f, true, order);
    }
    return order;
}

} // namespace s30
