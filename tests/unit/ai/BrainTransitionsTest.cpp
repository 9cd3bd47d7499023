// The brain's transitions as a table: what each state turns into on sight of the player, a sound, a
// hit and lost contact, for an enemy with every behaviour and cover near, hurt or not, and for one
// with none of the optional behaviours.
#include <gtest/gtest.h>

#include "platform/fps/BrainState.h"

namespace s30::test {

namespace {

using S = BrainStateId;

struct TransitionCase {
    S from;
    bool hurt;
    bool coverNear;
    EnemyBehaviours behaviours;
    // On sight, sound, hit, lost contact.
    S sight, sound, hit, lost;
};

constexpr EnemyBehaviours kAll = kEveryEnemyBehaviour;
constexpr EnemyBehaviours kPlain = EnemyBehaviours(EnemyBehaviour::Patrol);

const TransitionCase kCases[] = {
    // Calm states start the fight on sight or hit (from cover when it has some), look into sounds.
    {S::Idle, false, true, kAll, S::TakeCover, S::Investigate, S::TakeCover, S::Idle},
    {S::Patrol, false, true, kAll, S::TakeCover, S::Investigate, S::TakeCover, S::Patrol},
    {S::Patrol, false, false, kAll, S::Engage, S::Investigate, S::Engage, S::Patrol},
    {S::Patrol, false, true, kPlain, S::Engage, S::Investigate, S::Engage, S::Patrol},
    {S::Investigate, false, false, kAll, S::Engage, S::Investigate, S::Engage, S::Investigate},
    {S::Search, false, true, kAll, S::TakeCover, S::Investigate, S::TakeCover, S::Search},
    // Fighting: a hit sends a hurt enemy back, and one in the open into cover.
    {S::Engage, false, true, kAll, S::Engage, S::Engage, S::TakeCover, S::Flank},
    {S::Engage, true, true, kAll, S::Engage, S::Engage, S::FallBack, S::Flank},
    {S::Engage, true, false, kPlain, S::Engage, S::Engage, S::Engage, S::Chase},
    {S::Chase, false, false, kAll, S::Chase, S::Chase, S::Chase, S::Chase},
    {S::Chase, true, false, kAll, S::Chase, S::Chase, S::FallBack, S::Chase},
    {S::TakeCover, false, true, kAll, S::TakeCover, S::TakeCover, S::TakeCover, S::TakeCover},
    {S::TakeCover, true, true, kAll, S::TakeCover, S::TakeCover, S::FallBack, S::TakeCover},
    // A peeking enemy ducks when hit or when the player is gone.
    {S::Peek, false, true, kAll, S::Peek, S::Peek, S::TakeCover, S::TakeCover},
    {S::Peek, true, true, kAll, S::Peek, S::Peek, S::FallBack, S::TakeCover},
    {S::Advance, false, true, kAll, S::Advance, S::Advance, S::TakeCover, S::Advance},
    {S::Advance, false, false, kAll, S::Advance, S::Advance, S::Engage, S::Advance},
    {S::Flank, false, true, kAll, S::Flank, S::Flank, S::Flank, S::Flank},
    {S::Flank, true, true, kAll, S::Flank, S::Flank, S::FallBack, S::Flank},
    // Committed moves finish whatever happens.
    {S::FallBack, true, true, kAll, S::FallBack, S::FallBack, S::FallBack, S::FallBack},
    {S::ThrowGrenade, true, true, kAll, S::ThrowGrenade, S::ThrowGrenade, S::ThrowGrenade, S::ThrowGrenade},
    {S::Climb, true, true, kAll, S::Climb, S::Climb, S::Climb, S::Climb},
    {S::Dead, false, true, kAll, S::Dead, S::Dead, S::Dead, S::Dead},
};

} // namespace

TEST(BrainTransitionsTest, EveryStateReactsToEveryEventAsTheTableSays) {
    for (const TransitionCase& c : kCases) {
        BrainFacts facts;
        facts.behaviours = c.behaviours;
        facts.hurt = c.hurt;
        facts.coverNear = c.coverNear;
        const BrainState& state = BrainStateOf(c.from);
        const std::string at = std::string(BrainStateName(c.from)) + (c.hurt ? " hurt" : "") +
                               (c.coverNear ? " cover" : "") + (c.behaviours == kPlain ? " plain" : "");
        EXPECT_EQ(state.id(), c.from) << at;
        EXPECT_STREQ(BrainStateName(state.React(BrainEvent::Sight, facts)), BrainStateName(c.sight)) << at;
        EXPECT_STREQ(BrainStateName(state.React(BrainEvent::Sound, facts)), BrainStateName(c.sound)) << at;
        EXPECT_STREQ(BrainStateName(state.React(BrainEvent::Hit, facts)), BrainStateName(c.hit)) << at;
        EXPECT_STREQ(BrainStateName(state.React(BrainEvent::LostContact, facts)), BrainStateName(c.lost))
            << at;
    }
}

TEST(BrainTransitionsTest, EveryStateHasItsConsoleName) {
    const char* expected[] = {"idle",   "patrol",        "investigate", "chase", "take_cover",
                              "engage", "peek",          "advance",     "flank", "fall_back",
                              "search", "throw_grenade", "climb",       "dead"};
    for (int i = 0; i <= int(S::Dead); ++i) {
        EXPECT_STREQ(BrainStateName(S(i)), expected[i]);
        EXPECT_EQ(BrainStateOf(S(i)).id(), S(i));
    }
}

} // namespace s30::test
