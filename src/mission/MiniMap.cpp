/*
 * Projects the living enemies onto a round map that turns with the player's view. Update takes the
 * yaw once and uses it for the north badge and the dots alike, so they turn together. MapPoint
 * does the geometry and refuses points out of range. Dots are taken from the front of the pool,
 * and those left over are switched off.
 */
#include "mission/MiniMap.h"

#include <cmath>

#include "mission/LevelManager.h"
#include "platform/engine/Engine.h"
#include "platform/fps/CharacterDamage.h"
#include "platform/fps/FpsLook.h"
#include "platform/ui/RectTransform.h"

namespace s30 {

bool MiniMap::MapPoint(glm::vec2 offsetXZ, float yawDegrees, float rangeMetres, float radiusPixels,
                       glm::vec2& out) {
    const float distance = glm::length(offsetXZ);
    // The negated comparisons also refuse NaN; a point exactly at the range is kept.
    if (!(rangeMetres > 0.0f) || !(distance <= rangeMetres)) {
        return false;
    }
    const float yaw = glm::radians(yawDegrees);
    // Example: at yaw 90 the view runs along +x, so an enemy at offset (30, 0) is 30 ahead and 0
    // to the right. With range 60 and radius 100 it lands at (0, -50), halfway up.
    const float ahead = offsetXZ.x * std::sin(yaw) + offsetXZ.y * std::cos(yaw);
    const float right = offsetXZ.x * std::cos(yaw) - offsetXZ.y * std::sin(yaw);
    const float scale = radiusPixels / rangeMetres;
    out = {right * scale, -ahead * scale};
    return true;
}

float MiniMap::Yaw() const {
    if (!look) {
        return 0.0f;
    }
    const glm::vec3 forward = look->ViewForward();
    // With x first, the angle is 0 along +z and 90 along +x, as MapPoint expects.
    return glm::degrees(std::atan2(forward.x, forward.z));
}

void MiniMap::Update() {
    const float yaw = Yaw();
    if (northBadge) {
        const float a = glm::radians(yaw);
        // This is MapPoint's result for a point due north at the ring's edge: yaw 90 puts the
        // badge at the far left.
        northBadge->anchoredPosition = {-std::sin(a) * radius, -std::cos(a) * radius};
    }
    std::size_t used = 0;
    const GameObject* group = levelManager ? levelManager->CurrentGroup() : nullptr;
    if (group && player) {
        const glm::vec3 centre = player->WorldPosition();
        for (const auto& enemy : group->Children()) {
            const CharacterDamage* damage = enemy->GetComponent<CharacterDamage>();
            // An enemy without a CharacterDamage counts as living. Once the pool is used up,
            // further enemies get no dot.
            if (used >= dots.size() || !enemy->ActiveInHierarchy() || (damage && damage->Dead())) {
                continue;
            }
            const glm::vec3 p = enemy->WorldPosition();
            glm::vec2 at;
            if (MapPoint({p.x - centre.x, p.z - centre.z}, yaw, range, radius, at)) {
                dots[used]->anchoredPosition = at;
                dots[used]->gameObject().SetActive(true);
                ++used;
            }
        }
    }
    for (std::size_t i = used; i < dots.size(); ++i) {
        if (dots[i]->gameObject().activeSelf()) {
            dots[i]->gameObject().SetActive(false);
        }
    }
}

} // namespace s30
