/*
 * Stages a fight around a moving viewpoint. Ready looks up the player, its weapon inventory and
 * the current enemy group and keeps them in the members that Step reads. Step then moves the body
 * under the given eye point, keeps the weapon supplied and picks a look direction; without a
 * player or enemy group it hands the heading back unchanged.
 */
#include "app/bench/BenchFight.h"

#include <cmath>

#include "app/bot/BotAim.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/CharacterDamage.h"
#include "platform/fps/FpsInput.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsWorld.h"
#include "platform/fps/Weapon.h"
#include "platform/fps/WeaponInventory.h"
#include "platform/physics/CharacterMover.h"

namespace s30 {

namespace {

// Enough that no burst of the run brings an enemy down.
constexpr float kEnduringHitPoints = 1e9f;
// Where the body's eyes are above its feet, and where on an enemy the aim goes (its chest).
constexpr float kEyeHeight = 1.6f;
constexpr float kChestHeight = 1.2f;

} // namespace

bool BenchFight::Ready(Engine& engine) {
    if (player && inventory && enemies) {
        return true;
    }
    const FpsWorld* world = FpsWorld::Of(engine);
    enemies = world ? world->currentEnemyGroup : nullptr;
    // The `!player` test keeps the first FpsPlayer met, since the walk carries on over the
    // remaining objects.
    engine.ForEachObject([this](GameObject& o) {
        if (auto* found = o.GetComponent<FpsPlayer>(); found && !player) {
            player = found;
        }
    });
    inventory = player ? player->gameObject().GetComponentInChildren<WeaponInventory>() : nullptr;
    if (!player || !inventory || !inventory->initialised() || !enemies) {
        return false;
    }
    for (const auto& enemy : enemies->Children()) {
        if (auto* damage = enemy->GetComponent<CharacterDamage>()) {
            damage->hitPoints = kEnduringHitPoints;
        }
    }
    inventory->SetHeld(kRifle, true);
    inventory->Select(kRifle);
    if (auto* input = player->gameObject().GetComponent<FpsInput>()) {
        input->refill = [](FpsInput& in) { in.fireHeld = true; };
    }
    return true;
}

glm::vec3 BenchFight::Step(glm::vec3 eye, glm::vec3 heading) {
    if (!player || !enemies) {
        return heading;
    }
    // An eye at height 2.6 puts the feet at 1.0.
    const glm::vec3 feet = eye - glm::vec3(0.0f, kEyeHeight, 0.0f);
    if (auto* mover = player->gameObject().GetComponent<CharacterMover>()) {
        mover->Teleport(feet);
    } else {
        player->gameObject().SetWorldPosition(feet);
    }
    if (Weapon* rifle = inventory ? inventory->current() : nullptr; rifle && rifle->spareAmmunition <= 0) {
        rifle->Restock();
    }
    glm::vec3 aim = heading;
    // Serves as both the reach limit and the running minimum: an enemy at 40 m never passes, and
    // after one at 20 m only a closer one replaces it. The cone is measured from `heading`, not
    // from the aim chosen so far, so the order of the enemies cannot widen it.
    float nearest = kAimReach;
    for (const auto& enemy : enemies->Children()) {
        if (!enemy->ActiveInHierarchy()) {
            continue;
        }
        const glm::vec3 to = enemy->WorldPosition() + glm::vec3(0.0f, kChestHeight, 0.0f) - eye;
        const float distance = glm::length(to);
        if (distance < nearest && BotAim::Between(to, heading) < kAimCone) {
            nearest = distance;
            aim = to;
        }
    }
    // Not a unit vector when an enemy was chosen: its length is the distance from eye to chest.
    return aim;
}

} // namespace s30
