#pragma once
// The mission's weapon set-up: hands the armoury's choices to the FPS framework when the mission
// starts. Every owned weapon is put in the player's inventory and the equipped one is drawn first;
// weapons not owned keep the held flag the scene gave them. It sits on the object of the framework's
// weapon inventory, which reads both on its first frame, after every Start has run.
#include <vector>

#include "platform/engine/Component.h"

namespace s30 {

class GameObject;

class WeaponManager : public Component {
public:
    // Entry n - 1 is the framework's weapon object of weapon n.
    std::vector<GameObject*> weapons;

    // Runs once when the mission scene starts: the set-up with the stored WeaponId.
    void Start() override;

    void EnableSelectedWeapon(int _weaponId);
};

} // namespace s30
