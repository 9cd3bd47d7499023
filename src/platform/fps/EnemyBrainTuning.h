#pragma once
// Tuning figures and small helpers shared by the enemy brain's source files.

#include <glm/glm.hpp>

#include "platform/fps/BrainState.h"

namespace s30::enemy_brain {

inline constexpr double kNever = -1.0e9;
// Heights above the player's feet that enemies look and aim at when it has no look component.
inline constexpr float kPlayerHeadHeight = 1.6f;
inline constexpr float kPlayerChestHeight = 1.1f;
inline constexpr float kDefaultEyeHeight = 1.6f;
// An enemy that has just caught sight of the player again takes this share of its reaction time
// before its first shot, so a player who peeks round cover faces the same difficulty curve.
inline constexpr float kReacquireShare = 0.5f;
// Hits are felt quicker than sights and sounds are noticed.
inline constexpr float kHitReactionShare = 0.5f;
// How far behind an unseen shooter is taken to be, along the shot's path.
inline constexpr float kUnseenShooterDistance = 10.0f;
// Walking that covers less than this in kProgressSeconds counts as stuck (blocked by a body or a
// corner the mesh does not know).
inline constexpr float kProgressDistance = 0.3f;
inline constexpr double kProgressSeconds = 1.5;
inline constexpr double kPlayerSearchInterval = 1.0;
inline constexpr float kSearchSweepDegrees = 70.0f;
inline constexpr float kSearchSweepSpeed = 1.2f; // radians per second of the sweep's phase
inline constexpr float kSearchLookDistance = 5.0f;
inline constexpr float kFlankSideDistance = 9.0f;
inline constexpr float kFlankRange = 12.0f;
inline constexpr float kFlankReach = 4.0f;
inline constexpr double kGrenadeCooldown = 12.0;
inline constexpr float kGrenadeShortest = 6.0f;
inline constexpr float kGrenadeLongest = 22.0f;
// Firing positions are sought no further than this share of the attack range from the player.
inline constexpr float kPreferredRangeShare = 0.6f;
// How far the ladder stands from the lower end of its link.
inline constexpr float kRungStandoff = 0.55f;

inline float FlatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

inline bool Calm(BrainStateId s) {
    return s == BrainStateId::Idle || s == BrainStateId::Patrol || s == BrainStateId::Investigate ||
           s == BrainStateId::Search;
}

} // namespace s30::enemy_brain
