#pragma once
// The scene-object layers the framework's casts tell apart, and the masks built from them. Level
// geometry stays on the default layer 0.
#include "platform/physics/LayerMask.h"

namespace s30 {

struct FpsLayers {
    static constexpr int kLevel = 0;
    static constexpr int kPlayer = 8;
    // The box colliders of enemy body parts: what shots and explosions hit.
    static constexpr int kEnemyHitBox = 9;
    // An enemy's own movement capsule: it blocks walking but not shots, so shots reach the parts.
    static constexpr int kEnemyBody = 10;

    // The player's shots: the level stops them, enemy parts take them.
    static constexpr LayerMask kPlayerShotMask = LayerBit(kLevel) | LayerBit(kEnemyHitBox);
    // Enemy shots: the level stops them, the player's capsule takes them.
    static constexpr LayerMask kEnemyShotMask = LayerBit(kLevel) | LayerBit(kPlayer);
    // What the player's and the enemies' capsules walk against.
    static constexpr LayerMask kPlayerMoveMask = LayerBit(kLevel) | LayerBit(kEnemyBody);
    static constexpr LayerMask kEnemyMoveMask = LayerBit(kLevel) | LayerBit(kPlayer) | LayerBit(kEnemyBody);
    // What a thrown grenade bounces off.
    static constexpr LayerMask kGrenadeMask = LayerBit(kLevel);
};

} // namespace s30
