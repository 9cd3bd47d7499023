#pragma once
// Lets enemies hear the player's shots. The weapon reports every shot it fires; each living enemy of
// the mission's current enemy group (FpsWorld::currentEnemyGroup) that is switched on and within its
// hearing range is alerted to where the shot came from. Nothing is kept between shots, and with no
// current group (outside a mission) a report does nothing.
#include <glm/glm.hpp>

namespace s30 {

class Engine;

struct PlayerGunfire {
    static void Report(const Engine& engine, glm::vec3 origin);
};

} // namespace s30
