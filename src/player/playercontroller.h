#pragma once
// The game's own first-person controller, on the player's body (tag "Player", with a
// CharacterMover, a BodyLook and a WeaponCarrier). Every frame it turns the movement input into a
// velocity for the mover: walking, running, crouching, jumping, falling under gravity, and climbing
// while a ladder (Ladder1) says the player is on it. It keeps the player's health: damage from
// outside (the message "Damage") and from hard landings, regeneration, the health text (hit points
// / 10), a pain overlay whose opacity grows with lost health, hurt sounds that never repeat twice in
// a row, and a dead body left in the player's place at zero health. It plays the footstep and
// climbing loops and feeds the weapon and head animators "jump", "grounded" and "speed".
//
// Field names are the ones level set-ups use. Transforms are scene objects; the scene builder wires
// every public field that has no default (camera, animator holders, sources, clips, texts, the
// dead-body template).
#include <vector>

#include <glm/glm.hpp>

#include "platform/assets/SoundData.h"
#include "platform/engine/Component.h"
#include "platform/physics/LayerMask.h"

namespace s30 {

class Animator;
class AudioSource;
class BodyLook;
class CharacterMover;
class RawImage;
class Text;
class WeaponCarrier;

class playercontroller : public Component {
public:
    // The pain overlay is scaled by this, not by the maximum hit points.
    static constexpr float kPainScale = 1000.0f;
    // How far above the player's base the headroom test looks.
    static constexpr float kHeadroom = 2.2f;

    bool respondstoInput = true;
    GameObject* mycamera = nullptr;
    float jumpHeight = 2.0f;
    float jumpinterval = 1.5f;
    float regen = 100.0f;
    Text* healthtext = nullptr;
    std::vector<const SoundData*> hurtsounds;
    RawImage* painflashtexture = nullptr;
    GameObject* recoilCamera = nullptr;
    float gravity = 20.0f;
    float normalspeed = 4.0f;
    float runspeed = 8.0f;
    float crouchspeed = 1.0f;
    float crouchHeight = 1.0f;
    float normalHeight = 2.0f;
    float camerahighposition = 1.75f;
    float cameralowposition = 0.9f;
    float dampTime = 2.0f;
    glm::vec3 localvelocity{0.0f};
    // Written by ladders while the player is inside a ladder's volume.
    bool climbladder = false;
    glm::vec3 ladderposition{0.0f};
    glm::vec3 ladderforward{0.0f};
    glm::vec3 climbdirection{0.0f};
    float climbspeed = 2.0f;
    bool canclimb = true;
    bool running = false;
    bool canrun = true;
    AudioSource* myAudioSource = nullptr;  // loops, and the take-off sound of a jump
    AudioSource* myAudioSource2 = nullptr; // hurt, take-off and landing sounds
    const SoundData* walkloop = nullptr;
    const SoundData* runloop = nullptr;
    const SoundData* crouchloop = nullptr;
    const SoundData* climbloop = nullptr;
    const SoundData* jumpclip = nullptr;
    const SoundData* landclip = nullptr;
    float falldamage = 0.0f;
    float falltreshold = 2.0f;
    GameObject* Deadplayer = nullptr;
    GameObject* weaponroot = nullptr;
    GameObject* head = nullptr;
    LayerMask mask = LayerBit(0);

    // The headroom test: toggles crouching when nothing on `mask` lies within kHeadroom above the
    // player's base.
    void crouchcheck();
    // A hit: recoil on the camera, a hurt sound unless the loop source is playing, health lost.
    void Damage(float damage);

    // Read-outs of the working state, for the console and tests.
    float Hitpoints() const { return hitpoints; }
    float MaxHitpoints() const { return maxhitpoints; }
    bool Crouching() const { return crouching; }
    bool Grounded() const;
    float AirTime() const { return airTime; }
    const glm::vec3& MoveDirection() const { return moveDirection; }

    // Runs once when the player first becomes active: makes the yaw reference, finds the animators,
    // the mover, the body look and the weapon carrier, and answers "Damage".
    void Awake() override;
    // Runs once before the first frame's step: walking speed, a clear pain overlay, the camera's
    // standing height.
    void Start() override;
    // Runs every frame: the whole per-frame step (movement, health, display).
    void Update() override;

private:
    void ClimbingStep(float v);
    void WalkingStep(float h, float v, float dt, double now);
    void Footsteps();
    void SetPosture();
    void Jump(double now);
    void Run();
    void Die();
    void MoveCamera(float dt);
    void FeedAnimators(bool grounded);
    void GroundTransitions(double now);
    void ShowHealth();
    void PlayHurtSound();
    // Footsteps, climbing, take-off, landing and hurt sounds play only while Sound is "On".
    bool SoundOn() const;

    GameObject* reference = nullptr;
    float nextjump = 1.2f;
    float maxhitpoints = 1000.0f;
    float hitpoints = 1000.0f;
    float speed = 4.0f;
    bool crouching = false;
    float cameranewpositionY = 0.0f;
    glm::vec3 cameranewposition{0.0f};
    float cameranextposition = 1.75f;
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 moveDirection{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 addVector{0.0f};
    glm::vec3 targetDirection{0.0f};
    bool canrun2 = true;
    glm::vec3 targetVelocity{0.0f};
    float airTime = 0.0f;
    bool prevGrounded = false;
    Animator* weaponanimator = nullptr;
    Animator* headanimator = nullptr;
    CharacterMover* controller = nullptr;
    BodyLook* rotatescript = nullptr;
    WeaponCarrier* inventory = nullptr;
    float nextcheck = 0.0f;
};

} // namespace s30
