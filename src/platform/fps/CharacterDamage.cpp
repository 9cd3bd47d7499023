#include "platform/fps/CharacterDamage.h"

#include <cmath>

namespace s30 {

void CharacterDamage::ApplyDamage(float amount, glm::vec3 direction, glm::vec3 /*attackerPosition*/,
                                  GameObject* attacker, bool /*playerDealt*/) {
    if (std::isnan(amount)) {
        return;
    }
    hitPoints -= amount > 0.0f ? amount : 0.0f;
    if (glm::dot(direction, direction) > 0.0f) {
        lastHitDirection = direction;
    }
    lastAttacker = attacker;
    if (!deathNotified && HitPointsDepleted()) {
        deathNotified = true;
        // Copied: a listener may subscribe another one while we notify.
        const auto listeners = deathListeners;
        for (const auto& listener : listeners) {
            listener(*this);
        }
    }
}

} // namespace s30
