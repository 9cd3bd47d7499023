#pragma once
// An enemy's body in the world: it carries out what its EnemyAi asks (walk toward the move target,
// face the aim point, fire at it) and, once its CharacterDamage reports death, stops for good and
// tips over backwards, pivoting at the feet.
//
// The hierarchy it expects is what BuildEnemyBody makes: child 0 the body model, whose child 1 holds
// the mesh parts (from index 2 the uniform). Enemy shots are hit-scan rays from eye height at the aim
// point, on the enemy shot mask; a shot that reaches the player's body damages it as enemy fire (so
// god mode stops it). While the run's AI switch is off the body neither walks nor fires.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"

namespace s30 {

class CharacterDamage;
class CharacterMover;
class EnemyAi;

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

    GameObject* bodyModel() const;
    GameObject* meshHolder() const;
    bool dead() const { return dying; }
    // How far the fall has gone, 0 standing to 1 lying.
    float fallProgress() const { return fall; }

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

    EnemyAi* ai = nullptr;
    CharacterDamage* damage = nullptr;
    CharacterMover* mover = nullptr;
    bool dying = false;
    float fall = 0.0f;
    float verticalSpeed = 0.0f;
    double nextShotTime = 0.0;
};

} // namespace s30
