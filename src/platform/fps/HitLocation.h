#pragma once
// One body part of an enemy that hits land on: it scales the damage by the part's multiplier, hands
// it to the enemy's CharacterDamage, and scores headshots.
//
// A player hit scores a headshot exactly when, after the damage has been applied: the part has a
// headshot sound (only heads do); the part has not scored since it was last switched on; the enemy's
// hit points read 0 or less (NaN does not); the part is less than 15 units from the attacker; and the
// hit is not an explosion. Hits not dealt by the player take no multiplier and never score. A part
// without its enemy's CharacterDamage or EnemyAi prints one diagnostic and ignores hits.
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "platform/engine/Component.h"
#include "platform/fps/BodyRegion.h"

namespace s30 {

class CharacterDamage;

class HitLocation : public CloneableComponent<HitLocation> {
public:
    static constexpr float kHeadshotRange = 15.0f;
    static constexpr float kHeadshotVolume = 0.6f;

    // Raised once for every headshot scored; the game counts them.
    static std::function<void()> onHeadshot;

    BodyRegion region = BodyRegion::Torso;
    float damageMultiplier = 1.0f;
    // Empty for every part but heads.
    std::string headshotSound;

    // The multipliers the enemy builder gives each region.
    static float DefaultMultiplier(BodyRegion region);

    void ApplyHit(float damage, glm::vec3 direction, glm::vec3 attackerPosition, GameObject* attacker,
                  bool playerDealt, bool explosion);

    bool headshotScored() const { return scored; }
    CharacterDamage* characterDamage() const;

    // Runs each time the part is switched on (the mission switches its enemy on): the part may score
    // again.
    void OnEnable() override;

private:
    bool HasOwner();
    bool scored = false;
    bool diagnosed = false;
};

} // namespace s30
