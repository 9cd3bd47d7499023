#pragma once
// An enemy's hit points and its death notification. Hits arrive through the HitLocation components of
// its body parts. The death listeners run exactly once per enemy, on the hit that takes the hit points
// to 0 or less; later hits still lower the hit points but never notify again. A damage amount that is
// not a number is ignored, so the hit points never become NaN; a negative amount counts as 0 (damage
// never heals).
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/Component.h"

namespace s30 {

class CharacterDamage : public CloneableComponent<CharacterDamage> {
public:
    using DeathListener = std::function<void(CharacterDamage&)>;

    CharacterDamage() = default;
    // A copy (an enemy placed from a template) starts alive and without the original's listeners.
    CharacterDamage(const CharacterDamage& other) : CloneableComponent(other), hitPoints(other.hitPoints) {}
    CharacterDamage& operator=(const CharacterDamage&) = delete;

    // Well above the largest part multiplier, so a hit of 1 is never lethal.
    float hitPoints = 100.0f;

    void ApplyDamage(float amount, glm::vec3 direction, glm::vec3 attackerPosition, GameObject* attacker,
                     bool playerDealt);

    bool Dead() const { return deathNotified; }
    // Hit points read 0 or less (NaN reads neither way and is not dead).
    bool HitPointsDepleted() const { return hitPoints <= 0.0f; }

    void AddDeathListener(DeathListener listener) { deathListeners.push_back(std::move(listener)); }

    // The direction of the hit that killed, for the fall.
    glm::vec3 lastHitDirection{0.0f, 0.0f, 1.0f};
    GameObject* lastAttacker = nullptr;
    // Where the last hit landed (the struck part's centre), in world space; the body's feet when the
    // damage came without a part.
    glm::vec3 lastHitPoint{0.0f};

private:
    std::vector<DeathListener> deathListeners;
    bool deathNotified = false;
};

} // namespace s30
