#pragma once
// How hard enemies are at a skill level (EnemySkill: 0 for the first mission's soldiers, 1 for the
// last's, as the game's mission table sets it): how long an enemy takes to react to what it
// notices, and how widely its shots spread. Hit points, damage and rate of fire stay the same at
// every level, so the later missions ask for better aim and cover from the player without outpacing
// the time limits.
//
// Shots are drawn from a cone around the aim point; its half-angle widens with the target's distance
// and speed, so a far or running player is hit less often than a near or standing one. Every input
// is clamped (a NaN counts as 0), so the results are always finite and within the documented bounds.
namespace s30 {

struct EnemyDifficulty {
    // The widest cone a shot is ever drawn from, in degrees.
    static constexpr float kMaxSpread = 20.0f;

    // Seconds between noticing the player and acting on it.
    static float ReactionAtLevel(float level);
    // Half-angle in degrees of the cone a shot is drawn from, at a target `distance` metres away that
    // moves at `targetSpeed` metres per second.
    static float ShotSpreadAtLevel(float level, float distance, float targetSpeed);
};

} // namespace s30
