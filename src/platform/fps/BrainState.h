#pragma once
// The enemy brain's states. Each behaviour is its own type deriving from BrainState; the types hold
// no data of their own (what an enemy knows and has planned lives in its EnemyBrain), so one object
// of each serves every enemy.
//
// A state answers two things: what it turns into on an outside event (React: sight of the player,
// a sound, a hit, contact lost; a pure function of the event and a few facts, so the transitions can
// be read and tested as a table), and what the enemy does each frame while in it (Update, which may
// hand over to another state when its own work is done or no longer makes sense).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/level/EnemyBehaviour.h"

namespace s30 {

class EnemyBrain;

// The names the `enemies` console line prints; new states get new names of the same kind.
enum class BrainStateId : std::uint8_t {
    Idle,
    Patrol,
    Investigate,
    Chase,
    TakeCover,
    Engage,
    Peek,
    Advance,
    Flank,
    FallBack,
    Search,
    ThrowGrenade,
    Climb,
    Dead,
};

const char* BrainStateName(BrainStateId state);
// The state of a console name; nothing for a name that is none.
std::optional<BrainStateId> BrainStateNamed(std::string_view name);
// Every state's name, in order, separated by ", " (for messages that list them).
std::string BrainStateNames();

enum class BrainEvent : std::uint8_t {
    Sight,       // the player came into view
    Sound,       // the player's gunfire, or a squad mate's call
    Hit,         // the enemy was hurt
    LostContact, // the player has been out of view for the brain's tracking time
};

// What a state's reaction depends on besides the event.
struct BrainFacts {
    EnemyBehaviours behaviours = kEveryEnemyBehaviour;
    // Hurt below the brain's fall-back share and not yet fallen back once.
    bool hurt = false;
    // An unclaimed cover point lies near enough to run to.
    bool coverNear = false;
};

class BrainState {
public:
    virtual ~BrainState() = default;
    virtual BrainStateId id() const = 0;
    // The state to turn into; id() to stay.
    virtual BrainStateId React(BrainEvent event, const BrainFacts& facts) const = 0;
    // Runs once on entering, for the brain it now drives.
    virtual void Enter(EnemyBrain& brain, double now) const;
    // Runs every frame while in the state; the state to be in from the next frame.
    virtual BrainStateId Update(EnemyBrain& brain, double now) const = 0;
};

// The one object of each state.
const BrainState& BrainStateOf(BrainStateId state);

// How an enemy that has the player in its sights fights: from cover when it has the behaviour and
// cover is near, else standing in the open.
BrainStateId FightingState(const BrainFacts& facts);

} // namespace s30
