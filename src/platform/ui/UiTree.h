#pragma once
// Walks over the UI in draw order, shared by drawing and hit testing: the root canvases active in
// the hierarchy (by sort order, then scene order), and inside each the active objects, each before
// its children, with the opacity and raycast blocking of the canvas groups above them.
#include <functional>
#include <vector>

namespace s30 {

class Engine;
class GameObject;

struct UiVisit {
    GameObject* object = nullptr;
    float groupAlpha = 1.0f;
    bool blocksRaycasts = true;
};

// Objects with a Canvas that are active in the hierarchy and have no canvas above them.
std::vector<GameObject*> RootCanvases(const Engine& engine);
// Every active object of every root canvas, in draw order.
std::vector<UiVisit> UiDrawOrder(const Engine& engine);

} // namespace s30
