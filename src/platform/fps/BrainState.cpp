/*
 * Ties each state id to its console name and its shared state object, and holds the transition
 * rules that several states use. Both tables are indexed by the numeric value of BrainStateId, so
 * they must keep the enum's order. The rules only choose the next state from the facts they are
 * given, except BackToCalm, which also changes the brain.
 */
#include "platform/fps/BrainState.h"

#include <array>

#include "platform/fps/BrainStates.h"
#include "platform/fps/EnemyBrain.h"

namespace s30 {

namespace {

// Entry i names the state of value i: Chase is 3, so "chase" is entry 3. A size raised without a
// new name leaves a null pointer, which BrainStateNamed must not compare.
constexpr std::array<const char*, 14> kNames = {
    "idle",    "patrol", "investigate", "chase",  "take_cover",    "engage", "peek",
    "advance", "flank",  "fall_back",   "search", "throw_grenade", "climb",  "dead",
};

} // namespace

const char* BrainStateName(BrainStateId state) {
    const auto index = std::size_t(state);
    return index < kNames.size() ? kNames[index] : "?";
}

std::optional<BrainStateId> BrainStateNamed(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) {
            return BrainStateId(i);
        }
    }
    return std::nullopt;
}

std::string BrainStateNames() {
    std::string names;
    for (const char* name : kNames) {
        names += names.empty() ? name : std::string(", ") + name;
    }
    return names;
}

void BrainState::Enter(EnemyBrain&, double) const {}

// The objects are built on the first call and last until the program ends, so the reference can be
// kept. An id outside the table gets the dead state, which never leaves itself.
const BrainState& BrainStateOf(BrainStateId state) {
    static const IdleState idle;
    static const PatrolState patrol;
    static const InvestigateState investigate;
    static const ChaseState chase;
    static const TakeCoverState takeCover;
    static const EngageState engage;
    static const PeekState peek;
    static const AdvanceState advance;
    static const FlankState flank;
    static const FallBackState fallBack;
    static const SearchState search;
    static const ThrowGrenadeState throwGrenade;
    static const ClimbState climb;
    static const DeadState dead;
    static const std::array<const BrainState*, 14> all = {
        &idle,    &patrol, &investigate, &chase,  &takeCover,    &engage, &peek,
        &advance, &flank,  &fallBack,    &search, &throwGrenade, &climb,  &dead,
    };
    const auto index = std::size_t(state);
    return index < all.size() ? *all[index] : dead;
}

BrainStateId FightingState(const BrainFacts& facts) {
    return Has(facts.behaviours, EnemyBehaviour::TakeCover) && facts.coverNear ? BrainStateId::TakeCover
                                                                               : BrainStateId::Engage;
}

// A sound leads to Investigate even without that behaviour; InvestigateState then keeps the enemy
// in place, watching.
BrainStateId CalmReaction(BrainStateId self, BrainEvent event, const BrainFacts& facts) {
    switch (event) {
    case BrainEvent::Sight:
    case BrainEvent::Hit:
        return FightingState(facts);
    case BrainEvent::Sound:
        return BrainStateId::Investigate;
    case BrainEvent::LostContact:
        break;
    }
    return self;
}

BrainStateId HitWhileFighting(BrainStateId self, const BrainFacts& facts) {
    return facts.hurt && Has(facts.behaviours, EnemyBehaviour::FallBack) ? BrainStateId::FallBack : self;
}

// The patrol is set up here because PatrolState::Enter does nothing.
BrainStateId BackToCalm(EnemyBrain& brain) {
    brain.NoAim();
    brain.PatrolFromNearestWaypoint();
    return brain.Has(EnemyBehaviour::Patrol) && brain.HasRoute() ? BrainStateId::Patrol : BrainStateId::Idle;
}

} // namespace s30
