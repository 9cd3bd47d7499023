#pragma once
// Where an enemy goes to shoot from when it cannot see the player: a point of its route to the
// player, within the preferred range of the player, from which an eye at the enemy's height has a
// clear line to the player's head. The route's corners come first, in order, since a route bends
// where it rounds cover and the view opens there; then points every kSpacing metres along the last
// leg, toward the player. At most kCandidates ray casts a choice, so enemies choose only when they
// repath.
#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

namespace s30 {

class PhysicsWorld;

struct FiringPositions {
    static constexpr int kCandidates = 8;
    static constexpr float kSpacing = 2.5f;

    struct Choice {
        bool found = false;
        glm::vec3 position{0.0f};
        // The route's corner the position follows: the route cut short there runs through corners
        // 0 to `corner`, then to the position.
        std::size_t corner = 0;
    };

    // `route` runs from the enemy to the player, whose head is `targetHead`.
    static Choice Choose(const PhysicsWorld* physics, const std::vector<glm::vec3>& route,
                         glm::vec3 targetHead, float eyeHeight, float preferredRange);
};

} // namespace s30
