#pragma once
// How hard a mission's enemies are. The mission number (1 to 30) sets two things only: how long an
// enemy takes to react to what it notices, and how widely its shots spread. Walking speed, hit
// points, damage and rate of fire stay the same in every mission, so the later missions ask for
// better aim and cover from the player without outpacing the time limits.
//
// Shots are drawn from a cone around the aim point; its half-angle widens with the target's distance
// and speed, so a far or running player is hit less often than a near or standing one. Every input
// is clamped (a NaN counts as 0), so the results are always finite and within the documented bounds.
namespace s30 {

struct EnemyDifficulty {
    static constexpr int kEasiest = 1;
    static constexpr int kHardest = 30;
    // The widest cone a shot is ever drawn from, in degrees.
    static constexpr float kMaxSpread = 20.0f;

    // Where a mission stands between the easiest (0) and the hardest (1).
    static float Level(int difficulty);

    // Seconds between noticing the player and acting on it.
    static float ReactionSeconds(int difficulty);
    static float ReactionAtLevel(float level);
    // Half-angle in degrees of the cone a shot is drawn from, at a target `distance` metres away that
    // moves at `targetSpeed` metres per second.
    static float ShotSpread(int difficulty, float distance, float targetSpeed);
    static float ShotSpreadAtLevel(float level, float distance, float targetSpeed);
};

} // namespace s30
