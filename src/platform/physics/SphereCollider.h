#pragma once
// A sphere collider around `center`; its radius scales with the object's largest scale axis.
#include "platform/physics/Collider.h"

namespace s30 {

class SphereCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;

    bool ContainsPoint(const glm::vec3& point) const override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SphereCollider>(*this); }

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    glm::vec4 ShapeSignature() const override { return glm::vec4(radius, 0.0f, 0.0f, 0.0f); }
    glm::vec3 LocalCenter() const override { return center; }
};

} // namespace s30
