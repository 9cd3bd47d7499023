#pragma once
// The pool of bullet marks of one scene: marks are objects under one root object "ImpactMarks",
// each living `lifetime` seconds of game time; at most `capacity` exist, so a new mark past the cap
// replaces the oldest. Expired marks are destroyed by the pool's owner calling Expire each frame.
#include <cstddef>
#include <deque>
#include <glm/glm.hpp>

namespace s30 {

class GameObject;
class Scene;

class ImpactMarks {
public:
    std::size_t capacity = 32;
    float lifetime = 10.0f;

    // A mark at `point` on a surface facing `normal`.
    void Add(Scene& scene, glm::vec3 point, glm::vec3 normal);
    // Destroys the marks whose time is up.
    void Expire(Scene& scene);
    std::size_t Count() const { return marks.size(); }

private:
    GameObject& Root(Scene& scene);
    void Remove(GameObject& mark);

    GameObject* root = nullptr;
    std::deque<GameObject*> marks;
};

} // namespace s30
