// The moves an enemy makes in a fight: from cover to cover toward the player, round the player's
// side, back from the player when badly hurt, a grenade over the cover the player hides behind, and
// up or down a ladder.
#include "platform/fps/BrainStates.h"
#include "platform/fps/CoverMap.h"
#include "platform/fps/EnemyBrain.h"

namespace s30 {

namespace {

constexpr float kChestHeight = 1.1f;
constexpr double kFlankSeconds = 10.0;
// A flanker that sees the player this soon after setting off keeps going round.
constexpr double kFlankCommit = 2.0;
constexpr double kFallBackSeconds = 8.0;
constexpr float kFallBackDistance = 10.0f;
constexpr double kWindUpSeconds = 0.55;
constexpr double kThrowSeconds = 1.0;

float RunSpeed(const EnemyBrain& brain) {
    return brain.skill.SpeedScale() * brain.chaseSpeed;
}

// Running somewhere while fighting: aims at the player when in view, holds fire and its fire slot.
bool RunTo(EnemyBrain& brain, glm::vec3 goal, double now) {
    brain.HoldFire();
    brain.YieldFireSlot();
    const bool going = brain.GoTo(goal, RunSpeed(brain), now);
    if (going && brain.seesPlayer()) {
        brain.AimAt(brain.PlayerChest());
    } else {
        brain.NoAim();
    }
    return going;
}

} // namespace

BrainStateId AdvanceState::React(BrainEvent event, const BrainFacts& facts) const {
    if (event == BrainEvent::Hit) {
        const BrainStateId next = HitWhileFighting(id(), facts);
        return next != id() ? next : FightingState(facts);
    }
    return id();
}

void AdvanceState::Enter(EnemyBrain& brain, double) const {
    brain.flag = brain.ClaimCover(CoverKind::Advance);
}

BrainStateId AdvanceState::Update(EnemyBrain& brain, double now) const {
    if (!brain.flag) {
        return BrainStateId::Chase;
    }
    return RunTo(brain, brain.CoverPosition(), now) ? id() : BrainStateId::TakeCover;
}

BrainStateId FlankState::React(BrainEvent event, const BrainFacts& facts) const {
    return event == BrainEvent::Hit ? HitWhileFighting(id(), facts) : id();
}

void FlankState::Enter(EnemyBrain& brain, double now) const {
    brain.flag = brain.FlankPoint(brain.goal);
    brain.stateUntil = now + kFlankSeconds;
}

BrainStateId FlankState::Update(EnemyBrain& brain, double now) const {
    if (!brain.flag) {
        return BrainStateId::Chase;
    }
    if (brain.seesPlayer() && now - brain.stateSince > kFlankCommit &&
        brain.DistanceToPlayer() <= brain.attackRange) {
        return FightingState(brain.Facts());
    }
    if (RunTo(brain, brain.goal, now) && now < brain.stateUntil) {
        return id();
    }
    return brain.seesPlayer() ? FightingState(brain.Facts()) : BrainStateId::Chase;
}

BrainStateId FallBackState::React(BrainEvent, const BrainFacts&) const {
    return id();
}

void FallBackState::Enter(EnemyBrain& brain, double now) const {
    brain.MarkFallenBack();
    brain.stateUntil = now + kFallBackSeconds;
    brain.flag = brain.ClaimCover(CoverKind::FallBack);
    if (brain.flag) {
        brain.goal = brain.CoverPosition();
        return;
    }
    glm::vec3 away = brain.Position() - brain.lastKnownPlayerPosition();
    away.y = 0.0f;
    const float length = glm::length(away);
    brain.goal =
        brain.Position() + (length > 1e-3f ? away / length : glm::vec3(0, 0, -1)) * kFallBackDistance;
}

BrainStateId FallBackState::Update(EnemyBrain& brain, double now) const {
    if (RunTo(brain, brain.goal, now) && now < brain.stateUntil) {
        return id();
    }
    return brain.flag ? BrainStateId::TakeCover : BrainStateId::Engage;
}

BrainStateId ThrowGrenadeState::React(BrainEvent, const BrainFacts&) const {
    return id(); // a throw once begun is finished
}

void ThrowGrenadeState::Enter(EnemyBrain& brain, double now) const {
    brain.phaseUntil = now + kWindUpSeconds;
    brain.stateUntil = now + kThrowSeconds;
}

BrainStateId ThrowGrenadeState::Update(EnemyBrain& brain, double now) const {
    brain.Stand();
    brain.HoldFire();
    brain.YieldFireSlot();
    brain.throwing = true;
    brain.AimAt(brain.lastKnownPlayerPosition() + glm::vec3(0.0f, kChestHeight, 0.0f));
    if (!brain.flag && now >= brain.phaseUntil) {
        brain.flag = true;
        brain.ThrowGrenade(now);
    }
    if (now < brain.stateUntil) {
        return id();
    }
    brain.throwing = false;
    return brain.coverPoint() >= 0 ? BrainStateId::TakeCover : BrainStateId::Engage;
}

BrainStateId ClimbState::React(BrainEvent, const BrainFacts&) const {
    return id(); // on a ladder it can only go on
}

void ClimbState::Enter(EnemyBrain&, double) const {}

BrainStateId ClimbState::Update(EnemyBrain& brain, double now) const {
    return brain.ClimbLink(now) ? id() : brain.AfterClimb();
}

} // namespace s30
