#pragma once
// The render benchmark's fight: the player's body follows the benchmark's camera round the yard
// with the rifle's trigger held (an endless supply of rounds), turning to the nearest enemy ahead
// within reach, while the mission's enemies, alerted by the shots, fire back. Enemies do not die in
// the benchmark, so every frame of the run has the same kind of fight on screen: muzzle flashes,
// tracers, impacts, holes and smoke as in play. God mode keeps the player standing.
#include <glm/glm.hpp>

namespace s30 {

class Engine;
class FpsInput;
class FpsPlayer;
class GameObject;
class WeaponInventory;

class BenchFight {
public:
    static constexpr int kRifle = 1;
    // Metres: enemies farther than this, or more than kAimCone degrees off the way ahead, are left.
    static constexpr float kAimReach = 35.0f;
    static constexpr float kAimCone = 70.0f;

    // Finds the player and the enemies once the mission has started; false until then.
    bool Ready(Engine& engine);
    // Puts the body at `eye`'s feet and returns the way to look: at the nearest enemy ahead within
    // reach, else along `heading`.
    glm::vec3 Step(glm::vec3 eye, glm::vec3 heading);

private:
    FpsPlayer* player = nullptr;
    WeaponInventory* inventory = nullptr;
    const GameObject* enemies = nullptr;
};

} // namespace s30
