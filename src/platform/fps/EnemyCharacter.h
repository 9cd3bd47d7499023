#pragma once
// An enemy's body in the world: it carries out what its EnemyAi asks (walk toward the move target,
// face the aim point, fire at it, duck, throw a grenade) and, once its CharacterDamage reports
// death, stops for good and falls the way the killing shot pushed it, pivoting at the feet (quicker
// from a head shot; from a leg shot the knees buckle first); the body stays where it fell.
//
// The hierarchy it expects is what BuildEnemyBody makes: child 0 the body model, whose child 1 holds
// the mesh parts (from index 2 the uniform). Enemy shots are hit-scan rays from eye height at the aim
// point, on the enemy shot mask; a shot that reaches the player's body damages it as enemy fire (so
// god mode stops it). While the run's AI switch is off the body neither walks nor fires.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/fps/BodyRegion.h"

namespace s30 {

class CharacterDamage;
class CharacterMover;
class EnemyAi;
class FpsPlayer;

class EnemyCharacter : public CloneableComponent<EnemyCharacter> {
public:
    float eyeHeight = 1.6f;
    float turnSpeed = 360.0f;  // degrees per second
    float fireInterval = 0.6f; // seconds between shots
    float shotDamage = 6.0f;
    float shotSpread = 3.0f; // degrees
    float shotRange = 80.0f;
    float fallSeconds = 0.7f;
    float gravity = 20.0f;
    // How far the body sinks when it ducks, and how fast it gets there (blend per second).
    float crouchDepth = 0.5f;
    float crouchRate = 5.0f;
    float grenadeFlightSeconds = 1.0f;
    float grenadeDamage = 45.0f;
    int magazineRounds = 30;
    float reloadSeconds = 2.0f;

    GameObject* bodyModel() const;
    GameObject* meshHolder() const;
    bool dead() const { return dying; }
    // How far the fall has gone, 0 standing to 1 lying.
    float fallProgress() const { return fall; }
    // 0 standing to 1 ducked.
    float crouchAmount() const { return crouched; }
    float EyeHeight() const { return eyeHeight - crouchDepth * crouched; }
    // Horizontal speed of the last frame's step, metres per second.
    float speed() const { return lastSpeed; }
    // Time of the last shot and of the last hit taken (-1e9 when none), and the hit's direction of
    // travel and height above the feet.
    double lastShotTime() const { return shotAt; }
    // Rounds fired so far, and where the last one stopped (or ran out of range). The shot's muzzle
    // flash and tracer are the animation's to show, at the moment its clip fires.
    long shotsFired() const { return shots; }
    glm::vec3 lastShotEnd() const { return shotEnd; }
    double lastHitTime() const { return hitAt; }
    glm::vec3 lastHitDirection() const { return hitDirection; }
    float lastHitHeight() const { return hitHeight; }
    // How far right of the body's middle the last hit landed (below 0: on its left).
    float lastHitSide() const { return hitSide; }
    // The part the last hit landed on, by its height: head, legs, or else the body.
    BodyRegion lastHitRegion() const;
    bool reloading() const;

    // Lobs a grenade from the right hand to land at `target` after grenadeFlightSeconds.
    void ThrowGrenadeAt(glm::vec3 target, FpsPlayer* player);

    // Runs once when the enemy is first switched on: finds its AI, damage and mover, and listens for
    // its death.
    void Awake() override;
    // Runs every frame: the AI's intent, or the fall.
    void Update() override;

private:
    void Die();
    void Walk(float dt);
    void Face(glm::vec3 point, float dt);
    void Fire();
    void Fall(float dt);
    void NoticeHit();

    EnemyAi* ai = nullptr;
    CharacterDamage* damage = nullptr;
    CharacterMover* mover = nullptr;
    bool dying = false;
    float fall = 0.0f;
    float verticalSpeed = 0.0f;
    double nextShotTime = 0.0;
    float crouched = 0.0f;
    int roundsLeft = -1; // -1: a full magazine not yet counted
    double reloadEnds = 0.0;
    float lastSpeed = 0.0f;
    float lastHitPoints = 0.0f;
    double shotAt = -1.0e9;
    long shots = 0;
    glm::vec3 shotEnd{0.0f};
    double hitAt = -1.0e9;
    glm::vec3 hitDirection{0.0f, 0.0f, 1.0f};
    float hitHeight = 1.1f;
    float hitSide = 0.0f;
    // The fall's axis in the body's frame: pitch and roll shares of the 90 degrees.
    float fallPitch = -1.0f;
    float fallRoll = 0.0f;
};

} // namespace s30
