#pragma once
// A box collider: `size` in the object's local space around `center`, scaled and rotated with the
// object. Armed and disarmed with SetEnabled (climb triggers, doors).
#include "platform/physics/Collider.h"

namespace s30 {

class BoxCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    bool ContainsPoint(const glm::vec3& point) const override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider>(*this); }

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    glm::vec4 ShapeSignature() const override { return glm::vec4(size, 0.0f); }
    glm::vec3 LocalCenter() const override { return center; }
};

} // namespace s30
