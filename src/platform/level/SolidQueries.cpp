/*
 * Both tests first bring their points into the solid's own frame, where its box is centred on the
 * origin and unturned. SegmentHitsSolid writes the segment as start + t d and keeps the interval
 * [t0, t1], at first [0, 1], of the part still inside; each plane or curved wall can only narrow
 * it, and the segment misses once the interval is empty. UprightCapsuleHitsSolid instead compares
 * the gap between the capsule's axis and the solid with the radius.
 */
#include "platform/level/SolidQueries.h"

#include <algorithm>
#include <cmath>

namespace s30 {

namespace {

// Narrows [t0, t1] to where a + t d lies on the inner side of n . x <= limit.
bool ClipByPlane(const glm::vec3& a, const glm::vec3& d, const glm::vec3& n, float limit, float& t0,
                 float& t1) {
    const float denominator = glm::dot(n, d);
    const float distance = limit - glm::dot(n, a);
    // A segment parallel to the plane never crosses it, so the interval stays as it is and the
    // start alone decides; dividing would give a huge or undefined t.
    if (std::fabs(denominator) < 1e-12f) {
        return distance >= 0.0f;
    }
    const float t = distance / denominator;
    // A negative denominator means the segment heads inward, so t is an entry. With limit 1 on
    // both x faces, start x -3 and d.x 4, the +x face gives t = 4 / 4 = 1 as exit and the -x face
    // t = -2 / -4 = 0.5 as entry, leaving [0.5, 1].
    if (denominator < 0.0f) {
        t0 = std::max(t0, t);
    } else {
        t1 = std::min(t1, t);
    }
    return t0 <= t1;
}

// Without withXZ only the y pair is clipped, which gives a cylinder its flat ends.
bool ClipBySlabs(const glm::vec3& a, const glm::vec3& d, const glm::vec3& half, float& t0, float& t1,
                 bool withXZ) {
    for (int axis = 0; axis < 3; ++axis) {
        if (!withXZ && axis != 1) {
            continue;
        }
        glm::vec3 n(0.0f);
        n[axis] = 1.0f;
        if (!ClipByPlane(a, d, n, half[axis], t0, t1) || !ClipByPlane(a, d, -n, half[axis], t0, t1)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool SegmentHitsSolid(const Solid& solid, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 start = solid.ToLocal(a);
    const glm::vec3 d = solid.ToLocal(b) - start;
    const glm::vec3 half = solid.size * 0.5f;
    float t0 = 0.0f;
    float t1 = 1.0f;
    switch (solid.shape) {
    case SolidShape::Box:
        return ClipBySlabs(start, d, half, t0, t1, true);
    case SolidShape::Ramp:
        // Inside lies under the slope from (y = -half.y, z = -half.z) to (y = half.y, z = half.z).
        return ClipBySlabs(start, d, half, t0, t1, true) &&
               ClipByPlane(start, d, glm::vec3(0.0f, 1.0f, -half.y / half.z), 0.0f, t0, t1);
    case SolidShape::Cylinder: {
        if (!ClipBySlabs(start, d, half, t0, t1, false)) {
            return false;
        }
        const float radius = half.x;
        const float qa = d.x * d.x + d.z * d.z;
        const float qb = 2.0f * (start.x * d.x + start.z * d.z);
        const float qc = start.x * start.x + start.z * start.z - radius * radius;
        // A vertical segment keeps its distance from the axis, so qc alone tells whether it runs
        // within the radius.
        if (qa < 1e-12f) {
            return qc <= 0.0f;
        }
        const float discriminant = qb * qb - 4.0f * qa * qc;
        if (discriminant < 0.0f) {
            return false;
        }
        const float root = std::sqrt(discriminant);
        t0 = std::max(t0, (-qb - root) / (2.0f * qa));
        t1 = std::min(t1, (-qb + root) / (2.0f * qa));
        return t0 <= t1;
    }
    }
    return false;
}

bool UprightCapsuleHitsSolid(const Solid& solid, const glm::vec3& foot, float radius, float height) {
    const glm::vec3 local = solid.ToLocal(foot);
    const glm::vec3 half = solid.size * 0.5f;
    const float axisLow = local.y + radius;
    // A capsule lower than two radii shrinks to a sphere: height 0.5 and radius 0.3 put both axis
    // ends at local.y + 0.3.
    const float axisHigh = local.y + std::max(height - radius, radius);
    const float dy = std::max({0.0f, -half.y - axisHigh, axisLow - half.y});
    float horizontal = 0.0f;
    if (solid.shape == SolidShape::Cylinder) {
        horizontal = std::max(0.0f, std::hypot(local.x, local.z) - half.x);
    } else {
        const float dx = std::max(0.0f, std::fabs(local.x) - half.x);
        const float dz = std::max(0.0f, std::fabs(local.z) - half.z);
        horizontal = std::hypot(dx, dz);
    }
    // The comparison is strict, so a capsule that merely touches does not overlap, unlike a
    // touching segment.
    return horizontal * horizontal + dy * dy < radius * radius;
}

} // namespace s30
