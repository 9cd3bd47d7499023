// The states of an enemy that is not fighting: standing, patrolling, looking into a sound,
// searching where the player was last known, and dead.
#include "platform/engine/GameObject.h"
#include "platform/fps/BrainStates.h"
#include "platform/fps/EnemyBrain.h"

namespace s30 {

namespace {

constexpr float kChestHeight = 1.1f;

} // namespace

BrainStateId IdleState::React(BrainEvent event, const BrainFacts& facts) const {
    return CalmReaction(id(), event, facts);
}

void IdleState::Enter(EnemyBrain& brain, double) const {
    brain.Stand();
    brain.NoAim();
}

BrainStateId IdleState::Update(EnemyBrain& brain, double) const {
    brain.Stand();
    brain.HoldFire();
    return brain.Has(EnemyBehaviour::Patrol) && brain.HasRoute() ? BrainStateId::Patrol : id();
}

BrainStateId PatrolState::React(BrainEvent event, const BrainFacts& facts) const {
    return CalmReaction(id(), event, facts);
}

void PatrolState::Enter(EnemyBrain&, double) const {}

BrainStateId PatrolState::Update(EnemyBrain& brain, double now) const {
    brain.Patrol(now);
    return id();
}

BrainStateId InvestigateState::React(BrainEvent event, const BrainFacts& facts) const {
    return CalmReaction(id(), event, facts);
}

void InvestigateState::Enter(EnemyBrain& brain, double now) const {
    // It turns toward the sound for its reaction time before it sets off.
    brain.stateUntil = now + double(brain.skill.ReactionSeconds());
}

BrainStateId InvestigateState::Update(EnemyBrain& brain, double now) const {
    brain.HoldFire();
    const glm::vec3 where = brain.lastKnownPlayerPosition();
    brain.AimAt(where + glm::vec3(0.0f, kChestHeight, 0.0f));
    if (now < brain.stateUntil) {
        brain.Stand();
        return id();
    }
    if (brain.Has(EnemyBehaviour::Investigate) && brain.GoTo(where, brain.investigateSpeed, now)) {
        return id();
    }
    if (!brain.Has(EnemyBehaviour::Investigate) && now < brain.stateUntil + double(brain.searchSeconds)) {
        return id(); // stays put, watching the way the sound came from
    }
    return brain.Has(EnemyBehaviour::Search) ? BrainStateId::Search : BackToCalm(brain);
}

BrainStateId SearchState::React(BrainEvent event, const BrainFacts& facts) const {
    return CalmReaction(id(), event, facts);
}

void SearchState::Enter(EnemyBrain& brain, double now) const {
    brain.baseYaw = brain.gameObject().transform.localEulerAngles.y;
    brain.stateUntil = now + double(brain.searchSeconds);
}

BrainStateId SearchState::Update(EnemyBrain& brain, double now) const {
    brain.Stand();
    brain.HoldFire();
    // Looks from side to side about the way it faced on arrival.
    brain.LookAround(brain.stateSince, brain.baseYaw, now);
    return now >= brain.stateUntil ? BackToCalm(brain) : id();
}

BrainStateId DeadState::React(BrainEvent, const BrainFacts&) const {
    return id();
}

void DeadState::Enter(EnemyBrain& brain, double) const {
    brain.Stand();
    brain.NoAim();
    brain.HoldFire();
}

BrainStateId DeadState::Update(EnemyBrain&, double) const {
    return id();
}

} // namespace s30
