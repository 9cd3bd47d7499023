#pragma once
// A scene: the root objects of one build index, in scene order. A scene builder fills it while it is
// not yet loaded (no hooks run); Engine then loads it, giving each active object Awake and OnEnable
// in scene order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace s30 {

class Engine;
class GameObject;

class Scene {
public:
    Scene(Engine& engine, int buildIndex, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return owner; }
    int buildIndex() const { return index; }
    const std::string& name() const { return sceneName; }
    bool loaded() const { return isLoaded; }

    GameObject& CreateRoot(std::string objectName);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots; }

    // Objects named `objectName` in scene order, active or not.
    std::vector<GameObject*> FindAll(std::string_view objectName) const;
    // The first active object with this name, in scene order; nullptr when none.
    GameObject* FindActive(std::string_view objectName) const;

private:
    friend class Engine;
    friend class GameObject;
    std::unique_ptr<GameObject> TakeRoot(GameObject& root);
    void AdoptRoot(std::unique_ptr<GameObject> root);

    Engine& owner;
    int index;
    std::string sceneName;
    bool isLoaded = false;
    std::vector<std::unique_ptr<GameObject>> roots;
};

} // namespace s30
