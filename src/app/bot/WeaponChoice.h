#pragma once
// How the bot rates the player's weapons. A shot lands uniformly inside its spread cone (the zoomed
// spread, widened by the pellet cone for a shotgun), so at a given distance it has a chance to land
// on the head and on the body; from those come the damage a trigger pull can be expected to deal
// when aimed at the head or at the chest, the damage per second counting the time lost to reloads
// (the score the bot draws its best held weapon by, and the campaign buys in the order of), and how
// far the bot may fight from when it can spend only so many rounds on an enemy. With the head worth
// four times the body, aiming at the head is the better bet at every distance, so the bot does.
#include <span>

#include "platform/fps/WeaponSpec.h"

namespace s30 {

class WeaponChoice {
public:
    // The distance the campaign and the bot compare weapons at: a typical firefight.
    static constexpr float kReferenceDistance = 20.0f;
    // The bot never holds back its fire this close, and never starts a fight farther off.
    static constexpr float kPointBlank = 3.0f;
    static constexpr float kFarthestFight = 35.0f;

    // Damage one trigger pull can be expected to deal (0 for a weapon that cannot hurt: no damage,
    // no magazine, not a number), aimed at the head or at the chest.
    static float ExpectedDamage(const WeaponSpec& spec, float distance, bool aimAtHead);
    // Expected damage per second over magazines and reloads.
    static float Score(const WeaponSpec& spec, float distance = kReferenceDistance);
    // The index of the best weapon among those held (held[i] for specs[i]), -1 when none is held.
    static int Best(std::span<const WeaponSpec* const> specs, std::span<const bool> held,
                    float distance = kReferenceDistance);
    // The trigger pulls it can be expected to take, aimed at the head, to bring an enemy with
    // `hitPoints` left down at this distance, when only the parts that show can be hit (an enemy
    // behind cover). Infinity when no shot can land.
    static float ExpectedPulls(const WeaponSpec& spec, float distance, float hitPoints, bool headShows = true,
                               bool bodyShows = true);
    // The farthest distance, from kPointBlank to kFarthestFight and within the weapon's range, at
    // which that takes no more than `rounds` pulls.
    static float Reach(const WeaponSpec& spec, float hitPoints, float rounds, bool headShows = true,
                       bool bodyShows = true);

private:
    struct Chances {
        float head = 0.0f;
        float body = 0.0f;
    };
    // The radius in metres of the circle a shot lands in at this distance.
    static float ConeRadius(const WeaponSpec& spec, float distance);
    // Where one pellet aimed at the head (or the chest) lands.
    static Chances Land(const WeaponSpec& spec, float distance, bool aimAtHead, bool headShows,
                        bool bodyShows);
};

} // namespace s30
