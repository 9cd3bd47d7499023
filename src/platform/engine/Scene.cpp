/*
 * Owns the root objects of a scene and searches their trees by name, depth first with parents
 * before children. GameObject::SetParent moves objects in and out of the root list through
 * AdoptRoot and TakeRoot, which keep each root's sibling place equal to its index.
 */
#include "platform/engine/Scene.h"

#include <algorithm>
#include <functional>

#include "platform/engine/GameObject.h"

namespace s30 {

Scene::Scene(Engine& engine, int buildIndex, std::string name)
    : owner(engine), index(buildIndex), sceneName(std::move(name)) {}

Scene::~Scene() = default;

GameObject& Scene::CreateRoot(std::string objectName) {
    roots.push_back(std::make_unique<GameObject>(std::move(objectName), this));
    roots.back()->placeAmongSiblings = std::uint32_t(roots.size() - 1);
    return *roots.back();
}

static void CollectNamed(const GameObject& o, std::string_view name, bool activeOnly,
                         std::vector<GameObject*>& out) {
    // Stopping here drops the whole subtree, so checking each object's own flag on the way down
    // from the root is enough to prove it active in the hierarchy.
    if (activeOnly && !o.activeSelf()) {
        return;
    }
    if (o.name() == name) {
        out.push_back(const_cast<GameObject*>(&o));
    }
    for (const auto& child : o.Children()) {
        CollectNamed(*child, name, activeOnly, out);
    }
}

std::vector<GameObject*> Scene::FindAll(std::string_view objectName) const {
    std::vector<GameObject*> out;
    for (const auto& root : roots) {
        CollectNamed(*root, objectName, false, out);
    }
    return out;
}

// Roots after the first one with a match are not searched.
GameObject* Scene::FindActive(std::string_view objectName) const {
    std::vector<GameObject*> out;
    for (const auto& root : roots) {
        CollectNamed(*root, objectName, true, out);
        if (!out.empty()) {
            return out.front();
        }
    }
    return nullptr;
}

// Hands ownership to the caller, or null if the object is not a root here. It is moved out before
// the erase, which would otherwise destroy it.
std::unique_ptr<GameObject> Scene::TakeRoot(GameObject& root) {
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &root; });
    if (it == roots.end()) {
        return nullptr;
    }
    auto taken = std::move(*it);
    const auto from = std::size_t(it - roots.begin());
    roots.erase(it);
    GameObject::Renumber(roots, from);
    return taken;
}

// Only the root's own scene pointer is set, so its descendants must already point to this scene.
void Scene::AdoptRoot(std::unique_ptr<GameObject> root) {
    root->ownerScene = this;
    root->placeAmongSiblings = std::uint32_t(roots.size());
    roots.push_back(std::move(root));
}

} // namespace s30
