#include "platform/ui/UiTree.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace s30 {

namespace {

// The canvases of a subtree that are active in the hierarchy with no canvas above them (and not
// being destroyed), in scene order. Switched-off subtrees hold none, and nothing below a canvas is
// a root, so neither is entered.
void CollectRootCanvases(GameObject& o, std::vector<GameObject*>& out) {
    if (!o.activeSelf()) {
        return;
    }
    if (o.GetComponent<Canvas>()) {
        if (!o.destroyed()) {
            out.push_back(&o);
        }
        return;
    }
    for (const auto& child : o.Children()) {
        CollectRootCanvases(*child, out);
    }
}

void Walk(GameObject& o, float alpha, bool blocks, std::vector<UiVisit>& out) {
    if (!o.activeSelf() || o.destroyed()) {
        return;
    }
    if (const auto* group = o.GetComponent<CanvasGroup>()) {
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
    std::vector<GameObject*> canvases;
    const bool loaded = engine.buildIndex() >= 0;
    for (const Scene* scene : {&engine.persistentScene(), loaded ? &engine.scene() : nullptr}) {
        for (std::size_t i = 0; scene && i < scene->Roots().size(); ++i) {
            CollectRootCanvases(*scene->Roots()[i], canvases);
        }
    }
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
