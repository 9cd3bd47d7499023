/*
 * Tests points against a box and builds its Bullet shape, both from half extents taken without
 * sign.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/BulletConvert.h"

namespace s30 {

bool BoxCollider::ContainsPoint(const glm::vec3& point) const {
    const glm::vec3 local = glm::abs(ToShapeSpace(point));
    const glm::vec3 half = glm::abs(size) * 0.5f;
    return local.x <= half.x && local.y <= half.y && local.z <= half.z;
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& scale) const {
    constexpr float kMinHalf = 1e-3f;
    // Size 2 at scale 3 gives a half extent of 3; the minimum keeps a flat box from having no
    // thickness.
    const glm::vec3 half = glm::max(glm::abs(size) * 0.5f * scale, glm::vec3(kMinHalf));
    return std::make_unique<btBoxShape>(ToBt(half));
}

} // namespace s30
