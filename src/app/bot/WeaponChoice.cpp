#include "app/bot/WeaponChoice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <limits>
#include <numbers>

namespace s30 {

namespace {

// The faces an enemy shows (from the enemy body's hit boxes): the head, and the torso with the arms.
constexpr float kHeadArea = 0.24f * 0.26f;
constexpr float kBodyArea = 0.46f * 0.6f + 2.0f * 0.13f * 0.6f;
constexpr float kHeadMultiplier = 4.0f;
constexpr float kEnemyHitPoints = 100.0f;
// Distances Reach tries, a metre apart.
constexpr float kReachStep = 1.0f;

float NonNegative(float v) {
    return std::isfinite(v) && v > 0.0f ? v : 0.0f;
}

} // namespace

float WeaponChoice::ConeRadius(const WeaponSpec& spec, float distance) {
    const float pellets = spec.pellets > 1 ? NonNegative(spec.pelletSpread) : 0.0f;
    const float halfAngle = std::min(NonNegative(spec.zoomedSpread) + pellets, 80.0f);
    return NonNegative(distance) * std::tan(glm::radians(halfAngle));
}

WeaponChoice::Chances WeaponChoice::Land(const WeaponSpec& spec, float distance, bool aimAtHead,
                                         bool headShows, bool bodyShows) {
    const float r = ConeRadius(spec, distance);
    const float cone = std::numbers::pi_v<float> * r * r;
    const auto share = [cone](float area) { return cone > area ? area / cone : 1.0f; };
    Chances c;
    if (aimAtHead) {
        c.head = headShows ? share(kHeadArea) : 0.0f;
        // What misses the head may still land on the body below it, which fills at most the lower
        // half of the cone.
        c.body = bodyShows ? std::min(1.0f - c.head, 0.5f * share(kBodyArea)) : 0.0f;
    } else {
        c.body = bodyShows ? share(kBodyArea) : 0.0f;
    }
    return c;
}

float WeaponChoice::ExpectedDamage(const WeaponSpec& spec, float distance, bool aimAtHead) {
    const float damage = NonNegative(spec.damage);
    if (damage <= 0.0f || spec.magazineSize <= 0) {
        return 0.0f;
    }
    const Chances c = Land(spec, distance, aimAtHead, true, true);
    const float perPellet = c.head * damage * kHeadMultiplier + c.body * damage;
    return std::min(float(std::clamp(spec.pellets, 1, 64)) * perPellet, kEnemyHitPoints);
}

float WeaponChoice::ExpectedPulls(const WeaponSpec& spec, float distance, float hitPoints, bool headShows,
                                  bool bodyShows) {
    constexpr float kNever = std::numeric_limits<float>::infinity();
    const float damage = NonNegative(spec.damage);
    const float needed = NonNegative(hitPoints);
    if (needed <= 0.0f) {
        return 0.0f;
    }
    if (damage <= 0.0f || spec.magazineSize <= 0 || NonNegative(spec.roundsPerMinute) <= 0.0f) {
        return kNever;
    }
    const Chances c = Land(spec, distance, true, headShows, bodyShows);
    if (spec.pellets > 1) {
        // Many pellets a pull: their damage adds up too evenly for the odds of single hits to matter.
        const float perPull =
            float(std::min(spec.pellets, 64)) * (c.head * kHeadMultiplier + c.body) * damage;
        return perPull > 0.0f ? std::ceil(needed / std::min(perPull, kEnemyHitPoints)) : kNever;
    }
    const float landing = c.head + c.body;
    if (landing <= 0.0f) {
        return kNever;
    }
    // pulls[n]: expected pulls to finish an enemy that has taken n body hits' worth of damage;
    // a head hit is worth four. Misses only repeat the pull, hence the division by `landing`.
    constexpr int kMostHits = 256;
    const int hits = int(std::min(std::ceil(needed / damage), float(kMostHits)));
    std::array<float, kMostHits + 4> pulls{};
    for (int n = hits - 1; n >= 0; --n) {
        const float afterHead = pulls[std::size_t(n) + 4];
        const float afterBody = pulls[std::size_t(n) + 1];
        pulls[std::size_t(n)] = (1.0f + c.head * afterHead + c.body * afterBody) / landing;
    }
    return pulls[0];
}

float WeaponChoice::Score(const WeaponSpec& spec, float distance) {
    const float rate = NonNegative(spec.roundsPerMinute) / 60.0f;
    if (rate <= 0.0f || spec.magazineSize <= 0) {
        return 0.0f;
    }
    const float perShot =
        std::max(ExpectedDamage(spec, distance, true), ExpectedDamage(spec, distance, false));
    const float firing = float(spec.magazineSize) / rate;
    return perShot * rate * firing / (firing + NonNegative(spec.reloadSeconds));
}

int WeaponChoice::Best(std::span<const WeaponSpec* const> specs, std::span<const bool> held, float distance) {
    int best = -1;
    float bestScore = -1.0f;
    for (std::size_t i = 0; i < specs.size() && i < held.size(); ++i) {
        if (!held[i] || !specs[i]) {
            continue;
        }
        const float score = Score(*specs[i], distance);
        if (score > bestScore) {
            best = int(i);
            bestScore = score;
        }
    }
    return best;
}

float WeaponChoice::Reach(const WeaponSpec& spec, float hitPoints, float rounds, bool headShows,
                          bool bodyShows) {
    const float farthest = std::min(kFarthestFight, NonNegative(spec.range));
    float reach = std::min(kPointBlank, farthest);
    for (float d = reach + kReachStep; d <= farthest; d += kReachStep) {
        if (!(ExpectedPulls(spec, d, hitPoints, headShows, bodyShows) <= rounds)) {
            break;
        }
        reach = d;
    }
    return reach;
}

} // namespace s30
