// The states of an enemy fighting the player: closing in, firing in the open, ducking behind cover
// and rising from it to fire.
#include "platform/fps/BrainStates.h"
#include "platform/fps/CoverMap.h"
#include "platform/fps/EnemyBrain.h"

namespace s30 {

namespace {

constexpr float kChestHeight = 1.1f;
// How often an enemy firing in the open looks for cover.
constexpr double kCoverRethink = 3.0;
// Cover reached within this is cover arrived at.
constexpr float kAtCover = 0.5f;
// Unseen this long behind its cover, the player is taken to be holed up there.
constexpr double kPinnedSeconds = 5.0;
// Unseen this long, the enemy moves on from its cover.
constexpr double kMoveOnSeconds = 7.0;
// A peek ducks early once the player has been out of view this long.
constexpr double kPeekPatience = 1.0;

glm::vec3 Chest(glm::vec3 feet) {
    return feet + glm::vec3(0.0f, kChestHeight, 0.0f);
}

// An enemy whose target is down stands and holds fire.
bool WaitWhilePlayerDown(EnemyBrain& brain) {
    if (!brain.PlayerDown()) {
        return false;
    }
    brain.Stand();
    brain.HoldFire();
    brain.YieldFireSlot();
    return true;
}

} // namespace

BrainStateId ChaseState::React(BrainEvent event, const BrainFacts& facts) const {
    return event == BrainEvent::Hit ? HitWhileFighting(id(), facts) : id();
}

void ChaseState::Enter(EnemyBrain&, double) const {}

BrainStateId ChaseState::Update(EnemyBrain& brain, double now) const {
    brain.HoldFire();
    if (WaitWhilePlayerDown(brain)) {
        return id();
    }
    brain.YieldFireSlot();
    if (brain.seesPlayer() && brain.DistanceToPlayer() <= brain.attackRange) {
        return FightingState(brain.Facts());
    }
    if (brain.ChaseTo(brain.lastKnownPlayerPosition(), now)) {
        // Eyes on the player while closing in, when it is in view.
        if (brain.seesPlayer()) {
            brain.AimAt(brain.PlayerChest());
        } else {
            brain.NoAim();
        }
        return id();
    }
    brain.NoAim();
    if (!brain.Tracking(now)) {
        return brain.Has(EnemyBehaviour::Search) ? BrainStateId::Search : BackToCalm(brain);
    }
    return id();
}

BrainStateId EngageState::React(BrainEvent event, const BrainFacts& facts) const {
    switch (event) {
    case BrainEvent::Hit: {
        const BrainStateId next = HitWhileFighting(id(), facts);
        return next != id() ? next : FightingState(facts);
    }
    case BrainEvent::LostContact:
        return Has(facts.behaviours, EnemyBehaviour::Flank) ? BrainStateId::Flank : BrainStateId::Chase;
    case BrainEvent::Sight:
    case BrainEvent::Sound:
        break;
    }
    return id();
}

void EngageState::Enter(EnemyBrain& brain, double now) const {
    brain.stateUntil = now + kCoverRethink * 0.5;
}

BrainStateId EngageState::Update(EnemyBrain& brain, double now) const {
    if (WaitWhilePlayerDown(brain)) {
        return id();
    }
    if (!brain.seesPlayer() || brain.DistanceToPlayer() > brain.attackRange) {
        brain.HoldFire();
        // Keeps its aim where the player was for a moment before going after it.
        brain.Stand();
        brain.AimAt(Chest(brain.lastKnownPlayerPosition()));
        return brain.seesPlayer() || now - brain.stateSince > 0.4 ? BrainStateId::Chase : id();
    }
    brain.Stand();
    brain.Attack(now);
    if (brain.Has(EnemyBehaviour::TakeCover) && now >= brain.stateUntil) {
        brain.stateUntil = now + kCoverRethink;
        if (brain.Facts().coverNear) {
            return BrainStateId::TakeCover;
        }
    }
    return id();
}

BrainStateId TakeCoverState::React(BrainEvent event, const BrainFacts& facts) const {
    return event == BrainEvent::Hit ? HitWhileFighting(id(), facts) : id();
}

void TakeCoverState::Enter(EnemyBrain& brain, double now) const {
    // Back from a peek it is at its cover already; otherwise it claims one.
    const bool atCover =
        brain.coverPoint() >= 0 && glm::distance(brain.CoverPosition(), brain.Position()) <= kAtCover;
    if (!atCover && !brain.ClaimCover(CoverKind::Hold)) {
        brain.ReleaseCover();
    }
    brain.flag = atCover;
    brain.phaseUntil = now + double(brain.Random(0.8f, 1.6f));
}

BrainStateId TakeCoverState::Update(EnemyBrain& brain, double now) const {
    brain.HoldFire();
    brain.YieldFireSlot();
    if (brain.coverPoint() < 0) {
        return BrainStateId::Engage;
    }
    if (!brain.flag) {
        if (brain.GoTo(brain.CoverPosition(), brain.skill.SpeedScale() * brain.chaseSpeed, now)) {
            if (brain.seesPlayer()) {
                brain.AimAt(brain.PlayerChest());
            } else {
                brain.NoAim();
            }
            return id();
        }
        brain.flag = true;
        brain.phaseUntil = now + double(brain.Random(0.8f, 1.6f));
    }
    brain.Stand();
    brain.Crouch(true);
    brain.AimAt(Chest(brain.lastKnownPlayerPosition()));
    const double unseen = brain.SecondsUnseen(now);
    if (unseen > kPinnedSeconds && brain.GrenadeReady(now)) {
        return BrainStateId::ThrowGrenade;
    }
    if (unseen > kMoveOnSeconds || brain.DistanceToPlayer() > brain.attackRange) {
        return brain.Has(EnemyBehaviour::Advance) ? BrainStateId::Advance
               : brain.Has(EnemyBehaviour::Flank) ? BrainStateId::Flank
                                                  : BrainStateId::Chase;
    }
    if (now < brain.phaseUntil) {
        return id();
    }
    if (!brain.CoverHolds()) {
        // The player has moved round it: find another, or fight in the open.
        if (brain.ClaimCover(CoverKind::Hold)) {
            brain.flag = false;
            return id();
        }
        return BrainStateId::Engage;
    }
    return brain.Has(EnemyBehaviour::Peek) ? BrainStateId::Peek : BrainStateId::Engage;
}

BrainStateId PeekState::React(BrainEvent event, const BrainFacts& facts) const {
    if (event == BrainEvent::Hit) {
        const BrainStateId next = HitWhileFighting(id(), facts);
        return next != id() ? next : BrainStateId::TakeCover; // ducks back down
    }
    return event == BrainEvent::LostContact ? BrainStateId::TakeCover : id();
}

void PeekState::Enter(EnemyBrain& brain, double now) const {
    brain.stateUntil = now + double(brain.Random(1.4f, 2.4f));
}

BrainStateId PeekState::Update(EnemyBrain& brain, double now) const {
    brain.Stand();
    brain.Crouch(false);
    if (WaitWhilePlayerDown(brain)) {
        return id();
    }
    if (brain.coverPoint() < 0) {
        return BrainStateId::Engage;
    }
    if (brain.seesPlayer()) {
        brain.Attack(now);
    } else {
        brain.HoldFire();
        brain.AimAt(Chest(brain.lastKnownPlayerPosition()));
        if (brain.SecondsUnseen(now) > kPeekPatience && now - brain.stateSince > kPeekPatience) {
            return BrainStateId::TakeCover;
        }
    }
    return now >= brain.stateUntil ? BrainStateId::TakeCover : id();
}

} // namespace s30
