#pragma once
// The player component, on the player's body: hit points, death, and the body's movement on its
// CharacterMover (walk, sprint, crouch, jump, gravity) from the input component, with footsteps by
// distance walked.
//
// Hit points start full (100). Enemy damage (ApplyDamage, or the message "Damage") does nothing in
// the run's god mode; ApplyUnconditionalDamage always applies. When the hit points reach 0 or less
// the player dies once: `restarting` is set, input stops moving the body, the view drops to the
// floor, and the death listeners run. Amounts that are not numbers, or negative, are ignored.
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/Component.h"

namespace s30 {

class Animator;
class CharacterMover;
class FpsInput;
class FpsLook;

class FpsPlayer : public Component {
public:
    static constexpr float kFullHitPoints = 100.0f;

    float hitPoints = kFullHitPoints;
    bool restarting = false;

    float walkSpeed = 4.0f;
    float sprintSpeed = 7.0f;
    float crouchSpeed = 2.0f;
    float jumpSpeed = 5.5f;
    float gravity = 20.0f;
    float standingHeight = 1.8f;
    float crouchingHeight = 1.0f;
    float standingEyeHeight = 1.6f;
    float crouchingEyeHeight = 0.9f;
    float deadEyeHeight = 0.3f;
    // Metres between footstep sounds.
    float walkStride = 2.2f;
    float sprintStride = 3.0f;

    // Fed every frame, as a player controller feeds its weapon animator: "speed" (metres per second
    // over the ground, damped), "grounded" (before the move) and "jump" (a take-off this frame).
    Animator* weaponAnimator = nullptr;

    using DeathListener = std::function<void()>;
    void AddDeathListener(DeathListener listener) { deathListeners.push_back(std::move(listener)); }

    // Damage from enemies: nothing in god mode.
    void ApplyDamage(float amount);
    // Enemy damage from `from` (a muzzle, a blast): as ApplyDamage, and counted with where it came
    // from, god mode or not, for the HUD's damage direction.
    void ApplyDamageFrom(float amount, glm::vec3 from);
    int hitsTaken() const { return hits; }
    glm::vec3 lastHitFrom() const { return hitFrom; }
    // Damage that god mode does not stop (the console's `damage`).
    void ApplyUnconditionalDamage(float amount);

    bool crouching() const { return crouched; }
    bool sprinting() const { return sprintingNow; }
    bool grounded() const;
    float verticalSpeed() const { return fallSpeed; }

    // Runs once when the player first becomes active: finds the mover, input and look, and answers
    // the message "Damage".
    void Awake() override;
    // Runs once when the mission scene starts: the game runs at normal speed.
    void Start() override;
    // Runs every frame: moves the body, or lowers the view once dead.
    void Update() override;

private:
    int hits = 0;
    glm::vec3 hitFrom{0.0f};
    void Move(float dt);
    void SetCrouched(bool value);
    void Footsteps(float travelled);
    void Die();

    CharacterMover* mover = nullptr;
    FpsInput* input = nullptr;
    FpsLook* look = nullptr;
    std::vector<DeathListener> deathListeners;
    bool crouched = false;
    bool sprintingNow = false;
    bool wasGroundedLastFrame = true;
    float fallSpeed = 0.0f;
    float strideLeft = 0.0f;
    float eyeHeight = 1.6f;
};

} // namespace s30
