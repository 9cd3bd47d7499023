/*
 * Tests points against a capsule and builds its Bullet shape, treating it as a segment along one
 * axis thickened by the radius.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConvert.h"

namespace s30 {

namespace {

constexpr float kMinRadius = 1e-3f;

int AxisOf(int direction) {
    // Any direction outside 0 to 2 falls back to y.
    return direction >= 0 && direction <= 2 ? direction : 1;
}

} // namespace

bool CapsuleCollider::ContainsPoint(const glm::vec3& point) const {
    // In the object's local space; exact for uniform scale, which is what bodies use.
    const glm::vec3 local = ToShapeSpace(point);
    const int axis = AxisOf(direction);
    const float r = std::abs(radius);
    // Height 2 and radius 0.5 leave 0.5 each way; a height below the diameter leaves 0, a sphere.
    const float half = std::max(0.0f, std::abs(height) * 0.5f - r);
    glm::vec3 nearest(0.0f);
    nearest[axis] = std::clamp(local[axis], -half, half);
    return glm::length(local - nearest) <= r;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& scale) const {
    const int axis = AxisOf(direction);
    const int across = axis == 0 ? 1 : 0;
    const int other = axis == 2 ? 1 : 2;
    // The larger of the two cross scales sets the radius, as a Bullet capsule is round.
    const float r = std::max(std::abs(radius) * std::max(scale[across], scale[other]), kMinRadius);
    // Bullet's length excludes the caps: height 2 and radius 0.5 at scale 2 give 4 - 2 = 2.
    const float length = std::max(0.0f, std::abs(height) * scale[axis] - 2.0f * r);
    switch (axis) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(r, length);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(r, length);
    default:
        return std::make_unique<btCapsuleShape>(r, length);
    }
}

} // namespace s30
