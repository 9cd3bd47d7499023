/*
 * Shows the marker when an active enemy of the current group has fewer hit points than at its last
 * reading, and hides it once the timer runs out.
 */
#include "mission/HitMarker.h"

#include "mission/LevelManager.h"
#include "platform/engine/Engine.h"
#include "platform/fps/CharacterDamage.h"

namespace s30 {

void HitMarker::Update() {
    const GameObject* group = levelManager ? levelManager->CurrentGroup() : nullptr;
    bool hit = false;
    if (group) {
        // New slots start at zero, so an enemy's first reading, say 100, does not count as a hit.
        lastHitPoints.resize(group->ChildCount(), 0.0f);
        for (std::size_t i = 0; i < group->ChildCount(); ++i) {
            const CharacterDamage* damage = group->Child(i)->GetComponent<CharacterDamage>();
            if (!damage || !group->Child(i)->ActiveInHierarchy()) {
                continue;
            }
            hit = hit || damage->hitPoints < lastHitPoints[i];
            lastHitPoints[i] = damage->hitPoints;
        }
    }
    shownFor = hit ? kShowSeconds : shownFor - engine().deltaTime();
    if (marker && marker->activeSelf() != (shownFor > 0.0f)) {
        marker->SetActive(shownFor > 0.0f);
    }
}

} // namespace s30
