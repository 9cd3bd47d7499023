#include "platform/fps/EnemyDifficulty.h"

#include <algorithm>
#include <cmath>

namespace s30 {

namespace {

constexpr float kSlowestReaction = 1.2f;
constexpr float kFastestReaction = 0.4f;
constexpr float kWidestBaseSpread = 7.5f;
constexpr float kNarrowestBaseSpread = 3.0f;
// Degrees added per metre per second of target movement: a walking player (4 m/s) is a much harder
// mark than a standing one.
constexpr float kSpreadPerSpeed = 0.6f;
// Degrees added per metre beyond kSteadyRange, on top of the cone's own widening with distance.
constexpr float kSpreadPerMetre = 0.08f;
constexpr float kSteadyRange = 10.0f;
constexpr float kFastestTarget = 12.0f;
constexpr float kFarthestTarget = 200.0f;

float Clamped(float value, float most) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, most);
}

} // namespace

float EnemyDifficulty::ReactionAtLevel(float level) {
    const float t = Clamped(level, 1.0f);
    return kSlowestReaction + (kFastestReaction - kSlowestReaction) * t;
}

float EnemyDifficulty::ShotSpreadAtLevel(float level, float distance, float targetSpeed) {
    const float t = Clamped(level, 1.0f);
    const float base = kWidestBaseSpread + (kNarrowestBaseSpread - kWidestBaseSpread) * t;
    const float far = std::max(0.0f, Clamped(distance, kFarthestTarget) - kSteadyRange);
    const float spread =
        base + kSpreadPerSpeed * Clamped(targetSpeed, kFastestTarget) + kSpreadPerMetre * far;
    return std::min(spread, kMaxSpread);
}

} // namespace s30
