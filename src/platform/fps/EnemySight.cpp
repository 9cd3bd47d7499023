/*
 * Tests whether a point can be seen from an eye, cheapest check first: distance, then angle, and
 * the ray of ClearLine only for what is left.
 */
#include "platform/fps/EnemySight.h"

#include <cmath>

#include "platform/fps/FpsLayers.h"
#include "platform/physics/PhysicsWorld.h"

namespace s30 {

bool EnemySight::Sees(const PhysicsWorld* physics, glm::vec3 eye, glm::vec3 facing, glm::vec3 target) const {
    const glm::vec3 to = target - eye;
    const float distance = glm::length(to);
    if (!(distance <= range)) {
        return false; // also NaN
    }
    // Only the facing is flattened, so height uses up the cone: at 110 degrees, a target dead
    // ahead but 60 degrees up is outside the 55 degree half.
    const glm::vec3 ahead{facing.x, 0.0f, facing.z};
    const float aheadLength = glm::length(ahead);
    if (distance > 1e-4f && aheadLength > 1e-6f) {
        const float cosine = glm::dot(to / distance, ahead / aheadLength);
        if (!(cosine >= std::cos(glm::radians(viewAngle * 0.5f)))) {
            return false;
        }
    }
    return ClearLine(physics, eye, target);
}

bool EnemySight::ClearLine(const PhysicsWorld* physics, glm::vec3 from, glm::vec3 to) {
    const glm::vec3 d = to - from;
    const float distance = glm::length(d);
    // Guards the division below.
    if (!physics || !(distance > 1e-4f)) {
        return true;
    }
    RaycastHit hit;
    return !physics->Raycast(from, d / distance, distance, LayerBit(FpsLayers::kLevel), hit);
}

} // namespace s30
