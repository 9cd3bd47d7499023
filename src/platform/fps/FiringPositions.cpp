/*
 * Walks the route from the enemy's end and returns the first spot that is in range with a clear
 * line to the head. Corners are tried before the last leg's spaced points, and the route's end
 * comes last.
 */
#include "platform/fps/FiringPositions.h"

#include <cmath>

#include "platform/fps/EnemySight.h"

namespace s30 {

FiringPositions::Choice FiringPositions::Choose(const PhysicsWorld* physics,
                                                const std::vector<glm::vec3>& route, glm::vec3 targetHead,
                                                float eyeHeight, float preferredRange) {
    if (route.size() < 2) {
        return {};
    }
    int tries = 0;
    // Whether a spot will do; spots out of range cost no ray.
    auto good = [&](glm::vec3 spot) {
        const glm::vec3 eye = spot + glm::vec3(0.0f, eyeHeight, 0.0f);
        if (!(glm::distance(eye, targetHead) <= preferredRange)) {
            return false;
        }
        ++tries;
        return EnemySight::ClearLine(physics, eye, targetHead);
    };
    // A two-point route gives 0 here, so the corner loop is skipped.
    const std::size_t lastLeg = route.size() - 2;
    for (std::size_t i = 1; i <= lastLeg && tries < kCandidates; ++i) {
        if (good(route[i])) {
            // The position is corner i itself, so the last corner before it is i - 1.
            return {true, route[i], i - 1};
        }
    }
    const glm::vec3 a = route[lastLeg];
    const glm::vec3 b = route[lastLeg + 1];
    const float length = glm::distance(a, b);
    // Out-of-range spots do not count as tries, so an infinite length could keep the loop below
    // running.
    if (!std::isfinite(length)) {
        return {};
    }
    // The leg's start was tried already (a corner) or is where the enemy stands.
    for (float along = kSpacing; along < length && tries < kCandidates; along += kSpacing) {
        const glm::vec3 spot = a + (b - a) * (along / length);
        if (good(spot)) {
            return {true, spot, lastLeg};
        }
    }
    if (tries < kCandidates && good(b)) {
        return {true, b, lastLeg};
    }
    return {};
}

} // namespace s30
