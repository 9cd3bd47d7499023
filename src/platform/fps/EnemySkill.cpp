/*
 * Turns one skill level into enemy behaviour numbers: reaction and spread come from
 * EnemyDifficulty, aim time and pace are blended here. The level is clamped at each use, so NaN
 * acts as 0.
 */
#include "platform/fps/EnemySkill.h"

#include <algorithm>
#include <cmath>

#include "platform/fps/EnemyDifficulty.h"

namespace s30 {

namespace {

constexpr float kSlowestAim = 0.35f;
constexpr float kFastestAim = 0.15f;
constexpr float kSlowestPace = 0.9f;
constexpr float kBriskestPace = 1.1f;

float Clamped(float level) {
    return std::isnan(level) ? 0.0f : std::clamp(level, 0.0f, 1.0f);
}

} // namespace

float EnemySkill::ReactionSeconds() const {
    return EnemyDifficulty::ReactionAtLevel(Clamped(level));
}

float EnemySkill::ShotSpread(float distance, float targetSpeed) const {
    return EnemyDifficulty::ShotSpreadAtLevel(Clamped(level), distance, targetSpeed);
}

// Falls as skill rises: level 0.5 gives 0.35 - 0.2 * 0.5 = 0.25 seconds.
float EnemySkill::AimSeconds() const {
    return kSlowestAim + (kFastestAim - kSlowestAim) * Clamped(level);
}

float EnemySkill::SpeedScale() const {
    return kSlowestPace + (kBriskestPace - kSlowestPace) * Clamped(level);
}

} // namespace s30
