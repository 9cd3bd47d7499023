#pragma once
// The enemy brain's states, one type each (see BrainState.h). Calm ones: idle, patrol, investigate,
// search, dead. Fighting ones: chase, engage, take cover, peek. Moves: advance, flank, fall back,
// throw a grenade, climb.
#include "platform/fps/BrainState.h"

namespace s30 {

#define S30_BRAIN_STATE(Type, Id)                                                                            \
    class Type final : public BrainState {                                                                   \
    public:                                                                                                  \
        BrainStateId id() const override { return BrainStateId::Id; }                                        \
        BrainStateId React(BrainEvent event, const BrainFacts& facts) const override;                        \
        void Enter(EnemyBrain& brain, double now) const override;                                            \
        BrainStateId Update(EnemyBrain& brain, double now) const override;                                   \
    }

S30_BRAIN_STATE(IdleState, Idle);
S30_BRAIN_STATE(PatrolState, Patrol);
S30_BRAIN_STATE(InvestigateState, Investigate);
S30_BRAIN_STATE(SearchState, Search);
S30_BRAIN_STATE(DeadState, Dead);
S30_BRAIN_STATE(ChaseState, Chase);
S30_BRAIN_STATE(EngageState, Engage);
S30_BRAIN_STATE(TakeCoverState, TakeCover);
S30_BRAIN_STATE(PeekState, Peek);
S30_BRAIN_STATE(AdvanceState, Advance);
S30_BRAIN_STATE(FlankState, Flank);
S30_BRAIN_STATE(FallBackState, FallBack);
S30_BRAIN_STATE(ThrowGrenadeState, ThrowGrenade);
S30_BRAIN_STATE(ClimbState, Climb);

#undef S30_BRAIN_STATE

// The reactions the calm states share: a sight or a hit starts the fight, a sound is looked into.
BrainStateId CalmReaction(BrainStateId self, BrainEvent event, const BrainFacts& facts);
// A hit while fighting: fall back when hurt and able to, else carry on.
BrainStateId HitWhileFighting(BrainStateId self, const BrainFacts& facts);
// Where a calm enemy goes when its alarm is over: its route, or standing where it is.
BrainStateId BackToCalm(EnemyBrain& brain);

} // namespace s30
