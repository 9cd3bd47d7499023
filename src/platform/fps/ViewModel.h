#pragma once
// The weapon in the player's view, on the "ViewModel" object under the camera (a ViewModelLayer, so
// it is drawn in its own pass): one model per weapon of the weapon order, only the shown one active,
// posed every frame by a ViewModelAnimator. With an inventory it follows the drawn weapon by itself
// (a switch, each round leaving the magazine, a reload starting and ending, the zoom); a carrier
// without one reports its shots through Shot. The body's motion comes from the weapon animator on
// the same object ("speed", "grounded", "jump", as a player controller feeds it) and the sway from
// the camera's turn.
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/fps/ViewModelAnimator.h"

namespace s30 {

class Animator;
class FpsLook;
class WeaponInventory;

class ViewModel : public Component {
public:
    struct Rig {
        GameObject* model = nullptr;
        GameObject* magazine = nullptr;
        GameObject* leftArm = nullptr;
        glm::vec3 hip{0.0f};
        glm::vec3 aim{0.0f};
        glm::vec3 magazineOut{0.0f};
        float kick = 1.0f;  // the animator's shot strength for one round
        bool scope = false; // aimed, it shows the scope instead of the model
    };

    std::vector<Rig> rigs; // by weapon index
    WeaponInventory* inventory = nullptr;
    FpsLook* look = nullptr;
    Animator* motion = nullptr;
    bool hidden = false; // put away (climbing, dead)
    // Faster than this over the ground is a sprint: the weapon is carried low.
    float sprintSpeed = 6.0f;
    // The share of the walking bob shown (the player's choice; 0 carries the weapon steady).
    float bobShare = 1.0f;

    // A carrier's round fired (the inventory's rounds are followed without it).
    void Shot();
    void SetAiming(bool aiming) { aimHeld = aiming; }
    // Looking through the shown weapon's scope: the model is out of sight and the HUD shows the scope.
    bool scoped() const;
    const ViewModelAnimator& animator() const { return animation; }

    void Start() override;
    // Runs after the weapons (it sits after them under the camera): follows their events, steps the
    // animator and poses the shown model.
    void Update() override;

private:
    void FollowInventory();
    ViewModelMotion Motion();
    void Pose();

    ViewModelAnimator animation;
    int followedWeapon = -1;
    int lastRounds = 0;
    bool wasReloading = false;
    bool aimHeld = false;
    bool haveLastView = false;
    glm::vec2 lastView{0.0f}; // yaw and pitch of the camera last frame, degrees
};

} // namespace s30
