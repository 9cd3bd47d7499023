#pragma once
// A capsule collider around `center`: `height` end to end (at least 2 x radius), its axis along the
// object's local x, y or z (`direction` 0, 1 or 2). Enemy bodies use it as kinematic colliders.
#include "platform/physics/Collider.h"

namespace s30 {

class CapsuleCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    bool ContainsPoint(const glm::vec3& point) const override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CapsuleCollider>(*this); }

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    glm::vec4 ShapeSignature() const override { return glm::vec4(radius, height, float(direction), 0.0f); }
    glm::vec3 LocalCenter() const override { return center; }
};

} // namespace s30
