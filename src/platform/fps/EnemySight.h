#pragma once
// What an enemy can see: a target is in sight when it lies within `range` of the eye, inside the view
// cone of `viewAngle` degrees (full width) around the way the enemy faces, and no level geometry
// stands on the straight line from the eye to it. Other enemies and the player's own body do not
// block the view; only the level's colliders do (one ray cast per test, and none for a target
// already outside the cone or the range).
#include <glm/glm.hpp>

namespace s30 {

class PhysicsWorld;

struct EnemySight {
    float viewAngle = 110.0f;
    float range = 45.0f;

    // Whether `target` is in sight of an eye at `eye` facing `facing` (need not be unit length; only
    // its horizontal part counts, as enemies stand upright). Without a physics world nothing blocks.
    bool Sees(const PhysicsWorld* physics, glm::vec3 eye, glm::vec3 facing, glm::vec3 target) const;
    // Only the line-of-sight part: no level geometry between the two points.
    static bool ClearLine(const PhysicsWorld* physics, glm::vec3 from, glm::vec3 to);
};

} // namespace s30
