#pragma once
// What a ray cast or a shape sweep found: the collider, its scene object, the point and surface
// normal of the contact (the normal faces the caster) and the distance travelled along the query.
#include <glm/glm.hpp>

namespace s30 {

class Collider;
class GameObject;

struct RaycastHit {
    GameObject* object = nullptr;
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

} // namespace s30
