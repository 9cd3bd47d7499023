/*
 * Passes a shot's origin to the direct children of the current enemy group that have an
 * EnemyBrain. Hearing range is not checked here but left to HearGunfire.
 */
#include "platform/fps/PlayerGunfire.h"

#include "platform/engine/Engine.h"
#include "platform/fps/EnemyBrain.h"
#include "platform/fps/FpsWorld.h"

namespace s30 {

void PlayerGunfire::Report(const Engine& engine, glm::vec3 origin) {
    const FpsWorld* world = FpsWorld::Of(engine);
    const GameObject* group = world ? world->currentEnemyGroup : nullptr;
    if (!group || !group->ActiveInHierarchy()) {
        return;
    }
    for (const auto& enemy : group->Children()) {
        if (EnemyBrain* brain = enemy->GetComponent<EnemyBrain>()) {
            brain->HearGunfire(origin);
        }
    }
}

} // namespace s30
