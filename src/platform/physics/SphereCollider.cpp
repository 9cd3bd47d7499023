/*
 * Tests a world point against a sphere and builds its Bullet shape; both take the absolute radius
 * times the largest scale axis, so the sphere stays round under uneven scale.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/BulletConvert.h"

namespace s30 {

namespace {

constexpr float kMinRadius = 1e-3f;

float LargestAxis(const glm::vec3& scale) {
    return std::max({scale.x, scale.y, scale.z});
}

} // namespace

bool SphereCollider::ContainsPoint(const glm::vec3& point) const {
    const glm::mat4 m = gameObject().WorldMatrix();
    const glm::vec3 worldCenter(m * glm::vec4(center, 1.0f));
    // Column lengths give the scale without the rotation: radius 0.5 under scale (1, 3, 2) reaches
    // 1.5.
    const float scale = LargestAxis(
        glm::vec3(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))));
    return glm::length(point - worldCenter) <= std::abs(radius) * scale;
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale) const {
    return std::make_unique<btSphereShape>(std::max(std::abs(radius) * LargestAxis(scale), kMinRadius));
}

} // namespace s30
