#pragma once
// The slot every enemy carries for its AI: the waypoint group it patrols and the intent the AI
// writes each frame. The enemy's body (EnemyCharacter) carries the intent out: it walks toward the
// move target, turns to the aim point and fires when asked, and does nothing once dead or while the
// run's AI switch is off. This base holds only data and makes no decisions: an AI derives from it
// (so `GetComponent<EnemyAi>()` finds it) or writes into it from a component of its own.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"

namespace s30 {

class EnemyAi : public CloneableComponent<EnemyAi> {
public:
    // A scene object whose children are the waypoints; waypoint 0 is where the enemy is placed.
    GameObject* waypointGroup = nullptr;

    // Intent, rewritten by the AI.
    bool hasMoveTarget = false;
    glm::vec3 moveTarget{0.0f};
    float moveSpeed = 2.0f; // metres per second
    bool hasAimPoint = false;
    glm::vec3 aimPoint{0.0f};
    bool fireRequested = false;
    // Posture: ducked behind cover; winding up a throw; climbing.
    bool crouch = false;
    bool throwing = false;
    // On a ladder: the AI places the body itself, and the body neither walks nor falls.
    bool climbing = false;
    // Held (set from outside, to stage a scene): the AI decides nothing and the body stands and
    // holds fire, as they all do while the run's AI switch is off.
    bool held = false;
};

} // namespace s30
