// What the console uses to stage enemies: moving one, putting it into a state, holding it still.
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/CoverMap.h"
#include "platform/fps/EnemyBrain.h"
#include "platform/fps/EnemyBrainTuning.h"
#include "platform/fps/FpsWorld.h"
#include "platform/physics/CharacterMover.h"

namespace s30 {

using namespace enemy_brain;

// Without an FpsWorld only the enemy's own hold counts.
bool EnemyBrain::Suspended() const {
    const FpsWorld* world = FpsWorld::Of(engine());
    return held || (world && !world->aiEnabled);
}

void EnemyBrain::PlaceAt(glm::vec3 feet, float yaw) {
    const double now = Now();
    if (current == BrainStateId::Climb) {
        // Done before the body moves, returning to the state kept in resume.
        Switch(resume, now, true); // off the ladder it was on
    }
    if (CharacterMover* mover = gameObject().GetComponent<CharacterMover>(); mover && mover->inWorld()) {
        mover->Teleport(feet);
    } else {
        gameObject().SetWorldPosition(feet);
    }
    gameObject().transform.localEulerAngles.y = yaw;
    ClearIntent();
    agent.Clear();
    climbPending = false;
    // Progress is measured afresh from the new spot, with a full kProgressSeconds before the next
    // check.
    progressFrom = feet;
    progressCheck = now + kProgressSeconds;
    nextRepath = now;
}

bool EnemyBrain::Stage(BrainStateId next, glm::vec3 believed) {
    // Refused before anything is changed: climbing and death cannot be staged, and a dead enemy
    // stays dead.
    if (next == BrainStateId::Climb || next == BrainStateId::Dead || current == BrainStateId::Dead) {
        return false;
    }
    const double now = Now();
    lastKnown = eventOrigin = believed;
    nextRepath = now;
    // No reaction delay is left to wait out.
    reactionEnds = now;
    // A state that is not calm gets a contact dated now, so it does not start from an old
    // sighting.
    if (!Calm(next)) {
        lastSeen = now;
        lostContactRaised = false;
    }
    climbPending = false;
    Switch(next, now, true);
    // Tested after the switch, so a cover already held by then is kept.
    if (next == BrainStateId::Peek && cover < 0) {
        ClaimCover(CoverKind::Hold);
    }
    return true;
}

} // namespace s30
