/*
 * Routes a hit on one body part to the character that owns it and decides whether it counts as a
 * headshot. ApplyHit first checks that an owner exists, then hands the damage over, and only then
 * reads the hit points for the headshot test. A part that has scored stays silent until OnEnable
 * clears its flag.
 */
#include "platform/fps/HitLocation.h"

#include <cstdio>

#include "platform/engine/GameObject.h"
#include "platform/fps/CharacterDamage.h"
#include "platform/fps/EnemyAi.h"
#include "platform/fps/FpsWorld.h"

namespace s30 {

std::function<void()> HitLocation::onHeadshot;

float HitLocation::DefaultMultiplier(BodyRegion r) {
    switch (r) {
    case BodyRegion::Head:
        return 4.0f;
    case BodyRegion::Torso:
        return 1.0f;
    case BodyRegion::Arm:
        return 0.6f;
    case BodyRegion::Leg:
        return 0.7f;
    }
    return 1.0f;
}

CharacterDamage* HitLocation::characterDamage() const {
    return gameObject().GetComponentInParent<CharacterDamage>();
}

bool HitLocation::HasOwner() {
    if (characterDamage() && gameObject().GetComponentInParent<EnemyAi>()) {
        return true;
    }
    // The flag is not cleared on re-enabling, so a part without an owner complains once however
    // often it is hit.
    if (!diagnosed) {
        std::fprintf(stderr, "fps: hit location %s has no enemy character damage or AI; hit ignored\n",
                     gameObject().Path().c_str());
        diagnosed = true;
    }
    return false;
}

void HitLocation::OnEnable() {
    scored = false;
}

void HitLocation::ApplyHit(float damage, glm::vec3 direction, glm::vec3 attackerPosition,
                           GameObject* attacker, bool playerDealt, bool explosion) {
    if (!HasOwner()) {
        return;
    }
    CharacterDamage& target = *characterDamage();
    target.lastHitPoint = gameObject().WorldPosition();
    // With a multiplier of 0.6, a player's 50 points arrive as 30, while anyone else's 50 arrive
    // unscaled.
    target.ApplyDamage(playerDealt ? damage * damageMultiplier : damage, direction, attackerPosition,
                       attacker, playerDealt);
    // This must come after ApplyDamage, because the hit points have to include the present hit.
    if (!playerDealt || headshotSound.empty() || scored || !target.HitPointsDepleted() || explosion) {
        return;
    }
    const glm::vec3 partPosition = gameObject().WorldPosition();
    // Written as "less than" so that a NaN distance never scores.
    if (!(glm::distance(partPosition, attackerPosition) < kHeadshotRange)) {
        return;
    }
    scored = true;
    if (onHeadshot) {
        onHeadshot();
    }
    FpsWorld::PlaySound(gameObject().engine(), headshotSound.c_str(), partPosition, kHeadshotVolume);
}

} // namespace s30
