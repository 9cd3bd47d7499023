#pragma once
// How good a mission's soldiers are, from one number: `level`, 0 for the easiest mission to 1 for
// the hardest (the game's mission table holds it, column `skill`). It sets how long they take to react to
// what they notice, how widely their shots spread (wider with the target's distance and speed), how long they
// steady their aim before the first shot of a burst, and how briskly they move.
namespace s30 {

struct EnemySkill {
    float level = 0.0f;

    float ReactionSeconds() const;
    float ShotSpread(float distance, float targetSpeed) const;
    float AimSeconds() const;
    // Multiplies walking and running speeds.
    float SpeedScale() const;
};

} // namespace s30
