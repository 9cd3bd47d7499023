#pragma once
// Scene objects: a name, a parent, ordered children, an active flag, a transform, a tag, a layer and
// components. An object is active in the hierarchy only when it and every ancestor are active.
// Children and components are owned by their object; objects are destroyed only at the end of the
// frame (Engine::Destroy), so pointers stay valid through the frame in which they were destroyed.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace s30 {

class Engine;
class Scene;

class GameObject {
public:
    GameObject(std::string name, Scene* scene);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return objectName; }
    void SetName(std::string n) { objectName = std::move(n); }
    GameObject* parent() const { return parentObject; }
    Scene& scene() const { return *ownerScene; }
    Engine& engine() const;

    // Children, in order.
    std::size_t ChildCount() const { return children.size(); }
    GameObject* Child(std::size_t index) const {
        return index < children.size() ? children[index].get() : nullptr;
    }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }
    // A new child at the end, laid out active; hooks run when it is active in the hierarchy of a
    // loaded scene.
    GameObject& AddChild(std::string childName);
    // Moves this object under another parent (or to the scene root when null), keeping its local
    // transform.
    void SetParent(GameObject* newParent);
    // A direct or indirect child with this name, active or not; nullptr when none.
    GameObject* FindDescendant(std::string_view childName) const;
    // The names from the scene root down to this object, joined by '/'.
    std::string Path() const;

    // Active flag and its hooks.
    bool activeSelf() const { return active; }
    bool ActiveInHierarchy() const;
    void SetActive(bool value);
    bool destroyed() const { return destroyPending; }
    // Where this object sits among its parent's children (or its scene's roots).
    std::uint32_t siblingIndex() const { return placeAmongSiblings; }

    std::string tag = "Untagged";
    int layer = 0;
    Transform transform;

    // World placement, derived from the parents' transforms.
    glm::mat4 WorldMatrix() const;
    // The same, each ancestor's composed once per `pass` (Engine::NextPlacementPass): for placing
    // many objects in one go, while no transform changes.
    const glm::mat4& WorldMatrixInPass(std::uint64_t pass) const;
    glm::vec3 WorldPosition() const;
    glm::quat WorldRotation() const;
    glm::vec3 WorldEulerAngles() const;
    void SetWorldPosition(const glm::vec3& position);
    void SetWorldRotation(const glm::quat& rotation);
    glm::vec3 Forward() const { return WorldRotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return WorldRotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return WorldRotation() * glm::vec3(0, 1, 0); }

    // Components.
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->definesFrameHooks = DefinesFrameHooks<T>();
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    // A final component type is matched by its exact type, which costs a fraction of a cast
    // through the class hierarchy; the per-frame lookups (canvases, renderers, the camera) are such.
    template <class T> T* GetComponent() const {
        for (const auto& c : components) {
            if constexpr (std::is_final_v<T>) {
                const Component& component = *c; // typeid of a plain reference: nothing to evaluate
                if (typeid(component) == typeid(T)) {
                    return static_cast<T*>(c.get());
                }
            } else if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) {
            return t;
        }
        for (const auto& child : children) {
            if (auto* t = child->GetComponentInChildren<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parentObject) {
            if (auto* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Messages by name with one float: to the handlers of this object's components (SendMessage) and
    // then of each ancestor (SendMessageUpwards). Only active objects receive; no receiver is fine.
    void SendMessage(std::string_view message, float value) const;
    void SendMessageUpwards(std::string_view message, float value) const;

    // A deep copy of this object's subtree (components that cannot be cloned are left out), not yet
    // attached anywhere; Engine::Instantiate places it.
    std::unique_ptr<GameObject> CloneTree(Scene* targetScene) const;

private:
    friend class Engine;
    friend class Scene;
    void Attach(std::unique_ptr<Component> component);
    // Hook walks over the subtree, for objects whose active-in-hierarchy state changes.
    void EnterHierarchy();
    void LeaveHierarchy();
    // Gives the objects of `siblings` from `from` on their places.
    static void Renumber(const std::vector<std::unique_ptr<GameObject>>& siblings, std::size_t from);

    std::string objectName;
    Scene* ownerScene;
    GameObject* parentObject = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::uint32_t placeAmongSiblings = 0;
    mutable std::uint64_t placedInPass = 0;
    mutable glm::mat4 passWorld{1.0f};
    bool active = true;
    bool destroyPending = false;
};

} // namespace s30
